/*
 * Computes the figures of each year and of the whole period in one forward pass over ascending
 * values, and guesses a series' kind from its share of zeros. seriesStatistics first settles the
 * period; a single iterator then runs on across the year loop, so a value is counted in one year
 * only. finishYear completes a year once its values are summed.
 */
#include "series/SeriesStatistics.h"

#include <algorithm>

namespace {

// The share and the total or mean, once the year's values are counted.
void finishYear(YearStatistics& year, SeriesKind kind, double sum) {
    year.missingShare = 1.0 - double(year.daysWithValue) / year.days;
    if (year.daysWithValue == 0)
        return;
    if (kind == SeriesKind::Rainfall)
        year.total = sum;
    else
        year.mean = sum / year.daysWithValue;
}

} // namespace

SeriesStatistics seriesStatistics(const std::vector<DayValue>& values, SeriesKind kind, QDate from,
                                  QDate to) {
    SeriesStatistics result;
    result.kind = kind;
    if (!from.isValid() && !values.empty())
        from = values.front().date();
    if (!to.isValid() && !values.empty())
        to = values.back().date();
    // A series without a period, or a reversed period, returns with zero days and no years, so the
    // divisions by days below are not reached.
    if (!from.isValid() || !to.isValid() || from > to)
        return result;
    result.first = from;
    result.last = to;
    result.days = int(from.daysTo(to)) + 1;

    const int32_t firstDay = int32_t(from.toJulianDay());
    auto value = std::lower_bound(values.begin(), values.end(), firstDay,
                                  [](const DayValue& v, int32_t day) { return v.day < day; });
    for (int yearNumber = from.year(); yearNumber <= to.year(); ++yearNumber) {
        YearStatistics year;
        year.year = yearNumber;
        // The first and last year are cut to the period: 1 October 2019 to 31 March 2020 gives 92
        // days for 2019 and 91 for 2020.
        const QDate begin = std::max(from, QDate(yearNumber, 1, 1));
        const QDate end = std::min(to, QDate(yearNumber, 12, 31));
        year.days = int(begin.daysTo(end)) + 1;
        const int32_t endDay = int32_t(end.toJulianDay());
        double sum = 0;
        for (; value != values.end() && value->day <= endDay; ++value) {
            if (!result.firstWithValue.isValid())
                result.firstWithValue = value->date();
            result.lastWithValue = value->date();
            ++year.daysWithValue;
            sum += value->value;
            if (kind == SeriesKind::Flow) {
                year.minimum = std::min(year.minimum.value_or(value->value), value->value);
                year.maximum = std::max(year.maximum.value_or(value->value), value->value);
            }
            // Strictly greater, so a later day with an equal value does not replace the first.
            if (!result.maximum || value->value > result.maximum->value)
                result.maximum = *value;
        }
        finishYear(year, kind, sum);
        result.daysWithValue += year.daysWithValue;
        result.years.push_back(year);
    }
    result.missingShare = 1.0 - double(result.daysWithValue) / result.days;
    return result;
}

SeriesKind guessSeriesKind(const std::vector<DayValue>& values) {
    const auto dry =
        std::count_if(values.begin(), values.end(), [](const DayValue& v) { return v.value == 0; });
    // Multiplying avoids a fraction: of 100 values, 25 zeros give 100 >= 100 and rainfall, 24 give
    // 96 and flow. An empty series counts as flow.
    return !values.empty() && dry * 4 >= qint64(values.size()) ? SeriesKind::Rainfall : SeriesKind::Flow;
}
