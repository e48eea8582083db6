// files.cpp — _lopen, _llseek, _hread and _lclose over POSIX descriptors.
//
// HFILEs come from a handle table of their own, so a closed or made-up
// handle is refused instead of reaching some other descriptor of the process.
#include <cstdint>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <new>
#include <unistd.h>

#include "kernel/handle_table.h"
#include "kernel/live_handles.h"
#include "kernel/memory_blocks.h"
#include "kernel/posix_file.h"
#include "win16/kernel.h"

namespace {

struct OpenFile {
    plat::UniqueFd fd;
};

plat::HandleTable<OpenFile>& Files() {
    static plat::HandleTable<OpenFile> files(plat::HandleKind::File);
    static const bool counted = (plat::RegisterLiveCounter("files", [] { return Files().LiveCount(); }), true);
    (void)counted;
    return files;
}

int FdOf(HFILE hFile) {
    const OpenFile* file = hFile > 0 ? Files().Get(static_cast<uint16_t>(hFile)) : nullptr;
    return file ? file->fd.Get() : -1;
}

// The access part of the OF_ flags; the sharing bits mean nothing here.
int AccessMode(int16_t iReadWrite) {
    switch (iReadWrite & 0x3) {
        case OF_READ: return O_RDONLY;
        case OF_WRITE: return O_WRONLY;
        case OF_READWRITE: return O_RDWR;
        default: return -1;
    }
}

int Whence(int16_t iOrigin) {
    switch (iOrigin) {
        case FILE_BEGIN: return SEEK_SET;
        case FILE_CURRENT: return SEEK_CUR;
        case FILE_END: return SEEK_END;
        default: return -1;
    }
}

}  // namespace

// The name is opened as given, never through a shell; _lopen does not create.
HFILE _lopen(LPCSTR lpPathName, int16_t iReadWrite) {
    int mode = AccessMode(iReadWrite);
    if (!lpPathName || !*lpPathName || mode < 0) return HFILE_ERROR;
    try {
        auto file = std::make_unique<OpenFile>();
        file->fd = plat::OpenRegularFile(lpPathName, mode);
        if (!file->fd.Valid()) return HFILE_ERROR;
        uint16_t handle = Files().Add(std::move(file));
        return handle ? static_cast<HFILE>(handle) : HFILE_ERROR;
    } catch (const std::bad_alloc&) {
        return HFILE_ERROR;
    }
}

// A position beyond what a LONG holds is refused and the old one kept.
LONG _llseek(HFILE hFile, LONG lOffset, int16_t iOrigin) {
    int fd = FdOf(hFile);
    int whence = Whence(iOrigin);
    if (fd < 0 || whence < 0) return -1;
    off_t before = ::lseek(fd, 0, SEEK_CUR);
    if (before < 0) return -1;
    off_t after = ::lseek(fd, lOffset, whence);
    if (after < 0) return -1;
    if (after > std::numeric_limits<LONG>::max()) {
        ::lseek(fd, before, SEEK_SET);
        return -1;
    }
    return static_cast<LONG>(after);
}

// Reads past 64 KB in one call. A count larger than the platform memory block
// the buffer lies in is refused rather than written past its end.
LONG _hread(HFILE hFile, LPVOID lpBuffer, LONG lBytes) {
    int fd = FdOf(hFile);
    if (fd < 0 || lBytes < 0 || (lBytes > 0 && !lpBuffer)) return -1;
    if (lBytes == 0) return 0;
    if (plat::BytesAvailableAt(lpBuffer).value_or(static_cast<size_t>(lBytes)) < static_cast<size_t>(lBytes)) return -1;
    return static_cast<LONG>(plat::ReadFully(fd, lpBuffer, static_cast<size_t>(lBytes)));
}

HFILE _lclose(HFILE hFile) {
    if (hFile <= 0 || !Files().Remove(static_cast<uint16_t>(hFile))) return HFILE_ERROR;
    return 0;
}
