// kernel_test_dir.cpp — temp Windows directories and child processes.
#include "kernel/windows_directory.h"
#include "kernel_test_dir.h"

#include <cstdlib>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "run_program.h"

namespace vtest {
namespace {

bool DropCapabilities() {
    // A pid of 0 means the calling thread. Version 3 splits the capability sets over two structs,
    // and leaving both zeroed clears every set.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

std::string UseTempWindowsDir() {
    std::string dir = harness::MakeTempDir();
    plat::SetWindowsDirectory(dir.c_str());
    return dir;
}

int RunInChild(const std::function<int()>& body, Privileges privileges) {
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        // 125 marks a failed drop, so a body should not return it as a result of its own.
        if (privileges == Privileges::Dropped && !DropCapabilities()) _exit(125);
        // _exit skips the exit handlers and stdio buffers copied from the parent. Only the low 8
        // bits of the result reach it.
        _exit(body());
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace vtest
