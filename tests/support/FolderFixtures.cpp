#include "FolderFixtures.h"

#include "run/FolderRecord.h"
#include "series/SeriesFileWriter.h"

#include <QDir>
#include <QFile>

#include <utility>
#include <vector>

namespace {

using Span = std::pair<QDate, QDate>;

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
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

double fixtureValue(const QDate& date) {
    return date.day() + date.month() / 100.0;
}

QStringList fixtureReadableFiles() {
    return {QStringLiteral("02000001.srs"), QStringLiteral("02000002.srs"), QStringLiteral("02000003.srs"),
            QStringLiteral("02000004.srs"), QStringLiteral("02000005.srs")};
}

bool writeFixtureFolder(const QString& folder, bool flowSecond) {
    if (!QDir().mkpath(folder))
        return false;
    const QDir dir(folder);
    const auto d = [](int y, int m, int day) { return QDate(y, m, day); };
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
    FolderRecordEntry gap = full;
    gap.kind = flowSecond ? SeriesKind::Flow : SeriesKind::Rainfall;
    gap.output = flowSecond ? QStringLiteral("Vazoes") : QStringLiteral("Chuvas");
    gap.code = QStringLiteral("02000002");
    gap.name = QStringLiteral("Gap station");
    gap.latitude.reset();
    gap.longitude.reset();
    gap.to = YearMonth(2003, 12);
    record.set(QStringLiteral("02000002.srs"), gap);
    return record.write(folder);
}
