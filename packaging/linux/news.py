#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Turns NEWS.md into what the packages need: the Debian changelog and AppStream's release list.

NEWS.md holds one section per version, newest first, headed "## <version> (<YYYY-MM-DD>)", each a
list of "- " items (an item may go on over indented lines).
Usage:
  news.py NEWS.md version                       prints the newest version and its date
  news.py NEWS.md changelog PACKAGE MAINTAINER OUT  writes a Debian changelog to OUT
  news.py NEWS.md releases                      prints AppStream's <releases> element
"""
import datetime
import re
import sys
import textwrap
from xml.sax.saxutils import escape

HEADING = re.compile(r"^## (\S+) \((\d{4}-\d{2}-\d{2})\)\s*$")


def read_news(path):
    releases = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            heading = HEADING.match(line)
            if heading:
                datetime.date.fromisoformat(heading.group(2))  # a wrong date stops the build
                releases.append({"version": heading.group(1), "date": heading.group(2), "items": []})
            elif not releases or not line.strip():
                continue
            elif line.startswith("- "):
                releases[-1]["items"].append(line[2:].strip())
            elif line.startswith("  ") and releases[-1]["items"]:
                releases[-1]["items"][-1] += " " + line.strip()
            else:
                sys.exit(f"{path}: a line that is neither a heading nor an item: {line!r}")
    if not releases or not all(r["items"] for r in releases):
        sys.exit(f"{path}: every version needs a heading '## <version> (<date>)' and items")
    return releases


def plain(text):
    """Markdown's code marks are left out of plain-text forms."""
    return text.replace("`", "")


def changelog(releases, package, maintainer):
    out = []
    for r in releases:
        out.append(f"{package} ({r['version']}) unstable; urgency=medium\n")
        for item in r["items"]:
            out.append(textwrap.fill(plain(item), width=78, initial_indent="  * ",
                                     subsequent_indent="    ", break_on_hyphens=False))
        day = datetime.datetime.fromisoformat(r["date"] + "T12:00:00+00:00")
        out.append(f"\n -- {maintainer}  {day.strftime('%a, %d %b %Y %H:%M:%S +0000')}\n")
    return "\n".join(out)


def appstream(releases):
    out = ["  <releases>"]
    for r in releases:
        out.append(f'    <release version="{escape(r["version"])}" date="{r["date"]}">')
        out.append("      <description>")
        out.append("        <ul>")
        for item in r["items"]:
            out.append(f"          <li>{escape(plain(item))}</li>")
        out.append("        </ul>")
        out.append("      </description>")
        out.append("    </release>")
    out.append("  </releases>")
    return "\n".join(out)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    releases = read_news(argv[1])
    if argv[2] == "version":
        print(f"{releases[0]['version']};{releases[0]['date']}")
    elif argv[2] == "changelog" and len(argv) == 6:
        with open(argv[5], "w", encoding="utf-8") as out:
            out.write(changelog(releases, argv[3], argv[4]))
    elif argv[2] == "releases":
        print(appstream(releases))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
