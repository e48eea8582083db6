// classic_method.h — the saver's own picture of the depth picture: the saver
// draws it on its screen and sets up its sweep, and the sweep's rows are made
// from the engine as the saver would make them.
#pragma once

#include "index_picture.h"
#include "saver_session.h"

namespace render {

// The screen after the sweep goes to picture; jobs as for MakeSweepRows.
RunOutcome RenderClassic(const SaverRequest& request, int jobs, IndexPicture* picture);

}  // namespace render
