/*
 * Shows the stations of an item model on a Marble map and turns mouse gestures into requests to
 * the owner. A changed model only marks the map stale; readStations() later reads all rows into
 * the layer and builds m_stationOfRow along with it, so the two always match. Changes of ticks or
 * selection just set flags on the stations already there. A click does not alter a tick here: the
 * request goes out through m_ticksRequested, and the map shows the result once the model reports
 * it.
 */
#include "mapplugin/StationMapWidget.h"

#include "app/ViewKeys.h"
#include "mapplugin/StationMapLayer.h"

#include <marble/AbstractFloatItem.h>
#include <marble/HttpDownloadManager.h>
#include <marble/MarbleModel.h>
#include <marble/MarbleWidget.h>
#include <marble/MarbleWidgetInputHandler.h>
#include <marble/RenderPlugin.h>
#include <marble/ViewportParams.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QRubberBand>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Multiplying by it turns degrees into radians, dividing turns radians into degrees: the model's
// places are in degrees, the layer's in radians.
constexpr double degree = M_PI / 180.0;
constexpr double reach = 6.0; // pixels from a station's dot that still hit it
// Measured as the sum of both directions: 2 across and 2 down is still a click, 3 across and 2
// down is not.
constexpr int clickSlack = 4; // pixels a click may move and still be a click
const QString theme = QStringLiteral("earth/plain/plain.dgml");

// The program's translator serves the plugin too: its texts are among the program's.
QString text(const std::string& key, int n = -1) {
    // A count given as n picks the plural form and fills in the number; -1 stands for a text
    // without one.
    return QCoreApplication::translate(view::CONTEXT.c_str(), key.c_str(), nullptr, n);
}

} // namespace

StationMapWidget::StationMapWidget(QWidget* parent)
    : QWidget(parent)
    , m_layer(std::make_unique<StationMapLayer>()) {
    m_map = new Marble::MarbleWidget(this);
    m_map->setObjectName(QStringLiteral("m_map"));
    // The program works with no network but the service's: never a tile or a plugin's fetch.
    m_map->model()->downloadManager()->setDownloadEnabled(false);
    // Set after downloads are switched off, so that loading the theme cannot start one.
    m_map->setMapThemeId(theme);
    m_map->setProjection(Marble::Mercator);
    m_map->setAnimationsEnabled(false);
    for (Marble::RenderPlugin* plugin : m_map->renderPlugins()) {
        const bool kept = plugin->nameId() == QLatin1String("scalebar");
        plugin->setEnabled(kept);
        plugin->setVisible(kept);
    }
    // The scale bar on a plain ground: half transparent, place names showed through its figures.
    for (Marble::AbstractFloatItem* item : m_map->floatItems()) {
        if (item->nameId() == QLatin1String("scalebar")) {
            item->setBackground(QBrush(QColor(255, 255, 255)));
            item->setBorderBrush(QBrush(QColor(160, 160, 160)));
        }
    }
    // Clicks tick stations: Marble's own pop-ups (which would look places up online) stay shut.
    m_map->inputHandler()->setMouseButtonPopupEnabled(Qt::LeftButton, false);
    m_map->inputHandler()->setMouseButtonPopupEnabled(Qt::RightButton, false);
    m_map->addLayer(m_layer.get());
    m_map->installEventFilter(this); // after Marble's own handler, so it sees the events first
    m_map->setMinimumSize(320, 300);
    m_map->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A child of the map, so that its geometry, the mouse positions and the layer's drawn
    // positions share one coordinate system.
    m_band = new QRubberBand(QRubberBand::Rectangle, m_map);
    m_refresh = new QTimer(this);
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(0);
    // Both are checked again here: a show or a mouse event may have read the stations meanwhile,
    // or the map may have been hidden, in which case showEvent() reads them later.
    connect(m_refresh, &QTimer::timeout, this, [this] {
        if (m_stale && isVisible())
            readStations();
    });

    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("m_label_map_hint"));
    m_hint->setWordWrap(true);
    m_hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_hint->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_missingLabel = new QLabel(this);
    m_missingLabel->setObjectName(QStringLiteral("m_label_map_missing"));
    m_missingLabel->setWordWrap(true);
    m_missingLabel->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_map, 1);
    layout->addWidget(m_hint);
    layout->addWidget(m_missingLabel);
    // Fills both labels, so they must exist by now.
    retranslate();
}

StationMapWidget::~StationMapWidget() {
    // The map is a child widget and outlives m_layer, which goes with the members before QWidget
    // deletes its children: the map must let go of the layer first.
    m_map->removeLayer(m_layer.get());
}

void StationMapWidget::retranslate() {
    m_hint->setText(text(view::LIST_STATIONS_MAP_HINT) + QLatin1Char('.'));
    m_missingLabel->setText(text(view::LIST_STATIONS_MAP_NO_PLACE, m_missing));
}

void StationMapWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Either request may be empty; it is then skipped when its gesture comes.
void StationMapWidget::setRequests(TicksRequested ticks, StationActivated activated) {
    m_ticksRequested = std::move(ticks);
    m_stationActivated = std::move(activated);
}

void StationMapWidget::setStations(QAbstractItemModel* model, QItemSelectionModel* selection,
                                   const StationMapSource* source, StationMapRoles roles) {
    // The old model and selection may live on: without this their signals would still change the
    // map.
    if (m_model)
        m_model->disconnect(this);
    if (m_selection)
        m_selection->disconnect(this);
    m_model = model;
    m_selection = selection;
    // The source is not guarded by a pointer of its own, so it is used only while m_model is set.
    m_source = model ? source : nullptr;
    m_roles = roles;
    // New stations bring the view back to them, even if the user had moved it before.
    m_followStations = true;
    if (model) {
        // After any of these four a row number may stand for another station, so everything is
        // read again.
        connect(model, &QAbstractItemModel::modelReset, this, &StationMapWidget::stationsChanged);
        connect(model, &QAbstractItemModel::layoutChanged, this, &StationMapWidget::stationsChanged);
        connect(model, &QAbstractItemModel::rowsInserted, this, &StationMapWidget::stationsChanged);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &StationMapWidget::stationsChanged);
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& first, const QModelIndex& last, const QVector<int>& roles) {
                    // No roles means that anything may have changed, the ticks included.
                    if (first.column() == 0 && (roles.isEmpty() || roles.contains(Qt::CheckStateRole)))
                        readTicks(first.row(), last.row());
                });
    }
    if (selection)
        connect(selection, &QItemSelectionModel::selectionChanged, this, &StationMapWidget::readSelection);
    stationsChanged();
}

void StationMapWidget::stationsChanged() {
    // Marked even while hidden: the reading then waits for showEvent().
    m_stale = true;
    // On the next turn: the table's own change shows first, and several changes in one turn (a
    // search and the sort it keeps) are read once.
    if (isVisible())
        m_refresh->start();
}

void StationMapWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_stale)
        readStations();
}

void StationMapWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The hint's wrapped lines are held free below the map: a splitter does not ask for them. Sizes
    // below the map's own minimum come only before the first layout.
    if (width() >= m_map->minimumWidth())
        m_hint->setMinimumHeight(m_hint->heightForWidth(width()));
    // Until the user moves the view, a new size calls for a new zoom.
    if (m_followStations && isVisible())
        fitView();
}

void StationMapWidget::readStations() {
    // Cleared first, because readSelection() below does nothing while the stations are stale.
    m_stale = false;
    std::vector<StationMapLayer::Station> stations;
    m_missing = 0;
    const int rows = m_model ? m_model->rowCount() : 0;
    m_stationOfRow.assign(std::size_t(rows), -1);
    stations.reserve(std::size_t(rows));
    std::vector<QPointF> places;
    std::vector<char> ticked;
    // Without rows this asks for 0 to -1, which readRows() takes as an empty range.
    readRows(0, rows - 1, &places, ticked);
    for (int row = 0; row < rows; ++row) {
        const QPointF degrees = places[std::size_t(row)];
        if (std::isnan(degrees.x()) || std::isnan(degrees.y())) {
            ++m_missing;
            continue;
        }
        // The index the station is about to get. With three rows of which row 1 has no place,
        // m_stationOfRow becomes 0, -1, 1, and m_missing 1.
        m_stationOfRow[std::size_t(row)] = int(stations.size());
        // Longitude is x and latitude y; the selected flag stays false until readSelection() sets
        // it.
        stations.push_back(
            {degrees.x() * degree, degrees.y() * degree, row, ticked[std::size_t(row)] != 0, false});
    }
    m_layer->setStations(std::move(stations));
    m_missingLabel->setText(text(view::LIST_STATIONS_MAP_NO_PLACE, m_missing));
    m_missingLabel->setVisible(m_missing > 0);
    if (m_followStations)
        fitView();
    readSelection(); // repaints
}

// Both ends are included, and the results start at first, not at row 0. Whichever way the rows are
// read, the vectors end up with one entry per row, so callers can index them without a check; a
// row without a place holds NaN.
void StationMapWidget::readRows(int first, int last, std::vector<QPointF>* places,
                                std::vector<char>& ticked) const {
    const std::size_t count = std::size_t(std::max(0, last - first + 1));
    const double none = std::numeric_limits<double>::quiet_NaN();
    if (m_source && m_model) { // the source is the model: gone with it
        if (places) {
            m_source->mapPlaces(first, last, *places);
            // Should the source hand back fewer entries than asked for, the rest count as having
            // no place, and below as not ticked.
            places->resize(count, QPointF(none, none));
        }
        m_source->mapTicks(first, last, ticked);
        ticked.resize(count, 0);
        return;
    }
    if (places)
        places->assign(count, QPointF(none, none));
    ticked.assign(count, 0);
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = m_model->index(row, 0);
        const std::size_t at = std::size_t(row - first);
        if (places) {
            // A negative place role means that the model has no places: all its rows then count as
            // missing.
            const QVariant place = m_roles.place >= 0 ? index.data(m_roles.place) : QVariant();
            if (place.isValid())
                (*places)[at] = place.toPointF();
        }
        ticked[at] = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
}

void StationMapWidget::readTicks(int first, int last) {
    // Stale rows no longer match m_stationOfRow, and the reading still to come brings the ticks as
    // well.
    if (m_stale || !m_model)
        return;
    auto& stations = m_layer->stations();
    // Held to the rows known from the last reading; if none are left, the range is empty and
    // nothing changes.
    first = std::max(first, 0);
    last = std::min(last, int(m_stationOfRow.size()) - 1);
    std::vector<char> ticked;
    readRows(first, last, nullptr, ticked);
    for (int row = first; row <= last; ++row) {
        const int station = m_stationOfRow[std::size_t(row)];
        if (station >= 0)
            stations[std::size_t(station)].ticked = ticked[std::size_t(row - first)] != 0;
    }
    m_map->update();
}

void StationMapWidget::readSelection() {
    if (m_stale)
        return;
    auto& stations = m_layer->stations();
    // Starts from nothing selected, since the whole selection is read again and not just what
    // changed.
    for (auto& station : stations)
        station.selected = false;
    // In a selection over another model the row numbers would mean other stations.
    if (m_selection && m_selection->model() == m_model.data()) {
        for (const QItemSelectionRange& range : m_selection->selection()) {
            const int last = std::min(range.bottom(), int(m_stationOfRow.size()) - 1);
            for (int row = std::max(range.top(), 0); row <= last; ++row) {
                const int station = m_stationOfRow[std::size_t(row)];
                if (station >= 0)
                    stations[std::size_t(station)].selected = true;
            }
        }
    }
    m_map->update();
}

// Centres the map on the box around all stations, then searches for the zoom. The centre comes
// first, since whether the corners are in view depends on it.
void StationMapWidget::fitView() {
    const auto& stations = m_layer->stations();
    if (stations.empty())
        return;
    // Each side starts at the opposite extreme, so the first station sets all four.
    double north = -90, south = 90, east = -180, west = 180;
    for (const auto& station : stations) {
        north = std::max(north, station.latitude / degree);
        south = std::min(south, station.latitude / degree);
        east = std::max(east, station.longitude / degree);
        west = std::min(west, station.longitude / degree);
    }
    // A margin keeps the outermost stations off the edge; a single station still shows its region.
    const double margin = std::max({(north - south) * 0.05, (east - west) * 0.05, 0.5});
    // Mercator stretches without end towards the poles, so the box stops short of them.
    north = std::min(north + margin, 85.0);
    south = std::max(south - margin, -85.0);
    east = std::min(east + margin, 180.0);
    west = std::max(west - margin, -180.0);
    m_map->centerOn((east + west) / 2, (north + south) / 2, false);
    // The closest zoom that still shows both corners (Marble's own fit to a box leaves much room).
    const auto fits = [&](int zoom) {
        // Tries the zoom on the map itself, so the last one tried stays set until the search's
        // result replaces it.
        m_map->setZoom(zoom);
        qreal x = 0;
        qreal y = 0;
        const QRectF frame(m_map->rect());
        return m_map->viewport()->screenCoordinates(west * degree, north * degree, x, y) &&
               frame.contains(x, y) &&
               m_map->viewport()->screenCoordinates(east * degree, south * degree, x, y) &&
               frame.contains(x, y);
    };
    // A binary search: if a zoom fits, so do the smaller ones. The minimum is never tested and
    // serves when nothing fits.
    int low = m_map->minimumZoom();
    int high = m_map->maximumZoom();
    while (low < high) {
        // Rounded up, or the loop would never end: with low 3 and high 4, rounding down gives 3
        // again and low would stay there.
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    m_map->setZoom(low);
}

// Answers from the last reading, without asking the model; a row that is unknown or has no place
// counts as not ticked.
bool StationMapWidget::isTicked(int row) const {
    if (row < 0 || std::size_t(row) >= m_stationOfRow.size() || m_stationOfRow[std::size_t(row)] < 0)
        return false;
    return m_layer->stations()[std::size_t(m_stationOfRow[std::size_t(row)])].ticked;
}

QWidget* StationMapWidget::surface() const {
    return m_map;
}

bool StationMapWidget::isComplete() const {
    return m_map->renderStatus() == Marble::Complete;
}

// Counts the stations whose centre lies within the map's area in the last frame.
int StationMapWidget::drawnCount() const {
    return int(m_layer->rowsIn(QRectF(m_map->rect())).size());
}

bool StationMapWidget::stationPosition(int row, QPoint& position) const {
    QPointF at;
    if (!m_layer->positionOf(row, at))
        return false;
    position = at.toPoint();
    return true;
}

void StationMapWidget::requestTicks(const std::vector<int>& rows, bool ticked) {
    if (m_ticksRequested)
        m_ticksRequested(rows, ticked);
}

// Returning true keeps an event from Marble, false lets it through.
bool StationMapWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_map)
        return handleMouse(event);
    return QWidget::eventFilter(watched, event);
}

bool StationMapWidget::handleMouse(QEvent* event) {
    // Reading also empties the layer's drawn positions, so until the next frame a gesture finds no
    // station rather than a wrong one.
    if (m_stale && isVisible() && dynamic_cast<QMouseEvent*>(event))
        readStations(); // the rows a station stands for have changed
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_pressAt = mouse->pos();
        if (mouse->modifiers() & Qt::ShiftModifier) {
            m_dragging = true;
            // Settled at the press: letting go of Ctrl during the drag changes nothing.
            m_untick = mouse->modifiers() & Qt::ControlModifier;
            m_band->setGeometry(QRect(m_pressAt, QSize()));
            m_band->show();
            return true;
        }
        m_maybeClick = true;
        m_followStations = false; // the user looks where they want now
        return false;             // an ordinary drag pans the map
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_dragging) {
            m_band->setGeometry(QRect(m_pressAt, mouse->pos()).normalized());
            return true;
        }
        // Once the mouse has gone too far it stays a drag, even if it returns to where it was
        // pressed.
        if ((mouse->pos() - m_pressAt).manhattanLength() > clickSlack)
            m_maybeClick = false;
        // Names are shown only while no button is held, so they do not flicker up during a pan.
        if (mouse->buttons() == Qt::NoButton && m_model) {
            const int row = m_layer->rowAt(mouse->pos(), reach);
            if (row >= 0)
                QToolTip::showText(mouse->globalPos(), m_model->index(row, 0).data(m_roles.label).toString(),
                                   m_map);
            else
                QToolTip::hideText();
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (m_dragging) {
            m_dragging = false;
            m_band->hide();
            // Normalized, as the drag may run up or to the left of the press.
            const std::vector<int> rows =
                m_layer->rowsIn(QRectF(QRect(m_pressAt, mouse->pos()).normalized()));
            if (!rows.empty())
                requestTicks(rows, !m_untick);
            return true;
        }
        const bool click = m_maybeClick && (mouse->pos() - m_pressAt).manhattanLength() <= clickSlack;
        // Qt sends a double-click in place of the second press, so the release that follows finds
        // this false and does not tick again.
        m_maybeClick = false;
        // Kept for a double-click that may follow, which has to take this click's tick back.
        m_lastClickedRow = click ? m_layer->rowAt(mouse->pos(), reach) : -1;
        if (m_lastClickedRow >= 0)
            requestTicks({m_lastClickedRow}, !isTicked(m_lastClickedRow));
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int row = m_layer->rowAt(mouse->pos(), reach);
        if (mouse->button() != Qt::LeftButton || row < 0)
            return false;
        // The double-click's first click ticked or unticked the station: a double-click only finds it.
        if (row == m_lastClickedRow)
            requestTicks({row}, !isTicked(row));
        m_lastClickedRow = -1;
        if (m_stationActivated)
            m_stationActivated(row);
        return true; // Marble would zoom in
    }
    case QEvent::Wheel:
        // Zooming by wheel ends the fitting too; Marble still gets the event and does the zoom.
        m_followStations = false;
        return false;
    default:
        return false;
    }
}
