/*
 * Reads series files in parallel and turns each into quality flags, annual values or both.
 * qualityStations first settles kind and place per source, and readQualityFiles then works on
 * sources and stations index by index. The isolated rule compares stations, so it runs as a second
 * pass once the parallel reading has ended. doubleMassStations and doubleMassCurveOf carry the
 * annual values on to the double-mass code.
 */
#include "quality/QualityFiles.h"

#include "series/SeriesFileReader.h"

#include <QtConcurrent>

// Gives one station per source in the same order, which readQualityFiles relies on. The record's
// place needs both coordinates; if no place results, the one listed under the code is tried.
std::vector<QualityStation> qualityStations(const std::vector<SeriesSource>& sources,
                                            std::optional<SeriesKind> set,
                                            const std::map<QString, GeoPlace>& places) {
    std::vector<QualityStation> stations;
    stations.reserve(sources.size());
    for (const SeriesSource& source : sources) {
        QualityStation station;
        station.code = source.code;
        station.kind =
            source.record && source.record->kind ? *source.record->kind : set.value_or(SeriesKind::Rainfall);
        if (source.record && source.record->latitude && source.record->longitude)
            station.place = validPlace(*source.record->latitude, *source.record->longitude);
        if (!station.place) {
            const auto found = places.find(source.code);
            if (found != places.end())
                station.place = found->second;
        }
        stations.push_back(station);
    }
    return stations;
}

// The result vectors get their full size before the parallel part and each task writes only at its
// own index, so no lock is needed.
QualityFiles readQualityFiles(const std::vector<SeriesSource>& sources,
                              const std::vector<QualityStation>& stations, const QualitySettings* rules,
                              const FigureOptions* years, const std::atomic<bool>* stop) {
    QualityFiles read;
    read.files.resize(sources.size());
    // Of each file only what the isolated rule needs is kept beside its flags.
    const bool isolated = rules && rules->uses(QualityRule::Isolated);
    std::vector<RainDays> rain(sources.size());
    std::vector<size_t> indices(sources.size());
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = i;
    // Set only when a file was actually skipped: a stop that arrives after the last task has begun
    // still counts as a full run.
    std::atomic<bool> stopped{false};
    QtConcurrent::blockingMap(indices, [&](size_t i) {
        if (stop && *stop) {
            stopped = true;
            return;
        }
        SeriesFile file;
        FileQuality& result = read.files[i];
        result.readable = readSeriesFile(sources[i].path, file, result.error);
        if (!result.readable)
            return;
        const SeriesKind kind = stations[i].kind;
        if (rules)
            result.flags = stationFlags(file.values, kind, *rules);
        if (isolated && kind == SeriesKind::Rainfall)
            rain[i] = rainDays(file.values, *rules);
        if (years)
            result.years = completeAnnualValues(file.values, kind, *years);
    });
    read.stopped = stopped;
    // After a stop some stations have no rain days, so the comparison between neighbours is left
    // out.
    if (isolated && !read.stopped) {
        // Unreadable files are no one's neighbours.
        std::vector<QualityStation> readable = stations;
        // The isolated rule looks at rainfall stations only, so marking an unreadable one as flow,
        // in this copy, takes it out of both calls below.
        for (size_t i = 0; i < readable.size(); ++i) {
            if (!read.files[i].readable)
                readable[i].kind = SeriesKind::Flow;
        }
        read.withoutPlace = stationsWithoutPlace(readable, *rules);
        // addIsolatedFlags takes a list of flags per station, so the flags are moved out of the
        // results and back again.
        std::vector<std::vector<DayFlag>> flags(sources.size());
        for (size_t i = 0; i < flags.size(); ++i)
            flags[i] = std::move(read.files[i].flags);
        addIsolatedFlags(flags, readable, rain, *rules);
        for (size_t i = 0; i < flags.size(); ++i)
            read.files[i].flags = std::move(flags[i]);
    }
    return read;
}

// Dropping unreadable files shifts the positions: with the second of three unreadable, the result
// has two stations and `indices` receives 0 and 2. Files skipped by a stop are dropped too, as
// they never became readable.
std::vector<DoubleMassStation> doubleMassStations(const std::vector<QualityStation>& stations,
                                                  const QualityFiles& read, std::vector<size_t>* indices) {
    std::vector<DoubleMassStation> result;
    for (size_t i = 0; i < read.files.size(); ++i) {
        if (!read.files[i].readable)
            continue;
        result.push_back({stations[i].code, stations[i].kind, stations[i].place, read.files[i].years});
        if (indices)
            indices->push_back(i);
    }
    return result;
}

// The pointers refer into `stations` and are needed only during the call; the curve takes codes
// and numbers from them.
DoubleMassCurve doubleMassCurveOf(const std::vector<DoubleMassStation>& stations, size_t index,
                                  const std::vector<size_t>& references) {
    std::vector<const DoubleMassStation*> used;
    for (const size_t reference : references)
        used.push_back(&stations[reference]);
    return doubleMassCurve(stations[index], used);
}
