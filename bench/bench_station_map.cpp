// The station map beside a table of many stations, in a real window against the stand-in service:
// how long every frame takes while the user pans and zooms, how much of it our stations layer
// takes, and the longest event loop turn of each table action while the map is shown. Prints ms.
//   bench_station_map [stations [rounds [still quality [moving quality]]]]   (default 20000 and 3,
//   Marble's qualities as the map sets them; run under a display, e.g.
//   xvfb-run -a -s "-screen 0 1600x1200x24")
// Goal: every frame and every action within 16 ms. On the 2-core machine under Xvfb, the map 674x670
// in a 1200x800 window with 19,982 stations in view, median / max ms:
//   Our layer drawing each style as one QPainter::drawPoints batch of wide round antialiased pens
//   took 87 / 156 per frame alone: pans 95 / 160, drags 33 / 117 (154 of 168 frames over 16 ms),
//   each table action 100-117 (a keystroke 29), against 3.4 / 5.5 for Marble's own frame.
//   Each station now a copy of a dot image drawn once, stations outside the view passed over before
//   projecting, the model's places and ticks read in one call, on the turn after the model changed:
//   layer 2.5 / 3.6, pans 6.5 / 9.7, drags 3.9 / 7.7, zoom steps 7.2 / 23, table actions 7.6-12.5
//   (largest 16.8).
// Left over 16 ms: a few frames while turning the wheel (max 58; 44 without our layer): Marble's own
// drawing, which other map qualities do not remove; and, once, leaving the step after the map was
// first shown on a filled table (150-220): QtWebEngine, which Marble starts, forks its helpers, and
// the first write to each page of the table after that fork copies the page.
#include "GuiDriving.h"
#include "StationStep.h"
#include "TurnProbe.h"
#include "mapplugin/StationMapLayer.h"
#include "mapplugin/StationMapWidget.h"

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
    bench::Samples frames;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_widget || event->type() != QEvent::Paint || m_inside)
            return false;
        m_inside = true;
        QElapsedTimer timer;
        const double cpu = TurnProbe::threadCpuMs();
        timer.start();
        static_cast<QObject*>(m_widget)->event(event);
        frames.add({double(timer.nsecsElapsed()) / 1e6, TurnProbe::threadCpuMs() - cpu});
        m_inside = false;
        return true;
    }

private:
    QWidget* m_widget;
    bool m_inside = false;
};

void printFrames(const char* what, const bench::Samples& frames) {
    std::printf("  %-36s %4zu: median %5.1f, 99th pct %5.1f, max %5.1f ms, over 16 ms: %3td; CPU median "
                "%5.1f, max %5.1f ms, over 16 ms: %td\n",
                what, frames.ms.size(), bench::median(frames.ms), TurnProbe::percentile(frames.ms, 99),
                bench::largest(frames.ms), TurnProbe::countOver(frames.ms, 16), bench::median(frames.cpuMs),
                bench::largest(frames.cpuMs), TurnProbe::countOver(frames.cpuMs, 16));
}

// What a frame of our layer alone costs: the layer drawn on the map's current view into an image.
bench::Sample layerRender(StationMapWidget* map) {
    QImage image(map->map()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    Marble::GeoPainter painter(&image, map->map()->viewport(), map->map()->mapQuality());
    QElapsedTimer timer;
    const double cpu = TurnProbe::threadCpuMs();
    timer.start();
    map->layer()->render(&painter, map->map()->viewport(), QStringLiteral("HOVERS_ABOVE_SURFACE"), nullptr);
    return {double(timer.nsecsElapsed()) / 1e6, TurnProbe::threadCpuMs() - cpu};
}

// Frames drawn by the program moving the view, each painted at once: a pan around the stations,
// then zooming in and out as far as a user would go.
struct Scripted {
    bench::Samples pan, zoom, layer;
};

void script(StationMapWidget* map, Scripted& out, PaintTimer& timer, bool withLayer) {
    Marble::MarbleWidget* marble = map->map();
    const int startZoom = marble->zoom();
    const qreal lon = marble->centerLongitude();
    const qreal lat = marble->centerLatitude();
    const auto frame = [&](bench::Samples& into) {
        timer.frames = {};
        marble->repaint();
        for (std::size_t i = 0; i < timer.frames.ms.size(); ++i)
            into.add({timer.frames.ms[i], timer.frames.cpuMs[i]});
        if (withLayer)
            out.layer.add(layerRender(map));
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
    bench::Samples drag, wheel, dragTurns, wheelTurns;
};

void byHand(StationMapWidget* map, ByHand& out, PaintTimer& timer) {
    Marble::MarbleWidget* marble = map->map();
    const int startZoom = marble->zoom();
    const qreal lon = marble->centerLongitude();
    const qreal lat = marble->centerLatitude();
    const QPoint centre = marble->rect().center();
    TurnProbe probe;
    const auto settle = [] { runUntil([] { return false; }, 600); }; // Marble's still frame after moving
    // Four drags, 30 moves of 8 px each, in the four directions.
    timer.frames = {};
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
    out.dragTurns = {probe.gapsMs(), probe.cpuMs()};

    // The wheel: ten notches in, twenty out, ten in, 40 ms apart, over a point off the centre.
    timer.frames = {};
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
    out.wheelTurns = {probe.gapsMs(), probe.cpuMs()};
    marble->setZoom(startZoom);
    marble->centerOn(lon, lat);
    marble->repaint();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    // Marble's map quality (0 outline to 4 print) for still views and for moving ones, to try others.
    const int stillQuality = argc > 3 ? std::atoi(argv[3]) : -1;
    const int movingQuality = argc > 4 ? std::atoi(argv[4]) : -1;
    bench::StationStep step;
    if (!step.start(count, 1000) || !step.fill()) // one station in a thousand without a place
        return 1;

    // The map shown in a window of a usual size. Its first opening: from the button to the map
    // drawn, with everything the map brings up (QtWebEngine among it) started on the way.
    QElapsedTimer opening;
    opening.start();
    step.child<QToolButton>("m_button_map")->click();
    // The map from its plugin, looked into: this benchmark is built with the plugin's headers, and
    // calls nothing of it but inline and virtual members.
    auto* map = static_cast<StationMapWidget*>(step.child<QWidget>("m_station_map"));
    if (!map || !runUntil([&] { return map->isVisible(); }, 5000)) {
        std::fprintf(stderr, "map not shown\n");
        return 1;
    }
    runUntil([&] { return map->drawnCount() > 0 && map->map()->renderStatus() == Marble::Complete; }, 10000);
    std::printf("first opening of the map, from the button to the map drawn: %.0f ms\n",
                double(opening.nsecsElapsed()) / 1e6);
    runUntil([] { return false; }, 200); // the window grows for the map
    step.page()->resize(1200, 800);
    auto* splitter = step.child<QSplitter>("m_splitter_stations");
    splitter->setSizes({500, splitter->width() - 500});
    runUntil([&] { return map->map()->renderStatus() == Marble::Complete; }, 10000);
    runUntil([] { return false; }, 500);
    Marble::MarbleWidget* marble = map->map();
    if (stillQuality >= 0)
        marble->setMapQualityForViewContext(Marble::MapQuality(stillQuality), Marble::Still);
    if (movingQuality >= 0)
        marble->setMapQualityForViewContext(Marble::MapQuality(movingQuality), Marble::Animation);
    std::printf("map quality: still %d, moving %d\n", int(marble->mapQuality(Marble::Still)),
                int(marble->mapQuality(Marble::Animation)));
    std::printf("stations listed: %d, %d without a place; map %dx%d in a %dx%d window, zoom %d\n",
                step.expectedRows(), map->missingCount(), marble->width(), marble->height(),
                step.page()->width(), step.page()->height(), marble->zoom());
    std::printf("stations on screen in the first view: %d\n", map->drawnCount());

    PaintTimer timer(marble);
    Scripted scripted;
    for (int round = 0; round < rounds; ++round)
        script(map, scripted, timer, true);
    ByHand hand;
    byHand(map, hand, timer);
    Scripted bare;
    ByHand bareHand;
    marble->removeLayer(map->layer());
    for (int round = 0; round < rounds; ++round)
        script(map, bare, timer, false);
    byHand(map, bareHand, timer);
    marble->addLayer(map->layer());

    std::printf("frames (paint events of the map, wall clock):\n");
    printFrames("pan, centre moved 15 px and repaint", scripted.pan);
    printFrames("zoom, a step in or out and repaint", scripted.zoom);
    printFrames("pan without our layer", bare.pan);
    printFrames("zoom without our layer", bare.zoom);
    printFrames("drag with the mouse (all paints)", hand.drag);
    printFrames("wheel (all paints)", hand.wheel);
    printFrames("drag without our layer", bareHand.drag);
    printFrames("wheel without our layer", bareHand.wheel);
    std::printf("our layer's render() alone, on the same views:\n");
    printFrames("stations layer", scripted.layer);
    std::printf("longest event loop turns while the user moves the map:\n");
    printFrames("dragging", hand.dragTurns);
    printFrames("turning the wheel", hand.wheelTurns);
    printFrames("dragging without our layer", bareHand.dragTurns);
    printFrames("turning the wheel without our layer", bareHand.wheelTurns);

    // The table's actions, the map redrawing on each: the longest turn from the action on.
    TurnProbe probe;
    const auto longestTurn = [&](const std::function<void()>& work) {
        probe.start();
        QTimer::singleShot(0, &app, work);
        runUntil([] { return false; }, 80);
        probe.stop();
        return bench::Sample{probe.longestMs(), probe.busiestCpuMs()};
    };
    bench::TableActions actions;
    for (int round = 0; round < rounds; ++round) {
        if (round > 0 && !step.fill())
            return 1;
        runUntil([] { return false; }, 200);
        step.act(longestTurn, actions);
    }
    bench::printActions(
        actions, "map shown; median of the longest event loop turn of each and of the most CPU in one turn");
    return 0;
}
