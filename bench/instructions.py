#!/usr/bin/env python3
"""Instructions per record of bigcalc and of the GMP baseline, counted by
valgrind's callgrind, which needs no hardware counters and gives the same
count for the same binary and input whatever else the machine is doing.

For each workload kind it writes one file, counts the instructions of each
program on it and on an empty in.txt (start-up and exit), checks that both
outputs are identical, and prints a table of (instructions - start-up) /
records."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

import e2e
import workload


def instructions(program, work):
    """The instructions callgrind counts for one run of program in work."""
    out = os.path.join(work, "callgrind.out")
    with open(os.path.join(work, "out.txt"), "wb") as stdout:
        subprocess.run(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", program],
            cwd=work, stdout=stdout, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, check=True)
    with open(out) as f:
        for line in f:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    sys.exit(f"no instruction count in {out}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bigcalc", required=True)
    parser.add_argument("--gmp", required=True, help="the GMP baseline binary")
    parser.add_argument("--kinds", default=",".join(workload.KINDS))
    parser.add_argument("--scale", type=float, default=0.05,
                        help="multiplies the full-size table's record counts (default 0.05)")
    args = parser.parse_args()
    if shutil.which("valgrind") is None:
        sys.exit("valgrind not found: install the Debian package valgrind")
    programs = {"bigcalc": os.path.abspath(args.bigcalc), "gmp": os.path.abspath(args.gmp)}

    rows = []
    with tempfile.TemporaryDirectory(prefix="bigcalc-instructions-") as work:
        open(os.path.join(work, "in.txt"), "wb").close()
        start_up = {name: instructions(path, work) for name, path in programs.items()}
        for kind in args.kinds.split(","):
            count = max(1, int(e2e.RECORDS[kind] * args.scale))
            print(f"{kind}: {count:,} records", file=sys.stderr, flush=True)
            workload.write(os.path.join(work, "in.txt"), kind, count)
            per_record, outputs = {}, {}
            for name, path in programs.items():
                per_record[name] = (instructions(path, work) - start_up[name]) / count
                with open(os.path.join(work, "out.txt"), "rb") as f:
                    outputs[name] = f.read()
            if outputs["gmp"] != outputs["bigcalc"]:
                sys.exit(f"{kind}: the GMP baseline's output differs from bigcalc's")
            rows.append((kind, count, per_record["bigcalc"], per_record["gmp"]))

    print("| kind | records | bigcalc instructions | GMP instructions | bigcalc / GMP |")
    print("|---|---|---|---|---|")
    for kind, count, ours, theirs in rows:
        print(f"| {kind} | {count:,} | {ours:,.0f} | {theirs:,.0f} | {ours / theirs:.2f} |")
    print(f"\ninstructions per record counted by callgrind, start-up ({start_up['bigcalc']:,} and "
          f"{start_up['gmp']:,}) taken off")


if __name__ == "__main__":
    main()
