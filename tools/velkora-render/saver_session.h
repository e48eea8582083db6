// saver_session.h — one run of the saver in this process on the headless
// screen, set up as for a user: its own Windows directory with CONTROL.INI
// naming the depth picture as the bitmap, a black desktop, and a script that
// lets the first sweep finish, takes the screenshot and moves the mouse.
#pragma once

#include <cstdint>
#include <string>

#include "depth_input.h"
#include "options.h"
#include "private_dir.h"

namespace render {

struct SaverRequest {
    const RenderOptions* options = nullptr;
    const DepthPicture* depth = nullptr;
    int screenWidth = 0, screenHeight = 0;
    uint16_t seed = 0;
    std::string depthName;  // how messages name the picture
};

struct SaverOutcome {
    int status = 0;  // 0, or the exit status to end with
    std::string error;
};

// The screen after the sweep goes to shotPath (a PNG). The saver's message
// boxes (a bitmap it refuses) come back as the error.
SaverOutcome RunSaver(const SaverRequest& request, const PrivateDir& dir, const std::string& shotPath);

}  // namespace render
