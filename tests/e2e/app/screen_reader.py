"""Kelvora as a screen reader sees it, over the accessibility bus.

Walks the tree of the running program with pyatspi and uses it as a screen
reader's user would: reads the tabs and the lists of the page on show,
changes a list through its accessible selection and reads the summary line,
presses 奖金计算 through its action and reads the total and the result rows,
follows the focus after Tab, opens the About box through the system menu's
item and reads it, does the same with 号码对奖 and presses a ball of its
grid, and ends the program with the close button's action.
Exits 0 when all holds; otherwise prints what did not and exits 1.

    screen_reader.py
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 20


def fail(message):
    print("screen_reader: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe):
    """Polls probe until it answers something true; fails after TIMEOUT."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        try:
            answer = probe()
        except Exception:  # an object that went away while it was asked
            answer = None
        if answer:
            return answer
        if time.monotonic() > deadline:
            fail("waited in vain for " + what)
        time.sleep(0.1)


def expect(what, got, wanted):
    if got != wanted:
        fail("%s: got %r, wanted %r" % (what, got, wanted))


def descendants(root, role=None):
    found = []

    def visit(node):
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is None:
                continue
            if role is None or child.getRole() == role:
                found.append(child)
            # A list's items are read through its combo box.
            if child.getRole() != pyatspi.ROLE_LIST:
                visit(child)

    visit(root)
    return found


def named(root, role, name):
    for node in descendants(root, role):
        if node.name == name:
            return node
    return None


def text_of(node):
    return node.queryText().getText(0, -1)


def chosen(combo):
    child = combo.querySelection().getSelectedChild(0)
    return child.name if child else None


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "kelvora":
            return app
    return None


def window(app, role, name):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getRole() == role and child.name == name:
            return child
    return None


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)


def heard_after(keys, kind, wanted):
    """The first event of kind after the keys for which wanted(event) holds."""
    heard = []
    sent = []

    def listen(event):
        if sent and wanted(event):
            heard.append(event)
            pyatspi.Registry.stop()

    def press():
        key(*keys)
        sent.append(True)
        return False

    pyatspi.Registry.registerEventListener(listen, kind)
    GLib.timeout_add(500, press)
    GLib.timeout_add(TIMEOUT * 1000, lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listen, kind)
    if not heard:
        fail("no %s after %s" % (kind, " ".join(keys)))
    return heard[0]


def focus_after(keys):
    """The object whose focus is reported after the keys."""
    event = heard_after(keys, "object:state-changed:focused", lambda e: e.detail1 == 1)
    return event.source


def main():
    app = wait_for("the program on the accessibility bus", program)
    frame = wait_for("the main window", lambda: window(app, pyatspi.ROLE_FRAME, "Kelvora"))

    tabs = [t.name for t in descendants(frame, pyatspi.ROLE_PAGE_TAB)]
    expect("the tabs", tabs, ["双色球复式奖金计算", "双色球胆拖奖金计算", "七乐彩复式奖金计算",
                              "七乐彩胆拖奖金计算"])
    first = named(frame, pyatspi.ROLE_PAGE_TAB, "双色球复式奖金计算")
    expect("the first tab is the chosen one",
           first.getState().contains(pyatspi.STATE_SELECTED), True)

    lists = [(c.name, chosen(c)) for c in descendants(frame, pyatspi.ROLE_COMBO_BOX)]
    expect("the lists of page 1", lists,
           [("购买红球号码个数", "6"), ("命中红球个数", "0"), ("购买篮球个数", "1"),
            ("命中篮球个数", "0")])
    summary = named(frame, pyatspi.ROLE_LABEL, "购买情况")
    expect("the summary line", text_of(summary), "共1注,￥2元")

    # 7 red numbers bought, through the list's accessible selection.
    red = named(frame, pyatspi.ROLE_COMBO_BOX, "购买红球号码个数")
    red.querySelection().selectChild(1)
    wait_for("the summary of 7 red numbers", lambda: text_of(summary) == "共7注,￥14元")
    expect("the list's value", chosen(red), "7")
    named(frame, pyatspi.ROLE_COMBO_BOX, "命中红球个数").querySelection().selectChild(6)
    named(frame, pyatspi.ROLE_COMBO_BOX, "命中篮球个数").querySelection().selectChild(1)
    wait_for("the hits chosen",
             lambda: chosen(named(frame, pyatspi.ROLE_COMBO_BOX, "命中篮球个数")) == "1")

    calculate = named(frame, pyatspi.ROLE_PUSH_BUTTON, "奖金计算")
    action = calculate.queryAction()
    expect("the calculate button's action", action.getName(0), "click")
    action.doAction(0)
    total = wait_for("the total", lambda: named(frame, pyatspi.ROLE_LABEL, "预测总奖金"))
    expect("the total's text", text_of(total), "￥7592662元")
    rows = [n.name for n in descendants(frame, pyatspi.ROLE_LABEL) if "等奖" in n.name]
    expect("the result rows", rows, ["一等奖, 1注, 单注奖金 ￥7574662元, 奖金 ￥7574662元",
                                     "三等奖, 6注, 单注奖金 ￥3000元, 奖金 ￥18000元"])

    # The focus given to the first list through its component; Tab moves it on.
    red.queryComponent().grabFocus()
    wait_for("the first list to take the focus",
             lambda: red.getState().contains(pyatspi.STATE_FOCUSED))
    focused = focus_after(["Tab"])
    expect("the object focused after Tab", (focused.getRole(), focused.name),
           (pyatspi.ROLE_COMBO_BOX, "命中红球个数"))
    expect("its focused state", focused.getState().contains(pyatspi.STATE_FOCUSED), True)

    # The About box, from the system menu: Alt+Space opens it, its item's
    # action chooses.
    key("alt+space")
    item = wait_for("the About item of the system menu",
                    lambda: named(app, pyatspi.ROLE_MENU_ITEM, "关于 Kelvora(A)..."))
    item.queryAction().doAction(0)
    about = wait_for("the About box", lambda: window(app, pyatspi.ROLE_DIALOG, "关于 Kelvora"))
    ok = wait_for("its OK button", lambda: named(about, pyatspi.ROLE_PUSH_BUTTON, "确定"))
    expect("OK is the default button", ok.getState().contains(pyatspi.STATE_IS_DEFAULT), True)
    expect("the version text", text_of(named(about, pyatspi.ROLE_LABEL, "Kelvora1.0 版")),
           "Kelvora1.0 版")
    expect("the site link", bool(named(about, pyatspi.ROLE_LINK, "Tesvane-福利彩票模拟购买平台")),
           True)
    expect("the program's icon", len(descendants(about, pyatspi.ROLE_IMAGE)), 1)
    ok.queryAction().doAction(0)
    wait_for("the About box to close",
             lambda: window(app, pyatspi.ROLE_DIALOG, "关于 Kelvora") is None)

    # 号码对奖, the same way: its fields by their labels, its grids of balls
    # as check boxes; a ball pressed through its action is taken.
    key("alt+space")
    item = wait_for("the 号码对奖 item of the system menu",
                    lambda: named(app, pyatspi.ROLE_MENU_ITEM, "号码对奖(C)..."))
    item.queryAction().doAction(0)
    ticket = wait_for("the 号码对奖 dialog", lambda: window(app, pyatspi.ROLE_DIALOG, "号码对奖"))
    wait_for("its fields", lambda: named(ticket, pyatspi.ROLE_TEXT, "彩票号码"))
    expect("its first lists", [c.name for c in descendants(ticket, pyatspi.ROLE_COMBO_BOX)][:2],
           ["彩种", "玩法"])
    expect("its number fields", [t.name for t in descendants(ticket, pyatspi.ROLE_TEXT)][:2],
           ["彩票号码", "开奖号码"])
    # Typing into the ticket's field tells what was typed, not the whole field.
    field = named(ticket, pyatspi.ROLE_TEXT, "彩票号码")
    field.queryComponent().grabFocus()
    wait_for("the ticket's field to take the focus",
             lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
    key("0", "1")
    wait_for("the first digit typed", lambda: text_of(field) == "01")
    typed = heard_after(["space"], "object:text-changed:insert", lambda e: e.source == field)
    expect("the text told as typed", (typed.detail1, typed.detail2, typed.any_data), (2, 1, " "))
    moved = heard_after(["Left"], "object:text-caret-moved", lambda e: e.source == field)
    expect("the caret told after Left", moved.detail1, 2)
    grid = named(ticket, pyatspi.ROLE_PANEL, "彩票号码选号")
    ball = [b for b in descendants(grid, pyatspi.ROLE_CHECK_BOX) if b.name == "07"][0]
    ball.queryAction().doAction(0)
    wait_for("ball 07 to be taken", lambda: ball.getState().contains(pyatspi.STATE_CHECKED))
    boxes = [b.name[:2] for b in descendants(ticket, pyatspi.ROLE_CHECK_BOX)
             if not b.name.isdigit()]
    expect("its check boxes, by the start of their texts", boxes, ["福运", "税后"])
    named(ticket, pyatspi.ROLE_PUSH_BUTTON, "关闭").queryAction().doAction(0)
    wait_for("the 号码对奖 dialog to close",
             lambda: window(app, pyatspi.ROLE_DIALOG, "号码对奖") is None)

    named(frame, pyatspi.ROLE_PUSH_BUTTON, "关闭").queryAction().doAction(0)


if __name__ == "__main__":
    main()
