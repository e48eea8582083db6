// The rules of the open-file dialog without the dialog: filters, what the
// lists show of a directory, and what a typed name stands for.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "commdlg/directory_listing.h"
#include "commdlg/file_filter.h"
#include "commdlg/typed_name.h"
#include "win16.h"

namespace {

namespace fs = std::filesystem;

// The list holds pairs of NUL-ended strings, a description and its patterns, and the literal's own
// NUL adds the empty string that closes it. Indexes count from 1; 0 and 9 name no entry and fall
// back to the first.
TEST(FileFilterTest, SelectsTheEntryOfTheIndex) {
    const char list[] = "BitMaps(*.BMP)\0*.BMP\0Text\0*.txt;*.doc\0";
    EXPECT_EQ(plat::SelectFilter(list, 1).description, "BitMaps(*.BMP)");
    EXPECT_EQ(plat::SelectFilter(list, 2).patterns, (std::vector<std::string>{"*.txt", "*.doc"}));
    EXPECT_EQ(plat::SelectFilter(list, 0).description, "BitMaps(*.BMP)");
    EXPECT_EQ(plat::SelectFilter(list, 9).description, "BitMaps(*.BMP)");
}

// A list that yields no pattern gives a filter that accepts names of any form, even one without a
// dot, instead of one that hides everything.
TEST(FileFilterTest, ListsWithoutEntriesOrPatterns) {
    EXPECT_TRUE(plat::SelectFilter(nullptr, 1).Matches("anything"));
    EXPECT_TRUE(plat::SelectFilter("\0", 1).Matches("no.dot.needed"));
    // A description whose pattern is missing ends the list there.
    const char cut[] = "Only a description\0\0";
    EXPECT_TRUE(plat::SelectFilter(cut, 1).Matches("x"));
}

// The dot in *.BMP has to be present, so "bmp" alone fails, and the pattern must reach the end of
// the name. *.* is the exception: it also takes README, which has no dot.
TEST(FileFilterTest, MatchesWithoutRegardToCase) {
    plat::FileFilter bmp = plat::SelectFilter("BitMaps(*.BMP)\0*.BMP\0", 1);
    for (const char* name : {"a.bmp", "B.BMP", "c.Bmp", "x.y.bmp"}) EXPECT_TRUE(bmp.Matches(name)) << name;
    for (const char* name : {"a.bmpx", "bmp", "a.dib", "a.bmp.txt"}) EXPECT_FALSE(bmp.Matches(name)) << name;
    EXPECT_TRUE(plat::FileFilter({"All", {"*.*"}}).Matches("README"));
}

// The process id in the directory name keeps parallel runs apart, and SetUp clears what a crashed
// run with the same id may have left.
class TypedNameTest : public testing::Test {
protected:
    void SetUp() override {
        dir = (fs::temp_directory_path() / ("typed_name_" + std::to_string(getpid()))).string();
        fs::remove_all(dir);
        fs::create_directories(dir + "/sub");
    }
    void TearDown() override { fs::remove_all(dir); }
    void Touch(const std::string& name) { std::ofstream(dir + "/" + name) << "BM"; }

    // The usual rules: BMP is added to a name without extension, and both the path and the file
    // must exist.
    plat::TypedName Resolve(const std::string& typed, size_t maxLength = 199) {
        return plat::ResolveTypedName(dir, typed, plat::TypedNameRules{"BMP", true, true, maxLength});
    }

    std::string dir;
};

using Kind = plat::TypedName::Kind;

TEST_F(TypedNameTest, KindsOfNames) {
    Touch("a.bmp");
    Touch("sub/b.BMP");
    // A FIFO exists under a matching name but is no regular file, which is what separates NotAFile
    // from NoSuchFile.
    ASSERT_EQ(mkfifo((dir + "/p.bmp").c_str(), 0600), 0);
    struct Case {
        std::string typed;
        Kind kind;
        std::string path;  // under dir, "" for dir itself
    };
    // Found names come back as spelled on disk: "sub/b" plus BMP gives b.BMP, while "a" gives
    // a.bmp. A missing file keeps the added extension as the rules spell it. NoSuchPath reports
    // the component that stopped the walk, /none or the plain file /a.bmp. Tilde, $HOME and the
    // asterisk are ordinary characters here.
    for (const Case& c : std::vector<Case>{
             {"", Kind::Empty, ""},
             {"   ", Kind::Empty, ""},
             {"a.bmp", Kind::File, "/a.bmp"},
             {"a", Kind::File, "/a.bmp"},
             {"sub", Kind::Directory, "/sub"},
             {"sub/", Kind::Directory, "/sub"},
             {".", Kind::Directory, ""},
             {"sub/b", Kind::File, "/sub/b.BMP"},
             {"sub/../a", Kind::File, "/a.bmp"},
             {"missing", Kind::NoSuchFile, "/missing.BMP"},
             {"none/a.bmp", Kind::NoSuchPath, "/none"},
             {"a.bmp/x", Kind::NoSuchPath, "/a.bmp"},
             {"p.bmp", Kind::NotAFile, "/p.bmp"},
             {"~", Kind::NoSuchFile, "/~.BMP"},
             {"$HOME", Kind::NoSuchFile, "/$HOME.BMP"},
             {"*.bmp", Kind::NoSuchFile, "/*.bmp"},
         }) {
        plat::TypedName r = Resolve(c.typed);
        EXPECT_EQ(r.kind, c.kind) << c.typed;
        if (c.kind != Kind::Empty) {
            EXPECT_EQ(r.path, dir + c.path) << c.typed;
        }
    }
}

TEST_F(TypedNameTest, RootParentStaysAtTheRoot) {
    plat::TypedName r = plat::ResolveTypedName("/", "../..", plat::TypedNameRules{"BMP", true, true, 199});
    EXPECT_EQ(r.kind, Kind::Directory);
    EXPECT_EQ(r.path, "/");
}

// One typed letter is measured as the directory plus "/a.bmp". A path exactly as long as the limit
// passes; a limit one smaller refuses it.
TEST_F(TypedNameTest, LengthLimitCountsTheFullPath) {
    Touch("a.bmp");
    size_t length = (dir + "/a.bmp").size();
    EXPECT_EQ(Resolve("a", length).kind, Kind::File);
    EXPECT_EQ(Resolve("a", length - 1).kind, Kind::TooLong);
}

// The empty extension adds nothing to "new", and the missing directory "none" is accepted too.
TEST_F(TypedNameTest, WithoutTheExistenceRulesAMissingFileMayBeNamed) {
    plat::TypedName r = plat::ResolveTypedName(dir, "none/new", plat::TypedNameRules{"", false, false, 199});
    EXPECT_EQ(r.kind, Kind::File);
    EXPECT_EQ(r.path, dir + "/none/new");
}

// Names starting with a dot are left out of both lists. Sorting ignores case, so Zed follows sub,
// and A.BMP precedes a.bmp where the names differ in case alone. The link counts as a directory
// because its target is one.
TEST_F(TypedNameTest, ListingShowsMatchingFilesAndDirectoriesSorted) {
    for (const char* name : {"b.bmp", "A.BMP", "a.bmp", "c.txt", ".h.bmp"}) Touch(name);
    fs::create_directories(dir + "/Zed");
    fs::create_directories(dir + "/.git");
    fs::create_symlink(dir + "/sub", dir + "/link");
    plat::DirectoryListing listing;
    ASSERT_TRUE(plat::ListDirectory(dir, plat::SelectFilter("B\0*.bmp\0", 1), &listing));
    EXPECT_EQ(listing.files, (std::vector<std::string>{"A.BMP", "a.bmp", "b.bmp"}));
    EXPECT_EQ(listing.directories, (std::vector<std::string>{"link", "sub", "Zed"}));
    EXPECT_FALSE(plat::ListDirectory(dir + "/none", plat::SelectFilter(nullptr, 1), &listing));
}

// Records the dialog cannot write its answer into are refused before it opens.
TEST(GetOpenFileNameTest, RefusesUnusableRecords) {
    char buffer[200] = "kept";
    OPENFILENAME good{};
    good.lStructSize = sizeof good;
    good.lpstrFile = buffer;
    good.nMaxFile = sizeof buffer;
    // The copies share one buffer, so the single check at the end covers the refused calls
    // together.
    OPENFILENAME wrongSize = good, noBuffer = good, tinyBuffer = good;
    wrongSize.lStructSize = 12;
    noBuffer.lpstrFile = nullptr;
    // One byte has room for the terminator and no path.
    tinyBuffer.nMaxFile = 1;
    for (OPENFILENAME* ofn : {&wrongSize, &noBuffer, &tinyBuffer}) EXPECT_FALSE(GetOpenFileName(ofn));
    EXPECT_FALSE(GetOpenFileName(nullptr));
    EXPECT_STREQ(buffer, "kept");
}

}  // namespace
