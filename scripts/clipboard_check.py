#!/usr/bin/python3
"""Types into the typing pad with real key events and reads the clipboard from outside.

Run by clipboard_check.sh once the program is up. The tab, the pad and "Kopiu" are found on
the accessibility bus, where they are and not where they were once drawn, and clicked with
the real pointer; each step waits for what it needs instead of a fixed time.
"""
import subprocess
import sys
import time

import pyatspi

from accessibility_check import application, find, pump, showing

EXPECTED = "ĉŝ"


def wait(condition, what, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        if condition():
            return
        time.sleep(0.05)
    sys.exit(f"clipboard check: {what} did not happen")


def click(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"],
                   check=True)


def clipboard():
    out = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                         text=True)
    return out.stdout if out.returncode == 0 else None


def main():
    app = application()
    tab = None

    def tab_found():
        nonlocal tab
        tab = find(app, "page tab", "Tajpilo")
        return showing(tab)

    wait(tab_found, "the tab 'Tajpilo' showing")
    click(tab)
    pad = None

    def pad_shown():
        nonlocal pad
        pad = find(app, "text", "Tajpejo")
        return showing(pad)

    wait(pad_shown, "the typing pad showing")
    click(pad)
    wait(lambda: pad.getState().contains(pyatspi.STATE_FOCUSED), "the pad taking the focus")
    subprocess.run(["xdotool", "type", "--delay", "60", "^c^s"], check=True)
    text = pad.queryText()
    wait(lambda: text.getText(0, -1) == EXPECTED, f"the pad showing {EXPECTED}")
    click(find(app, "push button", "Kopiu"))
    got = None

    def copied():
        nonlocal got
        got = clipboard()
        return got == EXPECTED

    try:
        wait(copied, f"the clipboard holding {EXPECTED}", seconds=5.0)
    finally:
        print(f"clipboard: {got}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
