/*
 * Finds which stations lie near each other, and reads station places from a CSV. The reader takes
 * its columns from the header and passes each row's degrees through validPlace before storing them
 * by code. The neighbour search sorts the places by latitude, takes the candidates in a narrow
 * band and lets distanceKm decide. Nothing is shared between calls.
 */
#include "quality/StationPlaces.h"

#include "model/CsvField.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

constexpr double earthRadiusKm = 6371.0;
constexpr double degree = M_PI / 180;

} // namespace

double distanceKm(const GeoPlace& a, const GeoPlace& b) {
    const double latitudeA = a.latitude * degree;
    const double latitudeB = b.latitude * degree;
    const double halfLatitude = std::sin((latitudeB - latitudeA) / 2);
    // No special case is needed across the 180th meridian: from 179.9 to -179.9 the half
    // difference is 179.9 degrees in size, whose squared sine equals that of 0.1.
    const double halfLongitude = std::sin((b.longitude - a.longitude) * degree / 2);
    const double h = halfLatitude * halfLatitude +
                     std::cos(latitudeA) * std::cos(latitudeB) * halfLongitude * halfLongitude;
    // Rounding can lift h just above 1 for opposite points, where asin would give NaN; capped, the
    // distance is half the circumference, about 20015 km.
    return 2 * earthRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}

std::vector<std::vector<Neighbour>> neighboursWithin(const std::vector<std::optional<GeoPlace>>& places,
                                                     double km) {
    std::vector<std::vector<Neighbour>> neighbours(places.size());
    // Holds indexes into `places`, so sorting leaves the caller's numbering intact, and the ones
    // without a place never reach the dereferences below.
    std::vector<size_t> byLatitude;
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i])
            byLatitude.push_back(i);
    }
    std::sort(byLatitude.begin(), byLatitude.end(),
              [&](size_t a, size_t b) { return places[a]->latitude < places[b]->latitude; });
    // Two places `km` apart differ by at most this much in latitude (a little more, for rounding).
    const double band = km / (earthRadiusKm * degree) * (1 + 1e-9) + 1e-9;
    const auto latitudeBelow = [&](size_t index, double latitude) {
        return places[index]->latitude < latitude;
    };
    // A degree of latitude is about 111.19 km, so 30 km makes a band of about 0.27 degrees: a
    // place at 45.00 measures those from 44.73 to 45.27. Longitude is not narrowed, so many of
    // these are still too far.
    for (const size_t i : byLatitude) {
        const GeoPlace& place = *places[i];
        auto other =
            std::lower_bound(byLatitude.begin(), byLatitude.end(), place.latitude - band, latitudeBelow);
        std::vector<Neighbour>& found = neighbours[i];
        for (; other != byLatitude.end() && places[*other]->latitude <= place.latitude + band; ++other) {
            // Left out by index, not by distance: two stations at the same place are neighbours at
            // 0 km.
            if (*other == i)
                continue;
            const double distance = distanceKm(place, *places[*other]);
            if (distance <= km)
                found.push_back({*other, distance});
        }
        std::sort(found.begin(), found.end(), [](const Neighbour& a, const Neighbour& b) {
            return a.km != b.km ? a.km < b.km : a.index < b.index;
        });
    }
    return neighbours;
}

std::optional<GeoPlace> validPlace(double latitude, double longitude) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too. The
    // bounds themselves are accepted.
    if (!(latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180))
        return std::nullopt;
    return GeoPlace{latitude, longitude};
}

bool readPlacesCsv(const QString& path, std::map<QString, GeoPlace>& places, QString& problem,
                   QStringList& skipped) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("%1: cannot read: %2").arg(path, file.errorString());
        return false;
    }
    // A place list is small; a huge file is not one.
    if (file.size() > 64 * 1024 * 1024) {
        problem = QStringLiteral("%1: too large for a list of places").arg(path);
        return false;
    }
    return readPlacesCsvBytes(file.readAll(), path, places, problem, skipped);
}

// Adds to `places` without clearing it, so entries already there stay unless a row has the same
// code. Skipped rows do not make it fail: the result is true once the header is found.
bool readPlacesCsvBytes(const QByteArray& bytes, const QString& path, std::map<QString, GeoPlace>& places,
                        QString& problem, QStringList& skipped) {
    const QList<QByteArray> lines = bytes.split('\n');
    int line = 0;
    int codeColumn = -1;
    int latitudeColumn = -1;
    int longitudeColumn = -1;
    for (QByteArray text : lines) {
        // Counted before blank lines are passed over, so the number in a message matches the line
        // in the file.
        ++line;
        if (text.endsWith('\r'))
            text.chop(1);
        if (text.trimmed().isEmpty())
            continue;
        QStringList fields = csvLineFields(QString::fromUtf8(text));
        for (QString& field : fields)
            field = field.trimmed();
        // A negative codeColumn means the header has not been seen yet; blank lines may come
        // before it.
        if (codeColumn < 0) {
            // A byte order mark left in place would be part of the first name, and "code" would
            // not match.
            if (!fields.isEmpty() && fields.front().startsWith(QChar(0xfeff)))
                fields.front().remove(0, 1);
            codeColumn = int(fields.indexOf(QStringLiteral("code")));
            latitudeColumn = int(fields.indexOf(QStringLiteral("latitude")));
            longitudeColumn = int(fields.indexOf(QStringLiteral("longitude")));
            if (codeColumn < 0 || latitudeColumn < 0 || longitudeColumn < 0) {
                problem = QStringLiteral("%1: the first line names no columns code, latitude and longitude")
                              .arg(path);
                return false;
            }
            continue;
        }
        // With the header "code,name,latitude,longitude" this is 3, so a row of three fields is
        // too short: both flags stay false and the row is skipped.
        const int needed = std::max({codeColumn, latitudeColumn, longitudeColumn});
        bool latitudeOk = false;
        bool longitudeOk = false;
        const double latitude = needed < fields.size() ? fields[latitudeColumn].toDouble(&latitudeOk) : 0;
        const double longitude = needed < fields.size() ? fields[longitudeColumn].toDouble(&longitudeOk) : 0;
        const std::optional<GeoPlace> place =
            latitudeOk && longitudeOk ? validPlace(latitude, longitude) : std::nullopt;
        // The order matters: a place exists only if the row reaches all three columns, so the code
        // is looked up only then.
        if (!place || fields[codeColumn].isEmpty()) {
            skipped << QStringLiteral("%1: line %2: no code, or no latitude and longitude in degrees")
                           .arg(path)
                           .arg(line);
            continue;
        }
        // For a code listed twice, the later row wins.
        places[fields[codeColumn]] = *place;
    }
    // Reached without a header only when the file is empty or all its lines are blank.
    if (codeColumn < 0) {
        problem =
            QStringLiteral("%1: the first line names no columns code, latitude and longitude").arg(path);
        return false;
    }
    return true;
}
