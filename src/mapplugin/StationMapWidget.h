// The station step's map: every shown station with a place, ticked ones highlighted, selected rows
// ringed. A click ticks or unticks a station, Shift+drag ticks an area and Ctrl+Shift+drag unticks
// it, hovering names a station, double-clicking one asks for its row. Nothing is fetched: the map
// is Marble's offline "plain" theme.
#ifndef ORVALIS_STATIONMAPWIDGET_H
#define ORVALIS_STATIONMAPWIDGET_H

#include "stationmap/StationMap.h"

#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QAbstractItemModel;
class QItemSelectionModel;
class QLabel;
class QRubberBand;
class QTimer;
class StationMapLayer;

namespace Marble {
class MarbleWidget;
}

class StationMapWidget : public QWidget, public StationMap {
    Q_OBJECT
    Q_INTERFACES(StationMap)

public:
    explicit StationMapWidget(QWidget* parent = nullptr);
    ~StationMapWidget() override;

    QWidget* widget() override { return this; }
    void setStations(QAbstractItemModel* model, QItemSelectionModel* selection,
                     const StationMapSource* source, StationMapRoles roles) override;
    void setRequests(TicksRequested ticks, StationActivated activated) override;
    int missingCount() const override { return m_missing; }
    int drawnCount() const override;
    bool stationPosition(int row, QPoint& position) const override;
    QWidget* surface() const override;
    bool isComplete() const override;

    Marble::MarbleWidget* map() const { return m_map; }
    StationMapLayer* layer() const { return m_layer.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void stationsChanged();
    // Reads every row again; cheap enough for tens of thousands, and only done while shown.
    void readStations();
    // Of rows first to last: places (when asked for) and ticks, in one call where the model can.
    void readRows(int first, int last, std::vector<QPointF>* places, std::vector<char>& ticked) const;
    void readTicks(int first, int last);
    void readSelection();
    void fitView();
    bool isTicked(int row) const;
    bool handleMouse(QEvent* event);
    void requestTicks(const std::vector<int>& rows, bool ticked);

    Marble::MarbleWidget* m_map;
    std::unique_ptr<StationMapLayer> m_layer;
    QLabel* m_hint;
    QLabel* m_missingLabel;
    QRubberBand* m_band;
    QTimer* m_refresh; // reads the stations again once the model has changed
    QPointer<QAbstractItemModel> m_model;
    QPointer<QItemSelectionModel> m_selection;
    const StationMapSource* m_source = nullptr; // the model's own, when it has one
    StationMapRoles m_roles;
    TicksRequested m_ticksRequested;
    StationActivated m_stationActivated;
    std::vector<int> m_stationOfRow; // row to index into the layer's stations, or -1
    int m_missing = 0;
    bool m_stale = false;
    bool m_followStations = false; // the view fits the stations until the user moves it
    // The mouse: a press that may become a click, or the corner of an area being dragged.
    QPoint m_pressAt;
    bool m_maybeClick = false;
    bool m_dragging = false;
    bool m_untick = false;
    int m_lastClickedRow = -1;
};

#endif // ORVALIS_STATIONMAPWIDGET_H
