"""Reads the running game over AT-SPI as a screen reader would, and plays it through the tree.

Checks the main window's tree (roles, names, values, states and actions), presses Roll through
its action and waits for the announcement of the stopped reels, opens the Top 10 by its key and
reads its list and the announced verdict, then leaves through the title bar's "Exit the game".
Prints one line per check; exits non-zero when any fails.
"""

import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Newer AT-SPI bindings prefer other spellings of the interface getters; these still work.
warnings.filterwarnings("ignore", category=DeprecationWarning)

GAME = "Orvanta Luckwell"
FRUITS = {"Watermelon", "Grapes", "Pineapple", "Plum", "Pear", "Orange", "Lemon", "Cherries"}
failures = 0
heard = []


def check(ok, what):
    global failures
    print(("ok: " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures += 1


def children(obj):
    return [obj.get_child_at_index(i) for i in range(obj.get_child_count())]


def role(obj):
    return obj.get_role_name()


def states(obj):
    return obj.get_state_set()


def wait_for(find, timeout):
    """What find returns once it is not None, looked for every 0.1 s; None after timeout
    seconds. find is tried at least once, and once more after the deadline has passed."""
    end = time.time() + timeout
    while True:
        found = find()
        if found is not None or time.time() >= end:
            return found
        time.sleep(0.1)


def find_app(timeout=20.0):
    def app_on_bus():
        return next((a for a in children(Atspi.get_desktop(0)) if a is not None and a.get_name() == GAME), None)

    return wait_for(app_on_bus, timeout)


def find_window(app, name, timeout=20.0):
    return wait_for(lambda: next((w for w in children(app) if w is not None and w.get_name() == name), None), timeout)


def wait_closed(app, name, timeout):
    return wait_for(lambda: True if find_window(app, name, 0) is None else None, timeout) is not None


def on_event(event):
    # A notification that shows is what a reader speaks; its name is the message.
    try:
        if event.source.get_role() == Atspi.Role.NOTIFICATION and event.detail1 == 1:
            heard.append(event.source.get_name())
    except GLib.Error:
        pass


def wait_heard(count, timeout):
    ctx = GLib.MainContext.default()
    end = time.time() + timeout
    while True:
        while ctx.pending():
            ctx.iteration(False)
        if len(heard) >= count or time.time() >= end:
            return len(heard) >= count
        time.sleep(0.02)


def press(obj):
    action = obj.get_action_iface()
    for i in range(action.get_n_actions()):
        if action.get_action_name(i) in ("Press", "press", "Toggle", "toggle"):
            return action.do_action(i)
    return False


def action_names(obj):
    action = obj.get_action_iface()
    if action is None:
        return []
    return [action.get_action_name(i) for i in range(action.get_n_actions())]


def key_binding(obj, name):
    action = obj.get_action_iface()
    for i in range(action.get_n_actions()):
        if action.get_action_name(i) == name:
            return action.get_key_binding(i)
    return None


def value_of(obj):
    v = obj.get_value_iface()
    return None if v is None else v.get_current_value()


def main():
    listener = Atspi.EventListener.new(on_event)
    listener.register("object:state-changed:showing")

    app = find_app()
    check(app is not None, "the game is on the AT-SPI bus")
    if app is None:
        return
    frame = find_window(app, GAME)
    check(frame is not None and role(frame) == "frame", "the main window is a frame named " + GAME)
    if frame is None:
        return
    kids = children(frame)
    tree = [(role(k), k.get_name()) for k in kids]
    print("tree: " + "; ".join("%s '%s'" % t for t in tree), flush=True)

    check(tree[0] == ("push button", "Open menu"), "the menu icon is a button named Open menu")
    check(tree[1] == ("status bar", GAME), "the header line is a status bar")
    check(tree[2:5] == [("push button", "Shrink"), ("push button", "Center"), ("push button", "Exit the game")],
          "the title-bar glyphs are buttons named Shrink, Center, Exit the game")
    captions = kids[5:15:2]
    counters = kids[6:15:2]
    check([c.get_name() for c in captions] == ["Money:", "Last:", "Won:", "Total:", "Bet:"],
          "each counter follows its caption")
    check([c.get_name() for c in counters] == ["Money", "Last", "Won", "Total", "Bet"]
          and all(role(c) == "label" for c in counters), "the counters are labels named by their captions")
    check([value_of(c) for c in counters] == [20.0, 0.0, 0.0, 0.0, 1.0], "the counters' values are 20, 0, 0, 0, 1")
    check([c.get_text(0, -1) for c in counters] == ["20", "0", "0", "0", "1"], "the counters' text is their number")
    cells = kids[15:24]
    check(all(role(c) == "image" and c.get_name() in FRUITS for c in cells),
          "the nine reel cells in view are images named by their fruit")
    locks = kids[24:27]
    check([l.get_name() for l in locks] == ["Lock roll 1", "Lock roll 2", "Lock roll 3"], "the locks are named")
    check(all(not states(l).contains(Atspi.StateType.SENSITIVE) for l in locks),
          "the locks are unavailable at start-up")
    check(all(not states(l).contains(Atspi.StateType.CHECKED) for l in locks), "no reel is held at start-up")
    commands = kids[27:31]
    check([(role(c), c.get_name()) for c in commands]
          == [("push button", "Roll"), ("push button", "Take"), ("push button", "Bet"), ("push button", "Double")],
          "the command buttons are push buttons named Roll, Take, Bet, Double")
    check(key_binding(commands[0], "Press") == "Alt+R", "Roll's access key is Alt+R")
    check(commands[1].get_description() == "Move your won credits to money", "Take is described by its hover help")
    check(role(kids[-1]) == "notification", "the window has a notification for its announcements")

    # Roll through the tree, as a reader's "press" would, and hear the reels stop.
    check(press(commands[0]), "Roll can be pressed through AT-SPI")
    got = wait_heard(1, 30)
    check(got, "the end of the spin is announced")
    if got:
        said = heard[0]
        row = said.split(". Won ")[0].split(", ")
        check(len(row) == 3 and all(f in FRUITS for f in row), "the announcement reads the middle row: " + said)
        middle = [c.get_name() for c in cells[3:6]]
        check(row == middle, "the announced row is the middle row of the tree")
    money = value_of(counters[0])
    won = value_of(counters[2])
    check(money == 19.0, "the roll took its bet from the money (now %s, won %s)" % (money, won))

    # The Top 10 by its key, as the keyboard player opens it: the key goes to the game's window,
    # focused first (there is no window manager to do it). The display's keyboard has the key.
    subprocess.run(["timeout", "10", "xdotool", "search", "--name", "^%s$" % GAME, "windowfocus", "--sync"],
                   check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "section"], check=False)
    top = find_window(app, "TOP 10 of Orvanta Luckwell", 20.0)
    check(top is not None and role(top) == "dialog", "the Top 10 is a dialog")
    if top is not None:
        parts = children(top)
        rows = parts[0]
        check(role(rows) == "list" and rows.get_name() == "All time best scores", "the Top 10 is a list")
        items = children(rows)
        check(len(items) == 10 and all(role(i) == "list item" and i.get_name() == "Lady Luck, 10" for i in items),
              "its ten rows read name and score")
        check(wait_heard(2, 20) and heard[1].startswith("Your score ("), "the verdict is announced: " +
              (heard[1] if len(heard) > 1 else "nothing"))
        close = [p for p in parts if p.get_name() == "Close"]
        check(len(close) == 1 and press(close[0]), "Close can be pressed")
        check(wait_closed(app, "TOP 10 of Orvanta Luckwell", 20), "Close closes the Top 10")

    check(press(kids[4]), "Exit the game can be pressed")


if __name__ == "__main__":
    main()
    sys.exit(1 if failures else 0)
