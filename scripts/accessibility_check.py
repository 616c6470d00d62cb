#!/usr/bin/python3
"""The running window as a screen reader sees it, over the accessibility bus.

Run by accessibility_check.sh once the program is up. Checks, as one table, that every tab,
button, field, view and radio item is there with its role and name; then chooses an exercise
set and a quiz answer through the accessible actions, as a screen reader's activate command
does, and checks that the handlers ran; no radio group may ever show two checked items; a
search must be announced by the views it fills.
"""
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


def wait_for(condition, what, seconds=5.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        if condition():
            check(True, what)
            return True
        time.sleep(0.05)
    check(False, what)
    return False


def application():
    for _ in range(150):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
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


def main():
    app = application()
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
        row = find(app, "label", item.name[len(f"{number}. "):])
        targets = [] if row is None else [
            r.getTarget(i) for r in row.getRelationSet()
            if r.getRelationType() == pyatspi.RELATION_LABEL_FOR for i in range(r.getNTargets())]
        check(any(t.name == item.name for t in targets),
              f"answer {number}'s option row is its label")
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

    if failures:
        print(f"{len(failures)} accessibility check(s) failed")
        return 1
    print("accessibility check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
