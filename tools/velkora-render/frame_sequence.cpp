// frame_sequence.cpp — finding the frames, then one stereogram after another.
#include "frame_sequence.h"

#include <sys/stat.h>

#include <set>

#include "frame_pattern.h"
#include "output_file.h"
#include "progress_bar.h"

namespace render {
namespace {

// Turns a numbered run of depth pictures into stereograms, one after another. FindFrames does the
// checking first: it parses both patterns, counts the depth pictures present and compares the
// output names with them, filling one Frames that RenderFrames then walks. An error there ends the
// run before any frame is rendered, while an error during rendering leaves the earlier outputs in
// place.
constexpr long kMaxFrameNumber = 999999999;

struct Frames {
    FramePattern depth;
    FramePattern out;
    long first = 0;
    long count = 0;
};

// Whatever stat can reach counts as present, a directory included; a failure of any kind counts as
// absent.
bool Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

RunOutcome Refuse(const std::string& reason) { return {kBadInput, "--frames: " + reason}; }

// what names the argument in the message. The pattern is written only on success.
RunOutcome ParsePattern(const std::string& what, const std::string& text, FramePattern* pattern) {
    std::optional<FramePattern> parsed = ParseFramePattern(text);
    if (!parsed)
        return Refuse(what + " must hold the frame number as one %d or %0Nd (N from 1 to 9) and no other %, not \"" +
                      text + "\"");
    *pattern = *parsed;
    return {};
}

// The run of numbers present, from 0 or 1 on.
RunOutcome Count(Frames* f) {
    // Number 1 is only assumed here when 0 is absent; the next test finds out whether it exists.
    f->first = Exists(f->depth.NameOf(0)) ? 0 : 1;
    if (!Exists(f->depth.NameOf(f->first)))
        return Refuse("there is no first frame: neither " + f->depth.NameOf(0) + " nor " + f->depth.NameOf(1));
    // The search stops at the first gap: with 0, 1, 2 and 4 present, last is 2 and count is 3, and
    // frame 4 is left out.
    long last = f->first;
    while (last < kMaxFrameNumber && Exists(f->depth.NameOf(last + 1))) ++last;
    f->count = last - f->first + 1;
    return {};
}

// No output may take the name of a depth picture of the sequence.
RunOutcome CheckOutputs(const Frames& f) {
    // The text after the number is the same in each output name, so the first name settles the
    // kind for the whole run.
    const std::string first = f.out.NameOf(f.first);
    const OutputKind kind = OutputKindOf(first);
    if (kind != OutputKind::Png && kind != OutputKind::Bmp) return Refuse("OUTS must end in .png or .bmp: " + first);
    // All depth names are gathered before comparing, because an output may match a depth picture
    // of another number: with f%d.png and f1%d.png, output 0 is f10.png, the depth picture of
    // frame 10.
    std::set<std::string> depths;
    for (long n = f.first; n < f.first + f.count; ++n) depths.insert(f.depth.NameOf(n));
    for (long n = f.first; n < f.first + f.count; ++n)
        if (depths.count(f.out.NameOf(n))) return Refuse(f.out.NameOf(n) + " would overwrite a depth picture");
    return {};
}

// The order matters: Count needs the parsed depth pattern, and CheckOutputs needs both patterns
// and the range Count found.
RunOutcome FindFrames(const std::string& depthPattern, const std::string& outPattern, Frames* f) {
    if (RunOutcome bad = ParsePattern("DEPTHS", depthPattern, &f->depth); bad.status) return bad;
    if (RunOutcome bad = ParsePattern("OUTS", outPattern, &f->out); bad.status) return bad;
    if (RunOutcome missing = Count(f); missing.status) return missing;
    return CheckOutputs(*f);
}

}  // namespace

RunOutcome RenderFrames(const SymmetricRun& run, const std::string& depthPattern, const std::string& outPattern) {
    Frames f;
    if (RunOutcome bad = FindFrames(depthPattern, outPattern, &f); bad.status) return bad;
    ProgressBar progress(f.count);
    for (long i = 0; i < f.count; ++i) {
        const long n = f.first + i;
        RunOutcome made = RenderSymmetric(run, f.depth.NameOf(n), f.out.NameOf(n));
        if (made.status) {
            // A failure at frame 3 of a run from 0 adds "frames 0 to 2"; a failure at the first
            // frame adds nothing, as none was written.
            if (i > 0) made.error += " (frames " + std::to_string(f.first) + " to " + std::to_string(n - 1) + " were written)";
            return made;
        }
        progress.Show(i + 1);
    }
    return {};
}

}  // namespace render
