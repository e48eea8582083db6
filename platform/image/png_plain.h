// png_plain.h — the plain PNGs that depth maps and screenshots mostly are
// (8-bit grey or RGB, not interlaced, no transparency, no chunks but
// ancillary ones beside the image), decoded here in one go: libdeflate
// inflates the image data whole and the rows are unfiltered in place, at
// several times the speed of a general decoder. Internal to the image layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "image/image_io.h"

namespace plat {

// The picture read as ReadPngRows reads it; nullopt, with nothing called,
// for a file that is not plain or not right in every part: the general
// decoder then reads it, and refuses it with its reason.
std::optional<ImageResult> ReadPlainPng(const uint8_t* data, size_t size, const PngSink& sink);

}  // namespace plat
