// xvfb_server.h — a private X server for one test or benchmark: Xvfb on a
// display number of its own choosing, stopped when its owner ends.
#pragma once

#include <sys/types.h>

#include <string>

namespace harness {

class XvfbServer {
public:
    // A screen of width x height at 24 bits. Started() says whether it came up.
    XvfbServer(int width, int height);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool Started() const { return !display_.empty(); }
    const std::string& Display() const { return display_; }  // ":N"
    // Ends the server now, as a crashed or stopped X server would go.
    void Stop();

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace harness
