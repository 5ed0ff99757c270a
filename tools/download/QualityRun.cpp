/*
 * Prepares the files, sets and places for a run and reports stations left out for want of a place.
 * An unusable places file or an empty file list ends the run through exitCode; problems with
 * single folders or records only raise run.status and the rest goes on.
 */
#include "QualityRun.h"

#include "Output.h"
#include "SeriesFileRun.h"

#include <QSet>

#include <map>

const QCommandLineOption PlacesOption(
    QStringLiteral("places"),
    QStringLiteral("check, doublemass: the places of stations the folder record has none for, a CSV with "
                   "the columns code, latitude and longitude (degrees; any order, other columns ignored)."),
    QStringLiteral("FILE"));

bool readQualityRun(const QStringList& paths, std::optional<SeriesKind> set, const QString& placesPath,
                    QualityRun& run, int& exitCode) {
    std::map<QString, GeoPlace> places;
    if (!placesPath.isEmpty()) {
        QStringList skipped;
        QString problem;
        if (!readPlacesCsv(placesPath, places, problem, skipped)) {
            exitCode = seriesUsageError(problem);
            return false;
        }
        // Lines of the CSV that were passed over are named, but do not change run.status.
        for (const QString& line : skipped)
            printError(line);
    }
    SeriesSources sources = seriesSources(paths);
    for (const QString& text : sources.problems + sources.recordProblems) {
        printError(text);
        run.status = 1;
    }
    // Moved before qualityStations() reads it, so the stations are made from the very list they
    // are matched to by index.
    run.sources = std::move(sources.files);
    if (run.sources.empty()) {
        printError(QStringLiteral("no .srs files in %1").arg(paths.join(QLatin1Char(' '))));
        exitCode = 1;
        return false;
    }
    run.stations = qualityStations(run.sources, set, places);
    return true;
}

void printWithoutPlace(const QStringList& codes, const QString& what) {
    QSet<QString> named;
    for (const QString& code : codes) {
        // A code can occur for several files; the set keeps its message to one.
        if (named.contains(code))
            continue;
        named.insert(code);
        printError(QStringLiteral("%1: no place (latitude and longitude) in orvalis-downloads.json or "
                                  "--places; left out of %2")
                       .arg(code, what));
    }
}
