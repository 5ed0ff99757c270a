/*
 * Merges the files into one row per calendar day, with a cursor for each file that marks its next
 * value. A first pass over the files writes the header and finds the range of days; the rows then
 * gather in a buffer that goes to the device in blocks.
 */
#include "series/SeriesTable.h"

#include "model/CsvField.h"

#include <algorithm>
#include <cstdio>
#include <limits>

bool writeSeriesTable(const std::vector<SeriesFile>& files, QIODevice& out,
                      const std::vector<std::optional<SeriesLevels>>* levels, const QString& levelColumn) {
    // A list that does not match the files drops the level columns altogether.
    if (levels && levels->size() != files.size())
        levels = nullptr;
    QByteArray chunk = "date";
    // When no file has a value these limits leave first above last, so only the header row is
    // written.
    int32_t first = std::numeric_limits<int32_t>::max();
    int32_t last = std::numeric_limits<int32_t>::min();
    for (const SeriesFile& file : files) {
        chunk += ',' + csvField(file.stationCode).toUtf8();
        if (levels)
            chunk += ',' + csvField(levelColumn.isEmpty() ? file.stationCode + QStringLiteral("_level")
                                                          : levelColumn)
                               .toUtf8();
        if (!file.values.empty()) {
            first = std::min(first, file.values.front().day);
            last = std::max(last, file.values.back().day);
        }
    }
    chunk += '\n';

    std::vector<size_t> next(files.size(), 0); // each file's first value not yet written
    char dateText[16];
    for (int32_t day = first; day <= last; ++day) {
        const QDate date = QDate::fromJulianDay(day);
        std::snprintf(dateText, sizeof dateText, "%04d-%02d-%02d", date.year(), date.month(), date.day());
        chunk += dateText;
        for (size_t i = 0; i < files.size(); ++i) {
            chunk += ',';
            const SeriesFile& file = files[i];
            // The cursor waits until the rows reach its day, which needs ascending values: a day
            // already passed would hold it there and leave the rest of the column empty.
            const bool valued = next[i] < file.values.size() && file.values[next[i]].day == day;
            if (valued)
                chunk += file.text(next[i]++);
            if (!levels)
                continue;
            // The comma is written even when no level follows, to keep the columns aligned.
            chunk += ',';
            const std::optional<SeriesLevels>& known = (*levels)[i];
            if (valued && known) {
                if (const DayLevel level = known->levelOf(day))
                    chunk += char('0' + level);
            }
        }
        chunk += '\n';
        // Handing over at 65,536 bytes keeps the buffer small however many days there are.
        if (chunk.size() >= 1 << 16) {
            if (out.write(chunk) != chunk.size())
                return false;
            chunk.clear();
        }
    }
    return out.write(chunk) == chunk.size();
}
