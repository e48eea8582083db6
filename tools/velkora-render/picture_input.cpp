// picture_input.cpp — PNG rows taken in the form they are stored in, BMPs
// through the platform's DIB decoder.
#include "picture_input.h"

#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "image/bmp_file.h"
#include "image/image_io.h"
#include "input_file.h"
#include "options.h"

namespace render {
namespace {

// A view, not a copy: the string must outlive the pointer and stay unchanged meanwhile.
const uint8_t* BytesOf(const std::string& bytes) { return reinterpret_cast<const uint8_t*>(bytes.data()); }

// Keep and DecodeBmp copy pixels between the two types with memcpy, which needs equal sizes.
static_assert(sizeof(plat::Rgb) == 3 && sizeof(sirds::Rgb) == 3, "both are red, green and blue bytes, copied as such");

// The samples of a PNG in the form its rows come in: 8-bit greys, 16-bit
// greys or colours when greys are kept; else colours always.
class StoredSamples {
public:
    explicit StoredSamples(bool keepGreys) : keepGreys_(keepGreys) {}

    // The callbacks hold this, so the object must stay alive and in place while the sink is in
    // use.
    plat::PngSink Sink() {
        plat::PngSink sink{.start = [this](int w, int h) { return Start(w, h); },
                           .row = [this](int y, const plat::Rgb* c) { Keep(colours_.pixels, y, c); },
                           .greyRow = {},
                           .grey16Row = {}};
        // Left empty otherwise, so that grey rows are taken as colours through row.
        if (keepGreys_) {
            sink.greyRow = [this](int y, const uint8_t* g) { Keep(greys8_, y, g); };
            sink.grey16Row = [this](int y, const uint16_t* g) { Keep(greys16_, y, g); };
        }
        return sink;
    }

    // The store that was filled tells which form the rows came in. The size is read from colours_
    // even for greys, because Start records it there for all forms.
    sirds::DepthMap Depth(sirds::DepthOrientation orientation) const {
        if (!greys8_.empty()) return sirds::DepthFromGrey8(colours_.width, colours_.height, greys8_, orientation);
        if (!greys16_.empty()) return sirds::DepthFromGrey16(colours_.width, colours_.height, greys16_, orientation);
        return sirds::DepthFromRgb(colours_, orientation);
    }

    // Moves the pixels out, so this is the last use of the object.
    sirds::RgbImage TakeColours() { return std::move(colours_); }

private:
    plat::ImageResult Start(int width, int height) {
        // The size is recorded before rows arrive, since Keep needs it, and the bound is tested
        // before Keep allocates anything.
        colours_.width = width;
        colours_.height = height;
        return WithinMaxSide(width, height);
    }
    // Rows come in order, each once; the store is made at the first.
    template <typename Store, typename Sample>
    void Keep(std::vector<Store>& store, int y, const Sample* row) {
        // The copy below steps by Store but counts bytes by Sample, so the two must match in size.
        static_assert(sizeof(Store) == sizeof(Sample));
        const size_t width = static_cast<size_t>(colours_.width);
        // Sized for the whole picture at once, multiplying in size_t rather than int. With a width
        // of 640, row 2 starts at sample 1280.
        if (store.empty()) store.resize(width * static_cast<size_t>(colours_.height));
        std::memcpy(static_cast<void*>(store.data() + static_cast<size_t>(y) * width), row, width * sizeof(Sample));
    }

    bool keepGreys_;
    std::vector<uint8_t> greys8_;
    std::vector<uint16_t> greys16_;
    sirds::RgbImage colours_;
};

plat::ImageResult DecodeBmp(const std::string& bytes, sirds::RgbImage* picture) {
    // An empty or one-byte input compares unequal too, so it gets this same refusal.
    if (bytes.compare(0, 2, "BM") != 0) return plat::ImageResult::Refused("not a PNG or BMP picture");
    plat::RgbImage image;
    if (plat::ImageResult read = plat::ReadBmpImage(BytesOf(bytes), bytes.size(), &image); !read) return read;
    if (plat::ImageResult fits = WithinMaxSide(image.width, image.height); !fits) return fits;
    picture->width = image.width;
    picture->height = image.height;
    picture->pixels.resize(image.pixels.size());
    std::memcpy(static_cast<void*>(picture->pixels.data()), image.pixels.data(), image.pixels.size() * sizeof(plat::Rgb));
    return {};
}

// A PNG's samples, or a BMP's colours.
plat::ImageResult Decode(const std::string& bytes, StoredSamples* png, sirds::RgbImage* bmp) {
    // Pixel stores grow both in the PNG callbacks and in the BMP copy; catching here turns a
    // failed allocation into an ordinary refusal.
    try {
        // The leading bytes decide the format; the file's name plays no part.
        if (StartsAsPng(bytes)) return plat::ReadPngRows(BytesOf(bytes), bytes.size(), png->Sink());
        return DecodeBmp(bytes, bmp);
    } catch (const std::bad_alloc&) {
        return plat::ImageResult::Refused("not enough memory for the picture");
    }
}

// isPng: which of png and bmp holds the picture.
bool ReadSamples(const std::string& path, const std::string& name, StoredSamples* png, sirds::RgbImage* bmp,
                 bool* isPng, std::string* error) {
    std::string bytes;
    // The reason is already in *error and names the input; only decoding failures get the name
    // added below.
    if (!ReadInputFile(path, name, &bytes, error)) return false;
    *isPng = StartsAsPng(bytes);
    plat::ImageResult read = Decode(bytes, png, bmp);
    if (!read) *error = name + ": " + read.Reason();
    return static_cast<bool>(read);
}

}  // namespace

bool ReadPicture(const std::string& path, const std::string& name, sirds::RgbImage* picture, std::string* error) {
    // Greys are not kept, because the caller wants an RgbImage whatever the file holds.
    StoredSamples png(false);
    bool isPng = false;
    // A BMP is decoded straight into *picture, so only a PNG has to be moved over afterwards.
    if (!ReadSamples(path, name, &png, picture, &isPng, error)) return false;
    if (isPng) *picture = png.TakeColours();
    return true;
}

bool ReadDepthMap(const std::string& path, sirds::DepthOrientation orientation, sirds::DepthMap* depth,
                  std::string* error) {
    // Greys are kept, so 16-bit depth samples are not cut down to 8-bit colours on the way to the
    // depth map.
    StoredSamples png(true);
    sirds::RgbImage bmp;
    bool isPng = false;
    if (!ReadSamples(path, InputName(path), &png, &bmp, &isPng, error)) return false;
    *depth = isPng ? png.Depth(orientation) : sirds::DepthFromRgb(bmp, orientation);
    return true;
}

}  // namespace render
