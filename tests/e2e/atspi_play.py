"""Reads the running game over AT-SPI as a screen reader would, and plays it through the tree.

Checks the main window's tree (roles, names, values, states and actions), presses Roll through
its action and waits for the announcement of the stopped reels, doubles the win and hears the
outcome from the main window once the card window has closed, opens the menu by its key and the
paytable from it, opens the Top 10 by its key and reads its list and the announced verdict, then
leaves through the title bar's "Exit the game".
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
    # A notification that shows is what a reader speaks; its name is the message, kept with
    # the name of the window that said it.
    try:
        if event.source.get_role() == Atspi.Role.NOTIFICATION and event.detail1 == 1:
            heard.append((window_of(event.source), event.source.get_name()))
    except GLib.Error:
        pass


def wait_heard(count, timeout):
    end = time.time() + timeout
    while True:
        pump()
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


def heard_from(source_window):
    """The messages said so far by the announcer of one window (its status bar's notification)."""
    return [text for window, text in heard if window == source_window]


def window_of(obj):
    while obj is not None and role(obj) not in ("frame", "dialog"):
        obj = obj.get_parent()
    return None if obj is None else obj.get_name()


def pump():
    ctx = GLib.MainContext.default()
    while ctx.pending():
        ctx.iteration(False)


def wait_gone(app, name, timeout):
    """Waits for a window to close; returns whether it did, and how many messages had been
    heard while it was still there (the events delivered so far are taken in first)."""
    end = time.time() + timeout
    while_open = len(heard)
    while True:
        pump()
        if find_window(app, name, 0) is None:
            return True, while_open
        while_open = len(heard)  # all of these were said with the window still there
        if time.time() >= end:
            return False, while_open
        time.sleep(0.05)


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=False)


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
    check(all(value_of(c) is None and action_names(c) == [] for c in counters),
          "the counters are read-only: no value to set, no Increase or Decrease")
    check([c.get_text(0, -1) for c in counters] == ["20", "0", "0", "0", "1"], "the counters' text is their number")
    cells = kids[15:24]
    check(all(role(c) == "image" and c.get_name() in FRUITS for c in cells),
          "the nine reel cells in view are images named by their fruit")
    locks = kids[24:27]
    check([(role(l), l.get_name()) for l in locks]
          == [("check box", "Lock roll 1"), ("check box", "Lock roll 2"), ("check box", "Lock roll 3")],
          "the locks are check boxes named Lock roll 1 to 3")
    check([key_binding(l, "Toggle") for l in locks] == ["1", "2", "3"], "the locks' keys are 1, 2 and 3")
    check(all(not states(l).contains(Atspi.StateType.SENSITIVE) for l in locks),
          "the locks are unavailable at start-up")
    check(all(not states(l).contains(Atspi.StateType.CHECKED) for l in locks), "no reel is held at start-up")
    commands = kids[27:31]
    check([(role(c), c.get_name()) for c in commands]
          == [("push button", "Double"), ("push button", "Bet"), ("push button", "Take"), ("push button", "Roll")],
          "the command buttons read as they stand: Double, Bet, Take, Roll")
    roll = commands[3]
    check(key_binding(roll, "Press") == "Alt+R", "Roll's access key is Alt+R")
    check(all(c.get_description() == "" for c in commands), "the commands say no description after their name")
    bar = kids[-1]
    check(role(bar) == "status bar" and [role(n) for n in children(bar)] == ["notification"],
          "the window's announcer is a notification in a status bar of its own")

    # Roll through the tree, as a reader's "press" would, and hear the reels stop: the strips
    # pay a pineapple and a pair of grapes on every roll.
    check(press(roll), "Roll can be pressed through AT-SPI")
    got = wait_heard(1, 30)
    check(got, "the end of the spin is announced")
    if got:
        said = heard[0][1]
        check(said == "Pineapple, Grapes, Grapes. Won 13. Money 19", "the roll, the win and the money: " + said)
        middle = [c.get_name() for c in cells[3:6]]
        check(middle == ["Pineapple", "Grapes", "Grapes"], "the announced row is the middle row of the tree")
    check(counters[0].get_text(0, -1) == "19", "the roll took its bet from the money")

    # The double: its outcome is said in full by the main window, once the card window is gone.
    count = len(heard)
    check(press(commands[0]), "Double can be pressed")
    card = find_window(app, "Double", 20.0)
    check(card is not None and role(card) == "dialog", "the card window opens")
    if card is not None:
        big = [c for c in children(card) if c.get_name() == "Big > 7"]
        check(len(big) == 1 and press(big[0]), "Big > 7 can be pressed")
        gone, while_open = wait_gone(app, "Double", 20.0)
        check(gone, "the card window closes itself after the reveal")
        check(while_open == count, "nothing is said while the card window is open, to be cut off as it closes")
        got = wait_heard(count + 1, 10)
        said = heard[-1] if got else (None, "nothing")
        check(got and said[0] == GAME,
              "the outcome is said by the main window once the card window has closed: %s" % said[1])
        check(said[1].split(". ")[0].split(" of ")[-1] in ("hearts", "spades", "diamonds", "clubs")
              and (". Won 26. Money 19" in said[1] or ". Lost 13. Money 19" in said[1]),
              "it says the card, what it did and the money")

    # The menu, by the menu key: in the tree with its name, after the icon.
    focus_game()
    key("Menu")
    menu = wait_for(lambda: next((k for k in children(frame) if k is not None and role(k) in ("popup menu", "menu")
                                  and k.get_name() == "Menu"), None), 20.0)
    check(menu is not None, "the open menu is in the main window's tree, named Menu")
    if menu is not None:
        items = [i.get_name() for i in children(menu)]
        check("Winning combinations..." in items, "the menu's entries are read: " + ", ".join(items))
        first = children(menu)[0]
        check(states(first).contains(Atspi.StateType.FOCUSED) or states(first).contains(Atspi.StateType.SELECTED),
              "opened by its key, the menu starts on its first entry, " + first.get_name())
        entry = [i for i in children(menu) if i.get_name() == "Winning combinations..."]
        if entry:
            press_any(entry[0])

    # The paytable: one list, each row its fruits and what it pays, the other combinations last.
    table = find_window(app, "Winning combinations", 20.0)
    check(table is not None, "the paytable opens from the menu")
    if table is not None:
        parts = children(table)
        rows = parts[0]
        check(role(rows) == "list" and rows.get_name() == "Winning combinations"
              and states(rows).contains(Atspi.StateType.FOCUSABLE), "the paytable is one focusable list")
        items = [i.get_name() for i in children(rows)]
        check(len(items) == 9 and items[0] == "Watermelon, watermelon, watermelon: 20 times the bet",
              "its rows say fruits and value: " + (items[0] if items else "none"))
        check(len(items) == 9 and items[8].startswith("Other combinations: Watermelon, Grapes"),
              "the other combinations are a row of their own")
        ok = [p for p in parts if p.get_name() == "OK"]
        check(len(ok) == 1 and press(ok[0]), "OK can be pressed")
        check(wait_closed(app, "Winning combinations", 20), "the paytable closes")

    # The Top 10 by its key: a focusable list whose rows say place, name and score.
    # The Top 10 by its key, as the keyboard player opens it; the display's keyboard has the key.
    count = len(heard)
    focus_game()
    key("section")
    top = find_window(app, "TOP 10 of Orvanta Luckwell", 20.0)
    check(top is not None and role(top) == "dialog", "the Top 10 is a dialog")
    if top is not None:
        parts = children(top)
        rows = parts[0]
        check(role(rows) == "list" and rows.get_name() == "All time best scores"
              and states(rows).contains(Atspi.StateType.FOCUSABLE), "the Top 10 is one focusable list")
        items = children(rows)
        check(len(items) == 10 and all(role(i) == "list item" and i.get_name() == "%d. Lady Luck, 10" % (n + 1)
                                       for n, i in enumerate(items)),
              "its ten rows read place, name and score")
        check(wait_heard(count + 1, 20) and heard[-1][1].startswith("Your score (") and heard[-1][0] == GAME,
              "the verdict is announced, by the main window: " + (heard[-1][1] if len(heard) > count else "nothing"))
        close = [p for p in parts if p.get_name() == "Close"]
        check(len(close) == 1 and press(close[0]), "Close can be pressed")
        check(wait_closed(app, "TOP 10 of Orvanta Luckwell", 20), "Close closes the Top 10")

    print("heard: " + " | ".join(text for _, text in heard), flush=True)
    check(press(kids[4]), "Exit the game can be pressed")


def focus_game():
    # The keys go to the game's window, made the active one first.
    subprocess.run(["timeout", "10", "xdotool", "search", "--name", "^%s$" % GAME, "windowactivate", "--sync"],
                   check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def press_any(obj):
    action = obj.get_action_iface()
    if action is not None and action.get_n_actions() > 0:
        return action.do_action(0)
    return False


if __name__ == "__main__":
    main()
    sys.exit(1 if failures else 0)
