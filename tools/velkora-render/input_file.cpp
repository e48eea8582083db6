// input_file.cpp — reading an input to its end.
#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "image/png_format.h"
#include "kernel/posix_file.h"
#include "options.h"

namespace render {
namespace {

// The largest 24-bit .BMP of the largest picture, with room for headers.
constexpr size_t kMaxInputBytes = size_t{3} * 8192 * 8192 + (size_t{1} << 20);

// Reads fd to its end; streams (a pipe, a terminal) as well as files.
std::string ReadAll(int fd, std::string* bytes) {
    struct stat st {};
    // The descriptor is asked, not the path, so standard input and an opened file go through the
    // same test.
    if (fstat(fd, &st) != 0) return std::strerror(errno);
    // Opening a directory for reading succeeds, so it has to be caught here to get a plain reason.
    if (S_ISDIR(st.st_mode)) return "it is a directory";
    if (plat::ReadToEnd(fd, kMaxInputBytes, *bytes)) return {};
    // Two failures share the false return, and the amount gathered tells them apart: more than the
    // bound means too large, anything less is reported from errno.
    return bytes->size() > kMaxInputBytes ? "it is too large for a picture" : std::strerror(errno);
}

}  // namespace

bool ReadInputFile(const std::string& path, const std::string& name, std::string* bytes, std::string* error) {
    int fd = path == "-" ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = "cannot open " + name + ": " + std::strerror(errno);
        return false;
    }
    std::string problem = ReadAll(fd, bytes);
    // Standard input was not opened here, so it stays open. The reason is already a string by now,
    // so close cannot change it through errno.
    if (fd != STDIN_FILENO) close(fd);
    if (problem.empty()) return true;
    *error = "cannot read " + name + ": " + problem;
    return false;
}

std::string InputName(const std::string& path) { return path == "-" ? "standard input" : path; }

plat::ImageResult WithinMaxSide(int64_t width, int64_t height) {
    if (width <= kMaxSide && height <= kMaxSide) return {};
    return plat::ImageResult::Refused("the picture is " + std::to_string(width) + "x" + std::to_string(height) +
                                      ", more than " + std::to_string(kMaxSide) + " pixels a side");
}

bool StartsAsPng(const std::string& bytes) {
    // The length is tested first so that memcmp stays inside a short or empty input, which is
    // simply not a PNG.
    return bytes.size() >= sizeof plat::kPngSignature &&
           std::memcmp(bytes.data(), plat::kPngSignature, sizeof plat::kPngSignature) == 0;
}

}  // namespace render
