#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What one press of the answer keypad makes of the entry. The keypad keeps no
// state and never reads the entry as a number: digits 0 to 9 append a blank
// and the ASCII digit, 11 appends a point, 10 clears. Text typed into the box
// stays and is appended to; no limit of length and no check of form.
//   "" -1-> " 1" -2-> " 1 2" -point-> " 1 2." -clear-> ""
namespace drill::keypad {

constexpr std::int16_t clearKey = 10;
constexpr std::int16_t pointKey = 11;
constexpr std::int16_t keyCount = 12;  // indices 0 to 11

// Applies the key to the entry in place: the entry only ever grows at its end
// or empties, so a press costs no copy of what is already there.
void press(std::u16string& entry, std::int16_t index);

// The key that a typed character stands for, so the keyboard can work the
// keypad: ASCII or full-width digits, and any character that reads as the
// decimal point. None for any other character.
std::optional<std::int16_t> keyForCharacter(char16_t c);

}  // namespace drill::keypad
