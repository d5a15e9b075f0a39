#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Library search paths of every program and library the build makes, in the build tree and
installed: none may name the working folder (an empty entry) or a folder relative to it, and one
spelled from $ORIGIN must stay inside the tree the file is in.

Usage: elf_search_paths.py <cmake> <build dir>
       elf_search_paths.py --fixtures <c++ compiler>   (the check itself, on programs made to fail)
"""
import os
import subprocess
import sys
import tempfile

ELF_MAGIC = b"\x7fELF"
ET_EXEC, ET_DYN = 2, 3


def linked_elf(path):
    """True for an ELF program or shared library (not an object file or core dump)."""
    try:
        with open(path, "rb") as f:
            head = f.read(18)
    except OSError:
        return False
    if len(head) < 18 or head[:4] != ELF_MAGIC:
        return False
    little = head[5] == 1
    e_type = int.from_bytes(head[16:18], "little" if little else "big")
    return e_type in (ET_EXEC, ET_DYN)


def search_paths(path):
    """The RPATH and RUNPATH entries of `path`, as (tag, text) pairs."""
    out = subprocess.run(["readelf", "-d", "-W", path], capture_output=True, text=True,
                         check=False).stdout
    found = []
    for line in out.splitlines():
        for tag in ("RPATH", "RUNPATH"):
            if "(%s)" % tag in line and "[" in line:
                found.append((tag, line[line.index("[") + 1:line.rindex("]")]))
    return found


def faults_of(path, root, forbidden_prefix=None):
    faults = []
    origin = os.path.dirname(os.path.realpath(path))
    real_root = os.path.realpath(root)
    for tag, text in search_paths(path):
        where = "%s %s [%s]" % (tag, os.path.relpath(path, root), text)
        if "" in text.split(":"):
            faults.append("%s: an empty entry (the working folder)" % where)
        for entry in text.split(":"):
            if entry == "":
                continue
            elif entry.startswith("$ORIGIN") or entry.startswith("${ORIGIN}"):
                rest = entry.split("}", 1)[1] if entry.startswith("${") else entry[len("$ORIGIN"):]
                folder = os.path.normpath(origin + rest)
                if os.path.commonpath([folder, real_root]) != real_root:
                    faults.append("%s: '%s' leads out of %s, to %s" % (where, entry, root, folder))
            elif not entry.startswith("/"):
                faults.append("%s: '%s' is relative to the working folder" % (where, entry))
            elif forbidden_prefix and os.path.commonpath(
                    [os.path.realpath(entry), forbidden_prefix]) == forbidden_prefix:
                faults.append("%s: '%s' is inside the build tree" % (where, entry))
    return faults


def check_tree(root, forbidden_prefix=None):
    faults, count = [], 0
    for folder, _, files in os.walk(root):
        for name in files:
            path = os.path.join(folder, name)
            if os.path.islink(path) or not linked_elf(path):
                continue
            count += 1
            faults += faults_of(path, root, forbidden_prefix)
    return faults, count


# Search paths a program is linked with, and what the check must say of each.
FIXTURES = [
    ("$ORIGIN/lib", []),
    ("$ORIGIN/lib///////", []),
    ("/usr/lib/kelvora", []),
    ("$ORIGIN/lib:", ["an empty entry"]),
    ("/opt/kelvora/lib::/usr/lib", ["an empty entry"]),
    (":$ORIGIN/lib", ["an empty entry"]),
    ("lib", ["relative to the working folder"]),
    ("$ORIGIN/lib:./plugins", ["relative to the working folder"]),
    ("$ORIGIN/../..", ["leads out of"]),
    ("${ORIGIN}/../../x:", ["leads out of", "an empty entry"]),
]


def check_fixtures(compiler):
    """Links a small program with each search path, in both tags, and checks what is found."""
    failed = 0
    with tempfile.TemporaryDirectory() as scratch:
        source = os.path.join(scratch, "main.cpp")
        with open(source, "w") as f:
            f.write("int main() { return 0; }\n")
        # Compiled once; each case is a link.
        subprocess.run([compiler, "-c", source, "-o", source + ".o"], check=True)
        source += ".o"
        for number, (path, expected) in enumerate(FIXTURES):
            for tags in ("--disable-new-dtags", "--enable-new-dtags"):
                root = os.path.join(scratch, "%d%s" % (number, tags), "tree")
                os.makedirs(os.path.join(root, "bin"))
                program = os.path.join(root, "bin", "program")
                subprocess.run([compiler, source, "-o", program, "-Wl,-rpath," + path,
                                "-Wl," + tags], check=True)
                faults = faults_of(program, root)
                said = [next((e for e in expected if e in fault), None) for fault in faults]
                if len(faults) != len(expected) or None in said or sorted(said) != sorted(expected):
                    print("elf_search_paths: %s linked with '%s': expected %s, found %s"
                          % (tags, path, expected, faults), file=sys.stderr)
                    failed = 1
    return failed


def main(argv):
    scratch = None
    if len(argv) == 3 and argv[1] == "--fixtures":
        return check_fixtures(argv[2])
    if len(argv) == 3:
        cmake, build = argv[1], argv[2]
        scratch = tempfile.TemporaryDirectory()
        env = dict(os.environ, DESTDIR=scratch.name)
        done = subprocess.run([cmake, "--install", build, "--prefix", "/usr"], env=env,
                              capture_output=True, text=True, check=False)
        if done.returncode != 0:
            print(done.stdout + done.stderr, file=sys.stderr)
            print("elf_search_paths: cmake --install failed", file=sys.stderr)
            return 1
        trees = [("build tree", build, None),
                 ("installed", scratch.name, os.path.realpath(build))]
    else:
        print(__doc__, file=sys.stderr)
        return 2
    status = 0
    for label, root, forbidden in trees:
        faults, count = check_tree(root, forbidden)
        print("elf_search_paths: %s %s: %d ELF files, %d faults" % (label, root, count,
                                                                    len(faults)))
        if count == 0:
            print("elf_search_paths: no ELF file found in %s" % root, file=sys.stderr)
            status = 1
        for fault in faults:
            print("elf_search_paths: " + fault, file=sys.stderr)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
