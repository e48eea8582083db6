// image_result.h — how the picture readers and writers answer: done, or
// refused with a one-line reason.
#pragma once

#include <string>
#include <utility>

namespace plat {

class [[nodiscard]] ImageResult {
public:
    ImageResult() = default;  // done
    static ImageResult Refused(std::string reason) { return ImageResult(std::move(reason)); }

    explicit operator bool() const { return ok_; }
    const std::string& Reason() const { return reason_; }

private:
    explicit ImageResult(std::string reason) : ok_(false), reason_(std::move(reason)) {}
    bool ok_ = true;
    std::string reason_;
};

}  // namespace plat
