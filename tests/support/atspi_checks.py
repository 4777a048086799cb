"""What the scripts that read the real program over AT-SPI share: checks that
collect their failures, waiting for a sign from the program, and walking its
accessible tree."""

import sys
import time

from gi.repository import GLib

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def wait_for(what, probe, timeout=20.0):
    """Polls probe until it returns something true, letting AT-SPI events in;
    ends the script with a failure naming what never came."""
    deadline = time.monotonic() + timeout
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            sys.exit(f"FAIL: timed out waiting for {what}")
        time.sleep(0.05)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def report(passed):
    """Prints every failure and exits with 1, or prints what passed."""
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if failures:
        sys.exit(1)
    print(passed)
