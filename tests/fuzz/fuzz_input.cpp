// fuzz_input.cpp — splitting fuzz input, scratch files, failed properties.
#include "fuzz_input.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace vtest {

// At the end at_ stays put, so further calls keep giving 0 and size_ - at_ in Text and Rest cannot
// wrap below zero.
uint8_t FuzzInput::Byte() { return at_ < size_ ? data_[at_++] : 0; }

std::string FuzzInput::Text() {
    std::string_view rest(reinterpret_cast<const char*>(data_) + at_, size_ - at_);
    // Without a NUL, find gives npos and the minimum makes end the length of the rest. For "ab",
    // NUL, "c", end is 2 and at_ moves by 3, past the NUL; for a bare "ab" the second minimum
    // holds the step to 2, so at_ never passes size_.
    size_t end = std::min(rest.find('\0'), rest.size());
    at_ += std::min(end + 1, rest.size());
    return std::string(rest.substr(0, end));
}

std::string FuzzInput::Rest() {
    std::string rest(reinterpret_cast<const char*>(data_) + at_, size_ - at_);
    at_ = size_;
    return rest;
}

// Never destroyed, so the clean-up at exit still has the name.
const std::string& ScratchDirectory() {
    static const std::string* dir = [] {
        std::error_code ec;
        // The overload taking an error code makes a missing directory answer false instead of
        // throwing.
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        // mkdtemp replaces the six X in place, so the string must be writable and already hold the
        // whole template.
        auto* made = new std::string((base / "velkora-fuzz-XXXXXX").string());
        if (!mkdtemp(made->data())) {
            std::perror("velkora fuzz: mkdtemp");
            std::abort();
        }
        // This runs on a normal exit only: abort skips exit handlers, so a failed Require leaves
        // the directory and its files behind.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchDirectory(), ignored);
        });
        return made;
    }();
    return *dir;
}

std::string WriteScratchFile(const std::string& name, const std::string& bytes) {
    std::string path = ScratchDirectory() + "/" + name;
    // Mode "wb" empties an existing file first, so nothing of a longer earlier input remains after
    // a shorter one.
    FILE* f = std::fopen(path.c_str(), "wb");
    Require(f != nullptr, "a scratch file can be written");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

std::string ReadScratchFile(const std::string& name) {
    std::string bytes;
    if (FILE* f = std::fopen((ScratchDirectory() + "/" + name).c_str(), "rb")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
        std::fclose(f);
    }
    return bytes;
}

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "velkora fuzz: property failed: %s\n", what);
    std::abort();
}

}  // namespace vtest
