// load_bitmap.cpp — LoadBitmap: a .BMP resource as a bitmap in the screen's
// format, each colour matched as DIB_RGB_COLORS drawing would match it.
#include <memory>
#include <new>

#include "gdi/gdi_internal.h"
#include "gdi/system_palette.h"
#include "image/bmp_file.h"
#include "kernel/resources.h"
#include "win16/gdi.h"

namespace plat {
namespace {

Surface MatchedSurface(const RgbImage& image, PixelFormat format) {
    Surface surface(image.width, image.height, format);
    size_t i = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) surface.Set(x, y, RgbToPixel(image.pixels[i++], format));
    return surface;
}

}  // namespace
}  // namespace plat

// Resources belong to the one program, so the instance is not consulted.
HBITMAP LoadBitmap(HINSTANCE, LPCSTR lpszBitmap) {
    const plat::Resource* resource = plat::FindResource(plat::ResourceType::Bitmap, lpszBitmap);
    if (resource == nullptr || !plat::HasScreen()) return 0;
    try {
        plat::RgbImage image;
        if (!plat::ReadBmpImage(resource->data, resource->size, &image)) return 0;
        auto bitmap = std::make_unique<plat::BitmapObject>();
        bitmap->surface = plat::MatchedSurface(image, plat::Screen().Format());
        return plat::AddGdiObject(std::move(bitmap));
    } catch (const std::bad_alloc&) {
        return 0;
    }
}
