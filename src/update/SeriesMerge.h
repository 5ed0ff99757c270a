// Merging an answer for a window of days into a station's existing series file.
#ifndef ORVALIS_SERIESMERGE_H
#define ORVALIS_SERIESMERGE_H

#include "run/DownloadRun.h"

#include "series/SeriesFileReader.h"

#include <vector>

// Days before and after the window stay exactly as written; inside it the file takes the answer's
// days: new days are added, changed values replaced, days the answer lacks removed. The file is
// written atomically, and only when something changed. An answer without a day in the window is
// no data, and a file that cannot be read fails; both leave the file as it was. A missing file is
// an empty one. The outcome's days, first and last day and missing share are the whole file's after
// the merge, the share over its days from its first to `last` or today, whichever is earlier.
// Only the file's end is read as days: the lines before the window are copied as they are, once
// checked to be days in order (a file out of order is read whole and its days written anew).
// The file's level record follows: the days outside the window keep the levels it noted (none
// when it did not match the file), the window's days take the answer's `levels` (one per day).
StationOutcome mergeSeriesFile(const std::vector<DayValue>& answer, const std::vector<DayLevel>& levels,
                               const QString& path, const QDate& first, const QDate& last,
                               StationOutcome outcome);

#endif // ORVALIS_SERIESMERGE_H
