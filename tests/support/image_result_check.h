// image_result_check.h — an image reader's or writer's answer as a GoogleTest
// assertion, so that a refusal shows its reason.
#pragma once

#include <gtest/gtest.h>

#include "image/image_result.h"

namespace vtest {

inline testing::AssertionResult Done(const plat::ImageResult& result) {
    if (result) return testing::AssertionSuccess();
    return testing::AssertionFailure() << result.Reason();
}

// The reason of a refusal; a result that is done fails the test.
inline std::string Refusal(const plat::ImageResult& result) {
    EXPECT_FALSE(result) << "the image reader or writer was expected to refuse";
    return result.Reason();
}

}  // namespace vtest
