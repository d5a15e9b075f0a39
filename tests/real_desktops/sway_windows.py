# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints the windows of sway's tree (swaymsg -t get_tree on stdin), one line each, with the
# kelvora role of the process that owns the window read from its command line.
import json
import sys


def role(pid):
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as f:
            args = f.read().split(b"\0")
    except OSError:
        return "gone"
    if not args[0].endswith(b"kelvora"):
        return "other"
    for arg, name in ((b"--overlay", "overlay"), (b"--settings", "settings")):
        if arg in args:
            return name
    return "tray"


def walk(node, output=""):
    if node.get("type") == "output":
        output = node["name"]
    if node.get("type") in ("con", "floating_con") and node.get("pid"):
        r = node["rect"]
        print("%s %r shell=%s fullscreen=%s focused=%s visible=%s %s role=%s rect=%dx%d+%d+%d" % (
            output, node.get("name"), node.get("shell"), bool(node.get("fullscreen_mode")),
            node.get("focused"), node.get("visible"),
            "floating" if node["type"] == "floating_con" else "tiled", role(node["pid"]),
            r["width"], r["height"], r["x"], r["y"]))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child, output)


walk(json.load(sys.stdin))
