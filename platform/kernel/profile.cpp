// profile.cpp — the private-profile calls over real files.
//
// Every call reads the file afresh and a write replaces it at once, so two
// programs (or a user's editor) never see a half-written profile. Failures
// come back as the defaults or FALSE; nothing throws out of these calls.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <set>

#include "kernel/posix_file.h"
#include "kernel/profile_file.h"
#include "kernel/profile_overrides.h"
#include "kernel/profile_text.h"
#include "kernel/windows_directory.h"
#include "win16/kernel.h"

namespace {

// A profile as the program names it: a file of the Windows directory, read
// and written through the directory's descriptor, or a path as given.
// A read looks for the directory, a write makes it when it is missing.
struct ProfileFile {
    int dirFd = -1;       // the Windows directory, for its files
    bool noDirectory = false;  // it does not exist (and a read did not make it)
    std::string name;     // in it, or the path
    std::string shown;    // the path, for messages
    std::string problem;  // why the Windows directory cannot be used

    ProfileFile(LPCSTR lpszFilename, bool forWriting) : name(lpszFilename), shown(plat::WindowsPath(lpszFilename)) {
        if (!plat::NamesWindowsFile(name)) return;
        dirFd = plat::WindowsDirectoryFd(forWriting, &problem);
        noDirectory = dirFd < 0 && !forWriting && errno == ENOENT;
    }
    bool Usable() const { return !plat::NamesWindowsFile(name) || dirFd >= 0; }

    plat::ProfileRead Read(std::string& text) const {
        if (noDirectory) return plat::ProfileRead::Missing;
        if (!Usable()) return plat::ProfileRead::Failed;
        return plat::NamesWindowsFile(name) ? plat::ReadProfileFileAt(dirFd, name, text)
                                            : plat::ReadProfileFile(name, text);
    }
    bool Replace(std::string_view text, bool ownerOnly) const {
        return plat::NamesWindowsFile(name) ? plat::ReplaceProfileFileAt(dirFd, name, text, ownerOnly)
                                            : plat::ReplaceProfileFile(name, text, ownerOnly);
    }
};

// Why the last write that failed did so, for GetProfileWriteError.
std::string& LastWriteError() {
    static std::string error;
    return error;
}

// errno tells what stopped the write.
BOOL WriteFailed(const ProfileFile& file) {
    LastWriteError() = file.Usable() ? file.shown + " cannot be written: " + plat::FileErrorText(errno) : file.problem;
    return FALSE;
}

// The screen saver's password lives in the section "ScreenSaver" (the
// shell's convention): a file that holds one is for its owner's eyes only.
bool HoldsPassword(const std::string& text) {
    auto password = plat::FindProfileValue(text, "ScreenSaver", "Password");
    return password && !password->empty();
}

// A profile that is there but cannot be read gives the defaults; the user
// is told once why, or would never learn where the settings went.
void WarnUnreadable(const ProfileFile& file) {
    static std::set<std::string> warned;
    if (!warned.insert(file.shown).second) return;
    const std::string why = file.Usable() ? "cannot read " + file.shown + ": " + plat::FileErrorText(errno) : file.problem;
    std::fprintf(stderr, "velkora: %s; its settings are not used\n", why.c_str());
}

// The profile's text as the run reads it: the file's (empty when it is
// missing or unreadable) with the run's overrides on top. Writes read the
// file alone, so an override is never stored.
std::string ReadText(LPCSTR lpszFilename) {
    std::string text;
    if (!lpszFilename || !*lpszFilename) return text;
    const ProfileFile file(lpszFilename, false);
    if (file.Read(text) == plat::ProfileRead::Failed) WarnUnreadable(file);
    plat::ApplyProfileOverrides(lpszFilename, text);
    return text;
}

// Copies text cut at a NUL and at cb - 1 characters, terminated; the count copied.
int16_t CopyBounded(std::string_view text, LPSTR buffer, int16_t cb) {
    size_t n = std::min({text.size(), text.find('\0'), static_cast<size_t>(cb - 1)});
    std::copy_n(text.data(), n, buffer);
    buffer[n] = '\0';
    return static_cast<int16_t>(n);
}

// Windows 3.1's list for a NULL key: each key NUL-terminated, an extra NUL at
// the end. When it does not fit, the last key is cut so that the buffer ends
// in two NULs, and the count is cb - 2.
int16_t CopyKeyList(const std::vector<std::string_view>& keys, LPSTR buffer, int16_t cb) {
    std::string list;
    for (std::string_view key : keys) list.append(key.substr(0, key.find('\0'))).push_back('\0');
    if (list.size() + 1 <= static_cast<size_t>(cb)) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        return static_cast<int16_t>(list.size());
    }
    if (cb < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), static_cast<size_t>(cb - 2));
    buffer[cb - 2] = '\0';
    buffer[cb - 1] = '\0';
    return static_cast<int16_t>(cb - 2);
}

enum class Edit { Refused, Unchanged, Changed };

// The edit a write asks for, applied to text.
Edit ApplyWrite(std::string& text, LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszString) {
    auto changedIf = [](bool removed) { return removed ? Edit::Changed : Edit::Unchanged; };
    if (!lpszEntry) return changedIf(plat::RemoveProfileSection(text, lpszSection));
    if (!lpszString) return changedIf(plat::RemoveProfileKey(text, lpszSection, lpszEntry));
    if (!plat::IsWritableProfileEntry(lpszSection, lpszEntry, lpszString)) return Edit::Refused;
    plat::SetProfileValue(text, lpszSection, lpszEntry, lpszString);
    return Edit::Changed;
}

}  // namespace

// A missing key or an empty value gives the default; the result is the
// 16-bit pattern of the integer, so -5 comes back as 65531, as on Windows.
UINT GetPrivateProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int16_t iDefault, LPCSTR lpszFilename) {
    if (!lpszSection || !lpszEntry) return static_cast<UINT>(iDefault);
    try {
        std::string text = ReadText(lpszFilename);
        auto value = plat::FindProfileValue(text, lpszSection, lpszEntry);
        if (!value || value->empty()) return static_cast<UINT>(iDefault);
        return static_cast<UINT>(plat::ProfileInteger(*value));
    } catch (const std::bad_alloc&) {
        return static_cast<UINT>(iDefault);
    }
}

// A key that is there with an empty value gives "", not the default.
int16_t GetPrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault, LPSTR lpszReturnBuffer,
                                int16_t cbReturnBuffer, LPCSTR lpszFilename) {
    if (!lpszReturnBuffer || cbReturnBuffer <= 0) return 0;
    std::string_view fallback = lpszDefault ? lpszDefault : "";
    if (!lpszSection) return CopyBounded(fallback, lpszReturnBuffer, cbReturnBuffer);
    try {
        std::string text = ReadText(lpszFilename);
        if (!lpszEntry) return CopyKeyList(plat::ProfileKeys(text, lpszSection), lpszReturnBuffer, cbReturnBuffer);
        auto value = plat::FindProfileValue(text, lpszSection, lpszEntry);
        return CopyBounded(value.value_or(fallback), lpszReturnBuffer, cbReturnBuffer);
    } catch (const std::bad_alloc&) {
        return CopyBounded(fallback, lpszReturnBuffer, cbReturnBuffer);
    }
}

// A NULL value deletes the key, a NULL key the whole section. A file that
// cannot be read is never replaced, and a failed write leaves it as it was.
BOOL WritePrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszString, LPCSTR lpszFilename) {
    if (!lpszSection || !lpszFilename || !*lpszFilename) return FALSE;
    try {
        const ProfileFile file(lpszFilename, true);
        std::string text;
        if (file.Read(text) == plat::ProfileRead::Failed) return WriteFailed(file);
        Edit edit = ApplyWrite(text, lpszSection, lpszEntry, lpszString);
        if (edit != Edit::Changed) return edit == Edit::Unchanged;
        return file.Replace(text, HoldsPassword(text)) ? TRUE : WriteFailed(file);
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}

UINT GetProfileWriteError(LPSTR lpBuffer, UINT cbSize) {
    const std::string& error = LastWriteError();
    if (!lpBuffer || cbSize == 0) return 0;
    const size_t n = std::min<size_t>(error.size(), cbSize - 1u);
    std::memcpy(lpBuffer, error.data(), n);
    lpBuffer[n] = '\0';
    return static_cast<UINT>(n);
}
