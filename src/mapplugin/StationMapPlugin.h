// The station map's plugin object: makes the maps, once it has checked that the program prepared
// QtWebEngine (which Marble's widget brings up) before its application object, as it must.
#ifndef ORVALIS_STATIONMAPPLUGIN_H
#define ORVALIS_STATIONMAPPLUGIN_H

#include "stationmap/StationMap.h"

#include <QObject>

class StationMapPlugin : public QObject, public StationMapFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVALIS_STATION_MAP_IID FILE "StationMapPlugin.json")
    Q_INTERFACES(StationMapFactory)

public:
    StationMap* createStationMap(QWidget* parent, QString& failure) override;
};

#endif // ORVALIS_STATIONMAPPLUGIN_H
