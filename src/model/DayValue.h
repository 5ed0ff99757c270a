// One day of a series and its value, as files, statistics and answers hand them on.
#ifndef ORVALIS_DAYVALUE_H
#define ORVALIS_DAYVALUE_H

#include <QDate>

#include <cstdint>

// The day is a Julian day number, as QDate::toJulianDay() gives.
struct DayValue {
    int32_t day;
    double value;

    QDate date() const { return QDate::fromJulianDay(day); }
};

#endif // ORVALIS_DAYVALUE_H
