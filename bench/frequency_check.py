#!/usr/bin/python3
"""Every row of `orvalis-download frequency`, with any of its options, computed apart from it and
compared (relative difference at most 1e-9; texts, counts and notes exactly): the annual values
from the .srs files' days, the L-moments as weighted sums of the order statistics, the quantiles,
cdf and so ks from scipy.stats' own distributions (gumbel_r, genextreme with c = k, lognorm,
pearson3, weibull_min), and with --ci the bootstrap drawn by a std::mt19937_64 written here from
its definition, refitted, and numpy's quantile of the refitted quantiles.

usage: bench/frequency_check.py TOOL maxima|minima [frequency options] FILE...|FOLDER
Prints a line of the rows compared, each differing row before it; exit status 1 when any differs."""
import datetime
import math
import os
import subprocess
import sys

import numpy as np
from scipy import special, stats

EULER = 0.5772156649
MASK64 = (1 << 64) - 1


class MT19937_64:
    """std::mt19937_64, written from its published definition."""

    def __init__(self, seed):
        self.mt = [0] * 312
        self.mt[0] = seed & MASK64
        for i in range(1, 312):
            self.mt[i] = (6364136223846793005 * (self.mt[i - 1] ^ (self.mt[i - 1] >> 62)) + i) & MASK64
        self.index = 312

    def __call__(self):
        if self.index >= 312:
            upper, lower = 0xFFFFFFFF80000000, 0x7FFFFFFF
            for i in range(312):
                x = (self.mt[i] & upper) | (self.mt[(i + 1) % 312] & lower)
                xa = x >> 1
                if x & 1:
                    xa ^= 0xB5026F5AA96619E9
                self.mt[i] = self.mt[(i + 156) % 312] ^ xa
            self.index = 0
        y = self.mt[self.index]
        self.index += 1
        y ^= (y >> 29) & 0x5555555555555555
        y ^= (y << 17) & 0x71D67FFFEDA60000
        y ^= (y << 37) & 0xFFF7EEE000000000
        y ^= y >> 43
        return y & MASK64


# Each option: its key and how its value reads.
OPTIONS = {"--set": ("set", str), "--days": ("days", int), "--dist": ("dist", lambda v: v.split(",")),
           "--return-periods": ("periods", lambda v: sorted(set(float(x) for x in v.split(",")))),
           "--year-start": ("start", int), "--min-coverage": ("cover", float), "--min-years": ("min_years", int),
           "--ci": ("ci", float), "--bootstrap": ("boot", int), "--seed": ("seed", int)}


def parse_args(argv):
    opts = dict(series=argv[0], set=None, days=7, dist=None, periods=[2, 5, 10, 25, 50, 100], start=1,
                cover=0.9, min_years=10, ci=None, boot=1000, seed=1, paths=[])
    words = iter(argv[1:])
    for word in words:
        if not word.startswith("--"):
            opts["paths"].append(word)
            continue
        if word not in OPTIONS:
            raise SystemExit("unknown option " + word)
        key, read = OPTIONS[word]
        opts[key] = read(next(words))
    if opts["dist"] is None:
        opts["dist"] = (["gumbel", "gev", "lognormal", "pearson3", "logpearson3"] if opts["series"] == "maxima"
                        else ["weibull", "lognormal", "pearson3", "logpearson3"])
    return opts


def files_of(paths):
    out = []
    for p in paths:
        if os.path.isdir(p):
            out += [os.path.join(p, n) for n in sorted(os.listdir(p)) if n.endswith(".srs")]
        else:
            out.append(p)
    return out


def read_srs(path):
    """{day ordinal: value} of a .srs file."""
    with open(path, encoding="ascii") as f:
        rows = [line.split("\t") for line in f.read().splitlines() if line.strip()]
    return {datetime.datetime.strptime(d, "%d/%m/%Y").date().toordinal(): float(v) for d, v in rows}


def annual_values(by_day, series, n_days, start_month, cover):
    """(year, value) of each counted year, in year order."""
    first, last = datetime.date.fromordinal(min(by_day)), max(by_day)
    y = first.year if first.month >= start_month else first.year - 1
    out = []
    while True:
        s = datetime.date(y, start_month, 1).toordinal()
        if s > last:
            break
        e = datetime.date(y + 1, start_month, 1).toordinal()  # exclusive
        inside = [d for d in range(s, e) if d in by_day]
        if len(inside) / (e - s) >= cover and inside:
            if series == "maxima":
                out.append((y, max(by_day[d] for d in inside)))
            else:
                best = None
                for end in range(s, e):
                    window = range(end - n_days + 1, end + 1)
                    if all(d in by_day for d in window):
                        m = sum(by_day[d] for d in window) / n_days
                        best = m if best is None or m < best else best
                if best is not None:
                    out.append((y, best))
        y += 1
    return out


def lmom(x):
    """l1, l2, t3 as weighted sums of the order statistics over their subsamples (the sample
    L-moments written with binomial counts; the same numbers as the probability-weighted moments)."""
    x = np.sort(np.asarray(x, dtype=float))
    n = len(x)
    below = np.arange(n, dtype=float)  # values under each one
    above = n - 1 - below
    l1 = x.mean()
    l2 = np.dot(below - above, x) / (2 * special.comb(n, 2))
    l3 = np.dot(special.comb(below, 2) - 2 * below * above + special.comb(above, 2), x) / (3 * special.comb(n, 3))
    return l1, l2, l3 / l2


def pearson3_dist(l1, l2, t3):
    if abs(t3) <= 1e-6:
        return stats.norm(loc=l1, scale=math.sqrt(math.pi) * l2)
    a3 = abs(t3)
    if a3 < 1 / 3:
        t = 3 * math.pi * t3 * t3
        alpha = (1 + 0.2906 * t) / (t * (1 + 0.1882 * t + 0.0442 * t * t))
    else:
        t = 1 - a3
        alpha = t * (0.36067 - 0.59567 * t + 0.25361 * t * t) / (1 - 2.78861 * t + 2.56096 * t * t - 0.77045 * t ** 3)
    if not (alpha > 0) or not math.isfinite(alpha):
        return None
    sigma = math.sqrt(math.pi) * l2 * math.sqrt(alpha) * (1 / special.poch(alpha, 0.5))
    gamma = math.copysign(2 / math.sqrt(alpha), t3)
    return stats.pearson3(gamma, loc=l1, scale=sigma)


def fit(values, dist, series):
    """(failure text or None, ppf, cdf, p0, fitted ascending)."""
    n = len(values)
    x = [v for v in values if not (series == "minima" and v == 0)]
    p0 = (n - len(x)) / n if n else 0
    if len(x) < 3:
        return ("fewer than 3 values besides the zero years" if series == "minima" else "fewer than 3 values"), None
    x = sorted(x)
    if dist in ("lognormal", "logpearson3", "weibull") and x[0] <= 0:
        return "needs values above 0", None
    if x[0] == x[-1]:
        return "all values equal", None
    ident = (lambda q: q, lambda v: v)
    if dist == "gumbel":
        l1, l2, t3 = lmom(x)
        a = l2 / math.log(2)
        d = stats.gumbel_r(loc=l1 - EULER * a, scale=a)
        tr = ident
    elif dist == "gev":
        l1, l2, t3 = lmom(x)
        c = 2 / (3 + t3) - math.log(2) / math.log(3)
        k = 7.8590 * c + 2.9554 * c * c
        if not k > -1:
            return "no fit for these L-moments", None
        a = l2 * k / ((1 - 2 ** (-k)) * special.gamma(1 + k))
        xi = l1 - a * (1 - special.gamma(1 + k)) / k
        d = stats.genextreme(k, loc=xi, scale=a)
        tr = ident
    elif dist == "lognormal":
        l1, l2, t3 = lmom(np.log(x))
        d = stats.lognorm(s=math.sqrt(math.pi) * l2, scale=math.exp(l1))
        tr = ident
    elif dist == "pearson3":
        d = pearson3_dist(*lmom(x))
        tr = ident
    elif dist == "logpearson3":
        d = pearson3_dist(*lmom(np.log10(x)))
        tr = (lambda q: 10.0 ** q, lambda v: np.log10(v))
    elif dist == "weibull":
        l1, l2, t3 = lmom(x)
        r = l2 / l1
        if not (0 < r < 1):
            return "no fit for these L-moments", None
        k = -math.log(2) / math.log(1 - r)
        d = stats.weibull_min(k, scale=l1 / special.gamma(1 + 1 / k))
        tr = ident
    if d is None:
        return "no fit for these L-moments", None

    def ppf(F):
        if F <= p0:
            return 0.0
        return float(tr[0](d.ppf((F - p0) / (1 - p0))))

    cdf = lambda v: float(d.cdf(tr[1](v)))
    return None, (ppf, cdf, p0, x)


def ks(cdf, x):
    m = len(x)
    return max(max(i / m - cdf(v), cdf(v) - (i - 1) / m) for i, v in enumerate(x, 1))


def type7(a, q):
    return float(np.quantile(np.asarray(a), q)) if len(a) else None


def expected_rows(code, annual, o):
    series_name = "maxima" if o["series"] == "maxima" else "minimum_%dday" % o["days"]
    values = [v for _, v in annual]
    n = len(values)
    zeros = sum(1 for v in values if v == 0) if o["series"] == "minima" else 0
    Fs = [(1 - 1 / T) if o["series"] == "maxima" else 1 / T for T in o["periods"]]
    fits = {}
    for dist in o["dist"]:
        fits[dist] = ("fewer than %d annual values" % o["min_years"], None) if n < o["min_years"] else fit(values, dist, o["series"])
    intervals = {}
    if o["ci"] is not None and any(f[1] for f in fits.values()):
        rng = MT19937_64(o["seed"])
        ok = [d for d in o["dist"] if fits[d][1]]
        got = {d: [] for d in ok}
        failed = {d: 0 for d in ok}
        for _ in range(o["boot"]):
            sample = [values[rng() % n] for _ in range(n)]
            for d in ok:
                f = fit(sample, d, o["series"])
                if f[1] is None:
                    failed[d] += 1
                else:
                    got[d].append([f[1][0](F) for F in Fs])
        lo, hi = (1 - o["ci"]) / 2, (1 + o["ci"]) / 2
        for d in ok:
            arr = np.array(got[d]) if got[d] else None
            intervals[d] = ([type7(arr[:, i], lo) if arr is not None else None for i in range(len(Fs))],
                            [type7(arr[:, i], hi) if arr is not None else None for i in range(len(Fs))],
                            failed[d])
    rows = []
    for dist in o["dist"]:
        failure, f = fits[dist]
        head = [code, series_name, dist, str(n), str(zeros)]
        if f is None:
            rows.append(head + [None] * 6 + [failure])
            continue
        ppf, cdf, p0, x = f
        k = ks(cdf, x)
        note = ""
        if dist in intervals and intervals[dist][2]:
            note = "%d of %d bootstrap samples not fitted" % (intervals[dist][2], o["boot"])
        for i, (T, F) in enumerate(zip(o["periods"], Fs)):
            lower = intervals[dist][0][i] if dist in intervals else None
            upper = intervals[dist][1][i] if dist in intervals else None
            rows.append(head + [T, F, ppf(F), lower, upper, k, note])
    return rows


def close(a, b, rel=1e-9):
    return abs(a - b) <= rel * max(abs(b), 1e-12) or (a == b)


def main():
    tool = sys.argv[1]
    o = parse_args(sys.argv[2:])
    out = subprocess.run([tool, "frequency"] + sys.argv[2:], capture_output=True, text=True)
    if out.returncode != 0:
        print("tool exit", out.returncode, out.stderr)
        return 1
    lines = out.stdout.split("\n")
    assert lines[0] == "code,series,distribution,n,zero_years,return_period,non_exceedance,quantile,lower,upper,ks,note", lines[0]
    assert lines[-1] == ""
    got = [l.split(",") for l in lines[1:-1]]
    want = []
    for path in files_of(o["paths"]):
        code = os.path.basename(path)[:-4]
        want += expected_rows(code, annual_values(read_srs(path), o["series"], o["days"], o["start"], o["cover"]), o)
    bad = 0
    worst = 0.0
    intervals = 0
    if len(got) != len(want):
        print("rows: %d, expected %d" % (len(got), len(want)))
        return 1
    for g, w in zip(got, want):
        if len(g) != 12:
            print("columns", g)
            bad += 1
            continue
        if g[:5] != w[:5] or g[11] != w[11]:
            print("DIFF text", g, w)
            bad += 1
            continue
        for i in range(5, 11):
            if w[i] is None:
                if g[i] != "":
                    print("DIFF expected empty", i, g, w)
                    bad += 1
                continue
            if g[i] == "":
                print("DIFF empty", i, g, w)
                bad += 1
                continue
            a = float(g[i])
            if i == 6 and a != w[i]:  # F itself, to the last bit
                print("DIFF F", g, w)
                bad += 1
            if not close(a, w[i]):
                print("DIFF", i, g, w)
                bad += 1
            else:
                worst = max(worst, abs(a - w[i]) / max(abs(w[i]), 1e-300))
                if i in (8, 9):
                    intervals += 1
    notes = sum(1 for g in got if len(g) == 12 and g[11])
    print("%d rows (%d interval limits, %d notes), %d differing, largest relative difference %.2e" % (len(got), intervals, notes, bad, worst))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
