// The web edition reads and writes decimals with the browser's own number
// conversions (core_numbers.js), which are correctly rounded and shortest, in
// place of the C library's strtod and printf: with their long-double
// arithmetic those were a third of the module, and of the time the page
// spends compiling it before its first picture.

#include "runtime/float_chars.h"

#include <cstddef>
#include <string_view>

extern "C" {
// The value of the ASCII decimal text at text, as JavaScript's Number() reads it.
[[clang::import_module("env"), clang::import_name("readDecimal")]]
double readDecimal(const char* text, std::size_t length);

// Writes the text of std::to_chars(fixed) for value at buffer; returns its
// length, or -1 when it would not fit in capacity.
[[clang::import_module("env"), clang::import_name("writeShortestFixed")]]
int writeShortestFixed(double value, char* buffer, std::size_t capacity);
}

namespace runtime::floatchars {

std::from_chars_result fromChars(const char* first, const char* last, double& value)
{
    return fromCharsReadBy(first, last, value,
                           [](std::string_view text) { return readDecimal(text.data(), text.size()); });
}

std::to_chars_result toCharsFixed(char* first, char* last, double value)
{
    const int length = writeShortestFixed(value, first, static_cast<std::size_t>(last - first));
    if (length < 0)
        return {last, std::errc::value_too_large};
    return {first + length, std::errc{}};
}

}  // namespace runtime::floatchars
