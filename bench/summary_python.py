#!/usr/bin/env python3
"""What `orvalis-download summary` prints, the way a user would script it: the standard library
only, one file after the other. The reference the summary benchmark compares with.

usage: summary_python.py FILE.srs...
"""
import datetime
import os
import sys


def fmt(value):
    # "%g", with the exponent written in three digits as the program writes it.
    text = "%g" % value
    if "e" in text:
        mantissa, exponent = text.split("e")
        text = "%se%s%03d" % (mantissa, exponent[0], int(exponent[1:]))
    return text


def summary(path):
    values = {}
    with open(path, encoding="ascii") as lines:
        for number, line in enumerate(lines, 1):
            line = line.strip()
            if not line:
                continue
            date_text, value_text = line.split()
            day, month, year = date_text.split("/")
            values[datetime.date(int(year), int(month), int(day))] = float(value_text)
    days = sorted(values)
    first, last = days[0], days[-1]
    span = (last - first).days + 1
    top = max(days, key=lambda d: (values[d], -d.toordinal()))
    code = os.path.basename(path)
    if code.lower().endswith(".srs"):
        code = code[:-4]
    return "%s\t%s\t%s\t%d\t%.4f\t%s\t%s" % (code, first.isoformat(), last.isoformat(), len(days),
                                            1 - len(days) / span, fmt(values[top]), top.isoformat())


def main():
    out = ["code\tfirst\tlast\tdays_with_value\tmissing_share\tmaximum\tmaximum_date"]
    for path in sys.argv[1:]:
        out.append(summary(path))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
