// The station list for other programs: CSV for spreadsheets, GeoJSON for GIS.
#ifndef ORVALIS_STATIONEXPORT_H
#define ORVALIS_STATIONEXPORT_H

#include "model/Record.h"

#include <QByteArray>

#include <vector>

// A header of every field any station has, in the order first seen, then one row per station.
QByteArray stationsCsv(const std::vector<const Record*>& stations);

// One FeatureCollection: a Point [longitude, latitude] per station with a valid place (null
// geometry otherwise), every field as a string property.
QByteArray stationsGeoJson(const std::vector<const Record*>& stations, const std::string& latitudeField,
                           const std::string& longitudeField);

#endif // ORVALIS_STATIONEXPORT_H
