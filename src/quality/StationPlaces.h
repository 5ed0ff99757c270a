// Where stations are: their places from the folder record or a CSV of the user's, great-circle
// distances between them and each station's neighbours within a distance.
#ifndef ORVALIS_STATIONPLACES_H
#define ORVALIS_STATIONPLACES_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

struct GeoPlace {
    double latitude = 0; // degrees
    double longitude = 0;
};

// The great-circle distance in km on a sphere of radius 6371.0 km (haversine).
double distanceKm(const GeoPlace& a, const GeoPlace& b);

struct Neighbour {
    size_t index = 0;
    double km = 0;
};

// For each place, the others within `km` (distance <= km), nearest first, equals in index order.
// Stations without a place have none and are no one's neighbour. Places are sorted by latitude so
// that each one measures only those in its band, not all of them.
std::vector<std::vector<Neighbour>> neighboursWithin(const std::vector<std::optional<GeoPlace>>& places,
                                                     double km);

// Places by station code from a CSV whose header names the columns code, latitude and longitude (in
// any order, other columns ignored). False with `problem` ("PATH: REASON") when the file cannot be
// read or lacks a column; rows whose latitude or longitude is not a number in range are left out
// and named in `skipped` ("PATH: line N: ...").
bool readPlacesCsv(const QString& path, std::map<QString, GeoPlace>& places, QString& problem,
                   QStringList& skipped);
// The same over the file's bytes; `path` names it in the messages.
bool readPlacesCsvBytes(const QByteArray& bytes, const QString& path, std::map<QString, GeoPlace>& places,
                        QString& problem, QStringList& skipped);

// A place of degrees in range, else none.
std::optional<GeoPlace> validPlace(double latitude, double longitude);

#endif // ORVALIS_STATIONPLACES_H
