#!/usr/bin/env python3
"""What `orvalis-download summary` prints, the way a user would script it: the standard library
only, one file after the other. The reference the summary benchmark compares with.

usage: summary_python.py FILE.srs...
"""
import datetime
import hashlib
import os
import sys


def fmt(value):
    # "%g", with the exponent written in three digits as the program writes it.
    text = "%g" % value
    if "e" in text:
        mantissa, exponent = text.split("e")
        text = "%se%s%03d" % (mantissa, exponent[0], int(exponent[1:]))
    return text


def consisted_share(path, values):
    # The share of the days with a value that came from consisted rows, by the runs of CODE.levels;
    # empty without a record, or with one that names another file's size or SHA-256.
    levels = path[:-4] + ".levels" if path.lower().endswith(".srs") else None
    if not levels or not os.path.exists(levels):
        return ""
    with open(levels, encoding="ascii") as record:
        lines = record.read().split("\n")
    with open(path, "rb") as series:
        data = series.read()
    if (lines[:3] != ["orvalis-levels 1", "size %d" % len(data), "sha256 " + hashlib.sha256(data).hexdigest()]):
        return ""
    consisted = 0
    for line in lines[3:]:
        if not line:
            continue
        first, last, level = line.split()
        if level == "2":
            first, last = datetime.date.fromisoformat(first), datetime.date.fromisoformat(last)
            consisted += sum(1 for day in values if first <= day <= last)
    return "%.4f" % (consisted / len(values))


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
    return "%s\t%s\t%s\t%d\t%.4f\t%s\t%s\t%s" % (code, first.isoformat(), last.isoformat(), len(days),
                                                1 - len(days) / span, fmt(values[top]), top.isoformat(),
                                                consisted_share(path, values))


def main():
    out = ["code\tfirst\tlast\tdays_with_value\tmissing_share\tmaximum\tmaximum_date\tconsisted_share"]
    for path in sys.argv[1:]:
        out.append(summary(path))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
