// text_font_cache.cpp — the FreeType and Fontconfig libraries and the faces
// opened with them, all released when the program ends.
#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "gdi/text_fonts.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// What makes two logical fonts draw alike.
struct FaceKey {
    std::string face;  // lower case
    int height;
    bool bold;
    bool italic;
    friend bool operator<(const FaceKey& a, const FaceKey& b) {
        return std::tie(a.face, a.height, a.bold, a.italic) < std::tie(b.face, b.height, b.bold, b.italic);
    }
};

FaceKey KeyOf(const LOGFONT& font) {
    FaceKey key{"", font.lfHeight, font.lfWeight >= FW_BOLD, font.lfItalic != 0};
    for (size_t i = 0; i < LF_FACESIZE && font.lfFaceName[i] != '\0'; ++i)
        key.face += static_cast<char>(std::tolower(static_cast<unsigned char>(font.lfFaceName[i])));
    return key;
}

// A program that makes font after font in new sizes must not fill memory:
// past this many faces the cache starts afresh.
constexpr size_t kMaxFaces = 64;

class FontCache {
public:
    FontCache() {
        if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
        config_ = FcInitLoadConfigAndFonts();
    }
    ~FontCache() {
        faces_.clear();
        if (library_ != nullptr) FT_Done_FreeType(library_);
        if (config_ != nullptr) FcConfigDestroy(config_);
        FcFini();
    }

    FontFace* Find(const LOGFONT& font) {
        FaceKey key = KeyOf(font);
        auto it = faces_.find(key);
        if (it != faces_.end()) return it->second.get();
        if (faces_.size() >= kMaxFaces) faces_.clear();
        // A font that cannot be had is remembered too, so it is looked for once.
        std::unique_ptr<FontFace> face = Open(font);
        if (!face) ReportMissing(font);
        return faces_.emplace(key, std::move(face)).first->second.get();
    }

private:
    std::unique_ptr<FontFace> Open(const LOGFONT& font) {
        if (library_ == nullptr || config_ == nullptr) return nullptr;
        std::optional<FontFile> file = MatchFontFile(config_, font);
        return file ? FontFace::Open(library_, *file, font.lfHeight) : nullptr;
    }

    void ReportMissing(const LOGFONT& font) {
        if (reported_) return;
        reported_ = true;
        std::fprintf(stderr, "velkora: no usable font for \"%.*s\"; install fonts-dejavu-core\n", LF_FACESIZE,
                     font.lfFaceName);
    }

    FT_Library library_ = nullptr;
    FcConfig* config_ = nullptr;
    std::map<FaceKey, std::unique_ptr<FontFace>> faces_;
    bool reported_ = false;
};

FontCache& Cache() {
    static FontCache cache;
    return cache;
}

}  // namespace

FontFace* FaceForFont(const LOGFONT& font) { return Cache().Find(font); }

const LOGFONT& FontOfDc(const DeviceContext& dc) {
    auto* font = GetGdiObjectAs<FontObject>(dc.font, GdiKind::Font);
    if (font == nullptr) font = GetGdiObjectAs<FontObject>(GetStockObject(SYSTEM_FONT), GdiKind::Font);
    static const LOGFONT kNone{};
    return font ? font->logFont : kNone;
}

}  // namespace plat
