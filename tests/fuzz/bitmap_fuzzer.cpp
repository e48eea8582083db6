// bitmap_fuzzer.cpp — .BMP files as users hand them to the saver: the loader
// (GetBitMap) with its palette and its drawing on a small headless screen of
// each format, the DIB calls made straight from a global block, and the
// platform's own .BMP reader of desktop pictures.
//
// Input: a flags byte, then the file. Flags: bits 0-1 the screen format
// (256, 16, true colour), bit 2 MAGNIFY, bit 3 ASPECT, bit 4 the DIB calls
// too, bit 5 their colour use (DIB_PAL_COLORS). The straight calls take
// their source offset and scan lines from the file header's reserved bytes,
// which the loader never looks at.
#include <cstring>
#include <string>

#include "bitmap_loader.h"
#include "edition.h"
#include "fuzz_input.h"
#include "gdi/system_palette.h"
#include "globals.h"
#include "headless_start.h"
#include "image/bmp_file.h"
#include "settings.h"

namespace {

constexpr int kScreenWidth = 160, kScreenHeight = 100;  // small: a new format draws the desktop anew
constexpr UINT kAnswerBox = WM_USER + 1;  // posted before each load: OK to a message box if one is open

int gBoxesAnswered = 0;

// The loader's message boxes are modal; the answer waits in the queue, so a
// box is acknowledged as soon as its loop takes messages.
LRESULT SaverStandInProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == kAnswerBox) {
        HWND box = GetActiveWindow();
        if (box && box != hwnd) {
            ++gBoxesAnswered;
            SendMessage(box, WM_COMMAND, IDOK, 0);
        }
        return 0;
    }
    return DefWindowProc(hwnd, uMsg, wParam, lParam);
}

plat::PixelFormat FormatOf(uint8_t flags) {
    switch (flags & 3) {
        case 1:
            return plat::PixelFormat::Bpp4;
        case 2:
            return plat::PixelFormat::Bpp24;
        default:
            return plat::PixelFormat::Bpp8;
    }
}

// The screen in the asked-for format, with the saver's window on it. A new
// format brings a new screen; the window stays.
void UseScreen(plat::PixelFormat format) {
    static bool started = false;
    static plat::PixelFormat current = plat::PixelFormat::Bpp8;
    if (started && format == current) return;
    plat::SystemPalette::Instance().Reset();
    plat::StartSettings settings;
    settings.format = format;
    settings.headless.width = kScreenWidth;
    settings.headless.height = kScreenHeight;
    vtest::StartHeadless(settings);
    current = format;
    cxClient = edition::PlanScreens();  // the screen is one area, as the renderer has it at WM_CREATE
    edition::SelectArea(0, &cxClient, &cyClient);
    if (started) return;
    started = true;
    WNDCLASS wc{};
    wc.lpfnWndProc = SaverStandInProc;
    wc.lpszClassName = "VelkoraFuzzSaver";
    RegisterClass(&wc);
    hMainWindow = CreateWindow(wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, kScreenWidth, kScreenHeight, 0, 0,
                               0, nullptr);
}

// Takes whatever the load left in the queue (the unused answer, paints).
void DrainQueue() {
    MSG msg;
    for (int n = 0; n < 64 && PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++n) DispatchMessage(&msg);
}

void LoadThroughTheSaver(const std::string& file) {
    const std::string path = vtest::WriteScratchFile("picture.bmp", file);
    std::snprintf(BitMapName, sizeof BitMapName, "%s", path.c_str());

    gBoxesAnswered = 0;
    PostMessage(hMainWindow, kAnswerBox, 0, 0);
    BITMAPRESET = 0;
    BOOL drawn = GetBitMap();
    vtest::Require(BITMAPRESET == 1, "every load raises BITMAPRESET");
    vtest::Require(gBoxesAnswered == (drawn ? 0 : 1), "a failed load says so once, a drawn one not at all");
    DrainQueue();
}

uint16_t Le16(const std::string& file, size_t at) {
    return at + 1 < file.size() ? static_cast<uint16_t>(uint8_t(file[at]) | uint8_t(file[at + 1]) << 8) : 0;
}

int32_t Le32(const std::string& file, size_t at) { return int32_t(Le16(file, at) | uint32_t(Le16(file, at + 2)) << 16); }

// The header and what follows it in one global block, as a program holding
// a DIB has it; the bits where bfOffBits says, when that lies in the block.
void DrawStraight(const std::string& file, UINT colourUse) {
    if (file.size() <= 14) return;
    const size_t blockSize = file.size() - 14;
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, static_cast<DWORD>(blockSize));
    BYTE* info = static_cast<BYTE*>(GlobalLock(block));
    if (!info) {
        if (block) GlobalFree(block);
        return;
    }
    std::memcpy(info, file.data() + 14, blockSize);
    const uint32_t offBits = static_cast<uint32_t>(Le32(file, 10));
    const BYTE* bits = offBits >= 14 && offBits - 14 < blockSize ? info + (offBits - 14) : info + blockSize;
    const auto* bmi = reinterpret_cast<const BITMAPINFO*>(info);
    const int16_t width = static_cast<int16_t>(Le32(file, 18)), height = static_cast<int16_t>(Le32(file, 22));
    const int16_t xSrc = static_cast<int8_t>(file[6]), ySrc = static_cast<int8_t>(file[7]);
    const UINT startScan = static_cast<uint8_t>(file[8]), scans = static_cast<uint8_t>(file[9]);

    HDC hdc = GetDC(hMainWindow);
    SetDIBitsToDevice(hdc, xSrc, ySrc, width, height, xSrc, ySrc, startScan, scans, bits, bmi, colourUse);
    StretchDIBits(hdc, ySrc, xSrc, static_cast<int16_t>(scans + 1), static_cast<int16_t>(startScan - 128), xSrc, ySrc,
                  width, height, bits, bmi, colourUse, SRCCOPY);
    ReleaseDC(hMainWindow, hdc);
    GlobalUnlock(block);
    GlobalFree(block);
}

void ReadAsDesktopPicture(const std::string& file) {
    plat::RgbImage image;
    try {
        plat::ImageResult read = plat::ReadBmpImage(reinterpret_cast<const uint8_t*>(file.data()), file.size(), &image);
        if (read) {
            vtest::Require(image.pixels.size() == static_cast<size_t>(image.width) * image.height,
                           "a picture that was read has a pixel for each place");
        } else {
            vtest::Require(!read.Reason().empty(), "a refusal gives its reason");
        }
    } catch (const std::bad_alloc&) {
        // documented: a picture too large for memory
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vtest::FuzzInput input(data, size);
    const uint8_t flags = input.Byte();
    const std::string file = input.Rest();
    UseScreen(FormatOf(flags));
    MAGNIFY = (flags & 4) ? 1 : 0;
    ASPECT = (flags & 8) ? 1 : 0;
    LoadThroughTheSaver(file);
    if (flags & 16) DrawStraight(file, (flags & 32) ? DIB_PAL_COLORS : DIB_RGB_COLORS);
    ReadAsDesktopPicture(file);
    return 0;
}
