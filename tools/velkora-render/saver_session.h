// saver_session.h — the saver run in this process on the headless screen up
// to the start of its sweep, set up as for a user: its own Windows directory
// with CONTROL.INI naming the depth picture as the bitmap, a black desktop,
// and a script that closes any message box the saver shows.
//
// What the saver alone knows is taken from it there: the screen with the
// depth picture as it drew it (loaded, stretched, matched to its palette),
// the screen's colours, and how it renders its rows. The engine keeps the
// rest as the saver left it: the pattern matrix, the brightness table and
// the random source at the first row of the sweep; nothing draws from them
// after, until the rows are made.
#pragma once

#include <cstdint>
#include <string>

#include "depth_input.h"
#include "index_picture.h"
#include "options.h"
#include "private_dir.h"
#include "run_outcome.h"

namespace render {

struct SaverRequest {
    const RenderOptions* options = nullptr;
    const DepthPicture* depth = nullptr;
    int screenWidth = 0, screenHeight = 0;
    uint16_t seed = 0;
    std::string depthName;  // how messages name the picture
};

// The saver at the start of its sweep.
struct SweepStart {
    IndexPicture screen;
    int width = 0, height = 0;  // the rows and columns the sweep renders
    bool usePattern = false;    // fresh dots from the pattern, else random
    bool reverse = false;
    int16_t numCols = 0;        // the colours random dots are drawn from
};

// The saver's message boxes (a bitmap it refuses) come back as the error.
RunOutcome RunSaverToItsSweep(const SaverRequest& request, const PrivateDir& dir, SweepStart* start);

}  // namespace render
