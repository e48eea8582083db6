// help_viewer_look.cpp — laying out and painting the help viewer. The page
// is wrapped by DrawText; scrolling moves it up by whole lines.
#include "device/box.h"
#include "user/help_viewer_look.h"

#include <algorithm>
#include <string>

#include "user/dialog_units.h"
#include "user/paint_tools.h"

namespace plat {
namespace {

constexpr int kViewerMargin = 8;
constexpr int kColumns = 64, kRows = 30;  // the text a viewer shows at once
constexpr UINT kTextFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS;

std::string PageText(const HelpPage& page) { return page.title.empty() ? page.text : page.title + "\n\n" + page.text; }

int StripHeight(HFONT font) { return UnitsToPixelsY(kPushButtonHeightUnits, UnitsOfFont(font)) + 2 * kViewerMargin; }

// "Lines 1 to 30 of 140", so that the reader knows how much more there is.
std::string Position(const HelpViewerState& s, const ViewerLayout& l) {
    int lines = LineCount(s, l);
    int last = std::min(lines, s.top + VisibleLines(l, s.font));
    return "Lines " + std::to_string(std::min(lines, s.top + 1)) + " to " + std::to_string(last) + " of " +
           std::to_string(lines);
}

void PaintPage(HDC hdc, const HelpViewerState& s, const ViewerLayout& l, const RECT& client) {
    std::string text = PageText(s.page);
    RECT r = l.text;
    r.top = Clamp16(r.top - s.top * LineHeight(s.font));
    DrawLabel(hdc, s.font, text.c_str(), &r, kTextFormat, kWindowText);
    // Lines scrolled out above the text area are not to show in its margin.
    FillSolid(hdc, RECT{client.left, client.top, client.right, l.text.top}, kWindowBackground);
}

void PaintStrip(HDC hdc, const HelpViewerState& s, const ViewerLayout& l) {
    FillSolid(hdc, l.strip, kButtonFace);
    FillSolid(hdc, RECT{l.strip.left, l.strip.top, l.strip.right, Clamp16(l.strip.top + 1)}, kBlack);
    RECT label{Clamp16(l.strip.left + kViewerMargin), l.button.top, Clamp16(l.button.left - kViewerMargin), l.button.bottom};
    std::string position = Position(s, l);
    DrawLabel(hdc, s.font, position.c_str(), &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, kWindowText);
}

}  // namespace

int LineHeight(HFONT font) {
    return MeasureInFont(font, 16, [](HDC hdc) {
        TEXTMETRIC tm{};
        return GetTextMetrics(hdc, &tm) && tm.tmHeight > 0 ? int{tm.tmHeight} : 16;
    });
}

ViewerLayout LayOutViewer(const RECT& client, HFONT font) {
    DialogUnits units = UnitsOfFont(font);
    int buttonWidth = UnitsToPixelsX(kPushButtonWidthUnits, units);
    int stripTop = std::max<int>(client.top, client.bottom - StripHeight(font));
    ViewerLayout l;
    l.strip = RECT{client.left, Clamp16(stripTop), client.right, client.bottom};
    l.text = RECT{Clamp16(client.left + kViewerMargin), Clamp16(client.top + kViewerMargin),
                  Clamp16(std::max(client.left + kViewerMargin, client.right - kViewerMargin)),
                  Clamp16(std::max(client.top + kViewerMargin, stripTop - kViewerMargin))};
    int buttonLeft = client.right - kViewerMargin - buttonWidth;
    l.button = RECT{Clamp16(buttonLeft), Clamp16(stripTop + kViewerMargin), Clamp16(buttonLeft + buttonWidth), Clamp16(client.bottom - kViewerMargin)};
    return l;
}

int LineCount(const HelpViewerState& s, const ViewerLayout& l) {
    std::string text = PageText(s.page);
    int height = MeasureInFont(s.font, 0, [&](HDC hdc) {
        RECT r{0, 0, Clamp16(l.text.right - l.text.left), 0};
        DrawText(hdc, text.c_str(), -1, &r, kTextFormat | DT_CALCRECT);
        return int{r.bottom};
    });
    return height / LineHeight(s.font);
}

int VisibleLines(const ViewerLayout& l, HFONT font) { return std::max(1, (l.text.bottom - l.text.top) / LineHeight(font)); }

SIZE ViewerClientSize(HFONT font) {
    int average = MeasureInFont(font, 8, [](HDC hdc) {
        TEXTMETRIC tm{};
        return GetTextMetrics(hdc, &tm) && tm.tmAveCharWidth > 0 ? int{tm.tmAveCharWidth} : 8;
    });
    return SIZE{Clamp16(kColumns * average + 2 * kViewerMargin), Clamp16(kRows * LineHeight(font) + 2 * kViewerMargin + StripHeight(font))};
}

void PaintViewer(HDC hdc, const HelpViewerState& s, const RECT& client) {
    ViewerLayout l = LayOutViewer(client, s.font);
    PaintPage(hdc, s, l, client);
    PaintStrip(hdc, s, l);
}

}  // namespace plat
