// classic_rows.h — the saver's sweep, made from the engine on all processors.
//
// The saver turns each row of the screen, top to bottom, into stereogram
// colours in place with PlotRow8 or PlotRow4. Rows depend on each other only
// through the random source, and the draws a row takes follow from its
// levels alone: so the draws of every row are counted first, and each run of
// rows starts from its own place in the random sequence.
#pragma once

#include "saver_session.h"

namespace render {

// The rows of start.screen that the sweep covers, made as the saver makes
// them, by `jobs` worker processes (0: as many as pay, up to one a
// processor). False when a worker failed.
bool MakeSweepRows(const SweepStart& start, int jobs);

}  // namespace render
