// The stations on the map, drawn in one layer of our own: tens of thousands of placemarks would
// cost Marble far more than a frame.
#ifndef ORVALIS_STATIONMAPLAYER_H
#define ORVALIS_STATIONMAPLAYER_H

#include <marble/LayerInterface.h>

#include <QImage>
#include <QPointF>
#include <QRectF>

#include <vector>

class StationMapLayer : public Marble::LayerInterface {
public:
    struct Station {
        double longitude = 0; // radians
        double latitude = 0;
        int row = -1;
        bool ticked = false;
        bool selected = false;
    };

    // What was drawn of the stations before is forgotten: nothing can be picked until the next frame.
    void setStations(std::vector<Station> stations) {
        m_stations = std::move(stations);
        m_drawn.clear();
    }
    std::vector<Station>& stations() { return m_stations; }
    const std::vector<Station>& stations() const { return m_stations; }

    QStringList renderPosition() const override;
    bool render(Marble::GeoPainter* painter, Marble::ViewportParams* viewport, const QString& renderPos,
                Marble::GeoSceneLayer* layer) override;
    QString runtimeTrace() const override;

    // From the last frame: the row of the station drawn nearest to the point within reach, or -1.
    int rowAt(const QPointF& point, double reach) const;
    // The rows of the stations drawn inside the rectangle.
    std::vector<int> rowsIn(const QRectF& rectangle) const;
    // Where the station of the row was drawn in the last frame; false when it was not.
    bool positionOf(int row, QPointF& position) const;

private:
    struct Drawn {
        QPointF at;
        int station;
    };
    std::vector<Station> m_stations;
    std::vector<Drawn> m_drawn;
    std::vector<QImage> m_dots; // selected ring, plain and ticked dot
    qreal m_dotRatio = 0;
};

#endif // ORVALIS_STATIONMAPLAYER_H
