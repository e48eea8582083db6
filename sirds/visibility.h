// visibility.h — hidden-surface removal: whether both eyes see the point of
// a row that a link stands for. The rays from the point at x, depth z, to the
// eyes pass over x - t and x + t at depth zt = z + 2 (2 - mu z) t / (mu E);
// the point is hidden when the surface there reaches the ray (zt <= z(x +- t))
// before the ray leaves the depth range (zt >= 1).
#pragma once

#include <vector>

namespace sirds {

class VisibilityTest {
public:
    // For a row of width depths, at eye separation eyeSeparation and depth of
    // field mu. Keeps a pointer to row until the next Prepare.
    void Prepare(const float* row, int width, double mu, int eyeSeparation);

    // The rays from a point at depth z, worked out once for a run of pixels of that depth.
    struct Rays {
        double z;
        double rise;       // 2 (2 - mu z)
        double firstStep;  // zt at t = 1
    };
    Rays RaysFrom(double z) const {
        double rise = 2 * (2 - mu_ * z);
        return Rays{z, rise, z + rise / muE_};
    }

    // The point at x, of depth rays.z = row[x].
    bool Visible(int x, const Rays& rays) const {
        // Nothing within reach stands as high as the rays' first step: they
        // only climb, so nothing obscures them.
        if (reachMax_[x] < rays.firstStep) return true;
        return VisibleAlongRays(x, rays);
    }

private:
    bool VisibleAlongRays(int x, const Rays& rays) const;

    const float* row_ = nullptr;
    int width_ = 0;
    double mu_ = 0;
    double muE_ = 0;
    std::vector<float> reachMax_;  // the highest depth within reach of each x
    std::vector<float> spanMax_;   // the highest depth of x .. x + kSpan - 1
    std::vector<float> windowMax_, scratch_;
};

}  // namespace sirds
