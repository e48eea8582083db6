// default_desktop.cpp — the built-in desktop picture, drawn at
// any size: a teal desktop with two windows, a sun and a row of icons. Its
// parts are large areas of clearly different brightness (the teal far away,
// the windows and their panels in steps, the bright sun nearest, a staircase
// ramp), so the stereogram made of it shows an obvious relief. Apart from the
// ramp's greys its colours are static colours of the 256-colour screen, which
// every screen format shows exactly or nearly.
#include "image/default_desktop.h"

#include <algorithm>

namespace plat {
namespace {

constexpr Rgb kTeal{0x00, 0x80, 0x80};
constexpr Rgb kNavy{0x00, 0x00, 0x80};
constexpr Rgb kBlack{0x00, 0x00, 0x00};
constexpr Rgb kGrey{0x80, 0x80, 0x80};
constexpr Rgb kSilver{0xC0, 0xC0, 0xC0};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb kYellow{0xFF, 0xFF, 0x00};
constexpr Rgb kRed{0xFF, 0x00, 0x00};
constexpr int kRampSteps = 8;

class Painter {
public:
    Painter(int width, int height) {
        image_.width = width;
        image_.height = height;
        image_.pixels.assign(static_cast<size_t>(width) * height, kTeal);
    }

    int X(double fraction) const { return static_cast<int>(fraction * image_.width); }
    int Y(double fraction) const { return static_cast<int>(fraction * image_.height); }

    void Fill(int left, int top, int right, int bottom, Rgb c) {
        for (int y = std::max(top, 0); y < std::min(bottom, image_.height); ++y)
            for (int x = std::max(left, 0); x < std::min(right, image_.width); ++x) At(x, y) = c;
    }

    void Disc(int cx, int cy, int r, Rgb c) {
        for (int y = std::max(cy - r, 0); y < std::min(cy + r + 1, image_.height); ++y)
            for (int x = std::max(cx - r, 0); x < std::min(cx + r + 1, image_.width); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) At(x, y) = c;
    }

    // A window of Windows 3.x: frame, navy caption with a white title bar
    // stand-in, and a client area of nested panels, each brighter than the last.
    void Window(int left, int top, int right, int bottom, const Rgb* panels, int panelCount) {
        int frame = std::max(2, (right - left) / 60);
        int caption = std::max(4, (bottom - top) / 9);
        Fill(left, top, right, bottom, kBlack);
        Fill(left + 1, top + 1, right - 1, bottom - 1, kSilver);
        Fill(left + frame, top + frame, right - frame, top + frame + caption, kNavy);
        Fill(left + (right - left) / 3, top + frame + caption / 3, right - (right - left) / 3,
             top + frame + 2 * caption / 3, kWhite);
        int l = left + frame, t = top + frame + caption, r = right - frame, b = bottom - frame;
        for (int i = 0; i < panelCount; ++i) {
            Fill(l, t, r, b, panels[i]);
            int inset = std::max(3, std::min(r - l, b - t) / 7);
            l += inset;
            t += inset;
            r -= inset;
            b -= inset;
        }
    }

    // A staircase rising from the left: grey steps, brighter towards the right.
    void Ramp(int left, int top, int right, int bottom) {
        int width = std::max(1, right - left);
        for (int x = left; x < right; ++x) {
            int step = (x - left) * kRampSteps / width;
            auto v = static_cast<uint8_t>(48 + step * (255 - 48) / (kRampSteps - 1));
            int rise = bottom - (bottom - top) * (x - left + 1) / width;
            Fill(x, rise, x + 1, bottom, Rgb{v, v, v});
        }
    }

    RgbImage Take() { return std::move(image_); }

private:
    Rgb& At(int x, int y) { return image_.pixels[static_cast<size_t>(y) * image_.width + x]; }
    RgbImage image_;
};

}  // namespace

RgbImage DefaultDesktopPicture(int width, int height) {
    if (width <= 0 || height <= 0) return RgbImage{};
    Painter p(width, height);
    const int shorter = std::min(width, height);

    static const Rgb kBackWindow[] = {kGrey, kSilver};
    static const Rgb kFrontWindow[] = {kGrey, kSilver, kWhite};
    p.Window(p.X(0.05), p.Y(0.06), p.X(0.42), p.Y(0.50), kBackWindow, 2);
    p.Window(p.X(0.16), p.Y(0.20), p.X(0.58), p.Y(0.72), kFrontWindow, 3);

    p.Disc(p.X(0.78), p.Y(0.30), shorter * 2 / 11, kYellow);
    p.Disc(p.X(0.78), p.Y(0.30), shorter / 11, kWhite);

    p.Ramp(p.X(0.04), p.Y(0.78), p.X(0.50), p.Y(0.96));

    // Program icons along the bottom right.
    int icon = std::max(2, shorter / 12);
    for (int i = 0; i < 3; ++i) {
        int left = p.X(0.60) + i * icon * 2;
        p.Fill(left, p.Y(0.84), left + icon, p.Y(0.84) + icon, kSilver);
        p.Fill(left + icon / 4, p.Y(0.84) + icon / 4, left + icon - icon / 4, p.Y(0.84) + icon - icon / 4,
               i == 1 ? kRed : kNavy);
    }
    return p.Take();
}

}  // namespace plat
