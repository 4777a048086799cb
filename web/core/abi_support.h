#pragma once

#include "runtime/raster.h"
#include "session/drill.h"

#include <cstdint>
#include <span>
#include <string>

// What the page's functions (drill_abi.cpp) and the tools' (tools_abi.cpp)
// share: the one drill behind them, the buffers that texts cross in, and
// pictures in a canvas's byte order.
namespace abi {

// A new drill, seeded as the window's load step seeds it from the seconds of
// the time (0 to 59), with its first problem made.
void restart(int seconds);
// The drill, started with 0 seconds if nothing has started one.
session::Drill& current();

// The text's code units, kept until the next text is given.
const char16_t* give(std::u16string text);
// The first `length` code units that the page put in the input buffer
// (inputBuffer(), defined with these).
std::u16string received(std::int32_t length);

// A colour as 0xRRGGBB.
std::int32_t rgbOf(runtime::Rgb colour);
// 0 the classic palette, 1 high contrast (a WebPalette).
const runtime::Palette& paletteOf(std::int32_t palette);

// The picture at one pixel per client-area pixel, in a palette on its
// backdrop, as the RGBA bytes of a canvas's ImageData, kept until the next call.
const std::uint8_t* rgbaOf(const runtime::Canvas& picture, const runtime::Palette& palette);
// The same for the pixels of `area` only, drawn into `raster`, whose pixels they are.
const std::uint8_t* rgbaOfArea(std::span<const runtime::LineOp> operations, const runtime::PixelBox& area,
                               runtime::Raster& raster, const runtime::Palette& palette);

}  // namespace abi
