// What the station step knows of the station map, which comes as a plugin (the only code that links
// Marble and, through it, QtWebEngine): a widget that draws an item model's stations and reports
// what the user asks for on it.
#ifndef ORVALIS_STATIONMAP_H
#define ORVALIS_STATIONMAP_H

#include <QPoint>
#include <QPointF>
#include <QtPlugin>

#include <functional>
#include <vector>

class QAbstractItemModel;
class QItemSelectionModel;
class QWidget;

// The roles the map reads from column 0 of a station model, beside Qt::CheckStateRole: the model
// says which they are.
struct StationMapRoles {
    int place = -1; // QPointF(longitude, latitude) in degrees; nothing when the station has no valid place
    int label = -1; // what hovering names the station by
};

// A model that hands the map every row's place and tick at once: reading them as roles costs a
// variant per row, too slow to repeat on each sort or search of tens of thousands of rows.
class StationMapSource {
public:
    virtual ~StationMapSource() = default;
    // Of rows first to last: their place as in StationMapRoles::place, NaN where it has none.
    virtual void mapPlaces(int first, int last, std::vector<QPointF>& places) const = 0;
    virtual void mapTicks(int first, int last, std::vector<char>& ticked) const = 0;
};

class StationMap {
public:
    using TicksRequested = std::function<void(const std::vector<int>& rows, bool ticked)>;
    using StationActivated = std::function<void(int row)>;

    virtual ~StationMap() = default;
    // The map itself, owned by the parent it was made with; qobject_cast<StationMap*> of it gives
    // this back.
    virtual QWidget* widget() = 0;
    // The rows to draw (source, when given, reads them faster). Their resets, moves, ticks and
    // selection are followed; a new model is brought into view.
    virtual void setStations(QAbstractItemModel* model, QItemSelectionModel* selection,
                             const StationMapSource* source, StationMapRoles roles) = 0;
    // A click or an area asks for ticks; a double-click asks for a station's row.
    virtual void setRequests(TicksRequested ticks, StationActivated activated) = 0;

    // Shown stations without a valid place: not drawn.
    virtual int missingCount() const = 0;
    // Stations drawn in the last frame, inside the view.
    virtual int drawnCount() const = 0;
    // Where the row's station was drawn last, in the surface's coordinates.
    virtual bool stationPosition(int row, QPoint& position) const = 0;
    // The widget the map is drawn on and the mouse acts on.
    virtual QWidget* surface() const = 0;
    // Everything of the view drawn, nothing still being loaded.
    virtual bool isComplete() const = 0;
};

// The plugin's one object. The version in the name changes whenever these interfaces do.
class StationMapFactory {
public:
    virtual ~StationMapFactory() = default;
    // A new map in the parent, or nullptr with the reason in failure.
    virtual StationMap* createStationMap(QWidget* parent, QString& failure) = 0;
};

#define ORVALIS_STATION_MAP_IID "org.orvalis.Orvalis.StationMapFactory/1"
Q_DECLARE_INTERFACE(StationMapFactory, ORVALIS_STATION_MAP_IID)
// The map's widget answers qobject_cast<StationMap*>.
Q_DECLARE_INTERFACE(StationMap, "org.orvalis.Orvalis.StationMap/1")

#endif // ORVALIS_STATIONMAP_H
