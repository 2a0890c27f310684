#!/usr/bin/env python3
"""Runs every test binary of a build folder whole, as one process each.

CTest runs one test per process, so state one test leaves behind for the next
(a registration, a static, a thread) never meets another test there. This
runs each binary once with all of its tests, several binaries side by side,
and fails when any of them fails.

The binaries come from CTest's own list (`ctest --show-only=json-v1`): each
test's command names its executable; an executable is run once, with the
working folder and environment of its first test. Left out, and named in the
output: the fuzz corpus replay drivers (label "fuzz_replay"; CTest runs them
on their corpora), any executable whose tests pass it arguments other than
GoogleTest's own (it cannot run without them), and the tests labelled
"scripts" (each runs a client process of its own, which meets no other test's
leftovers; CTest runs them).

Usage: run_binaries_whole.py [build folder, default build/release]
Jobs: CB_JOBS, else the number of cores. Each binary's output goes to
<build>/whole-binaries/<name>.log; a failing one's last lines are printed.
CB_WHOLE_TIMEOUT (seconds, default 1800) bounds each binary.
"""
import concurrent.futures
import json
import os
import subprocess
import sys
import time
from pathlib import Path


def listed_tests(build):
    out = subprocess.run(["ctest", "--test-dir", str(build), "--show-only=json-v1"], check=True,
                         capture_output=True, text=True).stdout
    return json.loads(out).get("tests", [])


def properties(test):
    return {p["name"]: p["value"] for p in test.get("properties", [])}


def binaries(build, tests):
    """(runnable, skipped): runnable maps an executable to (cwd, env); skipped maps it to why."""
    runnable, skipped, leave_out = {}, {}, {}
    build = build.resolve()
    for test in tests:
        command = test.get("command") or []
        if not command:
            continue
        exe = Path(command[0]).resolve()
        if build not in exe.parents:
            continue  # a tool (python3, cmake, node), not a test binary of this build
        props = properties(test)
        if "fuzz_replay" in (props.get("LABELS") or []):
            skipped[exe] = "fuzz corpus replay driver"
            continue
        if any(not arg.startswith("--gtest_") for arg in command[1:]):
            skipped.setdefault(exe, "needs arguments: " + " ".join(command[1:]))
            continue
        if "scripts" in (props.get("LABELS") or []):
            # A shipped script's run is a client process of its own: it meets
            # no other test's leftovers, and CTest runs it (again when it fails).
            leave_out.setdefault(exe, []).append(test["name"])
            continue
        if exe not in runnable:
            env = dict(os.environ)
            for pair in props.get("ENVIRONMENT") or []:
                key, _, value = pair.partition("=")
                env[key] = value
            runnable[exe] = (props.get("WORKING_DIRECTORY") or str(exe.parent), env, None)
    for exe in runnable:
        skipped.pop(exe, None)
    for exe, names in leave_out.items():
        if exe in runnable:
            cwd, env, _ = runnable[exe]
            runnable[exe] = (cwd, env, "--gtest_filter=-" + ":".join(sorted(names)))
    return runnable, skipped


def run(exe, cwd, env, extra, log, timeout):
    started = time.monotonic()
    with open(log, "w") as out:
        try:
            rc = subprocess.run([str(exe)] + ([extra] if extra else []), cwd=cwd, env=env, stdout=out, stderr=subprocess.STDOUT,
                                timeout=timeout).returncode
        except subprocess.TimeoutExpired:
            out.write(f"\n** timed out after {timeout} s\n")
            rc = "timeout"
    return rc, time.monotonic() - started


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else "build/release")
    jobs = int(os.environ.get("CB_JOBS") or os.cpu_count() or 1)
    timeout = int(os.environ.get("CB_WHOLE_TIMEOUT", "1800"))
    runnable, skipped = binaries(build, listed_tests(build))
    if not runnable:
        print(f"run_binaries_whole: no test binaries listed in {build}", file=sys.stderr)
        return 1
    logs = build / "whole-binaries"
    logs.mkdir(exist_ok=True)
    for exe, why in sorted(skipped.items()):
        print(f"skipped  {exe.name}: {why}")
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        futures = {pool.submit(run, exe, cwd, env, extra, logs / f"{exe.name}.log", timeout): exe
                   for exe, (cwd, env, extra) in sorted(runnable.items())}
        for future in concurrent.futures.as_completed(futures):
            exe = futures[future]
            rc, seconds = future.result()
            print(f"{'passed' if rc == 0 else 'FAILED'}   {exe.name} ({seconds:.1f} s)", flush=True)
            if rc != 0:
                failed.append((exe, rc))
    for exe, rc in failed:
        log = logs / f"{exe.name}.log"
        tail = log.read_text(errors="replace").splitlines()[-40:]
        print(f"\n== {exe.name} failed whole (exit {rc}); the end of {log} ==")
        print("\n".join(tail))
    print(f"\n{len(runnable) - len(failed)} of {len(runnable)} test binaries pass whole")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
