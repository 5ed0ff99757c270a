/*
 * Writes the given entries as CSV or as GeoJSON, with the same figures in both. Neither function
 * tests whether a station is usable: the caller chooses the entries, and the criteria only decide
 * how many complete years are counted. Entries that could not be read are left out, as they have
 * no figures to show.
 */
#include "inventory/UsableList.h"

#include "model/CsvField.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// An invalid date, as in a series with no value at all, gives an empty text.
QString isoDay(const QDate& date) {
    return date.toString(Qt::ISODate);
}

// Fixed notation with a dot whatever the user's locale, so the decimal mark cannot be taken for a
// CSV separator: 0.01236 becomes "0.0124".
QString share(double value) {
    return QString::number(value, 'f', 4);
}

} // namespace

QByteArray usableListCsv(const std::vector<const InventoryEntry*>& entries, const UsableCriteria& criteria) {
    QByteArray csv = "code,name,first_day,last_day,complete_years,missing_share\n";
    for (const InventoryEntry* entry : entries) {
        if (!entry->readable)
            continue;
        const Availability& availability = entry->availability;
        const QStringList fields{csvField(entry->source.code),
                                 csvField(entry->name()),
                                 isoDay(availability.first()),
                                 isoDay(availability.last()),
                                 QString::number(availability.completeYears(criteria)),
                                 share(availability.missingShare())};
        csv += fields.join(QLatin1Char(',')).toUtf8() + '\n';
    }
    return csv;
}

QByteArray usableListGeoJson(const std::vector<const InventoryEntry*>& entries,
                             const UsableCriteria& criteria) {
    QJsonArray features;
    for (const InventoryEntry* entry : entries) {
        if (!entry->readable)
            continue;
        const Availability& availability = entry->availability;
        const auto& record = entry->source.record;
        QJsonValue geometry = QJsonValue::Null;
        // Both coordinates are needed for a point; with only one of them the geometry stays null.
        if (record && record->latitude && record->longitude)
            geometry = QJsonObject{
                {QStringLiteral("type"), QStringLiteral("Point")},
                {QStringLiteral("coordinates"), QJsonArray{*record->longitude, *record->latitude}}};
        // The share goes through its four-decimal text and back to a number, so that a map shows
        // the same value as the spreadsheet: 0.01236 is written as 0.0124 in both.
        features.append(QJsonObject{
            {QStringLiteral("type"), QStringLiteral("Feature")},
            {QStringLiteral("geometry"), geometry},
            {QStringLiteral("properties"),
             QJsonObject{{QStringLiteral("code"), entry->source.code},
                         {QStringLiteral("name"), entry->name()},
                         {QStringLiteral("first_day"), isoDay(availability.first())},
                         {QStringLiteral("last_day"), isoDay(availability.last())},
                         {QStringLiteral("complete_years"), availability.completeYears(criteria)},
                         {QStringLiteral("missing_share"), share(availability.missingShare()).toDouble()}}},
        });
    }
    const QJsonObject collection{{QStringLiteral("type"), QStringLiteral("FeatureCollection")},
                                 {QStringLiteral("features"), features}};
    return QJsonDocument(collection).toJson(QJsonDocument::Indented);
}
