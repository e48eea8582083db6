// paint_button.cpp — drawing push buttons, check boxes and group boxes.
#include "device/box.h"
#include "user/paint_button.h"

#include <algorithm>

#include "user/paint_tools.h"
#include "win16/gdi.h"
#include "win16/user.h"

namespace plat {
namespace {

// PaintButton chooses one of three painters by look.kind; a kind that is neither check box nor
// group box is drawn as a push button. The painters derive their parts from look.rect, computing
// in int and narrowing with Clamp16, and draw the text through DrawLabel. Push buttons and check
// boxes then pass the same label and format to TextBounds, so that the focus rectangle fits the
// text just drawn. Group boxes take no notice of look.focused.
constexpr int kCheckBoxSide = 13;
constexpr int kTextGap = 4;          // between a check box and its text
constexpr int kGroupTextIndent = 8;  // of a group box's caption from its left edge

COLORREF TextColour(const ButtonLook& look) { return look.enabled ? kWindowText : kGreyText; }

// The rectangle the text takes when drawn with format inside area.
RECT TextBounds(HDC hdc, const ButtonLook& look, RECT area, UINT format) {
    RECT bounds = area;
    HGDIOBJ old = SelectObject(hdc, FontOrSystem(look.font));
    // Only the size is taken from DT_CALCRECT; the position is worked out below, centred across
    // for DT_CENTER and down in every case. A text 40 wide in an area from 0 to 100 gets left 30
    // and right 70.
    DrawText(hdc, look.text.c_str(), -1, &bounds, DT_CALCRECT | DT_SINGLELINE);
    if (old) SelectObject(hdc, old);
    int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    int left = (format & DT_CENTER) ? area.left + (area.right - area.left - width) / 2 : area.left;
    int top = area.top + (area.bottom - area.top - height) / 2;
    return RECT{Clamp16(left), Clamp16(top), Clamp16(left + width), Clamp16(top + height)};
}

void DrawFocusAround(HDC hdc, RECT text, const RECT& limit) {
    InflateRect(&text, 1, 1);
    RECT focus;
    // Clipped to limit so that a long text cannot push the focus rectangle over the border; with
    // nothing in common, none is drawn.
    if (IntersectRect(&focus, &text, &limit)) DrawFocusRect(hdc, &focus);
}

// A black border with its corners left out, the bevel inside it.
void PaintPushButton(HDC hdc, const ButtonLook& look) {
    const RECT& r = look.rect;
    FillSolid(hdc, r, kWindowBackground);
    int border = look.kind == BS_DEFPUSHBUTTON ? 2 : 1;
    // This fill skips the outer columns and the next one the outer rows, so together they miss
    // just the four corner pixels, which keep the background colour.
    FillSolid(hdc, RECT{Clamp16(r.left + 1), r.top, Clamp16(r.right - 1), r.bottom}, kBlack);
    FillSolid(hdc, RECT{r.left, Clamp16(r.top + 1), r.right, Clamp16(r.bottom - 1)}, kBlack);
    RECT face{Clamp16(r.left + border), Clamp16(r.top + border), Clamp16(r.right - border), Clamp16(r.bottom - border)};
    // A button too small for a face stays a plain black shape.
    if (face.right <= face.left || face.bottom <= face.top) return;
    FillSolid(hdc, face, kButtonFace);
    RECT label = face;
    if (look.pushed) {
        FillSolid(hdc, RECT{face.left, face.top, face.right, Clamp16(face.top + 1)}, kButtonShadow);
        FillSolid(hdc, RECT{face.left, face.top, Clamp16(face.left + 1), face.bottom}, kButtonShadow);
        // The label moves with the pushed face, and the focus rectangle follows because it is
        // measured from label.
        OffsetRect(&label, 1, 1);
    } else {
        FillSolid(hdc, RECT{face.left, face.top, Clamp16(face.right - 1), Clamp16(face.top + 1)}, kWhite);
        FillSolid(hdc, RECT{face.left, face.top, Clamp16(face.left + 1), Clamp16(face.bottom - 1)}, kWhite);
        // The shadow is drawn after the white lines and covers their ends at the top right and
        // bottom left corners.
        FillSolid(hdc, RECT{face.left, Clamp16(face.bottom - 2), face.right, face.bottom}, kButtonShadow);
        FillSolid(hdc, RECT{Clamp16(face.right - 2), face.top, face.right, face.bottom}, kButtonShadow);
    }
    UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    DrawLabel(hdc, look.font, look.text.c_str(), &label, format, TextColour(look));
    if (look.focused) DrawFocusAround(hdc, TextBounds(hdc, look, label, format), face);
}

void DrawCross(HDC hdc, const RECT& inside) {
    HGDIOBJ old = SelectObject(hdc, GetStockObject(BLACK_PEN));
    // LineTo leaves out its end point, so the ends lie one pixel outside. With inside from 1 to
    // 12, this diagonal covers (1,1) to (11,11) and the other (11,1) to (1,11).
    MoveTo(hdc, inside.left, inside.top);
    LineTo(hdc, inside.right, inside.bottom);
    MoveTo(hdc, Clamp16(inside.right - 1), inside.top);
    LineTo(hdc, Clamp16(inside.left - 1), inside.bottom);
    if (old) SelectObject(hdc, old);
}

void PaintCheckBox(HDC hdc, const ButtonLook& look) {
    const RECT& r = look.rect;
    FillSolid(hdc, r, kWindowBackground);
    // The box shrinks in a control lower than 13 pixels; in one 20 high it sits (20 - 13) / 2 = 3
    // below the top.
    int side = std::min<int>(kCheckBoxSide, r.bottom - r.top);
    int top = r.top + (r.bottom - r.top - side) / 2;
    RECT box{r.left, Clamp16(top), Clamp16(r.left + side), Clamp16(top + side)};
    FrameSolid(hdc, box, kBlack, look.pushed ? 2 : 1);
    RECT inside = box;
    // The inset equals the border's thickness, so the grey fill or cross never touches the border.
    InflateRect(&inside, Clamp16(look.pushed ? -2 : -1), Clamp16(look.pushed ? -2 : -1));
    if (look.check == BST_INDETERMINATE) {
        FillSolid(hdc, inside, kButtonFace);
    } else if (look.check == BST_CHECKED) {
        DrawCross(hdc, inside);
    }
    RECT label{Clamp16(box.right + kTextGap), r.top, r.right, r.bottom};
    UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    DrawLabel(hdc, look.font, look.text.c_str(), &label, format, TextColour(look));
    if (look.focused) DrawFocusAround(hdc, TextBounds(hdc, look, label, format), r);
}

// The frame runs through the middle of the caption's line; the caption
// stands on the background, breaking the frame's top line.
void PaintGroupBox(HDC hdc, const ButtonLook& look) {
    const RECT& r = look.rect;
    RECT label{Clamp16(r.left + kGroupTextIndent), r.top, Clamp16(r.right - kGroupTextIndent), r.bottom};
    // Without a caption the text has no height, and the frame then starts at the very top of the
    // control.
    RECT text = look.text.empty() ? RECT{label.left, r.top, label.left, r.top} : TextBounds(hdc, look, label, 0);
    int textHeight = text.bottom - text.top;
    OffsetRect(&text, 0, Clamp16(r.top - text.top));
    FrameSolid(hdc, RECT{r.left, Clamp16(r.top + textHeight / 2), r.right, r.bottom}, kBlack);
    if (look.text.empty()) return;
    // One pixel of air on each side of the caption, but not past the label's right edge, so the
    // frame's corner survives a long caption. It must follow the frame, whose line it wipes out.
    RECT gap{Clamp16(text.left - 1), text.top, Clamp16(std::min<int>(text.right + 1, label.right)), text.bottom};
    FillSolid(hdc, gap, kWindowBackground);
    DrawLabel(hdc, look.font, look.text.c_str(), &text, DT_LEFT | DT_SINGLELINE, TextColour(look));
}

}  // namespace

void PaintButton(HDC hdc, const ButtonLook& look) {
    switch (look.kind) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
            PaintCheckBox(hdc, look);
            break;
        case BS_GROUPBOX:
            PaintGroupBox(hdc, look);
            break;
        default:
            PaintPushButton(hdc, look);
            break;
    }
}

}  // namespace plat
