#!/usr/bin/env python3
"""Times the interpreter of the teaching language (robot-run) against CPython 3
and Lua 5.4 on the same algorithms, and prints each time and the ratios.

Usage: run.py [ROBOT_RUN] [--rounds N]

Each program is run N times (default 3) in each language and the best wall
time is kept. "start" is the time of a program that does nothing; the net
columns subtract it, so the ratios compare the interpreters' work rather than
process start-up. The outputs of the three versions must agree.
"""
import argparse
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAMS = ["loop", "fib", "bubble", "strings"]


def default_runner():
    for build in sorted(os.listdir(os.path.join(HERE, "..", ".."))):
        path = os.path.join(HERE, "..", "..", build, "cli", "robot-run")
        if build.startswith("build") and os.access(path, os.X_OK):
            return os.path.normpath(path)
    return "robot-run"


def best_time(command, rounds):
    """The best wall time of the command over the rounds, and its output."""
    best, output = None, None
    for _ in range(rounds):
        start = time.perf_counter()
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        elapsed = time.perf_counter() - start
        if done.returncode != 0:
            sys.exit("failed (%d): %s\n%s" % (done.returncode, " ".join(command),
                                              done.stderr.decode(errors="replace")))
        best = elapsed if best is None else min(best, elapsed)
        output = done.stdout.decode().split()
    return best, output


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("runner", nargs="?", default=default_runner())
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()

    commands = {
        "robot-run": lambda name: [args.runner, os.path.join(HERE, name + ".prg")],
        "CPython": lambda name: [sys.executable, os.path.join(HERE, name + ".py")],
        "Lua": lambda name: ["lua5.4", os.path.join(HERE, name + ".lua")],
    }
    start = {
        "robot-run": best_time(commands["robot-run"]("empty"), args.rounds)[0],
        "CPython": best_time([sys.executable, "-c", "pass"], args.rounds)[0],
        "Lua": best_time(["lua5.4", "-e", ""], args.rounds)[0],
    }
    print("%-8s %10s %10s %10s   %-28s %s" % ("program", "robot-run", "CPython", "Lua",
                                               "net s (robot-run CPy Lua)",
                                               "CPython/robot-run Lua/robot-run"))
    print("%-8s %10.3f %10.3f %10.3f" % ("start", start["robot-run"], start["CPython"],
                                         start["Lua"]))
    for name in PROGRAMS:
        times, outputs = {}, {}
        for language, command in commands.items():
            times[language], outputs[language] = best_time(command(name), args.rounds)
        if len({tuple(o) for o in outputs.values()}) != 1:
            sys.exit("%s: the outputs differ: %s" % (name, outputs))
        net = {k: max(times[k] - start[k], 1e-3) for k in times}
        print("%-8s %10.3f %10.3f %10.3f   %8.3f %8.3f %8.3f   %8.2f %8.2f" % (
            name, times["robot-run"], times["CPython"], times["Lua"],
            net["robot-run"], net["CPython"], net["Lua"],
            net["CPython"] / net["robot-run"], net["Lua"] / net["robot-run"]))


if __name__ == "__main__":
    main()
