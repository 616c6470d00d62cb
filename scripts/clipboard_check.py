#!/usr/bin/python3
"""Types into the typing pad with real key events and reads the clipboard from outside.

Run by clipboard_check.sh once the program is up. The tab, the pad and "Kopiu" are found on
the accessibility bus, where they are and not where they were once drawn, and clicked with
the real pointer; each step waits for what it needs instead of a fixed time.
"""
import subprocess
import sys

import pyatspi

from accessibility_check import application, find, showing, until

EXPECTED = "ĉŝ"


def wait(condition, what, seconds=10.0):
    if not until(condition, seconds):
        sys.exit(f"clipboard check: {what} did not happen")


def click(node, done, what):
    """Clicks the middle of `node` with the real pointer until `done` holds: a click that
    lands before the window takes input is clicked again."""
    for _ in range(5):
        x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"],
                       check=True)
        if until(done, seconds=2.0):
            return
    sys.exit(f"clipboard check: {what} did not happen")


def clipboard():
    out = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                         text=True)
    return out.stdout if out.returncode == 0 else None


def wait_showing(app, role, name):
    """The control once it is on the bus and showing."""
    found = []

    def shown():
        found[:] = [find(app, role, name)]
        return showing(found[0])

    wait(shown, f"the {role} '{name}' showing")
    return found[0]


def main():
    app = application()
    tab = wait_showing(app, "page tab", "Tajpilo")
    click(tab, lambda: showing(find(app, "text", "Tajpejo")), "the typing pad showing")
    pad = find(app, "text", "Tajpejo")
    click(pad, lambda: pad.getState().contains(pyatspi.STATE_FOCUSED), "the pad taking the focus")
    subprocess.run(["xdotool", "type", "--delay", "60", "^c^s"], check=True)
    text = pad.queryText()
    wait(lambda: text.getText(0, -1) == EXPECTED, f"the pad showing {EXPECTED}")
    got = None

    def copied():
        nonlocal got
        got = clipboard()
        return got == EXPECTED

    try:
        click(find(app, "push button", "Kopiu"), copied, f"the clipboard holding {EXPECTED}")
    finally:
        print(f"clipboard: {got}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
