/*
 * Draws the stations as dots over the map and tells which of them lie at a point, in a rectangle
 * or at which position. Each render projects the stations afresh and keeps in m_drawn the screen
 * position and list index of those that can be placed on screen. The lookups search only m_drawn,
 * so they answer for the latest render and hold only while m_stations is the list it was drawn
 * from.
 */
#include "map/StationMapLayer.h"

#include <marble/GeoPainter.h>
#include <marble/ViewportParams.h>

#include <QPen>

namespace {

const QColor plainColour(31, 78, 153);
const QColor tickedColour(224, 86, 27);
const QColor selectedColour(255, 214, 0);

// A batch of points as round dots of one size: far cheaper than an ellipse per station.
void drawDots(QPainter* painter, const std::vector<QPointF>& points, const QColor& colour, double size) {
    if (points.empty())
        return;
    // The round cap turns each point into a disc as wide as the pen; a flat or square cap would
    // give squares.
    QPen pen(colour, size, Qt::SolidLine, Qt::RoundCap);
    painter->setPen(pen);
    painter->drawPoints(points.data(), int(points.size()));
}

} // namespace

QStringList StationMapLayer::renderPosition() const {
    return {QStringLiteral("HOVERS_ABOVE_SURFACE")};
}

bool StationMapLayer::render(Marble::GeoPainter* painter, Marble::ViewportParams* viewport, const QString&,
                             Marble::GeoSceneLayer*) {
    m_drawn.clear();
    std::vector<QPointF> plain;
    std::vector<QPointF> ticked;
    std::vector<QPointF> selected;
    for (std::size_t i = 0; i < m_stations.size(); ++i) {
        const Station& station = m_stations[i];
        qreal x = 0;
        qreal y = 0;
        if (!viewport->screenCoordinates(station.longitude, station.latitude, x, y))
            continue;
        const QPointF at(x, y);
        // Keeps the index into m_stations, not the model row, which the lookups take from the
        // station itself.
        m_drawn.push_back({at, int(i)});
        if (station.selected)
            selected.push_back(at);
        (station.ticked ? ticked : plain).push_back(at);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Selected stations get a ring under their dot, ticked ones a larger dot on top of the others.
    drawDots(painter, selected, Qt::black, 13);
    // Widths shrink upwards: over black 13, yellow 11 leaves a rim of 1, and a plain dot's white 7
    // leaves 2 of yellow showing, a ticked one's 9 leaves 1.
    drawDots(painter, selected, selectedColour, 11);
    drawDots(painter, plain, Qt::white, 7);
    drawDots(painter, plain, plainColour, 5);
    drawDots(painter, ticked, Qt::white, 9);
    drawDots(painter, ticked, tickedColour, 7);
    painter->restore();
    return true;
}

QString StationMapLayer::runtimeTrace() const {
    return QStringLiteral("Stations: %1 drawn").arg(m_drawn.size());
}

int StationMapLayer::rowAt(const QPointF& point, double reach) const {
    int best = -1;
    // Squared distances spare the root; starting at the limit, a dot exactly `reach` away still
    // counts, and -1 means none did.
    double bestDistance = reach * reach;
    // Later stations are drawn on top, so they win a tie.
    for (const Drawn& drawn : m_drawn) {
        const QPointF d = drawn.at - point;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = m_stations[std::size_t(drawn.station)].row;
        }
    }
    return best;
}

std::vector<int> StationMapLayer::rowsIn(const QRectF& rectangle) const {
    std::vector<int> rows;
    for (const Drawn& drawn : m_drawn) {
        if (rectangle.contains(drawn.at))
            rows.push_back(m_stations[std::size_t(drawn.station)].row);
    }
    return rows;
}

bool StationMapLayer::positionOf(int row, QPointF& position) const {
    for (const Drawn& drawn : m_drawn) {
        if (m_stations[std::size_t(drawn.station)].row == row) {
            position = drawn.at;
            return true;
        }
    }
    return false;
}
