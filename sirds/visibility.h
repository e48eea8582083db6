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

    // The point at x (depth z = row[x]); rise = 2 (2 - mu z), computed once per depth by the caller.
    bool Visible(int x, double z, double rise) const {
        // Nothing within reach stands as high as the ray's first step: the ray
        // only climbs, so nothing obscures it.
        if (reachMax_[x] < z + rise / muE_) return true;
        return VisibleAlongRays(x, z, rise);
    }

private:
    bool VisibleAlongRays(int x, double z, double rise) const;

    const float* row_ = nullptr;
    int width_ = 0;
    double muE_ = 0;
    std::vector<float> reachMax_;  // the highest depth within reach of each x
    std::vector<float> blockTail_;
};

}  // namespace sirds
