#!/usr/bin/env python3
"""How each operator's cost grows with operand length, as a picture.

Runs scaling_bench (bigcalc beside GMP and Boost, decimal text in and out, at lengths
10, 20, ..., 200) and draws its times into an SVG file: one panel per
operator, time per operation against length, one line for each program.
Needs nothing beyond Python 3: the SVG is written by hand."""

import argparse
import json
import os
import subprocess
import sys
import tempfile

OPERATORS = [
    ("add", "a + b, both of n digits"),
    ("subtract", "a - b, both of n digits"),
    ("multiply", "a * b, factors of n/2 digits"),
    ("divide", "a / b, 200 digits by n"),
    ("remainder", "a % b, 200 digits by n"),
]
COLOURS = {"bigcalc": "#c0392b", "gmp": "#2471a3", "boost": "#27ae60"}
PANEL_W, PANEL_H, MARGIN = 300, 220, 50


# Debian's Google Benchmark warns that it "was built as DEBUG": that is the
# benchmark library's own build, not the code it measures.
DEBUG_NOTE = ("Google Benchmark's warning that it was built as DEBUG is of Debian's build of that library; "
              "the code measured is built for release")


def run(bench, min_time, repetitions):
    """scaling_bench's results: {(operator, program): [(n, ns)]}, the fastest
    repetition of each case: the machine's other work only ever adds time."""
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "scaling.json")
        print(f"running {bench} ({repetitions} x {min_time} s a case)", file=sys.stderr, flush=True)
        # Its console lines, one a case as each is done, are the progress.
        cases = 0
        with subprocess.Popen([bench, f"--benchmark_min_time={min_time}",
                               f"--benchmark_repetitions={repetitions}", f"--benchmark_out={out}",
                               "--benchmark_out_format=json", "--benchmark_color=false"],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True) as process:
            for line in process.stdout:
                if "Library was built as DEBUG" in line:
                    print(f"  ({DEBUG_NOTE})", file=sys.stderr, flush=True)
                    continue
                name = line.split(" ", 1)[0]
                if name.count("/") == 2 and not name.endswith(("_mean", "_median", "_stddev", "_cv")):
                    cases += 1
                    print(f"  {cases:4d} {name}", file=sys.stderr, flush=True)
        if process.returncode != 0:
            raise subprocess.CalledProcessError(process.returncode, bench)
        with open(out) as f:
            data = json.load(f)
    fastest = {}
    for case in data["benchmarks"]:
        if case.get("run_type") == "aggregate":
            continue
        operator, program, n = case["run_name"].split("/")
        scale = {"ns": 1, "us": 1e3, "ms": 1e6}[case["time_unit"]]
        key = (operator, program, int(n))
        fastest[key] = min(fastest.get(key, float("inf")), case["real_time"] * scale)
    series = {}
    for (operator, program, n), ns in sorted(fastest.items()):
        series.setdefault((operator, program), []).append((n, ns))
    return series, data["context"]


def panel(x0, y0, operator, caption, series):
    """One operator's panel as SVG elements, its top left corner at (x0, y0)."""
    points = [p for program in COLOURS for p in series.get((operator, program), [])]
    top = max(ns for _, ns in points) * 1.1
    # A round step for the time axis, at most five steps to the top: 1, 2 or
    # 5 times a power of ten.
    step = next(m * 10**e for e in range(12) for m in (1, 2, 5) if top / (m * 10**e) <= 5)
    px = lambda n: x0 + MARGIN + (n - 0) / 200 * (PANEL_W - MARGIN - 10)
    py = lambda ns: y0 + PANEL_H - 30 - ns / top * (PANEL_H - 60)
    out = [f'<text x="{x0 + MARGIN}" y="{y0 + 16}" font-weight="bold">{operator}</text>',
           f'<text x="{x0 + MARGIN}" y="{y0 + 30}" font-size="10">{caption}</text>',
           f'<line x1="{px(0)}" y1="{py(0)}" x2="{px(200)}" y2="{py(0)}" stroke="black"/>',
           f'<line x1="{px(0)}" y1="{py(0)}" x2="{px(0)}" y2="{py(top)}" stroke="black"/>']
    for n in range(0, 201, 50):
        out.append(f'<text x="{px(n)}" y="{py(0) + 14}" font-size="10" text-anchor="middle">{n}</text>')
    tick = 0.0
    while tick <= top:
        label = f"{tick:g}" if tick < 1000 else f"{tick / 1000:g}k"
        out.append(f'<text x="{px(0) - 4}" y="{py(tick) + 3}" font-size="10" text-anchor="end">{label}</text>')
        out.append(f'<line x1="{px(0)}" y1="{py(tick)}" x2="{px(200)}" y2="{py(tick)}" stroke="#ddd"/>')
        tick += step
    for program, colour in COLOURS.items():
        line = " ".join(f"{px(n):.1f},{py(ns):.1f}" for n, ns in sorted(series.get((operator, program), [])))
        out.append(f'<polyline points="{line}" fill="none" stroke="{colour}" stroke-width="2"/>')
    return out


def svg(series, context):
    columns = 3
    rows = (len(OPERATORS) + columns - 1) // columns
    width, height = columns * PANEL_W + 20, rows * PANEL_H + 70
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'font-family="sans-serif" font-size="12">',
           f'<rect width="{width}" height="{height}" fill="white"/>',
           f'<text x="10" y="20" font-size="14">Nanoseconds per operation, decimal text in and out, '
           f'against operand length n (digits)</text>',
           f'<text x="10" y="38" font-size="10">{context.get("host_name", "")}, {context.get("num_cpus", "?")} '
           f'CPUs at {context.get("mhz_per_cpu", "?")} MHz, {context.get("date", "")}</text>']
    for i, (operator, caption) in enumerate(OPERATORS):
        out += panel(10 + (i % columns) * PANEL_W, 50 + (i // columns) * PANEL_H, operator, caption, series)
    legend_x, legend_y = 10 + (len(OPERATORS) % columns) * PANEL_W + MARGIN, 50 + (rows - 1) * PANEL_H + 60
    for k, (program, colour) in enumerate(COLOURS.items()):
        y = legend_y + 20 * k
        out.append(f'<line x1="{legend_x}" y1="{y}" x2="{legend_x + 30}" y2="{y}" stroke="{colour}" stroke-width="2"/>')
        out.append(f'<text x="{legend_x + 38}" y="{y + 4}">{program}</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bench", required=True, help="the scaling_bench binary")
    parser.add_argument("--out", help="the SVG file to write (default: scaling.svg beside the scaling_bench binary, "
                                      "in the build folder; --out bench/scaling.svg redraws the committed picture)")
    parser.add_argument("--min-time", type=float, default=0.07, help="seconds a repetition of a case (default 0.07)")
    parser.add_argument("--repetitions", type=int, default=3, help="repetitions of each case, the fastest drawn "
                                                                   "(default 3)")
    args = parser.parse_args()
    out = args.out or os.path.join(os.path.dirname(os.path.abspath(args.bench)), "scaling.svg")
    series, context = run(args.bench, args.min_time, args.repetitions)
    with open(out, "w") as f:
        f.write(svg(series, context))
    print(f"wrote {out}", file=sys.stderr)


if __name__ == "__main__":
    main()
