// icon.cpp — LoadIcon and DrawIcon. An icon is a .BMP resource whose top-left
// pixel gives the transparent colour. Icons are shared module resources, as on
// Windows 3.x: loading one again gives the same handle, and they live as long
// as the program, so they are not counted among the handles it must give back.
#include <memory>
#include <new>

#include "gdi/gdi_internal.h"
#include "image/bmp_file.h"
#include "kernel/handle_table.h"
#include "kernel/resources.h"
#include "win16/gdi.h"
#include "win16/user.h"

namespace plat {
namespace {

struct Icon {
    const Resource* source = nullptr;
    RgbImage image;
};

HandleTable<Icon>& Icons() {
    static HandleTable<Icon> icons(HandleKind::Misc);
    return icons;
}

HICON FindLoaded(const Resource* source) {
    HICON found = 0;
    Icons().ForEach([&](uint16_t handle, const Icon& icon) {
        if (icon.source == source) found = handle;
    });
    return found;
}

COLORREF ColourRef(Rgb c) { return RGB(c.r, c.g, c.b); }

void PlotOpaquePixels(DeviceContext& dc, int x, int y, const RgbImage& image) {
    const Rgb transparent = image.pixels[0];
    size_t i = 0;
    for (int row = 0; row < image.height; ++row) {
        for (int col = 0; col < image.width; ++col) {
            Rgb c = image.pixels[i++];
            if (!(c == transparent)) PlotPixel(dc, x + col, y + row, PixelForColour(dc, ColourRef(c)));
        }
    }
}

}  // namespace
}  // namespace plat

HICON LoadIcon(HINSTANCE, LPCSTR lpszIcon) {
    const plat::Resource* resource = plat::FindResource(plat::ResourceType::Icon, lpszIcon);
    if (resource == nullptr) return 0;
    if (HICON loaded = plat::FindLoaded(resource)) return loaded;
    try {
        auto icon = std::make_unique<plat::Icon>();
        icon->source = resource;
        if (!plat::ReadBmpImage(resource->data, resource->size, &icon->image)) return 0;
        return plat::Icons().Add(std::move(icon));
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

BOOL DrawIcon(HDC hdc, int16_t x, int16_t y, HICON hicon) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    const plat::Icon* icon = plat::Icons().Get(hicon);
    if (dc == nullptr || icon == nullptr) return FALSE;
    plat::PlotOpaquePixels(*dc, x, y, icon->image);
    return TRUE;
}
