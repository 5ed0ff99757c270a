#include "series/SeriesLevels.h"

#include "series/SeriesFileWriter.h"

#include <QCalendar>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>

namespace {

// Qt 5.15 sets up its calendars on first use without a lock: dates written on several threads at
// once at the start of a run (downloads and updates write these records on the pool) could come out
// empty. Set up once on the main thread as the application starts, before any worker.
void setUpCalendars() {
    (void)QCalendar();
}
Q_COREAPP_STARTUP_FUNCTION(setUpCalendars)

constexpr const char* header = "orvalis-levels 1";
// Runs are a few per consisted stretch: a record far larger than this is not one of ours.
constexpr qint64 maximumRecordSize = 4 * 1024 * 1024;

QByteArray isoDate(int32_t day) {
    return QDate::fromJulianDay(day).toString(Qt::ISODate).toLatin1();
}

std::optional<int32_t> readIsoDate(const QByteArray& text) {
    const QDate date = QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
    // Besides a valid date, the text must have exactly the ten characters of yyyy-MM-dd.
    if (!date.isValid() || text.size() != 10)
        return std::nullopt;
    return int32_t(date.toJulianDay());
}

// The size and hash lines of a file's bytes.
QByteArray fingerprint(qint64 size, const QByteArray& sha256) {
    return "size " + QByteArray::number(size) + "\nsha256 " + sha256.toHex() + '\n';
}

} // namespace

SeriesLevels SeriesLevels::ofDays(const std::vector<DayValue>& days, const std::vector<DayLevel>& levels) {
    SeriesLevels result;
    const std::size_t count = std::min(days.size(), levels.size());
    // Starting as true also keeps the first known day from looking at the back of an empty list.
    bool broken = true; // an unknown day ends a run
    for (std::size_t i = 0; i < count; ++i) {
        const DayLevel level = levels[i];
        if (level != 1 && level != 2) {
            broken = true;
            continue;
        }
        // Only an unknown day or another level ends a run, not a gap in the calendar: days 10, 11
        // and 15, all of level 2, give one run from 10 to 15.
        if (!broken && result.m_runs.back().level == level)
            result.m_runs.back().last = days[i].day;
        else
            result.m_runs.push_back({days[i].day, days[i].day, level});
        broken = false;
    }
    return result;
}

DayLevel SeriesLevels::levelOf(int32_t day) const {
    // Finds the first run that begins after the day, so the run before it is the only one that can
    // hold the day. With runs 10 to 20 and 30 to 40, day 25 lands on the second, and the first
    // ends at 20, so the answer is 0.
    const auto after = std::upper_bound(m_runs.begin(), m_runs.end(), day,
                                        [](int32_t d, const LevelRun& run) { return d < run.first; });
    if (after == m_runs.begin())
        return 0;
    const LevelRun& run = *std::prev(after);
    return day <= run.last ? run.level : 0;
}

bool SeriesLevels::append(const LevelRun& run) {
    if (!m_runs.empty() && m_runs.back().last >= run.first)
        return false;
    // Joining here needs neighbouring dates, unlike in ofDays: after a run 10 to 20, a run 21 to
    // 30 of the same level extends it to 30, while 22 to 30 stays separate.
    if (!m_runs.empty() && m_runs.back().level == run.level && m_runs.back().last + 1 == run.first)
        m_runs.back().last = run.last;
    else
        m_runs.push_back(run);
    return true;
}

SeriesLevels SeriesLevels::replacedWithin(int32_t first, int32_t last, const std::vector<DayValue>& days,
                                          const std::vector<DayLevel>& levels) const {
    // Pieces are added in date order, before, inside and after the window, so append's order check
    // holds. A run 1 to 100 with the window 40 to 60 is cut to 1 to 39 and 61 to 100, and append
    // joins the parts again where the new runs touch them with the same level.
    SeriesLevels result;
    for (const LevelRun& run : m_runs) {
        if (run.first < first)
            result.append({run.first, std::min(run.last, first - 1), run.level});
    }
    const auto from = std::lower_bound(days.begin(), days.end(), first,
                                       [](const DayValue& day, int32_t d) { return day.day < d; });
    const auto to =
        std::upper_bound(from, days.end(), last, [](int32_t d, const DayValue& day) { return d < day.day; });
    // Used only after `inside` is found not empty, which guarantees that `from` and `to - 1` both
    // point at a day.
    const auto levelAt = [&](auto at) { return levels[std::size_t(at - days.begin())]; };
    std::vector<LevelRun> inside;
    // With lists of different lengths nothing is taken from them, and the window is left without
    // runs.
    if (levels.size() == days.size())
        inside =
            ofDays({from, to}, {levels.begin() + (from - days.begin()), levels.begin() + (to - days.begin())})
                .m_runs;
    // Inside the window the file holds these days only: a run with the window's first or last day
    // with a value reaches to the window's edge, over days without one, to join a run beyond.
    if (!inside.empty() && !result.m_runs.empty() && levelAt(from) != 0)
        inside.front().first = first;
    // An unknown edge day stops the widening: with the window ending at 60 and days 58 (level 2)
    // and 59 (unknown), the run still ends at 58.
    if (!inside.empty() && !m_runs.empty() && m_runs.back().last > last && levelAt(to - 1) != 0)
        inside.back().last = last;
    for (const LevelRun& run : inside)
        result.append(run);
    for (const LevelRun& run : m_runs) {
        if (run.last > last)
            result.append({std::max(run.first, last + 1), run.last, run.level});
    }
    return result;
}

SeriesLevels::DayCounts SeriesLevels::dayCounts(const DayValue* begin, const DayValue* end) const {
    DayCounts counts;
    auto run = m_runs.begin();
    for (const DayValue* day = begin; day != end; ++day) {
        // The run only moves forward, so days and runs are each passed once; a day out of order
        // would be checked against a run that is already too late.
        while (run != m_runs.end() && run->last < day->day)
            ++run;
        if (run == m_runs.end() || run->first > day->day)
            ++counts.unknown;
        else if (run->level == 2)
            ++counts.consisted;
        else
            ++counts.raw;
    }
    return counts;
}

std::optional<double> SeriesLevels::consistedShare(const DayValue* begin, const DayValue* end) const {
    const DayCounts counts = dayCounts(begin, end);
    // Also keeps the division below from having zero days.
    if (begin == end || counts.unknown > 0)
        return std::nullopt;
    return double(counts.consisted) / double(end - begin);
}

std::vector<std::optional<double>>
SeriesLevels::consistedShares(const std::vector<DayValue>& days,
                              const std::vector<YearStatistics>& years) const {
    std::vector<std::optional<double>> shares;
    // The years follow one another over every day: each takes its days in turn.
    const DayValue* yearStart = days.data();
    const DayValue* const end = days.data() + days.size();
    for (const YearStatistics& year : years) {
        // The split goes by the counts alone, so the first year must start at the first of the
        // days; years of a later period would take days from the front of the list.
        const DayValue* const yearEnd = std::min(end, yearStart + year.daysWithValue);
        shares.push_back(consistedShare(yearStart, yearEnd));
        yearStart = yearEnd;
    }
    return shares;
}

QString seriesLevelsPath(const QString& seriesPath) {
    QString path = seriesPath;
    // The ending is matched with its case; a name without it, such as data.txt, becomes
    // data.txt.levels.
    if (path.endsWith(QLatin1String(".srs")))
        path.chop(4);
    return path + QStringLiteral(".levels");
}

QByteArray seriesLevelsContent(const QByteArray& seriesBytes, const SeriesLevels& levels) {
    QByteArray content =
        QByteArray(header) + '\n' +
        fingerprint(seriesBytes.size(), QCryptographicHash::hash(seriesBytes, QCryptographicHash::Sha256));
    for (const LevelRun& run : levels.runs())
        content += isoDate(run.first) + ' ' + isoDate(run.last) + ' ' + char('0' + run.level) + '\n';
    return content;
}

bool writeSeriesLevels(const QString& seriesPath, const QByteArray& seriesBytes, const SeriesLevels& levels,
                       QString* reason) {
    return writeSeriesBytes(seriesLevelsPath(seriesPath), seriesLevelsContent(seriesBytes, levels), reason);
}

std::optional<SeriesLevels> readSeriesLevels(const QString& seriesPath) {
    QFile record(seriesLevelsPath(seriesPath));
    if (!record.open(QIODevice::ReadOnly) || record.size() > maximumRecordSize)
        return std::nullopt;
    const QList<QByteArray> lines = record.readAll().split('\n');
    // The header, size and hash, the runs, and the empty text after the last line end.
    if (lines.size() < 4 || lines[0] != header || !lines.back().isEmpty())
        return std::nullopt;
    QFile series(seriesPath);
    if (!series.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray known = lines[1] + '\n' + lines[2] + '\n';
    // A changed length is rejected here, before the whole series has to be read for its hash.
    if (!known.startsWith("size " + QByteArray::number(series.size()) + '\n'))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&series) || known != fingerprint(series.size(), hash.result()))
        return std::nullopt;
    SeriesLevels levels;
    // Stops before the last, empty text. A record without runs has just four texts and gives empty
    // levels, which differs from having no record.
    for (int i = 3; i + 1 < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split(' ');
        if (fields.size() != 3)
            return std::nullopt;
        const std::optional<int32_t> first = readIsoDate(fields[0]);
        const std::optional<int32_t> last = readIsoDate(fields[1]);
        const DayLevel level =
            rowLevel(std::string_view(fields[2].constData(), std::size_t(fields[2].size())));
        // The dates are tested before they are dereferenced, so the order of these conditions
        // matters. append refuses runs that overlap or go backwards.
        if (!first || !last || *last < *first || level == 0 || !levels.append({*first, *last, level}))
            return std::nullopt;
    }
    return levels;
}
