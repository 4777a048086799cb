#pragma once

#include <QString>

namespace ui {

// What one press of the answer keypad makes of the entry. The keypad keeps no
// state and never reads the entry as a number: digits 0 to 9 append a blank
// and the ASCII digit, 11 appends a point, 10 clears. Text typed into the box
// stays and is appended to; no limit of length and no check of form.
//   "" -1-> " 1" -2-> " 1 2" -point-> " 1 2." -clear-> ""
namespace keypad {

constexpr qint16 clearKey = 10;
constexpr qint16 pointKey = 11;

QString press(const QString& entry, qint16 index);

}  // namespace keypad
}  // namespace ui
