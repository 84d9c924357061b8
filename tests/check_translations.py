"""Checks the program's translations, translations/verlanor_<language>.ts:
each holds what lupdate finds in the sources now (no text new to it, none
gone), every text of it is translated, and each translation keeps its text's
placeholders (%1 ... and %n), which the program fills in.

    check_translations.py <lupdate> <source-dir> <lupdate option>...

lupdate runs, with the build's options, on copies of the files; prints what
differs or is missing, and, last, the count of files passed and failed.
"""

import difflib
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(\d+|n)")


def untranslated(path):
    """What a translator still has to do in the file, one line an item."""
    problems = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = "%s: %r" % (name, source)
            forms = [f.text or "" for f in translation.iter("numerusform")] if message.get("numerus") == "yes" \
                else [translation.text or ""]
            if translation.get("type") in ("unfinished", "vanished", "obsolete") or not all(forms):
                problems.append("%s is not translated" % where)
                continue
            wanted = set(PLACEHOLDER.findall(source))
            for form in forms:
                if set(PLACEHOLDER.findall(form)) != wanted:
                    problems.append("%s: %r has not the placeholders %s" % (where, form, " ".join(
                        "%" + p for p in sorted(wanted)) or "none"))
    return problems


def main():
    lupdate, source = sys.argv[1], sys.argv[2]
    options = sys.argv[3:]
    files = sorted(glob.glob(os.path.join(source, "translations", "verlanor_*.ts")))
    passed = failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        for path in files:
            name = os.path.basename(path)
            copy = os.path.join(tmp, name)
            shutil.copy(path, copy)
            # French, the texts' own language, keeps its plural forms alone.
            extra = ["-pluralonly"] if name == "verlanor_fr.ts" else []
            run = subprocess.run([lupdate] + options + extra + ["-ts", copy], cwd=source,
                                 capture_output=True, text=True)
            problems = []
            if run.returncode != 0:
                problems.append("lupdate failed: %s" % (run.stderr or run.stdout).strip())
            else:
                with open(path, encoding="utf-8") as before, open(copy, encoding="utf-8") as after:
                    diff = list(difflib.unified_diff(before.readlines(), after.readlines(), name, name + " (lupdate)"))
                if diff:
                    problems.append("the sources' texts are not those of the file: build the target lupdate, "
                                    "then translate what it marks unfinished:\n" + "".join(diff[:60]).rstrip())
                problems += untranslated(copy)
            if problems:
                failed += 1
                print("%s: FAILED" % name)
                for problem in problems:
                    print("    " + problem.replace("\n", "\n    "))
            else:
                passed += 1
                print("%s: ok" % name)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed or not files else 0


if __name__ == "__main__":
    sys.exit(main())
