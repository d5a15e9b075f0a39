#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""docs/architecture.md names every folder under src/ that holds sources, and no folder that is
gone: a newcomer reads the map, so it must not leave out or invent a part of the program.

Usage: architecture_map.py <source root>
       architecture_map.py --fixtures   (the check itself, on small trees made to fail)
"""
import os
import re
import sys
import tempfile

SOURCE_ENDINGS = (".cpp", ".h", ".mm", ".c", ".in")
MAP = os.path.join("docs", "architecture.md")
# A folder as the map spells it: `src/desktop/idle/`.
NAMED = re.compile(r"`(src(?:/[A-Za-z0-9_.-]+)*/)`")


def source_folders(root):
    """Every folder under src/ (src/ itself left out) that holds a source file, as "src/a/b/"."""
    found = set()
    src = os.path.join(root, "src")
    for folder, _, files in os.walk(src):
        if folder != src and any(name.endswith(SOURCE_ENDINGS) for name in files):
            found.add(os.path.relpath(folder, root).replace(os.sep, "/") + "/")
    return found


def faults_of(root):
    try:
        with open(os.path.join(root, MAP), encoding="utf-8") as f:
            text = f.read()
    except OSError as error:
        return ["%s cannot be read: %s" % (MAP, error.strerror)]
    named = {path for path in NAMED.findall(text) if path != "src/"}
    folders = source_folders(root)
    faults = ["%s is not on %s" % (path, MAP) for path in sorted(folders - named)]
    faults += ["%s names %s, which holds no sources" % (MAP, path) for path in sorted(named - folders)]
    return faults


def faults_in_tree(files):
    """The faults found in a scratch checkout holding `files` ({path: text})."""
    with tempfile.TemporaryDirectory(prefix="kelvora-map-") as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        return faults_of(root)


def check_fixtures():
    doc = "| `src/app/` | the app |\n| `src/desktop/idle/` | idle time |\n"
    cases = [
        # (what, files, faults expected)
        ("every folder named", {MAP: doc, "src/main.cpp": "", "src/app/run.cpp": "",
                                "src/desktop/idle/idle.h": "", "src/desktop/CMakeLists.txt": ""},
         []),
        ("a new folder left out", {MAP: doc, "src/app/run.cpp": "", "src/desktop/idle/idle.h": "",
                                   "src/desktop/busy/busy.h": ""},
         ["src/desktop/busy/ is not on docs/architecture.md"]),
        ("a folder that is gone", {MAP: doc, "src/app/run.cpp": ""},
         ["docs/architecture.md names src/desktop/idle/, which holds no sources"]),
        ("no map", {"src/app/run.cpp": ""}, None),
    ]
    failed = 0
    for what, files, expected in cases:
        got = faults_in_tree(files)
        ok = bool(got) if expected is None else got == expected
        if not ok:
            print("FAIL (%s): expected %s, got %s" % (what, expected or "a fault", got))
            failed += 1
    return 1 if failed else 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--fixtures":
        return check_fixtures()
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    faults = faults_of(argv[1])
    for fault in faults:
        print("kelvora: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
