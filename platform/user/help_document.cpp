// help_document.cpp — finding help documents among the resources and
// splitting help files into topics.
#include "user/help_document.h"

#include <charconv>

#include "kernel/resources.h"

namespace plat {
namespace {

// Loads a help text from the resources and cuts it into numbered topics. SplitTopics walks the
// document line by line: a heading recognised by ParseTopicLine opens a topic, and other lines are
// appended to the latest one. Lines before the first heading are dropped. Blank lines are skipped
// at a topic's start, kept inside it and trimmed from its end once the whole document has been
// read.
bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// "#9000 Title": the topic's number and title; false for any other line.
bool ParseTopicLine(std::string_view line, DWORD* number, std::string* title) {
    if (line.size() < 2 || line[0] != '#') return false;
    const char* first = line.data() + 1;
    const char* last = line.data() + line.size();
    auto [end, error] = std::from_chars(first, last, *number);
    // A number that overflows DWORD or runs into other characters makes the line ordinary text:
    // #12abc is no heading, while #12 alone is one with an empty title.
    if (error != std::errc() || end == first || (end != last && *end != ' ' && *end != '\t' && *end != '\r'))
        return false;
    std::string_view rest(end, static_cast<size_t>(last - end));
    size_t from = rest.find_first_not_of(" \t");
    size_t to = rest.find_last_not_of(" \t\r");
    *title = from == std::string_view::npos ? std::string() : std::string(rest.substr(from, to - from + 1));
    return true;
}

void AppendLine(HelpTopic& topic, std::string_view line) {
    if (topic.text.empty() && IsBlankLine(line)) return;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    topic.text.append(line);
    topic.text.push_back('\n');
}

void TrimTrailingBlankLines(std::string& text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\t')) text.pop_back();
}

}  // namespace

std::optional<HelpDocument> LoadHelpDocument(std::string_view name) {
    std::string key(name);
    if (key.empty()) return std::nullopt;
    const Resource* r = FindResource(ResourceType::Text, key.c_str());
    if (!r) return std::nullopt;
    // Built from data and size, so the text is copied and a zero byte does not cut it short.
    return HelpDocument{r->name ? r->name : key, std::string(reinterpret_cast<const char*>(r->data), r->size)};
}

std::vector<HelpTopic> SplitTopics(std::string_view document) {
    std::vector<HelpTopic> topics;
    while (!document.empty()) {
        size_t end = document.find('\n');
        std::string_view line = document.substr(0, end);
        // The last line may lack a newline; the remainder is then consumed whole, which ends the
        // loop.
        document.remove_prefix(end == std::string_view::npos ? document.size() : end + 1);
        HelpTopic next;
        if (ParseTopicLine(line, &next.number, &next.title)) {
            topics.push_back(std::move(next));
        } else if (!topics.empty()) {
            AppendLine(topics.back(), line);
        }
    }
    for (HelpTopic& topic : topics) TrimTrailingBlankLines(topic.text);
    return topics;
}

}  // namespace plat
