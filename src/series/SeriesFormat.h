// How the windows and the results list write a series' days and units.
#ifndef ORVALIS_SERIESFORMAT_H
#define ORVALIS_SERIESFORMAT_H

#include "model/SeriesKind.h"

#include <QDate>
#include <QString>

// The user's short date format with the whole year: series span decades (1925 and 2025). Empty
// for an invalid date.
QString formatDay(const QDate& date);

// "mm" for rainfall, "m³/s" for flow.
QString seriesUnit(SeriesKind kind);

// A value in the user's locale, to the decimals its kind and size call for, as the service
// measures them: rainfall to a tenth of a millimetre; flow to three decimals below 10 m³/s, two
// below 1,000 and one from there ("0.186", "27.45", "5,161.0").
QString formatShownValue(double value, SeriesKind kind);
// The same followed by the unit: "12.5 mm".
QString formatShownValueInUnit(double value, SeriesKind kind);

#endif // ORVALIS_SERIESFORMAT_H
