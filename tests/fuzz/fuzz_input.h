// fuzz_input.h — taking a fuzzer's bytes apart into the pieces a target
// feeds to the code under test, and the scratch space the targets share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace vtest {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    // The next byte, 0 once the input is used up.
    uint8_t Byte();
    // The bytes up to the next NUL (which is consumed), or to the end.
    std::string Text();
    // Everything not yet taken.
    std::string Rest();

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// A directory of this process for files the targets write, on a memory file
// system when there is one (profile writes sync every time). Made once.
const std::string& ScratchDirectory();

// Writes bytes to the named file of the scratch directory; returns its path.
std::string WriteScratchFile(const std::string& name, const std::string& bytes);
// The file's bytes, empty when it cannot be read.
std::string ReadScratchFile(const std::string& name);

// Stops the process with a message when a property does not hold: libFuzzer
// and the replay test both take the abort for a finding.
void Require(bool holds, const char* what);

}  // namespace vtest
