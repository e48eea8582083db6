// scrambled_form.h — the stored form of a password, as the change-password
// dialog writes it into CONTROL.INI, for tests that set one up beforehand.
#pragma once

#include <string>

namespace vtest {

std::string ScrambledForm(const char* typed);

}  // namespace vtest
