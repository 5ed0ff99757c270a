#!/usr/bin/env python3
"""The L-moment fits of `orvalis-download frequency` written plainly with numpy and scipy.stats, for
bench/frequency.sh to time beside it and compare: python3 frequency_python.py maxima|minima FILE.srs...
(default options, no intervals). Years are calendar years complete at 90 % of their days; minima are
7-day means. The quantiles come from scipy's own distributions (gumbel_r, genextreme, lognorm,
pearson3, weibull_min) with the parameters the L-moments give."""
import datetime
import math
import os
import sys

import numpy as np
from scipy import special, stats

from stats_python import read as read_days

PERIODS = [2, 5, 10, 25, 50, 100]
DAYS = 7


def read(path):
    by_day = read_days(path)
    return np.array([day.toordinal() for day in by_day]), np.array(list(by_day.values()))


def annual(days, values, series):
    out = []
    first = datetime.date.fromordinal(int(days[0])).year
    last = datetime.date.fromordinal(int(days[-1])).year
    for year in range(first, last + 1):
        start = datetime.date(year, 1, 1).toordinal()
        end = datetime.date(year + 1, 1, 1).toordinal()
        inside = (days >= start) & (days < end)
        if inside.sum() / (end - start) < 0.9:
            continue
        if series == "maxima":
            out.append(values[inside].max())
            continue
        index = np.nonzero(inside)[0]
        index = index[index >= DAYS - 1]
        index = index[days[index] - days[index - DAYS + 1] == DAYS - 1]
        if len(index):
            sums = np.array([values[i - DAYS + 1:i + 1].sum() for i in index])
            out.append((sums / DAYS).min())
    return np.array(out)


def lmoments(x):
    x = np.sort(x)
    n = len(x)
    j = np.arange(1, n + 1)
    b0 = x.mean()
    b1 = np.sum((j - 1) / (n - 1) * x) / n
    b2 = np.sum((j - 1) * (j - 2) / ((n - 1) * (n - 2)) * x) / n
    l1, l2, l3 = b0, 2 * b1 - b0, 6 * b2 - 6 * b1 + b0
    return l1, l2, l3 / l2


def pearson3(l1, l2, t3):
    if abs(t3) <= 1e-6:
        return stats.norm(loc=l1, scale=math.sqrt(math.pi) * l2)
    if abs(t3) < 1 / 3:
        t = 3 * math.pi * t3 * t3
        a = (1 + 0.2906 * t) / (t * (1 + 0.1882 * t + 0.0442 * t * t))
    else:
        t = 1 - abs(t3)
        a = t * (0.36067 - 0.59567 * t + 0.25361 * t * t) / (1 - 2.78861 * t + 2.56096 * t * t - 0.77045 * t ** 3)
    sigma = math.sqrt(math.pi) * l2 * math.sqrt(a) / special.poch(a, 0.5)
    return stats.pearson3(math.copysign(2 / math.sqrt(a), t3), loc=l1, scale=sigma)


class Log10:
    def __init__(self, inner):
        self.inner = inner

    def ppf(self, f):
        return 10 ** self.inner.ppf(f)

    def cdf(self, x):
        return self.inner.cdf(np.log10(x))


def fit(name, x):
    if name in ("lognormal", "logpearson3", "weibull") and x.min() <= 0:
        return None
    if name == "gumbel":
        l1, l2, _ = lmoments(x)
        a = l2 / math.log(2)
        return stats.gumbel_r(loc=l1 - 0.5772156649 * a, scale=a)
    if name == "gev":
        l1, l2, t3 = lmoments(x)
        c = 2 / (3 + t3) - math.log(2) / math.log(3)
        k = 7.8590 * c + 2.9554 * c * c
        a = l2 * k / ((1 - 2 ** -k) * special.gamma(1 + k))
        return stats.genextreme(k, loc=l1 - a * (1 - special.gamma(1 + k)) / k, scale=a)
    if name == "lognormal":
        l1, l2, _ = lmoments(np.log(x))
        return stats.lognorm(math.sqrt(math.pi) * l2, scale=math.exp(l1))
    if name == "pearson3":
        return pearson3(*lmoments(x))
    if name == "logpearson3":
        return Log10(pearson3(*lmoments(np.log10(x))))
    l1, l2, _ = lmoments(x)
    k = -math.log(2) / math.log(1 - l2 / l1)
    return stats.weibull_min(k, scale=l1 / special.gamma(1 + 1 / k))


def main():
    series = sys.argv[1]
    names = (["gumbel", "gev", "lognormal", "pearson3", "logpearson3"] if series == "maxima"
             else ["weibull", "lognormal", "pearson3", "logpearson3"])
    label = "maxima" if series == "maxima" else f"minimum_{DAYS}day"
    print("code,series,distribution,n,zero_years,return_period,non_exceedance,quantile,lower,upper,ks,note")
    for path in sys.argv[2:]:
        code = os.path.basename(path)[:-4]
        x = annual(*read(path), series)
        zeros = int(np.sum(x == 0)) if series == "minima" else 0
        fitted = x[x != 0] if series == "minima" else x
        p0 = zeros / len(x) if len(x) else 0
        for name in names:
            head = f"{code},{label},{name},{len(x)},{zeros}"
            if len(x) < 10:
                print(head + ",,,,,,,fewer than 10 annual values")
                continue
            if len(fitted) < 3 or fitted.min() == fitted.max():
                print(head + ",,,,,,,not fitted")
                continue
            dist = fit(name, fitted)
            if dist is None:
                print(head + ",,,,,,,needs values above 0")
                continue
            m = len(fitted)
            cdf = dist.cdf(np.sort(fitted))
            i = np.arange(1, m + 1)
            ks = max(np.max(i / m - cdf), np.max(cdf - (i - 1) / m))
            for t in PERIODS:
                f = 1 - 1 / t if series == "maxima" else 1 / t
                q = 0.0 if f <= p0 else float(dist.ppf((f - p0) / (1 - p0)))
                print(f"{head},{t},{f!r},{q!r},,,{float(ks)!r},")


main()
