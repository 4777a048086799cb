#pragma once

#include <string>
#include <string_view>

// Conversions between numbers and the texts the window shows and reads. Texts
// are UTF-16, as both front ends hold them.
namespace runtime {

// The number that text begins with. Blanks (space, tab, CR, LF and the
// ideographic space) are skipped wherever they stand, full-width digits read
// as ASCII digits, the full stops "．" "。" "｡" and the middle dots "・" "･"
// read as the point, an optional sign may
// lead, and at most one point may stand among the digits. Reading stops at
// the first character that cannot continue the number; a text without digits
// reads as 0. A number too large for a double reads as infinity.
//   u" 1 2. 5"  -> 12.5      u" 1.. 5" -> 1      u"05" -> 5      u"abc" -> 0
double NumberValue(std::u16string_view text);

// Whether c reads as the decimal point. For the point key an input method
// gives the full stop "．", the ideographic full stop "。" or the middle dot
// "・" (the keypad's own caption), full- or half-width as it is set; they all
// count like ".".
bool isDecimalPoint(char16_t c);

// x as decimal text after one blank (a minus sign stands in the blank's place
// for a negative x): 7 -> " 7", 2.5 -> " 2.5".
std::u16string NumberText(double x);

// A whole number as its digits alone: 10 -> "10".
std::u16string PlainText(int x);

// x as NumberText writes it, without the blank before a positive x: 2.5 -> "2.5".
std::u16string PlainText(double x);

// The last n characters of text (all of it when it is shorter).
std::u16string_view RightChars(std::u16string_view text, std::size_t n);

// ASCII text, such as digits, as UTF-16.
std::u16string widen(std::string_view ascii);

}  // namespace runtime
