/*
 * Turns keypad presses and typed characters into edits of the answer entry: keyForCharacter maps a
 * character to the key index that press then applies.
 */
#include "drill/keypad.h"

#include "runtime/numbers.h"

namespace drill::keypad {

void press(std::u16string& entry, std::int16_t index)
{
    if (index == clearKey)
        entry.clear();
    else if (index == pointKey)
        entry += u'.';
    else if (index >= 0 && index <= 9)
        entry += runtime::NumberText(index);
}

std::optional<std::int16_t> keyForCharacter(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return static_cast<std::int16_t>(c - u'0');
    // Full-width digits map to the same keys as ASCII ones, counted from the full-width zero.
    if (c >= u'\uFF10' && c <= u'\uFF19')
        return static_cast<std::int16_t>(c - u'\uFF10');
    if (runtime::isDecimalPoint(c))
        return pointKey;
    return std::nullopt;
}

}  // namespace drill::keypad
