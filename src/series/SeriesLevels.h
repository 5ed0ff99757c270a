// Which level (raw or consisted) each day of a series file came from, kept beside the file as
// "CODE.levels": the ".srs" file stays date and value only, as every reader of it expects.
//
// The record is text, deterministic (the same answers give the same bytes) and names the size and
// SHA-256 of the file it describes; a record that does not match its file counts as no record:
//   orvalis-levels 1
//   size 123456
//   sha256 <64 hexadecimal digits>
//   1995-01-01 2012-12-31 2
//   2013-01-01 2024-12-31 1
// Each further line is a run: the days with a value from its first to its last date (ISO) came from
// rows of that level (1 raw, 2 consisted). A day with a value outside every run has no known level.
#ifndef ORVALIS_SERIESLEVELS_H
#define ORVALIS_SERIESLEVELS_H

#include "model/DayValue.h"
#include "model/SeriesLevel.h"
#include "series/SeriesStatistics.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct LevelRun {
    int32_t first; // Julian days
    int32_t last;
    DayLevel level; // 1 or 2
};

class SeriesLevels {
public:
    // Of days in ascending order and the level of each (0: unknown).
    static SeriesLevels ofDays(const std::vector<DayValue>& days, const std::vector<DayLevel>& levels);

    const std::vector<LevelRun>& runs() const { return m_runs; }
    // 1, 2, or 0 when the day is in no run.
    DayLevel levelOf(int32_t day) const;
    // The runs of this outside the days from `first` to `last`, and inside them those of the days
    // given there (ascending, with the level of each): a file's levels once a merge has replaced
    // those days.
    SeriesLevels replacedWithin(int32_t first, int32_t last, const std::vector<DayValue>& days,
                                const std::vector<DayLevel>& levels) const;
    // Appends a run after the last one, joining the two when they touch and are of one level. False,
    // and nothing appended, when the run does not begin after the last one.
    bool append(const LevelRun& run);

    // How many of the days with a value (ascending) came from each level; `unknown` is in no run.
    struct DayCounts {
        std::size_t raw = 0;
        std::size_t consisted = 0;
        std::size_t unknown = 0;
    };
    DayCounts dayCounts(const DayValue* begin, const DayValue* end) const;
    DayCounts dayCounts(const std::vector<DayValue>& days) const {
        return dayCounts(days.data(), days.data() + days.size());
    }
    // The share of the days with a value that came from level 2 rows; none when a day's level is
    // not known, or there is no day. Days ascending.
    std::optional<double> consistedShare(const DayValue* begin, const DayValue* end) const;
    std::optional<double> consistedShare(const std::vector<DayValue>& days) const {
        return consistedShare(days.data(), days.data() + days.size());
    }
    // The share of each of the years, as seriesStatistics gives them over all of these days.
    std::vector<std::optional<double>> consistedShares(const std::vector<DayValue>& days,
                                                       const std::vector<YearStatistics>& years) const;

private:
    std::vector<LevelRun> m_runs; // ascending, not overlapping
};

// "<folder>/CODE.levels" beside "<folder>/CODE.srs".
QString seriesLevelsPath(const QString& seriesPath);

// The record's bytes for a series file of these bytes.
QByteArray seriesLevelsContent(const QByteArray& seriesBytes, const SeriesLevels& levels);

// Writes the record beside the series file, atomically. False with *reason set when it cannot.
bool writeSeriesLevels(const QString& seriesPath, const QByteArray& seriesBytes, const SeriesLevels& levels,
                       QString* reason = nullptr);

// The levels of the series file as its record notes them; none when there is no record, it cannot
// be read, or it does not match the file as it is now.
std::optional<SeriesLevels> readSeriesLevels(const QString& seriesPath);

#endif // ORVALIS_SERIESLEVELS_H
