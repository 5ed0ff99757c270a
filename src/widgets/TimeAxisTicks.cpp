/*
 * Picks a label step for a time axis and walks its ticks: timeStep chooses, firstTick finds the
 * start on the grid, and nextTick goes on from there.
 */
#include "widgets/TimeAxisTicks.h"

#include "series/SeriesFormat.h"

#include <QFontMetricsF>
#include <QLocale>

#include <cstdint>
#include <iterator>

namespace {

// Ordered from finest to coarsest, as timeStep takes the first that fits.
const TimeStep timeSteps[] = {{1, 0, 0},  {2, 0, 0},  {7, 0, 0},   {14, 0, 0},  {0, 1, 0},   {0, 2, 0},
                              {0, 3, 0},  {0, 6, 0},  {0, 0, 1},   {0, 0, 2},   {0, 0, 5},   {0, 0, 10},
                              {0, 0, 20}, {0, 0, 50}, {0, 0, 100}, {0, 0, 200}, {0, 0, 500}, {0, 0, 1000}};

} // namespace

TimeStep timeStep(double span, double width, const QFontMetricsF& metrics, double padding, bool wholeYears) {
    // A label of each kind at its widest: two-digit day and month, a long month's name.
    const QDate wide(2000, 12, 28);
    for (const TimeStep& candidate : timeSteps) {
        if (wholeYears && !candidate.years)
            continue;
        const double labelWidth = metrics.horizontalAdvance(timeLabel(wide, candidate)) + padding;
        // Labels needed against labels that fit. With 365 days, 600 pixels and labels of 60, 10
        // fit: one month needs about 12, two months 6, so two months is chosen.
        if (span / candidate.length() <= width / labelWidth)
            return candidate;
    }
    return timeSteps[std::size(timeSteps) - 1];
}

QString timeLabel(const QDate& date, const TimeStep& step) {
    if (step.years)
        return QString::number(date.year());
    if (step.months)
        return QLocale().toString(date, QStringLiteral("MMM yyyy"));
    return formatDay(date);
}

QDate firstTick(const QDate& date, const TimeStep& step) {
    if (step.years) {
        int year = date.year() + (date.dayOfYear() > 1 ? 1 : 0);
        // The outer remainder adds nothing to a year already on the grid. For 10 May 2023 and 5
        // years, 2024 becomes 2025.
        year += (step.years - year % step.years) % step.years;
        return QDate(year, 1, 1);
    }
    if (step.months) {
        QDate month(date.year(), date.month(), 1);
        if (month < date)
            month = month.addMonths(1);
        // For 15 February and 3 months, 1 March moves on to 1 April.
        while ((month.month() - 1) % step.months)
            month = month.addMonths(1);
        return month;
    }
    const int64_t day = date.toJulianDay();
    return QDate::fromJulianDay(day + (step.days - day % step.days) % step.days);
}

QDate nextTick(const QDate& date, const TimeStep& step) {
    if (step.years)
        return date.addYears(step.years);
    if (step.months)
        return date.addMonths(step.months);
    return date.addDays(step.days);
}
