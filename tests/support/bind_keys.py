#!/usr/bin/python3
"""Gives each character of the argument that no key of the X display types a
key of its own, on a key code that has no symbol.

xdotool types such a character by binding it to a spare key just for that key
press and unbinding it right after: a program that reads the keyboard map a
moment late sees another character or none. With the characters on keys of
their own, xdotool presses those keys as a keyboard layout that has them would.
Run it while the program is connected: an X server that loses its last client
starts afresh with its own keyboard map.
"""

import sys

from Xlib import display


def keysym(character):
    code = ord(character)
    return code if 0x20 <= code <= 0x7E or 0xA0 <= code <= 0xFF else 0x01000000 | code


def main(text):
    connection = display.Display()
    try:
        first = connection.display.info.min_keycode
        mapping = connection.get_keyboard_mapping(first, connection.display.info.max_keycode - first + 1)
        bound = {sym for row in mapping for sym in row}
        wanted = sorted({keysym(c) for c in text} - bound)
        free = [first + i for i, row in enumerate(mapping) if not any(row)]
        if len(wanted) > len(free):
            sys.exit(f"{len(wanted)} characters to bind and {len(free)} free key codes")
        for sym, code in zip(wanted, free):
            connection.change_keyboard_mapping(code, [(sym,) + (0,) * (len(mapping[0]) - 1)])
        connection.sync()
    finally:
        connection.close()


if __name__ == "__main__":
    main(sys.argv[1])
