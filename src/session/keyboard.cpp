/*
 * Maps one key press and the current focus to the action a front end should carry out, keeping no
 * state; each key case returns its own result, and every unmatched path ends in Ignore.
 */
#include "session/keyboard.h"

namespace session::keyboard {

namespace {

bool isBlankOrControl(char16_t c)
{
    // Blank covers the space, every code unit below it, DEL and the ideographic space.
    return c <= u' ' || c == u'\u007F' || c == u'\u3000';
}

}  // namespace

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
        if (isBlankOrControl(character))
            return {};
        return {Action::Refuse};
    case Key::Other:
        break;
    }
    return {};
}

}  // namespace session::keyboard
