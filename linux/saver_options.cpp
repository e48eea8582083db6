// saver_options.cpp — the table of the saver's settings options.
#include "saver_options.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <initializer_list>

#include "edition_settings.h"

namespace edition {
namespace {

// Turns one long option and its value into profile overrides, appended to a list the caller owns.
// SaverOptionSettings looks the name up first among the options that take a value, whose table
// entry names the function that reads it, then among the on/off flags. IsSaverOption searches the
// same two tables, so a caller can learn whether a value must follow before asking for the
// settings. Each reader checks its value before it appends anything, so a refused option leaves
// the list as it was and only fills in the error text.
constexpr const char* kSaver = "Screen Saver.Stereogram";
constexpr int kTiles = 7;
constexpr size_t kMaxBitmapPath = 199;  // the saver keeps the path in 200 bytes

using Settings = std::vector<plat::ProfileOverride>;

struct Setting {
    const char* section;
    const char* key;
    const char* value;
};

// The file name is filled in here, as every option in this table writes to the same settings file.
void Add(Settings* out, std::initializer_list<Setting> keys) {
    for (const Setting& k : keys) out->push_back({kSettingsFile, k.section, k.key, k.value});
}

// Returns false in every case, so that a reader can report a bad value and fail in one return
// statement.
bool Refuse(const std::string& name, const std::string& expected, const std::string& value, std::string* error) {
    *error = name + " takes " + expected + ", not \"" + value + "\"";
    return false;
}

// The whole text must be digits within range: "2x" stops before the end, "+2" is not parsed, and
// "-1" parses but fails the lower bound. A number too large for int is refused through the error
// code. On failure *number may already hold the out-of-range value, so use it only after true.
bool ReadNumber(const std::string& text, int max, int* number) {
    const char* end = text.data() + text.size();
    auto [stop, failure] = std::from_chars(text.data(), end, *number);
    return !text.empty() && failure == std::errc() && stop == end && *number >= 0 && *number <= max;
}

// The background: random dots, a pattern tile (one of them, or any), or
// whatever suits the depth source.
bool Pattern(const std::string& name, const std::string& value, Settings* out, std::string* error) {
    // Stays 0 for random, default and any.
    int tile = 0;
    if (value == "random") {
        // All three keys are written in each branch, exactly one of them as 1, so that a choice
        // left in the settings file cannot combine with this one.
        Add(out, {{kSaver, "Random", "1"}, {kSaver, "Pattern", "0"}, {kSaver, "Default", "0"}});
    } else if (value == "default") {
        Add(out, {{kSaver, "Random", "0"}, {kSaver, "Pattern", "0"}, {kSaver, "Default", "1"}});
    } else if (value == "any" || (ReadNumber(value, kTiles, &tile) && tile >= 1)) {
        // A numbered tile and "any" give the same three keys; only Tile tells them apart, 3 for
        // "3" and 0 for "any". "0" parses as a number but is refused by the lower bound of 1.
        Add(out, {{kSaver, "Random", "0"}, {kSaver, "Pattern", "1"}, {kSaver, "Default", "0"}});
    } else {
        return Refuse(name, "a tile from 1 to 7, any, random or default", value, error);
    }
    // Written even when 0, so that a Tile in the file does not carry over into this run.
    out->push_back({kSettingsFile, kEditionSection, "Tile", std::to_string(tile)});
    return true;
}

bool Source(const std::string& name, const std::string& value, Settings* out, std::string* error) {
    // The two arrays run in parallel: the word at index i switches on the key at index i. "bitmap"
    // gives UseDeskTop=0, UseBitmap=1, UseBoth=0.
    static const char* const kSources[] = {"desktop", "bitmap", "either"};
    static const char* const kKeys[] = {"UseDeskTop", "UseBitmap", "UseBoth"};
    const auto chosen = std::find(std::begin(kSources), std::end(kSources), value);
    if (chosen == std::end(kSources)) return Refuse(name, "desktop, bitmap or either", value, error);
    for (size_t i = 0; i < std::size(kKeys); ++i)
        out->push_back({kSettingsFile, kSaver, kKeys[i], kSources + i == chosen ? "1" : "0"});
    return true;
}

// The saver opens the file itself, later and from wherever it was started,
// so the path is made absolute and checked now.
bool Bitmap(const std::string& name, const std::string& value, Settings* out, std::string* error) {
    // Passing an error code makes a file system failure a refusal here instead of an exception.
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(value, ec);
    if (value.empty() || ec || !std::filesystem::is_regular_file(path, ec) || ::access(path.c_str(), R_OK) != 0) {
        *error = name + " takes a .BMP file that can be read, not \"" + value + "\"";
        return false;
    }
    // The limit applies to the absolute path, not to what was typed: "pic.bmp" given in /home/u
    // counts as 15. The 200th byte is for the terminating zero.
    if (path.string().size() > kMaxBitmapPath) {
        *error = name + " takes a path of at most " + std::to_string(kMaxBitmapPath) + " characters";
        return false;
    }
    out->push_back({kSettingsFile, kSaver, "BitMap", path.string()});
    return true;
}

bool Number(const std::string& name, const std::string& value, int max, const char* key, const std::string& expected,
            Settings* out, std::string* error) {
    int number = 0;
    if (!ReadNumber(value, max, &number)) return Refuse(name, expected, value, error);
    // The parsed number is written back rather than the text, so "0000002" is stored as "2";
    // ReadKey would reject the seven digits and fall back to the default.
    out->push_back({kSettingsFile, kEditionSection, key, std::to_string(number)});
    return true;
}

bool DotSize(const std::string& name, const std::string& value, Settings* out, std::string* error) {
    // The range in the message is written by hand and has to follow kMaxDotSize.
    return Number(name, value, kMaxDotSize, "DotSize", "0 (from the screen's DPI) to 4", out, error);
}

bool Renew(const std::string& name, const std::string& value, Settings* out, std::string* error) {
    return Number(name, value, kMaxRenewSeconds, "Renew", "seconds from 0 (never) to 86400", out, error);
}

// A switch: --NAME sets the key to 1, --no-NAME to 0.
struct Flag {
    const char* name;
    const char* section;
    const char* key;
};

constexpr Flag kFlags[] = {
    {"reverse", kSaver, "Reverse"},
    {"magnify", kSaver, "Magnify"},
    {"aspect", kSaver, "Aspect"},
    {"full-width", kEditionSection, "FullWidth"},
};

struct ValueOption {
    const char* name;
    bool (*read)(const std::string& name, const std::string& value, Settings* out, std::string* error);
};

constexpr ValueOption kValueOptions[] = {
    {"--pattern", Pattern}, {"--source", Source}, {"--bitmap", Bitmap}, {"--dot-size", DotSize}, {"--renew", Renew},
};

// The flag named by --NAME or --no-NAME, and whether it is set.
const Flag* FindFlag(const std::string& option, bool* on) {
    // Flag names are stored without dashes because both spellings are built from them. *on is set
    // only when a flag matches.
    for (const Flag& f : kFlags) {
        const std::string name = f.name;
        if (option == "--" + name || option == "--no-" + name) {
            *on = option == "--" + name;
            return &f;
        }
    }
    return nullptr;
}

const ValueOption* FindValueOption(const std::string& option) {
    for (const ValueOption& o : kValueOptions) {
        if (option == o.name) return &o;
    }
    return nullptr;
}

}  // namespace

bool IsSaverOption(const std::string& name, bool* takesValue) {
    bool on = false;
    *takesValue = FindValueOption(name) != nullptr;
    return *takesValue || FindFlag(name, &on);
}

bool SaverOptionSettings(const std::string& name, const std::string& value, Settings* out, std::string* error) {
    if (const ValueOption* option = FindValueOption(name)) return option->read(name, value, out, error);
    bool on = false;
    const Flag* flag = FindFlag(name, &on);
    if (!flag) {
        *error = "unknown option " + name;
        return false;
    }
    // A flag ignores the value argument; the spelling of its name alone decides between 1 and 0.
    out->push_back({kSettingsFile, flag->section, flag->key, on ? "1" : "0"});
    return true;
}

}  // namespace edition
