// Writes a downloaded series as "<folder>/<station code>.srs".
#ifndef ORVALIS_SERIESFILEWRITER_H
#define ORVALIS_SERIESFILEWRITER_H

#include "model/DateSeries.h"
#include "model/DayValue.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string>
#include <vector>

struct DownloadedSeries {
    DateSeries* series; // not owned
    std::string stationCode;
};

// Length of the UTF-8 sequence at `at`; 0 when the bytes there are none (a stray continuation byte,
// a cut or overlong sequence, a surrogate, beyond U+10FFFF).
std::size_t utf8SequenceLength(const std::string& text, std::size_t at);

// A station code that can name a file in the chosen folder and nowhere else: valid UTF-8, no path
// separators or control bytes, not "." or "..".
bool isUsableStationCode(const std::string& code);

// The path a series of that station goes to; empty for an unusable code.
QString seriesFilePath(const QString& folder, const std::string& stationCode);

// "%g" with six digits in the C locale, the exponent with its sign and at least three digits.
QByteArray formatSeriesValue(double value);

// One line of a file: the date, a tab, the value's text, CR LF.
void appendSeriesLine(QByteArray& content, const QDate& date, const QByteArray& valueText);

// The file's bytes: "dd/MM/yyyy", a tab, the value, CR LF; one line per day with a value.
QByteArray seriesFileContent(const DateSeries& series);
// The same of days in ascending order, one value per day.
QByteArray seriesFileContent(const std::vector<DayValue>& days);
// A series' days with a value, ascending.
std::vector<DayValue> seriesDays(const DateSeries& series);

// True only when the whole file was written and moved into place. On any failure an existing
// file is left as it was, no partial file remains, and the system's reason goes to reason.
bool writeSeriesFile(const DownloadedSeries& downloaded, const QString& folder, QString* reason = nullptr);
// The same for a file's bytes made elsewhere (a merge).
bool writeSeriesBytes(const QString& path, const QByteArray& content, QString* reason = nullptr);
// The same of days in ascending order, one value per day.
bool writeSeriesFile(const std::vector<DayValue>& days, const std::string& stationCode, const QString& folder,
                     QString* reason = nullptr);

// Why no series file could be written into that folder, in the system's words ("permission
// denied"); empty when a file can be created there. Tries with a temporary file, which it removes.
QString folderWriteProblem(const QString& folder);

#endif // ORVALIS_SERIESFILEWRITER_H
