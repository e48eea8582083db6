// work_dir.cpp — the program's temporary folder, from the harness.
#include "work_dir.h"

#include "run_program.h"

namespace bench {

const std::string& WorkDir() {
    static const std::string dir = harness::MakeTempDir();
    return dir;
}

}  // namespace bench
