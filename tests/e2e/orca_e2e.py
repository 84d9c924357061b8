"""End-to-end test with the real screen reader: Orca reads the real program
and a learner works every page with the keyboard alone, as a blind learner
does, while this script listens to what Orca speaks.

    orca_e2e.py <path-to-verlanor> <working-dir> <log-dir>

Run by run_orca.sh inside a private D-Bus session, with DISPLAY set to a
private X server and HOME and the XDG folders private. Orca writes its debug
log, whose SPEECH OUTPUT lines are what it speaks, to a pseudo-terminal: a
file on a terminal is written line by line, any other one only when Orca's
buffer fills. Each step waits for what Orca says, never for a fixed time.
Prints what was heard on each page and, last, the count of steps passed and
failed.
"""

import os
import pty
import re
import subprocess
import sys
import threading
import time

from steps import Failure, Steps

# What Orca and the program say in the language of the run (LANGUAGE, which
# run_orca.sh sets): French, or English. Orca names a button and a frame by
# its own words (a pattern: Orca 43 says "push button" in English, Orca 48
# "button"); {} stands for a title, a count or a switch.
LANGUAGE = os.environ.get("LANGUAGE", "fr")[:2]
SAYS = {
    "fr": {"title": "Verlanor - Un programme de Tavro V", "started": "Lecteur d’écran activé", "button": "bouton",
           "frame": "cadre", "page": "Page {}", "closed": "Page {} fermée", "switch": "Interrupteur S1 actionné, lampe {}",
           "field": "L pour S1 = 0", "right": ("réponse juste", "réponses justes", "aucune réponse juste"),
           "redo": ("à refaire", "à refaire", "aucune à refaire"), "check": "Vérification", "clear": "Effacer tout",
           "cleared": "Table de vérité effacée, {} au repos", "switches": ("interrupteur", "interrupteurs"),
           "quit": "Quitter"},
    "en": {"title": "Verlanor - A program by Tavro V", "started": "Screen reader on", "button": "(?:push )?button",
           "frame": "frame", "page": "{} page", "closed": "{} page closed", "switch": "Switch S1 actuated, lamp {}",
           "field": "L for S1 = 0", "right": ("right answer", "right answers", "no right answer"),
           "redo": ("to redo", "to redo", "none to redo"), "check": "Check", "clear": "Clear all",
           "cleared": "Truth table cleared, {} at rest", "switches": ("switch", "switches"), "quit": "Quit"},
}[LANGUAGE]
# The title ends with the program's version (PROJECT_VERSION), which the test
# gets from its runner.
TITLE = SAYS["title"] + os.environ["VERLANOR_VERSION"]

# What each gate kind's page says, by the kind's name in pages/Kinds.h, in
# French and in English: its selector button's caption, its title as heard,
# its row answers, and the lamp once S1 alone is actuated.
EXPECTED = {kind: row[["fr", "en"].index(LANGUAGE)] for kind, row in {
    "OUI": (("OUI", "Fonction OUI ou fonction YES", "01", "allumée"), ("YES", "YES function", "01", "lit")),
    "NON": (("NON", "Fonction NON ou fonction NOT", "10", "éteinte"), ("NOT", "NOT function", "10", "off")),
    "ET": (("ET", "Fonction ET ou fonction AND", "0001", "éteinte"), ("AND", "AND function", "0001", "off")),
    "OU": (("OU", "Fonction OU ou fonction OR", "0111", "allumée"), ("OR", "OR function", "0111", "lit")),
    "NAND": (("NON-ET", "Fonction NON-ET ou fonction NAND", "1110", "allumée"), ("NAND", "NAND function", "1110", "lit")),
    "NOR": (("NON-OU", "Fonction NON-OU ou fonction NOR", "1000", "éteinte"), ("NOR", "NOR function", "1000", "off")),
    "OUX": (("OUX", "Fonction OUX ou fonction XOR", "0110", "allumée"), ("XOR", "XOR function", "0110", "lit")),
}.items()}
KINDS_H = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "pages", "Kinds.h")


def read_pages():
    """Each page as work_page takes it (caption, place in the Tab order, title, answers, lamp), in the selector
    bar's order, from the kinds of pages/Kinds.h; a kind without its row in EXPECTED fails, naming it."""
    entry = re.compile(r"^\s*X\((\w+),\s*[12],\s*\d+,\s*\d+,\s*(?:true|false),\s*(\d+)\)")
    with open(KINDS_H, encoding="utf-8") as header:
        kinds = [(m.group(1), int(m.group(2))) for m in map(entry.match, header) if m]
    missing = [kind for kind, _ in kinds if kind not in EXPECTED]
    if missing:
        raise Failure("no row in EXPECTED for the kind(s) %s of pages/Kinds.h: caption, title as heard, answers "
                      "and lamp" % ", ".join(missing))
    return [(EXPECTED[kind][0], tab) + EXPECTED[kind][1:] for kind, tab in kinds]



# What Orca logs when it cannot speak what it was given. (It logs a trace
# of its failed braille connection too: there is no braille display.)
ORCA_ERRORS = re.compile(r"bad content sent to speak|IndexError")

# Orca 43 logs the voice right after the text, Orca 48 after a space.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?[\[{]")

lines = []  # the debug log as it comes
lock = threading.Lock()
steps = Steps("e2e_orca")
note, begin, ok = steps.note, steps.begin, steps.ok
program = None
orca = None
PAGES = []  # read_pages(), once the run starts


def reader(master):
    pending = b""
    while True:
        try:
            data = os.read(master, 65536)
        except OSError:
            return
        if not data:
            return
        pending += data
        *done, pending = pending.split(b"\n")
        with lock:
            lines.extend(line.decode("utf-8", "replace").rstrip("\r") for line in done)


def mark():
    with lock:
        return len(lines)


def spoken_since(start):
    with lock:
        found = [SPOKEN.search(line) for line in lines[start:]]
    return [m.group(1) for m in found if m]


def alive():
    for name, process in (("verlanor", program), ("orca", orca)):
        if process is not None and process.poll() is not None:
            raise Failure("%s ended (status %d)" % (name, process.returncode))


def hear(start, what, pattern, seconds=30):
    """Waits until Orca has spoken, since `start`, something matching
    `pattern`; returns that utterance."""
    wanted = re.compile(pattern)
    deadline = time.monotonic() + seconds
    while True:
        for said in spoken_since(start):
            if wanted.search(said):
                return said
        alive()
        if time.monotonic() > deadline:
            raise Failure("waited %d s in vain for Orca to say %s; it said %r"
                          % (seconds, what, spoken_since(start)[-8:]))
        time.sleep(0.05)


def key(*keys):
    """Keys pressed as a learner presses them: to the focused window."""
    start = mark()
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(keys), check=True)
    return start


def count(n, one, many, none):
    return none if n == 0 else "%d %s" % (n, one if n == 1 else many)


def work_page(caption, tab, title, answers, lamp):
    start = mark()
    # From "OUI", which has the focus whenever no page is shown.
    if tab:
        key(*["Tab"] * tab)
        hear(start, "the %s button" % caption, r"^%s %s" % (re.escape(caption), SAYS["button"]))
    at = key("space")
    hear(at, "the page chosen", r"^%s\.?$" % re.escape(SAYS["page"].format(title)))

    # Flat review, line by line from the selector bar, to the title and S1.
    at = key("KP_Up")
    hear(at, "the selector bar's line", r"^%s" % re.escape(" ".join(page[0] for page in PAGES[:4])))
    seen = []
    for _ in range(6):
        at = key("KP_Page_Up")
        said = hear(at, "a line of the page", r".")
        seen.append(said)
        if said.startswith(SAYS["switch"].split(" ")[0] + " S1"):  # the line of both switches, side by side
            break
    else:
        raise Failure("flat review did not reach S1 on %s: %r" % (caption, seen))
    if title not in [" ".join(line.split()) for line in seen]:
        raise Failure("flat review did not read the title %r on %s: %r" % (title, caption, seen))
    # The pointer to the switch, then the click, both Orca's commands.
    key("Insert+KP_Divide")
    at = key("KP_Divide")
    hear(at, "the switch and the lamp", r"^%s\.?$" % re.escape(SAYS["switch"].format(lamp)))
    key("KP_Subtract")  # leaves flat review

    # The truth table by Tab, one answer wrong, checked with Enter.
    buttons = len(PAGES) + 1  # the selector buttons, "Quitter" included, before the page in the Tab order
    at = key(*["Tab"] * (buttons - 1 - tab + 2))
    hear(at, "the first field", r"^%s" % re.escape(SAYS["field"]))
    wrong = answers[:-1] + ("1" if answers[-1] == "0" else "0")
    typed = []
    for i, digit in enumerate(wrong):
        typed.append(digit)
        if i < len(wrong) - 1:
            typed.append("Tab")
    key(*typed)
    at = key("Return")
    rows = len(answers)
    summary = "%s, %s" % (count(rows - 1, *SAYS["right"]), count(1, *SAYS["redo"]))
    hear(at, "the check's summary", r"^%s\.?$" % re.escape(summary))
    # Heard again at the next check, the same answers or not.
    at = key("Return")
    hear(at, "the summary at the next check", r"^%s\.?$" % re.escape(summary))

    # "Effacer tout", then Escape closes the page.
    at = key("Tab")
    hear(at, SAYS["check"], r"^%s %s" % (re.escape(SAYS["check"]), SAYS["button"]))
    at = key("Tab")
    hear(at, SAYS["clear"], r"^%s %s" % (re.escape(SAYS["clear"]), SAYS["button"]))
    at = key("space")
    switches = SAYS["switches"][0 if rows == 2 else 1]
    hear(at, "the table cleared", r"^%s" % re.escape(SAYS["cleared"].format(switches)))
    at = key("Escape")
    hear(at, "the page closed", r"^%s" % re.escape(SAYS["closed"].format(title)))
    hear(at, "the focus back on the first button", r"^%s %s" % (re.escape(PAGES[0][0]), SAYS["button"]))
    with lock:
        errors = [line for line in lines[start:] if ORCA_ERRORS.search(line)]
    if errors:
        raise Failure("Orca failed on the %s page: %s" % (caption, errors[0]))
    return spoken_since(start)


def run(exe, workdir, logdir):
    global program, orca, PAGES
    PAGES = read_pages()
    master, slave = pty.openpty()
    import tty
    tty.setraw(slave)
    threading.Thread(target=reader, args=(master,), daemon=True).start()

    begin()
    orca = subprocess.Popen(["orca", "--debug-file=" + os.ttyname(slave)],
                            stdout=open(os.path.join(logdir, "orca.log"), "wb"), stderr=subprocess.STDOUT)
    hear(0, "that it started", r"^%s" % SAYS["started"], seconds=60)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    program = subprocess.Popen([exe], cwd=workdir, env=env,
                               stdout=open(os.path.join(logdir, "app.log"), "wb"), stderr=subprocess.STDOUT)
    deadline = time.monotonic() + 30
    window = None
    while not window:
        alive()
        if time.monotonic() > deadline:
            raise Failure("no window titled %r within 30 s" % TITLE)
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(TITLE)],
                               capture_output=True, text=True).stdout.split()
        window = found[0] if found else None
        time.sleep(0.1)
    start = mark()
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    hear(start, "the window", r"^%s %s" % (re.escape(TITLE), SAYS["frame"]))
    hear(start, "the focus on the first button", r"^%s %s" % (re.escape(PAGES[0][0]), SAYS["button"]))
    ok("Orca reads verlanor: %r, %s focused" % (TITLE, PAGES[0][0]))

    for page in PAGES:
        begin()
        heard = work_page(*page)
        ok("%s: opened, reviewed, S1 clicked, checked, cleared, closed" % page[0])
        for said in heard:
            note("    heard: %s" % said)

    begin()
    at = key("Tab", "Tab", "Tab", "Tab", "Tab")
    hear(at, SAYS["quit"], r"^%s %s" % (re.escape(SAYS["quit"]), SAYS["button"]))
    key("space")
    try:
        status = program.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("verlanor still runs 10 s after %r" % SAYS["quit"])
    if status != 0:
        raise Failure("verlanor exited with status %d" % status)
    ok("%r ends verlanor with status 0" % SAYS["quit"])
    with lock:
        log = "\n".join(lines)
    open(os.path.join(logdir, "orca.debug"), "w").write(log)


def main():
    exe, workdir, logdir = sys.argv[1:4]

    def keep_log():
        with lock:
            open(os.path.join(logdir, "orca.debug"), "w").write("\n".join(lines))

    def stop():
        for process in (program, orca):
            if process is not None and process.poll() is None:
                process.kill()
                process.wait()
    return steps.run(lambda: run(exe, workdir, logdir), (OSError, subprocess.CalledProcessError),
                     on_failure=keep_log, cleanup=stop)


if __name__ == "__main__":
    sys.exit(main())
