// png_write.cpp — 8-bit RGB PNG files, written whole or not at all: the image
// goes to a temporary file beside the target, which is renamed over it only
// once everything has reached the disk.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "image/image_io.h"
#include "image/png_errors.h"
#include "kernel/posix_file.h"

namespace plat {
namespace {

std::string SystemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool WriteRows(png_structp png, png_infop info, FILE* file, const RgbImage& image) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(&image.pixels[static_cast<size_t>(y) * image.width]));
    png_write_end(png, nullptr);
    return true;
}

ImageResult EncodePng(FILE* file, const RgbImage& image) {
    PngErrorSink sink;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = info && WriteRows(png, info, file, image);
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!ok) return ImageResult::Refused(std::string("PNG: ") + (info ? sink.message : "out of memory"));
    return {};
}

ImageResult WriteAndSync(int fd, const RgbImage& image, const std::string& path) {
    FILE* file = fdopen(fd, "wb");
    if (!file) {
        close(fd);
        return ImageResult::Refused(SystemError("cannot write", path));
    }
    ImageResult result = EncodePng(file, image);
    if (result && (std::fflush(file) != 0 || fsync(fileno(file)) != 0))
        result = ImageResult::Refused(SystemError("cannot write", path));
    if (std::fclose(file) != 0 && result) result = ImageResult::Refused(SystemError("cannot write", path));
    return result;
}

}  // namespace

ImageResult WritePngFile(const std::string& path, const RgbImage& image) {
    if (image.width <= 0 || image.height <= 0 || image.width > kMaxImageSide || image.height > kMaxImageSide ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height)
        return ImageResult::Refused("cannot write " + path + ": the image is empty or malformed");
    std::string tempPath;
    UniqueFd fd = CreateBeside(path, 0666, &tempPath);  // readable as the umask allows
    if (!fd.Valid()) return ImageResult::Refused(SystemError("cannot create", path));
    ImageResult result = WriteAndSync(fd.Release(), image, path);
    if (result && std::rename(tempPath.c_str(), path.c_str()) != 0)
        result = ImageResult::Refused(SystemError("cannot replace", path));
    if (!result) unlink(tempPath.c_str());
    return result;
}

}  // namespace plat
