// separation.h — how far apart the two pixels of a link lie for a depth:
// s = round((1 - mu z) E / (2 - mu z)), E/2 on the far plane (z = 0), less
// nearer. The renderer and the decoder both go by it.
#pragma once

#include <algorithm>
#include <cmath>

namespace sirds {

inline int Separation(double z, double mu, int eyeSeparation) {
    return static_cast<int>(std::lround((1 - mu * z) * eyeSeparation / (2 - mu * z)));
}

inline int FarSeparation(double mu, int eyeSeparation) { return Separation(0, mu, eyeSeparation); }
inline int NearSeparation(double mu, int eyeSeparation) { return Separation(1, mu, eyeSeparation); }

// The depth whose separation is exactly s (the formula solved for z), held to [0, 1].
inline double DepthOfSeparation(int s, double mu, int eyeSeparation) {
    if (s >= eyeSeparation) return 0;
    double z = (eyeSeparation - 2.0 * s) / (mu * (eyeSeparation - s));
    return std::clamp(z, 0.0, 1.0);
}

}  // namespace sirds
