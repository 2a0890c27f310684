#!/usr/bin/env python3
"""Fails when the match code asks for content that no shipped description holds.

1. Pool tags: every tag the game code hands to the object pool by name
   (`GetPooledObject(...)`, `GetBullet(key, ...)`) must be the tag of an item
   of some `ObjectPooler`'s `itemsToPool` in content/. The argument is read
   as a string literal, `std::string(...)` of one, or a named constant whose
   definition (`constexpr ... Name = "text"`) the game folders hold. Arguments computed at
   run time (a member, a function's result) come from content themselves and
   are not read.
2. Match components: every component registered in match/
   (`eng::scene::Describe<T>("Name")`) must be the "type" of a component in
   some scene, piece or template under content/, unless it is listed in
   UNPLACED_COMPONENTS with its reason.

Reported as `file:line: pool tag "X": no shipped pool holds it` and
`match component "X" (file:line): no scene or template uses it`.
Usage: check_match_content.py [--root DIR]   (default: this repository)
"""
import argparse
import json
import os
import re
import sys

GAME_FOLDERS = ["app", "net", "data", "menu", "shop", "social", "match", "combat", "car", "bots", "common"]
CONTENT_FOLDERS = ["content/scenes", "content/screens", "content/templates", "content/animators"]

# Components of match/ that no description places, and why.
UNPLACED_COMPONENTS = {}

POOL_CALL = re.compile(r"\b(GetPooledObject|GetBullet)\s*\(")
CONSTANT = re.compile(r"\bconstexpr\b[^;={}()]*?\b([A-Za-z_]\w*)\s*=\s*\"([^\"\\]*)\"")
DESCRIBE = re.compile(r"Describe<[^>]+>\(\s*\"([^\"]+)\"")
TYPE_KEY = re.compile(r"\"type\"\s*:\s*\"([^\"]+)\"")


def sources(root):
    for folder in GAME_FOLDERS:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if name.endswith((".cpp", ".hpp")):
                    path = os.path.join(base, name)
                    with open(path, encoding="utf-8") as f:
                        yield os.path.relpath(path, root), f.read()


def descriptions(root):
    for folder in CONTENT_FOLDERS:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if name.endswith(".json"):
                    path = os.path.join(base, name)
                    with open(path, encoding="utf-8") as f:
                        yield os.path.relpath(path, root), f.read()


def call_arguments(text, start):
    """The top-level arguments of the call whose '(' ends just before start."""
    depth, args, current, i, quote = 0, [], "", start, None
    while i < len(text):
        c = text[i]
        if quote:
            current += c
            if c == "\\":
                current += text[i + 1]
                i += 1
            elif c == quote:
                quote = None
        elif c in "\"'":
            quote = c
            current += c
        elif c in "([{<" and not (c == "<" and text[i + 1] in "<="):
            depth += 1
            current += c
        elif c in ")]}>" and depth > 0 and not (c == ">" and text[i - 1] == "-"):
            depth -= 1
            current += c
        elif c == ")":
            args.append(current.strip())
            return args
        elif c == "," and depth == 0:
            args.append(current.strip())
            current = ""
        else:
            current += c
        i += 1
    return args


def tag_of(argument, constants):
    """The tag an argument names, or None when it is computed at run time."""
    wrapped = re.fullmatch(r"std::string(?:_view)?\((.*)\)", argument)
    if wrapped:
        argument = wrapped.group(1).strip()
    literal = re.fullmatch(r"\"([^\"\\]*)\"", argument)
    if literal:
        return literal.group(1)
    name = re.fullmatch(r"(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)", argument)
    if name and name.group(1) in constants:
        return constants[name.group(1)]
    return None


def line_of(text, index):
    return text.count("\n", 0, index) + 1


def pooled_tags(root):
    tags = set()

    def walk(node):
        if isinstance(node, dict):
            if node.get("type") == "ObjectPooler":
                for item in node.get("fields", {}).get("itemsToPool", []):
                    if isinstance(item, dict) and isinstance(item.get("tag"), str):
                        tags.add(item["tag"])
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    for _, text in descriptions(root):
        try:
            walk(json.loads(text))
        except ValueError:
            pass  # the description check refuses it
    return tags


def check(root):
    code = list(sources(root))
    constants = {}
    for _, text in code:
        for name, value in CONSTANT.findall(text):
            constants.setdefault(name, value)
    pooled = pooled_tags(root)
    faults = []
    for path, text in code:
        for call in POOL_CALL.finditer(text):
            args = call_arguments(text, call.end())
            position = 1 if call.group(1) == "GetBullet" else 0
            if len(args) <= position:
                continue  # the declaration's own parameter list
            tag = tag_of(args[position], constants)
            if tag is not None and tag not in pooled:
                faults.append(f'{path}:{line_of(text, call.start())}: pool tag "{tag}": no shipped pool holds it')

    used = set()
    for _, text in descriptions(root):
        used.update(TYPE_KEY.findall(text))
    for path, text in code:
        if not path.startswith("match" + os.sep):
            continue
        for match in DESCRIBE.finditer(text):
            name = match.group(1)
            if name not in used and name not in UNPLACED_COMPONENTS:
                faults.append(
                    f'match component "{name}" ({path}:{line_of(text, match.start())}): no scene or template uses it')
    for name in UNPLACED_COMPONENTS:
        if name in used:
            faults.append(f'match component "{name}" is placed now: drop it from UNPLACED_COMPONENTS')
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
    faults = check(parser.parse_args().root)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
