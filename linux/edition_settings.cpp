// edition_settings.cpp — [Velkora]: each key with its default and range.
#include "edition_settings.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "win16.h"

namespace edition {
namespace {

const char kSection[] = "Velkora";
const char kFile[] = "CONTROL.INI";
constexpr size_t kMostDigits = 6;

struct Key {
    const char* name;
    int EditionSettings::*field;
    int fallback;  // the default
    int least, most;
};

constexpr Key kKeys[] = {
    {"FullWidth", &EditionSettings::FullWidth, 1, 0, 1},
    {"Monitors", &EditionSettings::Monitors, 1, 0, 1},
    {"DotSize", &EditionSettings::DotSize, 0, 0, 4},
    {"Renew", &EditionSettings::Renew, 0, 0, kMaxRenewSeconds},
};

// A decimal number, an optional sign and digits, within the key's range.
bool InRange(const Key& key, const std::string& text, int* value) {
    size_t at = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (at == text.size() || text.size() - at > kMostDigits) return false;
    long v = 0;
    for (size_t i = at; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        v = v * 10 + (text[i] - '0');
    }
    if (text[0] == '-') v = -v;
    if (v < key.least || v > key.most) return false;
    *value = static_cast<int>(v);
    return true;
}

// Read as text: GetPrivateProfileInt reads "2x" as 2 and "x" as 0, and
// holds 16 bits where Renew takes up to a day of seconds.
int ReadKey(const Key& key) {
    char text[16];
    GetPrivateProfileString(kSection, key.name, "", text, sizeof text, kFile);
    if (text[0] == '\0') return key.fallback;
    int value;
    if (InRange(key, text, &value)) return value;
    std::fprintf(stderr, "velkora: [%s] %s=%s in %s is not a number from %d to %d; %d is used\n", kSection, key.name,
                 text, kFile, key.least, key.most, key.fallback);
    return key.fallback;
}

}  // namespace

EditionSettings ReadEditionSettings() {
    EditionSettings s;
    for (const Key& key : kKeys) s.*key.field = ReadKey(key);
    return s;
}

}  // namespace edition
