// profile_text.h — reading and editing the text of a private profile (INI).
//
// The rules are those of Windows: a line "[name]" opens a section, a line
// "key=value" sets a key; sections and keys match without regard to ANSI
// case, blanks around names and values are trimmed, a value in matching
// quotes loses them, and the first of duplicate sections or keys wins. Lines
// end in LF, CRLF or CR. Edits touch only the lines they must: comments,
// blank lines, unknown lines and other sections stay byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The value of key in the first section named section, or nullopt.
std::optional<std::string_view> FindProfileValue(std::string_view text, std::string_view section,
                                                 std::string_view key);

// The keys of the first section named section, each once, in file order.
std::vector<std::string_view> ProfileKeys(std::string_view text, std::string_view section);

// Windows' reading of an integer: leading blanks, an optional sign, decimal
// digits up to the first other character, wrapping in 16 bits as its atoi
// did. No digits read as 0.
int16_t ProfileInteger(std::string_view value);

// Whether a section name, key and value can be written so that they read
// back as given: no line breaks, nothing that would end the name early.
bool IsWritableProfileEntry(std::string_view section, std::string_view key, std::string_view value);

// Sets key in the first section named section, replacing the first matching
// key line or adding one (and the section, at the end, when it is missing).
void SetProfileValue(std::string& text, std::string_view section, std::string_view key, std::string_view value);

// Removes the key's lines from the first section named section. Returns
// whether anything was removed.
bool RemoveProfileKey(std::string& text, std::string_view section, std::string_view key);

// Removes every section named section with all its lines. Returns whether
// anything was removed.
bool RemoveProfileSection(std::string& text, std::string_view section);

}  // namespace plat
