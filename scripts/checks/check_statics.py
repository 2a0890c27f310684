#!/usr/bin/env python3
"""Fails when game code declares a mutable static.

Each client world keeps its own game state, so a game folder may hold no
state that outlives a world or is shared between worlds: every such value is
an eng::PerWorld<...> (or is constant).

Scanned: the *.hpp and *.cpp files under the game folders named in
scripts/checks/layers.txt (one a line, '#' comments) when that file exists,
else app net data menu shop social match combat car bots common (the ones
that exist).

A line-based scan; comments and the contents of string literals are ignored.
Reported, as `file:line: mutable static <name>: make it eng::PerWorld or const`:
  1. a declaration that starts with `static` or holds `thread_local` (data
     members, local and namespace statics) and is a variable;
  2. a variable declared at namespace scope (global or in any namespace,
     anonymous ones included), with or without `static`;
  3. a `STATIC(type, name)` entry of a field table while the table's
     CB_FIELD_DECL_STATIC macro declares something other than a PerWorld.
Allowed:
  - a declaration whose type holds `constexpr`, or `PerWorld<`;
  - a declaration of a const type: `const` before the name with no `*` after
    the last `const` (so `const char*` is mutable, `const char* const` is not);
  - functions: the first of `(`, `=`, `{`, `;`, `[` after the leading
    keywords (outside template brackets) is `(`, or the line names an operator;
    but a `(...)` that ends the declaration (`;` or `,` after it) and holds a
    value (a number, string or character literal, true, false, nullptr, or
    an operator such as `+` or `.`) is a variable's initialiser:
    `static Foo x(1);` is reported;
  - `extern` declarations, `using`, `typedef`, `namespace`, `template`,
    `friend`, `concept`, class and enum declarations, preprocessor lines.
  - the process-wide composition wiring listed in COMPOSITION_WIRING: written
    once by app's composition before any world runs and only read afterwards,
    it holds no client's data.
Known limits: a parenthesised initialiser of names only, `Foo x(a, b);`,
reads as a function declaration, as it may be one; a reference (`T&`)
counts as a variable.
Usage: check_statics.py [--root DIR]   (default: this repository)
"""
import argparse
import os
import re
import sys

sys.dont_write_bytecode = True  # leave no cache beside the scripts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_includes import read_layers  # noqa: E402  (the one reader of the layer table)

DEFAULT_LAYERS = ["app", "net", "data", "menu", "shop", "social", "match", "combat", "car", "bots", "common"]
MESSAGE = "{path}:{line}: mutable static {name}: make it eng::PerWorld or const"

# (file, name) of the composition wiring: the one allowed kind of shared static.
COMPOSITION_WIRING = {
    ("common/view_link.hpp", "implementation_"),  # the registered implementation
    ("common/view_link.hpp", "implementation"),   # the stateless implementation it points at
    ("common/view_link.hpp", "empty"),            # the do-nothing one of an interface
    ("net/reactions.hpp", "entries_"),            # a message's reaction list
    ("common/manage_event_log.hpp", "userIdSource_"),  # where event logs read the user id
}

STATIC_START = re.compile(r"^(?:\[\[[^\]]*\]\]\s*)?(?:(?:inline|extern|mutable)\s+)*(?:static|thread_local)\b")
SKIP_START = re.compile(
    r"^(?:using|typedef|namespace|template|friend|concept|class|struct|union|enum|extern|static_assert|return|"
    r"public|private|protected|case|default|goto|break|continue|else|do)\b|^[}#)\]:]|^\.|^$")
FIELD_STATIC = re.compile(r"\bSTATIC\((.*?),\s*(\w+)\s*[,)]")
IDENT = re.compile(r"[A-Za-z_]\w*")


def layers(root):
    listed = os.path.join(root, "scripts", "checks", "layers.txt")
    return read_layers(listed) if os.path.exists(listed) else DEFAULT_LAYERS


class Stripper:
    """Removes comments and literal contents, line by line, keeping state
    (block comments, raw strings) across lines."""

    def __init__(self):
        self.in_comment = False
        self.raw_end = None  # closing delimiter of an open raw string

    def strip(self, line):
        out = []
        i, n = 0, len(line)
        while i < n:
            if self.raw_end is not None:
                end = line.find(self.raw_end, i)
                if end < 0:
                    return "".join(out)
                i = end + len(self.raw_end)
                out.append('"')
                self.raw_end = None
                continue
            if self.in_comment:
                end = line.find("*/", i)
                if end < 0:
                    return "".join(out)
                i = end + 2
                self.in_comment = False
                out.append(" ")
                continue
            c = line[i]
            if line.startswith("//", i):
                break
            if line.startswith("/*", i):
                self.in_comment = True
                i += 2
                continue
            raw = re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', line[i:])
            if raw and (i == 0 or not (line[i - 1].isalnum() or line[i - 1] == "_")):
                out.append('"')
                self.raw_end = ")" + raw.group(1) + '"'
                i += raw.end()
                continue
            if c in "\"'":
                j = i + 1
                while j < n and line[j] != c:
                    j += 2 if line[j] == "\\" else 1
                out.append(c + c)
                i = j + 1
                continue
            out.append(c)
            i += 1
        return "".join(out)


def head_of(statement):
    """Splits a declaration at its first `(`, `=`, `{`, `;` or `[` outside
    template brackets: (head text, terminator)."""
    depth = 0
    for i, c in enumerate(statement):
        if c == "<":
            depth += 1
        elif c == ">" and depth > 0:
            depth -= 1
        elif depth == 0 and c in "(={;[":
            return statement[:i], c
    return statement, ""


VALUE_IN_ARGUMENTS = re.compile(r"""(?:^|[\s(,])(?:\d|""|'')|\b(?:true|false|nullptr)\b|[-+/%?!^|~]|(?<!\.)\.(?!\.)|&&""")
# A parameter: a type and a name (`int count`, `const char* name`), or a
# default argument (`= nullptr`), which a value expression never holds.
PARAMETER = re.compile(r"[\w>\]]\s*[*&\s]\s*[*&]*\s*[A-Za-z_]\w*\s*$|(?<![=!<>])=(?!=)")
FUNCTION_TAIL = re.compile(r"^\s*(?:[{:]|->|=|&|\[\[|\b(?:const|noexcept|override|final|requires|volatile)\b)")


def parenthesised_initialiser(after_head):
    """True when `after_head` (the text from the declaration's first `(`) is
    a variable's `(value, ...)` initialiser rather than a parameter list."""
    depth = 0
    for i, c in enumerate(after_head):
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                inside, tail = after_head[1:i], after_head[i + 1:]
                break
    else:
        return False
    if FUNCTION_TAIL.match(tail) or not re.match(r"^\s*[;,]", tail):
        return False
    if any(PARAMETER.search(item) for item in top_level_items(inside)):
        return False
    return bool(VALUE_IN_ARGUMENTS.search(inside))


def top_level_items(text):
    """`text` split at the commas outside brackets."""
    items, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "(<[{":
            depth += 1
        elif c in ")>]}":
            depth -= 1
        elif c == "," and depth == 0:
            items.append(text[start:i])
            start = i + 1
    items.append(text[start:])
    return items


def mutable_name(statement):
    """The declared name when the statement declares a mutable variable."""
    statement = re.sub(r"^\s*(?:\[\[.*?\]\]\s*)+", "", statement)
    head, end = head_of(statement)
    if re.search(r"\boperator\b", head):
        return None
    if end == "" or (end == "(" and not parenthesised_initialiser(statement[len(head):])):
        return None
    words = IDENT.findall(head)
    if len(words) < 2:
        return None
    name = words[-1]
    type_part = head[: head.rfind(name)]
    if "constexpr" in type_part or re.search(r"\bPerWorld\s*<", type_part):
        return None
    last_const = max((m.start() for m in re.finditer(r"\bconst\b", type_part)), default=-1)
    if last_const >= 0 and "*" not in type_part[last_const:]:
        return None
    return name


def scope_kind(header):
    header = header.strip()
    if re.search(r"\bnamespace\b", header) and "=" not in header:
        return "namespace"
    if re.match(r'^extern\s+"C', header):
        return "namespace"
    if re.search(r"\benum\b", header):
        return "enum"
    if re.search(r"\b(class|struct|union)\b", header) and "(" not in header and "=" not in header:
        return "class"
    return "block"


def scan_file(path, shown, field_static_is_mutable, report):
    with open(path, encoding="utf-8", errors="replace") as f:
        raw_lines = f.read().split("\n")
    stripper = Stripper()
    lines = [stripper.strip(l) for l in raw_lines]
    scopes = []          # kinds of the open braces
    header = ""          # code since the last ; { or }
    in_macro = False
    for index, code in enumerate(lines):
        number = index + 1
        text = code.strip()
        if in_macro or text.startswith("#"):
            in_macro = code.rstrip().endswith("\\")
            continue
        statement_start = header.strip() == ""
        at_namespace = all(k == "namespace" for k in scopes)
        label = re.match(r"(?:public|private|protected)\s*:(?!:)\s*", text)
        if label:
            text = text[label.end():]
        if statement_start and text and text[0] not in "{})":
            rest = " ".join([text] + [l.strip() for l in lines[index + 1:index + 12]])
            name = None
            if STATIC_START.match(text) or re.search(r"\bthread_local\b", head_of(rest)[0]):
                name = mutable_name(rest)
            elif at_namespace and not SKIP_START.match(text):
                name = mutable_name(rest)
            if name and (shown.replace(os.sep, "/"), name) not in COMPOSITION_WIRING:
                report.append(MESSAGE.format(path=shown, line=number, name=name))
        if field_static_is_mutable:
            for m in FIELD_STATIC.finditer(code):
                report.append(MESSAGE.format(path=shown, line=number, name=m.group(2)))
        for c in code:
            if c == "{":
                scopes.append(scope_kind(header))
                header = ""
            elif c == "}":
                if scopes:
                    scopes.pop()
                header = ""
            elif c == ";":
                header = ""
            else:
                header += c
        header += " "
        # A label ends a statement too (`public:` in a class).
        if re.fullmatch(r"(?:public|private|protected)\s*:", header.strip()):
            header = ""


def field_static_macro_is_mutable(files):
    for path in files:
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                if line.lstrip().startswith("#define CB_FIELD_DECL_STATIC("):
                    return "PerWorld" not in line
    return False


def main():
    parser = argparse.ArgumentParser(description="Report mutable statics in game folders.")
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
    root = parser.parse_args().root
    files = []
    for layer in layers(root):
        top = os.path.join(root, layer)
        for folder, dirs, names in os.walk(top):
            dirs.sort()
            files += [os.path.join(folder, n) for n in sorted(names) if n.endswith((".hpp", ".cpp"))]
    # Nested folders (data and data/menu) are walked twice: keep each file once.
    files = list(dict.fromkeys(files))
    field_static_mutable = field_static_macro_is_mutable(files)
    report = []
    for path in files:
        scan_file(path, os.path.relpath(path, root), field_static_mutable, report)
    for line in report:
        print(line)
    if report:
        print(f"{len(report)} mutable static(s) in game code", file=sys.stderr)
    return 1 if report else 0


if __name__ == "__main__":
    sys.exit(main())
