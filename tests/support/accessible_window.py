#!/usr/bin/python3
"""The drill's window read over AT-SPI, as a screen reader reads it.

Imported by the Python tests; run from the shell tests as

    accessible_window.py registry
        brings up the accessibility bus and its registry, before the program
        starts, so that the program finds them both when it registers itself;
    accessible_window.py box PID X Y TEXT
        waits until the text box at client place (X, Y) of the program PID
        holds exactly TEXT, and fails with what it holds if it never does.

The program must run with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, in the same D-Bus
session.
"""

import sys
import time

import pyatspi
from gi.repository import GLib


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=20.0):
    """Polls probe until it returns something true, letting AT-SPI events in."""
    deadline = time.monotonic() + timeout
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


class AccessibleWindow:
    """The top-level window of the program with process id pid, and its
    controls found by their places in its client area."""

    def __init__(self, pid):
        self.pid = pid
        self.frame = wait_for("the program's accessible window", self._find_frame)

    def _find_frame(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.pid and app.childCount > 0:
                return app.getChildAtIndex(0)
        return None

    def _controls(self):
        """Every accessible control by its place in the client area."""
        self.frame.clearCache()
        frame = self.frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        places = {}
        stack = [self.frame.getChildAtIndex(i) for i in range(self.frame.childCount)]
        while stack:
            node = stack.pop()
            node.clearCache()
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            places.setdefault((box.x - frame.x, box.y - frame.y), []).append(node)
            stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        return places

    def control(self, place, role):
        for node in self._controls().get(place, []):
            if node.getRoleName() == role:
                return node
        raise Failure(f"no {role} at {place}")

    def label(self, place):
        return self.control(place, "label").name

    def box_text(self, place):
        return self.control(place, "text").queryText().getText(0, -1)

    def picture_description(self):
        """The description of the picture's graphic."""
        for nodes in self._controls().values():
            for node in nodes:
                if node.getRoleName() == "image" and node.description:
                    return node.description
        return None

    def is_active(self):
        """Whether the program has taken the window's activation: its toolkit
        marks the window active in the same step as it tells the window."""
        self.frame.clearCache()
        return self.frame.getState().contains(pyatspi.STATE_ACTIVE)


def wait_for_box(pid, place, text):
    window = AccessibleWindow(pid)
    try:
        wait_for(f"{text!r} in the box at {place}", lambda: window.box_text(place) == text)
    except Failure as failure:
        raise Failure(f"{failure}; it holds {window.box_text(place)!r}") from None


def main(args):
    try:
        if args == ["registry"]:
            pyatspi.Registry.getDesktop(0).childCount
        elif len(args) == 5 and args[0] == "box":
            wait_for_box(int(args[1]), (int(args[2]), int(args[3])), args[4])
        else:
            sys.exit(__doc__)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
