// dialog_template_names.h — the named constants a dialog template may use:
// window, dialog and control styles, and the standard control ids.
#pragma once

#include <string_view>

#include "win16/types.h"

namespace plat {

// False for a name the templates do not know. Names match exactly, as the
// constants of the API headers are spelt.
[[nodiscard]] bool LookUpTemplateName(std::string_view name, LONG* value);

}  // namespace plat
