// .srs files of the stand-in's synthetic series, for the series view's tests, screenshots and
// benchmarks: the same values a download from the stand-in would save.
#ifndef ORVALIS_SERIESFIXTURES_H
#define ORVALIS_SERIESFIXTURES_H

#include "DemoData.h"

#include <QDate>
#include <QString>

#include <string>
#include <utility>
#include <vector>

// Writes `years` years up to December 2024 of that station as "<folder>/<code>.srs", leaving the
// days of each gap (first, last) out; the path, or "" when the file could not be written.
QString writeStandInSeries(const DemoData& data, const std::string& code, DemoSeriesKind kind, int years,
                           const QString& folder, const std::vector<std::pair<QDate, QDate>>& gaps = {});

// A world whose history reaches back `years` years from December 2024.
DemoDataConfig standInHistory(int years);

#endif // ORVALIS_SERIESFIXTURES_H
