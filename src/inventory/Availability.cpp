#include "inventory/Availability.h"

#include "model/YearMonth.h"

#include <algorithm>

int daysInYear(int year) {
    return QDate::isLeapYear(year) ? 366 : 365;
}

Availability::Availability(const std::vector<DayValue>& values) {
    if (values.empty())
        return;
    m_first = values.front().date();
    m_last = values.back().date();
    m_firstYear = m_first.year();
    const int years = m_last.year() - m_firstYear + 1;
    m_monthDays.assign(size_t(years) * 12, 0);
    m_yearDays.assign(size_t(years), 0);
    m_daysWithValue = int(values.size());
    // Days come in order: the month is looked up only when a day leaves the one before.
    int32_t monthEnd = -1;
    size_t monthIndex = 0;
    for (const DayValue& value : values) {
        if (value.day > monthEnd) {
            const QDate date = value.date();
            monthIndex = size_t(YearMonth::of(date).index() - YearMonth(m_firstYear, 1).index());
            monthEnd = int32_t(value.day + date.daysInMonth() - date.day());
        }
        ++m_monthDays[monthIndex];
        ++m_yearDays[monthIndex / 12];
    }
}

int Availability::daysWithValue(int year, int month) const {
    if (year < m_firstYear || year > lastYear() || month < 1 || month > 12 || isEmpty())
        return 0;
    return m_monthDays[size_t(YearMonth(year, month).index() - YearMonth(m_firstYear, 1).index())];
}

int Availability::daysWithValue(int year) const {
    if (year < m_firstYear || year > lastYear() || isEmpty())
        return 0;
    return m_yearDays[size_t(year - m_firstYear)];
}

double Availability::share(int year, int month) const {
    const QDate first(year, month, 1);
    return first.isValid() ? double(daysWithValue(year, month)) / first.daysInMonth() : 0.0;
}

double Availability::share(int year) const {
    return double(daysWithValue(year)) / daysInYear(year);
}

double Availability::missingShare() const {
    if (isEmpty())
        return 1.0;
    const qint64 days = m_first.daysTo(m_last) + 1;
    return double(days - m_daysWithValue) / double(days);
}

int Availability::completeYears(const UsableCriteria& criteria) const {
    if (isEmpty())
        return 0;
    const int from = criteria.fromYear ? criteria.fromYear : m_firstYear;
    const int to = criteria.toYear ? criteria.toYear : lastYear();
    if (from > to)
        return 0;
    int complete = 0;
    // A year without a day of the series lacks every day: complete only when all may be missing.
    if (criteria.maximumMissing >= 1.0) {
        complete += std::max(0, std::min(to, m_firstYear - 1) - from + 1);
        complete += std::max(0, to - std::max(from, lastYear() + 1) + 1);
    }
    for (int year = std::max(from, m_firstYear); year <= std::min(to, lastYear()); ++year) {
        const int days = daysInYear(year);
        const int missing = days - daysWithValue(year);
        // Division rather than multiplying the share: a share given as 0.05 and 20 missing days of
        // 400 then compare as the same double.
        if (double(missing) / days <= criteria.maximumMissing)
            ++complete;
    }
    return complete;
}
