// What a hydrologist asks of a series first: its period, how complete it is year by year, and its
// extremes. Computed here once for the series view and the command line.
#ifndef ORVALIS_SERIESSTATISTICS_H
#define ORVALIS_SERIESSTATISTICS_H

#include "model/SeriesKind.h"
#include "series/SeriesFileReader.h"

#include <QDate>

#include <optional>
#include <vector>

struct YearStatistics {
    int year = 0;
    int days = 0; // the year's days inside the period
    int daysWithValue = 0;
    double missingShare = 0; // of `days`
    // Rainfall has a total, flow a mean, minimum and maximum; none for a year without values.
    std::optional<double> total;
    std::optional<double> mean;
    std::optional<double> minimum;
    std::optional<double> maximum;
};

struct SeriesStatistics {
    SeriesKind kind = SeriesKind::Rainfall;
    QDate first; // the period; invalid for an empty series without a period
    QDate last;
    int days = 0; // from first to last, both included
    int daysWithValue = 0;
    QDate firstWithValue; // the period's first and last day with a value; invalid without one
    QDate lastWithValue;
    double missingShare = 0;         // of `days`
    std::optional<DayValue> maximum; // the highest value, on its first day
    std::vector<YearStatistics> years;
};

// Over the days from `from` to `to`, by default the series' first and last day. Values outside the
// period are left out. `values` are in ascending order, one per day, as the reader gives them.
SeriesStatistics seriesStatistics(const std::vector<DayValue>& values, SeriesKind kind, QDate from = {},
                                  QDate to = {});

// Rainfall when at least a quarter of the values are exactly 0 (dry days); a river seldom stands
// that still. A guess for files opened without their download.
SeriesKind guessSeriesKind(const std::vector<DayValue>& values);

#endif // ORVALIS_SERIESSTATISTICS_H
