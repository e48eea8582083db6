// config_run.h — runs of the configuration dialog, read back through the
// settings file and the check states the boxes showed.
#pragma once

#include <map>
#include <string>

#include "saver_run.h"

namespace vtest {

// The last check state each box showed ("check <id> <state>" lines of the event log).
std::map<int, int> BoxStates(const SaverRun& run);

// The keys of one section of an INI text, as written (case kept).
std::map<std::string, std::string> Section(const std::string& ini, const std::string& section);

// The eleven keys with their default values, as OK writes them with no file.
std::map<std::string, std::string> DefaultSettings();

}  // namespace vtest
