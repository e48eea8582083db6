// image_file.cpp — reading a picture file whole and telling PNG from BMP by
// its first bytes, whatever the file is called.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "image/bmp_file.h"
#include "image/image_io.h"

namespace plat {
namespace {

// The largest 24-bit BMP of kMaxImageSide a side, with room for its headers.
constexpr off_t kMaxFileSize = off_t{3} * kMaxImageSide * kMaxImageSide + (off_t{1} << 20);
constexpr uint8_t kPngStart[] = {0x89, 'P', 'N', 'G'};
constexpr uint8_t kBmpStart[] = {'B', 'M'};

bool StartsWith(const std::vector<uint8_t>& data, const uint8_t* prefix, size_t n) {
    return data.size() >= n && std::memcmp(data.data(), prefix, n) == 0;
}

// Empty when the whole of fd was read into data, else what went wrong.
std::string ReadAll(int fd, std::vector<uint8_t>* data) {
    size_t done = 0;
    while (done < data->size()) {
        ssize_t n = read(fd, data->data() + done, data->size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::strerror(errno);
        if (n == 0) return "file shrank while being read";
        done += static_cast<size_t>(n);
    }
    return {};
}

std::string ReadOpenFile(int fd, std::vector<uint8_t>* data) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return std::strerror(errno);
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    if (st.st_size > kMaxFileSize) return "file is too large";
    data->resize(static_cast<size_t>(st.st_size));
    return ReadAll(fd, data);
}

// Opening without blocking keeps a FIFO from hanging the read.
ImageResult ReadWholeFile(const std::string& path, std::vector<uint8_t>* data) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return ImageResult::Refused("cannot open " + path + ": " + std::strerror(errno));
    std::string problem = ReadOpenFile(fd, data);
    close(fd);
    if (!problem.empty()) return ImageResult::Refused("cannot read " + path + ": " + problem);
    return {};
}

ImageResult DecodeImage(const std::vector<uint8_t>& data, RgbImage* image) {
    if (StartsWith(data, kPngStart, sizeof kPngStart)) return ReadPngMemory(data.data(), data.size(), image);
    if (StartsWith(data, kBmpStart, sizeof kBmpStart)) return ReadBmpImage(data.data(), data.size(), image);
    return ImageResult::Refused("not a PNG or BMP image");
}

}  // namespace

ImageResult ReadImageFile(const std::string& path, RgbImage* image) {
    ImageResult decoded;
    try {
        std::vector<uint8_t> data;
        if (ImageResult read = ReadWholeFile(path, &data); !read) return read;
        decoded = DecodeImage(data, image);
    } catch (const std::bad_alloc&) {
        decoded = ImageResult::Refused("not enough memory for the image");
    }
    return decoded ? decoded : ImageResult::Refused(path + ": " + decoded.Reason());
}

}  // namespace plat
