// shapes.cpp — Rectangle, Ellipse and Polygon: filled with the DC's brush,
// outlined with its pen. Shapes cover [left, right) x [top, bottom), as on
// Windows.
#include <algorithm>
#include <cmath>
#include <vector>

#include "gdi/dc_drawing.h"
#include "gdi/dc_selection.h"
#include "gdi/pen_stroke.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// A run of pixels [x0, x1] on row y.
struct Span {
    int y, x0, x1;
    bool Empty() const { return x0 > x1; }
};

void FillSpans(DeviceContext& dc, const std::vector<Span>& spans) {
    const BrushObject& brush = BrushOf(dc);
    if (brush.hollow) return;
    uint32_t value = PixelForColour(dc, brush.colour);
    for (const Span& s : spans) {
        if (!s.Empty()) FillPixels(dc, ToRect(Box{s.x0, s.y, s.x1 + 1, s.y + 1}), value);
    }
}

void OutlineClosed(DeviceContext& dc, const std::vector<POINT>& points) {
    PenStroke pen(dc);
    if (!pen.Visible()) return;
    for (size_t i = 0; i < points.size(); ++i) {
        const POINT& a = points[i];
        const POINT& b = points[(i + 1) % points.size()];
        pen.Line(a.x, a.y, b.x, b.y);
    }
}

// Pixel centres inside the ellipse that the box bounds, row by row.
std::vector<Span> EllipseSpans(const Box& r) {
    double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    double a = r.Width() / 2.0, b = r.Height() / 2.0;
    std::vector<Span> spans;
    for (int y = r.top; y < r.bottom; ++y) {
        double v = (y + 0.5 - cy) / b;
        double half = v * v <= 1 ? a * std::sqrt(1 - v * v) : -1;
        spans.push_back(
            Span{y, static_cast<int>(std::ceil(cx - half - 0.5)), static_cast<int>(std::floor(cx + half - 0.5))});
    }
    return spans;
}

// The part of the logical plane where the pen can still reach the target, so
// that huge shapes cost what shows of them.
Box Reach(DeviceContext& dc) {
    Surface* target = TargetOf(dc);
    int margin = PenOf(dc).width;
    Box bounds = target ? Offset(BoundsOf(*target), -dc.origin.x, -dc.origin.y) : Box{};
    return Box{bounds.left - margin, bounds.top - margin, bounds.right + margin, bounds.bottom + margin};
}

// The edge of a row: its ends, and what the rows above and below do not cover.
void OutlineSpans(DeviceContext& dc, const std::vector<Span>& spans) {
    PenStroke pen(dc);
    if (!pen.Visible()) return;
    Box reach = Reach(dc);
    auto walk = [&](int y, int from, int to) {
        for (int x = std::max(from, reach.left); x <= std::min(to, reach.right); ++x) pen.Point(x, y);
    };
    for (size_t i = 0; i < spans.size(); ++i) {
        const Span& s = spans[i];
        if (s.Empty() || s.y < reach.top || s.y >= reach.bottom) continue;
        Span above = i > 0 ? spans[i - 1] : Span{0, 1, 0};
        Span below = i + 1 < spans.size() ? spans[i + 1] : Span{0, 1, 0};
        bool enclosed = !above.Empty() && !below.Empty();
        int inner0 = enclosed ? std::max({above.x0, below.x0, s.x0 + 1}) : s.x1 + 1;
        int inner1 = enclosed ? std::min({above.x1, below.x1, s.x1 - 1}) : s.x1;
        if (inner0 > inner1) {
            walk(s.y, s.x0, s.x1);
        } else {
            walk(s.y, s.x0, inner0 - 1);
            walk(s.y, inner1 + 1, s.x1);
        }
    }
}

// Even-odd filling at pixel centres, Windows' ALTERNATE mode, for the rows
// within reach.
std::vector<Span> PolygonSpans(const std::vector<POINT>& points, const Box& reach) {
    auto [low, high] =
        std::minmax_element(points.begin(), points.end(), [](const POINT& p, const POINT& q) { return p.y < q.y; });
    std::vector<Span> spans;
    std::vector<double> crossings;
    for (int y = std::max<int>(low->y, reach.top); y < std::min<int>(high->y, reach.bottom); ++y) {
        double yc = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const POINT& a = points[i];
            const POINT& b = points[(i + 1) % points.size()];
            if ((a.y <= yc) == (b.y <= yc)) continue;
            crossings.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            spans.push_back(Span{y, static_cast<int>(std::ceil(crossings[i] - 0.5)),
                                 static_cast<int>(std::ceil(crossings[i + 1] - 0.5)) - 1});
        }
    }
    return spans;
}

}  // namespace

}  // namespace plat

// With a null pen the filled area loses its right and bottom edges, as on Windows.
BOOL Rectangle(HDC hdc, int16_t nLeftRect, int16_t nTopRect, int16_t nRightRect, int16_t nBottomRect) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    if (dc == nullptr) return FALSE;
    plat::Box r{nLeftRect, nTopRect, nRightRect, nBottomRect};
    if (r.Empty()) return TRUE;
    bool outlined = plat::PenOf(*dc).style != PS_NULL;
    plat::Box inside = outlined ? plat::Box{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}
                                : plat::Box{r.left, r.top, r.right - 1, r.bottom - 1};
    std::vector<plat::Span> spans;
    for (int y = inside.top; y < inside.bottom; ++y) spans.push_back(plat::Span{y, inside.left, inside.right - 1});
    plat::FillSpans(*dc, spans);
    plat::OutlineClosed(*dc, {POINT{nLeftRect, nTopRect}, POINT{static_cast<int16_t>(r.right - 1), nTopRect},
                              POINT{static_cast<int16_t>(r.right - 1), static_cast<int16_t>(r.bottom - 1)},
                              POINT{nLeftRect, static_cast<int16_t>(r.bottom - 1)}});
    return TRUE;
}

BOOL Ellipse(HDC hdc, int16_t nLeftRect, int16_t nTopRect, int16_t nRightRect, int16_t nBottomRect) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    if (dc == nullptr) return FALSE;
    plat::Box r{nLeftRect, nTopRect, nRightRect, nBottomRect};
    if (r.Empty()) return TRUE;
    std::vector<plat::Span> spans = plat::EllipseSpans(r);
    plat::FillSpans(*dc, spans);
    plat::OutlineSpans(*dc, spans);
    return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* lppt, int16_t cPoints) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    if (dc == nullptr || lppt == nullptr || cPoints < 2) return FALSE;
    std::vector<POINT> points(lppt, lppt + cPoints);
    plat::FillSpans(*dc, plat::PolygonSpans(points, plat::Reach(*dc)));
    plat::OutlineClosed(*dc, points);
    return TRUE;
}
