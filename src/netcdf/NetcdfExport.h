// Series files as one CF-1.8 discrete sampling geometry file: featureType timeSeries in the orthogonal
// multidimensional representation, a row per station and a column per day, for xarray, Panoply and
// forecasting systems; with the ACDD 1.3 attributes by which catalogues find it.
#ifndef ORVALIS_NETCDFEXPORT_H
#define ORVALIS_NETCDFEXPORT_H

#include "inventory/FolderInventory.h"
#include "model/SeriesKind.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The set the entries share: each file's from the folder's record when it names the file, else
// `fallback`. Nothing, with *problem set, when they mix rainfall and flow.
std::optional<SeriesKind> sharedSeriesKind(const std::vector<InventoryEntry>& entries, SeriesKind fallback,
                                           QString* problem);

// Writes the series of `entries` (all readable) to `path`: into a temporary file beside it, renamed
// into place once complete, so that a failure leaves no half file and an older file as it was.
// The files are read again a few at a time; `progress`, when given, hears how many are written and
// stops the export by returning false. `command` is what wrote it, for the file's history (the
// command line); empty: the program. Where the folders' records say, each station has its name,
// place and altitude, and each file its download's service and months; where CODE.levels files
// are there, each day its consistency level. False with *problem ("PATH: REASON", of the output or
// of a series file) on any failure.
bool writeSeriesNetcdf(const QString& path, const std::vector<InventoryEntry>& entries, SeriesKind kind,
                       QString* problem, const std::function<bool(int written)>& progress = {},
                       const QString& command = {});

#endif // ORVALIS_NETCDFEXPORT_H
