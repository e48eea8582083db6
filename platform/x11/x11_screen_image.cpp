// x11_screen_image.cpp — converting the virtual screen and putting it out.
#include "x11/x11_screen_image.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "device/screen_colours.h"
#include "x11/x11_errors.h"

namespace plat {
namespace {

// Keeps one client-side image of the virtual screen and moves pixels in two steps: Convert writes
// a changed rectangle into it, and Put sends a rectangle of it to a window. Create picks the
// storage, a shared segment first and heap memory when that fails. Indexed formats go through the
// table indexed_, which Convert rebuilds when the format or the palette has changed.
// PaletteChanged has to be asked before Convert, because the rebuild turns its answer to false
// while pixels outside the converted part still have the old colours.
constexpr int kNativeByteOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;

}  // namespace

std::unique_ptr<ScreenImage> ScreenImage::Create(::Display* display, int screen, int width, int height,
                                                 std::string* error) {
    Visual* visual = DefaultVisual(display, screen);
    if (visual->c_class != TrueColor) {
        *error = "the X display's default visual is not TrueColor, and only TrueColor is supported";
        return nullptr;
    }
    std::unique_ptr<ScreenImage> image(new ScreenImage(display, visual, DefaultDepth(display, screen), width, height));
    // Both allocators set image_ only after everything has succeeded, so a null image_ is the one
    // sign of failure, and the destructor copes with it.
    if (!image->AttachShared()) image->AllocatePlain();
    if (!image->image_) {
        *error = "no memory for an image of the screen";
        return nullptr;
    }
    return image;
}

ScreenImage::ScreenImage(::Display* display, Visual* visual, int depth, int width, int height)
    : display_(display),
      visual_(visual),
      depth_(depth),
      width_(width),
      height_(height),
      pixels_(visual->red_mask, visual->green_mask, visual->blue_mask),
      gc_(XCreateGC(display, RootWindow(display, DefaultScreen(display)), 0, nullptr)) {}

ScreenImage::~ScreenImage() {
    if (image_ && shared_) {
        // The order matters: the server is told to detach, XSync waits until it has done so, and
        // only then does our own mapping go. The data pointer is cleared so that XDestroyImage is
        // not handed unmapped memory.
        XShmDetach(display_, &shm_);
        XSync(display_, False);
        shmdt(shm_.shmaddr);
        image_->data = nullptr;
    }
    if (image_) XDestroyImage(image_);
    XFreeGC(display_, gc_);
}

// Shared memory works only when the server runs on this machine, and even a
// server that offers the extension refuses the attach from elsewhere: the
// refusal comes back as an error, so the attach is tried and checked.
bool ScreenImage::AttachShared() {
    if (!XShmQueryExtension(display_)) return false;
    // This makes only the image structure, without pixels; its bytes_per_line, padding included,
    // gives the size of the segment.
    XImage* image = XShmCreateImage(display_, visual_, depth_, ZPixmap, nullptr, &shm_, width_, height_);
    if (!image) return false;
    shm_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * height_, IPC_CREAT | 0600);
    if (shm_.shmid < 0) {
        XDestroyImage(image);
        return false;
    }
    void* memory = shmat(shm_.shmid, nullptr, 0);
    bool attached = false;
    // shmat reports failure as the address -1, not as a null pointer.
    if (memory != reinterpret_cast<void*>(-1)) {
        shm_.shmaddr = image->data = static_cast<char*>(memory);
        shm_.readOnly = False;
        ErrorTrap trap(display_);
        // A nonzero return says only that the request was made; the trap tells whether the server
        // refused it.
        attached = XShmAttach(display_, &shm_) && !trap.Failed();
        if (!attached) shmdt(memory);
    }
    // Marked for removal now, so the segment goes with the last detach,
    // however the process ends.
    shmctl(shm_.shmid, IPC_RMID, nullptr);
    if (!attached) {
        // The memory is already detached or was never mapped, so the image must not keep a pointer
        // to it when it is destroyed.
        image->data = nullptr;
        XDestroyImage(image);
        return false;
    }
    image_ = image;
    shared_ = true;
    return true;
}

void ScreenImage::AllocatePlain() {
    // With 0 bytes per line Xlib works out the row length itself, from the width and the 32-bit
    // padding.
    XImage* image = XCreateImage(display_, visual_, depth_, ZPixmap, 0, nullptr, width_, height_, 32, 0);
    if (!image) return;
    // The pixels come from the C heap because XDestroyImage frees them together with the image.
    image->data = static_cast<char*>(std::calloc(static_cast<size_t>(image->bytes_per_line), height_));
    if (!image->data) {
        XDestroyImage(image);
        return;
    }
    image_ = image;
}

bool ScreenImage::PaletteChanged(PixelFormat format) const {
    // Only 8-bit screens depend on the hardware palette, and before the first table there is
    // nothing converted that could be out of date.
    return format == PixelFormat::Bpp8 && tableBuilt_ && tableVersion_ != HardwarePalette::Instance().Version();
}

void ScreenImage::RebuildTable(PixelFormat format) {
    // One table serves both indexed formats, so tableFormat_ has to record whose colours it holds;
    // the palette version matters for 8 bits alone.
    if (format == PixelFormat::Bpp8) {
        const HardwarePalette& palette = HardwarePalette::Instance();
        for (int i = 0; i < HardwarePalette::kSize; ++i) indexed_[i] = pixels_.FromRgb(palette.At(i));
        tableVersion_ = palette.Version();
    } else {
        const auto& standard = StandardColours();
        for (size_t i = 0; i < standard.size(); ++i) indexed_[i] = pixels_.FromRgb(standard[i]);
    }
    tableFormat_ = format;
    tableBuilt_ = true;
}

// The part must already be clipped to the surface and to the image, as Convert does: neither the
// reads nor the writes are checked here. Taking store as a template parameter lets the compiler
// inline the write for each pixel.
template <typename Store>
void ScreenImage::ConvertRows(const Surface& screen, const Box& part, Store store) {
    for (int y = part.top; y < part.bottom; ++y) {
        const uint8_t* row = screen.Row(y);
        switch (screen.Format()) {
            case PixelFormat::Bpp8:
                for (int x = part.left; x < part.right; ++x) store(x, y, indexed_[row[x]]);
                break;
            case PixelFormat::Bpp4:
                for (int x = part.left; x < part.right; ++x) {
                    uint8_t byte = row[x / 2];
                    // Two pixels share a byte, the left one in the high half: 0xA3 in row[3] gives
                    // index 10 at x = 6 and index 3 at x = 7.
                    store(x, y, indexed_[(x & 1) ? (byte & 0x0F) : (byte >> 4)]);
                }
                break;
            case PixelFormat::Bpp24:
                for (int x = part.left; x < part.right; ++x) {
                    const uint8_t* p = row + 3 * x;  // blue, green, red
                    store(x, y, pixels_.FromRgb(Rgb{p[2], p[1], p[0]}));
                }
                break;
        }
    }
}

void ScreenImage::Convert(const Surface& screen, const Box& part) {
    Box inside = Intersect(part, Box{0, 0, std::min(width_, screen.Width()), std::min(height_, screen.Height())});
    if (inside.Empty()) return;
    PixelFormat format = screen.Format();
    if (format != PixelFormat::Bpp24 && (!tableBuilt_ || tableFormat_ != format || PaletteChanged(format)))
        RebuildTable(format);
    // Whole 32-bit values can be stored directly only when the image has that pixel size and our
    // byte order; for other layouts XPutPixel does the packing and swapping.
    if (image_->bits_per_pixel == 32 && image_->byte_order == kNativeByteOrder) {
        char* data = image_->data;
        const size_t stride = static_cast<size_t>(image_->bytes_per_line);
        ConvertRows(screen, inside, [data, stride](int x, int y, uint32_t pixel) {
            reinterpret_cast<uint32_t*>(data + y * stride)[x] = pixel;
        });
    } else {
        XImage* image = image_;
        ConvertRows(screen, inside, [image](int x, int y, uint32_t pixel) { XPutPixel(image, x, y, pixel); });
    }
}

void ScreenImage::Put(Window window, const Box& part, int x, int y) {
    Box inside = Intersect(part, Box{0, 0, width_, height_});
    if (inside.Empty()) return;
    const unsigned w = static_cast<unsigned>(inside.Width()), h = static_cast<unsigned>(inside.Height());
    // Clipping moves the target by as much as it cuts off: a part starting at -10 and meant for x
    // = 0 is drawn from image column 0 to x = 10.
    const int toX = x + (inside.left - part.left), toY = y + (inside.top - part.top);
    if (shared_) {
        XShmPutImage(display_, window, gc_, image_, inside.left, inside.top, toX, toY, w, h, False);
    } else {
        XPutImage(display_, window, gc_, image_, inside.left, inside.top, toX, toY, w, h);
    }
}

}  // namespace plat
