"""End-to-end test of what a screen reader finds: reads the real program over
the AT-SPI accessibility bus, as Orca does, while working it with the mouse.

    atspi_e2e.py <path-to-verlanor> <working-dir>

Run inside a private D-Bus session (dbus-run-session) with DISPLAY set to a
private X server; the AT-SPI bus and its registry are started on demand by
the session bus (Debian's at-spi2-core). Needs python3-pyatspi,
gir1.2-atspi-2.0 and xdotool. Prints one line a step and, last, the count of
steps passed and failed.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

from steps import Failure, Steps  # noqa: E402

# What the program says in the language the run asks of it (LANGUAGE, which
# run_atspi.sh sets): French, or English.
LANGUAGE = os.environ.get("LANGUAGE", "fr")[:2]
SAYS = {
    "fr": {"title": "Verlanor - Un programme de Tavro V", "hint": 'Indiquer la valeur logique "1" ou "0" de la lampe L ',
           "field": "L pour S1 = %d et S2 = %d", "bar": "Fonctions disponibles", "quit": "Quitter",
           "switch": "Interrupteur %s", "lamp": "Lampe L", "symbol": "Symbole de la fonction %s", "clear": "Effacer tout",
           "at rest": "au repos", "actuated": "actionné", "lit": "allumée", "off": "éteinte", "right": "juste",
           "redo": "à refaire", "AND": "ET"},
    "en": {"title": "Verlanor - A program by Tavro V", "hint": 'Enter the logic value "1" or "0" of lamp L',
           "field": "L for S1 = %d and S2 = %d", "bar": "Available functions", "quit": "Quit",
           "switch": "Switch %s", "lamp": "Lamp L", "symbol": "Symbol of the %s function", "clear": "Clear all",
           "at rest": "at rest", "actuated": "actuated", "lit": "lit", "off": "off", "right": "right",
           "redo": "to redo", "AND": "AND"},
}[LANGUAGE]
# The title ends with the program's version (PROJECT_VERSION), which the test
# gets from its runner.
TITLE = SAYS["title"] + os.environ["VERLANOR_VERSION"]
HINT = SAYS["hint"]
FIELDS = [SAYS["field"] % (s1, s2) for s1 in (0, 1) for s2 in (0, 1)]
S1, S2 = SAYS["switch"] % "S1", SAYS["switch"] % "S2"

# What each page's symbol box reads, in its own order, selected by the caption
# of its selector button, in French and in English. The pages are the ones
# the selector bar shows: a button without its row here fails, naming it.
SYMBOL_BOXES = dict(row[["fr", "en"].index(LANGUAGE)] for row in [
    (("OUI", ("Symbole graphique", ["S1", "L", "L égale S1"])),
     ("YES", ("Graphic symbol", ["S1", "L", "L equals S1"]))),
    (("NON", ("Symbole graphique", ["S1", "L", "L égale non S1"])),
     ("NOT", ("Graphic symbol", ["S1", "L", "L equals not S1"]))),
    (("ET", ("Symbole graphique", ["S1", "L", "L égale S1 et S2", "S2"])),
     ("AND", ("Graphic symbol", ["S1", "L", "L equals S1 and S2", "S2"]))),
    (("OU", ("Symbole graphique", ["S1", "L", "L égale S1 ou S2", "S2"])),
     ("OR", ("Graphic symbol", ["S1", "L", "L equals S1 or S2", "S2"]))),
    (("NON-ET", ("Symbole graphique", ["S1", "L", "L égale non (S1 et S2)", "S2", "L égale non S1 ou non S2"])),
     ("NAND", ("Graphic symbol", ["S1", "L", "L equals not (S1 and S2)", "S2", "L equals not S1 or not S2"]))),
    (("NON-OU", ("Symbole graphique", ["S1", "L", "L égale non (S1 ou S2)", "S2", "L égale non S1 et non S2"])),
     ("NOR", ("Graphic symbol", ["S1", "L", "L equals not (S1 or S2)", "S2", "L equals not S1 and not S2"]))),
    (("OUX", ("Symbole et équation", ["S1", "L", "L égale S1 ou exclusif S2", "S2",
                                      "L égale S1 et non S2, ou non S1 et S2"])),
     ("XOR", ("Symbol and equation", ["S1", "L", "L equals S1 exclusive-or S2", "S2",
                                      "L equals S1 and not S2, or not S1 and S2"]))),
])

steps = Steps("e2e_atspi")
note, begin, ok = steps.note, steps.begin, steps.ok
program = None
announced = []  # (name, description) of each description change heard on the bus


def pump():
    """Lets the bus deliver what has arrived: events reach their listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, seconds=10):
    """Calls probe until it returns something true, or fails after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        if program.poll() is not None:
            raise Failure("verlanor ended (status %d) while waiting for %s" % (program.returncode, what))
        try:
            found = probe()
        except GLib.Error:
            found = None  # an object that went away under us: try again
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("waited %d s in vain for %s" % (seconds, what))
        time.sleep(0.1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find_all(root, name, role=None):
    """Every showing object of that name (and role) below root: a hidden page's
    controls are there too but are not showing."""
    return [n for n in descendants(root)
            if n.name == name and (role is None or n.getRole() == role) and showing(n)]


def find(root, name, role=None):
    found = find_all(root, name, role)
    if len(found) != 1:
        raise Failure("%d showing objects named %r, not one" % (len(found), name))
    return found[0]


def click(node):
    """A mouse click at the middle of the object, where the bus says it lies."""
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)


def says(node, description, what):
    wait_for("%s saying %r (says %r)" % (what, description, node.description),
             lambda: node.description == description, seconds=5)


def run(exe, workdir):
    global program
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)  # the real program, on the X server
    log = open(os.path.join(workdir, "..", "app.log"), "wb")
    program = subprocess.Popen([exe], cwd=workdir, env=env, stdout=log, stderr=subprocess.STDOUT)

    pyatspi.Registry.registerEventListener(
        lambda event: announced.append((event.source.name, event.source.description)),
        "object:property-change:accessible-description")

    # --- the program on the bus
    begin()

    def window():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "verlanor":
                frames = [w for w in app if w is not None and w.name == TITLE]
                return frames[0] if frames and showing(frames[0]) else None
        return None
    frame = wait_for("showing frame named %r on the accessibility bus" % TITLE, window)
    if frame.getRole() != pyatspi.ROLE_FRAME:
        raise Failure("the main window is a %s, not a frame" % frame.getRoleName())
    bar = find(frame, SAYS["bar"], pyatspi.ROLE_PANEL)
    buttons = [b.name for b in bar if b is not None]
    if not buttons or buttons[-1] != SAYS["quit"]:
        raise Failure("the selector bar reads %r, not its pages then %r" % (buttons, SAYS["quit"]))
    pages = buttons[:-1]
    missing = [caption for caption in pages if caption not in SYMBOL_BOXES]
    if missing:
        raise Failure("no row in SYMBOL_BOXES for the page(s) %s of the selector bar" % ", ".join(missing))
    if list(SYMBOL_BOXES) != pages:
        raise Failure("the selector bar reads %r, not %r" % (buttons, list(SYMBOL_BOXES) + [SAYS["quit"]]))
    if find_all(frame, S1):
        raise Failure("a switch is showing before any page is chosen")
    ok("verlanor is on the bus: frame %r, selector bar %s" % (TITLE, " ".join(buttons)))

    # --- every page: chosen by mouse, alone showing, its symbol box read without bars
    begin()
    for caption in pages:
        box_name, texts = SYMBOL_BOXES[caption]
        click(find(bar, caption, pyatspi.ROLE_PUSH_BUTTON))
        box = wait_for("%s page's symbol box" % caption,
                       lambda: (find_all(frame, SAYS["symbol"] % caption, pyatspi.ROLE_IMAGE) or [None])[0])
        group = box.parent
        if group.name != box_name or group.getRole() != pyatspi.ROLE_PANEL:
            raise Failure("the %s symbol box is a %s named %r" % (caption, group.getRoleName(), group.name))
        read = [c.name for c in group if c is not None][1:]
        if read != texts:
            raise Failure("the %s symbol box reads %r, not %r" % (caption, read, texts))
        if len(find_all(frame, S1)) != 1:
            raise Failure("more than one page is showing after %s" % caption)
    ok("each page alone showing once chosen; its symbol box reads its equations, no bar")

    # --- the ET page at rest
    begin()
    click(find(bar, SAYS["AND"], pyatspi.ROLE_PUSH_BUTTON))
    wait_for("ET page", lambda: find_all(frame, SYMBOL_BOXES[SAYS["AND"]][1][2]))
    s1 = find(frame, S1, pyatspi.ROLE_PUSH_BUTTON)
    s2 = find(frame, S2, pyatspi.ROLE_PUSH_BUTTON)
    lamp = find(frame, SAYS["lamp"], pyatspi.ROLE_IMAGE)
    fields = [find(frame, name) for name in FIELDS]
    says(s1, SAYS["at rest"], "S1")
    says(s2, SAYS["at rest"], "S2")
    says(lamp, SAYS["off"], "the lamp")
    for field in fields:
        says(field, HINT, field.name)
    if s1.getState().contains(pyatspi.STATE_FOCUSABLE):
        raise Failure("S1 says it can take the keyboard focus")
    # Where the bus says the window and a switch are, at the screen's scale:
    # the window where the X server has it, the switch 161×161 at 96 dpi
    # and as much larger as the window.
    x, y, w, h = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE],
                         check=True, capture_output=True, text=True).stdout.split()[0]
    shape = subprocess.run(["xdotool", "getwindowgeometry", "--shell", xid],
                           check=True, capture_output=True, text=True).stdout
    geometry = dict(line.split("=") for line in shape.split())
    if (x, y, w, h) != tuple(int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT")):
        raise Failure("the bus puts the window at %d,%d %dx%d, the X server at %s" % (x, y, w, h, shape.split()))
    _, _, sw, sh = s1.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if abs(sw - round(161 * w / 912)) > 1 or sw != sh:
        raise Failure("S1 is %dx%d on the bus in a window %d wide" % (sw, sh, w))
    ok("ET: switches %r, lamp %r, fields with their hint; window %dx%d and S1 %dx%d on the bus"
       % (SAYS["at rest"], SAYS["off"], w, h, sw, sh))

    # --- S1 then S2 by mouse: the lamp lights, and the change is announced
    begin()
    del announced[:]
    click(s1)
    says(s1, SAYS["actuated"], "S1")
    says(lamp, SAYS["off"], "the lamp with S1 alone")
    click(s2)
    says(s2, SAYS["actuated"], "S2")
    says(lamp, SAYS["lit"], "the lamp with S1 and S2")
    wait_for("announcement of the lamp's change", lambda: (SAYS["lamp"], SAYS["lit"]) in announced, seconds=5)
    ok("S1, S2 %r by mouse; the lamp turns %r and the bus announces it" % (SAYS["actuated"], SAYS["lit"]))

    begin()
    click(s1)
    says(s1, SAYS["at rest"], "S1")
    says(lamp, SAYS["off"], "the lamp with S1 released")
    wait_for("announcement of the lamp's going off", lambda: (SAYS["lamp"], SAYS["off"]) in announced, seconds=5)
    ok("S1 released: the lamp is %r again, announced" % SAYS["off"])

    # --- the truth table marked, then the page reset
    begin()
    click(fields[0])
    subprocess.run(["xdotool", "key", "0", "Tab", "0", "Tab", "1", "Tab", "1", "Return"], check=True)
    for field, said in zip(fields[:3], [SAYS["right"], SAYS["right"], SAYS["redo"]]):
        says(field, said, field.name)
    # With a Qt before 6.8 the field that has the focus takes its mark once
    # the focus leaves it; a later Qt's bridge tells the mark at once.
    qt = tuple(int(n) for n in frame.get_application().get_toolkit_version().split(".")[:2])
    if qt < (6, 8):
        says(fields[3], HINT, fields[3].name + " while focused")
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    says(fields[3], SAYS["right"], fields[3].name)
    click(find(frame, SAYS["clear"], pyatspi.ROLE_PUSH_BUTTON))
    for field in fields:
        says(field, HINT, field.name)
    says(s2, SAYS["at rest"], "S2 after the reset")
    ok("marked: %s, %s, %s, %s %s; %r brings the hints back"
       % (SAYS["right"], SAYS["right"], SAYS["redo"], SAYS["right"],
          "once the focus left it" if qt < (6, 8) else "at once", SAYS["clear"]))

    # --- Quitter by mouse
    begin()
    click(find(bar, SAYS["quit"], pyatspi.ROLE_PUSH_BUTTON))
    try:
        status = program.wait(timeout=5)
    except subprocess.TimeoutExpired:
        raise Failure("verlanor still runs 5 s after %r" % SAYS["quit"])
    if status != 0:
        raise Failure("verlanor exited with status %d" % status)
    ok("%r ends verlanor with status 0" % SAYS["quit"])


def main():
    exe, workdir = sys.argv[1], sys.argv[2]

    def stop():
        if program is not None and program.poll() is None:
            program.kill()
            program.wait()
    return steps.run(lambda: run(exe, workdir), (GLib.Error, OSError, subprocess.CalledProcessError), cleanup=stop)


if __name__ == "__main__":
    sys.exit(main())
