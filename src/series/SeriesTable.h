// Several series side by side as CSV, for spreadsheets and analysis scripts.
#ifndef ORVALIS_SERIESTABLE_H
#define ORVALIS_SERIESTABLE_H

#include "series/SeriesFileReader.h"
#include "series/SeriesLevels.h"

#include <QIODevice>

#include <vector>

// A "date" column in ISO form, then one column per file named by its station code; one row per day
// from the first to the last day of all files, the value as written in the file or nothing.
// The files are read with SeriesFileTexts::Keep. With `levels` (one per file), each station's column
// is followed by "CODE_level" (or `levelColumn` when given): the level of the day's value (1 or 2),
// empty when not known or without a value. False when the device refused a write.
bool writeSeriesTable(const std::vector<SeriesFile>& files, QIODevice& out,
                      const std::vector<std::optional<SeriesLevels>>* levels = nullptr,
                      const QString& levelColumn = QString());

#endif // ORVALIS_SERIESTABLE_H
