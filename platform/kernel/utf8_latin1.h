// utf8_latin1.h — text from outside (scripts, file names) is UTF-8; the
// program's ANSI character set is ISO 8859-1, whose code points are the
// first 256 of Unicode.
#pragma once

#include <string>

namespace plat {

// False, with the reason in *error, for malformed UTF-8 or a character
// beyond U+00FF.
bool Utf8ToLatin1(const std::string& utf8, std::string* latin1, std::string* error);

// A file name's bytes as ISO 8859-1 text to show: UTF-8 converted, with "?"
// for a character beyond U+00FF; bytes that are not UTF-8 taken for ISO
// 8859-1 as they are. Control characters show as "?" too.
std::string ShownFileName(const std::string& bytes);

}  // namespace plat
