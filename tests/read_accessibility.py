"""Reads the drill's window over AT-SPI, as a screen reader does.

Brings up the accessibility bus, then starts the program (given as the only
argument).
Checks the names a screen reader speaks, the picture's description, the
notification that says the first question once the window is active, the
entry read without the keypad's blanks after keypad presses made over the
bus, and after a press of 入力, the first mark's name and the notification
that says the result with the running total. Run inside a D-Bus session on an
X display with a window manager.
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


def press(app, name):
    button = by_role_and_name(app, "push button", name)[0]
    action = button.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    action.doAction(names.index("press"))


def notification(app):
    """The one notification, or None."""
    found = [node for node in descendants(app) if node.getRoleName() == "notification"]
    return found[0] if len(found) == 1 else None


QUESTIONS = {"物体にはたらく浮力は？": "グラムじゅう", "物体が受ける水からの圧力は？": "グラムじゅう毎平方センチ",
             "物体は水から受ける力は？": "グラムじゅう", "水中にある物体の体積は？": "立方センチ"}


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
        check(re.fullmatch(r"横[1-6]センチ、奥行き[1-4]センチ、高さ[2-4]センチの物体が、水面から(0\.5|1|1\.5)センチ出ています",
                           description), "picture described as %r" % description)

        # The first question, whole, once the window is active: what the
        # picture shows, how deep the block is sunk, the question and its unit.
        asked = [node.name for node in descendants(app) if node.getRoleName() == "label" and node.name in QUESTIONS]
        check(len(asked) == 1, "questions shown: %s" % asked)
        status = [node.name for node in descendants(app)
                  if node.getRoleName() == "label" and re.fullmatch(r"物体は [0-9.]+ｃｍ沈んでいます", node.name or "")]
        check(len(status) == 1, "status lines shown: %s" % status)
        if asked and status and description:
            sunk = status[0][len("物体は "):-len("ｃｍ沈んでいます")]
            arrival = "1問目。%sいて、%sセンチ沈んでいます。%s 単位は%s" % (
                description[:-len("います")], sunk, asked[0], QUESTIONS[asked[0]])
            first = wait_for("a notification %r" % arrival,
                             lambda: (lambda n: n if n is not None and n.name == arrival else None)(notification(app)))
            check(first.getState().contains(pyatspi.STATE_SHOWING), "the first question's notification is not showing")
            # Orca says "notification" before each but one of a status bar.
            check(first.parent.getRoleName() == "status bar", "the notification is in a %s" % first.parent.getRoleName())

        entries = [node.name for node in descendants(app)
                   if node.getRoleName() == "text" and node.name.endswith("の答えを入力")]
        check(len(entries) == 1 and entries[0][:-6] in {"浮力", "圧力", "力", "体積"}, "entry boxes %s" % entries)
        marks = [node.name for node in descendants(app) if re.fullmatch(r"\d+問目 .+", node.name or "")]
        check(marks == ["%d問目 まだ" % n for n in range(1, 11)], "marks before a submit: %s" % marks)

        # 2, the point and 5 keyed: the entry " 2. 5" is read "2.5".
        for key in ("2", "小数点", "5"):
            press(app, key)
        entry = [node for node in descendants(app) if node.getRoleName() == "text" and node.name in entries][0]
        wait_for("the entry read as 2.5", lambda: entry.queryText().getText(0, -1) == "2.5")
        wait_for("a notification 2.5 after the keys", lambda: by_role_and_name(app, "notification", "2.5"))

        # Cleared, then 入力 with the empty entry: the first question is marked wrong.
        press(app, "クリア")
        press(app, "入力")
        wait_for("the first mark named 1問目 不正解", lambda: by_role_and_name(app, "text", "1問目 不正解"))
        notices = wait_for("a notification 1問目、不正解。ここまで1問中0問正解",
                           lambda: by_role_and_name(app, "notification", "1問目、不正解。ここまで1問中0問正解"))
        check(notices[0].getState().contains(pyatspi.STATE_SHOWING), "the notification is not showing")
        check(by_role_and_name(app, "text", "2問目 まだ"), "the second mark changed")
    finally:
        drill.terminate()
        drill.wait(10)

    report("accessibility bus: names, picture description, the first question, the entry and the result after "
           "入力 as expected")


if __name__ == "__main__":
    main()
