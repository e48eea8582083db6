// lint_test.cpp — the installed data files pass the linters their formats
// have, and the manual pages keep up with the programs' --help.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "installed_tree.h"
#include "run_program.h"
#include "machine.h"
#include "needs.h"

namespace vtest {
namespace {

// Runs outside linters over the manual pages and the installed data files, and compares the
// options in --help with those in the pages. Lint looks the tool up and gives back its result or
// nothing; SKIP_WITHOUT has to stand between that call and the first use of the result. After that
// a test wants status 0 and, in most cases, no output at all. The manual pages are read from the
// source tree, the other files from the tree that the InstalledFiles fixture installs.
std::string SourceFile(const std::string& relative) { return std::string(VELKORA_SOURCE_DIR) + "/" + relative; }

// Runs a linter; nothing when it is not installed (the test is then skipped).
std::optional<harness::RunResult> Lint(const std::string& tool, const std::vector<std::string>& args) {
    const std::string path = harness::FindProgram(tool);
    if (path.empty()) return std::nullopt;
    return harness::RunProgram(path, args, {}, 60);
}

// A macro expands inside the test body, so a skip can leave the test itself before an empty
// optional is dereferenced.
#define SKIP_WITHOUT(result, tool) VTEST_NEEDS(result, std::string(tool) + " (scripts/setup.sh installs it)")

// The program's name as ProgramPath takes it, and its page relative to the source directory.
struct ManPage {
    const char* program;
    const char* page;
};

constexpr ManPage kPages[] = {{"velkora", "packaging/man/velkora.6"}, {"velkora-render", "packaging/man/velkora-render.1"}};

TEST(ManPages, PassGroffWithoutAWarning) {
    for (const ManPage& m : kPages) {
        // -ww turns on all warnings and -z suppresses the formatted page, so whatever is still
        // printed is a complaint. The text is checked besides the status, as a warning need not
        // change the latter.
        auto r = Lint("groff", {"-ww", "-z", "-man", SourceFile(m.page)});
        SKIP_WITHOUT(r, "groff");
        EXPECT_EQ(r->status, 0) << m.page;
        EXPECT_EQ(r->out + r->err, "") << m.page;
    }
}

TEST(ManPages, PassMandocLintWithoutAWarning) {
    for (const ManPage& m : kPages) {
        auto r = Lint("mandoc", {"-T", "lint", SourceFile(m.page)});
        SKIP_WITHOUT(r, "mandoc");
        EXPECT_EQ(r->status, 0) << m.page;
        EXPECT_EQ(r->out + r->err, "") << m.page;
    }
}

// Every long option that --help names is in the manual page, so that a new
// option cannot be added to one and forgotten in the other.
TEST(ManPages, NameEveryOptionThatHelpNames) {
    // Takes the name alone: "--size=240x120" would give "--size", and a bare "--" gives nothing.
    const std::regex option("--[a-z][a-z0-9-]*");
    for (const ManPage& m : kPages) {
        harness::RunResult help = harness::RunProgram(harness::ProgramPath(m.program), {"--help"}, {});
        ASSERT_EQ(help.status, 0) << m.program;
        std::string page = harness::ReadFile(SourceFile(m.page));
        // Manual page source writes an option's hyphens as \-, so \-\-seed has to become --seed
        // before the pattern can find it.
        page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
        std::set<std::string> documented;
        for (auto it = std::sregex_iterator(page.begin(), page.end(), option); it != std::sregex_iterator(); ++it)
            documented.insert(it->str());
        // Counts mentions, not distinct names: an option that the help text repeats is counted
        // each time.
        int named = 0;
        for (auto it = std::sregex_iterator(help.out.begin(), help.out.end(), option); it != std::sregex_iterator();
             ++it, ++named)
            EXPECT_TRUE(documented.count(it->str())) << m.page << " does not name " << it->str();
        // Without this, help text in which the pattern finds nothing would pass, since the loop
        // above would check nothing.
        EXPECT_GT(named, 3) << m.program << " --help names its options";
    }
}

class InstalledFiles : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tree.Ok()) << tree.Log(); }
    InstalledTree tree;
};

TEST_F(InstalledFiles, TheDesktopEntryPassesDesktopFileValidate) {
    auto r = Lint("desktop-file-validate", {tree.Path("share/applications/velkora.desktop")});
    SKIP_WITHOUT(r, "desktop-file-validate");
    EXPECT_EQ(r->status, 0);
    EXPECT_EQ(r->out + r->err, "");
}

TEST_F(InstalledFiles, TheAppStreamDataPassesAppstreamcli) {
    auto r = Lint("appstreamcli",
                  {"validate", "--no-net", "--pedantic", tree.Path("share/metainfo/org.velkora.velkora.metainfo.xml")});
    SKIP_WITHOUT(r, "appstreamcli");
    EXPECT_EQ(r->status, 0) << r->out << r->err;
    // The report may have text here, unlike in the other tests; a colon is taken as the sign of a
    // finding.
    EXPECT_EQ(r->out.find(":"), std::string::npos) << "no finding, pedantic or worse: " << r->out;
}

TEST_F(InstalledFiles, TheXScreenSaverSettingsPageIsWellFormed) {
    // --noout keeps the parsed document from being printed, which leaves only errors in the
    // output.
    auto r = Lint("xmllint", {"--noout", tree.Path("share/xscreensaver/config/velkora.xml")});
    SKIP_WITHOUT(r, "xmllint");
    EXPECT_EQ(r->status, 0);
    EXPECT_EQ(r->out + r->err, "");
}

}  // namespace
}  // namespace vtest
