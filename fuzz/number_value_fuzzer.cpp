// Reads arbitrary UTF-16 text (the input's bytes, little-endian pairs) with
// runtime::NumberValue and with a reading of its own, written afresh from the
// rules the entry box promises, and stops on the first text they disagree on.
// The decimal text the reading collects also goes through both conversions
// the program can be built with, the standard library's and the portable one
// that the WebAssembly build uses, which must agree to the bit.

#include "runtime/float_chars.h"
#include "runtime/numbers.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace oracle {

// The characters each rule accepts. A new blank or point that the program
// learns to read goes into one of these lists, and nowhere else.
constexpr std::u16string_view blanks = u" \t\r\n\u3000";
// The points: the full stop, full-width and ideographic, and the middle dot of
// the keypad's caption, full- and half-width, as input methods give them.
constexpr std::u16string_view points = u".\uFF0E\u3002\uFF61\u30FB\uFF65";
constexpr char16_t asciiZero = u'0';
constexpr char16_t fullWidthZero = u'\uFF10';

bool isOneOf(std::u16string_view set, char16_t c)
{
    return set.find(c) != std::u16string_view::npos;
}

// 0 to 9 for an ASCII or full-width digit, -1 otherwise.
int digitValue(char16_t c)
{
    for (const char16_t zero : {asciiZero, fullWidthZero}) {
        if (c >= zero && c <= zero + 9)
            return c - zero;
    }
    return -1;
}

// Blanks anywhere are skipped; one sign may come first, before any digit or
// point; then digits with at most one point; the first other character ends
// the number. Gives the number as ASCII decimal text, "[-]digits[.digits]",
// or nothing when it has no digit at all (which reads as 0).
std::optional<std::string> decimalText(std::u16string_view text)
{
    std::string decimal;
    bool signSeen = false;
    bool pointSeen = false;
    bool digitSeen = false;
    for (const char16_t c : text) {
        if (isOneOf(blanks, c))
            continue;
        if (const int digit = digitValue(c); digit >= 0) {
            decimal.push_back(static_cast<char>('0' + digit));
            digitSeen = true;
        } else if (isOneOf(points, c) && !pointSeen) {
            decimal.push_back('.');
            pointSeen = true;
        } else if ((c == u'-' || c == u'+') && !signSeen && !digitSeen && !pointSeen) {
            signSeen = true;
            if (c == u'-')
                decimal.insert(decimal.begin(), '-');
        } else {
            break;
        }
    }
    if (!digitSeen)
        return std::nullopt;
    return decimal;
}

// The C library's strtod turns the decimal text into the nearest double,
// infinity past the largest and a subnormal or zero below the smallest.
double read(std::u16string_view text)
{
    const auto decimal = decimalText(text);
    return decimal ? std::strtod(decimal->c_str(), nullptr) : 0.0;
}

}  // namespace oracle

namespace {

bool sameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void report(std::u16string_view text, double program, double expected)
{
    std::fprintf(stderr, "NumberValue disagrees with the oracle on %zu code units:", text.size());
    for (std::size_t i = 0; i < text.size() && i < 64; ++i)
        std::fprintf(stderr, " %04X", static_cast<unsigned>(text[i]));
    std::fprintf(stderr, "\n  program %.17g, oracle %.17g\n", program, expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::u16string text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));

    const double program = runtime::NumberValue(text);
    const double expected = oracle::read(text);
    if (!sameDouble(program, expected)) {
        report(text, program, expected);
        std::abort();
    }

    if (const auto decimal = oracle::decimalText(text)) {
        const char* first = decimal->data();
        const char* last = first + decimal->size();
        double standard = -1.0;
        double portable = -1.0;
        const auto [standardEnd, standardError] = std::from_chars(first, last, standard);
        const auto [portableEnd, portableError] = runtime::floatchars::portableFromChars(first, last, portable);
        if (standardEnd != portableEnd || standardError != portableError || !sameDouble(standard, portable)) {
            std::fprintf(stderr, "the portable reading of \"%.200s\" differs: %.17g (error %d), library %.17g (error %d)\n",
                         decimal->c_str(), portable, static_cast<int>(portableError), standard,
                         static_cast<int>(standardError));
            std::abort();
        }
    }
    return 0;
}
