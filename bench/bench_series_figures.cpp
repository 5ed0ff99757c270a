// The series view's figures of 30 and 100 years of the stand-in's daily rainfall and flow: the time
// to compute every figure (core only), to fill the figures part and paint its first tab, or every
// tab (each is filled when first shown), and to change the year's first month. Goal: the figures of
// a 100-year series within 100 ms. Run under a display (xvfb-run -a build/bench_series_figures).
//
// usage: bench_series_figures [REPEATS]   (default 9; medians are printed)
#include "BenchTiming.h"
#include "app/Translation.h"
#include "figures/SeriesFigures.h"
#include "series/SeriesFileReader.h"
#include "seriesview/SeriesFiguresWidget.h"
#include "settings/UserSettings.h"
#include "support/SeriesFixtures.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Every figure the view shows, as the core computes them.
void computeAll(const std::vector<DayValue>& values, SeriesKind kind) {
    const FigureOptions options;
    const auto months = monthFigures(values, kind, options);
    const auto years = yearFigures(values, kind, options);
    const auto curve = durationCurve(values, options);
    // An empty result is only reported on stderr; the timing goes on and its figure is still
    // printed.
    if (months.empty() || years.empty() || curve.points.empty())
        std::fprintf(stderr, "no figures\n");
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    loadTranslationPackage(QStringLiteral("en_US"));
    UserSettings::setFile(QString()); // nothing remembered: years from January
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const DemoData data(standInHistory(100));
    const std::string rainfallCode = firstStandInStation(data, DemoStationType::Rainfall);
    const std::string flowCode = firstStandInStation(data, DemoStationType::Flow);
    SeriesFiguresWidget widget;
    widget.resize(560, 700);
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return 1;
    auto* tabs = widget.findChild<QTabWidget*>(QStringLiteral("m_tabs"));
    auto* yearStart = widget.findChild<QComboBox*>(QStringLiteral("m_combo_year_start"));

    std::printf("series view figures, part %dx%d, %d repeats (medians); load average %s\n", widget.width(),
                widget.height(), repeats, qPrintable(loadAverage()));
    std::printf("goal: the figures of a 100-year series <= 100 ms\n");
    std::printf("  %-44s %17s\n", "ms, wall / cpu", "");
    for (int years : {30, 100}) {
        QTemporaryDir folder;
        for (const auto& [code, kind, demoKind] :
             {std::make_tuple(rainfallCode, SeriesKind::Rainfall, DemoSeriesKind::Rainfall),
              std::make_tuple(flowCode, SeriesKind::Flow, DemoSeriesKind::Flow)}) {
            SeriesFile file;
            const QString path = writeAndReadStandInSeries(data, code, demoKind, years, folder.path(), file);
            if (path.isEmpty()) {
                std::fprintf(stderr, "cannot write or read the series file\n");
                return 1;
            }
            const bool flow = kind == SeriesKind::Flow;
            std::printf("%d years of %s (%zu days with a value)\n", years, flow ? "flow" : "rainfall",
                        file.values.size());
            printTime("computing every figure (core)",
                      measure(repeats, [&] { computeAll(file.values, kind); }), false);
            tabs->setCurrentIndex(0);
            printTime("filling the part, monthly bars painted",
                      measure(repeats,
                              [&] {
                                  widget.setSeries(path, file.stationCode, &file.values, kind);
                                  widget.repaint();
                              }),
                      years == 100);
            const int tabCount = flow ? 5 : 3;
            printTime("each tab shown and painted (all tabs)",
                      measure(repeats,
                              [&] {
                                  for (int tab = 0; tab < tabCount; ++tab) {
                                      tabs->setCurrentIndex(tab);
                                      widget.repaint();
                                  }
                              }),
                      false);
            tabs->setCurrentIndex(0);
            int month = 1;
            printTime("another first month of the year",
                      measure(repeats,
                              [&] {
                                  month = month % 12 + 1;
                                  yearStart->setCurrentIndex(month - 1);
                                  widget.repaint();
                              }),
                      false);
        }
    }
    return 0;
}
