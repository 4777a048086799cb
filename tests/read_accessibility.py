"""Reads the drill's window over AT-SPI, as a screen reader does.

Brings up the accessibility bus, then starts the program (given as the only
argument).
Checks the names a screen reader speaks, the picture's description, and after
a press of 入力 made over the bus, the first mark's name and the notification
that carries the result. Run inside a D-Bus session on an X display.
"""

import os
import re
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "support"))
from atspi_checks import check, descendants, report, wait_for  # noqa: E402

def find_application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.childCount and app.name == "浮力の練習":
            return app
    return None


def by_role_and_name(app, role, name):
    return [node for node in descendants(app) if node.getRoleName() == role and node.name == name]


def main():
    program = sys.argv[1]
    # Asking for the desktop brings up the accessibility bus and its registry,
    # so that the program finds them both when it registers itself.
    pyatspi.Registry.getDesktop(0).childCount
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    drill = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)
    try:
        app = wait_for("an application named 浮力の練習 on the accessibility bus", find_application)
        window = app.getChildAtIndex(0)
        check(window.name == "浮力の練習", "window is named %r" % window.name)

        buttons = {node.name for node in descendants(app) if node.getRoleName() == "push button"}
        expected = {"入力", "次", "終了", "小数点", "クリア"} | {str(d) for d in range(10)}
        check(buttons == expected, "button names %s" % sorted(buttons))

        pictures = [node for node in descendants(app) if node.getRoleName() == "image"]
        check(len(pictures) == 1, "%d images" % len(pictures))
        description = pictures[0].description if pictures else ""
        check(pictures and pictures[0].name == "問題の図、" + description,
              "picture named %r" % (pictures and pictures[0].name))
        check(re.fullmatch(r"横[1-6]cm、奥行き[1-4]cm、高さ[2-4]cmの物体が、水面から(0\.5|1|1\.5)cm出ています",
                           description), "picture described as %r" % description)

        entries = [node.name for node in descendants(app)
                   if node.getRoleName() == "text" and node.name.endswith("の答えを入力")]
        check(len(entries) == 1 and entries[0][:-6] in {"浮力", "圧力", "力", "体積"}, "entry boxes %s" % entries)
        marks = [node.name for node in descendants(app) if re.fullmatch(r"\d+問目 .+", node.name or "")]
        check(marks == ["%d問目 まだ" % n for n in range(1, 11)], "marks before a submit: %s" % marks)

        # 入力 with an empty entry: the first question is marked wrong.
        submit = by_role_and_name(app, "push button", "入力")[0]
        action = submit.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        action.doAction(names.index("press"))
        wait_for("the first mark named 1問目 不正解", lambda: by_role_and_name(app, "text", "1問目 不正解"))
        notices = wait_for("a notification 1問目 不正解",
                           lambda: by_role_and_name(app, "notification", "1問目 不正解"))
        check(notices[0].getState().contains(pyatspi.STATE_SHOWING), "the notification is not showing")
        check(by_role_and_name(app, "text", "2問目 まだ"), "the second mark changed")
    finally:
        drill.terminate()
        drill.wait(10)

    report("accessibility bus: names, picture description and the mark after 入力 as expected")


if __name__ == "__main__":
    main()
