// text_face.cpp — sizing a FreeType face the way Windows sizes fonts, and
// rendering its glyphs in monochrome.
#include "gdi/text_face.h"

#include FT_TRUETYPE_TABLES_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

// Ascent and descent in font units: the OS/2 Windows metrics, which Windows
// itself sizes cells by, else the horizontal header's.
std::pair<double, double> VerticalExtent(FT_Face face) {
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) return {os2->usWinAscent, os2->usWinDescent};
    if (face->ascender - face->descender > 0) return {face->ascender, -face->descender};
    return {0.8 * face->units_per_EM, 0.2 * face->units_per_EM};
}

Glyph CopyMonoBitmap(const FT_GlyphSlot slot) {
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph g;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bitmap.width);
    g.rows = static_cast<int>(bitmap.rows);
    g.ink.assign(static_cast<size_t>(g.width) * g.rows, 0);
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || bitmap.buffer == nullptr) return g;
    // The pitch is what goes down one row; the top row is last in memory when it is negative.
    const unsigned char* top = bitmap.pitch >= 0 ? bitmap.buffer : bitmap.buffer - (g.rows - 1) * bitmap.pitch;
    for (int y = 0; y < g.rows; ++y) {
        const unsigned char* row = top + y * bitmap.pitch;
        for (int x = 0; x < g.width; ++x) g.ink[static_cast<size_t>(y) * g.width + x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
    }
    return g;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(FT_Library library, const FontFile& file, int lfHeight) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) return nullptr;
    std::unique_ptr<FontFace> font(new FontFace(face, file.embolden));
    if (!FT_IS_SCALABLE(face) || !font->SetSize(lfHeight)) return nullptr;
    font->MeasureWidths();
    return font;
}

FontFace::~FontFace() { FT_Done_Face(face_); }

// Windows: a negative height is the character height (the em), a positive
// one the whole cell, which holds the font's ascent and descent.
bool FontFace::SetSize(int lfHeight) {
    auto [ascent, descent] = VerticalExtent(face_);
    double units = ascent + descent;
    double emPixels = 0;
    int cell = 0;
    if (lfHeight < 0) {
        emPixels = std::min(-lfHeight, kMaxFontPixels);
        cell = std::max(1, static_cast<int>(std::lround(emPixels * units / face_->units_per_EM)));
    } else {
        cell = std::min(lfHeight > 0 ? lfHeight : kDefaultCellHeight, kMaxFontPixels);
        emPixels = cell * face_->units_per_EM / units;
    }
    if (FT_Set_Char_Size(face_, 0, std::max<FT_F26Dot6>(64, std::lround(emPixels * 64)), 72, 72) != 0) return false;
    metrics_.height = cell;
    metrics_.ascent = static_cast<int>(std::lround(cell * ascent / units));
    metrics_.descent = cell - metrics_.ascent;
    metrics_.internalLeading = std::max(0, cell - static_cast<int>(std::lround(emPixels)));
    metrics_.fixedPitch = FT_IS_FIXED_WIDTH(face_);
    return true;
}

void FontFace::MeasureWidths() {
    int letters = 0;
    for (int ch = 'A'; ch <= 'Z'; ++ch) letters += GlyphFor(static_cast<uint8_t>(ch)).advance + GlyphFor(static_cast<uint8_t>(ch + 32)).advance;
    metrics_.aveCharWidth = static_cast<int>(std::lround(letters / 52.0));
    for (int ch = 0x20; ch <= 0xFF; ++ch) {
        if (ch >= 0x7F && ch < 0xA0) continue;  // no characters there in ISO 8859-1
        metrics_.maxCharWidth = std::max(metrics_.maxCharWidth, GlyphFor(static_cast<uint8_t>(ch)).advance);
    }
}

const Glyph& FontFace::GlyphFor(uint8_t ch) {
    std::optional<Glyph>& slot = glyphs_[ch];
    if (!slot) slot = Render(ch);
    return *slot;
}

Glyph FontFace::Render(uint8_t ch) const {
    FT_UInt index = FT_Get_Char_Index(face_, ch);
    if (FT_Load_Glyph(face_, index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) != 0) return Glyph{};
    FT_GlyphSlot slot = face_->glyph;
    if (embolden_) FT_GlyphSlot_Embolden(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return Glyph{};
    Glyph g = CopyMonoBitmap(slot);
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    return g;
}

}  // namespace plat
