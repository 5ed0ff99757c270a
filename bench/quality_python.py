#!/usr/bin/env python3
"""orvalis-download check and doublemass read straight from their definitions in the README, for
bench/quality.sh to compare, rainfall files with the default settings:
python3 quality_python.py check --places PLACES.csv FILE.srs...
python3 quality_python.py doublemass [--breaks] --places PLACES.csv FILE.srs..."""
import csv
import datetime
import math
import os
import sys

from stats_python import number, read

MIN_COVERAGE = 0.9


def code_of(path):
    return os.path.basename(path)[: -len(".srs")]


def km(a, b):
    (lat1, lon1), (lat2, lon2) = a, b
    p1, p2 = math.radians(lat1), math.radians(lat2)
    h = math.sin((p2 - p1) / 2) ** 2 + math.cos(p1) * math.cos(p2) * math.sin(math.radians(lon2 - lon1) / 2) ** 2
    return 2 * 6371.0 * math.asin(min(1.0, math.sqrt(h)))


def neighbours(places, i, within):
    near = [(km(places[i], places[j]), j) for j in range(len(places)) if j != i and km(places[i], places[j]) <= within]
    return [j for _, j in sorted(near)]


def check(paths, places):
    series = [sorted(read(p).items()) for p in paths]
    by_day = [dict(s) for s in series]
    out = ["code,date,value,rule,detail"]
    for i, values in enumerate(series):
        flags = []
        for d, v in values:
            if v < 0:
                flags.append((d, v, "negative", "below 0"))
            if v > 500:
                flags.append((d, v, "limit", "above 500"))
        start = 0
        for k in range(1, len(values) + 1):
            if k < len(values) and (values[k][0] - values[k - 1][0]).days == 1 and values[k][1] == values[start][1]:
                continue
            if values[start][1] != 0 and k - start >= 3:
                for d, v in values[start:k]:
                    flags.append((d, v, "flat", f"run of {k - start} days from {values[start][0].isoformat()}"))
            start = k
        rainy = sorted(v for _, v in values if v > 0)
        if rainy:
            h = (len(rainy) - 1) * 0.99
            f = math.floor(h)
            p = rainy[f] + (h - f) * (rainy[f + 1] - rainy[f]) if f + 1 < len(rainy) else rainy[f]
            for k in range(1, len(values)):
                gap = (values[k][0] - values[k - 1][0]).days
                if gap >= 3 and values[k][1] > p:
                    flags.append((values[k][0], values[k][1], "accumulated",
                                  f"after {gap - 1} missing days: above the 99th percentile {number(p)}"))
        around = neighbours(places, i, 30)
        for d, v in values:
            if v < 50:
                continue
            seen = [j for j in around if d in by_day[j]]
            if len(seen) >= 3 and all(by_day[j][d] == 0 for j in seen):
                codes = " ".join(code_of(paths[j]) for j in seen)
                flags.append((d, v, "isolated", f"{len(seen)} neighbours within 30 km had 0: {codes}"))
        for d, v, rule, detail in sorted(flags, key=lambda f: (f[0], f[2])):
            out.append(f"{code_of(paths[i])},{d.isoformat()},{number(v)},{rule},{detail}")
    return out


def annual(values):
    years = {}
    if not values:
        return years
    days = sorted(values)
    for year in range(days[0].year, days[-1].year + 1):
        inside = [values[d] for d in days if d.year == year]
        length = (datetime.date(year + 1, 1, 1) - datetime.date(year, 1, 1)).days
        if inside and len(inside) / length >= MIN_COVERAGE:
            years[year] = sum(inside)
    return years


def pettitt(r):
    n = len(r)
    sgn = lambda x: (x > 0) - (x < 0)
    best_k, best_t = None, None
    for t in range(1, n):
        u = sum(sgn(r[j] - r[i]) for i in range(t) for j in range(t, n))
        if best_k is None or abs(u) > best_k:
            best_k, best_t = abs(u), t
    return best_t, best_k, min(1.0, 2 * math.exp(-6 * best_k * best_k / (n ** 3 + n ** 2)))


def doublemass(paths, places, breaks):
    years = [annual(read(p)) for p in paths]
    out = ["code,references,years,break_year,pettitt_k,p_value,significant,ratio_before,ratio_after,note"
           if breaks else "code,year,value,reference_mean,cumulative,reference_cumulative"]
    for i, path in enumerate(paths):
        refs = neighbours(places, i, 100)[:5]
        rows = []
        if refs:
            for year in sorted(years[i]):
                if all(year in years[j] for j in refs):
                    rows.append((year, years[i][year], sum(years[j][year] for j in refs) / len(refs)))
        code = code_of(path)
        if not breaks:
            cum = ref_cum = 0
            for year, value, mean in rows:
                cum += value
                ref_cum += mean
                out.append(f"{code},{year},{number(value)},{number(mean)},{number(cum)},{number(ref_cum)}")
            continue
        names = " ".join(code_of(paths[j]) for j in refs)
        if not refs:
            out.append(f"{code},,0,,,,,,,no reference")
        elif len(rows) < 10:
            out.append(f"{code},{names},{len(rows)},,,,,,,fewer than 10 common years")
        else:
            t, k, p = pettitt([v / m for _, v, m in rows])
            before = sum(v for _, v, _ in rows[:t]) / sum(m for _, _, m in rows[:t])
            after = sum(v for _, v, _ in rows[t:]) / sum(m for _, _, m in rows[t:])
            out.append(f"{code},{names},{len(rows)},{rows[t][0]},{k},{number(p)},{int(p < 0.05)},"
                       f"{number(before)},{number(after)},")
    return out


def main():
    args = sys.argv[1:]
    command = args.pop(0)
    breaks = "--breaks" in args
    if breaks:
        args.remove("--breaks")
    at = args.index("--places")
    with open(args[at + 1], newline="") as f:
        table = {row["code"]: (float(row["latitude"]), float(row["longitude"])) for row in csv.DictReader(f)}
    paths = sorted(args[:at] + args[at + 2:], key=os.path.basename)
    places = [table[code_of(p)] for p in paths]
    lines = check(paths, places) if command == "check" else doublemass(paths, places, breaks)
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
