// profile_fuzzer.cpp — CONTROL.INI as a user's editor may leave it, read and
// written through the private-profile calls and the text rules beneath them.
//
// Input: a flags byte, then section, key and value texts each ended by NUL,
// then the file's bytes. Flags: bits 0-1 the write (set, delete the key,
// delete the section, none), bits 2-7 the read buffer's size less one.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "kernel/profile_text.h"
#include "kernel/windows_directory.h"
#include "win16.h"

namespace {

const char kFile[] = "CONTROL.INI";

// What the read calls give must fit the caller's buffer and agree with the text.
void CheckReads(const std::string& text, const std::string& section, const std::string& key, int16_t cb) {
    std::vector<char> buffer(static_cast<size_t>(cb) + 1, '\x7F');
    int16_t n = GetPrivateProfileString(section.c_str(), key.c_str(), "none", buffer.data(), cb, kFile);
    vtest::Require(n >= 0 && n < cb && buffer[static_cast<size_t>(n)] == '\0' &&
                       std::strlen(buffer.data()) == static_cast<size_t>(n),
                   "a value comes back terminated within the buffer");
    vtest::Require(buffer[static_cast<size_t>(cb)] == '\x7F', "nothing is written past the buffer");
    auto value = plat::FindProfileValue(text, section, key);
    std::string expected(value ? value->substr(0, value->find('\0')) : std::string_view("none"));
    vtest::Require(std::string(buffer.data(), static_cast<size_t>(n)) == expected.substr(0, static_cast<size_t>(cb - 1)),
                   "the call reads what the text holds");

    n = GetPrivateProfileString(section.c_str(), nullptr, "", buffer.data(), cb, kFile);
    vtest::Require(n >= 0 && n < cb && buffer[static_cast<size_t>(n)] == '\0', "the key list ends within the buffer");
    vtest::Require(buffer[static_cast<size_t>(cb)] == '\x7F', "the key list stays within the buffer");

    UINT number = GetPrivateProfileInt(section.c_str(), key.c_str(), 7, kFile);
    vtest::Require(!value || value->empty() || number == static_cast<uint16_t>(plat::ProfileInteger(*value)),
                   "an integer reads as its text says");
}

// A value set into any file reads back as it would from a file of its own;
// the section's other keys keep their values.
void CheckSet(const std::string& before, const std::string& section, const std::string& key,
              const std::string& value) {
    BOOL written = WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), kFile);
    std::string after = vtest::ReadScratchFile(kFile);
    if (!plat::IsWritableProfileEntry(section, key, value)) {
        vtest::Require(!written && after == before, "a refused entry leaves the file as it was");
        return;
    }
    vtest::Require(written, "a writable entry is written");
    std::string alone;
    plat::SetProfileValue(alone, section, key, value);
    vtest::Require(plat::FindProfileValue(after, section, key) == plat::FindProfileValue(alone, section, key),
                   "a set value reads back as from a file of its own");
    for (std::string_view other : plat::ProfileKeys(before, section)) {
        std::string probe = "[x]\n" + std::string(other) + "=\n";
        if (plat::FindProfileValue(probe, "x", key)) continue;  // the key itself, in other letters
        vtest::Require(plat::FindProfileValue(after, section, other) == plat::FindProfileValue(before, section, other),
                       "the section's other keys keep their values");
    }
}

void CheckRemovals(int write, const std::string& section, const std::string& key) {
    if (write == 1) {
        WritePrivateProfileString(section.c_str(), key.c_str(), nullptr, kFile);
        vtest::Require(!plat::FindProfileValue(vtest::ReadScratchFile(kFile), section, key),
                       "a deleted key is gone");
    } else {
        WritePrivateProfileString(section.c_str(), nullptr, nullptr, kFile);
        vtest::Require(plat::ProfileKeys(vtest::ReadScratchFile(kFile), section).empty(), "a deleted section is gone");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        plat::SetWindowsDirectory(vtest::ScratchDirectory());
        return true;
    }();
    (void)ready;
    vtest::FuzzInput input(data, size);
    const uint8_t flags = input.Byte();
    const std::string section = input.Text(), key = input.Text(), value = input.Text(), text = input.Rest();
    vtest::WriteScratchFile(kFile, text);

    CheckReads(text, section, key, static_cast<int16_t>((flags >> 2) + 1));
    const int write = flags & 3;
    if (write == 0) CheckSet(text, section, key, value);
    if (write == 1 || write == 2) CheckRemovals(write, section, key);
    return 0;
}
