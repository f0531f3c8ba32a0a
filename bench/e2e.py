#!/usr/bin/env python3
"""End-to-end benchmark: bigcalc beside its baselines on generated in.txt files.

For each workload kind it writes the file once, then runs every program on it
in alternation (bigcalc, the GMP baseline, the Boost.Multiprecision baseline
where built, the Python baseline, and GNU bc where installed), checks that all outputs are identical, and prints a table of
median seconds, records per second, the ratio of bigcalc to each baseline and
bigcalc's peak memory.

bc cannot read the record format: each file is translated to a bc program
beforehand (operand errors and zero divisors become print statements there),
and bc's time is that program's run alone."""

import argparse
import hashlib
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import baseline
import workload

# Records per kind at scale 1, the full-size table: at least 0.3 s for the
# fastest program here.
RECORDS = {"tiny": 2_600_000, "add": 700_000, "mix": 650_000, "maxdiv": 260_000, "err": 1_300_000, "muldiv": 400_000}


# The baselines that take 10 to 50 times as long as bigcalc: their ratio is
# nowhere near 1, so a run or two settles it.
SLOW = ("python", "bc")


def run(peak_rss, command, cwd, out_path, env=None):
    """Runs command in cwd with stdout to out_path; returns (seconds, peak RSS in MiB)."""
    report = os.path.join(cwd, "peak_rss")
    with open(out_path, "wb") as out:
        start = time.perf_counter()
        status = subprocess.run([peak_rss, report] + command, cwd=cwd, stdout=out, stdin=subprocess.DEVNULL, env=env)
        seconds = time.perf_counter() - start
    if status.returncode != 0:
        sys.exit(f"{command[0]} failed with status {status.returncode}")
    with open(report) as f:
        return seconds, int(f.read()) / 1024


def bc_program(data):
    """in.txt as a GNU bc program that prints what bigcalc prints."""
    lines = ["scale=0"]
    pos, end, record = 0, len(data), 1
    while True:
        pos = baseline.SPACE.match(data, pos).end()
        if pos == end or data[pos : pos + 1] == b"@":
            break
        op = data[pos : pos + 1].decode("latin-1")
        pos += 1
        values, message = [], None
        for _ in range(2):
            pos = baseline.SPACE.match(data, pos).end()
            token = baseline.TOKEN.match(data, pos).group()
            pos += len(token)
            value = baseline.operand(token)
            if isinstance(value, str):
                message = value
                break
            values.append(value)
        if message is None and op not in "+-*/%":
            message = "Illegal Operator."
        if message is None and op in "/%" and values[1] == 0:
            message = "Divide By Zero."
        if message is not None:
            lines.append(f'print "{record} {message}\\n"')
        else:
            lines.append(
                f"x=({values[0]}){op}({values[1]})\n"
                f'if (length(x) > 200) print "{record} Too Large Number.\\n" else print "{record} ", x, "\\n"'
            )
        record += 1
    lines.append("quit")
    return "\n".join(lines) + "\n"


def digest(path):
    with open(path, "rb") as f:
        return hashlib.file_digest(f, "sha256").hexdigest()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bigcalc", required=True)
    parser.add_argument("--gmp", required=True, help="the GMP baseline binary")
    parser.add_argument("--boost", help="the Boost.Multiprecision baseline binary, where built")
    parser.add_argument("--peak-rss", required=True, help="the peak_rss launcher binary")
    parser.add_argument("--kinds", default=",".join(workload.KINDS))
    parser.add_argument("--scale", type=float, default=1.0, help="multiplies every kind's record count")
    parser.add_argument("--runs", type=int, default=5, help="runs of each native program; the median is shown")
    parser.add_argument("--slow-runs", type=int, default=1,
                        help="runs of the Python and bc baselines, 10 to 50 times slower (default 1)")
    parser.add_argument("--no-bc", action="store_true", help="leave GNU bc out even where installed")
    args = parser.parse_args()

    here = os.path.dirname(os.path.abspath(__file__))
    args.peak_rss = os.path.abspath(args.peak_rss)
    bc = None if args.no_bc else shutil.which("bc")
    programs = [
        ("bigcalc", [os.path.abspath(args.bigcalc)], None),
        ("gmp", [os.path.abspath(args.gmp)], None),
    ]
    if args.boost:
        programs.append(("boost", [os.path.abspath(args.boost)], None))
    programs += [
        ("python", [sys.executable, os.path.join(here, "baseline.py")], None),
    ]
    if bc:
        programs.append(("bc", [bc, "-q", "program.bc"], dict(os.environ, BC_LINE_LENGTH="0")))

    header = ["kind", "records"] + [f"{name} s" for name, _, _ in programs] + ["bigcalc rec/s"]
    header += [f"/{name}" for name, _, _ in programs[1:]] + ["bigcalc MiB"]
    rows = []
    for kind in args.kinds.split(","):
        count = max(1, int(RECORDS[kind] * args.scale))
        with tempfile.TemporaryDirectory(prefix=f"bigcalc-bench-{kind}-") as work:
            print(f"{kind}: writing {count:,} records", file=sys.stderr, flush=True)
            workload.write(os.path.join(work, "in.txt"), kind, count)
            if bc:
                with open(os.path.join(work, "in.txt"), "rb") as f:
                    program = bc_program(f.read())
                with open(os.path.join(work, "program.bc"), "w") as f:
                    f.write(program)
            times = {name: [] for name, _, _ in programs}
            peak = 0.0
            for round_ in range(args.runs):
                print(f"{kind}: run {round_ + 1} of {args.runs}", file=sys.stderr, flush=True)
                for name, command, env in programs:
                    if name in SLOW and round_ >= args.slow_runs:
                        continue
                    seconds, rss = run(args.peak_rss, command, work, os.path.join(work, f"{name}.out"), env)
                    times[name].append(seconds)
                    if name == "bigcalc":
                        peak = max(peak, rss)
            want = digest(os.path.join(work, "bigcalc.out"))
            for name, _, _ in programs[1:]:
                if digest(os.path.join(work, f"{name}.out")) != want:
                    sys.exit(f"{kind}: {name}'s output differs from bigcalc's (in {work})")
        median = {name: statistics.median(values) for name, values in times.items()}
        row = [kind, str(count)] + [f"{median[name]:.3f}" for name, _, _ in programs]
        row.append(f"{count / median['bigcalc']:,.0f}")
        row += [f"{median['bigcalc'] / median[name]:.3f}" for name, _, _ in programs[1:]]
        row.append(f"{peak:.1f}")
        rows.append(row)
        print(f"{kind}: done", file=sys.stderr, flush=True)

    print("| " + " | ".join(header) + " |")
    print("|" + "---|" * len(header))
    for row in rows:
        print("| " + " | ".join(row) + " |")
    def listed(names):
        return names[0] if len(names) == 1 else ", ".join(names[:-1]) + " and " + names[-1]

    native = listed([name for name, _, _ in programs if name not in SLOW])
    slow = listed([name for name, _, _ in programs if name in SLOW])
    print(f"\nmedian of {args.runs} runs of {native}, {args.slow_runs} of {slow}; all outputs identical to bigcalc's")


if __name__ == "__main__":
    main()
