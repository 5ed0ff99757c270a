// The figures hydrologists draw from a daily series: monthly and annual values, annual maxima, the
// annual 7-day low flow and the flow duration curve, each period with how complete its data were.
// One definition for the command line and the series view (the README states each one).
#ifndef ORVALIS_SERIESFIGURES_H
#define ORVALIS_SERIESFIGURES_H

#include "model/DayValue.h"
#include "model/SeriesKind.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

enum class FigureKind { Monthly, Annual, Maxima, Low7, Duration };

struct FigureOptions {
    int yearStartMonth = 1;       // a year runs from the 1st of this month
    double minimumCoverage = 0.9; // a period is complete from this share of days with a value
    std::optional<int> fromYear;  // periods starting in these years only
    std::optional<int> toYear;
    std::vector<double> percents = defaultDurationPercents(); // of time exceeded, for the duration curve
    int lowWindowDays = 7; // flow: the consecutive days whose lowest mean a period has (low7: 7)

    static std::vector<double> defaultDurationPercents();
};

// One month or year. Figures a period has no value for stay empty.
struct PeriodFigures {
    int32_t start = 0; // first and last day, Julian day numbers
    int32_t end = 0;
    int days = 0; // with a value
    double coverage = 0;
    bool complete = false;
    std::optional<double> total; // rainfall: the sum, and the days above 0
    std::optional<int> rainyDays;
    std::optional<double> mean; // flow
    std::optional<double> minimum;
    std::optional<double> maximum; // any series, with the first day it was reached
    std::optional<int32_t> maximumDay;
    // Flow: the lowest mean of options.lowWindowDays consecutive days with a value, among the windows
    // ending in the period, and that window's last day (the first of equals).
    std::optional<double> lowestWindowMean;
    std::optional<int32_t> lowestWindowEnd;
};

struct DurationPoint {
    double percent = 0;
    std::optional<double> value; // exceeded `percent` % of the time; empty without values
};

struct DurationCurve {
    int days = 0; // values it is drawn from
    std::vector<DurationPoint> points;
};

// Calendar months or the years starting in options.yearStartMonth, from the one holding the
// series' first day to the one holding its last, kept when they start within fromYear..toYear.
// `values` ascending, one per day, as the reader gives them.
std::vector<PeriodFigures> monthFigures(const std::vector<DayValue>& values, SeriesKind kind,
                                        const FigureOptions& options);
std::vector<PeriodFigures> yearFigures(const std::vector<DayValue>& values, SeriesKind kind,
                                       const FigureOptions& options);

// Over the values of the years fromYear..toYear (as yearStartMonth counts them), or all of them.
DurationCurve durationCurve(const std::vector<DayValue>& values, const FigureOptions& options);

// The (1 - percent/100) quantile of ascending values, interpolated linearly between neighbours
// (numpy's and R's default); NaN for no values.
double exceededValue(const std::vector<double>& ascending, double percent);
// The same at share `q` of the way (h = (n - 1) q), type 7.
double typeSevenQuantile(const std::vector<double>& ascending, double q);

// The CSV of the command line and the series view's exports.
QByteArray figuresCsvHeader(FigureKind figure, SeriesKind kind);
// Appends the series' rows, each ending in "\n", to `out`.
void appendFiguresCsv(QByteArray& out, FigureKind figure, const QString& code,
                      const std::vector<DayValue>& values, SeriesKind kind, const FigureOptions& options);
// The same from figures already computed: `periods` of the figure's kind, or `curve` for Duration.
void appendPeriodsCsv(QByteArray& out, FigureKind figure, const QByteArray& codeField,
                      const std::vector<PeriodFigures>& periods, SeriesKind kind);
void appendDurationCsv(QByteArray& out, const QByteArray& codeField, const DurationCurve& curve);
// The code as one CSV field.
QByteArray figuresCsvCode(const QString& code);

// The day as yyyy-MM-dd.
void appendIsoDate(QByteArray& out, int32_t day);

// The shortest text that reads back as the same double.
void appendShortestNumber(QByteArray& out, double value);
QByteArray shortestNumber(double value);

#endif // ORVALIS_SERIESFIGURES_H
