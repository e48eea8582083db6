// rect.cpp — the rectangle helpers of the API. An empty rectangle has no
// width or no height; right and bottom edges lie outside.
#include <algorithm>

#include "win16/gdi.h"

// Sets, tests, combines and moves rectangles held by the caller, sharing IsRectEmpty as the one
// test of emptiness. Null pointers are tolerated throughout: setters do nothing and tests treat
// null as empty or as containing no point.
void SetRect(RECT* lprc, int16_t nLeft, int16_t nTop, int16_t nRight, int16_t nBottom) {
    if (lprc) *lprc = RECT{nLeft, nTop, nRight, nBottom};
}

void SetRectEmpty(RECT* lprc) { SetRect(lprc, 0, 0, 0, 0); }

// Crossed edges count as empty too, not just equal ones.
BOOL IsRectEmpty(const RECT* lprc) { return lprc == nullptr || lprc->left >= lprc->right || lprc->top >= lprc->bottom; }

BOOL PtInRect(const RECT* lprc, POINT pt) {
    return lprc && pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top && pt.y < lprc->bottom;
}

// An empty intersection comes back as the empty rectangle and FALSE.
BOOL IntersectRect(RECT* lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2) {
    if (lprcDst == nullptr || lprcSrc1 == nullptr || lprcSrc2 == nullptr) return FALSE;
    // The result is built aside, so lprcDst may be one of the sources. Rectangles that only touch,
    // such as 0 to 10 and 10 to 20 across, give left 10 and right 10, which is empty.
    RECT r{std::max(lprcSrc1->left, lprcSrc2->left), std::max(lprcSrc1->top, lprcSrc2->top),
           std::min(lprcSrc1->right, lprcSrc2->right), std::min(lprcSrc1->bottom, lprcSrc2->bottom)};
    if (IsRectEmpty(&r)) {
        SetRectEmpty(lprcDst);
        return FALSE;
    }
    *lprcDst = r;
    return TRUE;
}

// Empty rectangles add nothing to a union.
BOOL UnionRect(RECT* lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2) {
    if (lprcDst == nullptr || lprcSrc1 == nullptr || lprcSrc2 == nullptr) return FALSE;
    bool empty1 = IsRectEmpty(lprcSrc1), empty2 = IsRectEmpty(lprcSrc2);
    if (empty1 && empty2) {
        SetRectEmpty(lprcDst);
        return FALSE;
    }
    // Taking the other rectangle whole keeps an empty one at 0,0 from stretching the union to the
    // origin.
    if (empty1 || empty2) {
        *lprcDst = empty1 ? *lprcSrc2 : *lprcSrc1;
        return TRUE;
    }
    *lprcDst = RECT{std::min(lprcSrc1->left, lprcSrc2->left), std::min(lprcSrc1->top, lprcSrc2->top),
                    std::max(lprcSrc1->right, lprcSrc2->right), std::max(lprcSrc1->bottom, lprcSrc2->bottom)};
    return TRUE;
}

void OffsetRect(RECT* lprc, int16_t x, int16_t y) {
    if (lprc == nullptr) return;
    lprc->left += x;
    lprc->right += x;
    lprc->top += y;
    lprc->bottom += y;
}

// Negative amounts shrink and may cross the edges: 0 to 4 across with xAmt -3 becomes 3 to 1,
// which IsRectEmpty reports as empty.
void InflateRect(RECT* lprc, int16_t xAmt, int16_t yAmt) {
    if (lprc == nullptr) return;
    lprc->left -= xAmt;
    lprc->right += xAmt;
    lprc->top -= yAmt;
    lprc->bottom += yAmt;
}
