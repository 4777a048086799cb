#include "runtime/palette.h"

#include <array>

namespace runtime {

namespace {

constexpr Rgb opaque(unsigned red, unsigned green, unsigned blue)
{
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

}  // namespace

Rgb PaletteColour(int n)
{
    static constexpr std::array<Rgb, 16> palette{
        opaque(0, 0, 0),       opaque(0, 0, 128),     opaque(0, 128, 0),     opaque(0, 128, 128),
        opaque(128, 0, 0),     opaque(128, 0, 128),   opaque(128, 128, 0),   opaque(192, 192, 192),
        opaque(128, 128, 128), opaque(0, 0, 255),     opaque(0, 255, 0),     opaque(0, 255, 255),
        opaque(255, 0, 0),     opaque(255, 0, 255),   opaque(255, 255, 0),   opaque(255, 255, 255),
    };
    if (n < 0 || n >= static_cast<int>(palette.size()))
        return palette[0];
    return palette[static_cast<std::size_t>(n)];
}

}  // namespace runtime
