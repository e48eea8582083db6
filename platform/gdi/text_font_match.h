// text_font_match.h — which font file stands for a logical font: Fontconfig
// is asked for the face the LOGFONT names, else for DejaVu Sans, else for any
// sans family.
#pragma once

#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>

#include "win16/types.h"

namespace plat {

struct FontFile {
    std::string path;
    int index = 0;          // face within the file
    bool embolden = false;  // bold asked for, but the file is not bold
};

// The faces of Windows 3.x that have no counterpart here; they and unknown or
// empty names become the sans family.
bool IsWindowsSansAlias(const char* face);

std::optional<FontFile> MatchFontFile(FcConfig* config, const LOGFONT& font);

}  // namespace plat
