// The days of one column of a plot (a pixel, or a day where days are wider than one), reduced to what is
// drawn and hovered: how many have a value and how many not, the lowest and the highest value with the
// first day of each, the first and the last value. The series plot and the comparison reduce their
// days this way.
#ifndef ORVALIS_DAYCOLUMN_H
#define ORVALIS_DAYCOLUMN_H

#include <cmath>
#include <cstdint>
#include <limits>

struct DayColumn {
    int count = 0, missing = 0; // days with and without a value
    double low = 0, high = 0, firstValue = 0, lastValue = 0;
    int64_t firstDay = 0, lastDay = 0; // with a value
    int64_t lowDay = 0, highDay = 0;   // the first day of the lowest and of the highest value
    int64_t fromDay = 0, toDay = -1;   // every day added, with a value or not

    // The next day of the column, NaN for one without a value.
    void add(int64_t day, double value) {
        if (toDay < fromDay)
            fromDay = day;
        toDay = day;
        if (std::isnan(value)) {
            ++missing;
            return;
        }
        if (count++ == 0) {
            low = high = firstValue = value;
            firstDay = lowDay = highDay = day;
        }
        if (value < low) {
            low = value;
            lowDay = day;
        }
        if (value > high) {
            high = value;
            highDay = day;
        }
        lastValue = value;
        lastDay = day;
    }
    // The values of its first and its last day; NaN where that day has none, so that no line joins
    // the column to its neighbour across it.
    double valueOfFirstDay() const {
        return count > 0 && firstDay == fromDay ? firstValue : std::numeric_limits<double>::quiet_NaN();
    }
    double valueOfLastDay() const {
        return count > 0 && lastDay == toDay ? lastValue : std::numeric_limits<double>::quiet_NaN();
    }
};

#endif // ORVALIS_DAYCOLUMN_H
