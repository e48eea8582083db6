// replay_test.cpp — runs a fuzz target once on each of its seeds and on each
// input of a past finding, so that what the fuzzer once broke stays mended in
// every build. One case per input, named after its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "run_program.h"

namespace {

std::vector<std::string> Inputs() {
    std::vector<std::string> files;
    for (const char* folder : {VELKORA_FUZZ_SEEDS, VELKORA_FUZZ_FINDINGS}) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            if (entry.is_regular_file()) files.push_back(entry.path().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string CaseName(const testing::TestParamInfo<std::string>& info) {
    std::filesystem::path path(info.param);
    std::string name = path.parent_path().parent_path().filename().string() + "_" + path.filename().string();
    std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

class FuzzReplayTest : public testing::TestWithParam<std::string> {};

TEST_P(FuzzReplayTest, RunsCleanly) {
    std::string bytes = harness::ReadFile(GetParam());
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(VELKORA_FUZZ_TARGET, FuzzReplayTest, testing::ValuesIn(Inputs()), CaseName);

}  // namespace
