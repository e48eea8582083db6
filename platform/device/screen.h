// screen.h — the one virtual screen of the run: every window and every GDI
// call draws into it, and the back end shows it.
#pragma once

#include <string>

#include "device/surface.h"
#include "image/image_result.h"
#include "image/rgb_image.h"

namespace plat {

// Created once at start-up by the platform's start, before any drawing.
void CreateScreen(int width, int height, PixelFormat format);
bool HasScreen();
Surface& Screen();

// The screen's format; 8 bits before a screen exists.
PixelFormat ScreenFormat();
bool IsScreen(const Surface& s);

// The screen as colours.
RgbImage ScreenToImage();
// Writes the screen as a PNG (palette formats are converted to RGB).
ImageResult WriteScreenPng(const std::string& path);

}  // namespace plat
