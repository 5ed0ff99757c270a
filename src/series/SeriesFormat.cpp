/*
 * Turns dates and values into display text through the default QLocale, whose date order and
 * separators they follow.
 */
#include "series/SeriesFormat.h"

#include <QLocale>

#include <cmath>

QString formatDay(const QDate& date) {
    if (!date.isValid())
        return {};
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // A format that already has "yyyy" is left alone, as the replacement would double it;
    // "dd/MM/yy" becomes "dd/MM/yyyy".
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return QLocale().toString(date, format);
}

QString formatShownValue(double value, SeriesKind kind) {
    // The size as rounded: 9.9996 is shown as 10.00, not 10.000.
    const double size = std::abs(value);
    // Likewise 999.996 gets one decimal, not two; negative flows follow the same limits by their
    // size.
    const int decimals = kind == SeriesKind::Rainfall ? 1 : size < 9.9995 ? 3 : size < 999.995 ? 2 : 1;
    return QLocale().toString(value, 'f', decimals);
}

QString formatShownValueInUnit(double value, SeriesKind kind) {
    return formatShownValue(value, kind) + QLatin1Char(' ') + seriesUnit(kind);
}

QString seriesUnit(SeriesKind kind) {
    return QString::fromUtf8(seriesKindInfo(kind).unit);
}
