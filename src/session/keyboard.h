#pragma once

#include "drill/keypad.h"

#include <cstdint>

// Which typed key does what, for both front ends. The keyboard works the
// keypad wherever the focus is but in the two text boxes, where typing stays
// ordinary editing: a digit or any decimal point presses its key, Escape
// presses クリア. Return presses the focused button, and in the entry box it
// presses 入力. Any other character typed outside the boxes is refused with a
// spoken hint, but for a blank, which presses the focused button, and for the
// control characters some platforms give Backspace, Tab and Delete. Keys held
// with Ctrl, Alt or a command key belong to the platform. It knows nothing of
// widgets or the DOM: the front end says where the focus is and carries out
// the action.
namespace session::keyboard {

// The keypad's two keys beyond the digits 0 to 9, by their index in the keypad.
inline constexpr std::int16_t clearKey = drill::keypad::clearKey;
inline constexpr std::int16_t pointKey = drill::keypad::pointKey;
inline constexpr std::int16_t keyCount = drill::keypad::keyCount;

enum class Focus : std::int32_t { Entry = 0, SubmittedBox = 1, Button = 2, Elsewhere = 3 };
enum class Key : std::int32_t { Character = 0, Return = 1, Escape = 2, Other = 3 };
enum class Action : std::int32_t {
    Ignore = 0,        // the focused control or the platform handles the key as usual
    PressKeypad = 1,   // press keypad key `keypadKey`
    ClickFocused = 2,  // press the focused button
    Submit = 3,        // press 入力
    Refuse = 4,        // nothing happens; a screen reader hears a hint
};

struct Outcome
{
    Action action = Action::Ignore;
    std::int16_t keypadKey = -1;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// `character` is the one UTF-16 code unit a Character key types.
Outcome onKey(Key key, char16_t character, bool withCommandModifier, Focus focus);

}  // namespace session::keyboard
