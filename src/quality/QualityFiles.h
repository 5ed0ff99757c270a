// The rules and the double-mass curves over files: each station's set and place, and each file read
// once on every core for what is asked of it. One run for orvalis-download check and doublemass and
// the folder view.
#ifndef ORVALIS_QUALITYFILES_H
#define ORVALIS_QUALITYFILES_H

#include "inventory/FolderInventory.h"
#include "quality/DoubleMass.h"
#include "quality/QualityRules.h"

#include <QStringList>

#include <atomic>
#include <map>
#include <optional>
#include <vector>

// A station per file: its set from the folder's record, else `set`, else rainfall; its place from
// the record, else from `places` (by code).
std::vector<QualityStation> qualityStations(const std::vector<SeriesSource>& sources,
                                            std::optional<SeriesKind> set,
                                            const std::map<QString, GeoPlace>& places);

// What one file gave.
struct FileQuality {
    bool readable = false;
    SeriesReadError error;
    std::vector<DayFlag> flags; // every rule used, sorted
    AnnualValues years;         // the complete years, when asked for
};

struct QualityFiles {
    std::vector<FileQuality> files; // of the sources, in their order
    // The rainfall stations the isolated rule left out for want of a place (unreadable files are
    // no one's neighbour and not named).
    QStringList withoutPlace;
    bool stopped = false; // `stop` was set before every file was read
};

// Reads every file once: the rules' flags when `rules` is given (the isolated rule across the
// readable files), the complete years under `years` when given. Setting `stop` ends it early.
QualityFiles readQualityFiles(const std::vector<SeriesSource>& sources,
                              const std::vector<QualityStation>& stations, const QualitySettings* rules,
                              const FigureOptions* years, const std::atomic<bool>* stop = nullptr);

// The readable files' stations with their complete years, in order; `indices` gets each one's index
// among the sources.
std::vector<DoubleMassStation> doubleMassStations(const std::vector<QualityStation>& stations,
                                                  const QualityFiles& read, std::vector<size_t>* indices);

// The curve of stations[index] against the stations at `references` (as doubleMassReferences gives
// them).
DoubleMassCurve doubleMassCurveOf(const std::vector<DoubleMassStation>& stations, size_t index,
                                  const std::vector<size_t>& references);

#endif // ORVALIS_QUALITYFILES_H
