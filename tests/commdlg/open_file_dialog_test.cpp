// The "Choose a File" dialog driven as a user drives it: clicks in the file
// list, typed names, directories, refusals, Cancel and Escape. The program
// under test asks as the saver asks (commdlg_app.cpp) and prints the result
// and the buffer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "image/image_io.h"
#include "saver_run.h"

namespace {

namespace fs = std::filesystem;

struct OpenRun {
    vtest::SaverRun run;
    std::string files = run.Path("files");
    std::string offsets;  // the line after the result, with a trailing newline

    OpenRun() { fs::create_directories(files); }

    void Touch(const std::string& name) {
        fs::create_directories(fs::path(files + "/" + name).parent_path());
        harness::WriteFile(files + "/" + name, "BM");
    }
    void Dir(const std::string& name) { fs::create_directories(files + "/" + name); }

    // "open <result> <buffer>" from a run in the working directory files (or
    // with files as the initial directory).
    std::string Open(const std::vector<std::string>& script, const std::string& mode = "open") {
        run.script = {"wait 300"};
        run.script.insert(run.script.end(), script.begin(), script.end());
        harness::RunResult result = run.Run({mode, files}, "commdlg-app");
        EXPECT_EQ(result.status, 0) << result.err;
        std::string out = result.out.substr(0, result.out.find('\n'));
        offsets = result.out.size() > out.size() + 1 ? result.out.substr(out.size() + 1) : "";
        return out;
    }
    std::string Chosen(const std::string& name) const { return "open 1 " + files + "/" + name; }

    long Count(const std::string& event) const {
        std::vector<std::string> events = run.Events();
        return std::count(events.begin(), events.end(), event);
    }
};

const char kUnchanged[] = "open 0 unchanged";
const char kMessagePrefix[] = "messagebox Choose a File: ";

// Seven entries of which five are listed; the fifth row of the list (the
// one a click in its middle hits) is then "e.bmp".
void AddMixedFiles(OpenRun& r) {
    for (const char* name : {"d.Bmp", "a.bmp", "e.bmp", "b.BMP", "c.bmp", "notes.txt", ".hidden.bmp", "f.bmp"})
        r.Touch(name);
    r.Dir("sub.bmp");
}

TEST(OpenFileDialogTest, ClickInTheListThenOkChoosesThatFile) {
    OpenRun r;
    AddMixedFiles(r);
    EXPECT_EQ(r.Open({"control 1120", "wait 100", "control 1"}), r.Chosen("e.bmp"));
    EXPECT_EQ(r.Count("dialog FILEOPENORD"), 1);
}

TEST(OpenFileDialogTest, DoubleClickInTheListChooses) {
    OpenRun r;
    AddMixedFiles(r);
    EXPECT_EQ(r.Open({"control 1120", "control 1120"}), r.Chosen("e.bmp"));
}

TEST(OpenFileDialogTest, InitialDirectoryIsWhereTheDialogStarts) {
    OpenRun r;
    AddMixedFiles(r);
    EXPECT_EQ(r.Open({"control 1120", "control 1120"}, "openin"), r.Chosen("e.bmp"));
}

TEST(OpenFileDialogTest, KeyboardSelectsTheFirstFile) {
    OpenRun r;
    AddMixedFiles(r);
    EXPECT_EQ(r.Open({"key Tab", "key Down", "key Enter"}), r.Chosen("a.bmp"));
}

struct TypedCase {
    const char* label;
    std::vector<std::string> files;
    std::string typed;
    std::string chosen;  // under files/
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.label; }

class TypedNameTest : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedNameTest, ChoosesTheFileItNames) {
    const TypedCase& c = GetParam();
    OpenRun r;
    for (const std::string& name : c.files) r.Touch(name);
    EXPECT_EQ(r.Open({"type " + c.typed, "key Enter"}), r.Chosen(c.chosen));
}

INSTANTIATE_TEST_SUITE_P(
    Names, TypedNameTest,
    testing::Values(TypedCase{"DefaultExtensionAdded", {"picture.BMP"}, "picture", "picture.BMP"},
                    TypedCase{"LowerCaseExtensionFound", {"picture.bmp"}, "picture", "picture.bmp"},
                    TypedCase{"AnyCaseOfTheWholeName", {"Picture.Bmp"}, "PICTURE", "Picture.Bmp"},
                    TypedCase{"ExactNameBeforeAnyCase", {"picture.bmp", "picture.BMP"}, "picture", "picture.BMP"},
                    TypedCase{"OtherExtensionKept", {"depth.dib"}, "depth.dib", "depth.dib"},
                    TypedCase{"BlanksAroundTheNameDropped", {"a.bmp"}, "  a.bmp  ", "a.bmp"},
                    TypedCase{"RelativePathNormalised", {"sub/pic.bmp"}, "sub/./deeper/../pic", "sub/pic.bmp"},
                    TypedCase{"NotInTheFilterButExisting", {"notes.txt"}, "notes.txt", "notes.txt"}),
    [](const testing::TestParamInfo<TypedCase>& info) { return info.param.label; });

TEST(OpenFileDialogTest, AbsolutePathIsTakenAsItIs) {
    OpenRun r;
    r.Touch("sub/pic.bmp");
    EXPECT_EQ(r.Open({"type " + r.files + "/sub/pic.bmp", "key Enter"}), r.Chosen("sub/pic.bmp"));
    size_t name = r.files.size() + 5;  // after "/sub/"
    EXPECT_EQ(r.offsets, "offsets " + std::to_string(name) + " " + std::to_string(name + 4) + "\n");
}

TEST(OpenFileDialogTest, DoubleClickedDirectoryIsEnteredAndParentLeadsBack) {
    OpenRun r;
    r.Touch("a.bmp");
    r.Touch("sub/pic.bmp");
    // Directories list "[..]" then "[sub]"; Enter in the list opens the selected one.
    std::vector<std::string> intoSub = {"key Tab", "key Tab", "key Down", "key Down", "key Enter"};
    std::vector<std::string> script = intoSub;
    script.insert(script.end(), {"key alt+n", "type pic", "key Enter"});
    EXPECT_EQ(r.Open(script), r.Chosen("sub/pic.bmp"));

    script = intoSub;
    script.insert(script.end(), {"key Down", "key Enter", "key alt+n", "type a", "key Enter"});
    EXPECT_EQ(r.Open(script), r.Chosen("a.bmp"));
}

TEST(OpenFileDialogTest, TypedDirectoryIsEntered) {
    OpenRun r;
    r.Touch("sub/pic.bmp");
    EXPECT_EQ(r.Open({"type sub", "key Enter", "type pic", "key Enter"}), r.Chosen("sub/pic.bmp"));
}

struct RefusedCase {
    const char* label;
    std::string typed;
    std::string message;  // {dir} stands for the files directory
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.label; }

class RefusedNameTest : public testing::TestWithParam<RefusedCase> {};

std::string WithDir(std::string text, const std::string& dir) {
    size_t at = text.find("{dir}");
    return at == std::string::npos ? text : text.replace(at, 5, dir);
}

// The refusal is a message; the dialog stays, and Escape then ends it.
TEST_P(RefusedNameTest, IsRefusedWithAMessageAndTheDialogStays) {
    const RefusedCase& c = GetParam();
    OpenRun r;
    r.Touch("a.bmp");
    ASSERT_EQ(mkfifo((r.files + "/pipe.bmp").c_str(), 0600), 0);
    EXPECT_EQ(r.Open({"type " + c.typed, "key Enter", "wait 200", "key Enter", "wait 200", "key Escape"}), kUnchanged);
    EXPECT_EQ(r.Count(kMessagePrefix + WithDir(c.message, r.files)), 1);
    EXPECT_EQ(r.Count("dialog FILEOPENORD closed 2"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedNameTest,
    testing::Values(RefusedCase{"MissingFile", "nothing", "The file does not exist: {dir}/nothing.BMP"},
                    RefusedCase{"MissingWithExtension", "a.BMP", "The file does not exist: {dir}/a.BMP"},
                    RefusedCase{"MissingDirectory", "none/a.bmp", "The directory does not exist: {dir}/none"},
                    RefusedCase{"NamedPipe", "pipe.bmp", "This is not a file: {dir}/pipe.bmp"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.label; });

// Names on disk are UTF-8; the dialog shows them in its ISO 8859-1 text and
// chooses them by their real bytes, whether clicked in the list or typed.
struct ForeignNameCase {
    const char* label;
    std::string onDisk;
    std::vector<std::string> script;  // the script's text is UTF-8, typed as ISO 8859-1
};

void PrintTo(const ForeignNameCase& c, std::ostream* os) { *os << c.label; }

class ForeignNameTest : public testing::TestWithParam<ForeignNameCase> {};

TEST_P(ForeignNameTest, IsChosenByItsRealName) {
    OpenRun r;
    r.Touch(GetParam().onDisk);
    EXPECT_EQ(r.Open(GetParam().script), r.Chosen(GetParam().onDisk));
}

const std::vector<std::string> kFirstFileThenOk = {"key Tab", "key Down", "key Enter"};

INSTANTIATE_TEST_SUITE_P(
    Names, ForeignNameTest,
    testing::Values(ForeignNameCase{"Utf8Clicked", "caf\xC3\xA9.bmp", kFirstFileThenOk},
                    ForeignNameCase{"Utf8Typed", "caf\xC3\xA9.bmp", {"type caf\xC3\xA9", "key Enter"}},
                    ForeignNameCase{"BeyondLatin1Clicked", "\xE6\x97\xA5\xE6\x9C\xAC.bmp", kFirstFileThenOk},
                    ForeignNameCase{"Latin1BytesTyped", "caf\xE9.bmp", {"type caf\xC3\xA9", "key Enter"}},
                    ForeignNameCase{"Latin1BytesClicked", "caf\xE9.bmp", kFirstFileThenOk}),
    [](const testing::TestParamInfo<ForeignNameCase>& info) { return info.param.label; });

// What the dialog says of a UTF-8 name is in its own text: the message box
// (ISO 8859-1) names the directory as the user reads it.
TEST(OpenFileDialogTest, AUtf8DirectoryIsNamedInTheDialogsText) {
    OpenRun r;
    r.Touch("\xC3\x9C" "bung/a.bmp");
    EXPECT_EQ(r.Open({"type \xC3\x9C" "bung/nothing", "key Enter", "wait 200", "key Enter", "wait 200", "key Escape"}),
              kUnchanged);
    EXPECT_EQ(r.Count(kMessagePrefix + ("The file does not exist: " + r.files + "/\xDC" "bung/nothing.BMP")), 1);
}

TEST(OpenFileDialogTest, CancelAndEscapeLeaveTheBuffer) {
    for (const char* ending : {"control 2", "key Escape"}) {
        OpenRun r;
        AddMixedFiles(r);
        EXPECT_EQ(r.Open({"control 1120", ending}), kUnchanged) << ending;
    }
}

// A file whose full path has exactly length characters, in nested directories.
std::string FileWithPathLength(OpenRun& r, size_t length) {
    std::string path = r.files;
    while (length - path.size() > 60) path += "/" + std::string(50, 'd');
    path += "/" + std::string(length - path.size() - 5, 'p') + ".bmp";
    fs::create_directories(fs::path(path).parent_path());
    harness::WriteFile(path, "BM");
    return path;
}

// The buffer holds 200 bytes: a path of 199 characters fits, a longer one is
// refused whole, never cut.
TEST(OpenFileDialogTest, PathLongerThanTheBufferIsRefusedNeverCut) {
    for (size_t length : {199u, 200u, 250u}) {
        OpenRun r;
        std::string path = FileWithPathLength(r, length);
        ASSERT_EQ(path.size(), length);
        // A path that fits is chosen by Enter; one too long brings a message,
        // which Enter closes, and Escape then cancels the dialog.
        std::vector<std::string> script = {"type " + path, "key Enter"};
        if (length >= 200) script.insert(script.end(), {"wait 200", "key Enter", "wait 200", "key Escape"});
        std::string out = r.Open(script);
        if (length < 200) {
            EXPECT_EQ(out, "open 1 " + path);
        } else {
            EXPECT_EQ(out, kUnchanged) << length;
            EXPECT_EQ(r.Count(kMessagePrefix + ("The path is too long: " + path)), 1) << length;
        }
    }
}

TEST(OpenFileDialogTest, Screenshot) {
    OpenRun r;
    AddMixedFiles(r);
    r.Touch("sub/pic.bmp");
    std::string shots = std::string(VELKORA_SHOT_DIR);
    fs::create_directories(shots);
    EXPECT_EQ(r.Open({"control 1120", "wait 100", "screenshot " + shots + "/open_file_dialog.png", "key Escape"}),
              kUnchanged);
    // The whole screen, with the dialog's active caption bar on it: a long
    // run of the caption colour in a row.
    plat::RgbImage shot;
    ASSERT_TRUE(plat::ReadImageFile(shots + "/open_file_dialog.png", &shot));
    EXPECT_EQ(shot.width, 1024);
    EXPECT_EQ(shot.height, 768);
    int longest = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0, run = 0; x < shot.width; ++x) {
            run = shot.pixels[static_cast<size_t>(y) * shot.width + x] == plat::Rgb{0, 0, 128} ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    EXPECT_GT(longest, 200);
}

}  // namespace
