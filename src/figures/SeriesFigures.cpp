/*
 * Cuts a daily series into months or years, works out the figures of each, draws the flow duration
 * curve and writes both as CSV rows. Months and years share one walk, periodFigures, which goes
 * from period to period and has fill find that period's values by binary search; durationCurve
 * finds its years in the same way and sorts what it gets. All of this relies on values ascending
 * by day, one per day. The append functions add to the end of the caller's buffer, and their
 * columns have to stay in step with figuresCsvHeader, which is a separate call.
 */
#include "figures/SeriesFigures.h"

#include "model/CsvField.h"

#include <QDate>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The year a day's hydrological year is named by: the one it starts in.
int yearOf(const QDate& date, int startMonth) {
    // With a start month of 10, 2001-09-30 belongs to 2000 and 2001-10-01 to 2001.
    return date.month() >= startMonth ? date.year() : date.year() - 1;
}

// The 1st of the month as a Julian day number, so that period bounds compare directly with
// DayValue::day.
int32_t dayNumber(int year, int month) {
    return int32_t(QDate(year, month, 1).toJulianDay());
}

// Both bounds are inclusive and an unset one leaves its side open. Months are tested by their
// calendar year, years by the year they start in, so yearStartMonth has no say in which months are
// kept.
bool selected(int startYear, const FigureOptions& options) {
    return (!options.fromYear || startYear >= *options.fromYear) &&
           (!options.toYear || startYear <= *options.toYear);
}

// Whether a window of `days` days with a value ends at values[i].
bool windowEndsAt(const std::vector<DayValue>& values, size_t i, size_t days) {
    // Days ascend one value each, so days - 1 values back lies as many days back only when none is
    // missing.
    return i + 1 >= days && values[i].day - values[i + 1 - days].day == int32_t(days - 1);
}

// The period's figures from the values that fall into it.
void fill(PeriodFigures& period, const std::vector<DayValue>& values, SeriesKind kind,
          const FigureOptions& options) {
    const auto before = [](const DayValue& v, int32_t day) { return v.day < day; };
    const size_t first =
        size_t(std::lower_bound(values.begin(), values.end(), period.start, before) - values.begin());
    // The search is for end + 1 because period.end is itself a day of the period; `end` is thus
    // one past its last value.
    const size_t end =
        size_t(std::lower_bound(values.begin() + long(first), values.end(), period.end + 1, before) -
               values.begin());
    period.days = int(end - first);
    // The share is taken of calendar days: 27 values in a 30-day month give 0.9, which just
    // reaches the default minimum.
    period.coverage = double(period.days) / double(period.end - period.start + 1);
    period.complete = period.coverage >= options.minimumCoverage;
    // A period without values keeps its optional figures empty, and values[first] below may not
    // exist for it.
    if (period.days == 0)
        return;
    double sum = 0;
    int rainy = 0;
    double minimum = values[first].value;
    double maximum = values[first].value;
    int32_t maximumDay = values[first].day;
    for (size_t i = first; i < end; ++i) {
        const double value = values[i].value;
        sum += value;
        rainy += value > 0;
        minimum = std::min(minimum, value);
        // Strictly greater, so that of several equal maxima the first day is kept.
        if (value > maximum) {
            maximum = value;
            maximumDay = values[i].day;
        }
    }
    period.maximum = maximum;
    period.maximumDay = maximumDay;
    // The maximum above is for either kind; rainfall ends here with its sum and rainy days, and
    // the mean, minimum and low window are left empty.
    if (kind == SeriesKind::Rainfall) {
        period.total = sum;
        period.rainyDays = rainy;
        return;
    }
    period.mean = sum / period.days;
    period.minimum = minimum;
    // Each window summed on its own, in day order, so that equal windows give equal means.
    double lowest = std::numeric_limits<double>::infinity();
    // At least 1: a window of 0 days would have windowEndsAt look one value past i and the mean
    // divide by 0.
    const size_t days = size_t(std::max(1, options.lowWindowDays));
    // Only the window's last day has to lie in the period. A 7-day window ending on 3 January
    // reaches back to 28 December, since i indexes the whole series.
    for (size_t i = first; i < end; ++i) {
        if (!windowEndsAt(values, i, days))
            continue;
        double windowSum = 0;
        for (size_t k = i + 1 - days; k <= i; ++k)
            windowSum += values[k].value;
        const double mean = windowSum / double(days);
        if (mean < lowest) {
            lowest = mean;
            period.lowestWindowEnd = values[i].day;
        }
    }
    // Set only once a full window was found; otherwise `lowest` is still infinity and must not get
    // out.
    if (period.lowestWindowEnd)
        period.lowestWindowMean = lowest;
}

// Periods of `months` months from the one starting in (year, month) holding the first value.
std::vector<PeriodFigures> periodFigures(const std::vector<DayValue>& values, SeriesKind kind,
                                         const FigureOptions& options, int months) {
    std::vector<PeriodFigures> periods;
    if (values.empty())
        return periods;
    const QDate firstDate = values.front().date();
    int year = firstDate.year();
    int month = firstDate.month();
    // Years begin at the start month on or before the first value: for a first day of 2001-03-15
    // and start month 10, that is 2000-10-01.
    if (months == 12) {
        year = yearOf(firstDate, options.yearStartMonth);
        month = options.yearStartMonth;
    }
    const int32_t lastDay = values.back().day;
    // Periods between the first and the last value are kept even when they hold no value, with
    // days at 0, so gaps show up as rows.
    while (true) {
        const int32_t start = dayNumber(year, month);
        if (start > lastDay)
            break;
        // Months are counted from 0 here so that the division carries into the year: December plus
        // 1 gives 12 / 12 = 1 year and month 1, October plus 12 gives 21 / 12 = 1 year and month
        // 10 again.
        int nextYear = year + (month - 1 + months) / 12;
        int nextMonth = (month - 1 + months) % 12 + 1;
        if (selected(year, options)) {
            PeriodFigures period;
            period.start = start;
            period.end = dayNumber(nextYear, nextMonth) - 1;
            fill(period, values, kind, options);
            periods.push_back(period);
        }
        year = nextYear;
        month = nextMonth;
    }
    return periods;
}

// Takes 0 to 99 and returns the place after the two digits, so that calls can be chained.
char* twoDigits(char* out, int number) {
    *out++ = char('0' + number / 10);
    *out++ = char('0' + number % 10);
    return out;
}

// The comma is written even without a value, so that the columns after it keep their place.
void appendOptional(QByteArray& out, const std::optional<double>& value) {
    out += ',';
    if (value)
        appendShortestNumber(out, *value);
}

void appendValueOnDay(QByteArray& out, const std::optional<double>& value,
                      const std::optional<int32_t>& day) {
    appendOptional(out, value);
    out += ',';
    if (day)
        appendIsoDate(out, *day);
}

} // namespace

void appendIsoDate(QByteArray& out, int32_t day) {
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    QDate::fromJulianDay(day).getDate(&year, &month, &dayOfMonth);
    // The buffer below has room for four-digit years only.
    if (year < 1 || year > 9999) {
        out += QDate::fromJulianDay(day).toString(Qt::ISODate).toLatin1();
        return;
    }
    char text[10];
    char* p = twoDigits(twoDigits(text, year / 100), year % 100);
    *p++ = '-';
    p = twoDigits(p, month);
    *p++ = '-';
    twoDigits(p, dayOfMonth);
    // The text has no terminating zero, hence the explicit length.
    out.append(text, 10);
}

std::vector<double> FigureOptions::defaultDurationPercents() {
    return {1, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 99};
}

std::vector<PeriodFigures> monthFigures(const std::vector<DayValue>& values, SeriesKind kind,
                                        const FigureOptions& options) {
    return periodFigures(values, kind, options, 1);
}

std::vector<PeriodFigures> yearFigures(const std::vector<DayValue>& values, SeriesKind kind,
                                       const FigureOptions& options) {
    return periodFigures(values, kind, options, 12);
}

double exceededValue(const std::vector<double>& ascending, double percent) {
    // High percents give low values: what is exceeded 95 % of the time is the 0.05 quantile.
    return typeSevenQuantile(ascending, 1 - percent / 100);
}

double typeSevenQuantile(const std::vector<double>& ascending, double q) {
    if (ascending.empty())
        return std::numeric_limits<double>::quiet_NaN();
    // For 1, 2, 3, 4, 10 and q = 0.9, h is 3.6: six tenths of the way from the value at index 3 to
    // the next, 4 + 0.6 * 6 = 7.6. `q` has to lie within 0 to 1.
    const double h = double(ascending.size() - 1) * q;
    const double below = std::floor(h);
    const size_t index = size_t(below);
    // At q = 1 there is no right-hand neighbour to interpolate with.
    if (index + 1 >= ascending.size())
        return ascending.back();
    return ascending[index] + (h - below) * (ascending[index + 1] - ascending[index]);
}

DurationCurve durationCurve(const std::vector<DayValue>& values, const FigureOptions& options) {
    const auto before = [](const DayValue& v, int32_t day) { return v.day < day; };
    auto first = values.begin();
    auto end = values.end();
    if (options.fromYear)
        first = std::lower_bound(values.begin(), values.end(),
                                 dayNumber(*options.fromYear, options.yearStartMonth), before);
    // The bound is the first day after the last year, so that year counts in full. Searching from
    // `first` keeps the range empty rather than reversed when toYear lies before fromYear.
    if (options.toYear)
        end = std::lower_bound(first, values.end(), dayNumber(*options.toYear + 1, options.yearStartMonth),
                               before);
    std::vector<double> ascending;
    ascending.reserve(size_t(std::max<long>(0, end - first)));
    for (auto v = first; v < end; ++v)
        ascending.push_back(v->value);
    std::sort(ascending.begin(), ascending.end());
    DurationCurve curve;
    curve.days = int(ascending.size());
    for (const double percent : options.percents) {
        DurationPoint point;
        point.percent = percent;
        // Without values the point is still added, only empty, so each percent keeps its row in
        // the CSV.
        if (!ascending.empty())
            point.value = exceededValue(ascending, percent);
        curve.points.push_back(point);
    }
    return curve;
}

void appendShortestNumber(QByteArray& out, double value) {
    char text[32];
    // to_chars ignores the locale, so the decimal sign is a point and cannot clash with the CSV's
    // commas.
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, int(result.ptr - text));
}

QByteArray shortestNumber(double value) {
    QByteArray text;
    appendShortestNumber(text, value);
    return text;
}

QByteArray figuresCsvCode(const QString& code) {
    return csvField(code).toUtf8();
}

QByteArray figuresCsvHeader(FigureKind figure, SeriesKind kind) {
    const QByteArray period = "code,start,end,days,coverage,complete,";
    switch (figure) {
    case FigureKind::Monthly:
    case FigureKind::Annual:
        return period + (kind == SeriesKind::Rainfall ? "total,rainy_days\n" : "mean,minimum,maximum\n");
    case FigureKind::Maxima:
        return period + "maximum,date\n";
    case FigureKind::Low7:
        // The column name is fixed, so it describes the rows only while lowWindowDays is 7.
        return period + "minimum_7day_mean,date\n";
    case FigureKind::Duration:
        break;
    }
    return "code,days,percent,value\n";
}

// `codeField` goes out as it is and has to be a finished CSV field, as figuresCsvCode makes it.
void appendPeriodsCsv(QByteArray& out, FigureKind figure, const QByteArray& codeField,
                      const std::vector<PeriodFigures>& periods, SeriesKind kind) {
    for (const PeriodFigures& period : periods) {
        out += codeField;
        out += ',';
        appendIsoDate(out, period.start);
        out += ',';
        appendIsoDate(out, period.end);
        out += ',';
        out += QByteArray::number(period.days);
        out += ',';
        // Rounded for the text only; `complete` was decided on the full value.
        out += QByteArray::number(period.coverage, 'f', 4);
        out += period.complete ? ",1" : ",0";
        switch (figure) {
        case FigureKind::Monthly:
        case FigureKind::Annual:
            if (kind == SeriesKind::Rainfall) {
                appendOptional(out, period.total);
                out += ',';
                if (period.rainyDays)
                    out += QByteArray::number(*period.rainyDays);
            } else {
                appendOptional(out, period.mean);
                appendOptional(out, period.minimum);
                appendOptional(out, period.maximum);
            }
            break;
        case FigureKind::Maxima:
            appendValueOnDay(out, period.maximum, period.maximumDay);
            break;
        case FigureKind::Low7:
            appendValueOnDay(out, period.lowestWindowMean, period.lowestWindowEnd);
            break;
        case FigureKind::Duration:
            break;
        }
        out += '\n';
    }
}

void appendDurationCsv(QByteArray& out, const QByteArray& codeField, const DurationCurve& curve) {
    for (const DurationPoint& point : curve.points) {
        out += codeField;
        out += ',';
        out += QByteArray::number(curve.days);
        out += ',';
        appendShortestNumber(out, point.percent);
        appendOptional(out, point.value);
        out += '\n';
    }
}

void appendFiguresCsv(QByteArray& out, FigureKind figure, const QString& code,
                      const std::vector<DayValue>& values, SeriesKind kind, const FigureOptions& options) {
    const QByteArray codeField = figuresCsvCode(code);
    switch (figure) {
    case FigureKind::Monthly:
        appendPeriodsCsv(out, figure, codeField, monthFigures(values, kind, options), kind);
        return;
    // The three yearly figures differ only in the columns written, since fill works out all of
    // them in one go.
    case FigureKind::Annual:
    case FigureKind::Maxima:
    case FigureKind::Low7:
        appendPeriodsCsv(out, figure, codeField, yearFigures(values, kind, options), kind);
        return;
    case FigureKind::Duration:
        appendDurationCsv(out, codeField, durationCurve(values, options));
        return;
    }
}
