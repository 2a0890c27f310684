#!/usr/bin/env python3
"""The description formatter on small files made here: one key a line, plain
arrays on one line, key order, duplicate keys and values kept, idempotent;
--check lists what differs; a file that is not JSON fails the run."""
import os
import subprocess
import sys
import tempfile

FORMATTER = sys.argv[1]

SOURCE = '{"name": "A", "b": 1, "b": 2.5, "rect": {"size": [100, 50]}, "children": [{"name": "C", "components": []}], "e": {}, "t": "\\u00e9\\"x"}'
EXPECTED = '''{
  "name": "A",
  "b": 1,
  "b": 2.5,
  "rect": {
    "size": [100, 50]
  },
  "children": [
    {
      "name": "C",
      "components": []
    }
  ],
  "e": {},
  "t": "\u00e9\\"x"
}
'''


def run(*args):
    return subprocess.run([sys.executable, FORMATTER, *args], capture_output=True, text=True, check=False)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "a.json")
        with open(path, "w", encoding="utf-8") as f:
            f.write(SOURCE)
        checked = run("--check", path)
        if checked.returncode != 1 or "a.json" not in checked.stdout:
            failures.append(f"--check on an unformatted file: exit {checked.returncode}, {checked.stdout!r}")
        run(path)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if text != EXPECTED:
            failures.append("formatted:\n" + text)
        if run("--check", path).returncode != 0:
            failures.append("a formatted file fails --check (not idempotent)")
        broken = os.path.join(folder, "broken.json")
        with open(broken, "w", encoding="utf-8") as f:
            f.write('{"name": ')
        result = run("--check", broken)
        if result.returncode != 2 or "broken.json: not valid JSON" not in result.stderr:
            failures.append(f"broken file: exit {result.returncode}, {result.stderr!r}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
