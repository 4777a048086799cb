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

}  // namespace drill::keypad
