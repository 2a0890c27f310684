#!/usr/bin/env python3
"""Fails when game code sets an animator parameter its animator does not declare.

An unknown parameter is only a logged warning at run time (and the flag then
does nothing), so this check reads every `SetBool`, `SetFloat`, `SetInteger`,
`SetTrigger` and `ResetTrigger` call of the game folders, finds the animator
field it goes through, looks that field up in scripts/checks/animator_setters.txt
and checks each parameter name the call can set against the bound animator of
content/animators: it must exist and have the call's type.

A parameter name is a text literal, a constant (`Name = "text"` anywhere in
the game folders, found by its last name), a loop variable over a braced list
of texts, or a variable whose names the table row gives (json: or calls:).
Reported, as `file:line: ...`: a call whose field has no table row, a name
that cannot be resolved, a name the animator lacks or declares with another
type, a row naming an unknown animator.
Usage: check_animator_parameters.py [--root DIR]   (default: this repository)
"""
import argparse
import json
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_includes import read_layers  # noqa: E402

TYPES = {"SetBool": "Bool", "SetFloat": "Float", "SetInteger": "Int", "SetTrigger": "Trigger", "ResetTrigger": "Trigger"}
CALL = re.compile(r"\b(\w+)\s*(?:->|\.)\s*(SetBool|SetFloat|SetInteger|SetTrigger|ResetTrigger)\(\s*([^,)]+)")
TEXT = re.compile(r'"((?:[^"\\]|\\.)*)"')
# Calls of engine objects that share a setter's name: colliders' SetTrigger(bool), prefs.
NOT_ANIMATORS = {"PlayerPrefs", "SetTrigger(true)", "SetTrigger(false)"}


def read_table(path):
    rows = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].split()
            if not line:
                continue
            if len(line) < 3:
                raise SystemExit(f"{path}:{number}: a row needs a file, a field and an animator")
            sources = {}
            for option in line[3:]:
                var, _, source = option.partition("=")
                sources[var] = source
            rows[(line[0], line[1])] = (line[2], sources)
    return rows


def read_animators(content):
    animators = {}
    for name in sorted(os.listdir(os.path.join(content, "animators"))):
        if name.endswith(".json"):
            with open(os.path.join(content, "animators", name), encoding="utf-8") as f:
                data = json.load(f)
            animators[data["animator"]] = {p["name"]: p["type"] for p in data.get("parameters", [])}
    return animators


def json_lists(content, keys):
    names = set()

    def walk(node):
        if isinstance(node, dict):
            for k, v in node.items():
                if k in keys and isinstance(v, list):
                    names.update(x for x in v if isinstance(x, str))
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)

    for folder, _, files in os.walk(content):
        for name in files:
            if name.endswith(".json"):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    walk(json.load(f))
    return names


def source_files(root):
    layers = read_layers(os.path.join(root, "scripts", "checks", "layers.txt"))
    tops = sorted({layer.split("/")[0] for layer in layers})
    for top in tops:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if name.endswith((".cpp", ".hpp")):
                    path = os.path.join(folder, name)
                    yield os.path.relpath(path, root), open(path, encoding="utf-8").read()


def field_of(text, at, receiver):
    """The animator field behind `receiver` at offset `at`: the field itself, or
    what the nearest earlier `receiver = ...` assignment reads."""
    found = None
    assigned = r"\b" + re.escape(receiver) + r"\s*=\s*([\w>.-]+?)(?:\.get\(\)|\s*[?;)])"
    for m in re.finditer(assigned, text[:at]):
        found = m.group(1)
    return re.split(r"->|\.", found)[-1] if found else receiver


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    content = os.path.join(root, "content")
    rows = read_table(os.path.join(root, "scripts", "checks", "animator_setters.txt"))
    animators = read_animators(content)
    files = list(source_files(root))
    constants = {}
    for _, text in files:
        for m in re.finditer(r"\b(\w+)\s*=\s*\"((?:[^\"\\]|\\.)*)\"\s*;", text):
            constants.setdefault(m.group(1), set()).add(m.group(2))
    problems = []
    for (path, field), (animator, _) in rows.items():
        if animator != "-" and animator not in animators:
            problems.append(f"{path}: row of {field} names an unknown animator {animator}")
    for path, text in files:
        for m in CALL.finditer(text):
            receiver, setter, arg = m.group(1), m.group(2), m.group(3).strip()
            if receiver in NOT_ANIMATORS or f"{setter}({arg})" in NOT_ANIMATORS:
                continue
            line = text.count("\n", 0, m.start()) + 1
            where = f"{path}:{line}"
            field = field_of(text, m.start(), receiver)
            row = rows.get((path, field))
            if row is None:
                problems.append(f"{where}: {setter} through {field} has no row in animator_setters.txt")
                continue
            animator, sources = row
            literal = TEXT.fullmatch(arg)
            if literal:
                names = {literal.group(1)}
            elif arg in sources:
                kind, _, value = sources[arg].partition(":")
                if kind == "json":
                    names = json_lists(content, set(value.split(",")))
                else:
                    names = set()
                    for call in re.finditer(re.escape(value) + r"\(\s*\{(.*?)\}\s*\)\s*;", text, re.S):
                        names.update(re.findall(r'\{\s*"([^"]*)"\s*,', call.group(1)))
            else:
                # A loop variable over a braced list of texts just above the
                # call, else a constant.
                start = text.rfind("\n", 0, max(0, text.rfind("\n", 0, m.start())))
                loop = re.search(r"for\s*\([^;{]*?\b" + re.escape(arg) + r"\s*:\s*\{([^}]*)\}", text[start:m.start()])
                if loop:
                    names = set(TEXT.findall(loop.group(1)))
                elif re.fullmatch(r"[\w:]+", arg):
                    names = constants.get(arg.split("::")[-1], set())
                else:
                    names = set()
            if not names:
                problems.append(f"{where}: cannot tell which parameter {arg} names")
                continue
            if animator == "-":
                continue
            declared = animators[animator]
            for name in sorted(names):
                if name not in declared:
                    problems.append(f"{where}: animator {animator} has no parameter \"{name}\"")
                elif declared[name] != TYPES[setter]:
                    problems.append(f"{where}: parameter \"{name}\" of {animator} is a {declared[name]}, not set by {setter}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
