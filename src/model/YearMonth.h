// A calendar month, written "MM/yyyy" as the service's month fields, the folder's record and the
// command line write it. The one reading of that text.
#ifndef ORVALIS_YEARMONTH_H
#define ORVALIS_YEARMONTH_H

#include <QDate>
#include <QString>

#include <string_view>

class YearMonth {
public:
    YearMonth() = default; // invalid
    YearMonth(int year, int month)
        : m_index(month >= 1 && month <= 12 && year >= 1 && year <= 9999 ? year * 12 + month - 1 : -1) {}
    // The month that holds the date; invalid for an invalid date.
    static YearMonth of(const QDate& date) {
        return date.isValid() ? YearMonth(date.year(), date.month()) : YearMonth();
    }

    // "MM/yyyy": two digits of a month 01 to 12, a slash, four digits of a year; invalid for anything
    // else. Read by hand: QDate::fromString sets up a parser on every call, some 40 us, which a run of
    // thousands of stations pays in one turn.
    static YearMonth fromText(std::string_view text) {
        const auto digit = [text](std::size_t at) {
            return text[at] >= '0' && text[at] <= '9' ? text[at] - '0' : -1;
        };
        if (text.size() != 7 || text[2] != '/')
            return {};
        const int digits[] = {digit(0), digit(1), digit(3), digit(4), digit(5), digit(6)};
        for (int d : digits) {
            if (d < 0)
                return {};
        }
        return YearMonth(digits[2] * 1000 + digits[3] * 100 + digits[4] * 10 + digits[5],
                         digits[0] * 10 + digits[1]);
    }
    static YearMonth fromText(const QString& text) { return fromText(std::string_view(text.toStdString())); }

    // The month of that index; invalid outside the years 1 to 9999.
    static YearMonth fromIndex(int index) {
        return index >= 0 ? YearMonth(index / 12, index % 12 + 1) : YearMonth();
    }

    bool isValid() const { return m_index >= 0; }
    int year() const { return m_index / 12; }
    int month() const { return m_index % 12 + 1; }
    // Months since January of year 0 (year * 12 + month - 1): consecutive months differ by one, so
    // that months are counted and placed on an axis; -1 for an invalid month.
    int index() const { return m_index; }
    // That many months later (earlier for a negative count); invalid outside the years 1 to 9999.
    YearMonth addMonths(int months) const { return isValid() ? fromIndex(m_index + months) : YearMonth(); }
    // Invalid for an invalid month.
    QDate firstDay() const { return isValid() ? QDate(year(), month(), 1) : QDate(); }
    QDate lastDay() const { return isValid() ? firstDay().addMonths(1).addDays(-1) : QDate(); }
    // "MM/yyyy"; empty for an invalid month.
    QString text() const {
        return isValid() ? QStringLiteral("%1/%2")
                               .arg(month(), 2, 10, QLatin1Char('0'))
                               .arg(year(), 4, 10, QLatin1Char('0'))
                         : QString();
    }

    friend bool operator==(YearMonth a, YearMonth b) { return a.m_index == b.m_index; }
    friend bool operator!=(YearMonth a, YearMonth b) { return a.m_index != b.m_index; }
    friend bool operator<(YearMonth a, YearMonth b) { return a.m_index < b.m_index; }
    friend bool operator>(YearMonth a, YearMonth b) { return b < a; }
    friend bool operator<=(YearMonth a, YearMonth b) { return !(b < a); }

private:
    int m_index = -1; // year * 12 + month - 1
};

#endif // ORVALIS_YEARMONTH_H
