/*
 * Turns one keypad press into new entry text; any index outside 0 to 11 returns the entry
 * unchanged.
 */
#include "ui/keypad.h"

#include "runtime/numbers.h"

namespace ui::keypad {

QString press(const QString& entry, qint16 index)
{
    if (index == clearKey)
        return {};
    if (index == pointKey)
        return entry + u'.';
    if (index >= 0 && index <= 9)
        return entry + runtime::NumberText(index);
    return entry;
}

}  // namespace ui::keypad
