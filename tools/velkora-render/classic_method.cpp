// classic_method.cpp — the saver's run, then its sweep.
#include "classic_method.h"

#include "classic_rows.h"
#include "private_dir.h"

namespace render {

RunOutcome RenderClassic(const SaverRequest& request, int jobs, IndexPicture* picture) {
    PrivateDir dir;
    std::string error;
    if (!dir.Make(&error)) return {kFailed, error};
    SweepStart start;
    RunOutcome outcome = RunSaverToItsSweep(request, dir, &start);
    dir.Remove();  // the run's files are done with: nothing is left should the rest be interrupted
    if (outcome.status != 0) return outcome;
    if (!MakeSweepRows(start, jobs)) return {kFailed, "the rows could not be made"};
    *picture = std::move(start.screen);
    return outcome;
}

}  // namespace render
