// The series files of a folder (or of files named one by one) read at once on worker threads: what each
// holds month by month, with the station's name and set from the folder's record. A file that cannot
// be read is kept with its reason and does not stop the others.
#ifndef ORVALIS_FOLDERINVENTORY_H
#define ORVALIS_FOLDERINVENTORY_H

#include "inventory/Availability.h"
#include "run/FolderRecord.h"
#include "series/SeriesFileReader.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One .srs file and what its folder's record says of it.
struct SeriesSource {
    QString path;
    QString code;                            // the file's name without ".srs"
    std::optional<FolderRecordEntry> record; // when the record names the file
};

struct SeriesSources {
    std::vector<SeriesSource> files;
    // "PATH: REASON" of folders that cannot be listed.
    QStringList problems;
    // "PATH: REASON" of folder records that cannot be read; their files are listed without an entry.
    QStringList recordProblems;
};

// The files of FOLDER|FILE arguments in their order, a folder's .srs files in file-name order.
SeriesSources seriesSources(const QStringList& arguments);

struct InventoryEntry {
    SeriesSource source;
    bool readable = false;
    SeriesReadError error;
    Availability availability;

    QString name() const { return source.record ? source.record->name : QString(); }
    // None when the record does not say.
    std::optional<SeriesKind> kind() const { return source.record ? source.record->kind : std::nullopt; }
    QString errorText() const { return seriesReadErrorText(source.path, error); }
};

// Reads one file (safe on any thread).
InventoryEntry readInventoryEntry(const SeriesSource& source);
// Reads them all on Qt's global thread pool, in the sources' order.
std::vector<InventoryEntry> readInventory(const std::vector<SeriesSource>& sources);

#endif // ORVALIS_FOLDERINVENTORY_H
