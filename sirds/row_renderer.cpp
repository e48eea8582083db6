// row_renderer.cpp — a row: depths to links (at the oversampled resolution),
// links to colours right to left, colours averaged down to the picture's pixels.
#include "row_renderer.h"

#include "dot_source.h"
#include "links.h"

namespace sirds {

namespace {

// Each pixel's depth repeated across its n fine pixels.
const float* FineDepth(std::span<const float> depthRow, int n, std::vector<float>& fine) {
    if (n == 1) return depthRow.data();
    fine.resize(depthRow.size() * n);
    float* out = fine.data();
    for (float z : depthRow)
        for (int i = 0; i < n; ++i) *out++ = z;
    return fine.data();
}

// A free pixel takes its dot; a linked one the colour of the pixel its chain
// leads to, which lies to its right and so is already set.
void Colour(const int* same, int fineWidth, int n, const DotSource& dots, Rgb* colours) {
    for (int x = fineWidth - 1; x >= 0; --x) colours[x] = same[x] == x ? dots.At(x / n) : colours[same[x]];
}

void AverageDown(const Rgb* fine, int n, std::span<Rgb> out) {
    for (Rgb& pixel : out) {
        int r = 0, g = 0, b = 0;
        for (int i = 0; i < n; ++i, ++fine) {
            r += fine->r;
            g += fine->g;
            b += fine->b;
        }
        pixel = Rgb{static_cast<uint8_t>((r + n / 2) / n), static_cast<uint8_t>((g + n / 2) / n),
                    static_cast<uint8_t>((b + n / 2) / n)};
    }
}

}  // namespace

void RenderRow(const Params& params, uint64_t seed, int y, std::span<const float> depthRow, std::span<Rgb> out,
               RowWorkspace& work) {
    const int n = params.oversample;
    const int fineWidth = static_cast<int>(depthRow.size()) * n;
    const float* z = FineDepth(depthRow, n, work.fineDepth);
    const LinkGeometry geometry{FineEyeSeparation(params), params.depthOfField};
    const VisibilityTest* visibility = nullptr;
    if (params.hiddenSurface) {
        work.visibility.Prepare(z, fineWidth, geometry.mu, geometry.eyeSeparation);
        visibility = &work.visibility;
    }
    work.same.resize(fineWidth);
    LinkRow(z, fineWidth, geometry, visibility, work.same.data());

    const DotSource dots(params, seed, y);
    if (n == 1) {
        Colour(work.same.data(), fineWidth, n, dots, out.data());
        return;
    }
    work.fineColours.resize(fineWidth);
    Colour(work.same.data(), fineWidth, n, dots, work.fineColours.data());
    AverageDown(work.fineColours.data(), n, out);
}

}  // namespace sirds
