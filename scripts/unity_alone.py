#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes cmake/unity_alone.cmake: the source files a unity build compiles on their own.

A unity build compiles sixteen files of a target as one, so two files of one namespace that
each keep a file-local helper (in an anonymous namespace, or static) of the same name cannot
share a batch. This reads every .cpp, finds the file-local names each defines at the top of
an anonymous namespace, and for every name defined in more than one file of a folder (or of a
test program) keeps one of those files in the batches and lists the others to compile alone.
It reads names from the line shape only, so it lists a few files more than needed, never
fewer among the shapes it knows; a file it misses shows as a redefinition in the build, and
goes into EXTRA below.

A test file keeps its whole body, the names it uses included, in an anonymous namespace and
a namespace named after the file (`namespace { namespace stock_window_test { ... } }`), so
that its names and using-directives stay apart from those of the files batched with it; such
a file is never listed. Write new test files the same way.

Run from the source root after adding or renaming file-local helpers:
    python3 scripts/unity_alone.py
"""
import collections
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ["platform", "db", "shell", "reporting", "catalogue", "insurers", "purchasing",
           "cashdesk", "dispensing", "clinic", "hospital", "app"]
# Files the build found that the line shapes below do not show; and platform/shell_open.cpp,
# which alone in the logic library needs the Qt GUI library, so that programs without it (the
# benchmarks) link only when it is an object of its own that they do not pull in.
EXTRA = [
    "platform/shell_open.cpp",
]

TYPE = re.compile(r"^(?:struct|class|enum(?:\s+class)?|using)\s+(\w+)")
ALIAS = re.compile(r"^namespace\s+(\w+)\s*=")
NOT_NAMES = {"if", "for", "while", "return", "namespace", "operator"}


def defined_name(line):
    """The name a top-level definition line defines: the identifier before the first (, =, {
    or [ outside template brackets."""
    depth = 0
    for i, c in enumerate(line):
        if c == "<":
            depth += 1
        elif c == ">":
            depth -= 1
        elif depth == 0 and c in "(={[":
            match = re.search(r"(\w+)\s*$", line[:i])
            return match.group(1) if match else None
    return None


def local_names(path):
    names = set()
    text = path.read_text(encoding="utf-8", errors="replace")
    # A test file whose body sits in a namespace named after the file keeps its names apart.
    if re.search(r"^namespace %s \{" % re.escape(path.stem), text, re.M):
        return names
    depth = 0
    anonymous = []  # the brace depth at which each open anonymous namespace began
    for line in text.split("\n"):
        if re.match(r"^\s*namespace\s*\{", line):
            anonymous.append(depth)
        top_level = line and not line.startswith((" ", "\t", "}", "#", "/"))
        alias = ALIAS.match(line)
        if alias:
            names.add(alias.group(1))
        elif top_level and (anonymous or line.startswith("static ") or (depth == 0 and line.startswith("using "))):
            declared = re.match(r"^using\s+([\w:]+::(\w+))\s*;", line)
            if declared:
                # The same using-declaration may be repeated; another of the same name may not.
                names.add(declared.group(2) + " = " + declared.group(1))
                continue
            match = TYPE.match(line)
            if line.startswith("enum ") and not line.startswith("enum class") and "{" in line:
                # A plain enumeration's values are names of the namespace as well.
                body = line[line.index("{") + 1:].split("}")[0]
                names.update(v.split("=")[0].strip() for v in body.split(",") if v.strip())
            name = match.group(1) if match else defined_name(line)
            if name and name not in NOT_NAMES:
                names.add(name)
        depth += line.count("{") - line.count("}")
        while anonymous and depth <= anonymous[-1]:
            anonymous.pop()
    return names


def batch_group(relative):
    """Files that can meet in one batch: a folder's logic, its windows, one test program."""
    parts = relative.parts
    if parts[0] == "tests":
        return "tests/" + parts[1]
    return parts[0] + ("/windows" if "windows" in parts else "")


def main():
    groups = collections.defaultdict(lambda: collections.defaultdict(list))
    for top in FOLDERS + ["tests"]:
        for path in sorted((ROOT / top).rglob("*.cpp")):
            relative = path.relative_to(ROOT)
            if relative.parts[0] == "tests" and relative.parts[1] == "support":
                continue
            for name in local_names(path):
                groups[batch_group(relative)][name.split(" = ")[0]].append((name, str(relative)))
    alone = set(EXTRA)
    for group in sorted(groups):
        for name, entries in sorted(groups[group].items(), key=lambda item: (-len(item[1]), item[0])):
            if len({full for full, _ in entries}) == 1 and " = " in entries[0][0]:
                continue  # one using-declaration in several files
            in_batches = [f for _, f in entries if f not in alone]
            alone.update(in_batches[1:])
    out = ROOT / "cmake" / "unity_alone.cmake"
    lines = ["# Written by scripts/unity_alone.py: files a unity build compiles on their own, as a",
             "# file-local helper of theirs shares its name with another file's of the same folder.",
             "set(TARVAN_UNITY_ALONE"]
    lines += ["    " + f for f in sorted(alone)]
    lines.append(")")
    out.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"{len(alone)} files to compile alone: {out.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
