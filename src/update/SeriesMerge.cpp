#include "update/SeriesMerge.h"

#include "series/SeriesFileReader.h"
#include "series/SeriesFileWriter.h"
#include "series/SeriesLevels.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

StationOutcome failed(StationOutcome outcome, const QString& detail) {
    outcome.kind = StationOutcome::Kind::Failed;
    outcome.failure = Failure::of(FailureCause::CannotWrite, detail.toStdString());
    return outcome;
}

// The lines of a file before the window: written on as they are.
struct Kept {
    QByteArray bytes;
    int days = 0;
    int32_t firstDay = 0; // when days > 0
    int daysUpToEnd = 0;  // of `days`, those the missing share counts
};

// From the end of a file in ascending order: the offset of its first line whose day is `day` or
// later, that line and all after it in `tail`. -1 when a line on the way is no day: then only the
// whole file tells.
qint64 windowOffset(QFile& file, qint64 size, int32_t day, QByteArray& tail) {
    qint64 start = size;      // the file's offset of tail's first byte
    qint64 cursor = 0;        // in `tail`: the lines from here on are of `day` or later
    qint64 chunk = 16 * 1024; // some two years of lines; doubled while the window goes on
    tail.clear();
    for (;;) {
        if (cursor == 0 && start == 0)
            return 0;
        // The line that ends at `cursor` (its line end included) begins after the line end before it.
        const char* begin = tail.constData();
        const void* before = cursor > 1 ? ::memrchr(begin, '\n', std::size_t(cursor - 1)) : nullptr;
        if (!before && start > 0) {
            const qint64 from = std::max<qint64>(0, start - chunk);
            chunk *= 2;
            if (!file.seek(from))
                return -1;
            const QByteArray read = file.read(start - from);
            if (read.size() != start - from)
                return -1;
            tail.prepend(read);
            cursor += start - from;
            start = from;
            continue;
        }
        const qint64 lineStart = before ? static_cast<const char*>(before) - begin + 1 : 0;
        const char* text = begin + lineStart;
        if (start + lineStart == 0 && tail.startsWith("\xEF\xBB\xBF"))
            text += 3;
        const SeriesLine line = readSeriesLine(text, begin + cursor);
        if (line.kind == SeriesLine::BadDate)
            return -1;
        if (line.kind != SeriesLine::Blank && line.day < day) {
            tail.remove(0, int(cursor));
            return start + cursor;
        }
        cursor = lineStart;
    }
}

// Lines before the window, checked as the reader checks them and for their order but not read
// into a series: false when they would not read as ascending days before `first`.
bool keepLines(QByteArray bytes, const QDate& first, const QDate& end, Kept& kept) {
    SeriesLinesSkim skim;
    if (!skimSeriesLines(bytes.constData(), bytes.constData() + bytes.size(), end, skim) ||
        (skim.days > 0 && skim.last >= first))
        return false;
    kept.days = skim.days;
    if (skim.days > 0)
        kept.firstDay = int32_t(skim.first.toJulianDay());
    kept.daysUpToEnd = skim.daysUpTo;
    // The window's lines follow on a line of their own.
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += "\r\n";
    kept.bytes = std::move(bytes);
    return true;
}

// Notes the levels of the merged file beside it: the old record's outside the window, the answer's
// inside. Rewritten only when it changes. Without the answer's levels, no record.
void recordLevels(const QString& path, const QByteArray& content, const std::optional<SeriesLevels>& known,
                  const QDate& first, const QDate& last, const std::vector<DayValue>& answer,
                  const std::vector<DayLevel>& levels) {
    const QString levelsPath = seriesLevelsPath(path);
    if (levels.size() != answer.size()) {
        QFile::remove(levelsPath);
        return;
    }
    const SeriesLevels merged =
        known.value_or(SeriesLevels())
            .replacedWithin(int32_t(first.toJulianDay()), int32_t(last.toJulianDay()), answer, levels);
    const QByteArray record = seriesLevelsContent(content, merged);
    QFile old(levelsPath);
    if (old.open(QIODevice::ReadOnly) && old.size() == record.size() && old.readAll() == record)
        return;
    old.close();
    writeSeriesBytes(levelsPath, record);
}

enum class Read { Done, Whole, Failed };

// The quick way: the bytes before the window as they are, the window's lines read as days. `room`:
// what the window's lines may take, kept free after the bytes, which become the file's new content.
Read readTail(const QString& path, const QDate& first, const QDate& end, int room, Kept& kept,
              SeriesFile& window) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.size() > maximumSeriesFileSize)
        return Read::Whole;
    QByteArray tail;
    const qint64 offset = windowOffset(file, file.size(), int32_t(first.toJulianDay()), tail);
    if (offset < 0 || !file.seek(0))
        return Read::Whole;
    QByteArray before;
    before.reserve(int(offset) + tail.size() + room);
    before.resize(int(offset));
    if (file.read(before.data(), offset) != offset || !keepLines(std::move(before), first, end, kept))
        return Read::Whole;
    SeriesReadError error;
    if (!readSeriesBytes(tail, window, error, SeriesFileTexts::Keep) &&
        error.kind != SeriesReadError::NoValues)
        return Read::Whole;
    return Read::Done;
}

// The slow way, for files out of order or with lines their end does not tell: every day read, those
// before the window written anew. `window` holds the file's days from `windowStart` on.
Read readWhole(const QString& path, int32_t firstDay, int32_t endDay, Kept& kept, SeriesFile& window,
               std::size_t& windowStart, QString& problem) {
    SeriesReadError error;
    if (!readSeriesFile(path, window, error, SeriesFileTexts::Keep)) {
        if (error.kind == SeriesReadError::NoValues)
            return Read::Done;
        problem = seriesReadErrorText(path, error);
        return Read::Failed;
    }
    std::size_t index = 0;
    for (; index < window.values.size() && window.values[index].day < firstDay; ++index) {
        appendSeriesLine(kept.bytes, window.values[index].date(), window.text(index));
        if (window.values[index].day <= endDay)
            ++kept.daysUpToEnd;
    }
    kept.days = int(index);
    if (index > 0)
        kept.firstDay = window.values.front().day;
    windowStart = index;
    return Read::Done;
}

} // namespace

StationOutcome mergeSeriesFile(const std::vector<DayValue>& answer, const std::vector<DayLevel>& levels,
                               const QString& path, const QDate& first, const QDate& last,
                               StationOutcome outcome) {
    std::vector<std::pair<QDate, QByteArray>> fresh;
    for (const DayValue& day : answer) {
        const QDate date = day.date();
        if (date >= first && date <= last)
            fresh.emplace_back(date, formatSeriesValue(day.value));
    }
    if (fresh.empty()) {
        outcome.kind = StationOutcome::Kind::NoData;
        return outcome;
    }

    // Read before the file changes: it must still match the file it was written for.
    const std::optional<SeriesLevels> knownLevels = readSeriesLevels(path);
    const int32_t firstDay = int32_t(first.toJulianDay());
    const int32_t lastDay = int32_t(last.toJulianDay());
    // The share counts the file's days up to the last day asked for, or today when that is earlier.
    const QDate end = std::min(last, QDate::currentDate());
    const int32_t endDay = int32_t(end.toJulianDay());
    const int lineRoom = 24;
    Kept kept;
    SeriesFile window;
    std::size_t windowStart = 0;
    if (QFileInfo::exists(path) &&
        readTail(path, first, end, int(fresh.size()) * lineRoom, kept, window) == Read::Whole) {
        kept = {};
        window = {};
        QString problem;
        if (readWhole(path, firstDay, endDay, kept, window, windowStart, problem) == Read::Failed)
            return failed(outcome, problem + QStringLiteral(" (left as it was)"));
    }

    QByteArray content = std::move(kept.bytes);
    content.reserve(content.size() + int(window.values.size() + fresh.size()) * lineRoom);
    int days = kept.days;
    int daysUpToEnd = kept.daysUpToEnd;
    int32_t firstWritten = kept.firstDay;
    int32_t lastWritten = 0;
    const auto line = [&](const QDate& date, const QByteArray& text) {
        appendSeriesLine(content, date, text);
        const int32_t day = int32_t(date.toJulianDay());
        if (days++ == 0)
            firstWritten = day;
        if (day <= endDay)
            ++daysUpToEnd;
        lastWritten = day;
    };
    outcome.added = outcome.revised = outcome.removed = 0;
    std::size_t old = windowStart;
    const std::size_t oldCount = window.values.size();
    for (const auto& [date, text] : fresh) {
        const int32_t day = int32_t(date.toJulianDay());
        for (; old < oldCount && window.values[old].day < day; ++old)
            ++outcome.removed;
        if (old < oldCount && window.values[old].day == day) {
            if (window.text(old) != text)
                ++outcome.revised;
            ++old;
        } else {
            ++outcome.added;
        }
        line(date, text);
    }
    for (; old < oldCount && window.values[old].day <= lastDay; ++old)
        ++outcome.removed;
    for (; old < oldCount; ++old)
        line(window.values[old].date(), window.text(old));

    outcome.kind = StationOutcome::Kind::Saved;
    outcome.path = path;
    outcome.daysWithValue = days;
    outcome.first = QDate::fromJulianDay(firstWritten);
    outcome.last = QDate::fromJulianDay(lastWritten);
    const int64_t shareDays = int64_t(endDay) - firstWritten + 1;
    outcome.missingShare = shareDays > 0 ? 1.0 - double(daysUpToEnd) / double(shareDays) : 0.0;
    if (outcome.added == 0 && outcome.revised == 0 && outcome.removed == 0) {
        // The values stand, their levels may not: the record is of the file as it lies.
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.size() <= maximumSeriesFileSize)
            recordLevels(path, file.readAll(), knownLevels, first, last, answer, levels);
        return outcome;
    }
    QString reason;
    if (!writeSeriesBytes(path, content, &reason))
        return failed(outcome, reason.isEmpty() ? path : path + QStringLiteral(": ") + reason);
    recordLevels(path, content, knownLevels, first, last, answer, levels);
    return outcome;
}
