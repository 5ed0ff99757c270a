// .srs files of the stand-in's synthetic series, for the series view's tests, screenshots and
// benchmarks: the same values a download from the stand-in would save.
#ifndef ORVALIS_SERIESFIXTURES_H
#define ORVALIS_SERIESFIXTURES_H

#include "DemoData.h"
#include "series/SeriesFile.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <map>
#include <string>
#include <utility>
#include <vector>

// Writes `years` years up to December 2024 of that station as "<folder>/<code>.srs", leaving the
// days of each gap (first, last) out; the path, or "" when the file could not be written.
QString writeStandInSeries(const DemoData& data, const std::string& code, DemoSeriesKind kind, int years,
                           const QString& folder, const std::vector<std::pair<QDate, QDate>>& gaps = {});

// writeStandInSeries without gaps, then the file read back into `file`; the path, or "" when the file
// could not be written or read.
QString writeAndReadStandInSeries(const DemoData& data, const std::string& code, DemoSeriesKind kind,
                                  int years, const QString& folder, SeriesFile& file);

// Writes `years` years up to December 2024 of daily rainfall as "<folder>/<code>.srs": a rainy day in
// three, up to 80 mm, drawn with a fixed seed. With `flagged`, every year has days the quality rules
// flag: -1 mm on 3 March (negative), 600 mm on 10 June (limit), 12.4 mm from 1 to 5 August (flat),
// and 700 mm on 4 October after three missing days (accumulated and limit: the largest of each year). The
// path, or "" when the file could not be written.
QString writeFlaggedRainfall(const QString& folder, const QString& code, int years, bool flagged = true);

// A world whose history reaches back `years` years from December 2024.
DemoDataConfig standInHistory(int years);

// The code of the stand-in's first station of that type.
std::string firstStandInStation(const DemoData& data, DemoStationType type);

// What the program's file for these values holds, written here without the program's writer.
QByteArray expectedSeriesFile(const std::map<QDate, double>& values);

// A file's bytes, or "<missing>" when it cannot be read.
QByteArray readFileBytes(const QString& path);
// Makes the file hold these bytes; false when it cannot.
bool writeFileBytes(const QString& path, const QByteArray& bytes);

#endif // ORVALIS_SERIESFIXTURES_H
