// latin1_utf8.h — the program's text (ISO 8859-1, whose code points are the
// first 256 of Unicode) as the UTF-8 that displays take for window titles.
#pragma once

#include <string>

namespace plat {

std::string Latin1ToUtf8(const std::string& latin1);

}  // namespace plat
