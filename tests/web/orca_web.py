"""The browser build under the real screen reader: Orca reads the page in
Debian's Chromium or Firefox ESR, and a learner works the ET page with the
keyboard alone, as a blind learner does, while this script listens to what
Orca speaks; in the run of the desktop's Orca test (tests/e2e/run_orca.sh:
a private X server, D-Bus session, AT-SPI bus, HOME and French locale,
speech through speech-dispatcher and espeak-ng), whose listening it shares.

    orca_web.py chromium|firefox

with the package's folder in VERLANOR_WEB_DIR. A build that screen readers
cannot read (Qt before 6.8, whose package has no screen-reader.<hash>.js) is
skipped, saying so (exit status 77). run_orca.sh runs this script again
inside its run, as its driver, as

    orca_web.py <browser> <working-dir> <log-dir>

The page is served from a sub-folder of a server on 127.0.0.1 and opened in
a fresh profile; each step waits for what Orca says, never for a fixed time.
"""

import functools
import http.server
import json
import os
import pty
import re
import subprocess
import sys
import threading
import time
import tty

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

import orca_e2e as desktop  # noqa: E402  (its listening to Orca's speech)
from steps import Failure, Steps  # noqa: E402

BROWSERS = {"chromium": os.environ.get("VERLANOR_CHROMIUM", "/usr/bin/chromium"),
            "firefox": os.environ.get("VERLANOR_FIREFOX", "/usr/bin/firefox-esr")}
TITLE = "Fonction ET ou fonction AND"
ROWS = ["L pour S1 = %d et S2 = %d" % (s1, s2) for s1 in (0, 1) for s2 in (0, 1)]

name = os.environ.get("VERLANOR_WEB_BROWSER", "")
steps = Steps("web_orca@%s" % name)
note, begin, ok = steps.note, steps.begin, steps.ok
hear, key, mark = desktop.hear, desktop.key, desktop.mark
server = None
window_manager = None


def says(pattern, *keys):
    """Presses `keys` and waits for Orca to say something matching `pattern`."""
    return hear(key(*keys), pattern, pattern)


def lands(field, *keys):
    """Presses `keys` and waits for Orca's focus to land on the entry named
    `field` (see landed_on)."""
    landed_on(key(*keys), "entry", field, 30)


def landed_on(at, role, name, seconds):
    """Waits, since `at`, for Orca's focus to land on the `role` named
    `name`: Orca says its name, or takes it as its focus unspoken (which is
    noted). A browser tells of the control that takes the focus its caret
    first (the document's selection changed; Chromium fires it as an event
    of the page, an ancestor of the focus), then the focus; Orca takes a
    caret in a focused control that is not yet its focus for a silent move
    there, and speaks the focus only when its signal has come before Orca
    handles the caret's, which its queue then puts first."""
    moved = re.compile(r"FOCUS MANAGER: Changing locus of focus from .* to \[%s: '%s'\]"
                       % (re.escape(role), re.escape(name)))
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if any(said.startswith(name) for said in desktop.spoken_since(at)):
            return
        with desktop.lock:
            landed = any(moved.search(line) for line in desktop.lines[at:])
        # Given 3 s to be spoken all the same.
        if landed and time.monotonic() > deadline - seconds + 3:
            note("    Orca's focus is on %r, which it did not speak (its caret came first)" % name)
            return
        desktop.alive()
        time.sleep(0.05)
    raise Failure("Orca's focus did not land on %r; it said %r" % (name, desktop.spoken_since(at)[-8:]))


def load_dealt_with(start, seconds=30):
    """Waits until Orca has taken up every change of the page's busy state
    that it queued since `start`. Where its queue comes to the page's
    "busy" after the focus (a loaded machine), Orca takes the page for still
    loading and says so in place of the next control reached, as a learner
    who pressed Tab at once would hear; a learner waits for the page."""
    queued = re.compile(r"EVENT MANAGER: Queued object:state-changed:busy for \[document web")
    dequeued = re.compile(r"EVENT MANAGER: Dequeued object:state-changed:busy for \[document web")
    deadline = time.monotonic() + seconds
    while True:
        with desktop.lock:
            pending = (sum(1 for line in desktop.lines[start:] if queued.search(line))
                       - sum(1 for line in desktop.lines[start:] if dequeued.search(line)))
        if pending <= 0:
            return
        if time.monotonic() > deadline:
            raise Failure("Orca did not take up the page's loading within %d s" % seconds)
        desktop.alive()
        time.sleep(0.05)


def serve(folder):
    """Serves the folder's parent on 127.0.0.1, the folder being its
    sub-folder "verlanor/"; returns the page's address."""
    global server
    root = os.path.dirname(os.path.abspath(folder))

    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html",
                          ".webmanifest": "application/manifest+json", ".bmp": "image/bmp", ".png": "image/png"}

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=root))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return "http://127.0.0.1:%d/%s/index.html" % (server.server_address[1], os.path.basename(folder.rstrip("/")))


# Each browser asks for French (navigator.languages), which the program and
# its page then speak, as a French learner's browser does.
def browser_command(exe, profile, url):
    if name == "chromium":
        # Chromium, in English where its French texts are not installed,
        # would offer to translate the French page, aloud.
        os.makedirs(os.path.join(profile, "Default"))
        with open(os.path.join(profile, "Default", "Preferences"), "w") as prefs:
            json.dump({"translate": {"enabled": False}}, prefs)
        command = [exe, "--force-renderer-accessibility", "--no-first-run", "--no-default-browser-check",
                   "--password-store=basic", "--user-data-dir=" + profile, "--window-position=0,0",
                   "--window-size=1280,1024", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                   "--force-device-scale-factor=1", "--lang=fr-FR", "--accept-lang=fr-FR,fr"]
        if os.getuid() == 0:
            command.append("--no-sandbox")  # Chromium's sandbox refuses to start for root
        return command + [url]
    os.makedirs(profile)
    with open(os.path.join(profile, "user.js"), "w") as prefs:
        for pref, value in (("browser.shell.checkDefaultBrowser", "false"),
                            ("browser.aboutwelcome.enabled", "false"),
                            ("datareporting.policy.dataSubmissionEnabled", "false"),
                            ("browser.startup.homepage_override.mstone", '"ignore"'),
                            ("accessibility.force_disabled", "0"),
                            ("layout.css.devPixelsPerPx", '"1.0"'),
                            ("intl.accept_languages", '"fr-FR, fr"')):
            prefs.write('user_pref("%s", %s);\n' % (pref, value))
    return [exe, "--no-remote", "--profile", profile, "--width", "1280", "--height", "1024", url]


def run(exe, workdir, logdir):
    master, slave = pty.openpty()
    tty.setraw(slave)
    threading.Thread(target=desktop.reader, args=(master,), daemon=True).start()
    url = serve(os.environ["VERLANOR_WEB_DIR"])

    # Orca is set not to read the whole page aloud once it has loaded, which
    # it would do over the steps' own speech.
    settings = os.path.join(os.environ["XDG_DATA_HOME"], "orca")
    os.makedirs(settings, exist_ok=True)
    with open(os.path.join(settings, "user-settings.conf"), "w") as conf:
        json.dump({"general": {"sayAllOnLoad": False}, "pronunciations": {}, "keybindings": {},
                   "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                                            "keybindings": {}, "sayAllOnLoad": False}}}, conf)

    begin()
    desktop.orca = subprocess.Popen(["orca", "--debug-file=" + os.ttyname(slave)],
                                    stdout=open(os.path.join(logdir, "orca.log"), "wb"), stderr=subprocess.STDOUT)
    hear(0, "that it started", r"^Lecteur d’écran activé", seconds=60)
    # A window manager gives the browser's window the focus, as a desktop
    # does: without one, Firefox takes the X server's grab of a key that Orca
    # binds for a loss of its window's focus, and loses the page's focus.
    global window_manager
    window_manager = subprocess.Popen(["openbox"], stdout=open(os.path.join(logdir, "wm.log"), "wb"),
                                      stderr=subprocess.STDOUT)
    # Both browsers give their pages to AT-SPI where a screen reader runs.
    env = dict(os.environ, GNOME_ACCESSIBILITY="1", ACCESSIBILITY_ENABLED="1")
    start = mark()
    desktop.program = subprocess.Popen(browser_command(exe, os.path.join(logdir, "profile"), url), cwd=workdir,
                                       env=env, stdout=open(os.path.join(logdir, "app.log"), "wb"),
                                       stderr=subprocess.STDOUT)
    window = None
    deadline = time.monotonic() + 60
    while not window:
        desktop.alive()
        if time.monotonic() > deadline:
            raise Failure("no %s window within 60 s" % name)
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "chromium|firefox"],
                               capture_output=True, text=True).stdout.split()
        window = found[-1] if found else None
        time.sleep(0.2)
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
    # The program takes the page's focus once it runs, on OUI.
    landed_on(start, "button", "OUI", 90)
    load_dealt_with(start)
    ok("Orca reads Verlanor in %s: OUI focused" % name)

    begin()
    says(r"^NON bouton", "Tab")
    says(r"^ET bouton", "Tab")
    says(r"^Page %s\.?$" % TITLE, "space")
    ok("Tab to ET, Space: the page's opening announced")

    # The switches, which never take the focus: reached in browse mode, by
    # the page's title, and activated.
    begin()
    says(r"^%s" % TITLE, "h")
    for switch, lamp in (("S1", "éteinte"), ("S2", "allumée")):
        says(r"^Interrupteur %s" % switch, "b")
        says(r"^Interrupteur %s actionné, lampe %s\.?$" % (switch, lamp), "space")
    ok("in browse mode, from the title: S1 and S2 activated, each press and the lamp announced")

    # From the switches by Tab to "Annuler" and on to the truth table, each
    # control heard as the focus reaches it (Orca, changing its key grabs
    # as the focus enters an entry, drops keys pressed faster than a learner
    # would): one answer wrong, checked with Enter, twice.
    begin()
    says(r"^Annuler bouton", "Tab")
    for row in ROWS:
        if row != ROWS[0]:
            says(r"^0$", "0")
        lands(row, "Tab")
    says(r"^0$", "0")
    for _ in range(2):
        says(r"^3 réponses justes, 1 à refaire\.?$", "Return")
    ok("Tab from the switches: \"Annuler\", then the fields by their names; the summary is announced at each "
       "check")

    begin()
    says(r"^Page %s fermée" % TITLE, "Escape")
    with desktop.lock:
        errors = [line for line in desktop.lines if desktop.ORCA_ERRORS.search(line)]
    if errors:
        raise Failure("Orca failed on the page: %s" % errors[0])
    ok("Escape closes the page, announced")
    for said in desktop.spoken_since(0):
        note("    heard: %s" % said)


def main():
    if len(sys.argv) == 2:
        browser = sys.argv[1]
        if browser not in BROWSERS:
            sys.exit("usage: orca_web.py chromium|firefox")
        folder = os.environ.get("VERLANOR_WEB_DIR", "")
        if not any(re.match(r"screen-reader\..*js$", entry) for entry in os.listdir(folder or ".")):
            print("web_orca@%s: skipped: this build's Qt (before 6.8) hands the page nothing to read, which the "
                  "page says" % browser, flush=True)
            return 77
        env = dict(os.environ, VERLANOR_ORCA_DRIVER=os.path.abspath(__file__), VERLANOR_WEB_BROWSER=browser)
        os.execve("/bin/bash", ["bash", os.path.join(HERE, "..", "e2e", "run_orca.sh"), BROWSERS[browser],
                                os.path.join(HERE, "..", "..")], env)
    exe, workdir, logdir = sys.argv[1:4]

    def keep_log():
        with desktop.lock:
            open(os.path.join(logdir, "orca.debug"), "w").write("\n".join(desktop.lines))

    def stop():
        for process in (desktop.program, desktop.orca, window_manager):
            if process is not None and process.poll() is None:
                process.kill()
                process.wait()
        if server is not None:
            server.shutdown()
    return steps.run(lambda: run(exe, workdir, logdir), (OSError, subprocess.CalledProcessError),
                     on_failure=keep_log, cleanup=stop)


if __name__ == "__main__":
    sys.exit(main())
