// profile_file.h — a private profile's whole text in and out of its file.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Profiles are small; anything larger is taken for a wrong file, not read.
constexpr size_t kMaxProfileBytes = size_t{64} << 20;

enum class ProfileRead { Read, Missing, Failed };

// Missing leaves text empty; Failed (unreadable, not a regular file, too
// large) means the file is there but must not be replaced by a rewrite.
// errno tells why.
ProfileRead ReadProfileFile(const std::string& path, std::string& text);

// Replaces the file with text atomically: a temporary file in the same
// directory, written, synced and renamed over the old one. A new file gets
// mode 0600, an existing one keeps its mode unless ownerOnly makes it 0600;
// a symbolic link is followed so the link stays. On failure the old file is
// left whole, false returned and errno tells why.
bool ReplaceProfileFile(const std::string& path, std::string_view text, bool ownerOnly);

// The same for a file of the Windows directory, opened through the
// directory's descriptor and never through a symbolic link: a link there
// fails (ELOOP) and is left as it is, whatever it points to.
ProfileRead ReadProfileFileAt(int dirFd, const std::string& name, std::string& text);
bool ReplaceProfileFileAt(int dirFd, const std::string& name, std::string_view text, bool ownerOnly);

}  // namespace plat
