// live_handles.h — counts of live handles, for leak checks.
//
// Each handle table registers a counter under a name ("windows", "dcs",
// "gdi objects", "local memory", ...). With VELKORA_HANDLE_REPORT set, the
// process entry prints the report to standard error when the program ends.
#pragma once

#include <cstddef>
#include <string>

namespace plat {

using LiveCounter = size_t (*)();

void RegisterLiveCounter(const char* name, LiveCounter counter);
// "name=N" for every counter, blank separated, in registration order.
std::string LiveHandleReport();
size_t LiveHandleTotal();

}  // namespace plat
