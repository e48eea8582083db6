// edition_settings.cpp — [Velkora]: each key with its default and range.
#include "edition_settings.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "win16.h"

namespace edition {
namespace {

constexpr size_t kMostDigits = 6;

struct EditionKey {
    const char* name;
    int EditionSettings::*field;
    int fallback;  // the default
    int least, most;
};

constexpr EditionKey kKeys[] = {
    {"FullWidth", &EditionSettings::FullWidth, 1, 0, 1},
    {"Monitors", &EditionSettings::Monitors, 1, 0, 1},
    {"DotSize", &EditionSettings::DotSize, 0, 0, kMaxDotSize},
    {"Renew", &EditionSettings::Renew, 0, 0, kMaxRenewSeconds},
};

// A decimal number, an optional sign and digits, within the key's range.
bool InRange(const EditionKey& key, const std::string& text, int* value) {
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
int ReadKey(const EditionKey& key) {
    char text[16];
    GetPrivateProfileString(kEditionSection, key.name, "", text, sizeof text, kSettingsFile);
    if (text[0] == '\0') return key.fallback;
    int value;
    if (InRange(key, text, &value)) return value;
    std::fprintf(stderr, "velkora: [%s] %s=%s in %s is not a number from %d to %d; %d is used\n", kEditionSection,
                 key.name, text, kSettingsFile, key.least, key.most, key.fallback);
    return key.fallback;
}

}  // namespace

EditionSettings ReadEditionSettings() {
    EditionSettings s;
    for (const EditionKey& key : kKeys) s.*key.field = ReadKey(key);
    return s;
}

}  // namespace edition
