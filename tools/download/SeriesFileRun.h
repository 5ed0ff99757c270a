// What the commands over downloaded .srs files share: the files of the paths given (a folder for
// its .srs files), each file's set, and a run over them on every core that writes their rows in
// the files' order.
#ifndef ORVALIS_DOWNLOAD_SERIESFILERUN_H
#define ORVALIS_DOWNLOAD_SERIESFILERUN_H

#include "model/SeriesKind.h"
#include "series/SeriesFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct KindedFile {
    QString path;
    SeriesKind kind = SeriesKind::Rainfall;
};

// Folders stand for their .srs files, in name order; a folder without any is said on stderr and
// sets `missing`.
std::vector<KindedFile> seriesFilesOf(const QStringList& paths, bool& missing);

// The set the folder record names for each file, else the one given or rainfall.
void setSeriesKinds(std::vector<KindedFile>& files, std::optional<SeriesKind> given);

// The first file read as rainfall, for the figures of flow only. Files that cannot be read are
// passed over: writeSeriesRows names them.
const KindedFile* firstRainfallFile(const std::vector<KindedFile>& files);

// A usage error found once the files' sets are known: the message and the way to the help on
// stderr; 2.
int seriesUsageError(const QString& message);

// Writes `header`, then reads each file and writes the rows `rowsOf` makes of it, files read and
// figured on every core. An unreadable file is named on stderr and the others go on. The exit
// status: 1 when a file could not be read, `missing` was set or stdout refused; else 0.
int writeSeriesRows(const std::vector<KindedFile>& files, const QByteArray& header, bool missing,
                    const std::function<QByteArray(const KindedFile&, const SeriesFile&)>& rowsOf);

#endif // ORVALIS_DOWNLOAD_SERIESFILERUN_H
