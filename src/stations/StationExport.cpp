/*
 * Turns station records into CSV or GeoJSON bytes in memory, leaving it to the caller to store
 * them. Records need not share the same fields: the CSV collects the union in a first pass and
 * fills gaps with empty cells, while GeoJSON gives each station just its own. The record pointers
 * are dereferenced unchecked, so none may be null.
 */
#include "stations/StationExport.h"

#include "model/CsvField.h"
#include "stations/StationSearch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <set>

QByteArray stationsCsv(const std::vector<const Record*>& stations) {
    std::vector<std::string> fields;
    std::set<std::string> seen;
    for (const Record* station : stations) {
        for (const auto& entry : *station) {
            // The set answers whether a field is new, the vector keeps the order. Stations with
            // {Codigo, Nome} and {Codigo, Rio} give the header Codigo,Nome,Rio.
            if (seen.insert(entry.first).second)
                fields.push_back(entry.first);
        }
    }
    QByteArray out;
    const auto writeRow = [&out](const std::vector<std::string>& texts) {
        for (size_t i = 0; i < texts.size(); ++i) {
            if (i > 0)
                out += ',';
            out += csvField(QString::fromStdString(texts[i])).toUtf8();
        }
        out += '\n';
    };
    writeRow(fields);
    std::vector<std::string> row(fields.size());
    for (const Record* station : stations) {
        for (size_t i = 0; i < fields.size(); ++i) {
            const auto value = station->find(fields[i]);
            // The row is reused for all stations, so a missing field has to be emptied explicitly
            // or the previous station's value would show.
            row[i] = value == station->end() ? std::string() : value->second;
        }
        writeRow(row);
    }
    return out;
}

QByteArray stationsGeoJson(const std::vector<const Record*>& stations, const std::string& latitudeField,
                           const std::string& longitudeField) {
    QJsonArray features;
    for (const Record* station : stations) {
        QJsonObject properties;
        for (const auto& [field, value] : *station)
            properties.insert(QString::fromStdString(field), QString::fromStdString(value));
        double latitude = 0;
        double longitude = 0;
        // GeoJSON allows a null geometry, so a station without a valid place stays in the file
        // with its properties.
        QJsonValue geometry = QJsonValue::Null;
        if (stationPlace(*station, latitudeField, longitudeField, latitude, longitude))
            geometry = QJsonObject{{QStringLiteral("type"), QStringLiteral("Point")},
                                   {QStringLiteral("coordinates"), QJsonArray{longitude, latitude}}};
        features.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("Feature")},
                                    {QStringLiteral("geometry"), geometry},
                                    {QStringLiteral("properties"), properties}});
    }
    const QJsonObject collection{{QStringLiteral("type"), QStringLiteral("FeatureCollection")},
                                 {QStringLiteral("features"), features}};
    return QJsonDocument(collection).toJson(QJsonDocument::Indented);
}
