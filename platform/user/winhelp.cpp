// winhelp.cpp — WinHelp: a topic of one of the program's help files in the
// help viewer. Help files are text resources, never files on the disk.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "user/help_document.h"
#include "user/help_viewer.h"
#include "win16/user.h"

namespace plat {
namespace {

BOOL NotAvailable(HWND hwnd, const std::string& text) {
    MessageBox(hwnd, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

// A topic as the viewer shows it; the index of a document without topics is
// the whole document.
std::optional<HelpPage> FindPage(const HelpDocument& document, DWORD context, bool index) {
    std::vector<HelpTopic> topics = SplitTopics(document.text);
    if (index && topics.empty()) return HelpPage{document.name, 0, "", document.text};
    auto topic = index ? topics.begin()
                       : std::find_if(topics.begin(), topics.end(), [&](const HelpTopic& t) { return t.number == context; });
    if (topic == topics.end()) return std::nullopt;
    return HelpPage{document.name, topic->number, topic->title, topic->text};
}

// index: the file's first topic, else the topic numbered context.
BOOL ShowTopic(HWND hwnd, LPCSTR file, DWORD context, bool index) {
    std::string name = file ? file : "";
    std::optional<HelpDocument> document = LoadHelpDocument(name);
    if (!document) return NotAvailable(hwnd, "The help file " + name + " is not available.");
    std::optional<HelpPage> page = FindPage(*document, context, index);
    if (!page)
        return NotAvailable(hwnd, "Help topic " + std::to_string(context) + " of " + document->name + " is not available.");
    if (!ShowHelpPage(*page, hwnd)) return NotAvailable(hwnd, "The help viewer cannot be opened.");
    return TRUE;
}

}  // namespace
}  // namespace plat

BOOL WinHelp(HWND hwnd, LPCSTR lpszHelpFile, UINT fuCommand, DWORD dwData) {
    switch (fuCommand) {
        case HELP_CONTEXT:
            return plat::ShowTopic(hwnd, lpszHelpFile, dwData, false);
        case HELP_INDEX:
            return plat::ShowTopic(hwnd, lpszHelpFile, 0, true);
        case HELP_QUIT:
            plat::ReleaseHelpFor(hwnd);
            return TRUE;
        default:
            return FALSE;
    }
}
