"""What the scripts that check the real program over AT-SPI and report every
failure at the end share: checks that collect their failures, waiting for a
sign from the program, and walking its accessible tree."""

import sys

from accessible_window import Failure
from accessible_window import wait_for as wait_for_sign

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def wait_for(what, probe, timeout=20.0):
    """Polls probe until it returns something true, letting AT-SPI events in;
    ends the script with a failure naming what never came."""
    try:
        return wait_for_sign(what, probe, timeout)
    except Failure as failure:
        sys.exit(f"FAIL: {failure}")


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
