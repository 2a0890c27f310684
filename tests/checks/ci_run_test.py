#!/usr/bin/env python3
"""CI's own script (.ci/run) against stand-in commands.

.ci/run is copied into a scratch tree whose scripts/ and `ctest` are
stand-ins: each logs its command line and fails (exit 7) when that line
matches the pattern in CI_FAKE_FAIL. For every command CI runs, in the
foreground or beside a build, a failure there must turn CI red (non-zero
exit) and name the stage it failed in; with nothing failing CI must pass and
run every command, each of which some case below makes fail.

Usage: ci_run_test.py [source root, default: two folders up]
"""
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])

# (pattern of the failing command line, the stage CI must name)
CASES = [
    (r"setup\.sh", "setup"),
    (r"check_format\.sh", "format check"),
    (r"build\.sh build/release .*", "release build"),
    (r"run\.sh .*", "main job"),
    (r"test\.sh", "release tests and every test binary whole"),
    (r"run_binaries_whole\.py.*", "release tests and every test binary whole"),
    (r"build\.sh build/asan .*", "sanitizer build"),
    (r"ctest --test-dir build/asan .*-LE fuzz_replay\|source_check\|scripts", "sanitizer tests and fuzz corpus replay"),
    (r"ctest --test-dir build/asan .*-L scripts --repeat until-pass:3", "sanitizer tests and fuzz corpus replay"),
    (r"ctest --test-dir build/asan .*-L fuzz_replay", "sanitizer tests and fuzz corpus replay"),
    (r"build\.sh build/tsan .*", "thread sanitizer build"),
    (r"ctest --test-dir build/tsan -L threaded -LE scripts .*", "thread sanitizer tests"),
    (r"ctest --test-dir build/tsan -L scripts .*", "thread sanitizer tests"),
]

FAKE_SH = r'''#!/usr/bin/env bash
key="$(basename "$0") $*"
key="${key% }"
echo "$key" >>"$CI_FAKE_LOG"
if [[ -n "${CI_FAKE_FAIL:-}" && "$key" =~ ^${CI_FAKE_FAIL}$ ]]; then
  echo "stand-in: failing \"$key\"" >&2
  exit 7
fi
# A command after the failing one shows that its failure did not end the work.
exit 0
'''

FAKE_PY = r'''#!/usr/bin/env python3
import os, re, sys
key = " ".join([os.path.basename(sys.argv[0])] + sys.argv[1:])
with open(os.environ["CI_FAKE_LOG"], "a") as log:
    log.write(key + "\n")
fail = os.environ.get("CI_FAKE_FAIL")
sys.exit(7 if fail and re.fullmatch(fail, key) else 0)
'''


def make_tree(scratch):
    tree = scratch / "tree"
    (tree / ".ci").mkdir(parents=True)
    shutil.copy(ROOT / ".ci" / "run", tree / ".ci" / "run")
    scripts = tree / "scripts"
    scripts.mkdir()
    bin_dir = scratch / "bin"
    bin_dir.mkdir()
    fakes = [scripts / n for n in ("setup.sh", "check_format.sh", "test.sh", "build.sh", "run.sh")]
    fakes.append(bin_dir / "ctest")
    for fake in fakes:
        fake.write_text(FAKE_SH)
    (scripts / "run_binaries_whole.py").write_text(FAKE_PY)
    for fake in fakes + [scripts / "run_binaries_whole.py"]:
        fake.chmod(fake.stat().st_mode | stat.S_IXUSR)
    return tree, bin_dir


def run_ci(tree, bin_dir, log, fail):
    env = dict(os.environ)
    env["PATH"] = f"{bin_dir}:{env['PATH']}"
    env["CI_FAKE_LOG"] = str(log)
    env.pop("CB_BUILD_DIR", None)
    if fail:
        env["CI_FAKE_FAIL"] = fail
    else:
        env.pop("CI_FAKE_FAIL", None)
    if log.exists():
        log.unlink()
    shutil.rmtree(tree / "build", ignore_errors=True)
    proc = subprocess.run(["bash", str(tree / ".ci" / "run")], cwd=tree, env=env, capture_output=True,
                          text=True, timeout=120)
    ran = log.read_text().splitlines() if log.exists() else []
    return proc, ran


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        scratch = Path(tmp)
        tree, bin_dir = make_tree(scratch)
        log = scratch / "commands.log"

        proc, ran = run_ci(tree, bin_dir, log, None)
        if proc.returncode != 0:
            failures.append(f"nothing failing: CI exited {proc.returncode}\n{proc.stdout}{proc.stderr}")
        for command in ran:
            if not any(re.fullmatch(pattern, command) for pattern, _ in CASES):
                failures.append(f"CI runs \"{command}\", which no case makes fail: add one")
        for pattern, _ in CASES:
            if not any(re.fullmatch(pattern, command) for command in ran):
                failures.append(f"no command CI runs matches \"{pattern}\": the case is stale")

        for pattern, stage in CASES:
            proc, ran = run_ci(tree, bin_dir, log, pattern)
            named = f'CI FAILED in "{stage}"'
            if proc.returncode == 0:
                failures.append(f"\"{pattern}\" failing: CI still passed (commands: {ran})")
            elif named not in proc.stderr:
                failures.append(f"\"{pattern}\" failing: CI exited {proc.returncode} without '{named}'\n"
                                f"{proc.stderr[-2000:]}")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(CASES)} failing commands and a passing run checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
