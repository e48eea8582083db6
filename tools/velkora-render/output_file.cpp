// output_file.cpp — writing OUT.
#include "output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <strings.h>

#include "image/bmp_write.h"
#include "image/image_io.h"
#include "kernel/posix_file.h"

namespace render {
namespace {


bool Fail(std::string* error, const std::string& reason) {
    *error = reason;
    return false;
}

std::string SystemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool EndsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    return s.size() > n && strcasecmp(s.c_str() + s.size() - n, suffix) == 0;
}

bool ReadWhole(const std::string& path, std::string* bytes, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in) return Fail(error, "cannot read the screenshot " + path);
    *bytes = content.str();
    return true;
}

bool ReplaceWith(const std::string& path, const std::string& bytes, std::string* error) {
    std::string tempPath;
    plat::UniqueFd fd = plat::CreateBeside(path, 0666, &tempPath);  // readable as the umask allows
    if (!fd.Valid()) return Fail(error, SystemError("cannot create", path));
    bool ok = plat::WriteFully(fd.Get(), bytes.data(), bytes.size()) && fsync(fd.Get()) == 0;
    ok = fd.Close() && ok;
    if (!ok) error->assign(SystemError("cannot write", path));
    if (ok && std::rename(tempPath.c_str(), path.c_str()) != 0) ok = Fail(error, SystemError("cannot replace", path));
    if (!ok) unlink(tempPath.c_str());
    return ok;
}

bool WriteBmp(const std::string& shotPath, const std::string& outPath, std::string* error) {
    plat::RgbImage image;
    if (plat::ImageResult read = plat::ReadImageFile(shotPath, &image); !read) return Fail(error, read.Reason());
    return ReplaceWith(outPath, plat::Bmp24(image), error);
}

// The screenshot is complete on disk already: moved when it can be, else copied.
bool WritePng(const std::string& shotPath, const std::string& outPath, std::string* error) {
    if (std::rename(shotPath.c_str(), outPath.c_str()) == 0) return true;
    if (errno != EXDEV) return Fail(error, SystemError("cannot write", outPath));
    std::string bytes;
    return ReadWhole(shotPath, &bytes, error) && ReplaceWith(outPath, bytes, error);
}

bool WriteStandardOutput(const std::string& shotPath, std::string* error) {
    std::string bytes;
    if (!ReadWhole(shotPath, &bytes, error)) return false;
    if (!plat::WriteFully(STDOUT_FILENO, bytes.data(), bytes.size())) return Fail(error, SystemError("cannot write", "standard output"));
    return true;
}

}  // namespace

OutputKind OutputKindOf(const std::string& outPath) {
    if (outPath == "-") return OutputKind::StandardOutput;
    if (EndsWith(outPath, ".png")) return OutputKind::Png;
    if (EndsWith(outPath, ".bmp")) return OutputKind::Bmp;
    return OutputKind::Unknown;
}

bool WriteOutput(const std::string& shotPath, const std::string& outPath, std::string* error) {
    switch (OutputKindOf(outPath)) {
        case OutputKind::Png:
            return WritePng(shotPath, outPath, error);
        case OutputKind::Bmp:
            return WriteBmp(shotPath, outPath, error);
        case OutputKind::StandardOutput:
            return WriteStandardOutput(shotPath, error);
        case OutputKind::Unknown:
            break;
    }
    return Fail(error, "cannot tell the format of " + outPath);
}

}  // namespace render
