#!/usr/bin/env python3
"""The calculator a user might write instead: the same records and messages on
Python's int, with division truncating toward zero. Reads "in.txt" in the
current directory; its output must match bigcalc's byte for byte."""

import re
import sys

SPACE = re.compile(rb"[ \t\n\v\f\r]*")
TOKEN = re.compile(rb"[^ \t\n\v\f\r]*")
OPERAND = re.compile(rb"-?(0|[1-9][0-9]*)\Z")
LIMIT = 10**200


def operand(token):
    """The value of an operand token, or the message of its error."""
    if not token or (token[:1] == b"0" and len(token) > 1):
        return "Illegal Number."
    digits = token[1:] if token[:1] == b"-" else token
    if len(digits) > 200:
        return "Too Large Number."
    if not OPERAND.match(token):
        return "Illegal Number."
    return int(token)


def evaluate(op, a, b):
    if op == b"+":
        r = a + b
    elif op == b"-":
        r = a - b
    elif op == b"*":
        r = a * b
    elif op in b"/%":
        if b == 0:
            return "Divide By Zero."
        q = abs(a) // abs(b)
        if (a < 0) != (b < 0):
            q = -q
        r = q if op == b"/" else a - q * b
    else:
        return "Illegal Operator."
    return "Too Large Number." if -LIMIT >= r or r >= LIMIT else str(r)


def main():
    try:
        with open("in.txt", "rb") as f:
            data = f.read()
    except OSError:
        return 0
    out = []
    pos = 0
    end = len(data)
    record = 1
    while True:
        pos = SPACE.match(data, pos).end()
        if pos == end or data[pos : pos + 1] == b"@":
            break
        op = data[pos : pos + 1]
        pos += 1
        result = None
        values = []
        for _ in range(2):
            pos = SPACE.match(data, pos).end()
            token = TOKEN.match(data, pos).group()
            pos += len(token)
            value = operand(token)
            if isinstance(value, str):
                result = value
                break
            values.append(value)
        if result is None:
            result = evaluate(op, values[0], values[1])
        out.append(f"{record} {result}\n")
        record += 1
        if len(out) >= 4096:
            sys.stdout.write("".join(out))
            out.clear()
    sys.stdout.write("".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
