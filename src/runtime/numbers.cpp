#include "runtime/numbers.h"

#include "runtime/float_chars.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace runtime {

namespace {

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u3000';
}

// A learner typing through a Japanese input method gets full-width digits and
// other points; they read like the ASCII ones. Anything else maps to itself.
char16_t toAscii(char16_t c)
{
    if (c >= u'\uFF10' && c <= u'\uFF19')
        return static_cast<char16_t>(u'0' + (c - u'\uFF10'));
    if (isDecimalPoint(c))
        return u'.';
    return c;
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

bool isDecimalPoint(char16_t c)
{
    switch (c) {
    case u'.':
    case u'\uFF0E':  // ．
    case u'\u3002':  // 。
    case u'\uFF61':  // ｡
    case u'\u30FB':  // ・
    case u'\uFF65':  // ･
        return true;
    default:
        return false;
    }
}

double NumberValue(std::u16string_view text)
{
    // Collect the number's characters as ASCII first, then convert them in one
    // correctly rounded step: reading digit by digit would make " 8 4. 0 0 0"
    // differ from 84 in the last bit.
    std::string number;
    bool sawSign = false;
    bool sawPoint = false;
    bool sawDigit = false;
    bool wholePartNonZero = false;

    for (const char16_t raw : text) {
        if (isBlank(raw))
            continue;
        const char16_t c = toAscii(raw);
        if (isDigit(c)) {
            sawDigit = true;
            if (!sawPoint && c != u'0')
                wholePartNonZero = true;
            number.push_back(static_cast<char>(c));
        } else if (c == u'.' && !sawPoint) {
            sawPoint = true;
            number.push_back('.');
        } else if ((c == u'-' || c == u'+') && !sawSign && number.empty()) {
            sawSign = true;
            if (c == u'-')
                number.push_back('-');
        } else {
            break;
        }
    }
    if (!sawDigit)
        return 0.0;

    double value = 0.0;
    const auto [end, error] = floatchars::fromChars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Out of range means either too large (digits before the point) or
        // too close to zero (only zeros before the point).
        const bool negative = number.front() == '-';
        const double magnitude = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -magnitude : magnitude;
    }
    return value;
}

std::u16string widen(std::string_view ascii)
{
    return {ascii.begin(), ascii.end()};
}

std::u16string NumberText(double x)
{
    // The shortest fixed-point text that reads back as x: no exponent and no
    // trailing zeros, whatever the size of x.
    std::array<char, 400> digits{};
    const auto [end, error] = floatchars::toCharsFixed(digits.data(), digits.data() + digits.size(),
                                                     std::fabs(x));
    const std::u16string_view sign = std::signbit(x) && x != 0.0 ? u"-" : u" ";
    // A fixed-point double never needs more than the buffer holds.
    const std::size_t length = error == std::errc{} ? static_cast<std::size_t>(end - digits.data()) : 0;
    return std::u16string(sign) + widen({digits.data(), length});
}

std::u16string PlainText(int x)
{
    return widen(std::to_string(x));
}

std::u16string PlainText(double x)
{
    std::u16string text = NumberText(x);
    if (!text.empty() && text.front() == u' ')
        text.erase(0, 1);
    return text;
}

std::u16string_view RightChars(std::u16string_view text, std::size_t n)
{
    return text.substr(text.size() - std::min(n, text.size()));
}

}  // namespace runtime
