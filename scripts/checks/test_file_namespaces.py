#!/usr/bin/env python3
"""Each test program's file keeps its code in a namespace named after the file
(after its includes), so that the unity batches of the sanitizer builds can
compile several test files as one without their helpers meeting.

Usage: test_file_namespaces.py --root ROOT [--fix] [files...]
  Without --fix: lists the files without their namespace and fails.
  With --fix: wraps each such file's code (after its last #include) in it.
Files default to every .cpp of the folders whose CMakeLists.txt makes a test
program (cb_tests)."""
import argparse
import pathlib
import re
import sys


def test_files(root):
    files = []
    for lists in sorted(root.glob("tests/**/CMakeLists.txt")):
        if "cb_tests(" in lists.read_text():
            files += sorted(lists.parent.rglob("*.cpp"))
    return files


def namespace_of(path):
    return re.sub(r"\W", "_", path.stem)


def wrapped(text, name):
    return re.search(rf"^namespace {name} {{$", text, re.M) and re.search(rf"^}}  // namespace {name}$", text, re.M)


def wrap(text, name):
    lines = text.split("\n")
    last = max((i for i, line in enumerate(lines) if re.match(r"\s*#\s*include\b", line)), default=-1)
    head, body = lines[:last + 1], lines[last + 1:]
    while body and body[0] == "":
        body.pop(0)
    while body and body[-1] == "":
        body.pop()
    return "\n".join(head + ([""] if head else []) + [f"namespace {name} {{", ""] + body +
                     ["", f"}}  // namespace {name}", ""])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--fix", action="store_true")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    root = pathlib.Path(args.root)
    files = [root / f for f in args.files] if args.files else test_files(root)
    missing = []
    for path in files:
        text = path.read_text()
        name = namespace_of(path)
        if wrapped(text, name):
            continue
        if args.fix:
            path.write_text(wrap(text, name))
        else:
            missing.append(path.relative_to(root))
    for path in missing:
        print(f"{path}: its code is not in \"namespace {namespace_of(path)} {{ ... }}\" after its includes "
              f"(scripts/checks/test_file_namespaces.py --root . --fix {path} wraps it)")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
