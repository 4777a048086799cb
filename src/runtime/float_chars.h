#pragma once

#include <charconv>
#include <cmath>
#include <string_view>

// std::from_chars and std::to_chars for doubles, as the program uses them:
// plain decimal text without an exponent, correctly rounded, whatever the
// process locale. Where the standard library has the floating-point overloads
// (libstdc++) these are they; where it lacks them, a portable stand-in built
// on the C library gives the same results. The web edition, whose library
// lacks them, has its own, on the browser's conversions.
namespace runtime::floatchars {

// Reads "[-]digits[.digits]" as std::from_chars does: a value too large or too
// close to zero for a double gives std::errc::result_out_of_range and leaves
// value alone; subnormal values are read as such.
std::from_chars_result fromChars(const char* first, const char* last, double& value);

// Writes value as std::to_chars(first, last, value, std::chars_format::fixed)
// does: the fewest characters that read back as value, and of those the
// closest to it, so a whole number comes out exact, digit for digit.
std::to_chars_result toCharsFixed(char* first, char* last, double value);

// std::from_chars's result for "[-]digits[.digits]" in [first, last), read
// by `read`, a correctly rounding reader of such a text (strtod, a browser's
// Number()), which gives infinity for what is too large and zero for what is
// too small: std::from_chars calls both out of range and leaves value alone.
template <typename Read>
std::from_chars_result fromCharsReadBy(const char* first, const char* last, double& value, Read read)
{
    const std::string_view text(first, static_cast<std::size_t>(last - first));
    if (text.find_first_of("0123456789") == std::string_view::npos)
        return {first, std::errc::invalid_argument};
    const double number = read(text);
    const bool nonZeroDigit = text.find_first_of("123456789") != std::string_view::npos;
    if (std::isinf(number) || (number == 0.0 && nonZeroDigit))
        return {last, std::errc::result_out_of_range};
    value = number;
    return {last, std::errc{}};
}

// The stand-ins themselves, built everywhere so that tests can hold them to
// the standard library's results.
std::from_chars_result portableFromChars(const char* first, const char* last, double& value);
std::to_chars_result portableToCharsFixed(char* first, char* last, double value);

}  // namespace runtime::floatchars
