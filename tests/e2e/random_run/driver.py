#!/usr/bin/env python3
"""Drives Kelvora's main window with a seeded stream of random mouse and
keyboard events through xdotool.

The whole plan of actions is drawn from the seed before the first event, so
a run can be replayed from its seed and resumed at any event after the
program has been started again. Actions are written in the main window's own
pixels and placed on the screen where the window is when their batch starts;
an action that moves the window ends its batch.

What the stream leaves out, since each ends the program or leaves the window
where no further input reaches it: the caption buttons (close, minimise,
maximise), Escape and Enter while no drop-down list, menu or box is open, the
system menu's items other than the About box, and double clicks in the
caption band. Escape and Enter are sent only once the driver has seen the
list, menu or box open.

Exit status: 0 when every event was sent; 3 when the program ended (its
status is the caller's to judge), with the number of the next event on
standard output; 1 when the program stopped answering.
"""

import argparse
import random
import subprocess
import sys
import time

EDGE, CAPTION, PAGE_TOP = 3, 26, 120
WIDTH, HEIGHT = 806, 627
SCREEN = (1280, 1024)
ITEM_HEIGHT = 13
# Seconds the program may take to show a menu or a box: what the sanitizer
# build needs with every core of the machine busy, with room to spare.
ANSWER_TIMEOUT = 60.0
# A right click that meets the caption band while a list or menu that has
# just closed still holds the pointer is that popup's: once the menu has not
# shown for this long, the band is clicked again.
MENU_RETRY = 5.0
# A click planned on a list meets none when the page on show is not the one
# the plan guessed (a random click may have switched it): waited for briefly.
LIST_TIMEOUT = 3.0

# Per page: the drop-down lists (left, top, first item, last item) and the
# calculate button's left edge, in page pixels.
PAGES = [
    ([(178, 34, 6, 20), (333, 34, 0, 6), (523, 32, 1, 16), (678, 32, 0, 1)], 310),
    ([(178, 34, 1, 5), (356, 34, 0, 5), (548, 32, 1, 19), (726, 32, 0, 5),
      (152, 68, 1, 16), (297, 68, 0, 1)], 570),
    ([(123, 34, 7, 20), (325, 34, 0, 7), (535, 34, 0, 1)], 310),
    ([(150, 34, 1, 6), (305, 34, 0, 6), (520, 32, 1, 19), (673, 32, 0, 7),
      (150, 68, 0, 1)], 480),
]
BAND = (500, 100)  # a point of the caption band away from every child


# A press and a release; xdotool's own click waits a tenth of a second.
CLICK = ["mousedown", "1", "mouseup", "1"]


def client(x, y):
    return (EDGE + x, CAPTION + y)


def page_point(x, y):
    return client(x, PAGE_TOP + y)


def tab_point(n):
    return client(31 + n * 189 + 86, 101)


def list_centre(page, i):
    left, top, _, _ = PAGES[page][0][i]
    return page_point(left + 22, top + 10)


def list_item(page, i, index):
    left, top, _, _ = PAGES[page][0][i]
    return page_point(left + 20, top + 20 + 1 + index * ITEM_HEIGHT + ITEM_HEIGHT // 2)


class Plan:
    """The actions drawn from the seed. Each is (kind, events, payload):
    'chain' payloads are xdotool words with ('at', x, y) window points;
    the other kinds are run step by step by the driver."""

    def __init__(self, seed, events):
        self.rng = random.Random(seed)
        self.page = 0  # the page the plan believes is shown; a guess only
        self.actions = []
        total = 0
        while total < events:
            action = self.draw()
            self.actions.append(action)
            total += action[1]

    def draw(self):
        r = self.rng
        kind = r.choices(
            ["page_click", "list_mouse", "list_keys", "keys", "tab", "calculate", "hover",
             "drag", "system_menu"],
            weights=[20, 25, 8, 12, 12, 10, 8, 3, 2])[0]
        lists = PAGES[self.page][0]
        if kind == "page_click":
            x, y = r.randrange(0, 799), r.randrange(PAGE_TOP, PAGE_TOP + 457 + 20)
            return ("chain", 1, ["mousemove", ("at", *client(x, y)), *CLICK])
        if kind == "list_mouse":
            i = r.randrange(len(lists))
            count = lists[i][3] - lists[i][2] + 1
            index = r.randrange(count)
            return ("chain", 2, ["mousemove", ("at", *list_centre(self.page, i)), *CLICK,
                                 "sleep", "0.05",
                                 "mousemove", ("at", *list_item(self.page, i, index)),
                                 *CLICK, "sleep", "0.01"])
        if kind == "list_keys":
            i = r.randrange(len(lists))
            keys = [r.choice(["Down", "Up", "Home", "End", "Page_Down", "Page_Up"])
                    for _ in range(r.randrange(0, 5))]
            keys.append(r.choice(["Return", "Return", "Escape", "F4", "alt+Up"]))
            return ("list_keys", 1 + len(keys), (list_centre(self.page, i), keys))
        if kind == "keys":
            keys = [r.choice(["Tab", "shift+Tab", "Up", "Down", "Left", "Right", "Home", "End",
                              "F4", "alt+Down", "space"]) for _ in range(r.randrange(1, 4))]
            return ("chain", len(keys), ["key", "--delay", "5", *keys])
        if kind == "tab":
            self.page = r.randrange(4)
            return ("chain", 1, ["mousemove", ("at", *tab_point(self.page)), *CLICK])
        if kind == "calculate":
            left = PAGES[self.page][1]
            return ("chain", 1, ["mousemove", ("at", *page_point(left + 73, 78)), *CLICK])
        if kind == "hover":
            x, y = r.randrange(0, WIDTH), r.randrange(CAPTION, HEIGHT)
            return ("chain", 1, ["mousemove", ("at", x, y)])
        if kind == "drag":
            return ("drag", 1, (r.randrange(-120, 121), r.randrange(-90, 91)))
        # The system menu from a right click in the caption band: closed
        # again, or its last item, the About box, which is then closed by
        # Enter or Escape.
        ending = r.choice(["Escape", "about:Return", "about:Escape"])
        return ("system_menu", 3 if ending.startswith("about") else 2, ending)


class Driver:
    def __init__(self, pid, window, log):
        self.pid, self.window, self.log = pid, window, log
        self.origin = (0, 0)

    def alive(self):
        try:
            with open(f"/proc/{self.pid}/stat") as f:
                return f.read().rsplit(")", 1)[1].split()[0] != "Z"
        except OSError:
            return False

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *words], capture_output=True, text=True).stdout

    def windows(self):
        out = self.xdotool("search", "--onlyvisible", "--pid", str(self.pid))
        return [w for w in out.split() if w]

    def geometry(self):
        out = subprocess.run(["xwininfo", "-id", self.window], capture_output=True,
                             text=True).stdout
        values = {}
        for line in out.splitlines():
            line = line.strip()
            for key in ("Absolute upper-left X:", "Absolute upper-left Y:", "Width:",
                        "Height:", "Map State:"):
                if line.startswith(key):
                    values[key] = line[len(key):].strip()
        if "Width:" not in values:
            return None
        return (int(values["Absolute upper-left X:"]), int(values["Absolute upper-left Y:"]),
                int(values["Width:"]), int(values["Height:"]), values.get("Map State:"))

    def wait_until(self, what, condition, timeout=ANSWER_TIMEOUT):
        deadline = time.monotonic() + timeout
        while not condition():
            if not self.alive():
                raise ProgramEnded()
            if time.monotonic() > deadline:
                raise NoAnswer(what)
            time.sleep(0.01)

    def words(self, chain):
        out = []
        for word in chain:
            if isinstance(word, tuple):
                out += [str(self.origin[0] + word[1]), str(self.origin[1] + word[2])]
            else:
                out.append(word)
        return out

    def place(self):
        g = self.geometry()
        if g is None:
            if not self.alive():
                raise ProgramEnded()
            raise NoAnswer("the main window to be there")
        self.origin = (g[0], g[1])
        return g

    def settle(self):
        """Closes whatever list, menu or box is open, by Escape once it is
        seen open, and waits until only the main window shows."""
        for _ in range(6):
            if len(self.windows()) <= 1:
                return
            before = len(self.windows())
            self.xdotool("key", "Escape")
            try:
                self.wait_until("Escape to close a list, menu or box",
                                lambda: len(self.windows()) < before)
            except NoAnswer:
                continue
        if len(self.windows()) > 1:
            raise NoAnswer("the open lists, menus and boxes to close")

    def answers(self):
        """The system menu opens on a right click in the caption band and
        closes on Escape: the program is handling input. Nothing on the page
        changes."""
        self.open_system_menu()
        self.settle()

    def open_system_menu(self):
        """A right click in the caption band, until the system menu shows."""
        self.settle()
        deadline = time.monotonic() + ANSWER_TIMEOUT
        while True:
            self.place()
            self.xdotool("mousemove", str(self.origin[0] + BAND[0]),
                         str(self.origin[1] + BAND[1]), "click", "3")
            try:
                self.wait_until("the system menu to open", lambda: len(self.windows()) >= 2,
                                timeout=min(MENU_RETRY, deadline - time.monotonic()))
                return
            except NoAnswer:
                if time.monotonic() >= deadline:
                    raise
                if len(self.windows()) >= 2:
                    return

    def run(self, action):
        kind, _, payload = action
        if kind == "chain":
            self.xdotool(*self.words(payload))
        elif kind == "list_keys":
            (x, y), keys = payload
            self.xdotool("mousemove", str(self.origin[0] + x), str(self.origin[1] + y),
                         *CLICK)
            try:
                self.wait_until("the list to drop down", lambda: len(self.windows()) >= 2,
                                timeout=LIST_TIMEOUT)
            except NoAnswer:
                return  # the click met no list: the page is not the one planned
            self.xdotool("key", "--delay", "5", *keys)
            self.settle()
        elif kind == "drag":
            g = self.place()
            dx = max(-g[0], min(SCREEN[0] - WIDTH - g[0], payload[0]))
            dy = max(-g[1], min(SCREEN[1] - HEIGHT - g[1], payload[1]))
            bx, by = self.origin[0] + BAND[0], self.origin[1] + BAND[1]
            steps = ["mousemove", str(bx), str(by), "mousedown", "1", "sleep", "0.15"]
            for s in range(1, 6):
                steps += ["mousemove", str(bx + dx * s // 5), str(by + dy * s // 5),
                          "sleep", "0.02"]
            steps += ["mouseup", "1", "sleep", "0.05"]
            self.xdotool(*steps)
            self.place()
        elif kind == "system_menu":
            self.open_system_menu()
            if payload == "Escape":
                self.xdotool("key", "Escape")
            else:
                self.xdotool("key", "--delay", "20", "Up", "Return")
                self.wait_until("the About box", lambda: self.xdotool(
                    "search", "--onlyvisible", "--pid", str(self.pid),
                    "--name", "^关于 Kelvora$").strip() != "")
                self.xdotool("key", payload.split(":")[1])
            try:
                self.wait_until("the menu or box to close", lambda: len(self.windows()) == 1)
            except NoAnswer:
                # A key sent the moment the menu showed has been seen lost
                # (the menu stays open, the program goes on): say so and
                # close what is open, which fails if the program no longer
                # answers.
                print("random run: a key sent to the system menu or the About box was lost",
                      file=sys.stderr)
                self.settle()


class ProgramEnded(Exception):
    pass


class NoAnswer(Exception):
    pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--events", type=int, required=True)
    parser.add_argument("--start", type=int, default=0, help="first event to send")
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--window", required=True)
    parser.add_argument("--batch", type=int, default=40, help="events per xdotool call")
    parser.add_argument("--check-every", type=int, default=400,
                        help="events between checks that the program answers")
    args = parser.parse_args()

    plan = Plan(args.seed, args.events)
    driver = Driver(args.pid, args.window, sys.stderr)
    sent = 0
    batch, batch_events = [], 0
    last_check = args.start
    try:
        driver.place()
        for action in plan.actions:
            if sent < args.start:
                sent += action[1]
                continue
            if action[0] == "chain":
                batch += driver.words(action[2])
                batch_events += action[1]
                if batch_events < args.batch:
                    sent += action[1]
                    continue
                driver.xdotool(*batch)
                batch, batch_events = [], 0
            else:
                if batch:
                    driver.xdotool(*batch)
                    batch, batch_events = [], 0
                driver.run(action)
            sent += action[1]
            if not driver.alive():
                raise ProgramEnded()
            g = driver.place()
            if g[4] != "IsViewable" or (g[2], g[3]) != (WIDTH, HEIGHT):
                raise NoAnswer(f"the main window to stay shown at {WIDTH} x {HEIGHT} "
                               f"(it is {g[2]} x {g[3]}, {g[4]})")
            if sent - last_check >= args.check_every:
                driver.answers()
                last_check = sent
                print(f"random run: {sent} events sent", file=sys.stderr)
        if batch:
            driver.xdotool(*batch)
        driver.answers()
    except ProgramEnded:
        print(sent)
        return 3
    except NoAnswer as e:
        print(f"random run: no answer at event {sent}: waited for {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
