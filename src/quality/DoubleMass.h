// Double-mass curves: a station's annual values summed year by year against the mean of its
// references', over the years complete in all of them, and Pettitt's test for a break in their ratio.
// One definition for orvalis-download doublemass and the folder view's chart.
#ifndef ORVALIS_DOUBLEMASS_H
#define ORVALIS_DOUBLEMASS_H

#include "figures/SeriesFigures.h"
#include "model/DayValue.h"
#include "model/SeriesKind.h"
#include "quality/StationPlaces.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// A station's complete years (as yearFigures makes them complete under the options' coverage) and
// their values: rainfall totals, flow means. Keyed by the year each period starts in.
using AnnualValues = std::map<int, double>;
AnnualValues completeAnnualValues(const std::vector<DayValue>& values, SeriesKind kind,
                                  const FigureOptions& options);

// A station of the run with its annual values.
struct DoubleMassStation {
    QString code;
    SeriesKind kind = SeriesKind::Rainfall;
    std::optional<GeoPlace> place;
    AnnualValues years;
};

struct DoubleMassSettings {
    QStringList references; // chosen by code; else the nearest ones
    int nearest = 5;
    double withinKm = 100;
    FigureOptions years; // the year's first month and the coverage a year needs
};

// The references of stations[index]: the chosen codes found among the others, in the order given;
// else its `nearest` stations of the same kind with a place within `withinKm`, nearest first.
std::vector<size_t> doubleMassReferences(const std::vector<DoubleMassStation>& stations, size_t index,
                                         const DoubleMassSettings& settings);
// The same for every station, the places' neighbours found once.
std::vector<std::vector<size_t>> allDoubleMassReferences(const std::vector<DoubleMassStation>& stations,
                                                         const DoubleMassSettings& settings);

struct DoubleMassRow {
    int year = 0;
    double value = 0;
    double referenceMean = 0;
    double cumulative = 0; // running sums from the first common year
    double referenceCumulative = 0;
};

struct DoubleMassCurve {
    QString code;
    QStringList references;
    std::vector<DoubleMassRow> rows; // the common years, ascending
};

// Over the years complete in the station and in every reference.
DoubleMassCurve doubleMassCurve(const DoubleMassStation& station,
                                const std::vector<const DoubleMassStation*>& references);

// Pettitt's test: U_t = sum over i <= t, j > t of sgn(x_j - x_i) for t = 1 .. n-1, K = max |U_t| at the
// first t reaching it, p = min(1, 2 exp(-6 K^2 / (n^3 + n^2))). For n >= 2.
struct PettittTest {
    size_t t = 0; // 1-based: the last value before the break
    int64_t k = 0;
    double p = 1;
};
PettittTest pettittTest(const std::vector<double>& values);

// Pettitt's test on the ratios value / reference_mean of a curve. Without 10 common years or a
// reference, only the note is set.
struct DoubleMassBreak {
    std::optional<int> breakYear; // the year of the first ratio after the break
    std::optional<PettittTest> test;
    bool significant = false; // p < 0.05
    double ratioBefore = 0;   // sum of values / sum of reference means, up to the break and after it
    double ratioAfter = 0;
    QString note; // why there is no test
};
DoubleMassBreak doubleMassBreak(const DoubleMassCurve& curve);

// The CSVs of the command line and the chart's copies.
QByteArray doubleMassCsvHeader();
void appendDoubleMassCsv(QByteArray& out, const DoubleMassCurve& curve);
QByteArray doubleMassBreaksCsvHeader();
void appendDoubleMassBreakCsv(QByteArray& out, const DoubleMassCurve& curve, const DoubleMassBreak& test);

#endif // ORVALIS_DOUBLEMASS_H
