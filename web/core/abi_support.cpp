#include "abi_support.h"

#include "drill_abi.h"
#include "form/controls.h"
#include "runtime/clock.h"
#include "runtime/numbers.h"
#include "runtime/random.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

namespace {

// The page reads the time itself and passes the seconds: the load step seeds
// from the last two characters of the time of day, all this clock provides.
class SecondsClock final : public runtime::Clock
{
public:
    explicit SecondsClock(int seconds) : seconds(seconds) {}

    std::u16string TimeText() const override
    {
        const std::u16string digits = runtime::PlainText(seconds % 60);
        return u"00:00:" + (digits.size() < 2 ? u"0" + digits : digits);
    }

private:
    int seconds;
};

struct Running
{
    runtime::SeededRandom random;
    session::Drill drill{random};
};

std::unique_ptr<Running> running;
std::u16string input;
std::u16string output;
std::vector<runtime::Rgb> rgba;

// A canvas's ImageData holds red, green, blue and alpha bytes: 0xAABBGGRR on
// a little-endian machine, which WebAssembly always is.
constexpr runtime::Rgb inImageDataOrder(runtime::Rgb pixel)
{
    static_assert(std::endian::native == std::endian::little);
    return (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
}

// The palette with its colours in that order.
runtime::Palette inImageDataOrder(runtime::Palette palette)
{
    palette.backdrop = inImageDataOrder(palette.backdrop);
    for (runtime::Rgb& entry : palette.entries)
        entry = inImageDataOrder(entry);
    return palette;
}

bool inClassicPalette(const runtime::LineOp& op)
{
    const auto& classic = runtime::classicEntries;
    return std::find(classic.begin(), classic.end(), op.colour | 0xFF000000u) != classic.end();
}

// Pixels in ImageData's order from `rasterise`, which draws the lines in the
// palette it is given into pixels it returns. Drawn with the palette's
// colours already in that order, they need no pass of their own; only a line
// in a colour outside the classic palette, which keeps its own, needs one.
template <typename Rasterise>
const std::uint8_t* drawnInImageDataOrder(std::span<const runtime::LineOp> operations,
                                          const runtime::Palette& palette, Rasterise rasterise)
{
    const bool classicOnly = std::all_of(operations.begin(), operations.end(), inClassicPalette);
    std::vector<runtime::Rgb>& pixels = rasterise(classicOnly ? inImageDataOrder(palette) : palette);
    if (!classicOnly) {
        std::transform(pixels.begin(), pixels.end(), pixels.begin(),
                       [](runtime::Rgb pixel) { return inImageDataOrder(pixel); });
    }
    return reinterpret_cast<const std::uint8_t*>(pixels.data());
}

}  // namespace

namespace abi {

void restart(int seconds)
{
    running = std::make_unique<Running>();
    running->drill.load(SecondsClock(seconds));
    running->drill.newProblem();
}

session::Drill& current()
{
    if (!running)
        restart(0);
    return running->drill;
}

const char16_t* give(std::u16string text)
{
    output = std::move(text);
    return output.c_str();
}

std::u16string received(std::int32_t length)
{
    return input.substr(0, static_cast<std::size_t>(std::max(length, 0)));
}

std::int32_t rgbOf(runtime::Rgb colour)
{
    return static_cast<std::int32_t>(colour & 0xFFFFFFu);
}

const runtime::Palette& paletteOf(std::int32_t palette)
{
    return static_cast<WebPalette>(palette) == WebPalette::HighContrast ? runtime::highContrastPalette
                                                                        : runtime::classicPalette;
}

const std::uint8_t* rgbaOf(const runtime::Canvas& picture, const runtime::Palette& palette)
{
    const auto& operations = picture.operations();
    return drawnInImageDataOrder(operations, palette, [&](const runtime::Palette& drawn) -> std::vector<runtime::Rgb>& {
        rgba = runtime::rasterise(operations, form::clientWidth, form::clientHeight, drawn).pixels;
        return rgba;
    });
}

const std::uint8_t* rgbaOfArea(std::span<const runtime::LineOp> operations, const runtime::PixelBox& area,
                               runtime::Raster& raster, const runtime::Palette& palette)
{
    return drawnInImageDataOrder(operations, palette, [&](const runtime::Palette& drawn) -> std::vector<runtime::Rgb>& {
        runtime::rasteriseArea(operations, area, raster, drawn);
        return raster.pixels;
    });
}

}  // namespace abi

char16_t* inputBuffer(std::int32_t length)
{
    input.assign(static_cast<std::size_t>(std::max(length, 0)), u'\0');
    return input.data();
}

std::int32_t textLength()
{
    return static_cast<std::int32_t>(output.size());
}
