// usage.h — what velkora --help and --version print.
#pragma once

namespace edition {

extern const char kUsage[];
extern const char kShortUsage[];  // the synopsis, after a refused command line
extern const char kVersion[];

}  // namespace edition
