#!/usr/bin/python3
"""Plays the real program on an X display, as a learner with a screen reader would.

Usage: play_drill.py PROGRAM [--window-manager]

Clicks go to the controls' places in the window as real X events (xdotool).
What the window shows is read from its accessibility tree over AT-SPI (status
line, question, picture description, boxes) and from the window's pixels (the
picture). Without --window-manager it answers all ten questions right and
expects ○ in every mark box and exit status 0 after the tenth 次. With it (a
window manager must be running) it minimises and restores the window on the
first question and expects the same problem back.
"""

import os
import re
import subprocess
import sys
import time
import traceback

from Xlib import X
from Xlib import display as xdisplay

# The tests leave the source tree as they found it: no compiled module beside the helper.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from accessible_window import AccessibleWindow, Failure, check, wait_for  # noqa: E402

WIDTH, HEIGHT = 792, 573

# Client-area places (left, top) of the controls, as the window lays them out.
STATUS_LINE = (440, 112)   # Label3
QUESTION = (440, 152)      # Label4
ANSWER_BOX = (544, 192)    # Text3
ENTRY = (552, 288)         # Text7
KEY_PLACES = {7: (552, 320), 8: (600, 320), 9: (648, 320),
              4: (552, 352), 5: (600, 352), 6: (648, 352),
              1: (552, 384), 2: (600, 384), 3: (648, 384),
              0: (552, 416), '.': (600, 416), 'clear': (648, 416)}
KEY_SIZE = (49, 33)
SUBMIT = (552, 448, 145, 33)
NEXT = (704, 448, 57, 33)
QUIT = (704, 8, 73, 33)


def mark_box(question):
    """Text2(question) after the load step has placed the score row."""
    return (50 + 32 * question, 477)


MAGENTA = (128, 0, 128)
CYAN = (0, 255, 255)
WHITE = (255, 255, 255)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True,
                          text=True).stdout.strip()


class Picture:
    """The window's pixels, and what the line drawing in them says."""

    def __init__(self, window_id):
        connection = xdisplay.Display()
        try:
            window = connection.create_resource_object("window", window_id)
            image = window.get_image(0, 0, WIDTH, HEIGHT, X.ZPixmap, 0xFFFFFFFF)
            self.data = image.data
        finally:
            connection.close()
        check(len(self.data) == 4 * WIDTH * HEIGHT, "the window's image is not 32 bits a pixel")

    def at(self, x, y):
        i = 4 * (y * WIDTH + x)
        blue, green, red = self.data[i], self.data[i + 1], self.data[i + 2]
        return (red, green, blue)

    def walk(self, x, y, dx, dy, colour, gap=3):
        """Follows a line of colour from (x, y) in steps of (dx, dy) and returns
        its last point; up to gap pixels in a row may be covered by later lines."""
        last = (x, y)
        missed = 0
        while 0 <= x < WIDTH and 0 <= y < HEIGHT and missed <= gap:
            if self.at(x, y) == colour:
                last, missed = (x, y), 0
            else:
                missed += 1
            x, y = x + dx, y + dy
        return last

    def scene(self, sunk):
        """Reads the tank, the water and the block off the drawing, and checks
        that the block is drawn sunk by sunk cm.

        The legend cube's front top edge runs along y = 80; the tank's back
        wall frame and its floor are white; the water surface's back edge is
        cyan at y = 150 + waterOffset. The block's back top edge T is the
        highest magenta row at x = 130 and ends at R = 130 + 33 x width; its
        top face's left edge runs 15 px per cm of depth down to the left, to
        the front face's left edge, which reaches 28 px per cm of height
        further down. Later lines cover some of these pixels: the front wall's
        three rows at y = 230..232 and single water rows, never two odd rows
        in four."""
        check(all(self.at(x, 80) == MAGENTA for x in range(33, 65)), "no legend cube")
        check(all(self.at(x, 309) == WHITE for x in range(340, 388)), "no back wall")
        check(all(self.at(x, 390) == WHITE for x in range(30, 300)), "no front wall")
        levels = [level for level in (1, 2, 3) if self.at(380, 150 + 14 * level) == CYAN]
        check(len(levels) == 1, f"water surface rows found for levels {levels}")
        water_offset = 14 * levels[0]

        top = next((y for y in range(110, 320) if self.at(130, y) == MAGENTA), None)
        check(top is not None, "no block in the tank")
        right, _ = self.walk(130, top, 1, 0, MAGENTA)
        front_left, front_top = self.walk(130, top, -1, 1, MAGENTA)
        slant = 130 - front_left
        check((right - 130) % 33 == 0 and slant % 15 == 0,
              f"block corners off the cube grid: right {right}, slant {slant}")
        above = (160 + water_offset - top) / 28

        height = above + sunk
        bottom = int(front_top + 28 * height)
        check(any(self.at(front_left, y) == MAGENTA for y in range(bottom - 3, bottom + 1)) and
              not any(self.at(front_left, y) == MAGENTA for y in range(bottom + 1, HEIGHT)),
              f"the block's front left edge does not end at y = {bottom}, {height} cm below its top")
        return {"waterLevel": levels[0], "width": (right - 130) // 33, "depth": slant // 15,
                "height": height, "heightAboveWater": above}


class Program(AccessibleWindow):
    """The running program: its process, its X window and its accessible tree."""

    def __init__(self, path, log):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("QT_QPA_PLATFORM", None)
        self.process = subprocess.Popen([path], env=env, stdout=log, stderr=log)
        found = xdotool("search", "--sync", "--onlyvisible", "--pid", self.process.pid, "--name", "^Form1$")
        self.window_id = int(found.split()[0])
        super().__init__(self.process.pid)

    def click(self, x, y, width, height):
        xdotool("mousemove", "--window", self.window_id, x + width // 2, y + height // 2, "click", "1")
        time.sleep(0.05)

    def press(self, key):
        x, y = KEY_PLACES[key]
        self.click(x, y, *KEY_SIZE)

    def picture(self):
        return Picture(self.window_id)

    def place(self):
        """Where the window stands on the screen."""
        geometry = dict(line.split("=") for line in
                        xdotool("getwindowgeometry", "--shell", self.window_id).splitlines())
        return (int(geometry["X"]), int(geometry["Y"]))

    def exit_status(self, timeout=20):
        return self.process.wait(timeout)


def number_text(x):
    """The answer as the keypad keys it: " 1. 5" for 1.5, " 1 2" for 12."""
    digits = f"{x:g}"
    return "".join("." if c == "." else " " + c for c in digits)


def read_problem(program, question):
    """Reads problem n and works out its answer from what the window offers."""
    status = program.label(STATUS_LINE)
    asked = program.label(QUESTION)
    match = re.fullmatch(r"物体は (\d+(?:\.5)?)ｃｍ沈んでいます", status)
    check(match, f"question {question}: status line {status!r}")
    sunk = float(match.group(1))

    scene = program.picture().scene(sunk)
    # The block's size comes from the picture's description; the drawing must show the same block.
    description = program.picture_description()
    check(description, f"question {question}: the picture has no description")
    said = re.fullmatch(r"横(\d)センチ、奥行き(\d)センチ、高さ(\d)センチの物体が、水面から(\d(?:\.5)?)センチ出ています",
                        description)
    check(said, f"question {question}: picture description {description!r}")
    width, depth, height, above = int(said[1]), int(said[2]), int(said[3]), float(said[4])
    check((width, depth, height, above) == (scene["width"], scene["depth"], scene["height"],
                                            scene["heightAboveWater"]),
          f"question {question}: described {description!r}, drawn {scene}")
    check(height - above == sunk, f"question {question}: described {description!r}, status {status!r}")

    answers = {"物体にはたらく浮力は？": width * depth * sunk, "物体が受ける水からの圧力は？": sunk,
               "物体は水から受ける力は？": width * depth * sunk, "水中にある物体の体積は？": width * depth * sunk}
    check(asked in answers, f"question {question}: unknown question {asked!r}")
    return {"status": status, "question": asked, "description": description, "scene": scene,
            "answer": answers[asked]}


def answer(program, question, value):
    """Keys in the answer, submits it and returns the mark it got."""
    typed = number_text(value)
    # A screen reader reads the boxes without the keypad's blanks: " 1. 5" as "1.5".
    read = typed.replace(" ", "")
    for c in read:
        program.press("." if c == "." else int(c))
    wait_for(f"the entry {typed!r}", lambda: program.box_text(ENTRY) == read)
    program.click(*SUBMIT)
    return wait_for(f"the mark of question {question}",
                    lambda: program.box_text(ANSWER_BOX) == read and program.box_text(mark_box(question)))


def check_centred(program):
    """On a bare X server the window stands where the program put it."""
    connection = xdisplay.Display()
    screen = connection.screen()
    screen_size = (screen.width_in_pixels, screen.height_in_pixels)
    connection.close()
    place = program.place()
    centred = ((screen_size[0] - WIDTH) / 2, (screen_size[1] - HEIGHT) / 2)
    check(abs(place[0] - centred[0]) <= 1 and abs(place[1] - centred[1]) <= 1,
          f"window at {place} on a {screen_size} screen, not centred at {centred}")
    print(f"window at {place}, centred on the {screen_size[0]}x{screen_size[1]} screen")


def play_ten(program):
    check_centred(program)
    for question in range(1, 11):
        # The answer box empties when 次 has made the next problem.
        wait_for(f"question {question}", lambda: program.box_text(ANSWER_BOX) == "" and
                 program.label(STATUS_LINE) != "")
        check(program.box_text(mark_box(question)) == "", f"question {question} is marked already")
        problem = read_problem(program, question)
        mark = answer(program, question, problem["answer"])
        check(mark == "○", f"question {question}: {problem['status']} {problem['question']} "
                           f"{problem['description']} {problem['scene']}: {problem['answer']:g} got {mark!r}")
        print(f"question {question}: {problem['status']}, {problem['description']}: {problem['question']} "
              f"{problem['answer']:g} ○", flush=True)
        program.click(*NEXT)
    status = program.exit_status()
    check(status == 0, f"exit status {status} after the tenth 次")
    print("ten questions answered right, exit status 0")


def left_of_the_answers(pixels):
    """The rows of the window left of the answer boxes and the keypad: the
    title, the picture, the status line, the question and the score row."""
    row = 4 * WIDTH
    return [pixels[y * row:y * row + 4 * ANSWER_BOX[0]] for y in range(HEIGHT)]


def minimise_and_restore(program):
    wait_for("the first problem", lambda: program.label(STATUS_LINE) != "")
    # The window manager activates a new window; the problem is read after that.
    wait_for("the window activated at the start", program.is_active)
    before = read_problem(program, 1)
    pixels = left_of_the_answers(program.picture().data)
    place = program.place()

    xdotool("windowminimize", "--sync", program.window_id)
    # Coming back counts only once the program has let go of its activation.
    wait_for("the minimised window deactivated", lambda: not program.is_active())
    xdotool("windowactivate", "--sync", program.window_id)
    wait_for("the window back on screen",
             lambda: str(program.window_id) in xdotool("search", "--onlyvisible", "--name", "^Form1$").split())
    # The window manager slides the window back in; clicks wait until it stands where it stood.
    wait_for("the window back in its place", lambda: program.place() == place)
    wait_for("the restored window activated", program.is_active)
    # A keypad key pressed after it shows that all the restoring has been handled.
    program.press(7)
    # Read without the keypad's blank, as a screen reader reads it.
    wait_for("the key pressed after restoring", lambda: program.box_text(ENTRY) == "7")
    after = read_problem(program, 1)
    for part in ("status", "question", "description", "scene"):
        check(after[part] == before[part], f"after restoring, {part} {after[part]!r} was {before[part]!r}")
    check(left_of_the_answers(program.picture().data) == pixels, "after restoring, the picture differs")
    check(program.box_text(mark_box(1)) == "", "after restoring, question 1 is marked")
    program.press("clear")
    wait_for("the entry cleared", lambda: program.box_text(ENTRY) == "")
    mark = answer(program, 1, after["answer"])
    check(mark == "○", f"after restoring, the answer {after['answer']:g} got {mark!r}")
    program.click(*QUIT)
    status = program.exit_status()
    check(status == 0, f"exit status {status} after 終　了")
    print("minimised and restored: the same problem, answered right, exit status 0")


def wait_for_window_manager():
    connection = xdisplay.Display()
    try:
        check_atom = connection.intern_atom("_NET_SUPPORTING_WM_CHECK")
        root = connection.screen().root
        wait_for("a window manager", lambda: root.get_full_property(check_atom, X.AnyPropertyType))
    finally:
        connection.close()


def main():
    path = sys.argv[1]
    with_window_manager = "--window-manager" in sys.argv[2:]
    if with_window_manager:
        wait_for_window_manager()
    log_path = os.path.join(os.environ.get("TMPDIR", "/tmp"), f"play_drill.{os.getpid()}.log")
    program = None
    with open(log_path, "w+") as log:
        try:
            program = Program(path, log)
            if with_window_manager:
                minimise_and_restore(program)
            else:
                play_ten(program)
        except Exception as failure:
            if not isinstance(failure, Failure):
                traceback.print_exc()
            log.seek(0)
            output = log.read()
            print(f"FAIL: {failure}" + (f"\nprogram output:\n{output}" if output else ""), file=sys.stderr)
            return 1
        finally:
            if program is not None and program.process.poll() is None:
                program.process.kill()
            os.unlink(log_path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
