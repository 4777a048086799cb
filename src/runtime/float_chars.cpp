#include "runtime/float_chars.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace runtime::floatchars {

namespace {

// The C library reads and writes the locale's decimal point ("," in a German
// locale); the program's texts always use ".". Swapping at the boundary keeps
// strtod and snprintf, both correctly rounded, independent of the locale.
std::string_view localePoint()
{
    const char* point = std::localeconv()->decimal_point;
    return point != nullptr && *point != '\0' ? point : ".";
}

std::string toLocalePoint(std::string_view text)
{
    const std::string_view point = localePoint();
    std::string converted;
    converted.reserve(text.size() + point.size());
    for (const char c : text) {
        if (c == '.')
            converted += point;
        else
            converted += c;
    }
    return converted;
}

std::string fromLocalePoint(std::string text)
{
    const std::string_view point = localePoint();
    if (point != ".") {
        if (const auto at = text.find(point); at != std::string::npos)
            text.replace(at, point.size(), ".");
    }
    return text;
}

double readDecimal(std::string_view text)
{
    const std::string localised = toLocalePoint(text);
    return std::strtod(localised.c_str(), nullptr);
}

// x rounded to a given number of decimals, exactly as printf rounds it.
std::string withDecimals(double x, int decimals)
{
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, x);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", decimals, x);
    text.pop_back();
    return fromLocalePoint(std::move(text));
}

// The decimal one unit of the last place above: "0.19" -> "0.20", "9.9" -> "10.0".
std::string nextUp(std::string text)
{
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        if (*it == '.')
            continue;
        if (*it != '9') {
            ++*it;
            return text;
        }
        *it = '0';
    }
    return '1' + text;
}

// The shortest fixed-point text of a finite x >= 0 that reads back as x. The
// nearest text with k decimals is printf's; when it misses x's rounding
// interval on the narrow side (just above a power of two the interval reaches
// only half as far down as up), the next text up may still hit it.
std::string shortestFixed(double x)
{
    // A double has at most 1074 decimals; a few more cover the rounding.
    for (int decimals = 0; decimals <= 1100; ++decimals) {
        const std::string nearest = withDecimals(x, decimals);
        const double back = readDecimal(nearest);
        if (back == x)
            return nearest;
        if (back < x) {
            std::string above = nextUp(nearest);
            if (readDecimal(above) == x)
                return above;
        }
    }
    return withDecimals(x, 1100);
}

}  // namespace

std::from_chars_result portableFromChars(const char* first, const char* last, double& value)
{
    return fromCharsReadBy(first, last, value, readDecimal);
}

std::to_chars_result portableToCharsFixed(char* first, char* last, double value)
{
    std::string text;
    if (std::isnan(value))
        text = std::signbit(value) ? "-nan" : "nan";
    else if (std::isinf(value))
        text = std::signbit(value) ? "-inf" : "inf";
    else
        text = (std::signbit(value) ? "-" : "") + shortestFixed(std::fabs(value));
    if (text.size() > static_cast<std::size_t>(last - first))
        return {last, std::errc::value_too_large};
    return {std::copy(text.begin(), text.end(), first), std::errc{}};
}

#if defined(__cpp_lib_to_chars)

std::from_chars_result fromChars(const char* first, const char* last, double& value)
{
    return std::from_chars(first, last, value, std::chars_format::fixed);
}

std::to_chars_result toCharsFixed(char* first, char* last, double value)
{
    return std::to_chars(first, last, value, std::chars_format::fixed);
}

#else

std::from_chars_result fromChars(const char* first, const char* last, double& value)
{
    return portableFromChars(first, last, value);
}

std::to_chars_result toCharsFixed(char* first, char* last, double value)
{
    return portableToCharsFixed(first, last, value);
}

#endif

}  // namespace runtime::floatchars
