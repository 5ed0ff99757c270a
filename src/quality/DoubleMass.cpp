/*
 * Compares a station's annual values with the mean of its references', year by year, and looks for
 * a break in their ratio. Day values are first reduced to one number per complete year; references
 * are then picked as indices into the station list. doubleMassCurve joins station and references
 * on their common years into running sums, and doubleMassBreak runs Pettitt's test on that curve's
 * yearly ratios. The CSV functions append the curve and the test result to a caller's buffer. The
 * functions keep no state between calls, so each step depends only on what the step before
 * returned.
 */
#include "quality/DoubleMass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Writes the comma before the number, so a row must already have its first field when this is
// called.
void appendNumber(QByteArray& out, double value) {
    out += ',';
    appendShortestNumber(out, value);
}

} // namespace

// Incomplete years leave no entry instead of a zero, which is how doubleMassCurve later recognises
// a year it must skip. With years starting in October, the period from October 2019 to September
// 2020 is stored under 2019.
AnnualValues completeAnnualValues(const std::vector<DayValue>& values, SeriesKind kind,
                                  const FigureOptions& options) {
    AnnualValues years;
    for (const PeriodFigures& period : yearFigures(values, kind, options)) {
        const std::optional<double>& value = kind == SeriesKind::Rainfall ? period.total : period.mean;
        if (period.complete && value)
            years[QDate::fromJulianDay(period.start).year()] = *value;
    }
    return years;
}

// Chosen codes bypass the tests of kind, place and distance, and a code that no station has is
// passed over silently. The station itself is excluded by code as well as by index, since the same
// station may be in the list twice.
std::vector<size_t> doubleMassReferences(const std::vector<DoubleMassStation>& stations, size_t index,
                                         const DoubleMassSettings& settings) {
    std::vector<size_t> references;
    if (!settings.references.isEmpty()) {
        for (const QString& code : settings.references) {
            for (size_t i = 0; i < stations.size(); ++i) {
                if (stations[i].code == code && code != stations[index].code &&
                    std::find(references.begin(), references.end(), i) == references.end()) {
                    references.push_back(i);
                    break;
                }
            }
        }
        return references;
    }
    const DoubleMassStation& station = stations[index];
    if (!station.place)
        return references;
    std::vector<std::pair<double, size_t>> near;
    for (size_t i = 0; i < stations.size(); ++i) {
        if (i == index || stations[i].code == station.code || !stations[i].place ||
            stations[i].kind != station.kind)
            continue;
        const double km = distanceKm(*station.place, *stations[i].place);
        if (km <= settings.withinKm)
            near.emplace_back(km, i);
    }
    // The pairs sort by distance first and by index second, so stations equally far away keep the
    // order of the input.
    std::sort(near.begin(), near.end());
    for (size_t i = 0; i < near.size() && int(i) < settings.nearest; ++i)
        references.push_back(near[i].second);
    return references;
}

// Chosen codes go through doubleMassReferences station by station. Otherwise one neighbour search
// per kind serves all its stations, and the cut at `nearest` relies on neighboursWithin listing
// the nearest first.
std::vector<std::vector<size_t>> allDoubleMassReferences(const std::vector<DoubleMassStation>& stations,
                                                         const DoubleMassSettings& settings) {
    std::vector<std::vector<size_t>> references(stations.size());
    if (!settings.references.isEmpty()) {
        for (size_t i = 0; i < stations.size(); ++i)
            references[i] = doubleMassReferences(stations, i, settings);
        return references;
    }
    // Each kind among its own: a flow station is no rainfall station's reference.
    for (const SeriesKind kind : seriesKinds) {
        // Kept as long as `stations`, with the other kind's places left empty, so that a
        // neighbour's index is also its index in `stations`.
        std::vector<std::optional<GeoPlace>> places(stations.size());
        for (size_t i = 0; i < stations.size(); ++i) {
            if (stations[i].kind == kind)
                places[i] = stations[i].place;
        }
        const std::vector<std::vector<Neighbour>> neighbours = neighboursWithin(places, settings.withinKm);
        for (size_t i = 0; i < stations.size(); ++i) {
            if (stations[i].kind != kind)
                continue;
            for (const Neighbour& neighbour : neighbours[i]) {
                // Counts the references accepted so far, not the neighbours seen, so a skipped
                // copy of the station itself does not use up a slot.
                if (int(references[i].size()) >= settings.nearest)
                    break;
                // A file given twice is one station, not its own reference.
                if (stations[neighbour.index].code != stations[i].code)
                    references[i].push_back(neighbour.index);
            }
        }
    }
    return references;
}

// A year missing from even one reference adds to neither running sum, so both sums cover the same
// years. Say the station has 900 and 600, and two references have 700 and 900, then 500 and 700.
// The reference means are 800 and 600, and the cumulative pairs are 900 against 800, then 1500
// against 1400.
DoubleMassCurve doubleMassCurve(const DoubleMassStation& station,
                                const std::vector<const DoubleMassStation*>& references) {
    DoubleMassCurve curve;
    curve.code = station.code;
    for (const DoubleMassStation* reference : references)
        curve.references << reference->code;
    // Without references every year would pass as common and the mean would be 0 divided by 0.
    if (references.empty())
        return curve;
    double cumulative = 0;
    double referenceCumulative = 0;
    // The map iterates by ascending year, which the running sums and the break's "before" and
    // "after" depend on.
    for (const auto& [year, value] : station.years) {
        double sum = 0;
        bool common = true;
        for (const DoubleMassStation* reference : references) {
            const auto found = reference->years.find(year);
            if (found == reference->years.end()) {
                common = false;
                break;
            }
            sum += found->second;
        }
        if (!common)
            continue;
        DoubleMassRow row;
        row.year = year;
        row.value = value;
        row.referenceMean = sum / double(references.size());
        cumulative += row.value;
        referenceCumulative += row.referenceMean;
        row.cumulative = cumulative;
        row.referenceCumulative = referenceCumulative;
        curve.rows.push_back(row);
    }
    return curve;
}

// For 1, 1, 3, 3 the statistic u goes 2, 4, 2, so k is 4 at t = 2, the last value before the step.
// Then p = 2 exp(-6 x 16 / (64 + 16)) = 2 exp(-1.2), about 0.60: four values are too few to show a
// break.
PettittTest pettittTest(const std::vector<double>& values) {
    PettittTest test;
    const size_t n = values.size();
    if (n < 2)
        return test;
    const auto sign = [](double difference) { return int64_t(difference > 0) - int64_t(difference < 0); };
    // U_t = U_(t-1) + sum over every j of sgn(x_j - x_t): the pairs gained and lost as t moves on.
    int64_t u = 0;
    for (size_t t = 1; t < n; ++t) {
        for (size_t j = 0; j < n; ++j)
            u += sign(values[j] - values[t - 1]);
        // The first pass is taken even when u is 0, so t is at least 1 once there are two values;
        // equal values throughout give t = 1, k = 0 and p = 1. The strict comparison keeps the
        // earliest of equal maxima.
        if (test.t == 0 || std::llabs(u) > test.k) {
            test.k = std::llabs(u);
            test.t = t;
        }
    }
    const double size = double(n);
    const double k = double(test.k);
    // For a small k the formula exceeds 1, up to 2 at k = 0, hence the cap.
    test.p = std::min(1.0, 2 * std::exp(-6 * k * k / (size * size * size + size * size)));
    return test;
}

// On each early return `test` and `breakYear` stay empty and only the note says why;
// appendDoubleMassBreakCsv tells the two outcomes apart by `test`.
DoubleMassBreak doubleMassBreak(const DoubleMassCurve& curve) {
    DoubleMassBreak result;
    if (curve.references.isEmpty()) {
        result.note = QStringLiteral("no reference");
        return result;
    }
    if (curve.rows.size() < 10) {
        result.note = QStringLiteral("fewer than 10 common years");
        return result;
    }
    std::vector<double> ratios;
    for (const DoubleMassRow& row : curve.rows) {
        // A year whose references all had 0 gives no ratio to compare.
        if (row.referenceMean == 0) {
            // One such year ends the whole test, and the ratios gathered so far are dropped.
            result.note = QStringLiteral("reference mean 0 in %1").arg(row.year);
            return result;
        }
        ratios.push_back(row.value / row.referenceMean);
    }
    const PettittTest test = pettittTest(ratios);
    result.test = test;
    // t counts the values before the break, so as a 0-based index it is the first row after it. It
    // is at most n - 1 and stays within the rows.
    result.breakYear = curve.rows[test.t].year;
    result.significant = test.p < 0.05;
    double value = 0;
    double reference = 0;
    for (size_t i = 0; i < test.t; ++i) {
        value += curve.rows[i].value;
        reference += curve.rows[i].referenceMean;
    }
    // A ratio of sums, not the mean of the yearly ratios: 100 against 200 and 300 against 300 give
    // 400 / 500 = 0.8, where the mean ratio would be 0.75.
    result.ratioBefore = value / reference;
    value = 0;
    reference = 0;
    for (size_t i = test.t; i < curve.rows.size(); ++i) {
        value += curve.rows[i].value;
        reference += curve.rows[i].referenceMean;
    }
    result.ratioAfter = value / reference;
    return result;
}

QByteArray doubleMassCsvHeader() {
    return "code,year,value,reference_mean,cumulative,reference_cumulative\n";
}

void appendDoubleMassCsv(QByteArray& out, const DoubleMassCurve& curve) {
    const QByteArray code = figuresCsvCode(curve.code);
    for (const DoubleMassRow& row : curve.rows) {
        out += code;
        out += ',';
        out += QByteArray::number(row.year);
        appendNumber(out, row.value);
        appendNumber(out, row.referenceMean);
        appendNumber(out, row.cumulative);
        appendNumber(out, row.referenceCumulative);
        out += '\n';
    }
}

QByteArray doubleMassBreaksCsvHeader() {
    return "code,references,years,break_year,pettitt_k,p_value,significant,ratio_before,ratio_after,note\n";
}

void appendDoubleMassBreakCsv(QByteArray& out, const DoubleMassCurve& curve, const DoubleMassBreak& test) {
    out += figuresCsvCode(curve.code);
    out += ',';
    out += figuresCsvCode(curve.references.join(QLatin1Char(' ')));
    out += ',';
    out += QByteArray::number(qulonglong(curve.rows.size()));
    out += ',';
    // doubleMassBreak sets `breakYear` whenever it sets `test`, so this one check covers both.
    if (test.test) {
        out += QByteArray::number(*test.breakYear);
        out += ',';
        out += QByteArray::number(qlonglong(test.test->k));
        appendNumber(out, test.test->p);
        out += test.significant ? ",1" : ",0";
        appendNumber(out, test.ratioBefore);
        appendNumber(out, test.ratioAfter);
    } else {
        // Five commas separate the six empty fields from break_year to ratio_after; the comma
        // before the note follows below, so both branches give ten fields.
        out += ",,,,,";
    }
    out += ',';
    out += figuresCsvCode(test.note);
    out += '\n';
}
