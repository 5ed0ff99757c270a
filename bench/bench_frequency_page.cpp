// The series view's Frequency page of 30 years of the stand-in's daily flow (7-day minima and
// maxima) and rainfall (maxima): the time to compute its rows with the 90 % intervals of every
// distribution (core only), and to draw the page with the band of one distribution, from the series
// set to the page painted; then another band chosen. Goal: the page of a 30-year flow series with its
// band within 100 ms. Run under a display (xvfb-run -a build/bench_frequency_page).
//
// usage: bench_frequency_page [REPEATS]   (default 9; medians are printed)
#include "BenchTiming.h"
#include "app/Translation.h"
#include "frequency/FrequencyAnalysis.h"
#include "series/SeriesFileReader.h"
#include "seriesview/FrequencyPage.h"
#include "settings/UserSettings.h"
#include "support/SeriesFixtures.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    loadTranslationPackage(QStringLiteral("en_US"));
    UserSettings::setFile(QString());
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const int years = 30;
    const DemoData data(standInHistory(years));
    const std::string rainfallCode = firstStandInStation(data, DemoStationType::Rainfall);
    const std::string flowCode = firstStandInStation(data, DemoStationType::Flow);
    FrequencyPage page;
    page.resize(880, 760);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return 1;
    auto* band = page.findChild<QComboBox*>(QStringLiteral("m_combo_band"));
    std::printf("Frequency page %dx%d, %d repeats (medians); load average %s\n", page.width(), page.height(),
                repeats, qPrintable(loadAverage()));
    std::printf("goal: the page of a 30-year flow series with its band <= 100 ms\n");
    std::printf("  %-52s %17s\n", "ms, wall / cpu", "");
    QTemporaryDir folder;
    for (const auto& [code, kind, demoKind, series] :
         {std::make_tuple(flowCode, SeriesKind::Flow, DemoSeriesKind::Flow, FrequencySeries::Minima),
          std::make_tuple(flowCode, SeriesKind::Flow, DemoSeriesKind::Flow, FrequencySeries::Maxima),
          std::make_tuple(rainfallCode, SeriesKind::Rainfall, DemoSeriesKind::Rainfall,
                          FrequencySeries::Maxima)}) {
        SeriesFile file;
        const QString path = writeAndReadStandInSeries(data, code, demoKind, years, folder.path(), file);
        if (path.isEmpty()) {
            std::fprintf(stderr, "cannot write or read the series file\n");
            return 1;
        }
        const bool flow = kind == SeriesKind::Flow;
        const bool minima = series == FrequencySeries::Minima;
        std::printf("%d years of %s, %s (%zu days with a value)\n", years, flow ? "flow" : "rainfall",
                    minima ? "7-day minima" : "maxima", file.values.size());
        FrequencyOptions options;
        options.series = series;
        options.confidence = 0.9;
        printTime("rows with 90 % intervals, every distribution (core)",
                  measure(repeats, [&] { frequencyAnalysis(file.values, kind, options); }), false, 52);
        page.setSeries(file.stationCode, &file.values, kind);
        page.setAnnualSeries(series);
        printTime("the page drawn with its band, from the series set",
                  measure(repeats,
                          [&] {
                              page.setSeries(file.stationCode, &file.values, kind);
                              page.draw();
                              page.repaint();
                          }),
                  flow && minima, 52);
        int choice = 0;
        printTime("another distribution's band",
                  measure(repeats,
                          [&] {
                              choice = choice % (band->count() - 1) + 1;
                              band->setCurrentIndex(choice);
                              page.repaint();
                          }),
                  false, 52);
    }
    return 0;
}
