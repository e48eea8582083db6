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

// index: the file's first topic, else the topic numbered context.
BOOL ShowTopic(HWND hwnd, LPCSTR file, DWORD context, bool index) {
    std::string name = file ? file : "";
    std::optional<HelpDocument> document = LoadHelpDocument(name);
    if (!document) return NotAvailable(hwnd, "The help file " + name + " is not available.");
    std::vector<HelpTopic> topics = SplitTopics(document->text);
    auto topic = std::find_if(topics.begin(), topics.end(), [&](const HelpTopic& t) { return t.number == context; });
    if (index) topic = topics.begin();
    if (topic == topics.end())
        return NotAvailable(hwnd, "Help topic " + std::to_string(context) + " of " + document->name +
                                      " is not available.");
    if (!ShowHelpPage(HelpPage{document->name, topic->number, topic->title, topic->text}, hwnd))
        return NotAvailable(hwnd, "The help viewer cannot be opened.");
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
