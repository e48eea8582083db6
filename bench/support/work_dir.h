// work_dir.h — one temporary folder for a benchmark program's files, made at
// first use and removed when the program ends.
#pragma once

#include <string>

namespace bench {

const std::string& WorkDir();

}  // namespace bench
