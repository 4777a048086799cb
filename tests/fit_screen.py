#!/usr/bin/python3
"""Starts the real program on a screen too small for its window at the
desktop's scale, as a pupil with low vision has it, and reads it over AT-SPI.

Usage: fit_screen.py PROGRAM [ARGUMENT]  (QT_SCALE_FACTOR as the desktop sets it)

Every control's rectangle, and the window's, must lie on the screen, at the
place the window's layout gives it scaled as one piece; a real click at the
middle of 入力 must press it (the empty entry is marked wrong). With
--high-contrast the tank must be drawn in the high-contrast colours only.

Qt 6.4, like GTK 3, gives AT-SPI extents in the desktop's logical pixels:
each is the screen's rectangle divided by the scale factor. The window's X
geometry shows that they match what is drawn.
"""

import os
import subprocess
import sys
import time

import pyatspi
from Xlib import X
from Xlib import display as xdisplay

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "support"))
from atspi_checks import check, descendants, report, wait_for  # noqa: E402

# The described layout, in pixels of the 792 x 573 client area.
CLIENT = (792, 573)
SUBMIT = (552, 448, 145, 33)
TANK = (20, 150, 372, 242)
HIGH_CONTRAST = {(0, 0, 0), (128, 128, 128), (255, 0, 255), (0, 255, 255), (255, 255, 255)}

def extents(node, factor):
    """The node's rectangle in screen pixels."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return tuple(round(v * factor) for v in (box.x, box.y, box.width, box.height))


def x_geometry(pid):
    """The program's window as the X server has it (left, top, width, height),
    or None while it is not shown."""
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", "^Form1$"],
                           capture_output=True, text=True).stdout.split()
    if not found:
        return None
    connection = xdisplay.Display()
    try:
        window = connection.create_resource_object("window", int(found[0]))
        size = window.get_geometry()
        corner = window.translate_coords(connection.screen().root, 0, 0)
        # translate_coords gives the root's origin in the window's coordinates.
        return (-corner.x, -corner.y, size.width, size.height)
    finally:
        connection.close()


def screen_size():
    connection = xdisplay.Display()
    try:
        root = connection.screen()
        return root.width_in_pixels, root.height_in_pixels
    finally:
        connection.close()


def colours_in(left, top, width, height):
    connection = xdisplay.Display()
    try:
        root = connection.screen().root
        data = root.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF).data
    finally:
        connection.close()
    return {(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)}


def main():
    program, arguments = sys.argv[1], sys.argv[2:]
    factor = float(os.environ.get("QT_SCALE_FACTOR", "1"))
    screen = screen_size()
    pyatspi.Registry.getDesktop(0).childCount
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    drill = subprocess.Popen([program, *arguments], env=env, stderr=subprocess.DEVNULL)

    def application():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == drill.pid and app.childCount > 0:
                return app
        return None

    try:
        app = wait_for("the program on the accessibility bus", application)
        window = app.getChildAtIndex(0)
        # A window manager frames the window after it shows, and the window
        # may be laid out again then: wait until its accessible extents
        # agree with its X geometry.
        def settled():
            window.clearCache()
            drawn = x_geometry(drill.pid)
            return drawn if drawn and all(abs(p - q) <= 2 for p, q in zip(drawn, extents(window, factor))) else None

        drawn = wait_for("the window's extents to match its X window", settled)
        left, top, width, height = drawn
        check(left >= 0 and top >= 0 and left + width <= screen[0] and top + height <= screen[1],
              f"window at {drawn} leaves the {screen[0]} x {screen[1]} screen")
        scale = width / CLIENT[0]
        check(scale < factor, f"the window is {width} px wide: not scaled down to fit")

        controls = [node for node in descendants(app)
                    if node.getRoleName() in ("push button", "text", "label", "image")]
        check(len(controls) == 15 + 22 + 6 + 1, f"{len(controls)} controls")
        for node in controls:
            x, y, w, h = extents(node, factor)
            check(w > 0 and h > 0 and x >= 0 and y >= 0 and x + w <= screen[0] and y + h <= screen[1],
                  f"{node.getRoleName()} {node.name!r} at {(x, y, w, h)} is not wholly on the screen")

        submit = [node for node in controls if node.getRoleName() == "push button" and node.name == "入力"][0]
        x, y, w, h = extents(submit, factor)
        expected = [left + SUBMIT[0] * scale, top + SUBMIT[1] * scale, SUBMIT[2] * scale, SUBMIT[3] * scale]
        check(all(abs(a - b) <= 2 for a, b in zip((x, y, w, h), expected)),
              f"入力 at {(x, y, w, h)}, not at {[round(v) for v in expected]} of the scaled layout")
        subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)
        wait_for("the mark of a click on 入力",
                 lambda: [node for node in descendants(app) if node.name == "1問目 不正解"])

        if "--high-contrast" in arguments:
            tank = [round(v * scale) for v in TANK]
            seen = colours_in(left + tank[0], top + tank[1], tank[2], tank[3])
            check(seen <= HIGH_CONTRAST, f"colours outside the high-contrast palette: {seen - HIGH_CONTRAST}")
            check({(255, 0, 255), (128, 128, 128)} <= seen, f"no bright magenta block or grey shadow: {seen}")
        summary = f"window {width} x {height} at ({left}, {top}), 入力 at {(x, y, w, h)}"
    finally:
        drill.terminate()
        drill.wait(10)

    report(f"fits the {screen[0]} x {screen[1]} screen: {summary}")


if __name__ == "__main__":
    main()
