#!/usr/bin/env python3
"""Fails on an #include that runs upward between the layers.

Usage: check_includes.py [--root DIR] [--layers FILE]

Reads the ordered folder table (scripts/checks/layers.txt by default), scans
engine/, platform/ and every game folder under the root for includes of
project paths, prints each violation as
`file:line: <folder> may not include <target>` and exits 1 on any.

A library that game code reaches only through its own wrapper (the JSON
library: in the sources of data's reader and writer, not their headers, and
in the wire value) is listed in RESTRICTED_LIBRARIES: a game file outside the
listed files and folders that includes it is reported as
`file:line: <folder> may not include <header>`.

A quoted include is resolved as the compiler does: beside the including file
first (so "../menu/x.hpp" counts as menu/x.hpp), else from the root. An
angle-bracket include counts when it names a file of the project's folders
(<menu/x.hpp>); other angle includes are library headers, also those whose
first folder shares a project folder's name (<net/if.h>).
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
SOURCE_SUFFIXES = (".hpp", ".cpp", ".h", ".cc", ".inl", ".ipp")
# Below every game folder, in this order.
BASE_LAYERS = ["engine", "platform"]
# (include prefix, the game files and folders that may include it). The JSON
# library stays in the reader's and writer's sources, so their headers do not
# pass it on; the serializer's templates convert through it, and the wire
# value is its ordered tree.
RESTRICTED_LIBRARIES = [
    ("nlohmann/", ("data/json_reader.cpp", "data/json_writer.cpp", "data/serializer.hpp", "net/wire/")),
]


def restricted(header, rel):
    """Whether a game file may not include the library header `header`."""
    for prefix, allowed in RESTRICTED_LIBRARIES:
        if header.startswith(prefix):
            return not any(rel == place or (place.endswith("/") and rel.startswith(place)) for place in allowed)
    return False


def read_layers(path):
    layers = []
    with open(path, encoding="utf-8") as table:
        for raw in table:
            line = raw.split("#", 1)[0].strip().strip("/")
            if line:
                layers.append(line)
    return layers


def folder_of(path, folders):
    """The longest folder of `folders` that holds `path`, or None."""
    best = None
    for folder in folders:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def rank(folder, layers):
    if folder in BASE_LAYERS:
        return BASE_LAYERS.index(folder)
    return len(BASE_LAYERS) + layers.index(folder)


def project_folders(root, layers):
    top = {entry.split("/", 1)[0] for entry in layers} | set(BASE_LAYERS)
    return sorted(t for t in top if os.path.isdir(os.path.join(root, t)))


def resolve(root, includer, match):
    """The root-relative path an include names, or None for a library header."""
    quoted, angled = match.group(1), match.group(2)
    if quoted is not None:
        beside = os.path.normpath(os.path.join(os.path.dirname(includer), quoted)).replace(os.sep, "/")
        if not beside.startswith("../") and os.path.isfile(os.path.join(root, beside)):
            return beside
        return os.path.normpath(quoted).replace(os.sep, "/")
    path = os.path.normpath(angled).replace(os.sep, "/")
    return path if os.path.isfile(os.path.join(root, path)) else None


def check(root, layers):
    folders = BASE_LAYERS + layers
    known_tops = {f.split("/", 1)[0] for f in folders} | {"cmd", "tests", "bench"}
    violations = []
    for top in project_folders(root, layers):
        for directory, subdirs, files in os.walk(os.path.join(root, top)):
            subdirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                full = os.path.join(directory, name)
                rel = os.path.relpath(full, root).replace(os.sep, "/")
                source = folder_of(rel, folders)
                if source is None:
                    continue
                with open(full, encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target_path = resolve(root, rel, match)
                        if target_path is None:
                            header = match.group(2)
                            if header and source not in BASE_LAYERS and restricted(header, rel):
                                violations.append(f"{rel}:{number}: {source} may not include <{header}>")
                            continue  # a library header
                        if target_path.split("/", 1)[0] not in known_tops:
                            continue  # a file beside the includer
                        target = folder_of(target_path, folders)
                        allowed = target is not None and rank(target, layers) <= rank(source, layers)
                        if allowed and source in BASE_LAYERS:
                            allowed = target in BASE_LAYERS
                        if not allowed:
                            shown = target or target_path.split("/", 1)[0]
                            violations.append(f"{rel}:{number}: {source} may not include {shown}")
    return violations


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(here)))
    parser.add_argument("--layers", default=os.path.join(here, "layers.txt"))
    args = parser.parse_args()
    try:
        layers = read_layers(args.layers)
    except OSError as error:
        print(f"cannot read the layer table: {error}", file=sys.stderr)
        return 2
    violations = check(args.root, layers)
    for violation in violations:
        print(violation)
    return 1 if violations else 0


if __name__ == "__main__":
    sys.exit(main())
