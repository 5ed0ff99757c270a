// The folder window over 1,000 stations x 30 years (BenchFolder.h): the time from creating it to the
// chart drawn with every file read, then to the column of flagged days filled, and the longest
// event-loop turn meanwhile; the chart's zoom, pan and hover, a frame each (the event handled and the
// chart repainted); the comparison of 12 stations x 30 years from the click to its first paint, and
// its wheel steps; a station's double-mass curve. The stations get places (in a record, unless the
// folder has one) for the isolated rule and the nearest references. Run under a display:
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/bench_folder_view [FOLDER]
#include "BenchFolder.h"
#include "TurnProbe.h"
#include "app/MainWidget.h"
#include "app/Translation.h"
#include "folderview/AvailabilityChart.h"
#include "folderview/CompareChart.h"
#include "folderview/CompareWindow.h"
#include "folderview/DoubleMassWindow.h"
#include "folderview/FolderWindow.h"
#include "net/BackgroundWork.h"
#include "run/FolderRecord.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double highest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

double elapsedMs(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// One frame: the event handled, then the widget painted at once. Its wall time, and the CPU time the
// thread used: on a loaded machine the one can be long because the thread waited for a core.
struct Frame {
    double wallMs;
    double cpuMs;
};

template <typename Send> Frame frame(QWidget* painted, Send send) {
    QElapsedTimer timer;
    timer.start();
    const double cpu = TurnProbe::threadCpuMs();
    send();
    painted->grab(); // a paint of the whole widget, exposed or not
    return {elapsedMs(timer), TurnProbe::threadCpuMs() - cpu};
}

void wheel(QWidget* target, const QPoint& at, int steps) {
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

void move(QWidget* target, const QPoint& at, Qt::MouseButtons buttons) {
    QMouseEvent event(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void report(const char* what, const std::vector<Frame>& frames) {
    std::vector<double> wall;
    std::vector<double> cpu;
    for (const Frame& one : frames) {
        wall.push_back(one.wallMs);
        cpu.push_back(one.cpuMs);
    }
    std::printf("%s: median %.2f ms, highest %.2f ms a frame over %zu frames (at most 16); CPU median %.2f "
                "ms, highest %.2f ms\n",
                what, median(wall), highest(wall), frames.size(), median(cpu), highest(cpu));
}

} // namespace

int main(int argc, char* argv[]) {
    keepFreedMemoryForReuse(); // as the program does
    QApplication application(argc, argv);
    loadTranslationPackage(QStringLiteral("en_US"));
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    if (!bench_folder::ensureFolder(folder)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(folder));
        return 1;
    }
    // Places for the isolated rule and the nearest references, 1,000 stations in a box of 3 x 3
    // degrees as bench/quality.sh puts them; a folder with a record of its own keeps it.
    if (FolderRecord::read(folder).isEmpty()) {
        FolderRecord record;
        QRandomGenerator random(7);
        for (int station = 0; station < bench_folder::stations; ++station) {
            FolderRecordEntry entry;
            entry.kind = SeriesKind::Rainfall;
            entry.code = bench_folder::codeOf(station);
            entry.latitude = -30 + 3 * random.generateDouble();
            entry.longitude = -53 + 3 * random.generateDouble();
            record.set(entry.code + QStringLiteral(".srs"), entry);
        }
        if (!record.write(folder)) {
            std::fprintf(stderr, "cannot write the record of %s\n", qPrintable(folder));
            return 1;
        }
    }

    // A folder is opened from the program's main window: it is up, fonts and style loaded, before.
    MainWidget main;
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return 1;
    main.grab();

    // Opening: every file read on the thread pool, the chart drawn; the window's own thread free.
    TurnProbe probe;
    probe.start();
    QElapsedTimer open;
    open.start();
    FolderWindow window(folder, &main);
    window.resize(1400, 900);
    window.show();
    AvailabilityChart* chart = window.chart();
    while (window.isReading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    chart->viewport()->repaint();
    const double openMs = elapsedMs(open);
    // Then the quality rules over every file, on the thread pool, and the column of flagged days.
    while (window.isChecking())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    chart->viewport()->repaint();
    const double checkedMs = elapsedMs(open);
    probe.stop();
    std::printf("folder of 1,000 x 30 years opened (all read, chart drawn): %.0f ms (at most 3000); longest "
                "event-loop turn %.1f ms (%.1f ms CPU), %td turns over 16 ms (at most 16, none); the busiest "
                "turn used %.1f ms CPU, %td turns over 16 ms CPU\n",
                openMs, probe.longestMs(), probe.cpuOfLongestMs(), probe.over(16), probe.busiestCpuMs(),
                TurnProbe::countOver(probe.cpuMs(), 16));
    std::printf("the flagged days' column filled (every rule; isolated among the stations the folder's "
                "record places): %.0f ms after opening, %.0f ms after the chart (the event-loop figures "
                "above include it)\n",
                checkedMs, checkedMs - openMs);
    for (size_t turn = 0; turn < probe.turns(); ++turn) {
        if (probe.cpuMs()[turn] > 16)
            std::printf("  a turn ending %.0f ms after the start used %.1f ms CPU (%.1f ms wall)\n",
                        probe.endsMs()[turn], probe.cpuMs()[turn], probe.gapsMs()[turn]);
    }

    window.findChild<QSpinBox*>(QStringLiteral("m_spin_min_years"))->setValue(0);
    QCoreApplication::processEvents();
    QWidget* viewport = chart->viewport();
    const QPoint middle(viewport->width() * 2 / 3, viewport->height() / 2);
    std::vector<Frame> zooms;
    for (int step = 0; step < 10; ++step)
        zooms.push_back(frame(viewport, [&] { wheel(viewport, middle, 1); }));
    for (int step = 0; step < 10; ++step)
        zooms.push_back(frame(viewport, [&] { wheel(viewport, middle, -1); }));
    report("chart zoom (wheel)", zooms);
    std::vector<Frame> pans;
    wheel(viewport, middle, 3);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, middle);
    for (int step = 1; step <= 20; ++step)
        pans.push_back(
            frame(viewport, [&] { move(viewport, middle + QPoint(step * 10, 0), Qt::LeftButton); }));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, middle + QPoint(200, 0));
    report("chart pan (drag)", pans);
    std::vector<Frame> hovers;
    for (int step = 0; step < 40; ++step)
        hovers.push_back(
            frame(&window, [&] { move(viewport, QPoint(300 + step * 17, 40 + step * 13), Qt::NoButton); }));
    report("chart hover (window repainted)", hovers);

    // Compare: 12 stations, from the click to the first paint.
    for (int row = 0; row < 12; ++row)
        chart->setTicked(chart->rows()[size_t(row)], true);
    QElapsedTimer compareTimer;
    compareTimer.start();
    CompareWindow* compare = window.compareTicked();
    compare->resize(1400, 800);
    compare->grab(); // painted once, whether or not the window system has shown it yet
    const double compareMs = elapsedMs(compareTimer);
    if (!QTest::qWaitForWindowExposed(compare))
        return 1;
    std::printf("compare of 12 x 30 years opened (files read, first paint): %.0f ms (at most 150)\n",
                compareMs);
    CompareChart* plot = compare->chart();
    const QPoint inside = plot->plotArea().center();
    std::vector<Frame> compareWheels;
    for (int step = 0; step < 10; ++step)
        compareWheels.push_back(frame(plot, [&] { wheel(plot, inside, 1); }));
    for (int step = 0; step < 10; ++step)
        compareWheels.push_back(frame(plot, [&] { wheel(plot, inside, -1); }));
    report("compare wheel", compareWheels);
    std::vector<Frame> compareHovers;
    for (int step = 0; step < 40; ++step)
        compareHovers.push_back(frame(
            compare, [&] { move(plot, QPoint(inside.x() - 200 + step * 10, inside.y()), Qt::NoButton); }));
    report("compare hover (window repainted)", compareHovers);
    delete compare;

    // A double-mass curve: every station's complete years read on the thread pool, the curve drawn.
    QElapsedTimer doubleMassTimer;
    doubleMassTimer.start();
    DoubleMassWindow* doubleMass = window.openDoubleMass();
    doubleMass->resize(1100, 700);
    while (doubleMass->isReading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    doubleMass->grab();
    std::printf("double mass of a station among 1,000 x 30 years (every file's years read, the curve "
                "drawn): %.0f ms; %d references\n",
                elapsedMs(doubleMassTimer), int(doubleMass->curve().references.size()));
    return 0;
}
