/*
 * Writes small folders of station files, and the record that describes them, for tests to read.
 * Values are computed from the date alone or from the date and station, so the content is the same
 * on every run and a test can work out what to expect. Series text is built up in memory one line
 * per day, written as a file, and the folder's record is written last. The folder writers return
 * false at the first write that fails and leave behind what was already there.
 */
#include "FolderFixtures.h"

#include "run/FolderRecord.h"
#include "series/SeriesFileWriter.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Span = std::pair<QDate, QDate>;

// Both ends of a span are included. Days between two spans get no line at all, which is how a gap
// is made. Spans are written in the order given, so they must be listed by date.
bool writeSpans(const QString& path, const std::vector<Span>& spans) {
    QByteArray content;
    for (const auto& [first, last] : spans) {
        for (QDate date = first; date <= last; date = date.addDays(1))
            appendSeriesLine(content, date, formatSeriesValue(fixtureValue(date)));
    }
    return writeSeriesBytes(path, content);
}

bool writeBytes(const QString& path, const QByteArray& content) {
    QFile file(path);
    // Comparing the count with the size makes a short write a failure too.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A rainfall station's file and its entry in `record`, placed `km` along the equator.
bool writeEquatorStation(const QString& folder, FolderRecord& record, const QString& code,
                         const QString& name, double km, const QByteArray& content) {
    const QString file = code + QStringLiteral(".srs");
    if (!writeSeriesBytes(QDir(folder).filePath(file), content))
        return false;
    FolderRecordEntry entry;
    entry.kind = SeriesKind::Rainfall;
    entry.code = code;
    entry.name = name;
    entry.latitude = 0;
    entry.longitude = eastDegrees(km);
    // This changes only the caller's record in memory. It reaches the folder when the caller
    // writes the record, after all stations are in.
    record.set(file, entry);
    return true;
}

} // namespace

// One degree along the equator of a sphere of radius 6371 km is about 111.19 km, so 20 km gives
// about 0.18 degrees. It holds only at latitude 0, where these stations are placed.
double eastDegrees(double km) {
    return km / (6371.0 * M_PI / 180);
}

// Writes the record only, not the series files it names. The code is the first 8 characters of the
// name: "02000001.srs" gives "02000001".
bool writeFlowRecord(const QString& folder, const QStringList& files) {
    FolderRecord record;
    for (const QString& name : files) {
        FolderRecordEntry entry;
        entry.kind = SeriesKind::Flow;
        entry.code = name.left(8);
        record.set(name, entry);
    }
    return record.write(folder);
}

// The value tells its own day and month: 19 January gives 19.01 and 31 December 31.12. The year is
// not in it, so the same day has the same value every year.
double fixtureValue(const QDate& date) {
    return date.day() + date.month() / 100.0;
}

// Must be kept in step with the files that writeFixtureFolder writes from its spans. The malformed
// 02000009.srs is left out.
QStringList fixtureReadableFiles() {
    return {QStringLiteral("02000001.srs"), QStringLiteral("02000002.srs"), QStringLiteral("02000003.srs"),
            QStringLiteral("02000004.srs"), QStringLiteral("02000005.srs")};
}

bool writeFixtureFolder(const QString& folder, bool flowSecond) {
    if (!QDir().mkpath(folder))
        return false;
    const QDir dir(folder);
    const auto d = [](int y, int m, int day) { return QDate(y, m, day); };
    // One unbroken file, then one without the whole of 2002, one that starts on 19 January, one
    // that lacks the 19 days from 13 to 31 December 2001, and one that starts late and stops on 1
    // July 2004.
    const std::pair<const char*, std::vector<Span>> files[] = {
        {"02000001.srs", {{d(2001, 1, 1), d(2004, 12, 31)}}},
        {"02000002.srs", {{d(2001, 1, 1), d(2001, 12, 31)}, {d(2003, 1, 1), d(2003, 12, 31)}}},
        {"02000003.srs", {{d(2001, 1, 19), d(2002, 12, 31)}}},
        {"02000004.srs", {{d(2001, 1, 1), d(2001, 12, 12)}, {d(2002, 1, 1), d(2002, 12, 31)}}},
        {"02000005.srs", {{d(2003, 1, 1), d(2004, 7, 1)}}},
    };
    for (const auto& [name, spans] : files) {
        if (!writeSpans(dir.filePath(QString::fromLatin1(name)), spans))
            return false;
    }
    // Written as raw bytes because the content is broken on purpose: the third line has a date but
    // no tab and no value.
    if (!writeBytes(dir.filePath(QStringLiteral("02000009.srs")),
                    "01/01/2001\t1\r\n02/01/2001\t2\r\n03/01/2001\r\n") ||
        !writeBytes(dir.filePath(QStringLiteral("notes.txt")), "not a series\n"))
        return false;

    FolderRecord record;
    FolderRecordEntry full;
    full.kind = SeriesKind::Rainfall;
    full.output = QStringLiteral("Chuvas");
    full.code = QStringLiteral("02000001");
    full.name = QStringLiteral("Full station");
    full.latitude = -23.5;
    full.longitude = -46.625;
    full.from = YearMonth(2001, 1);
    full.to = YearMonth(2004, 12);
    full.written = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
    record.set(QStringLiteral("02000001.srs"), full);
    // A copy of the first entry, so the start month and the written time carry over. Its
    // coordinates are removed, which gives a station without a place.
    FolderRecordEntry gap = full;
    gap.kind = flowSecond ? SeriesKind::Flow : SeriesKind::Rainfall;
    gap.output = flowSecond ? QStringLiteral("Vazoes") : QStringLiteral("Chuvas");
    gap.code = QStringLiteral("02000002");
    gap.name = QStringLiteral("Gap station");
    gap.latitude.reset();
    gap.longitude.reset();
    gap.to = YearMonth(2003, 12);
    record.set(QStringLiteral("02000002.srs"), gap);
    // Only the first two files have an entry; the others are in the folder without one.
    return record.write(folder);
}

bool writeQualityFixtureFolder(const QString& folder) {
    if (!QDir().mkpath(folder))
        return false;
    struct Station {
        const char* code;
        const char* name;
        double factor;
        double factorFrom2007;
        double km;
    };
    // From 2007 the first station reads a third higher while its neighbours keep their factor, so
    // its ratio to them jumps once. A base value of 1.2 becomes 1.6 there.
    const Station stations[] = {{"03000001", "Moved gauge", 1, 4.0 / 3, 0},
                                {"03000002", "Near", 0.8, 0.8, 20},
                                {"03000003", "Farther", 1.2, 1.2, 45},
                                {"03000004", "Far away", 1, 1, 900}};
    FolderRecord record;
    for (const Station& station : stations) {
        const QString code = QString::fromLatin1(station.code);
        QByteArray content;
        for (QDate date(2001, 1, 1); date.year() <= 2012; date = date.addDays(1)) {
            // The base runs through 1.0 to 1.4 in a five-day cycle taken from the date, so all
            // stations rise and fall together and differ by their factor.
            double value = (1 + double(date.toJulianDay() % 5) / 10) *
                           (date.year() < 2007 ? station.factor : station.factorFrom2007);
            // One negative day, then three equal days in a row, which the cycle itself never
            // gives.
            if (code == QLatin1String("03000001")) {
                if (date == QDate(2003, 3, 3))
                    value = -1;
                else if (date >= QDate(2005, 5, 5) && date <= QDate(2005, 5, 7))
                    value = 2;
            }
            // The far station has no lines for 2010, three equal days in 2008 and a single day of
            // 600 in 2004.
            if (code == QLatin1String("03000004")) {
                if (date.year() == 2010)
                    continue;
                if (date >= QDate(2008, 8, 8) && date <= QDate(2008, 8, 10))
                    value = 2;
                else if (date == QDate(2004, 4, 4))
                    value = 600;
            }
            appendSeriesLine(content, date, formatSeriesValue(value));
        }
        if (!writeEquatorStation(folder, record, code, QString::fromLatin1(station.name), station.km,
                                 content))
            return false;
    }
    return record.write(folder);
}

bool writeIsolatedFixtureFolder(const QString& folder) {
    if (!QDir().mkpath(folder))
        return false;
    const std::pair<const char*, double> stations[] = {
        {"04000001", 0}, {"04000002", 10}, {"04000003", 20}, {"04000004", 29}};
    FolderRecord record;
    for (const auto& [station, km] : stations) {
        const QString code = QString::fromLatin1(station);
        QByteArray content;
        for (QDate date(2001, 1, 1); date.year() == 2001; date = date.addDays(1)) {
            double value = 1 + double(date.toJulianDay() % 5) / 10;
            // On this one day the first station has 50 and the other three 0. On all other days
            // the four agree.
            if (date == QDate(2001, 6, 15))
                value = code == QLatin1String("04000001") ? 50 : 0;
            appendSeriesLine(content, date, formatSeriesValue(value));
        }
        if (!writeEquatorStation(folder, record, code, QStringLiteral("Isolated %1 km").arg(km), km, content))
            return false;
    }
    return record.write(folder);
}
