#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Walks Kelvora's windows as a screen reader sees them over AT-SPI.

For the break screen, the first-run picker and the settings window: every control has a name and
a role, the break screen tells what it is, and pressing a button through its accessibility action
does what a click does. Run by accessibility_tree.sh, which provides the display and the buses.
Usage: accessibility_tree.py <kelvora executable> <language> <scratch folder>
"""
import json
import os
import re
import subprocess
import sys
import time

import pyatspi

# What a screen reader must hear, per language. Each language also gives its locale.
TEXTS = {
    "en": {
        "locale": {"LC_ALL": "C", "LANGUAGE": ""},
        "break": "Break, 2 minutes",
        "done": "Done \u2014 back to work",
        "skip": "skip",
        "snooze": "snooze 30 min",
        "time_left": "time left",
        "figures": {"cat": "a cartoon cat", "puppy": "a cartoon puppy",
                    "banana": "a cartoon banana"},
        "picker": "Kelvora",
        "choose": "Choose this one",
        "settings": "Kelvora \u2014 Settings",
        "modes": {"Standard": "Custom interval", "Pomodoro": "25 min work / 5 min break"},
        "boxes": ["Work interval (minutes)", "Break duration (minutes)"],
        "buddies": ["\U0001F431 Cat", "\U0001F436 Puppy", "\U0001F34C Banana"],
        "switches": ["Count time away as a break", "Warn 30 seconds before a break",
                     "Keep a history of my breaks",
                     "Hold breaks during full-screen apps and Do Not Disturb",
                     "Play a sound when a break ends",
                     "Only during work hours"],
        "save": "Save settings",
    },
    # The German of translations/kelvora_de.ts.
    "de": {
        "locale": {"LC_ALL": "de_DE.UTF-8", "LANGUAGE": ""},
        "break": "Pause, 2 Minuten",
        "done": "Fertig \u2014 zur\u00fcck an die Arbeit",
        "skip": "\u00fcberspringen",
        "snooze": "30 Min. schlummern",
        "time_left": "verbleibende Zeit",
        "figures": {"cat": "eine Comic-Katze", "puppy": "ein Comic-Welpe",
                    "banana": "eine Comic-Banane"},
        "picker": "Kelvora",
        "choose": "Den hier nehmen",
        "settings": "Kelvora \u2014 Einstellungen",
        "modes": {"Standard": "Eigenes Intervall", "Pomodoro": "25 Min. Arbeit / 5 Min. Pause"},
        "boxes": ["Arbeitsintervall (Minuten)", "Pausenl\u00e4nge (Minuten)"],
        "buddies": ["\U0001F431 Katze", "\U0001F436 Welpe", "\U0001F34C Banane"],
        "switches": ["Zeit fern vom Rechner als Pause z\u00e4hlen",
                     "30 Sekunden vor einer Pause warnen",
                     "Einen Verlauf meiner Pausen f\u00fchren",
                     "Pausen bei Vollbild-Apps und \u201eNicht st\u00f6ren\u201c zur\u00fcckhalten",
                     "Einen Ton abspielen, wenn eine Pause endet",
                     "Nur w\u00e4hrend der Arbeitszeit"],
        "save": "Einstellungen speichern",
    },
}

# Roles a user acts on: each must have a name.
CONTROLS = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
            pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT}
WAIT = 15  # seconds for a window to appear or a process to end

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL: " + what, flush=True)
    return ok


def wait_until(predicate, seconds=WAIT):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.2)
    return None


class Kelvora:
    """One kelvora process in a home folder of its own, stopped by its pid."""

    def __init__(self, exe, home, language, args, config=None):
        os.makedirs(home, exist_ok=True)
        self.config_path = os.path.join(home, ".kelvora_config.json")
        if config is not None:
            with open(self.config_path, "w") as f:
                json.dump(config, f)
        env = dict(os.environ, HOME=home, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **TEXTS[language]["locale"])
        env.pop("XDG_CONFIG_HOME", None)
        self.log = open(os.path.join(home, "kelvora.log"), "w")
        self.process = subprocess.Popen([exe] + args, env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)

    def frame(self, name):
        """The window of this process whose accessible name is `name`, once it has children."""
        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is None or app.get_process_id() != self.process.pid:
                    continue
                for window in app:
                    if window is not None and window.name == name and window.childCount:
                        return window
            return None
        return wait_until(find)

    def config(self):
        try:
            with open(self.config_path) as f:
                return json.load(f)
        except FileNotFoundError:
            return None

    def ended(self):
        try:
            return self.process.wait(WAIT) is not None
        except subprocess.TimeoutExpired:
            return False

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


def walk(node, depth=0):
    """Every node below `node` with its depth, in the order a screen reader reads them."""
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def describe(node):
    parts = ["[%s]" % node.getRoleName(), repr(node.name)]
    if node.description:
        parts.append("description=%r" % node.description)
    try:
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if names:
            parts.append("actions=" + ",".join(names))
    except NotImplementedError:
        pass
    return " ".join(parts)


def dump(title, frame):
    print("--- %s" % title)
    for node, depth in walk(frame):
        print("  " * depth + describe(node))
    sys.stdout.flush()


def find(frame, role, name=None, description=None):
    for node, _ in walk(frame):
        if node.getRole() != role:
            continue
        if name is not None and node.name != name:
            continue
        if description is not None and node.description != description:
            continue
        return node
    return None


def press(node):
    """Runs the node's press (or, for a check box or radio button, toggle) action."""
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    for wanted in ("press", "toggle"):
        if wanted in names:
            return action.doAction(names.index(wanted))
    check(False, "%s has no press action (%s)" % (describe(node), names))
    return False


def check_controls_named(title, frame):
    for node, _ in walk(frame):
        if node.getRole() in CONTROLS:
            check(node.name.strip(), "%s: a %s without a name" % (title, node.getRoleName()))


def shown(kelvora, name, title, role=pyatspi.ROLE_FRAME):
    """The window named `name` once shown, its tree printed and its controls checked for names."""
    frame = kelvora.frame(name)
    if check(frame, "the %s is shown, named %r" % (title, name)):
        dump(title, frame)
        check(frame.getRole() == role,
              "the %s is a %s, not a %s" % (title, role, frame.getRoleName()))
        check_controls_named(title, frame)
    return frame


def break_screen(exe, scratch, t):
    """The break screen's account of itself, and its three ways out pressed through AT-SPI."""
    for way_out, snoozes in (("skip", False), ("snooze", True), ("done", False)):
        kelvora = Kelvora(exe, os.path.join(scratch, "break-" + way_out), LANGUAGE,
                          ["--overlay", "cat", "120"])
        try:
            # The tree is printed and checked once; the other two runs press their way out.
            if way_out == "skip":
                frame = shown(kelvora, t["break"], "break screen")
            else:
                frame = kelvora.frame(t["break"])
                check(frame, "the break screen is shown, named %r" % t["break"])
            if not frame:
                continue
            if way_out == "skip":
                check(find(frame, pyatspi.ROLE_IMAGE, t["figures"]["cat"]),
                      "the break screen shows %r" % t["figures"]["cat"])
                timer = find(frame, pyatspi.ROLE_LABEL, description=t["time_left"])
                check(timer and re.fullmatch(r"\d+:\d\d", timer.name),
                      "the time left is readable as m:ss")
                known = {t["done"], t["skip"], t["snooze"]}
                tips = [n for n, _ in walk(frame) if n.getRole() == pyatspi.ROLE_LABEL
                        and n is not timer and n.name and n.name not in known]
                check(len(tips) == 1 and "\n" not in tips[0].name and len(tips[0].name) > 20,
                      "the tip is one readable label: %r" % [n.name for n in tips])
                for name in (t["done"], t["skip"], t["snooze"]):
                    button = find(frame, pyatspi.ROLE_PUSH_BUTTON, name)
                    check(button, "%r is a push button" % name)
                    check(button and button.getState().contains(pyatspi.STATE_FOCUSABLE),
                          "%r can take the keyboard focus" % name)
            button = find(frame, pyatspi.ROLE_PUSH_BUTTON, t[way_out])
            if check(button, "%r is a push button" % t[way_out]):
                press(button)
                check(kelvora.ended() and kelvora.process.returncode == 0,
                      "pressing %r ends the break" % t[way_out])
                config = kelvora.config()
                if snoozes:
                    check(config and isinstance(config.get("snooze_until"), str),
                          "pressing %r writes a snooze deadline" % t[way_out])
                else:
                    check(config is None, "pressing %r leaves the settings alone" % t[way_out])
        finally:
            kelvora.stop()


def any_frame(kelvora):
    """The first window of this process that has children, whatever its name."""
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.get_process_id() != kelvora.process.pid:
                continue
            for window in app:
                if window is not None and window.childCount:
                    return window
        return None
    return wait_until(find)


def strict_break_screen(exe, scratch, t):
    """A strict break with a tip of the user's own: no skip or snooze ever, and the button only
    from half-way, where a screen reader finds it and can press it."""
    own_tip = "Drink water <b>now</b>"
    config = {"own_tips": [own_tip], "builtin_tips": False, "strict_breaks": True}
    kelvora = Kelvora(exe, os.path.join(scratch, "break-strict"), LANGUAGE,
                      ["--overlay", "cat", "8"], config)
    try:
        frame = any_frame(kelvora)
        if not check(frame, "the strict break screen is shown"):
            return
        dump("strict break screen, first half", frame)
        names = [n.name for n, _ in walk(frame)]
        check(own_tip in names, "the own tip is read as written: %r" % names)
        for name in (t["done"], t["skip"], t["snooze"]):
            check(name not in names, "%r is not there in the first half" % name)
        done = wait_until(lambda: find(frame, pyatspi.ROLE_PUSH_BUTTON, t["done"]), 8)
        if check(done, "%r comes at half-way" % t["done"]):
            dump("strict break screen, second half", frame)
            names = [n.name for n, _ in walk(frame)]
            for name in (t["skip"], t["snooze"]):
                check(name not in names, "%r is not there in the second half" % name)
            check(done.getState().contains(pyatspi.STATE_FOCUSABLE),
                  "%r can take the keyboard focus" % t["done"])
            press(done)
            check(kelvora.ended() and kelvora.process.returncode == 0,
                  "pressing %r ends the strict break" % t["done"])
            check(kelvora.config() == config, "the settings are left alone")
    finally:
        kelvora.stop()


def picker(exe, scratch, t):
    """The first-run picker: three named figures and buttons; the puppy's pressed through AT-SPI."""
    kelvora = Kelvora(exe, os.path.join(scratch, "picker"), LANGUAGE, [])
    try:
        frame = shown(kelvora, t["picker"], "first-run picker")
        if not frame:
            return
        for buddy, figure in t["figures"].items():
            check(find(frame, pyatspi.ROLE_IMAGE, figure), "the picker shows %r" % figure)
            check(find(frame, pyatspi.ROLE_PUSH_BUTTON, t["choose"], figure),
                  "a %r button says it is for %r" % (t["choose"], figure))
        press(find(frame, pyatspi.ROLE_PUSH_BUTTON, t["choose"], t["figures"]["puppy"]))
        check(wait_until(lambda: (kelvora.config() or {}).get("buddy") == "puppy"),
              "pressing the puppy's button stores the puppy")
    finally:
        kelvora.stop()


def settings(exe, scratch, t):
    """The settings window: controls named by their labels; Pomodoro then Save through AT-SPI."""
    config = {"buddy": "cat", "mode": "standard", "interval": 45, "break_duration": 3}
    kelvora = Kelvora(exe, os.path.join(scratch, "settings"), LANGUAGE, ["--settings"], config)
    try:
        frame = shown(kelvora, t["settings"], "settings window", pyatspi.ROLE_DIALOG)
        if not frame:
            return
        for mode, hint in t["modes"].items():
            check(find(frame, pyatspi.ROLE_RADIO_BUTTON, mode, hint),
                  "%r is a radio button described as %r" % (mode, hint))
        for label in t["boxes"]:
            check(find(frame, pyatspi.ROLE_SPIN_BUTTON, label), "a spin box named %r" % label)
        for buddy in t["buddies"]:
            check(find(frame, pyatspi.ROLE_RADIO_BUTTON, buddy), "%r is a radio button" % buddy)
        for switch in t["switches"]:
            check(find(frame, pyatspi.ROLE_CHECK_BOX, switch), "%r is a check box" % switch)
        pomodoro = find(frame, pyatspi.ROLE_RADIO_BUTTON, list(t["modes"])[1])
        save = find(frame, pyatspi.ROLE_PUSH_BUTTON, t["save"])
        if check(pomodoro and save, "Pomodoro and %r are there" % t["save"]):
            press(pomodoro)
            check(wait_until(lambda: pomodoro.getState().contains(pyatspi.STATE_CHECKED), 5),
                  "pressing Pomodoro selects it")
            press(save)
            check(kelvora.ended(), "pressing %r closes the window" % t["save"])
            saved = kelvora.config() or {}
            check((saved.get("mode"), saved.get("interval"), saved.get("break_duration"))
                  == ("pomodoro", 25, 5), "the window saved Pomodoro's 25 / 5: %r" % saved)
    finally:
        kelvora.stop()


if __name__ == "__main__":
    exe, LANGUAGE, scratch = sys.argv[1], sys.argv[2], sys.argv[3]
    if LANGUAGE not in TEXTS:
        sys.exit("accessibility tree: no expected texts for language %r" % LANGUAGE)
    texts = TEXTS[LANGUAGE]
    break_screen(exe, scratch, texts)
    strict_break_screen(exe, scratch, texts)
    picker(exe, scratch, texts)
    settings(exe, scratch, texts)
    if failures:
        sys.exit("accessibility tree: %d failure(s)" % len(failures))
    print("accessibility tree: all checks passed")
