#!/usr/bin/env python3
"""End-to-end benchmark: bigcalc beside its baselines on generated in.txt files.

For each workload kind it writes the file once, then runs every program on it
in alternation (bigcalc, the GMP baseline, and the Boost.Multiprecision
baseline where built), checks that all outputs are identical, and prints a
table of median seconds, records per second, the ratio of bigcalc to each
baseline and bigcalc's peak memory."""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

import workload

# Records per kind at scale 1, the full-size table: enough that the fastest
# program's run is long against a machine's noise (bench/README has times).
RECORDS = {"tiny": 2_600_000, "add": 700_000, "mix": 650_000, "maxdiv": 260_000, "err": 1_300_000, "muldiv": 400_000}


def run(peak_rss, program, cwd, out_path):
    """Runs program in cwd with stdout to out_path; returns (seconds, peak RSS in MiB)."""
    report = os.path.join(cwd, "peak_rss")
    with open(out_path, "wb") as out:
        start = time.perf_counter()
        status = subprocess.run([peak_rss, report, program], cwd=cwd, stdout=out, stdin=subprocess.DEVNULL)
        seconds = time.perf_counter() - start
    if status.returncode != 0:
        sys.exit(f"{program} failed with status {status.returncode}")
    with open(report) as f:
        return seconds, int(f.read()) / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bigcalc", required=True)
    parser.add_argument("--gmp", required=True, help="the GMP baseline binary")
    parser.add_argument("--boost", help="the Boost.Multiprecision baseline binary, where built")
    parser.add_argument("--peak-rss", required=True, help="the peak_rss launcher binary")
    parser.add_argument("--kinds", default=",".join(workload.KINDS))
    parser.add_argument("--scale", type=float, default=1.0, help="multiplies every kind's record count")
    parser.add_argument("--runs", type=int, default=5, help="runs of each program; the median is shown")
    args = parser.parse_args()

    peak_rss = os.path.abspath(args.peak_rss)
    programs = {"bigcalc": args.bigcalc, "gmp": args.gmp}
    if args.boost:
        programs["boost"] = args.boost
    programs = {name: os.path.abspath(path) for name, path in programs.items()}
    baselines = [name for name in programs if name != "bigcalc"]

    header = ["kind", "records"] + [f"{name} s" for name in programs] + ["bigcalc rec/s"]
    header += [f"/{name}" for name in baselines] + ["bigcalc MiB"]
    rows = []
    for kind in args.kinds.split(","):
        count = max(1, int(RECORDS[kind] * args.scale))
        with tempfile.TemporaryDirectory(prefix=f"bigcalc-bench-{kind}-") as work:
            print(f"{kind}: writing {count:,} records", file=sys.stderr, flush=True)
            workload.write(os.path.join(work, "in.txt"), kind, count)
            times = {name: [] for name in programs}
            peak = 0.0
            for round_ in range(args.runs):
                print(f"{kind}: run {round_ + 1} of {args.runs}", file=sys.stderr, flush=True)
                for name, program in programs.items():
                    seconds, rss = run(peak_rss, program, work, os.path.join(work, f"{name}.out"))
                    times[name].append(seconds)
                    if name == "bigcalc":
                        peak = max(peak, rss)
            with open(os.path.join(work, "bigcalc.out"), "rb") as f:
                want = f.read()
            for name in baselines:
                with open(os.path.join(work, f"{name}.out"), "rb") as f:
                    if f.read() != want:
                        sys.exit(f"{kind}: {name}'s output differs from bigcalc's")
        median = {name: statistics.median(values) for name, values in times.items()}
        row = [kind, str(count)] + [f"{median[name]:.3f}" for name in programs]
        row.append(f"{count / median['bigcalc']:,.0f}")
        row += [f"{median['bigcalc'] / median[name]:.3f}" for name in baselines]
        row.append(f"{peak:.1f}")
        rows.append(row)
        print(f"{kind}: done", file=sys.stderr, flush=True)

    print("| " + " | ".join(header) + " |")
    print("|" + "---|" * len(header))
    for row in rows:
        print("| " + " | ".join(row) + " |")
    print(f"\nmedian of {args.runs} runs of each; all outputs identical to bigcalc's")


if __name__ == "__main__":
    main()
