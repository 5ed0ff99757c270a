// Finds and loads the station map's plugin the first time a map is asked for. Without it, the
// program works as before, less the map.
#ifndef ORVALIS_STATIONMAPLOADER_H
#define ORVALIS_STATIONMAPLOADER_H

#include <QString>
#include <QStringList>

class QWidget;
class StationMap;

// ORVALIS_MAP_PLUGIN_DIR when set (and then only it); else the build folder's plugins/ beside the
// program, the plugin folder beside it ("../lib/.../orvalis", whatever the prefix) and the plugin
// folder of the configured prefix.
QStringList stationMapPluginFolders();

struct StationMapLoad {
    StationMap* map = nullptr;
    bool installed = false; // the plugin's file was found
    QString failure;        // why there is no map: the loader's or the plugin's reason
};

// A new map in the parent. A plugin built into the program (a benchmark's) comes first.
StationMapLoad createStationMap(QWidget* parent);

#endif // ORVALIS_STATIONMAPLOADER_H
