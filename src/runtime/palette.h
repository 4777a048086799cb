#pragma once

#include "runtime/canvas.h"

#include <array>

namespace runtime {

// The entries the picture uses.
enum PaletteIndex { Black = 0, Magenta = 5, LightGrey = 7, DarkGrey = 8, LightCyan = 11, BrightMagenta = 13, BrightWhite = 15 };

constexpr Rgb opaque(unsigned red, unsigned green, unsigned blue)
{
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

// The classic 16-colour palette, opaque.
inline constexpr std::array<Rgb, 16> classicEntries{
    opaque(0, 0, 0),       opaque(0, 0, 128),     opaque(0, 128, 0),     opaque(0, 128, 128),
    opaque(128, 0, 0),     opaque(128, 0, 128),   opaque(128, 128, 0),   opaque(192, 192, 192),
    opaque(128, 128, 128), opaque(0, 0, 255),     opaque(0, 255, 0),     opaque(0, 255, 255),
    opaque(255, 0, 0),     opaque(255, 0, 255),   opaque(255, 255, 0),   opaque(255, 255, 255),
};

// Entry n (0 to 15) of the classic 16-colour palette, opaque. An n outside the
// palette gives black.
Rgb PaletteColour(int n);

// The colours a picture is shown in. The drawing steps record every line in a
// classic colour; a palette says what each classic entry becomes and what
// lies under the lines, so that one line list gives the picture in either.
struct Palette
{
    Rgb backdrop;
    std::array<Rgb, 16> entries;

    // The colour of a line recorded in `recorded`: the entry that takes the
    // place of the classic entry of that colour. A colour outside the classic
    // palette stays as it is.
    constexpr Rgb lineColour(Rgb recorded) const
    {
        for (std::size_t n = 0; n < classicEntries.size(); ++n)
            if (classicEntries[n] == (recorded | 0xFF000000u))
                return entries[n];
        return recorded;
    }
};

// The picture as its drawing steps give it, on the classic face colour of
// dialog windows (light grey), where the black shadow and the magenta block
// stand out well but the white tank (1.8:1) and the light-cyan water (1.45:1)
// only faintly.
inline constexpr Palette classicPalette{classicEntries[LightGrey], classicEntries};

// For a pupil who needs more contrast: a black backdrop with the tank white
// (21:1), the water light cyan (16.7:1), the block bright magenta (6.7:1) and
// the shadow, which black would hide, dark grey (5.3:1). Each is still an
// entry of the classic palette, and the four still differ in hue or lightness.
inline constexpr Palette highContrastPalette = [] {
    Palette palette{classicEntries[Black], classicEntries};
    palette.entries[Black] = classicEntries[DarkGrey];
    palette.entries[Magenta] = classicEntries[BrightMagenta];
    return palette;
}();

}  // namespace runtime
