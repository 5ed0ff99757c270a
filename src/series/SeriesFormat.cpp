/*
 * Turns dates, values and units into display text; dates and numbers follow the default locale,
 * decimals and unit come from seriesKindInfo.
 */
#include "series/SeriesFormat.h"

#include <QLocale>

QString formatDay(const QDate& date) {
    if (!date.isValid())
        return {};
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // A pattern such as dd/MM/yy becomes dd/MM/yyyy; without the check, one that already has yyyy
    // would be doubled to eight letters.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return QLocale().toString(date, format);
}

QString formatShownValue(double value, SeriesKind kind) {
    return QLocale().toString(value, 'f', seriesKindInfo(kind).shownDecimals);
}

QString seriesUnit(SeriesKind kind) {
    return QString::fromUtf8(seriesKindInfo(kind).unit);
}
