// The CSV report of a run, one row per station, as `orvalis-download series --report` and
// `update --report` write it and the update window saves it.
#ifndef ORVALIS_RUNREPORT_H
#define ORVALIS_RUNREPORT_H

#include "run/DownloadRun.h"

#include <QByteArray>
#include <QString>

#include <vector>

class FolderUpdate;

// "updated" or "unchanged" for a file an update merged, else the outcome's own name.
QString runOutcomeName(const StationOutcome& outcome, bool update);

// An update's rows (with `update`) end in the days added, revised and removed; the files it skipped
// follow.
QByteArray runReportCsv(const std::vector<DownloadItem>& items, const FolderUpdate* update);

// Written beside its place and moved there when whole; false when it could not be.
bool writeRunReport(const QString& path, const std::vector<DownloadItem>& items, const FolderUpdate* update);

#endif // ORVALIS_RUNREPORT_H
