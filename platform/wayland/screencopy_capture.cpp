// screencopy_capture.cpp — one zwlr_screencopy_frame_v1 per output.
#include "wayland/screencopy_capture.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "device/clock.h"
#include "wayland/shm_buffer.h"

namespace plat {
namespace {

// Takes a picture of the outputs and joins them into one image. CaptureOutputs starts one Copy per
// output, then dispatches events until each is ready or failed or the time runs out. The frame
// listener drives each Copy: a readable offer leads to Start, which makes the buffer and requests
// the copy, and ready or failed ends it. PutInto writes the finished ones to their places; a
// single missing output makes the whole result empty.
constexpr uint32_t kCaptureTimeLimitMs = 2000;

struct Copy {
    zwlr_screencopy_frame_v1* frame = nullptr;
    wl_shm* shm = nullptr;
    uint32_t version = 1;
    Box area;
    uint32_t format = 0;
    int width = 0, height = 0, stride = 0;
    bool offered = false;  // a buffer of a format we read was offered
    bool yInverted = false;
    bool ready = false, failed = false;
    std::unique_ptr<ShmBuffer> buffer;

    bool Finished() const { return ready || failed; }
    void Start() {
        // Lets the request through once: without a readable offer there is nothing to copy into,
        // and a second copy request on a frame is a protocol error.
        if (!offered || buffer) return;
        buffer = ShmBuffer::Create(shm, width, height, stride, format);
        if (!buffer) {
            failed = true;
            return;
        }
        zwlr_screencopy_frame_v1_copy(frame, buffer->Buffer());
    }
};

bool Readable(uint32_t format) {
    // PutInto reads pixels as 32-bit words with 8 bits a channel, so other formats are passed
    // over.
    return format == WL_SHM_FORMAT_XRGB8888 || format == WL_SHM_FORMAT_ARGB8888 || format == WL_SHM_FORMAT_XBGR8888 ||
           format == WL_SHM_FORMAT_ABGR8888;
}

Copy& Of(void* data) { return *static_cast<Copy*>(data); }

const zwlr_screencopy_frame_v1_listener kFrameListener = {
    .buffer = [](void* data, zwlr_screencopy_frame_v1*, uint32_t format, uint32_t width, uint32_t height,
                 uint32_t stride) {
        Copy& c = Of(data);
        // The first readable offer wins.
        if (c.offered || !Readable(format)) return;
        c.offered = true;
        c.format = format;
        c.width = static_cast<int>(width);
        c.height = static_cast<int>(height);
        c.stride = static_cast<int>(stride);
        // Older versions send no buffer_done, so the copy starts right away; newer ones start it
        // there, after all offers.
        if (c.version < ZWLR_SCREENCOPY_FRAME_V1_BUFFER_DONE_SINCE_VERSION) c.Start();
    },
    .flags = [](void* data, zwlr_screencopy_frame_v1*, uint32_t flags) {
        Of(data).yInverted = (flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT) != 0;
    },
    .ready = [](void* data, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) { Of(data).ready = true; },
    .failed = [](void* data, zwlr_screencopy_frame_v1*) { Of(data).failed = true; },
    .damage = [](void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t, uint32_t) {},
    .linux_dmabuf = [](void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {},
    .buffer_done = [](void* data, zwlr_screencopy_frame_v1*) {
        Copy& c = Of(data);
        if (!c.offered) c.failed = true;
        c.Start();
    },
};

void PutInto(const Copy& c, RgbImage& picture) {
    const bool bgr = c.format == WL_SHM_FORMAT_XBGR8888 || c.format == WL_SHM_FORMAT_ABGR8888;
    // The smaller size wins, so a buffer larger than the output's area does not spill into its
    // neighbours.
    const int width = std::min(c.width, c.area.Width()), height = std::min(c.height, c.area.Height());
    for (int y = 0; y < height; ++y) {
        // Rows may be stored bottom up: of 1080 rows, picture row 0 is then buffer row 1079.
        const int from = c.yInverted ? c.height - 1 - y : y;
        const auto* row = reinterpret_cast<const uint32_t*>(c.buffer->Bytes() + static_cast<size_t>(from) * c.stride);
        Rgb* out = &picture.pixels[static_cast<size_t>(c.area.top + y) * picture.width + c.area.left];
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            const uint8_t r = static_cast<uint8_t>(p >> 16), g = static_cast<uint8_t>(p >> 8), b = static_cast<uint8_t>(p);
            // r, g and b are named for the XRGB layout: 0x00112233 gives 11, 22, 33 in hex, and an
            // XBGR pixel needs the outer two swapped, giving 33, 22, 11.
            out[x] = bgr ? Rgb{b, g, r} : Rgb{r, g, b};
        }
    }
}

}  // namespace

RgbImage CaptureOutputs(Connection& connection, const ScreenLayout& layout, std::string* why) {
    Globals& g = connection.G();
    if (!g.screencopy) {
        *why = "the compositor offers no zwlr_screencopy_manager_v1";
        return {};
    }
    std::vector<std::unique_ptr<Copy>> copies;
    for (size_t i = 0; i < g.outputs.size() && i < layout.areas.size(); ++i) {
        auto c = std::make_unique<Copy>();
        c->shm = g.shm;
        c->version = g.screencopyVersion;
        c->area = layout.areas[i];
        c->frame = zwlr_screencopy_manager_v1_capture_output(g.screencopy, 0, g.outputs[i]->output);
        // The listener keeps this address; moving the unique_ptr into the vector leaves the Copy
        // where it is.
        zwlr_screencopy_frame_v1_add_listener(c->frame, &kFrameListener, c.get());
        copies.push_back(std::move(c));
    }
    const auto finished = [&copies] {
        return std::all_of(copies.begin(), copies.end(), [](const auto& c) { return c->Finished(); });
    };
    const uint32_t started = MonotonicMilliseconds();
    for (connection.Dispatch(); !finished(); connection.Dispatch()) {
        // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
        const uint32_t spent = MonotonicMilliseconds() - started;
        if (spent >= kCaptureTimeLimitMs) break;
        connection.Wait(static_cast<int>(kCaptureTimeLimitMs - spent));
    }
    RgbImage picture{layout.width, layout.height, {}};
    picture.pixels.resize(static_cast<size_t>(layout.width) * layout.height);
    bool all = true;
    for (auto& c : copies) {
        if (c->ready) {
            PutInto(*c, picture);
        } else {
            all = false;
        }
        // Destroyed finished or not, so that no later event reaches a Copy already freed.
        zwlr_screencopy_frame_v1_destroy(c->frame);
    }
    if (!all) {
        *why = "the compositor could not copy what an output shows";
        return {};
    }
    return picture;
}

}  // namespace plat
