// text_font_match.cpp — choosing the font file with Fontconfig.
#include "gdi/text_font_match.h"

#include <strings.h>

#include <string>

namespace plat {
namespace {

// Tests and screenshots depend on the same glyphs everywhere, so the sans
// family is DejaVu Sans whenever it is installed.
constexpr const char* kPreferredSans = "DejaVu Sans";
constexpr const char* kGenericSans = "sans-serif";

// The scan is bounded by LF_FACESIZE, so a name that fills the whole array without a terminator is
// still read within bounds.
std::string FaceName(const LOGFONT& font) {
    const char* name = font.lfFaceName;
    size_t n = 0;
    while (n < LF_FACESIZE && name[n] != '\0') ++n;
    return std::string(name, n);
}

// The family names are added in order of preference, since Fontconfig ranks earlier ones higher.
// The caller owns the returned pattern and must destroy it.
FcPattern* Request(const LOGFONT& font) {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return nullptr;
    std::string face = FaceName(font);
    auto family = [pattern](const std::string& name) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    };
    if (!IsWindowsSansAlias(face.c_str())) family(face);
    family(kPreferredSans);
    family(kGenericSans);
    // Just two weights are asked for: lfWeight 600 gives regular, 700 gives bold.
    FcPatternAddInteger(pattern, FC_WEIGHT, font.lfWeight >= 700 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, font.lfItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    return pattern;
}

}  // namespace

// The empty string counts as an alias, so Request never puts a blank family name ahead of the real
// ones.
bool IsWindowsSansAlias(const char* face) {
    static const char* const kAliases[] = {"", "MS Sans Serif", "System", "Helv"};
    for (const char* alias : kAliases)
        if (strcasecmp(face, alias) == 0) return true;
    return false;
}

std::optional<FontFile> MatchFontFile(FcConfig* config, const LOGFONT& font) {
    FcPattern* pattern = Request(font);
    if (pattern == nullptr) return std::nullopt;
    // Fontconfig needs both substitutions, configuration rules first and then defaults, before
    // FcFontMatch. The match is the nearest font installed, so an unknown face still yields a
    // file.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return std::nullopt;

    std::optional<FontFile> file;
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        file.emplace();
        // The string belongs to match, so it is copied before match is destroyed.
        file->path = reinterpret_cast<const char*>(path);
        // If the pattern has no index, the default of 0 stays.
        FcPatternGetInteger(match, FC_INDEX, 0, &file->index);
        FcBool embolden = FcFalse;
        FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
        file->embolden = embolden == FcTrue;
    }
    FcPatternDestroy(match);
    return file;
}

}  // namespace plat
