#!/usr/bin/env python3
"""Fails on an #include that runs upward between the layers.

Usage: check_includes.py [--root DIR] [--layers FILE] [--rooms FILE]

Reads the ordered folder table (scripts/checks/layers.txt by default), scans
engine/, platform/ and every game folder under the root for includes of
project paths, prints each violation as
`file:line: <folder> may not include <target>` and exits 1 on any.

A library that game code reaches only through its own wrapper (the JSON
library: in the sources of data's reader and writer, not their headers, and
in the wire value) is listed in RESTRICTED_LIBRARIES: a game file outside the
listed files and folders that includes it is reported as
`file:line: <folder> may not include <header>`.

Inside a game folder, the rooms (scripts/checks/rooms.txt, by default the
rooms.txt beside the layer table; none when there is none) are its parts:
a room's file includes its own room and its folder's shared files (those in
no room), and a sibling room only along a `link` of the table, reported as
`file:line: <room> may not include <sibling room>`. A shared header includes
no room (`file:line: <folder>'s shared header may not include <room>`); the
shared sources (the folder's composition) include every room. A link that no
include takes any more is reported as `rooms.txt: link A -> B is not used`, so
the table lists exactly the links the code has.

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
HEADER_SUFFIXES = (".hpp", ".h", ".inl", ".ipp")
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


class TableError(Exception):
    pass


def read_rooms(path, layers):
    """The rooms and the links between them: ({room: its folder}, {(room, sibling): line}).
    A missing table has no rooms."""
    rooms, links = {}, {}
    if not os.path.exists(path):
        return rooms, links
    with open(path, encoding="utf-8") as table:
        for number, raw in enumerate(table, 1):
            words = raw.split("#", 1)[0].split()
            if not words:
                continue
            where = f"{os.path.basename(path)}:{number}"
            if words[0] == "room" and len(words) == 2:
                room = words[1].strip("/")
                folder = folder_of(room, layers)
                if folder is None or folder == room or room in rooms:
                    raise TableError(f"{where}: {room} is no new room inside a game folder")
                rooms[room] = folder
            elif words[0] == "link" and len(words) >= 4 and words[2] == "->":
                pair = (words[1].strip("/"), words[3].strip("/"))
                if not all(r in rooms for r in pair) or rooms[pair[0]] != rooms[pair[1]] or pair[0] == pair[1]:
                    raise TableError(f"{where}: a link joins two listed rooms of one folder, listed before it")
                links[pair] = where
            else:
                raise TableError(f"{where}: expected 'room FOLDER' or 'link ROOM -> ROOM reason'")
    for room in rooms:
        if any(other != room and room.startswith(other + "/") for other in rooms):
            raise TableError(f"{room} lies inside another room")
    return rooms, links


def room_rule(rel, target_path, folder, rooms, links, used):
    """The report of an include that crosses the rooms of one folder, or None."""
    source_room, target_room = folder_of(rel, rooms), folder_of(target_path, rooms)
    if target_room is None or source_room == target_room:
        return None
    if source_room is None:
        if rel.endswith(HEADER_SUFFIXES):
            return f"{folder}'s shared header may not include {target_room}"
        return None
    if (source_room, target_room) in links:
        used.add((source_room, target_room))
        return None
    return f"{source_room} may not include {target_room}"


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


def check(root, layers, rooms=None, links=None):
    rooms, links, used = rooms or {}, links or {}, set()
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
                        elif target == source and source in rooms.values():
                            report = room_rule(rel, target_path, source, rooms, links, used)
                            if report:
                                violations.append(f"{rel}:{number}: {report}")
    for pair, where in links.items():
        if pair not in used:
            violations.append(f"{where}: link {pair[0]} -> {pair[1]} is not used")
    return violations


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(here)))
    parser.add_argument("--layers", default=os.path.join(here, "layers.txt"))
    parser.add_argument("--rooms", help="the room table (default: rooms.txt beside the layer table)")
    args = parser.parse_args()
    try:
        layers = read_layers(args.layers)
        rooms, links = read_rooms(args.rooms or os.path.join(os.path.dirname(args.layers), "rooms.txt"), layers)
    except OSError as error:
        print(f"cannot read the layer or room table: {error}", file=sys.stderr)
        return 2
    except TableError as error:
        print(f"room table: {error}", file=sys.stderr)
        return 2
    violations = check(args.root, layers, rooms, links)
    for violation in violations:
        print(violation)
    return 1 if violations else 0


if __name__ == "__main__":
    sys.exit(main())
