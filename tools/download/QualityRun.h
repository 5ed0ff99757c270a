// What check and doublemass share: the files of a run with each one's set and place.
#ifndef ORVALIS_DOWNLOAD_QUALITYRUN_H
#define ORVALIS_DOWNLOAD_QUALITYRUN_H

#include "inventory/FolderInventory.h"
#include "quality/QualityFiles.h"

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct QualityRun {
    std::vector<SeriesSource> sources;
    std::vector<QualityStation> stations; // of sources[i]
    int status = 0;                       // 1 when a folder or a record could not be read
};

extern const QCommandLineOption PlacesOption;

// The files of FILE...|FOLDER, in order, each with the set its folder's record names (else `set`,
// else rainfall) and its place from the record, else from the --places CSV. Problems with folders
// and records go to stderr. False, said on stderr, with the command's `exitCode` when it cannot go
// on: 2 when the places file cannot be used, 1 when the paths hold no .srs file.
bool readQualityRun(const QStringList& paths, std::optional<SeriesKind> set, const QString& placesPath,
                    QualityRun& run, int& exitCode);

// "CODE: no place (latitude and longitude) in orvalis-downloads.json or --places; left out of WHAT"
// on stderr, once per code.
void printWithoutPlace(const QStringList& codes, const QString& what);

#endif // ORVALIS_DOWNLOAD_QUALITYRUN_H
