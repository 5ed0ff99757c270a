#!/usr/bin/env python3
"""The figures of `orvalis-download stats` read straight from their definitions in the README, for
bench/stats.sh to compare: python3 stats_python.py FIGURE rainfall|flow FILE.srs... (default options)."""
import datetime
import decimal
import math
import os
import sys

MIN_COVERAGE = 0.9
PERCENTS = [1, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 99]


def read(path):
    values = {}
    with open(path, encoding="utf-8-sig") as f:
        for line in f:
            fields = line.split()
            if not fields:
                continue
            d, m, y = (int(x) for x in fields[0].split("/"))
            values[datetime.date(y, m, d)] = float(fields[1])
    return dict(sorted(values.items()))


def number(x):
    """The shortest digits that read back as x, fixed or with an exponent, whichever is shorter
    (fixed on a tie), as C++'s std::to_chars writes them."""
    if x is None:
        return ""
    sign, digits, exponent = decimal.Decimal(repr(float(x))).normalize().as_tuple()
    if not any(digits):
        return "-0" if sign else "0"
    fixed = format(decimal.Decimal((0, digits, exponent)), "f")
    mantissa = "".join(map(str, digits))
    power = len(digits) - 1 + exponent
    scientific = mantissa[0] + ("." + mantissa[1:] if len(mantissa) > 1 else "")
    scientific += "e" + ("-" if power < 0 else "+") + f"{abs(power):02d}"
    return ("-" if sign else "") + (fixed if len(fixed) <= len(scientific) else scientific)


def months_between(first, last, step):
    year, month = (first.year, first.month) if step == 1 else (first.year, 1)
    while datetime.date(year, month, 1) <= last:
        nxt = (year + (month - 1 + step) // 12, (month - 1 + step) % 12 + 1)
        yield datetime.date(year, month, 1), datetime.date(*nxt, 1) - datetime.timedelta(days=1)
        year, month = nxt


def main():
    figure, kind = sys.argv[1], sys.argv[2]
    out = []
    header = "code,start,end,days,coverage,complete,"
    if figure in ("monthly", "annual"):
        header += "total,rainy_days" if kind == "rainfall" else "mean,minimum,maximum"
    elif figure == "maxima":
        header += "maximum,date"
    elif figure == "low7":
        header += "minimum_7day_mean,date"
    else:
        header = "code,days,percent,value"
    out.append(header)
    for path in sys.argv[3:]:
        code = os.path.basename(path)[:-4]
        values = read(path)
        days = list(values)
        if figure == "duration":
            xs = sorted(values.values())
            n = len(xs)
            for p in PERCENTS:
                h = (n - 1) * (1 - p / 100)
                f = math.floor(h)
                v = xs[-1] if f + 1 >= n else xs[f] + (h - f) * (xs[f + 1] - xs[f])
                out.append(f"{code},{n},{p},{number(v)}")
            continue
        for start, end in months_between(days[0], days[-1], 1 if figure == "monthly" else 12):
            inside = [(d, values[d]) for d in days if start <= d <= end]
            length = (end - start).days + 1
            coverage = len(inside) / length
            row = f"{code},{start},{end},{len(inside)},{coverage:.4f},{int(coverage >= MIN_COVERAGE)},"
            vs = [v for _, v in inside]
            if figure in ("monthly", "annual") and kind == "rainfall":
                total = 0.0
                for v in vs:
                    total += v
                row += f"{number(total)},{sum(v > 0 for v in vs)}" if vs else ","
            elif figure in ("monthly", "annual"):
                total = 0.0
                for v in vs:
                    total += v
                row += f"{number(total / len(vs))},{number(min(vs))},{number(max(vs))}" if vs else ",,"
            elif figure == "maxima":
                if vs:
                    top = max(vs)
                    row += f"{number(top)},{next(d for d, v in inside if v == top)}"
                else:
                    row += ","
            else:
                best = None
                for d, _ in inside:
                    window = [d - datetime.timedelta(days=k) for k in range(6, -1, -1)]
                    if all(w in values for w in window):
                        s = 0.0
                        for w in window:
                            s += values[w]
                        mean = s / 7
                        if best is None or mean < best[0]:
                            best = (mean, d)
                row += f"{number(best[0])},{best[1]}" if best else ","
            out.append(row)
    print("\n".join(out))


if __name__ == "__main__":
    main()
