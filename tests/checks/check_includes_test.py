#!/usr/bin/env python3
"""Runs the include checker on small trees made here: a clean one must pass,
one with upward includes, a restricted library included from a game file or
an include across rooms must fail naming each file and line (and a link of
the room table that no include takes); a malformed room table is refused."""
import os
import subprocess
import sys
import tempfile

CHECKER = sys.argv[1]

LAYERS = "# lowest first\ndata\nnet/wire\nnet\nlow\nlow/deep\nmid\ntop\n"
# mid's rooms: a may include b, nothing else crosses.
ROOMS = "# rooms\nroom mid/a\nroom mid/b\nroom mid/c/\nlink mid/a -> mid/b   a reason\n"

CLEAN = {
    "engine/core/a.hpp": '#include "engine/core/b.hpp"\n#include <vector>\n',
    "platform/kit/k.cpp": '#include "engine/core/a.hpp"\n#include "platform/kit/k.hpp"\n',
    "low/x.hpp": '#include "engine/core/a.hpp"\n#include "platform/kit/k.hpp"\n',
    "low/deep/y.cpp": '#include "low/x.hpp"\n#include "low/deep/y.hpp"\n',
    "mid/m.cpp": '#include "low/deep/y.hpp"\n#include "mid/m.hpp"\n#include "local.hpp"\n',
    "top/t.cpp": '#include "mid/m.hpp"\n#include <string>\n',
    # The JSON library: in its wrappers, the engine and the tests only.
    "data/json_reader.hpp": "#include <string>\n",
    "data/json_reader.cpp": '#include "data/json_reader.hpp"\n#include <nlohmann/json.hpp>\n',
    "data/json_writer.cpp": "#include <nlohmann/json.hpp>\n",
    "net/wire/dictionary.hpp": "#include <nlohmann/json.hpp>\n",
    "engine/scene/reader.cpp": "#include <nlohmann/json.hpp>\n",
    "tests/json_test.cpp": "#include <nlohmann/json.hpp>\n",
    "tests/any_test.cpp": '#include "top/t.hpp"\n',
    "top/t.hpp": "",
    "top/sub/s.cpp": '#include "../t.hpp"\n#include <mid/m.cpp>\n',
    # A library header whose first folder shares a project folder's name.
    "low/sys.cpp": "#include <mid/if.h>\n",
    # Rooms: their own files, the folder's shared files, a listed link; the
    # shared sources and the higher folders include every room.
    "mid/shared.hpp": '#include "low/x.hpp"\n',
    "mid/a/x.hpp": '#include "mid/shared.hpp"\n',
    "mid/a/x.cpp": '#include "mid/a/x.hpp"\n#include "mid/b/y.hpp"\n#include "../shared.hpp"\n#include "low/x.hpp"\n',
    "mid/b/y.hpp": '#include "mid/shared.hpp"\n',
    "mid/c/z.hpp": "",
    "mid/c/deeper/w.cpp": '#include "mid/c/z.hpp"\n#include "../z.hpp"\n',
    "mid/compose.cpp": '#include "mid/a/x.hpp"\n#include "mid/b/y.hpp"\n#include "mid/c/z.hpp"\n',
    "top/rooms.cpp": '#include "mid/c/z.hpp"\n#include "mid/a/x.hpp"\n',
}

# (file, text, expected line) for each planted fault.
PLANTED = [
    ("mid/bad.cpp", '#include "low/x.hpp"\n\n  #  include "top/t.hpp"\n', "mid/bad.cpp:3: mid may not include top"),
    ("low/x2.hpp", '#include "low/deep/y.hpp"\n', "low/x2.hpp:1: low may not include low/deep"),
    ("engine/core/c.cpp", '#include "platform/kit/k.hpp"\n', "engine/core/c.cpp:1: engine may not include platform"),
    ("platform/kit/p.cpp", '#include "mid/m.hpp"\n', "platform/kit/p.cpp:1: platform may not include mid"),
    ("top/u.cpp", '#include "tests/any_test.hpp"\n', "top/u.cpp:1: top may not include tests"),
    ("mid/angle.cpp", "#include <top/t.hpp>\n", "mid/angle.cpp:1: mid may not include top"),
    ("mid/up.cpp", '#include "../top/t.hpp"\n', "mid/up.cpp:1: mid may not include top"),
    ("low/deep/up2.cpp", '#include "../../mid/m.cpp"\n', "low/deep/up2.cpp:1: low/deep may not include mid"),
    ("top/report.cpp", "#include <string>\n#include <nlohmann/json.hpp>\n",
     "top/report.cpp:2: top may not include <nlohmann/json.hpp>"),
    ("net/codec.hpp", "#include <nlohmann/json_fwd.hpp>\n", "net/codec.hpp:1: net may not include <nlohmann/json_fwd.hpp>"),
    # The reader's own header would pass the library on to every includer.
    ("data/json_reader.hpp", "#include <string>\n#include <nlohmann/json_fwd.hpp>\n",
     "data/json_reader.hpp:2: data may not include <nlohmann/json_fwd.hpp>"),
    ("data/json_writer.hpp", "#include <nlohmann/json.hpp>\n",
     "data/json_writer.hpp:1: data may not include <nlohmann/json.hpp>"),
    ("data/json_reader_extra.cpp", "#include <nlohmann/json.hpp>\n",
     "data/json_reader_extra.cpp:1: data may not include <nlohmann/json.hpp>"),
    # A link goes one way; a room's subfolder is the room; a relative path counts.
    ("mid/b/back.cpp", '#include "mid/b/y.hpp"\n#include "mid/a/x.hpp"\n', "mid/b/back.cpp:2: mid/b may not include mid/a"),
    ("mid/c/deeper/side.cpp", '#include "../../b/y.hpp"\n', "mid/c/deeper/side.cpp:1: mid/c may not include mid/b"),
    ("mid/a/angle.cpp", "#include <mid/c/z.hpp>\n", "mid/a/angle.cpp:1: mid/a may not include mid/c"),
    # A shared header would carry a room to every includer.
    ("mid/shared2.hpp", '#include "mid/c/z.hpp"\n', "mid/shared2.hpp:1: mid's shared header may not include mid/c"),
]
# A link no include takes.
UNUSED_LINK = ("link mid/c -> mid/a  gone\n", "rooms.txt:6: link mid/c -> mid/a is not used")
# Room tables the checker refuses (exit 2).
BAD_ROOMS = [
    "room mid/a\nlink mid/a -> low/deep  not a room\n",
    "room mid/a\nroom low/deep\n",  # a layer of its own, not a room
    "room mid/a\nroom mid/a/inner\n",
    "room mid/a\nroom top/t\nlink mid/a -> top/t  another folder\n",
    "room mid/a\nlink mid/a mid/b\n",
]


def make_tree(root, files, rooms=ROOMS):
    with open(os.path.join(root, "layers.txt"), "w", encoding="utf-8") as table:
        table.write(LAYERS)
    with open(os.path.join(root, "rooms.txt"), "w", encoding="utf-8") as table:
        table.write(rooms)
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)


def run(root):
    return subprocess.run([sys.executable, CHECKER, "--root", root, "--layers", os.path.join(root, "layers.txt")],
                          capture_output=True, text=True, check=False)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as clean:
        make_tree(clean, CLEAN)
        result = run(clean)
        if result.returncode != 0:
            failures.append(f"clean tree refused ({result.returncode}):\n{result.stdout}{result.stderr}")
    with tempfile.TemporaryDirectory() as faulty:
        files = dict(CLEAN)
        files.update({path: text for path, text, _ in PLANTED})
        make_tree(faulty, files, ROOMS + UNUSED_LINK[0])
        result = run(faulty)
        if result.returncode != 1:
            failures.append(f"planted includes: exit {result.returncode}, expected 1")
        reported = result.stdout.splitlines()
        expected_reports = [expected for _, _, expected in PLANTED] + [UNUSED_LINK[1]]
        for expected in expected_reports:
            if expected not in reported:
                failures.append(f"missing report: {expected}")
        if len(reported) != len(expected_reports):
            failures.append("reports beyond the planted includes:\n" + result.stdout)
    for table in BAD_ROOMS:
        with tempfile.TemporaryDirectory() as malformed:
            make_tree(malformed, CLEAN, table)
            result = run(malformed)
            if result.returncode != 2 or "room table" not in result.stderr:
                failures.append(f"room table {table!r}: exit {result.returncode}, expected 2:\n{result.stderr}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
