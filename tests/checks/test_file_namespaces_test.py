#!/usr/bin/env python3
"""The test-file namespace check against a planted tree: the unwrapped file is
named and fails the check, --fix wraps it after its includes, and then the
check passes; a file outside a test program's folder is not looked at."""
import pathlib
import subprocess
import sys
import tempfile

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "checks" / "test_file_namespaces.py"


def check(root, *extra):
    return subprocess.run([sys.executable, str(SCRIPT), "--root", str(root), *extra], capture_output=True, text=True)


def main():
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        (root / "tests/x").mkdir(parents=True)
        (root / "tests/support").mkdir(parents=True)
        (root / "tests/x/CMakeLists.txt").write_text("cb_tests(x_tests DEPS x)\n")
        (root / "tests/support/CMakeLists.txt").write_text("cb_library(test_support)\n")
        (root / "tests/x/kept_test.cpp").write_text(
            '#include "a.hpp"\n\nnamespace kept_test {\n\nint a;\n\n}  // namespace kept_test\n')
        (root / "tests/x/bare_test.cpp").write_text(
            '#include "a.hpp"\n#include <b>\n\nnamespace {\nint b;\n}  // namespace\n')
        (root / "tests/support/helper.cpp").write_text("int c;\n")
        failures = []
        first = check(root)
        if first.returncode == 0 or "tests/x/bare_test.cpp" not in first.stdout or "kept_test" in first.stdout \
                or "helper" in first.stdout:
            failures.append(f"the bare file alone should be named: {first.returncode} {first.stdout}")
        check(root, "--fix")
        fixed = (root / "tests/x/bare_test.cpp").read_text()
        expected = ('#include "a.hpp"\n#include <b>\n\nnamespace bare_test {\n\nnamespace {\nint b;\n}  // namespace\n'
                    '\n}  // namespace bare_test\n')
        if fixed != expected:
            failures.append(f"--fix wrote {fixed!r}")
        if check(root).returncode != 0:
            failures.append("the check still fails after --fix")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
