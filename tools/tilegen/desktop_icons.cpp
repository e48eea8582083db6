// desktop_icons.cpp — the hicolor icons.
#include "desktop_icons.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace tilegen {
namespace {

// Turns one small canvas into bitmap icons of several sizes and one vector icon. For each size
// here, Resample averages the canvas into RGBA pixels and WritePng stores them, while Svg
// describes the canvas itself as rectangles. Both routes use Opaque to leave out the background,
// so the top-left pixel must be background in any icon passed in. The first file that cannot be
// written ends the run, and files written before it stay.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// WritePng hands rows of these to libpng as raw bytes, so the members must stay four single bytes
// in this order.
struct Rgba {
    uint8_t r, g, b, a;
};

// The icon's top-left pixel holds its transparent colour.
bool Opaque(const Canvas& icon, int x, int y) { return !(icon.At(x, y) == icon.At(0, 0)); }

// Each target pixel takes the opaque source pixels it covers, weighted by
// how much of them it covers; its alpha is the opaque share of its area.
std::vector<Rgba> Resample(const Canvas& icon, int size) {
    const int n = icon.Size();
    std::vector<Rgba> out(static_cast<size_t>(size) * size);
    for (int ty = 0; ty < size; ++ty) {
        for (int tx = 0; tx < size; ++tx) {
            // The target pixel's span in source coordinates. From 32 to 24 pixels, tx = 1 covers
            // 1.33 to 2.67, parts of two source columns; from 32 to 64 it covers 0.5 to 1, half of
            // one.
            const double x0 = static_cast<double>(tx) * n / size, x1 = static_cast<double>(tx + 1) * n / size;
            const double y0 = static_cast<double>(ty) * n / size, y1 = static_cast<double>(ty + 1) * n / size;
            double r = 0, g = 0, b = 0, covered = 0;
            // Truncation gives the first source row touched, as y0 is not negative; sy < n keeps
            // rounding in y1 from leading past the last row.
            for (int sy = static_cast<int>(y0); sy < n && sy < y1; ++sy) {
                for (int sx = static_cast<int>(x0); sx < n && sx < x1; ++sx) {
                    // Width times height of the overlap between source pixel and target span, 1
                    // when the source pixel is wholly covered.
                    const double w = (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0)) *
                                     (std::min<double>(sy + 1, y1) - std::max<double>(sy, y0));
                    if (w <= 0 || !Opaque(icon, sx, sy)) continue;
                    const Rgb c = icon.At(sx, sy);
                    r += w * c.r;
                    g += w * c.g;
                    b += w * c.b;
                    covered += w;
                }
            }
            // Colour is divided by the covered part and alpha by the whole area, so background
            // never tints an edge. A target pixel half over pure red and half over background
            // becomes full red with alpha 128, not a darker red.
            const double area = (x1 - x0) * (y1 - y0);
            Rgba& p = out[static_cast<size_t>(ty) * size + tx];
            if (covered > 0)
                p = {static_cast<uint8_t>(r / covered + 0.5), static_cast<uint8_t>(g / covered + 0.5),
                     static_cast<uint8_t>(b / covered + 0.5), static_cast<uint8_t>(255 * covered / area + 0.5)};
            else
                p = {0, 0, 0, 0};
        }
    }
    return out;
}

bool WritePng(const std::filesystem::path& path, const std::vector<Rgba>& pixels, int size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    // libpng reports errors by jumping back here with a nonzero value, which skips the block. ok
    // is set only after the last libpng call, so it is still false after such a jump.
    if (info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, file);
        png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < size; ++y)
            png_write_row(png, reinterpret_cast<png_const_bytep>(&pixels[static_cast<size_t>(y) * size]));
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    // fclose stands first so that the file is closed even when ok is false, and a failed final
    // flush counts as a failure too.
    return std::fclose(file) == 0 && ok;
}

// One rectangle for each run of equal opaque pixels along a row.
std::string Svg(const Canvas& icon) {
    const int n = icon.Size();
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      std::to_string(n) + "\" height=\"" + std::to_string(n) + "\" viewBox=\"0 0 " + std::to_string(n) +
                      " " + std::to_string(n) + "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n;) {
            // Background gets no rectangle, which is what makes it transparent in the SVG.
            if (!Opaque(icon, x, y)) {
                ++x;
                continue;
            }
            // end is one past the run: equal pixels at x = 3, 4 and 5 give end = 6 and a width of
            // 3, and the scan resumes at 6.
            int end = x + 1;
            while (end < n && Opaque(icon, end, y) && icon.At(end, y) == icon.At(x, y)) ++end;
            const Rgb c = icon.At(x, y);
            // Room for the hash sign, six hex digits and the terminating zero.
            char fill[8];
            std::snprintf(fill, sizeof fill, "#%02x%02x%02x", c.r, c.g, c.b);
            svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
                   std::to_string(end - x) + "\" height=\"1\" fill=\"" + fill + "\"/>\n";
            x = end;
        }
    }
    return svg + "</svg>\n";
}

bool Fail(const std::filesystem::path& path) {
    std::fprintf(stderr, "velkora-tilegen: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

bool WriteDesktopIcons(const Canvas& icon, const std::filesystem::path& dir) {
    for (int size : kSizes) {
        const std::filesystem::path folder = dir / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec || !WritePng(folder / "velkora.png", Resample(icon, size), size)) return Fail(folder / "velkora.png");
    }
    const std::filesystem::path scalable = dir / "hicolor" / "scalable" / "apps";
    std::error_code ec;
    // An error here is not tested by itself: without the folder the stream fails to open, and the
    // check at the end reports it.
    std::filesystem::create_directories(scalable, ec);
    std::ofstream out(scalable / "velkora.svg", std::ios::binary);
    out << Svg(icon);
    // Closing flushes the buffer, so a late write error shows in the state tested next.
    out.close();
    return out ? true : Fail(scalable / "velkora.svg");
}

}  // namespace tilegen
