// utf8_latin1.h — text from outside (scripts, file names) is UTF-8; the
// program's ANSI character set is ISO 8859-1, whose code points are the
// first 256 of Unicode.
#pragma once

#include <string>

namespace plat {

// False, with the reason in *error, for malformed UTF-8 or a character
// beyond U+00FF.
bool Utf8ToLatin1(const std::string& utf8, std::string* latin1, std::string* error);

}  // namespace plat
