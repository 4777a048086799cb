/*
 * Looks up a classic palette entry by number.
 */
#include "runtime/palette.h"

namespace runtime {

Rgb PaletteColour(int n)
{
    // Any n outside 0 to 15 falls back to entry 0, black.
    if (n < 0 || n >= static_cast<int>(classicEntries.size()))
        return classicEntries[0];
    return classicEntries[static_cast<std::size_t>(n)];
}

}  // namespace runtime
