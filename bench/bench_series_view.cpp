// The series view with 30 and 100 years of the stand-in's daily rainfall and flow: the time from
// creating the window (the file read and its statistics included) to its first painted plot, and
// the time one wheel step takes to zoom and repaint. For comparison, the same with a plain Qt Charts
// line series holding every day. And 100 years of rainfall with 900 flags on 800 days against
// the same series without any (goal: at most 100 ms more to open). Run under a display
// (xvfb-run -a build/bench_series_view).
//
// usage: bench_series_view [REPEATS]   (default 9; medians are printed, the first open separately)
#include "app/Translation.h"
#include "seriesview/SeriesChartView.h"
#include "seriesview/SeriesViewWindow.h"
#include "support/SeriesFixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace QtCharts;

namespace {

const QSize windowSize(1100, 780);

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Wall and CPU time of this process: on a machine that other work keeps busy, CPU time tells more.
struct Stopwatch {
    QElapsedTimer wall;
    double cpuStart = cpu();
    Stopwatch() { wall.start(); }
    static double cpu() { return double(std::clock()) * 1e3 / CLOCKS_PER_SEC; }
    double wallMs() const { return double(wall.nsecsElapsed()) / 1e6; }
    double cpuMs() const { return cpu() - cpuStart; }
};

struct Time {
    double wall;
    double cpu;
};

Time median(const std::vector<Time>& times) {
    std::vector<double> walls, cpus;
    for (const Time& time : times) {
        walls.push_back(time.wall);
        cpus.push_back(time.cpu);
    }
    return {median(walls), median(cpus)};
}

Time highest(const std::vector<Time>& times) {
    Time top{0, 0};
    for (const Time& time : times)
        top = {std::max(top.wall, time.wall), std::max(top.cpu, time.cpu)};
    return top;
}

void wheel(QWidget* target, const QPoint& at, int steps) {
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// Creates the window and waits for the plot's first paint; the time it took.
Time openOnce(const QString& path, SeriesKind kind, SeriesViewWindow** kept = nullptr) {
    const Stopwatch timer;
    auto* window = new SeriesViewWindow(path, kind);
    window->resize(windowSize);
    QEventLoop loop;
    QObject::connect(window->findChild<SeriesChartView*>(), &SeriesChartView::paintedSignal, &loop,
                     &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    window->show();
    loop.exec();
    const Time elapsed{timer.wallMs(), timer.cpuMs()};
    if (kept)
        *kept = window;
    else
        delete window;
    return elapsed;
}

// Wheel steps in and back out at the plot's middle, each with its repaint; the time per step.
template <typename Wheel> std::vector<Time> wheelSteps(QWidget* viewport, Wheel step) {
    std::vector<Time> times;
    for (int direction : {1, -1}) {
        for (int i = 0; i < 20; ++i) {
            const Stopwatch timer;
            step(direction);
            viewport->repaint();
            times.push_back({timer.wallMs(), timer.cpuMs()});
        }
    }
    return times;
}

struct Figures {
    Time firstOpen;
    Time open;
    Time wheelMedian;
    Time wheelHighest;
};

Figures measureView(const QString& path, SeriesKind kind, int repeats) {
    Figures figures{};
    figures.firstOpen = openOnce(path, kind);
    std::vector<Time> opens;
    for (int i = 0; i < repeats; ++i)
        opens.push_back(openOnce(path, kind));
    figures.open = median(opens);

    SeriesViewWindow* window = nullptr;
    openOnce(path, kind, &window);
    auto* chart = window->findChild<SeriesChartView*>();
    const QPoint middle = chart->plotArea().center().toPoint();
    const auto times =
        wheelSteps(chart->viewport(), [&](int direction) { wheel(chart->viewport(), middle, direction); });
    figures.wheelMedian = median(times);
    figures.wheelHighest = highest(times);
    delete window;
    return figures;
}

// Every day as a point of one QLineSeries on a date axis, as Qt Charts is used most simply; gaps
// would need a series per run of days, so this is the easiest case.
Figures measurePlainLineSeries(const QString& path, int repeats) {
    SeriesFile file;
    SeriesReadError error;
    readSeriesFile(path, file, error);
    const auto build = [&file] {
        auto* series = new QLineSeries;
        QVector<QPointF> points;
        points.reserve(int(file.values.size()));
        for (const DayValue& value : file.values)
            points.append(
                QPointF(double(QDateTime(value.date().startOfDay()).toMSecsSinceEpoch()), value.value));
        series->replace(points);
        auto* chart = new QChart;
        chart->legend()->hide();
        chart->addSeries(series);
        auto* time = new QDateTimeAxis;
        time->setFormat(QStringLiteral("yyyy"));
        chart->addAxis(time, Qt::AlignBottom);
        series->attachAxis(time);
        auto* values = new QValueAxis;
        chart->addAxis(values, Qt::AlignLeft);
        series->attachAxis(values);
        auto* view = new QChartView(chart);
        view->resize(windowSize.width(), 440);
        return view;
    };
    const auto openPlain = [&] {
        const Stopwatch timer;
        QChartView* view = build();
        view->show();
        view->viewport()->repaint();
        return std::make_pair(Time{timer.wallMs(), timer.cpuMs()}, view);
    };
    Figures figures{};
    auto [first, firstView] = openPlain();
    figures.firstOpen = first;
    delete firstView;
    std::vector<Time> opens;
    for (int i = 0; i < repeats; ++i) {
        auto [elapsed, view] = openPlain();
        opens.push_back(elapsed);
        delete view;
    }
    figures.open = median(opens);
    auto [elapsed, view] = openPlain();
    Q_UNUSED(elapsed)
    const auto times =
        wheelSteps(view->viewport(), [&](int direction) { view->chart()->zoom(direction > 0 ? 1.25 : 0.8); });
    figures.wheelMedian = median(times);
    figures.wheelHighest = highest(times);
    delete view;
    return figures;
}

void print(const char* what, const Figures& f, bool goals) {
    std::printf("  %-33s %7.1f /%6.1f %7.1f /%6.1f %7.2f /%6.2f %7.2f /%6.2f%s\n", what, f.firstOpen.wall,
                f.firstOpen.cpu, f.open.wall, f.open.cpu, f.wheelMedian.wall, f.wheelMedian.cpu,
                f.wheelHighest.wall, f.wheelHighest.cpu,
                !goals                                           ? ""
                : f.open.wall <= 100 && f.wheelMedian.wall <= 16 ? "  goals met"
                : f.open.cpu <= 100 && f.wheelMedian.cpu <= 16   ? "  goals met in CPU time"
                                                                 : "  goal MISSED");
}

} // namespace

QString loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly)
               ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
               : QString();
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // From the build folder, as the program's texts are read there.
    loadTranslationPackage(QStringLiteral("en_US"));
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    // The program has its main window up before any view opens: fonts and style are loaded by then.
    QLabel stand(QStringLiteral("Orvalis"));
    stand.show();
    if (!QTest::qWaitForWindowExposed(&stand))
        return 1;
    const DemoData data(standInHistory(100));
    const std::string rainfallCode = firstStandInStation(data, DemoStationType::Rainfall);
    const std::string flowCode = firstStandInStation(data, DemoStationType::Flow);
    std::printf("series view, window %dx%d, %d repeats (medians; 'first open' is the first view of its kind "
                "in the process)\n",
                windowSize.width(), windowSize.height(), repeats);
    std::printf("goals: open <= 100 ms, wheel step <= 16 ms (30 years); load average %s\n",
                qPrintable(loadAverage()));
    std::printf("  %-33s %15s %15s %15s %15s\n", "ms, wall / cpu", "first open", "open", "wheel step",
                "slowest step");
    for (int years : {30, 100}) {
        QTemporaryDir yearsFolder;
        const QString rainfall =
            writeStandInSeries(data, rainfallCode, DemoSeriesKind::Rainfall, years, yearsFolder.path());
        const QString flow =
            writeStandInSeries(data, flowCode, DemoSeriesKind::Flow, years, yearsFolder.path());
        if (rainfall.isEmpty() || flow.isEmpty()) {
            std::fprintf(stderr, "cannot write the series files\n");
            return 1;
        }
        std::printf("%d years (%s: %lld bytes)\n", years, qPrintable(QFileInfo(rainfall).fileName()),
                    QFileInfo(rainfall).size());
        print("view, rainfall", measureView(rainfall, SeriesKind::Rainfall, repeats), years == 30);
        print("view, flow", measureView(flow, SeriesKind::Flow, repeats), years == 30);
        print("plain QLineSeries, flow, no gaps", measurePlainLineSeries(flow, repeats), false);
    }
    // Flags: every year a negative day, a limit, a flat run of five days and an accumulated day.
    QTemporaryDir flagsFolder;
    const QString clean = writeFlaggedRainfall(flagsFolder.path(), QStringLiteral("clean"), 100, false);
    const QString flagged = writeFlaggedRainfall(flagsFolder.path(), QStringLiteral("flagged"), 100, true);
    if (clean.isEmpty() || flagged.isEmpty()) {
        std::fprintf(stderr, "cannot write the series files\n");
        return 1;
    }
    std::printf("100 years of rainfall, without and with flags\n");
    const Figures without = measureView(clean, SeriesKind::Rainfall, repeats);
    const Figures with = measureView(flagged, SeriesKind::Rainfall, repeats);
    print("view, no day flagged", without, false);
    print("view, 900 flags on 800 days", with, false);
    const double more = with.open.wall - without.open.wall;
    std::printf("  flags add %.1f ms wall, %.1f ms cpu to the opening: %s\n", more,
                with.open.cpu - without.open.cpu,
                more <= 100                               ? "goal met"
                : with.open.cpu - without.open.cpu <= 100 ? "goal met in CPU time"
                                                          : "goal MISSED");
    return 0;
}
