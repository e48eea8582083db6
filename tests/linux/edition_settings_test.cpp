// edition_settings_test.cpp — [Velkora] as the edition reads it: the file's
// values, the defaults, and settings a run is given in place of the file's.
#include "edition_settings.h"

#include <gtest/gtest.h>

#include "kernel/profile_overrides.h"

namespace edition {
namespace {

// Feeds settings to ReadEditionSettings through plat::SetProfileOverrides and compares the fields
// of the struct it returns. The overrides live outside the fixture and would carry over to the
// next test in the same process, so teardown replaces them with an empty list after each one. The
// defaults test relies on that, because it sets nothing itself.
class EditionSettingsTest : public testing::Test {
protected:
    void TearDown() override { plat::SetProfileOverrides({}); }
};

TEST_F(EditionSettingsTest, WithoutTheSectionEveryKeyHasItsDefault) {
    EditionSettings s = ReadEditionSettings();
    EXPECT_EQ(s.FullWidth, 1);
    EXPECT_EQ(s.Monitors, 1);
    EXPECT_EQ(s.DotSize, 0);
    EXPECT_EQ(s.Renew, 0);
}

// What an option of velkora gives the run counts as the file's.
TEST_F(EditionSettingsTest, SettingsGivenForTheRunAreRead) {
    ASSERT_TRUE(plat::SetProfileOverrides({{"CONTROL.INI", "Velkora", "DotSize", "2"},
                                           {"CONTROL.INI", "Velkora", "FullWidth", "0"},
                                           {"CONTROL.INI", "Velkora", "Renew", "86400"}}));
    EditionSettings s = ReadEditionSettings();
    EXPECT_EQ(s.DotSize, 2);
    EXPECT_EQ(s.FullWidth, 0);
    EXPECT_EQ(s.Renew, 86400);
    EXPECT_EQ(s.Monitors, 1);
}

// Text counts only when it is a whole number in the key's range: "+3" reads as 3, while "2x" is
// not cut down to 2. 86401 is one past the largest Renew accepted above, and 9999999999 does not
// fit a 32-bit int, so it must not wrap into range. The "0" rows matter for Monitors and FullWidth
// because their default is 1.
TEST_F(EditionSettingsTest, ValuesThatAreNoneOrOutOfRangeAreTheDefault) {
    struct Row {
        const char* key;
        const char* value;
        // A pointer to member lets one loop check a different field for each row.
        int EditionSettings::*field;
        int expected;
    } rows[] = {
        {"DotSize", "5", &EditionSettings::DotSize, 0},        {"DotSize", "2x", &EditionSettings::DotSize, 0},
        {"DotSize", "+3", &EditionSettings::DotSize, 3},       {"Monitors", "two", &EditionSettings::Monitors, 1},
        {"Monitors", "0", &EditionSettings::Monitors, 0},      {"Renew", "-1", &EditionSettings::Renew, 0},
        {"Renew", "86401", &EditionSettings::Renew, 0},        {"Renew", "9999999999", &EditionSettings::Renew, 0},
        {"FullWidth", "-", &EditionSettings::FullWidth, 1},    {"FullWidth", "0", &EditionSettings::FullWidth, 0},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(plat::SetProfileOverrides({{"CONTROL.INI", "Velkora", row.key, row.value}}));
        EXPECT_EQ(ReadEditionSettings().*row.field, row.expected) << row.key << "=" << row.value;
    }
}

}  // namespace
}  // namespace edition
