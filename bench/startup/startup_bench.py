#!/usr/bin/env python3
"""Whole-process start-up of the client to the signed-in menu.

Runs the client RUNS times (after one warm-up run that is not counted) with
its stand-in servers, as scripts/run.sh does, and prints the median, minimum
and maximum of:
  wall s      the whole process, from its start to its exit: the stand-in
              servers' start, the client's set-up, the road to the menu, the
              end grace and the servers' stop included
  client ms   the client's own "startupMs" (from its main() to the settled
              menu, as its exit line and run.sh print it)
  client MB   the client's peak memory (its "peakRssKb"; the stand-in servers
              are processes of their own and not counted)
With a second client (B), the runs alternate A B A B ..., so that a drift of
the machine's speed reaches both alike, and A/B of the wall times is printed.

By default the data folder is kept between the runs and the tutorial is
marked done (--pref FinishTut=1): the menu's home. --fresh starts every run
on an empty data folder (the tutorial's start in the home's place).

Usage: bench/startup/startup_bench.py [-n RUNS] [--fresh] CLIENT [CLIENT_B]
  e.g. bench/startup/startup_bench.py -n 10 build/release/cmd/carbattle/carbattle
"""
import argparse
import json
import shutil
import statistics
import subprocess
import tempfile
import time
from pathlib import Path


def run_once(client, folder, fresh):
    data = folder / "data"
    log = folder / "run.jsonl"
    if fresh:
        shutil.rmtree(data, ignore_errors=True)
    command = [client, "--data", str(data), "--log", str(log), "--device-id", "bench-startup-device",
               "--exit-on-scene", "Menu", "--timeout", "60"]
    if not fresh:
        command += ["--pref", "FinishTut=1"]
    start = time.monotonic()
    done = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    wall = time.monotonic() - start
    if done.returncode != 0:
        raise SystemExit(f"{client} ended with {done.returncode}: {done.stderr.decode(errors='replace')[-400:]}")
    exit_line = json.loads(log.read_text().splitlines()[-1])
    return wall, exit_line["startupMs"], exit_line["peakRssKb"] / 1024


def summary(name, values, digits):
    return f"{name:<12}" + "".join(f"{v:>10.{digits}f}" for v in (statistics.median(values), min(values), max(values)))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-n", "--runs", type=int, default=10)
    parser.add_argument("--fresh", action="store_true")
    parser.add_argument("clients", nargs="+")
    args = parser.parse_args()
    if len(args.clients) > 2:
        parser.error("one client, or two side by side")
    folders = [Path(tempfile.mkdtemp(prefix="carbattle-startup-")) for _ in args.clients]
    results = [[] for _ in args.clients]
    try:
        for client, folder in zip(args.clients, folders):
            run_once(client, folder, args.fresh)  # warm-up: caches, the data folder
        for _ in range(args.runs):
            for client, folder, result in zip(args.clients, folders, results):
                result.append(run_once(client, folder, args.fresh))
    finally:
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)
    print(f"{args.runs} runs each, {'fresh data folder' if args.fresh else 'tutorial done'}; median, min, max")
    for label, client, result in zip("AB", args.clients, results):
        print(f"{label}: {client}")
        print(summary("  wall s", [r[0] for r in result], 3))
        print(summary("  client ms", [r[1] for r in result], 0))
        print(summary("  client MB", [r[2] for r in result], 1))
    if len(results) == 2:
        ratios = [a[0] / b[0] for a, b in zip(*results)]
        print(summary("A/B wall", ratios, 3))


if __name__ == "__main__":
    main()
