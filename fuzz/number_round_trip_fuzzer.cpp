// Writes arbitrary doubles with runtime::NumberText and reads them back with
// runtime::NumberValue: every finite number must come back exactly, and so
// must the entry a learner keys in from its text on the keypad. The text
// itself must be plain decimal: a blank (or a minus for a negative number),
// digits, at most one point, no exponent and no trailing zero after the point.
// The portable writing that the WebAssembly build uses must give the standard
// library's text, character for character.
//
// Input: doubles, eight little-endian bytes each.

#include "drill/keypad.h"
#include "runtime/float_chars.h"
#include "runtime/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void fail(const char* rule, double x, const std::u16string& text)
{
    std::fprintf(stderr, "%s for %.17g:", rule, x);
    for (const char16_t c : text)
        std::fputc(c < 128 ? static_cast<char>(c) : '?', stderr);
    std::fputc('\n', stderr);
    std::abort();
}

bool isPlainDecimal(const std::u16string& text, double x)
{
    if (text.size() < 2 || text[0] != (std::signbit(x) && x != 0 ? u'-' : u' '))
        return false;
    const std::u16string digits = text.substr(1);
    const std::size_t point = digits.find(u'.');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != point && (digits[i] < u'0' || digits[i] > u'9'))
            return false;
    }
    if (point == std::u16string::npos)
        return digits.size() == 1 || digits[0] != u'0';
    // Something on both sides of the point, the last digit not a zero, and a
    // leading zero only directly before the point.
    return point > 0 && point + 1 < digits.size() && digits.back() != u'0' && (point == 1 || digits[0] != u'0');
}

void checkPortableWriting(double x)
{
    std::array<char, 400> standard{};
    std::array<char, 400> portable{};
    const auto [standardEnd, standardError] =
        std::to_chars(standard.data(), standard.data() + standard.size(), x, std::chars_format::fixed);
    const auto [portableEnd, portableError] =
        runtime::floatchars::portableToCharsFixed(portable.data(), portable.data() + portable.size(), x);
    const std::string_view standardText(standard.data(), static_cast<std::size_t>(standardEnd - standard.data()));
    const std::string_view portableText(portable.data(), static_cast<std::size_t>(portableEnd - portable.data()));
    if (standardError != portableError || standardText != portableText) {
        std::fprintf(stderr, "the portable writing of %.17g differs: \"%.*s\", library \"%.*s\"\n", x,
                     static_cast<int>(portableText.size()), portableText.data(), static_cast<int>(standardText.size()),
                     standardText.data());
        std::abort();
    }
}

void checkRoundTrip(double x)
{
    if (!std::isfinite(x))
        return;
    const std::u16string text = runtime::NumberText(x);
    if (!isPlainDecimal(text, x))
        fail("NumberText is not plain decimal", x, text);
    if (runtime::NumberValue(text) != x)
        fail("NumberValue does not read NumberText back", x, text);

    // The same number keyed in digit by digit, as the learner would.
    if (x >= 0) {
        std::u16string entry;
        for (const char16_t c : text) {
            if (c >= u'0' && c <= u'9')
                drill::keypad::press(entry, static_cast<std::int16_t>(c - u'0'));
            else if (c == u'.')
                drill::keypad::press(entry, drill::keypad::pointKey);
        }
        if (runtime::NumberValue(entry) != x)
            fail("the keyed entry does not read back", x, entry);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (std::size_t at = 0; at + sizeof(double) <= size; at += sizeof(double)) {
        double x;
        std::memcpy(&x, data + at, sizeof x);
        checkRoundTrip(x);
        // The portable writing tries one number of decimals after another, up
        // to a thousand for the tiniest doubles: one number per input keeps
        // the runs quick.
        if (at == 0 && std::isfinite(x))
            checkPortableWriting(x);
    }
    return 0;
}
