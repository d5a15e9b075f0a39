#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the Debian package's machine-readable copyright file from the project's REUSE facts.

The facts are where `reuse lint` reads them: the SPDX lines at the top of each source file and
the stanzas of .reuse/dep5. Files under the project's main licence are "Files: *"; every other
licence gets a stanza naming its files. Licences Debian ships in /usr/share/common-licenses are
referred to there; the others are quoted whole from LICENSES/.
Usage: copyright.py SOURCE_ROOT MAIN_LICENCE > copyright
"""
import os
import re
import sys

COMMON = {"GPL-3.0-or-later": "GPL-3", "CC0-1.0": "CC0-1.0"}
SPDX = re.compile(r"SPDX-(FileCopyrightText|License-Identifier):\s*(.+?)\s*(?:-->|\*/)?\s*$")
SKIP_DIRS = {".git", ".reuse", "LICENSES"}


def source_files(root):
    for folder, dirs, files in os.walk(root):
        # Build trees (build/, build-asan/, ...) are not the project's sources.
        dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS and not d.startswith("build"))
        for name in sorted(files):
            yield os.path.relpath(os.path.join(folder, name), root)


def header_facts(path):
    copyrights, licences = [], []
    try:
        with open(path, encoding="utf-8") as f:
            head = [next(f, "") for _ in range(12)]
    except (UnicodeDecodeError, OSError):
        return [], []
    for line in head:
        m = SPDX.search(line)
        if m:
            (copyrights if m.group(1) == "FileCopyrightText" else licences).append(m.group(2))
    return copyrights, licences


def dep5_stanzas(root):
    with open(os.path.join(root, ".reuse", "dep5"), encoding="utf-8") as f:
        paragraphs = f.read().strip().split("\n\n")
    return [p for p in paragraphs[1:] if p.startswith("Files:")]


def licence_text(root, spdx):
    if spdx in COMMON:
        return (f"License: {spdx}\n On Debian systems, the complete text of this licence can be "
                f"found in\n /usr/share/common-licenses/{COMMON[spdx]}.\n")
    with open(os.path.join(root, "LICENSES", spdx + ".txt"), encoding="utf-8") as f:
        body = [(" " + line.rstrip()) if line.strip() else " ." for line in f.read().splitlines()]
    return f"License: {spdx}\n" + "\n".join(body) + "\n"


def main(root, main_licence):
    others = {}  # (copyright, licence) -> files
    used = {main_licence}
    main_copyright = None
    for path in source_files(root):
        copyrights, licences = header_facts(os.path.join(root, path))
        if not licences:
            continue
        key = ("\n ".join(copyrights), " AND ".join(licences))
        if key[1] == main_licence:
            main_copyright = main_copyright or key[0]
            continue
        others.setdefault(key, []).append(path)
        used.update(licences)
    if main_copyright is None:
        sys.exit(f"copyright.py: no file carries the SPDX lines of {main_licence}")
    out = ["Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/",
           "Upstream-Name: Kelvora", "Source: https://kelvora.app", "",
           f"Files: *\nCopyright: {main_copyright}\nLicense: {main_licence}", ""]
    for (copyright, licence), files in sorted(others.items()):
        out += [f"Files: {' '.join(files)}\nCopyright: {copyright}\nLicense: {licence}", ""]
    for stanza in dep5_stanzas(root):
        out += [stanza, ""]
        used.update(re.findall(r"^License: (\S+)", stanza, re.M))
    for spdx in sorted(used):
        out.append(licence_text(root, spdx))
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
