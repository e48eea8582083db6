// text_metrics.cpp — CreateFontIndirect and GetTextMetrics.
#include <memory>

#include "gdi/text_fonts.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// Creates logical fonts and reports the metrics of the one selected into a DC. CreateFontIndirect
// stores a private copy of the LOGFONT as a GDI object; GetTextMetrics later goes from DC to
// logical font to face and lets Describe fill the result.
constexpr BYTE kVariablePitch = 0x01;  // the bit is set for a variable-pitch font
constexpr BYTE kSwissFamily = 0x20;
constexpr BYTE kModernFamily = 0x30;
constexpr int16_t kScreenDpi = 96;

// Sizes and pitch come from the face, but weight, italic, underline and strikeout repeat what the
// LOGFONT asked for, whatever file was matched. Members not set here stay zero.
TEXTMETRIC Describe(const FontMetrics& m, const LOGFONT& font) {
    TEXTMETRIC tm{};
    tm.tmHeight = static_cast<int16_t>(m.height);
    tm.tmAscent = static_cast<int16_t>(m.ascent);
    tm.tmDescent = static_cast<int16_t>(m.descent);
    tm.tmInternalLeading = static_cast<int16_t>(m.internalLeading);
    tm.tmAveCharWidth = static_cast<int16_t>(m.aveCharWidth);
    tm.tmMaxCharWidth = static_cast<int16_t>(m.maxCharWidth);
    tm.tmWeight = font.lfWeight >= FW_BOLD ? FW_BOLD : FW_NORMAL;
    tm.tmItalic = font.lfItalic ? 1 : 0;
    tm.tmUnderlined = font.lfUnderline ? 1 : 0;
    tm.tmStruckOut = font.lfStrikeOut ? 1 : 0;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x80;
    tm.tmBreakChar = ' ';
    tm.tmPitchAndFamily = m.fixedPitch ? kModernFamily : (kSwissFamily | kVariablePitch);
    tm.tmCharSet = 0;  // ANSI
    tm.tmDigitizedAspectX = kScreenDpi;
    tm.tmDigitizedAspectY = kScreenDpi;
    return tm;
}

}  // namespace

}  // namespace plat

HFONT CreateFontIndirect(const LOGFONT* lplf) {
    if (lplf == nullptr) return 0;
    auto font = std::make_unique<plat::FontObject>();
    font->logFont = *lplf;
    // The caller's name may lack a terminator; forcing one limits it to LF_FACESIZE - 1
    // characters.
    font->logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    return plat::AddGdiObject(std::move(font));
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* lptm) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    // On each failure path *lptm is left untouched.
    if (dc == nullptr || lptm == nullptr) return FALSE;
    const LOGFONT& font = plat::FontOfDc(*dc);
    plat::FontFace* face = plat::FaceForFont(font);
    if (face == nullptr) return FALSE;
    *lptm = plat::Describe(face->Metrics(), font);
    return TRUE;
}
