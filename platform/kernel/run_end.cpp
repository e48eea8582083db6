// run_end.cpp — reporting at the end of a run.
#include "kernel/run_end.h"

#include <cstdio>
#include <cstdlib>

#include "kernel/live_handles.h"

namespace plat {

namespace {

bool gHandleReport = false;

}  // namespace

void SetHandleReport(bool wanted) { gHandleReport = wanted; }

void ReportLiveHandlesIfAsked() {
    if (!gHandleReport) return;
    std::fprintf(stderr, "velkora: live handles: %s\n", LiveHandleReport().c_str());
}

void EndRunEarly(int status, const std::string& message) {
    // Flushed first so that the program's output comes before the message when both streams share
    // a terminal or file.
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message.c_str());
    ReportLiveHandlesIfAsked();
    // The report comes before this call, since exit does not return and destroys static objects.
    std::exit(status);
}

}  // namespace plat
