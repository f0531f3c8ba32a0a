#!/usr/bin/env python3
"""Seeded workloads for the end-to-end benchmark: writes an in.txt of one kind.

  tiny    all five operators on 1-3 digit operands (per-record overhead)
  add     + and - on 1-200 digits
  mix     all five on 1-100 digits
  maxdiv  / and % of 200-digit dividends by 1-200 digit divisors
  err     half the records raise one of the four errors, the rest as mix on 1-20 digits
  muldiv  mostly *, / and % on 1-200 digits (products of at most 201 digits), some + and -

The same kind, record count and seed always give the same file."""

import argparse
import random

KINDS = ("tiny", "add", "mix", "maxdiv", "err", "muldiv")
DIGITS = bytes((ord("0") + i % 10) for i in range(256))


def digits(rng, n):
    """A canonical digit text of exactly n digits, as bytes."""
    text = bytearray(rng.randbytes(n).translate(DIGITS))
    if n > 1 and text[0] == ord("0"):
        text[0] = ord("1") + rng.randrange(9)
    return bytes(text)


def operand(rng, low, high):
    sign = b"-" if rng.random() < 0.5 else b""
    return sign + digits(rng, rng.randint(low, high))


def error_record(rng):
    """A record that raises one of the four errors, and stays one record long."""
    case = rng.randrange(5)
    a = operand(rng, 1, 20)
    if case == 0:
        return rng.choice(b"x?^&=").to_bytes(1, "big"), a, operand(rng, 1, 20)
    if case == 1:
        return rng.choice(b"+-*/%").to_bytes(1, "big"), a, rng.choice([b"007", b"12a", b"-", b"+5", b"-00"])
    if case == 2:
        return rng.choice(b"+-*").to_bytes(1, "big"), a, digits(rng, 201)
    if case == 3:
        return b"*", digits(rng, 101), digits(rng, 101)
    return rng.choice(b"/%").to_bytes(1, "big"), a, rng.choice([b"0", b"-0"])


def muldiv_record(rng):
    """A product of factors whose lengths add up to at most 201, a quotient or
    remainder of a divisor no longer than its dividend, or now and then a sum
    or difference: the five operators' work on 1 to 200 digits."""
    op = rng.choices(b"*/%+-", weights=(30, 30, 30, 5, 5))[0].to_bytes(1, "big")
    if op == b"*":
        la = rng.randint(1, 200)
        lb = rng.randint(1, 201 - la)
    elif op in (b"/", b"%"):
        la = rng.randint(1, 200)
        lb = rng.randint(1, la)
    else:
        la, lb = rng.randint(1, 200), rng.randint(1, 200)
    return op, operand(rng, la, la), operand(rng, lb, lb)


def records(kind, count, seed):
    rng = random.Random(f"{kind}/{seed}")
    for _ in range(count):
        if kind == "tiny":
            yield rng.choice(b"+-*/%").to_bytes(1, "big"), operand(rng, 1, 3), operand(rng, 1, 3)
        elif kind == "add":
            yield rng.choice(b"+-").to_bytes(1, "big"), operand(rng, 1, 200), operand(rng, 1, 200)
        elif kind == "mix":
            yield rng.choice(b"+-*/%").to_bytes(1, "big"), operand(rng, 1, 100), operand(rng, 1, 100)
        elif kind == "maxdiv":
            sign = b"-" if rng.random() < 0.5 else b""
            yield rng.choice(b"/%").to_bytes(1, "big"), sign + digits(rng, 200), operand(rng, 1, 200)
        elif kind == "err":
            if rng.random() < 0.5:
                yield error_record(rng)
            else:
                yield rng.choice(b"+-*/%").to_bytes(1, "big"), operand(rng, 1, 20), operand(rng, 1, 20)
        elif kind == "muldiv":
            yield muldiv_record(rng)
        else:
            raise ValueError(f"unknown kind {kind!r}")


def write(path, kind, count, seed=1):
    with open(path, "wb") as f:
        chunk = []
        for op, a, b in records(kind, count, seed):
            chunk.append(b"%s %s %s\n" % (op, a, b))
            if len(chunk) >= 10000:
                f.write(b"".join(chunk))
                chunk.clear()
        f.write(b"".join(chunk))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("kind", choices=KINDS)
    parser.add_argument("records", type=int)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", default="in.txt")
    args = parser.parse_args()
    write(args.out, args.kind, args.records, args.seed)


if __name__ == "__main__":
    main()
