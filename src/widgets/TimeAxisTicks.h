// The labels of a chart's time axis: a step of days, months or years as fine as their labels have room
// for, its ticks on the step's grid and each tick's label. The series plot, the comparison, the
// availability chart and the figures' bars all label their time axis this way.
#ifndef ORVALIS_TIMEAXISTICKS_H
#define ORVALIS_TIMEAXISTICKS_H

#include <QDate>
#include <QString>

class QFontMetricsF;

// A step between two labels: a number of days, months or years (one of them not zero).
struct TimeStep {
    int days;
    int months;
    int years;
    // In days, a month and a year as long as they are on average.
    double length() const { return days + months * 30.44 + years * 365.25; }
};

// The finest step (1, 2, 7 or 14 days, 1, 2, 3 or 6 months, 1, 2, 5, 10, 20, 50, 100, 200, 500 or 1000 years;
// whole years only with `wholeYears`) whose labels, as wide as `metrics` makes the widest of them plus
// `padding`, fit `width` pixels showing `span` days; the coarsest when none does.
TimeStep timeStep(double span, double width, const QFontMetricsF& metrics, double padding,
                  bool wholeYears = false);
// A year as a year, a month as "MMM yyyy" in the user's language, a day as the series view writes it.
QString timeLabel(const QDate& date, const TimeStep& step);
// The first tick at or after `date`: 1 January of a year that is a multiple of the years, the first of
// a month that is a multiple of the months after January, or a day whose Julian number is a multiple
// of the days.
QDate firstTick(const QDate& date, const TimeStep& step);
QDate nextTick(const QDate& date, const TimeStep& step);

#endif // ORVALIS_TIMEAXISTICKS_H
