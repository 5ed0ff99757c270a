/*
 * Turns station fields into comparable search text and checked numbers. Typed text and station
 * text both pass through searchForm(), so a plain substring test can match them.
 */
#include "stations/StationSearch.h"

#include <cmath>

QString searchForm(const QString& text) {
    // Decomposition splits an accented letter into its base and a combining mark, and the loop
    // drops the mark: "São" becomes "Sao", then "sao" after case folding.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString result;
    result.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
            category != QChar::Mark_Enclosing)
            result += c;
    }
    return result.toCaseFolded().simplified();
}

QString stationSearchText(const Record& station, const std::string& codeField, const std::string& nameField) {
    QString text;
    if (const auto code = station.find(codeField); code != station.end())
        text += searchForm(QString::fromStdString(code->second));
    text += QChar(0x1f); // a separator nobody types
    if (const auto name = station.find(nameField); name != station.end())
        text += searchForm(QString::fromStdString(name->second));
    return text;
}

namespace {

bool number(const Record& station, const std::string& field, double low, double high, double& value) {
    const auto found = station.find(field);
    if (found == station.end())
        return false;
    bool ok = false;
    value = QByteArray::fromStdString(found->second).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && value >= low && value <= high;
}

bool degrees(const Record& station, const std::string& field, double limit, double& value) {
    return number(station, field, -limit, limit, value);
}

} // namespace

bool stationPlace(const Record& station, const std::string& latitudeField, const std::string& longitudeField,
                  double& latitude, double& longitude) {
    // If the latitude fails, the longitude is not read and its variable stays untouched.
    return degrees(station, latitudeField, 90, latitude) && degrees(station, longitudeField, 180, longitude);
}

bool stationAltitude(const Record& station, const std::string& altitudeField, double& metres) {
    return number(station, altitudeField, -450, 8900, metres);
}
