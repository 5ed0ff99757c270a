// Writes .srs files of the stand-in's stations, the same values a download from it would save, for
// the benchmarks of what reads them (bench/summary.sh). With KIND, the files of that kind's
// stations only.
//
// usage: bench_make_series FOLDER [COUNT] [YEARS] [rainfall|flow]
//        (default 1000 files of 30 years up to 2024, of either kind)
#include "support/SeriesFixtures.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_make_series FOLDER [COUNT] [YEARS] [rainfall|flow]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int count = argc > 2 ? std::atoi(argv[2]) : 1000;
    const int years = argc > 3 ? std::atoi(argv[3]) : 30;
    const QByteArray only = argc > 4 ? QByteArray(argv[4]) : QByteArray();
    if (count < 1 || years < 1 || years > 200 || (!only.isEmpty() && only != "rainfall" && only != "flow") ||
        !QDir().mkpath(folder)) {
        std::fprintf(stderr, "bench_make_series: bad arguments\n");
        return 2;
    }
    DemoDataConfig config = standInHistory(years);
    config.stations = only.isEmpty() ? count : count * 3; // about half the stations are of each kind
    const DemoData data(config);
    int written = 0;
    for (const DemoStation& station : data.stations()) {
        if (written == count)
            break;
        const auto kind =
            station.type == DemoStationType::Flow ? DemoSeriesKind::Flow : DemoSeriesKind::Rainfall;
        if (!only.isEmpty() && (only == "flow") != (kind == DemoSeriesKind::Flow))
            continue;
        if (!writeStandInSeries(data, station.code, kind, years, folder).isEmpty())
            ++written;
    }
    std::printf("%d files of %d years in %s\n", written, years, qPrintable(folder));
    return written == count ? 0 : 1;
}
