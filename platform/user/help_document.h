// help_document.h — the help texts built into the program, as the help
// viewer shows them. A document is a text resource; in a help file, a line
// "#<number> <title>" starts a topic that runs to the next such line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win16/types.h"

namespace plat {

struct HelpTopic {
    DWORD number = 0;
    std::string title;
    std::string text;  // blank lines around it trimmed
};

struct HelpDocument {
    std::string name;  // as the resources spell it
    std::string text;
};

// The text resource of that name (found without regard to case), or nothing.
std::optional<HelpDocument> LoadHelpDocument(std::string_view name);

// The topics in document order; none for a document without topic lines.
std::vector<HelpTopic> SplitTopics(std::string_view document);

}  // namespace plat
