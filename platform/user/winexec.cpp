// winexec.cpp — WinExec: the platform runs none but its own programs, and of
// those only Write, which here is the help viewer showing one of the
// program's documents. The command line is split, never given to a shell.
#include <strings.h>

#include <string>
#include <string_view>

#include "user/help_document.h"
#include "user/help_viewer.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace plat {
namespace {

constexpr UINT kOutOfMemory = 0;
constexpr UINT kFileNotFound = 2;
constexpr UINT kStarted = 33;  // any value above 32 means the program runs
constexpr char kBlanks[] = " \t";

std::string_view Trimmed(std::string_view s) {
    size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

bool IsWrite(std::string_view program) {
    std::string name(program);
    return strcasecmp(name.c_str(), "write") == 0 || strcasecmp(name.c_str(), "write.exe") == 0;
}

UINT OpenInWrite(std::string_view argument) {
    std::optional<HelpDocument> document = LoadHelpDocument(argument);
    if (!document) {
        std::string text = "Cannot find the document " + std::string(argument) + ".";
        MessageBox(GetActiveWindow(), text.c_str(), "Write", MB_OK | MB_ICONEXCLAMATION);
        return kFileNotFound;
    }
    return ShowHelpPage(HelpPage{document->name, 0, "", document->text}, 0) ? kStarted : kOutOfMemory;
}

}  // namespace
}  // namespace plat

UINT WinExec(LPCSTR lpszCmdLine, UINT fuCmdShow) {
    (void)fuCmdShow;  // the viewer always shows itself
    std::string_view line = plat::Trimmed(lpszCmdLine ? lpszCmdLine : "");
    size_t blank = line.find_first_of(plat::kBlanks);
    std::string_view program = line.substr(0, blank);
    std::string_view argument = blank == std::string_view::npos ? std::string_view() : plat::Trimmed(line.substr(blank));
    if (!plat::IsWrite(program) || argument.empty()) return plat::kFileNotFound;
    return plat::OpenInWrite(argument);
}
