// text_out.cpp — TextOut and GetTextExtent: one line of text, no prefixes.
#include <algorithm>
#include <string_view>

#include "gdi/text_run.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// Draws or measures one run of bytes with the DC's current font. Both entry points check their
// arguments, find the face, turn the bytes into plain cells and pass them on with tabWidth 0, so
// '&' and tab are ordinary characters.
std::vector<TextCell> PlainCells(LPCSTR text, int16_t count) { return ToCells(std::string_view(text, count), false); }

}  // namespace

}  // namespace plat

// The reference point is the top-left corner of the text's cell.
BOOL TextOut(HDC hdc, int16_t nXStart, int16_t nYStart, LPCSTR lpszString, int16_t cbString) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    // A null string is accepted only with a count of 0. A negative count must stop here, since as
    // a string_view length it would become huge.
    if (dc == nullptr || cbString < 0 || (lpszString == nullptr && cbString > 0)) return FALSE;
    plat::FontFace* face = plat::FaceOfDc(*dc);
    if (face == nullptr) return FALSE;
    std::vector<plat::TextCell> cells = plat::PlainCells(lpszString, cbString);
    plat::DrawRun(*dc, *face, plat::FontOfDc(*dc), nXStart, nYStart, plat::TextRun{cells.data(), cells.size(), 0},
                  nullptr);
    return TRUE;
}

DWORD GetTextExtent(HDC hdc, LPCSTR lpszString, int16_t cbString) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    if (dc == nullptr || cbString < 0 || (lpszString == nullptr && cbString > 0)) return 0;
    plat::FontFace* face = plat::FaceOfDc(*dc);
    if (face == nullptr) return 0;
    std::vector<plat::TextCell> cells = plat::PlainCells(lpszString, cbString);
    int width = plat::RunWidth(*face, plat::TextRun{cells.data(), cells.size(), 0});
    // The width goes in the low word, capped to stay positive as a signed 16-bit value, and the
    // height in the high word: 100 by 16 gives 0x00100064.
    return static_cast<DWORD>(MAKELONG(std::min(width, 0x7FFF), face->Metrics().height));
}
