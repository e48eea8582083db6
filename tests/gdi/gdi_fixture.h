// gdi_fixture.h — a fresh virtual screen with a DC covering it, a display
// that records what it is asked to present, and small pixel helpers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "device/device.h"
#include "gdi/gdi_internal.h"
#include "gdi/system_palette.h"
#include "win16.h"

namespace vtest {

class RecordingDevice : public plat::Device {
public:
    explicit RecordingDevice(std::vector<RECT>* presented) : presented_(presented) {}
    int Width() const override { return plat::Screen().Width(); }
    int Height() const override { return plat::Screen().Height(); }
    plat::PixelFormat Format() const override { return plat::Screen().Format(); }
    std::vector<plat::Monitor> Monitors() const override { return {plat::Monitor{plat::Box{0, 0, Width(), Height()}}}; }
    plat::RgbImage CaptureDesktop() override { return {}; }
    void Present(const RECT& changed) override { presented_->push_back(changed); }
    uint32_t Now() override { return 0; }
    void WaitForInput(bool, uint32_t, std::vector<plat::InputEvent>&) override {}
    void PollInput(std::vector<plat::InputEvent>&) override {}
    POINT CursorPos() override { return POINT{0, 0}; }
    void SetCursorVisible(bool) override {}
    void WindowShown(const plat::TopLevelWindow&) override {}
    void WindowDestroyed(HWND) override {}
    void WindowActivated(HWND) override {}

private:
    std::vector<RECT>* presented_;
};

// A screen of the given size and format, a DC over all of it, and a
// recording display; screen changes made while setting up are forgotten.
class Screen {
public:
    Screen(int width, int height, plat::PixelFormat format) {
        plat::SystemPalette::Instance().Reset();
        plat::CreateScreen(width, height, format);
        plat::SetDevice(std::make_unique<RecordingDevice>(&presented));
        hdc = plat::CreateWindowDC(0, POINT{0, 0},
                                   {RECT{0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)}});
    }
    ~Screen() {
        plat::DestroyWindowDC(hdc);
        plat::SetDevice(nullptr);
    }

    plat::Surface& Pixels() { return plat::Screen(); }
    // Presents what changed and returns it.
    std::vector<RECT> Flush() {
        presented.clear();
        plat::FlushScreenChanges();
        return presented;
    }

    HDC hdc = 0;
    std::vector<RECT> presented;
};

// Pixel value (x + 3y) masked to the format: a pattern whose rows all differ.
inline uint32_t PatternPixel(int x, int y, plat::PixelFormat format) {
    uint32_t v = static_cast<uint32_t>(x * 7 + y * 13 + 1);
    switch (format) {
        case plat::PixelFormat::Bpp4:
            return v & 0x0F;
        case plat::PixelFormat::Bpp8:
            return v & 0xFF;
        case plat::PixelFormat::Bpp24:
            return (v * 0x010305u) & 0xFFFFFF;
    }
    return 0;
}

inline void FillPattern(plat::Surface& s) {
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) s.Set(x, y, PatternPixel(x, y, s.Format()));
    }
}

inline void FillValue(plat::Surface& s, uint32_t value) {
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) s.Set(x, y, value);
    }
}

// Expects want(x, y) at every pixel of s; stops at the first that differs.
template <typename F>
void ExpectPixels(const plat::Surface& s, F&& want) {
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) ASSERT_EQ(s.Get(x, y), want(x, y)) << "at " << x << "," << y;
    }
}

inline plat::Surface& SurfaceOf(HBITMAP h) {
    return plat::GetGdiObjectAs<plat::BitmapObject>(h, plat::GdiKind::Bitmap)->surface;
}

inline bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The system palette index a colour matches on the 256-colour screen.
inline uint32_t Nearest8(COLORREF c) {
    return plat::SystemPalette::Instance().Nearest(plat::Rgb{GetRValue(c), GetGValue(c), GetBValue(c)});
}

// "Bpp4", "Bpp8", "Bpp24": the names of cases that run once per format.
inline std::string FormatName(const ::testing::TestParamInfo<plat::PixelFormat>& info) {
    return "Bpp" + std::to_string(static_cast<int>(info.param));
}

const plat::PixelFormat kAllFormats[] = {plat::PixelFormat::Bpp4, plat::PixelFormat::Bpp8, plat::PixelFormat::Bpp24};

}  // namespace vtest

namespace plat {
// Test names and messages show formats as their bit counts.
inline void PrintTo(PixelFormat format, std::ostream* os) { *os << static_cast<int>(format) << " bits"; }
}  // namespace plat
