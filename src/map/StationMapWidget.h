// The station step's map: every shown station with a place, ticked ones highlighted, selected rows
// ringed. A click ticks or unticks a station, Shift+drag ticks an area and Ctrl+Shift+drag unticks
// it, hovering names a station, double-clicking one asks for its row. Nothing is fetched: the map
// is Marble's offline "plain" theme.
#ifndef ORVALIS_STATIONMAPWIDGET_H
#define ORVALIS_STATIONMAPWIDGET_H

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

// What the map reads from column 0 of a station model, beside Qt::CheckStateRole.
namespace StationMapRole {
// QPointF(longitude, latitude) in degrees; nothing when the station has no valid place.
constexpr int Place = Qt::UserRole + 40;
// What hovering names the station by.
constexpr int Label = Qt::UserRole + 41;
} // namespace StationMapRole

// A model that hands the map every row's place and tick at once: reading them as roles costs a
// variant per row, too slow to repeat on each sort or search of tens of thousands of rows.
class StationMapSource {
public:
    virtual ~StationMapSource() = default;
    // Of rows first to last: their place as in StationMapRole::Place, NaN where it has none.
    virtual void mapPlaces(int first, int last, std::vector<QPointF>& places) const = 0;
    virtual void mapTicks(int first, int last, std::vector<char>& ticked) const = 0;
};

class StationMapWidget : public QWidget {
    Q_OBJECT

public:
    explicit StationMapWidget(QWidget* parent = nullptr);
    ~StationMapWidget() override;

    // The rows to draw. Their resets, moves, ticks and selection are followed; a new model is
    // brought into view.
    void setStations(QAbstractItemModel* model, QItemSelectionModel* selection);

    // Shown stations without a valid place: not drawn.
    int missingCount() const { return m_missing; }
    int drawnCount() const;
    // Where the row's station was drawn last, in the map's own coordinates.
    bool stationPosition(int row, QPoint& position) const;
    Marble::MarbleWidget* map() const { return m_map; }
    StationMapLayer* layer() const { return m_layer.get(); }

signals:
    void ticksRequestedSignal(const std::vector<int>& rows, bool ticked);
    void stationActivatedSignal(int row);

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

    Marble::MarbleWidget* m_map;
    std::unique_ptr<StationMapLayer> m_layer;
    QLabel* m_hint;
    QLabel* m_missingLabel;
    QRubberBand* m_band;
    QTimer* m_refresh; // reads the stations again once the model has changed
    QPointer<QAbstractItemModel> m_model;
    QPointer<QItemSelectionModel> m_selection;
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
