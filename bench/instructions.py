#!/usr/bin/env python3
"""Instructions and mispredicted branches per record of bigcalc and of its
native baselines (GMP, and Boost.Multiprecision where given), counted by
valgrind's callgrind, which needs no hardware counters and gives the same
count for the same binary and input whatever else the machine is doing. The
mispredictions are those of callgrind's branch simulation (--branch-sim=yes),
a simple model of a predictor: a real processor's differ, but move with them.

For each workload kind it writes one file, counts each program on it and on
an empty in.txt (start-up and exit), checks that all outputs are identical,
and prints a table of (count - start-up) / records."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

import e2e
import workload


def counts(program, work):
    """Instructions and mispredicted branches (conditional and indirect) that
    callgrind counts for one run of program in work."""
    out = os.path.join(work, "callgrind.out")
    with open(os.path.join(work, "out.txt"), "wb") as stdout:
        subprocess.run(
            ["valgrind", "--tool=callgrind", "--branch-sim=yes", f"--callgrind-out-file={out}", program],
            cwd=work, stdout=stdout, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, check=True)
    events, totals = None, None
    with open(out) as f:
        for line in f:
            if line.startswith("events:"):
                events = line.split()[1:]
            elif line.startswith(("summary:", "totals:")):
                totals = dict(zip(events, map(int, line.split()[1:])))
    if not totals:
        sys.exit(f"no counts in {out}")
    return totals["Ir"], totals.get("Bcm", 0) + totals.get("Bim", 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bigcalc", required=True)
    parser.add_argument("--gmp", required=True, help="the GMP baseline binary")
    parser.add_argument("--boost", help="the Boost.Multiprecision baseline binary, where built")
    parser.add_argument("--kinds", default=",".join(workload.KINDS))
    parser.add_argument("--scale", type=float, default=0.05,
                        help="multiplies the full-size table's record counts (default 0.05)")
    args = parser.parse_args()
    if shutil.which("valgrind") is None:
        sys.exit("valgrind not found: install the Debian package valgrind")
    programs = {"bigcalc": os.path.abspath(args.bigcalc), "gmp": os.path.abspath(args.gmp)}
    if args.boost:
        programs["boost"] = os.path.abspath(args.boost)

    rows = []
    with tempfile.TemporaryDirectory(prefix="bigcalc-instructions-") as work:
        open(os.path.join(work, "in.txt"), "wb").close()
        start_up = {name: counts(path, work) for name, path in programs.items()}
        for kind in args.kinds.split(","):
            count = max(1, int(e2e.RECORDS[kind] * args.scale))
            print(f"{kind}: {count:,} records", file=sys.stderr, flush=True)
            workload.write(os.path.join(work, "in.txt"), kind, count)
            per_record, outputs = {}, {}
            for name, path in programs.items():
                total = counts(path, work)
                per_record[name] = [(t - s) / count for t, s in zip(total, start_up[name])]
                with open(os.path.join(work, "out.txt"), "rb") as f:
                    outputs[name] = f.read()
            for name in programs:
                if outputs[name] != outputs["bigcalc"]:
                    sys.exit(f"{kind}: the {name} baseline's output differs from bigcalc's")
            rows.append((kind, count, per_record))

    others = [name for name in programs if name != "bigcalc"]
    header = ["kind", "records", "bigcalc instructions"] + [f"{name} instructions" for name in others]
    header += [f"bigcalc / {name}" for name in others] + ["bigcalc mispredicts"]
    header += [f"{name} mispredicts" for name in others]
    print("| " + " | ".join(header) + " |")
    print("|" + "---|" * len(header))
    for kind, count, per_record in rows:
        cells = [kind, f"{count:,}", f"{per_record['bigcalc'][0]:,.0f}"]
        cells += [f"{per_record[name][0]:,.0f}" for name in others]
        cells += [f"{per_record['bigcalc'][0] / per_record[name][0]:.2f}" for name in others]
        cells += [f"{per_record[name][1]:,.0f}" for name in ["bigcalc"] + others]
        print("| " + " | ".join(cells) + " |")
    print("\ninstructions and mispredicted branches per record, counted by callgrind (its branch simulation), "
          "start-up (" + ", ".join(f"{start_up[name][0]:,}" for name in programs) + " instructions) taken off")


if __name__ == "__main__":
    main()
