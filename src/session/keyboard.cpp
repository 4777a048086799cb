#include "session/keyboard.h"

namespace session::keyboard {

Outcome onKey(Key key, char16_t character, bool withCommandModifier, Focus focus)
{
    if (withCommandModifier)
        return {};
    const bool inBox = focus == Focus::Entry || focus == Focus::SubmittedBox;
    switch (key) {
    case Key::Return:
        if (focus == Focus::Entry)
            return {Action::Submit};
        if (focus == Focus::Button)
            return {Action::ClickFocused};
        return {};
    case Key::Escape:
        if (inBox)
            return {};
        return {Action::PressKeypad, clearKey};
    case Key::Character:
        if (inBox)
            return {};
        if (const auto index = drill::keypad::keyForCharacter(character))
            return {Action::PressKeypad, *index};
        return {};
    case Key::Other:
        break;
    }
    return {};
}

}  // namespace session::keyboard
