#!/usr/bin/env python3
"""Formats the scene, screen, template and animator descriptions of content/.

One key a line, so that a diff shows the field that changed: every object is
written with each key on a line of its own, two spaces deeper than its
braces; an array of plain values (numbers, texts, true, false, null) stays on
one line (`[0, 1, 0]`, a list of names), and an array holding objects or
arrays gives each element its own line. Key order, duplicate keys and every
value are kept exactly as they are; only the white space changes.

Usage: format_descriptions.py [--check] [FILE...]
  Without files: every *.json under content/animators, content/scenes,
  content/screens and content/templates. --check changes nothing, lists the
  files that differ and exits 1 when any does. A file that is not valid JSON
  is named and fails the run (exit 2).
"""
import argparse
import json
import os
import sys

FOLDERS = ("animators", "scenes", "screens", "templates")
INDENT = "  "


class Pairs(list):
    """An object's (key, value) pairs in file order, duplicates kept."""


def plain(value):
    return not isinstance(value, (Pairs, list))


def write(value, depth):
    pad = INDENT * depth
    inner = INDENT * (depth + 1)
    if isinstance(value, Pairs):
        if not value:
            return "{}"
        lines = [f"{inner}{json.dumps(key, ensure_ascii=False)}: {write(item, depth + 1)}" for key, item in value]
        return "{\n" + ",\n".join(lines) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(plain(item) for item in value):
            return "[" + ", ".join(write(item, depth + 1) for item in value) + "]"
        return "[\n" + ",\n".join(inner + write(item, depth + 1) for item in value) + "\n" + pad + "]"
    if isinstance(value, float):
        return repr(value)  # the shortest text that reads back as the same double
    return json.dumps(value, ensure_ascii=False)


def formatted(text):
    value = json.loads(text, object_pairs_hook=Pairs)
    return write(value, 0) + "\n"


def description_files(root):
    files = []
    for folder in FOLDERS:
        for directory, subdirs, names in os.walk(os.path.join(root, "content", folder)):
            subdirs.sort()
            files += [os.path.join(directory, n) for n in sorted(names) if n.endswith(".json")]
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    files = args.files or description_files(root)
    differ, broken = [], []
    for path in files:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        try:
            new = formatted(text)
        except json.JSONDecodeError as error:
            broken.append(f"{path}: not valid JSON: {error}")
            continue
        if new == text:
            continue
        differ.append(os.path.relpath(path, root))
        if not args.check:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)
    for line in broken:
        print(line, file=sys.stderr)
    if args.check and differ:
        print("format_descriptions: these descriptions differ from one key a line (fix with scripts/format.sh):")
        for path in differ:
            print("  " + path)
    if broken:
        return 2
    return 1 if args.check and differ else 0


if __name__ == "__main__":
    sys.exit(main())
