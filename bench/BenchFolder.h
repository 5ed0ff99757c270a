// The benchmarks' folder of 1,000 stations x 30 years of daily rainfall, 1995 to 2024: a station in
// ten loses a whole year, every one loses short runs of days. Written once; an existing folder with
// the files is used again.
#ifndef ORVALIS_BENCHFOLDER_H
#define ORVALIS_BENCHFOLDER_H

#include "series/SeriesFileWriter.h"

#include <QDir>
#include <QRandomGenerator>

namespace bench_folder {

constexpr int stations = 1000;
constexpr int years = 30;

inline QString codeOf(int station) {
    return QStringLiteral("0%1").arg(3000000 + station);
}

// False when a file could not be written.
inline bool ensureFolder(const QString& folder) {
    QDir().mkpath(folder);
    if (QDir(folder).entryList({QStringLiteral("*.srs")}, QDir::Files).size() == stations)
        return true;
    QRandomGenerator random(29);
    for (int station = 0; station < stations; ++station) {
        QByteArray content;
        content.reserve(years * 366 * 20);
        const int lostYear = station % 10 == 0 ? 2000 + station % 20 : 0;
        int skip = 0;
        for (QDate date(2024 - years + 1, 1, 1); date.year() <= 2024; date = date.addDays(1)) {
            if (skip > 0 || date.year() == lostYear) {
                --skip;
                continue;
            }
            if (random.bounded(100) == 0)
                skip = int(random.bounded(10));
            const double value = random.bounded(3) == 0 ? random.bounded(800) / 10.0 : 0.0;
            appendSeriesLine(content, date, formatSeriesValue(value));
        }
        if (!writeSeriesBytes(QDir(folder).filePath(codeOf(station) + QStringLiteral(".srs")), content))
            return false;
    }
    return true;
}

} // namespace bench_folder

#endif // ORVALIS_BENCHFOLDER_H
