// Writes what the native build of the drill's core does, through the same C
// functions the web page calls, so that a test can run the WebAssembly build
// through the same script and compare line for line. Each line is one fact:
//   drill <seed> <question> <problem fields...> <mark>
//   lines <seed> <question> <kind x1 y1 x2 y2 colour>...
//   raster <seed> <question> <FNV-1a of the RGBA pixels, classic> <the same, high contrast>
//   value <text> <bits of NumberValue(text)>
//   text <bits of x> <NumberText(x)>
// Texts are written as their UTF-16 code units in hexadecimal, doubles as
// the hexadecimal of their 64 bits. The script is in web_script.h.

#include "tools_abi.h"
#include "web_script.h"

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

std::string hexOfBits(double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}

std::string hexOfUnits(std::u16string_view text)
{
    std::string hex;
    for (const char16_t unit : text) {
        char four[5];
        std::snprintf(four, sizeof four, "%04x", static_cast<unsigned>(unit));
        hex += four;
    }
    return hex.empty() ? "-" : hex;
}

std::u16string lastText(const char16_t* pointer)
{
    return {pointer, static_cast<std::size_t>(textLength())};
}

double readNumber(std::u16string_view text)
{
    std::copy(text.begin(), text.end(), inputBuffer(static_cast<std::int32_t>(text.size())));
    return numberValue(static_cast<std::int32_t>(text.size()));
}

void typeEntry(std::u16string_view text)
{
    std::copy(text.begin(), text.end(), inputBuffer(static_cast<std::int32_t>(text.size())));
    drillTypeEntry(static_cast<std::int32_t>(text.size()));
}

// FNV-1a over the pixels as little-endian 32-bit words, R in the low byte.
std::uint32_t fnv1a(const std::uint8_t* bytes, std::size_t size)
{
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i + 3 < size; i += 4) {
        const std::uint32_t word = bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16
            | static_cast<std::uint32_t>(bytes[i + 3]) << 24;
        hash = (hash ^ word) * 16777619u;
    }
    return hash;
}

void writeQuestion(int seed, int question)
{
    std::printf("drill %d %d", seed, question);
    for (int field = 0; field < webscript::problemFieldCount; ++field)
        std::printf(" %s", hexOfBits(drillProblem(field)).c_str());
    std::printf("\nlines %d %d", seed, question);
    const std::int32_t* ops = lineOperations();
    for (std::int32_t i = 0; i < lineCount() * 6; ++i)
        std::printf(" %d", ops[i]);
    const std::size_t size = static_cast<std::size_t>(pictureWidth() * pictureHeight() * 4);
    const std::uint32_t classic = fnv1a(picturePaletteRgba(0), size);
    std::printf("\nraster %d %d %08x %08x\n", seed, question, classic, fnv1a(picturePaletteRgba(1), size));
}

}  // namespace

int main()
{
    for (int seed = 0; seed < webscript::seedCount; ++seed) {
        drillStart(seed);
        for (int question = 1; question <= 10; ++question) {
            writeQuestion(seed, question);
            const double expected = drillProblem(webscript::expectedAnswerField);
            typeEntry(webscript::answersRight(question) ? lastText(numberText(expected)) : u" 1 0 0 0");
            drillSubmit();
            std::printf("mark %d %d %d\n", seed, question, drillMark(question));
            drillNext();
        }
        std::printf("ended %d %d\n", seed, drillHasEnded());
    }

    // Entries a learner makes and some far beyond them: long digit runs, values
    // next to the ends of the range, blanks and full-width forms.
    std::mt19937_64 engine(20261213);
    std::uniform_int_distribution<int> pick(0, 13);
    const std::u16string alphabet = u"0123456789. \u3000\uFF11";
    for (const std::u16string_view fixed : webscript::numberTexts)
        std::printf("value %s %s\n", hexOfUnits(fixed).c_str(), hexOfBits(readNumber(fixed)).c_str());
    for (int i = 0; i < 2000; ++i) {
        std::u16string text;
        const int length = 1 + static_cast<int>(engine() % (i % 10 == 0 ? 400 : 24));
        for (int n = 0; n < length; ++n)
            text += alphabet[static_cast<std::size_t>(pick(engine))];
        std::printf("value %s %s\n", hexOfUnits(text).c_str(), hexOfBits(readNumber(text)).c_str());
    }

    // Values written back: the drill's halves, then any finite double.
    for (int half = 0; half <= 200; ++half)
        std::printf("text %s %s\n", hexOfBits(half / 2.0).c_str(), hexOfUnits(lastText(numberText(half / 2.0))).c_str());
    for (int i = 0; i < 1000; ++i) {
        double x = 0.0;
        const std::uint64_t bits = engine();
        std::memcpy(&x, &bits, sizeof x);
        if (x == x && x - x == 0.0)
            std::printf("text %s %s\n", hexOfBits(x).c_str(), hexOfUnits(lastText(numberText(x))).c_str());
    }
    return 0;
}
