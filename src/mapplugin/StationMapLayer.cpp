/*
 * Draws the stations as copies of prepared dot images and tells which station was drawn where.
 * render() projects each station in view, notes its screen position in m_drawn and then paints the
 * dots. The lookups by point, area and row work from m_drawn alone, so they answer for the last
 * frame and find nothing before the first. Its entries are indexes into m_stations, so that list
 * must not be reordered or shortened while m_drawn still refers to it.
 */
#include "mapplugin/StationMapLayer.h"

#include <marble/GeoDataLatLonAltBox.h>
#include <marble/GeoPainter.h>
#include <marble/ViewportParams.h>

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

const QColor plainColour(31, 78, 153);
const QColor tickedColour(224, 86, 27);
const QColor selectedColour(255, 214, 0);

// A round dot with a rim, drawn once; stations are then copies of it, far cheaper than drawing
// tens of thousands of antialiased circles each frame.
QImage dot(const QColor& rim, double rimSize, const QColor& fill, double fillSize, qreal ratio) {
    // Two pixels more than the rim leave one clear on each side for the antialiased edge: a rim of
    // 13 gives a side of 15.
    const int side = int(std::ceil(rimSize)) + 2;
    QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that it draws in logical pixels: at ratio 2 the 15 pixel
    // dot fills an image of 30 by 30.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const QPointF centre(side / 2.0, side / 2.0);
    painter.setBrush(rim);
    painter.drawEllipse(centre, rimSize / 2, rimSize / 2);
    painter.setBrush(fill);
    painter.drawEllipse(centre, fillSize / 2, fillSize / 2);
    return image;
}

void drawDots(QPainter* painter, const std::vector<QPointF>& points, const QImage& image) {
    // The image's size is in device pixels; divided by the ratio and halved, it puts the dot's
    // centre on the point.
    const QPointF offset(-image.width() / image.devicePixelRatio() / 2,
                         -image.height() / image.devicePixelRatio() / 2);
    for (const QPointF& point : points)
        painter->drawImage(point + offset, image);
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
    // Stations outside the part of the globe in view are passed over before projecting them.
    const Marble::GeoDataLatLonAltBox& box = viewport->viewLatLonAltBox();
    // Plain comparisons need a box running from west to east: one that crosses the date line or
    // reaches all round leaves the choice to the projection.
    const bool cull = !box.crossesDateLine() && box.west() > -M_PI && box.east() < M_PI;
    const double margin = 0.01; // radians: a dot half off the edge still shows
    const double west = box.west() - margin, east = box.east() + margin;
    const double south = box.south() - margin, north = box.north() + margin;
    for (std::size_t i = 0; i < m_stations.size(); ++i) {
        const Station& station = m_stations[i];
        if (cull && (station.longitude < west || station.longitude > east || station.latitude < south ||
                     station.latitude > north))
            continue;
        qreal x = 0;
        qreal y = 0;
        // A station that is not on the screen gets no entry in m_drawn either, so it cannot be
        // picked.
        if (!viewport->screenCoordinates(station.longitude, station.latitude, x, y))
            continue;
        const QPointF at(x, y);
        m_drawn.push_back({at, int(i)});
        // A selected station goes into two lists, once for its ring and once for its own dot.
        if (station.selected)
            selected.push_back(at);
        (station.ticked ? ticked : plain).push_back(at);
    }
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // The images are made again only when the ratio changes, as on a move to another screen; their
    // order is the one the indexes below use.
    if (m_dots.empty() || m_dotRatio != ratio) {
        m_dotRatio = ratio;
        m_dots = {dot(Qt::black, 13, selectedColour, 11, ratio), dot(Qt::white, 7, plainColour, 5, ratio),
                  dot(Qt::white, 9, tickedColour, 7, ratio)};
    }
    // Selected stations get a ring under their dot, ticked ones a larger dot on top of the others.
    drawDots(painter, selected, m_dots[0]);
    drawDots(painter, plain, m_dots[1]);
    drawDots(painter, ticked, m_dots[2]);
    return true;
}

QString StationMapLayer::runtimeTrace() const {
    return QStringLiteral("Stations: %1 drawn").arg(m_drawn.size());
}

// Compares squared distances, which needs no root: with a reach of 6, a station exactly 6 pixels
// away scores 36 and still counts.
int StationMapLayer::rowAt(const QPointF& point, double reach) const {
    int best = -1;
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

// A station counts by its centre: a dot that merely overlaps the edge is left out.
std::vector<int> StationMapLayer::rowsIn(const QRectF& rectangle) const {
    std::vector<int> rows;
    for (const Drawn& drawn : m_drawn) {
        if (rectangle.contains(drawn.at))
            rows.push_back(m_stations[std::size_t(drawn.station)].row);
    }
    return rows;
}

// Leaves the position untouched when the row was not drawn.
bool StationMapLayer::positionOf(int row, QPointF& position) const {
    for (const Drawn& drawn : m_drawn) {
        if (m_stations[std::size_t(drawn.station)].row == row) {
            position = drawn.at;
            return true;
        }
    }
    return false;
}
