#!/usr/bin/python3
"""The running window as a screen reader sees it, over the accessibility bus.

Run by accessibility_check.sh once the program is up. Checks, as one table, that every tab,
button, field, view and radio item is there with its role and name; then chooses an exercise
set and a quiz answer through the accessible actions, as a screen reader's activate command
does, and checks that the handlers ran; no radio group may ever show two checked items; a
search must be announced by the views it fills.

Then three learners do the course. One uses the keyboard alone: every task of every tab is
done with keys sent to the X server, and the keys each task took are counted. One listens:
what a screen reader would speak at each step (the focused control, and the window's
notices) is written down as a transcript and checked. With --dark, one reads on a dark
desktop theme: the screen is photographed and every text's contrast to its ground is
measured from the pixels.
"""
import struct
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

RADIO_GROUPS = {
    "Ekzercaro": [str(n) for n in range(1, 11)],
    "Prefikso": ["Demando (Ki-)", "Montrado (Ti-)", "Kolektiva (Ĉi-)", "Nedifina (I-)",
                 "Neado (Neni-)"],
    "Sufikso": ["Aĵo (-o)", "kvalito (-a)", "Individueco (-u)", "Aparteno (-es)", "Loko (-e)",
                "Maniero (-el)", "Kaŭzo (-al)", "Tempo (-am)", "Kvanto (-om)"],
    "Prefixo": ["Interrogação", "Demonstração", "Coletivo", "Indeterminação", "Negação"],
    "Sufixo": ["Coisa", "Qualidade", "Individualidade", "Possessão", "Lugar", "Modo", "Razão",
               "Tempo", "Quantidade"],
    "Lingvo": ["Esperanto", "Portugala"],
}
# Named by their options once a round is shown; before the first, by their numbers.
QUIZ_ANSWERS = ["1.", "2.", "3.", "4.", "5."]

# (role, name) of everything a learner works with.
EXPECTED = (
    [("page tab", t) for t in ("Informoj", "Lecionoj", "Ekzercoj", "Korelativoj", "Vortaro",
                               "Vortara Ludo", "Tajpilo")]
    + [("push button", b) for b in ("Resp", "Sekvanta demando", "Serĉu", "Nova Demando",
                                    "Purigu la rezultojn", "Purigu", "Kopiu")]
    + [("combo box", "Informoj"), ("combo box", "Leciono 1"), ("spin button", "Paĝo"),
       ("spin button", "Supren-malsupren"), ("push button", "Ĵetkubo")]
    + [("text", v) for v in ("Titolo de la leciono", "Teksto de la leciono", "Legoteksto",
                             "Demando", "Respondo", "Vortelemento", "Ekzaktaj trovoj",
                             "Okazaĵoj de vortelemento", "Okazaĵoj en la portugala lingvo",
                             "Tajpejo")]
    + [("panel", g) for g in RADIO_GROUPS]
    + [("panel", "Respondoj")]
    + [("radio button", item) for items in RADIO_GROUPS.values() for item in items]
    + [("radio button", item) for item in QUIZ_ANSWERS]
)

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def pump(seconds=0.0):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def until(condition, seconds=5.0):
    """Lets the bus deliver events until `condition` holds; False once `seconds` pass."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        if condition():
            return True
        time.sleep(0.05)
    return False


def wait_for(condition, what, seconds=5.0):
    done = until(condition, seconds)
    check(done, what)
    return done


def application():
    for _ in range(150):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in reversed(range(desktop.childCount)):  # the latest run first
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "tavoko":
                return app
        time.sleep(0.1)
    sys.exit("the program did not appear on the accessibility bus")


def nodes(root):
    out = []
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        out.append(node)
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    return out


def find(root, role, name, parent=None):
    for n in nodes(root):
        if n.getRoleName() == role and n.name == name:
            if parent is None or (n.parent is not None and n.parent.name == parent):
                return n
    return None


def act(node, action):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == action:
            return actions.doAction(i)
    check(False, f"{node.getRoleName()} '{node.name}' offers '{action}'")
    return False


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def showing(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)


def never_two_checked(app, when):
    for group in RADIO_GROUPS:
        panel = find(app, "panel", group)
        if panel is None:
            continue
        on = [panel.getChildAtIndex(i).name for i in range(panel.childCount)
              if checked(panel.getChildAtIndex(i))]
        check(len(on) <= 1, f"{when}: '{group}' shows at most one checked item {on}")


KEYS_TAKEN = []  # (task, keys)
TRANSCRIPT = []  # (step, what was spoken)


# The keys of a PC keyboard by their X key codes, so that each reaches the program as the
# key a learner presses.
KEYCODES = {"Tab": 23, "Return": 36, "space": 65, "Up": 111, "Down": 116, "Left": 113,
            "Right": 114, "Escape": 9, "3": 12, "1": 10}


def keys(*sequence):
    """Sends keys to the window, as a learner types them; returns how many."""
    for key in sequence:
        if key in KEYCODES:
            pyatspi.Registry.generateKeyboardEvent(KEYCODES[key], None, pyatspi.KEY_PRESSRELEASE)
        else:
            subprocess.run(["xdotool", "key", key], check=True)
        pump(0.3)
    return len(sequence)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
    pump(0.2)
    return len(text)


def focus_window():
    ids = subprocess.run(["xdotool", "search", "--name", "Tavoko"], capture_output=True,
                         text=True).stdout.split()
    for wid in ids:
        subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False,
                       stderr=subprocess.DEVNULL)
    pump(0.5)


def focused(app):
    for n in nodes(app):
        if n.getState().contains(pyatspi.STATE_FOCUSED):
            return n
    return None


def text_of(node):
    try:
        t = node.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return node.name


def keyboard_and_listening_walk(app):
    """The keyboard-only learner's tasks, with what a screen reader says along the way."""
    heard = []

    def speak(event):
        source = event.source
        if source is None:
            return
        if event.type.startswith("object:state-changed:showing") and \
                source.getRoleName() == "notification":
            heard.append(source.name)
        elif event.type.startswith("object:state-changed:focused") and event.detail1:
            heard.append(f"{source.name} ({source.getRoleName()})")

    events = ["object:state-changed:showing", "object:state-changed:focused"]
    for e in events:
        pyatspi.Registry.registerEventListener(speak, e)
    focus_window()

    def task(name, sequence, done, spoken):
        heard.clear()
        count = sequence()
        wait_for(done, f"by keyboard: {name}")
        pump(0.3)
        KEYS_TAKEN.append((name, count))
        TRANSCRIPT.append((name, list(heard)))
        for words in spoken:
            check(any(words in h for h in heard), f"heard in '{name}': '{words}' in {heard}")

    def into_tab(number):
        """Ctrl+number, then into the page's first control if the focus stayed on the tab."""
        count = keys(f"ctrl+{number}")
        pump(0.3)
        if heard and heard[-1].endswith("(page tab)"):
            count += keys("Tab")
        return count

    def tab_until(prefix, limit=12):
        """Tab until the focus reaches a control whose name starts with `prefix`."""
        count = 0
        while count < limit and not (heard and heard[-1].startswith(prefix)):
            count += keys("Tab")
        return count

    def value(role, name):
        node = find(app, role, name)
        return None if node is None else node.queryValue().currentValue

    def spoken(prefix):
        return lambda: any(h.startswith(prefix) for h in heard)

    task("Informoj: read the about text",
         lambda: into_tab(1),
         spoken("Versão 1.31b"),
         ["Versão 1.31b"])
    task("Lecionoj: lesson 1, page 2",
         lambda: into_tab(2) + keys("Down", "Tab", "Up", "Up"),
         lambda: value("spin button", "Paĝo") == 2 and find(app, "combo box", "Leciono 1"),
         ["LIÇÃO 1", ", paĝo 0", ", paĝo 2"])
    task("Ekzercoj: set 2 and its first answer shown",
         lambda: into_tab(3) + tab_until("1 (radio") + keys("Right") +
         tab_until("Resp (push") + keys("space"),
         spoken("Respondo: "),
         ["2 (radio button)", "Demando (text)", "Respondo: "])
    task("Korelativoj: Ti- and -e, then a cell of the table",
         lambda: into_tab(4) + keys("Down", "Tab", "Down", "Down", "Down", "Down", "Tab",
                                    "Right"),
         spoken("Tio = "),
         ["TIO = ", "TIE = ", "Tabelo de Korelativoj", "Tio = "])
    task("Vortaro: search for 'hund'",
         lambda: into_tab(5) + keys("ctrl+a") + typed("hund") + keys("Tab", "Tab", "space"),
         lambda: any("Okazaĵoj de vortelemento: " in h for h in heard),
         ["Serĉu (push button)", "hundo", "Okazaĵoj de vortelemento: "])
    task("Vortara Ludo: a round, answered with 3",
         lambda: into_tab(6) + keys("space", "3"),
         lambda: any(h.startswith(("Tre bone!", "Ne ĝuste!")) for h in heard),
         ["Jen viaj rezultoj"])
    task("Vortara Ludo: a round, answered by arrows and Return",
         lambda: keys("space", "Tab", "Tab", "Tab", "Tab", "Down", "Return"),
         lambda: any(h.startswith(("Tre bone!", "Ne ĝuste!")) for h in heard),
         ["1. ", "2. ", "Jen viaj rezultoj"])
    task("Tajpilo: type and copy",
         lambda: into_tab(7) + typed("Saluton") + keys("Tab", "Tab", "Tab", "Tab", "space"),
         spoken("Kopiu"),
         ["Tajpejo", "Kopiu (push button)"])
    pad = find(app, "text", "Tajpejo")
    check(pad is not None and "Saluton" in text_of(pad), "the pad holds what was typed")
    for e in events:
        pyatspi.Registry.deregisterEventListener(speak, e)

    print("\nkeys per task, keyboard only:")
    for name, count in KEYS_TAKEN:
        print(f"  {count:3d}  {name}")
    print("\nscreen-reader transcript:")
    for name, spoken in TRANSCRIPT:
        print(f"  {name}:")
        for words in spoken:
            print(f"      {words}")


def read_xwd(data):
    """The pixels of an xwd picture of a true-colour screen, as (width, height, rgb)."""
    header = struct.unpack(">25I", data[:100])
    size, width, height = header[0], header[4], header[5]
    byte_order, bits, line = header[7], header[11], header[12]
    ncolors = header[19]
    if bits not in (24, 32):
        sys.exit(f"the screen picture has {bits} bits a pixel; 24 or 32 expected")
    start = size + ncolors * 12
    step = bits // 8
    order = "little" if byte_order == 0 else "big"

    def rgb(x, y):
        at = start + y * line + x * step
        p = int.from_bytes(data[at:at + step], order)
        return (p >> 16) & 255, (p >> 8) & 255, p & 255

    return width, height, rgb


def luminance(c):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = c
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    x, y = luminance(a), luminance(b)
    return (max(x, y) + 0.05) / (min(x, y) + 0.05)


def text_contrast(rgb, box):
    """The ground is the commonest colour in the box; the text, the colour furthest from it
    among those drawn often enough to be glyph cores rather than their smoothed edges."""
    x0, y0, w, h = box
    counts = {}
    for y in range(y0 + 2, y0 + h - 2):
        for x in range(x0 + 2, x0 + w - 2):
            c = rgb(x, y)
            counts[c] = counts.get(c, 0) + 1
    if not counts:
        return None
    ground = max(counts, key=counts.get)
    ink = sum(counts.values()) - counts[ground]
    enough = max(4, ink // 25)
    inks = [c for c, n in counts.items() if n >= enough and c != ground]
    if not inks:
        return None
    return max(contrast(c, ground) for c in inks), ground


def dark_theme_contrast(app):
    """Every text on every tab, photographed on a dark desktop theme."""
    focus_window()
    act(find(app, "page tab", "Vortaro"), "Press")
    find(app, "text", "Vortelemento").queryEditableText().setTextContents("kat")
    act(find(app, "push button", "Serĉu"), "Press")
    act(find(app, "page tab", "Vortara Ludo"), "Press")
    act(find(app, "push button", "Nova Demando"), "Press")
    act(find(app, "page tab", "Tajpilo"), "Press")
    pump(0.3)
    find(app, "text", "Tajpejo").queryEditableText().setTextContents(
        "Saluton, amiko! Kiel vi fartas hodiaŭ?\n" * 6)
    pump(0.5)
    places = {
        "Informoj": ["label:Versão 1.31b", "label:_____ Atenção"],
        "Lecionoj": ["text:Titolo de la leciono", "text:Teksto de la leciono"],
        "Ekzercoj": ["text:Legoteksto", "radio button:3", "label:Leitura"],
        "Korelativoj": ["label:Korelativoj", "label:Korelativoj estas"],
        "Vortaro": ["text:Ekzaktaj trovoj", "text:Okazaĵoj de vortelemento",
                    "label:Vortelemento", "label:Okazaĵoj de vortelemento: "],
        "Vortara Ludo": ["label:Praktiku vian vortaron", "label:Jen viaj rezultoj"],
        "Tajpilo": ["text:Tajpejo"],
    }
    print("\ncontrast on a dark desktop theme, measured on screen:")
    for tab, wanted in places.items():
        act(find(app, "page tab", tab), "Press")
        pump(0.6)
        shot = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
        _, _, rgb = read_xwd(shot)
        for place in wanted:
            role, name = place.split(":", 1)
            node = None
            for n in nodes(app):
                if n.getRoleName() == role and (n.name == name or n.name.startswith(name)) \
                        and showing(n):
                    node = n
                    break
            if node is None:
                check(False, f"{tab}: {place} is on screen")
                continue
            e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            measured = text_contrast(rgb, (e.x, e.y, e.width, e.height))
            if measured is None:
                check(False, f"{tab}: {place} shows text")
                continue
            ratio, ground = measured
            print(f"  {ratio:5.2f}:1  {tab}: {place} on {ground}")
            check(ratio >= 4.5, f"{tab}: {place} stands {ratio:.2f}:1 from its ground")


def main():
    app = application()
    if "--dark" in sys.argv:
        # The run before may still be listed for a moment: the live one has the window.
        for _ in range(100):
            app = application()
            try:
                if find(app, "page tab", "Tajpilo") is not None:
                    break
            except Exception:  # a run that has just ended
                pass
            time.sleep(0.1)
        wait_for(lambda: find(app, "page tab", "Tajpilo") is not None, "the window is on the bus")
        dark_theme_contrast(app)
        return finish()
    wait_for(lambda: find(app, "page tab", "Tajpilo") is not None, "the window is on the bus")

    present = {(n.getRoleName(), n.name) for n in nodes(app)}
    for role, name in EXPECTED:
        check((role, name) in present, f"{role} '{name}'")
    never_two_checked(app, "at start")

    # An exercise set chosen through the toggle action loads it, as a click does.
    act(find(app, "page tab", "Ekzercoj"), "Press")
    before = {n.name for n in nodes(app) if n.getRoleName() == "label"}
    set2 = find(app, "radio button", "2", parent="Ekzercaro")
    act(set2, "Toggle")
    wait_for(lambda: checked(set2), "set 2 is checked after its toggle action")
    wait_for(lambda: {n.name for n in nodes(app) if n.getRoleName() == "label"} != before,
             "set 2's text is shown (a label changed)")
    act(set2, "Toggle")  # the chosen item again: it stays chosen
    pump(0.3)
    check(checked(set2), "toggling the chosen set keeps it chosen")
    never_two_checked(app, "after choosing set 2")

    # A quiz round as a screen reader hears it: the question is announced, each answer is
    # named by its number and option, and the answer chosen through the toggle action is
    # scored and announced with the score.
    notices = []

    def noticed(event):
        if event.source is not None and event.source.getRoleName() == "notification":
            notices.append(event.source.name)

    pyatspi.Registry.registerEventListener(noticed, "object:state-changed:showing")
    act(find(app, "page tab", "Vortara Ludo"), "Press")
    act(find(app, "push button", "Nova Demando"), "Press")
    group = find(app, "panel", "Respondoj")
    wait_for(lambda: notices, "the new question is announced")
    question = find(app, "label", notices[-1]) if notices else None
    check(question is not None, f"the announced question {notices[-1:]} is the one shown")
    items = [group.getChildAtIndex(i) for i in range(group.childCount)]
    for number, item in enumerate(items, 1):
        check(item.name.startswith(f"{number}. ") and len(item.name) > 3,
              f"answer {number} is named by its option: '{item.name}'")
        labels = [r.getTarget(i) for r in item.getRelationSet()
                  if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for i in range(r.getNTargets())]
        check(any(t.name and item.name.endswith(t.name) for t in labels),
              f"answer {number} is labelled by its option row")
    answer = items[2]
    wait_for(lambda: "Toggle" in [answer.queryAction().getName(i)
                                  for i in range(answer.queryAction().nActions)],
             "the answers open with a new round")
    notices.clear()
    act(answer, "Toggle")
    wait_for(lambda: showing(find(app, "label", "Tre bone!")) or
             showing(find(app, "label", "Ne ĝuste!")), "a sign appears after the answer")
    wait_for(lambda: any(n.startswith(("Tre bone! Jen viaj rezultoj", "Ne ĝuste! Jen viaj rezultoj"))
                         for n in notices), f"the result and the score are announced {notices}")
    pyatspi.Registry.deregisterEventListener(noticed, "object:state-changed:showing")
    never_two_checked(app, "after answering")

    # A search is announced by the views it fills.
    announced = set()

    def heard(event):
        announced.add(event.source.name)

    pyatspi.Registry.registerEventListener(heard, "object:text-changed")
    act(find(app, "page tab", "Vortaro"), "Press")
    find(app, "text", "Vortelemento").queryEditableText().setTextContents("zzz")
    act(find(app, "push button", "Serĉu"), "Press")
    wait_for(lambda: {"Ekzaktaj trovoj", "Okazaĵoj de vortelemento"} <= announced,
             "the result views announce the new text")
    pyatspi.Registry.deregisterEventListener(heard, "object:text-changed")

    keyboard_and_listening_walk(app)
    return finish()


def finish():
    if failures:
        print(f"{len(failures)} accessibility check(s) failed")
        return 1
    print("accessibility check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
