// The station map beside a table of many stations, in a real window against the stand-in service:
// how long every frame takes while the user pans and zooms, how much of it our stations layer
// takes, and the longest event loop turn of each table action while the map is shown. Prints ms.
//   bench_station_map [stations [rounds]]   (default 20000 and 3; run under a display, e.g.
//   xvfb-run -a -s "-screen 0 1600x1200x24")
// Goal: every frame and every action within 16 ms.
#include "GuiDriving.h"
#include "StationStep.h"
#include "TurnProbe.h"
#include "map/StationMapLayer.h"
#include "map/StationMapWidget.h"

#include <marble/GeoPainter.h>
#include <marble/MarbleWidget.h>
#include <marble/ViewportParams.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSplitter>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using bench::runUntil;

namespace {

// Times every paint of a widget, from the paint event's start to its end.
class PaintTimer : public QObject {
public:
    explicit PaintTimer(QWidget* widget)
        : m_widget(widget) {
        widget->installEventFilter(this);
    }
    std::vector<double> frames;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_widget || event->type() != QEvent::Paint || m_inside)
            return false;
        m_inside = true;
        QElapsedTimer timer;
        timer.start();
        static_cast<QObject*>(m_widget)->event(event);
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
        m_inside = false;
        return true;
    }

private:
    QWidget* m_widget;
    bool m_inside = false;
};

void printFrames(const char* what, const std::vector<double>& frames) {
    std::printf("  %-44s %4zu frames: median %5.1f, 99th pct %5.1f, max %5.1f ms; over 16 ms: %td\n", what,
                frames.size(), bench::median(frames), TurnProbe::percentile(frames, 99),
                bench::largest(frames), TurnProbe::countOver(frames, 16));
}

// What a frame of our layer alone costs: the layer drawn on the map's current view into an image.
double layerRenderMs(StationMapWidget* map) {
    QImage image(map->map()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    Marble::GeoPainter painter(&image, map->map()->viewport(), map->map()->mapQuality());
    QElapsedTimer timer;
    timer.start();
    map->layer()->render(&painter, map->map()->viewport(), QStringLiteral("HOVERS_ABOVE_SURFACE"), nullptr);
    return double(timer.nsecsElapsed()) / 1e6;
}

// Frames drawn by the program moving the view, each painted at once: a pan around the stations,
// then zooming in and out as far as a user would go.
struct Scripted {
    std::vector<double> pan, zoom, layer;
};

void script(StationMapWidget* map, Scripted& out, PaintTimer& timer, bool withLayer) {
    Marble::MarbleWidget* marble = map->map();
    const int startZoom = marble->zoom();
    const qreal lon = marble->centerLongitude();
    const qreal lat = marble->centerLatitude();
    const auto frame = [&](std::vector<double>& into) {
        timer.frames.clear();
        marble->repaint();
        for (double ms : timer.frames)
            into.push_back(ms);
        if (withLayer)
            out.layer.push_back(layerRenderMs(map));
    };
    // 80 steps of 15 px around a rectangle: the stations slide across and out of the view.
    for (int step = 0; step < 80; ++step) {
        const int side = step / 20;
        const QPoint to = marble->rect().center() + QPoint(side == 0   ? 15
                                                           : side == 2 ? -15
                                                                       : 0,
                                                           side == 1   ? 15
                                                           : side == 3 ? -15
                                                                       : 0);
        qreal toLon = 0;
        qreal toLat = 0;
        if (marble->geoCoordinates(to.x(), to.y(), toLon, toLat, Marble::GeoDataCoordinates::Degree))
            marble->centerOn(toLon, toLat);
        frame(out.pan);
    }
    marble->centerOn(lon, lat);
    // Zoom in ten steps (as the + key does), out twenty, in ten again.
    for (int step = 0; step < 40; ++step) {
        if (step < 10 || step >= 30)
            marble->zoomIn(Marble::Instant);
        else
            marble->zoomOut(Marble::Instant);
        frame(out.zoom);
    }
    marble->setZoom(startZoom);
    marble->centerOn(lon, lat);
    marble->repaint();
}

// The user's own hand: drags that pan the map and wheel turns that zoom it, each event followed by
// what the event loop does with it.
struct ByHand {
    std::vector<double> drag, wheel, dragTurns, wheelTurns;
};

void byHand(StationMapWidget* map, ByHand& out, PaintTimer& timer) {
    QWidget* marble = map->map();
    const QPoint centre = marble->rect().center();
    TurnProbe probe;
    const auto settle = [] { runUntil([] { return false; }, 600); }; // Marble's still frame after moving
    // Four drags, 30 moves of 8 px each, in the four directions.
    timer.frames.clear();
    probe.start();
    const QPoint directions[] = {{8, 0}, {0, 8}, {-8, 0}, {0, -8}};
    for (const QPoint& direction : directions) {
        QPoint at = centre - direction * 15;
        QTest::mousePress(marble, Qt::LeftButton, Qt::NoModifier, at);
        for (int move = 0; move < 30; ++move) {
            at += direction;
            pointerMove(marble, at, Qt::LeftButton);
            runUntil([] { return false; }, 8); // a pointer reports moves about every 8 ms
        }
        QTest::mouseRelease(marble, Qt::LeftButton, Qt::NoModifier, at);
        settle();
    }
    probe.stop();
    out.drag = timer.frames;
    out.dragTurns = probe.gapsMs();

    // The wheel: ten notches in, twenty out, ten in, 40 ms apart, over a point off the centre.
    timer.frames.clear();
    probe.start();
    const QPoint over = centre + QPoint(marble->width() / 6, -marble->height() / 8);
    for (int notch = 0; notch < 40; ++notch) {
        const int delta = notch < 10 || notch >= 30 ? 120 : -120;
        QWheelEvent wheel(over, marble->mapToGlobal(over), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(marble, &wheel);
        runUntil([] { return false; }, 40);
    }
    settle();
    probe.stop();
    out.wheel = timer.frames;
    out.wheelTurns = probe.gapsMs();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    bench::StationStep step;
    if (!step.start(count, 1000) || !step.fill()) // one station in a thousand without a place
        return 1;

    // The map shown in a window of a usual size.
    step.child<QToolButton>("m_button_map")->click();
    auto* map = step.child<StationMapWidget>("m_station_map");
    if (!map || !runUntil([&] { return map->isVisible(); }, 5000)) {
        std::fprintf(stderr, "map not shown\n");
        return 1;
    }
    runUntil([] { return false; }, 200); // the window grows for the map
    step.page()->resize(1200, 800);
    auto* splitter = step.child<QSplitter>("m_splitter_stations");
    splitter->setSizes({500, splitter->width() - 500});
    runUntil([&] { return map->map()->renderStatus() == Marble::Complete; }, 10000);
    runUntil([] { return false; }, 500);
    Marble::MarbleWidget* marble = map->map();
    std::printf("stations listed: %d, %d without a place; map %dx%d in a %dx%d window, zoom %d\n",
                step.expectedRows(), map->missingCount(), marble->width(), marble->height(),
                step.page()->width(), step.page()->height(), marble->zoom());
    std::printf("stations on screen in the first view: %d\n", map->drawnCount());

    PaintTimer timer(marble);
    Scripted scripted;
    for (int round = 0; round < rounds; ++round)
        script(map, scripted, timer, true);
    Scripted bare;
    marble->removeLayer(map->layer());
    for (int round = 0; round < rounds; ++round)
        script(map, bare, timer, false);
    marble->addLayer(map->layer());
    ByHand hand;
    byHand(map, hand, timer);

    std::printf("frames (paint events of the map, wall clock):\n");
    printFrames("pan, centre moved 15 px and repaint", scripted.pan);
    printFrames("zoom, a step in or out and repaint", scripted.zoom);
    printFrames("pan without our layer", bare.pan);
    printFrames("zoom without our layer", bare.zoom);
    printFrames("drag with the mouse (all paints)", hand.drag);
    printFrames("wheel (all paints)", hand.wheel);
    std::printf("our layer's render() alone, on the same views:\n");
    printFrames("stations layer", scripted.layer);
    std::printf("longest event loop turns while the user moves the map:\n");
    printFrames("dragging", hand.dragTurns);
    printFrames("turning the wheel", hand.wheelTurns);

    // The table's actions, the map redrawing on each: the longest turn from the action on.
    TurnProbe probe;
    const auto longestTurn = [&](const std::function<void()>& work) {
        probe.start();
        QTimer::singleShot(0, &app, work);
        runUntil([] { return false; }, 80);
        probe.stop();
        return probe.longestMs();
    };
    bench::TableActions actions;
    for (int round = 0; round < rounds; ++round) {
        if (round > 0 && !step.fill())
            return 1;
        runUntil([] { return false; }, 200);
        step.act(longestTurn, actions);
    }
    bench::printActions(actions, "map shown; median of the longest event loop turn of each");
    return 0;
}
