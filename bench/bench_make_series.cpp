// Writes .srs files of the stand-in's stations, the same values a download from it would save, for
// the benchmarks of what reads them (bench/summary.sh).
//
// usage: bench_make_series FOLDER [COUNT] [YEARS]   (default 1000 files of 30 years up to 2024)
#include "support/SeriesFixtures.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_make_series FOLDER [COUNT] [YEARS]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int count = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int years = argc > 3 ? std::atoi(argv[3]) : 30;
    if (count < 1 || years < 1 || years > 200 || !QDir().mkpath(folder)) {
        std::fprintf(stderr, "bench_make_series: bad arguments\n");
        return 2;
    }
    DemoDataConfig config = standInHistory(years);
    config.stations = count;
    const DemoData data(config);
    int written = 0;
    for (const DemoStation& station : data.stations()) {
        if (written == count)
            break;
        const auto kind =
            station.type == DemoStationType::Flow ? DemoSeriesKind::Flow : DemoSeriesKind::Rainfall;
        if (!writeStandInSeries(data, station.code, kind, years, folder).isEmpty())
            ++written;
    }
    std::printf("%d files of %d years in %s\n", written, years, qPrintable(folder));
    return written == count ? 0 : 1;
}
