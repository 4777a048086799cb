#pragma once

#include <charconv>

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

// The stand-ins themselves, built everywhere so that tests can hold them to
// the standard library's results.
std::from_chars_result portableFromChars(const char* first, const char* last, double& value);
std::to_chars_result portableToCharsFixed(char* first, char* last, double value);

}  // namespace runtime::floatchars
