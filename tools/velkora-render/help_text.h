// help_text.h — what --help and --version print.
#pragma once

namespace render {

extern const char kHelpText[];
extern const char kVersionText[];

}  // namespace render
