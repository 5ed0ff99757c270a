// How much of each month and year a series covers, and whether it has enough complete years to be
// used. One definition for the folder window and orvalis-download usable.
#ifndef ORVALIS_AVAILABILITY_H
#define ORVALIS_AVAILABILITY_H

#include "model/DayValue.h"

#include <QDate>

#include <cstdint>
#include <vector>

// A year is complete when at most `maximumMissing` of its days (all the days of that calendar year,
// 366 in a leap year) lack a value; days not in the file lack one. A series is usable with at least
// `minimumYears` complete years between `fromYear` and `toYear`, both included.
struct UsableCriteria {
    int minimumYears = 10;
    double maximumMissing = 0.05;
    int fromYear = 0; // 0: from the series' first year
    int toYear = 0;   // 0: to its last year
};

int daysInYear(int year);

class Availability {
public:
    Availability() = default;
    // `values` ascending, one per day, as the reader gives them.
    explicit Availability(const std::vector<DayValue>& values);

    bool isEmpty() const { return m_daysWithValue == 0; }
    int firstYear() const { return m_firstYear; }
    int lastYear() const { return m_firstYear + int(m_yearDays.size()) - 1; }
    QDate first() const { return m_first; } // the first and last day with a value
    QDate last() const { return m_last; }
    int daysWithValue() const { return m_daysWithValue; }
    // 0 outside the series' years.
    int daysWithValue(int year, int month) const;
    int daysWithValue(int year) const;
    // Shares of days with a value, of all the days of the month or year.
    double share(int year, int month) const;
    double share(int year) const;
    // Of the days from the first to the last day with a value, the share without one.
    double missingShare() const;

    int completeYears(const UsableCriteria& criteria) const;
    bool isUsable(const UsableCriteria& criteria) const {
        return completeYears(criteria) >= criteria.minimumYears;
    }

private:
    int m_firstYear = 0;
    QDate m_first;
    QDate m_last;
    int m_daysWithValue = 0;
    std::vector<uint8_t> m_monthDays; // from January of the first year to December of the last
    std::vector<uint16_t> m_yearDays;
};

#endif // ORVALIS_AVAILABILITY_H
