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

// A value in the user's locale, to the kind's shown decimals: rainfall is read to a tenth of a
// millimetre, flow to a hundredth of a cubic metre a second.
QString formatShownValue(double value, SeriesKind kind);

#endif // ORVALIS_SERIESFORMAT_H
