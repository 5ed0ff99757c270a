/*
 * Writes many daily station series into one NetCDF-4 file with a row per station and a column per
 * day. The entries are gone through first for the span of days and for which optional variables
 * are needed, since the layout is defined before data goes in. Station details are written next,
 * then the series files are read again in parallel batches and stored row by row, in the order of
 * the entries. The work goes to a temporary file beside the target, renamed over it only after a
 * successful close, so a failed or stopped export leaves an existing target as it was.
 */
#include "netcdf/NetcdfExport.h"

#include "series/SeriesLevels.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryFile>
#include <QtConcurrent>

#include <netcdf.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>

namespace {

// The library keeps global state without locks: one file at a time in the process.
QMutex libraryLock;

// Files read again for their values, this many at a time: enough for every core, little memory.
constexpr size_t batchSize = 64;

// What one worker thread hands back: the values or the reason they could not be read, so that
// failures are reported later, by the thread that writes.
struct ReadFile {
    SeriesFile file;
    SeriesReadError error;
    // When true, file holds the values; when false, error is what the message is made from.
    bool ok = false;
    std::optional<SeriesLevels> levels; // when its record is there and matches the file
};

// Runs on pool threads, several at once, so it works only on its own entry and result. Levels are
// looked up only after the values were read; without them the station's level row stays at the
// fill.
ReadFile readValues(const InventoryEntry& entry) {
    ReadFile read;
    read.ok = readSeriesFile(entry.source.path, read.file, read.error);
    if (read.ok)
        read.levels = readSeriesLevels(entry.source.path);
    return read;
}

// The values a level day takes in the file; 0 is the fill: not known, or no value that day.
constexpr signed char unknownLevel = 0;
// Same order as the words in flag_meanings, "raw consisted": 1 is raw, 2 is consisted. Level
// numbers go into the file unchanged, so these have to agree with them.
const signed char levelFlags[2] = {1, 2};

// "the hydrological web service http://... (Chuvas), months 01/2019 to 12/2020": what the record
// says a file was asked for, as far as it says.
QString sourceOf(const FolderRecordEntry& entry) {
    // The text is also the key that groups stations in sourceText(): two entries count as one
    // download only when service, output and months give the same words. The months appear only
    // when both ends are valid.
    QString text = QStringLiteral("the hydrological web service");
    if (!entry.service.isEmpty())
        text += QLatin1Char(' ') + entry.service;
    if (!entry.output.isEmpty())
        text += QStringLiteral(" (") + entry.output + QLatin1Char(')');
    if (entry.from.isValid() && entry.to.isValid())
        text += QStringLiteral(", months ") + entry.from.text() + QStringLiteral(" to ") + entry.to.text();
    return text;
}

// The global "source": each download asked, with its number of stations; files without a record too.
QString sourceText(const std::vector<InventoryEntry>& entries) {
    // The map sorts by text, so the attribute does not depend on the order of the entries.
    std::map<QString, int> asked;
    int unrecorded = 0;
    for (const InventoryEntry& entry : entries) {
        if (entry.source.record)
            ++asked[sourceOf(*entry.source.record)];
        else
            ++unrecorded;
    }
    // A folder gathered over many runs stays one readable attribute.
    constexpr int shown = 20;
    QStringList parts;
    int others = 0;
    for (const auto& [text, stations] : asked) {
        // Past the limit only the stations are added up, not the downloads. With 25 different
        // downloads of 2 stations each, 20 are listed and the remaining 5 become "10 more stations
        // of other downloads".
        if (parts.size() == shown) {
            others += stations;
            continue;
        }
        parts << QStringLiteral("%1: %2 %3")
                     .arg(text)
                     .arg(stations)
                     .arg(QLatin1String(stations == 1 ? "station" : "stations"));
    }
    if (others)
        parts << QStringLiteral("%1 more stations of other downloads").arg(others);
    if (unrecorded)
        parts << QStringLiteral("%1 series %2 without a download record")
                     .arg(unrecorded)
                     .arg(QLatin1String(unrecorded == 1 ? "file" : "files"));
    return QStringLiteral("daily series downloaded from ") + parts.join(QStringLiteral("; "));
}

// The smallest and largest of the values that are numbers; none when there is none.
std::optional<std::pair<double, double>> range(const std::vector<double>& values) {
    // Stays empty until the first number. NaN has to be skipped by hand: it compares false with
    // everything, so std::min and std::max would give results that depend on the order. For NaN,
    // -3, 5 the result is (-3, 5).
    std::optional<std::pair<double, double>> result;
    for (const double value : values) {
        if (std::isnan(value))
            continue;
        result = result ? std::make_pair(std::min(result->first, value), std::max(result->second, value))
                        : std::make_pair(value, value);
    }
    return result;
}

// The open file's id and the first failure's reason; closes the file however the export ends.
class Writer {
public:
    // The path is the one the user asked for and serves only the messages; create() gets the
    // temporary file's name, which would mean nothing to the user.
    explicit Writer(const QString& path)
        : m_path(path) {}
    // Covers the ways out that never reach close(); after close() the id is -1 and nothing happens
    // here.
    ~Writer() {
        if (m_id >= 0)
            nc_close(m_id);
    }
    bool create(const QString& path) {
        return check(nc_create(QFile::encodeName(path).constData(), NC_NETCDF4 | NC_CLOBBER, &m_id));
    }
    bool close() {
        // The id is given up before the call, so that the destructor does not close the same file
        // a second time even when this close reports an error.
        const int id = m_id;
        m_id = -1;
        return check(nc_close(id));
    }
    // Turns a library status into a bool, so that calls can be chained with && and the chain stops
    // at the first failure.
    bool check(int status) {
        if (status == NC_NOERR)
            return true;
        // Only the first reason is kept: a later failure, such as that of closing a half-written
        // file, is often just a consequence.
        if (m_reason.isEmpty())
            m_reason = m_path + QStringLiteral(": ") + QString::fromUtf8(nc_strerror(status));
        return false;
    }
    bool text(int variable, const char* name, const QString& value) {
        // The library takes a length, not a terminated string, so it must be the number of UTF-8
        // bytes and not of characters: an accented letter counts as two.
        const QByteArray bytes = value.toUtf8();
        return check(nc_put_att_text(m_id, variable, name, size_t(bytes.size()), bytes.constData()));
    }
    bool number(int variable, const char* name, double value) {
        return check(nc_put_att_double(m_id, variable, name, NC_DOUBLE, 1, &value));
    }
    int id() const { return m_id; }
    const QString& reason() const { return m_reason; }
    void fail(const QString& reason) {
        if (m_reason.isEmpty())
            m_reason = reason;
    }

private:
    QString m_path;
    int m_id = -1;
    QString m_reason;
};

// Writes a whole string variable at once, so texts needs one element per station. The pointers
// lead into the byte arrays, which must stay unchanged until the call returns; an empty array
// still gives a valid pointer to an empty string.
bool writeStrings(Writer& writer, int variable, const std::vector<QByteArray>& texts) {
    std::vector<const char*> pointers;
    pointers.reserve(texts.size());
    for (const QByteArray& text : texts)
        pointers.push_back(text.constData());
    return writer.check(nc_put_var_string(writer.id(), variable, pointers.data()));
}

} // namespace

// Finds the one kind the entries share, taking the fallback for an entry that does not tell its
// own. The first entry of each kind is remembered, so that a mixture can be reported with an
// example of both. Without entries the answer is Rainfall, whatever the fallback.
std::optional<SeriesKind> sharedSeriesKind(const std::vector<InventoryEntry>& entries, SeriesKind fallback,
                                           QString* problem) {
    const InventoryEntry* firstOfKind[2] = {nullptr, nullptr};
    for (const InventoryEntry& entry : entries) {
        const SeriesKind kind = entry.kind().value_or(fallback);
        // A reference to the array slot, so that the assignment below fills the slot itself: index
        // 0 for rainfall, 1 for flow.
        const InventoryEntry*& first = firstOfKind[kind == SeriesKind::Flow ? 1 : 0];
        if (!first)
            first = &entry;
    }
    if (firstOfKind[0] && firstOfKind[1]) {
        if (problem)
            *problem = QStringLiteral("%1 is a rainfall series and %2 a flow series; a NetCDF file holds one "
                                      "of them")
                           .arg(firstOfKind[0]->source.path, firstOfKind[1]->source.path);
        return std::nullopt;
    }
    return firstOfKind[1] ? SeriesKind::Flow : SeriesKind::Rainfall;
}

// Returns false with a reason in problem, if given, when an entry is unreadable, there are no
// entries, reading or writing fails, or progress answers false. The library lock is held from the
// file's creation to the return, also while progress runs: calling this function again from the
// callback would block forever.
bool writeSeriesNetcdf(const QString& path, const std::vector<InventoryEntry>& entries, SeriesKind kind,
                       QString* problem, const std::function<bool(int written)>& progress,
                       const QString& command) {
    const auto fail = [&](const QString& reason) {
        if (problem)
            *problem = reason;
        return false;
    };
    // Days are Julian day numbers. The starting values are the wrong way round, so the first entry
    // replaces both; they must not reach the day count below, which is why an empty list returns
    // before it.
    int32_t firstDay = std::numeric_limits<int32_t>::max();
    int32_t lastDay = std::numeric_limits<int32_t>::min();
    bool anyName = false;
    bool anyAltitude = false;
    bool anyLevels = false;
    for (const InventoryEntry& entry : entries) {
        if (!entry.readable)
            return fail(entry.errorText());
        firstDay = std::min(firstDay, int32_t(entry.availability.first().toJulianDay()));
        lastDay = std::max(lastDay, int32_t(entry.availability.last().toJulianDay()));
        anyName = anyName || !entry.name().isEmpty();
        anyAltitude = anyAltitude || (entry.source.record && entry.source.record->altitude);
        // Whether the record matches its file is known once the file is read again.
        anyLevels = anyLevels || QFileInfo::exists(seriesLevelsPath(entry.source.path));
    }
    if (entries.empty())
        return fail(path + QStringLiteral(": no series to write"));
    const size_t stations = entries.size();
    // Both ends count: 1 to 31 January is a difference of 30 and gives 31 days. Days without a
    // value in any series have a column too.
    const size_t days = size_t(lastDay - firstDay) + 1;

    const QFileInfo target(path);
    // In the target's own folder, because a rename works only within one file system. The X's are
    // replaced by a unique ending, so two exports to the same path do not share a temporary file.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    // The temporary file has no name when it cannot be made: the file asked for is the one to name.
    if (!temporary.open())
        return fail(path + QStringLiteral(": cannot write: ") + temporary.errorString());
    // Only the name is needed from here on: the library opens the file itself. The object still
    // removes the file when it goes out of scope, which cleans up after the failures below.
    temporary.close();

    std::vector<QByteArray> codes;
    std::vector<QByteArray> names;
    std::vector<QByteArray> levelChoices;
    std::vector<double> latitudes;
    std::vector<double> longitudes;
    std::vector<double> altitudes;
    // NaN marks a missing coordinate as well as a missing day value, and range() passes over it.
    const double fill = std::numeric_limits<double>::quiet_NaN();
    for (const InventoryEntry& entry : entries) {
        codes.push_back(entry.source.code.toUtf8());
        names.push_back(entry.name().toUtf8());
        const auto& record = entry.source.record;
        // A position counts only when both halves are known; otherwise both are NaN, so latitudes
        // and longitudes have their numbers at the same stations.
        const bool placed = record && record->latitude && record->longitude;
        latitudes.push_back(placed ? *record->latitude : fill);
        longitudes.push_back(placed ? *record->longitude : fill);
        altitudes.push_back(record && record->altitude ? *record->altitude : fill);
        // The rows asked for; "default" for the set's own, nothing without a record.
        levelChoices.push_back(!record || !record->level ? QByteArray()
                               : *record->level == LevelChoice::SetDefault
                                   ? QByteArray("default")
                                   : QByteArray(levelChoiceName(*record->level)));
    }
    const auto latitudeRange = range(latitudes);
    const auto longitudeRange = range(longitudes);
    const auto altitudeRange = range(altitudes);
    const QDate firstDate = QDate::fromJulianDay(firstDay);
    const QDate lastDate = QDate::fromJulianDay(lastDay);
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);

    // Locked before the Writer is made: locals are destroyed in reverse order, so the Writer's
    // closing call still happens under the lock.
    QMutexLocker locked(&libraryLock);
    Writer nc(path);
    // An id that stays -1 means the variable was not defined. The optional ones (name, altitude,
    // level and level choice) are tested that way further down, for the attributes and for the
    // data.
    int stationDim = -1;
    int timeDim = -1;
    int boundsDim = -1;
    int timeVar = -1;
    int boundsVar = -1;
    int idVar = -1;
    int nameVar = -1;
    int latVar = -1;
    int lonVar = -1;
    int altVar = -1;
    int dataVar = -1;
    int levelVar = -1;
    int choiceVar = -1;
    const QString program =
        QCoreApplication::applicationName() + QLatin1Char(' ') + QStringLiteral(ORVALIS_VERSION);
    const bool flow = kind == SeriesKind::Flow;
    // From here on ok carries the result: each group of calls starts with it, so after a failure
    // the remaining library calls are skipped and the first reason stands.
    bool ok = nc.create(temporary.fileName()) &&
              nc.check(nc_def_dim(nc.id(), "station", stations, &stationDim)) &&
              nc.check(nc_def_dim(nc.id(), "time", days, &timeDim)) &&
              nc.check(nc_def_dim(nc.id(), "nv", 2, &boundsDim));
    // A day's value is of the whole day: its bounds are its midnight and the next.
    const int boundsDims[2] = {timeDim, boundsDim};
    ok = ok && nc.check(nc_def_var(nc.id(), "time", NC_INT, 1, &timeDim, &timeVar)) &&
         nc.text(timeVar, "standard_name", QStringLiteral("time")) &&
         nc.text(timeVar, "long_name", QStringLiteral("day")) &&
         nc.text(timeVar, "units", QStringLiteral("days since 1900-01-01")) &&
         // The days are counted in the Gregorian calendar before 1582 too, as QDate counts them.
         nc.text(timeVar, "calendar", QStringLiteral("proleptic_gregorian")) &&
         nc.text(timeVar, "axis", QStringLiteral("T")) &&
         nc.text(timeVar, "bounds", QStringLiteral("time_bnds")) &&
         nc.check(nc_def_var(nc.id(), "time_bnds", NC_INT, 2, boundsDims, &boundsVar));
    ok = ok && nc.check(nc_def_var(nc.id(), "station_id", NC_STRING, 1, &stationDim, &idVar)) &&
         nc.text(idVar, "cf_role", QStringLiteral("timeseries_id")) &&
         nc.text(idVar, "long_name", QStringLiteral("station code"));
    if (anyName)
        ok = ok && nc.check(nc_def_var(nc.id(), "station_name", NC_STRING, 1, &stationDim, &nameVar)) &&
             nc.text(nameVar, "long_name", QStringLiteral("station name"));
    // The pointer in each tuple receives the new variable's id and also tells which coordinate it
    // is, which is how altitude gets its own treatment. Altitude is left out altogether when no
    // record has one.
    for (const auto& [variable, name, standardName, units, axis] :
         {std::make_tuple(&latVar, "lat", "latitude", "degrees_north", "Y"),
          std::make_tuple(&lonVar, "lon", "longitude", "degrees_east", "X"),
          std::make_tuple(&altVar, "alt", "altitude", "m", "Z")}) {
        if (variable == &altVar && !anyAltitude)
            continue;
        ok = ok && nc.check(nc_def_var(nc.id(), name, NC_DOUBLE, 1, &stationDim, variable)) &&
             nc.check(nc_def_var_fill(nc.id(), *variable, 0, &fill)) &&
             nc.text(*variable, "standard_name", QString::fromLatin1(standardName)) &&
             nc.text(*variable, "long_name",
                     variable == &altVar ? QStringLiteral("station altitude above sea level")
                                         : QString::fromLatin1(standardName)) &&
             nc.text(*variable, "units", QString::fromLatin1(units)) &&
             nc.text(*variable, "axis", QString::fromLatin1(axis)) &&
             (variable != &altVar || nc.text(*variable, "positive", QStringLiteral("up")));
    }
    const int dataDims[2] = {stationDim, timeDim};
    // A chunk per station: each row is written once, whole, and compresses on its own.
    const size_t chunk[2] = {1, days};
    // Names only variables that were defined, so it has to be put together after them; a reader
    // would look in vain for a name that is not in the file.
    QString coordinates = QStringLiteral("lat lon");
    if (altVar >= 0)
        coordinates += QStringLiteral(" alt");
    coordinates += QStringLiteral(" station_id");
    if (nameVar >= 0)
        coordinates += QStringLiteral(" station_name");
    // Chunking, compression and fill value must be set before the definitions end. The deflate
    // arguments switch on byte shuffling and compression at level 1, the fastest. Ten years of
    // 3,653 days make a chunk of 29,224 bytes before compression.
    ok =
        ok && nc.check(nc_def_var(nc.id(), seriesKindInfo(kind).key, NC_DOUBLE, 2, dataDims, &dataVar)) &&
        nc.check(nc_def_var_chunking(nc.id(), dataVar, NC_CHUNKED, chunk)) &&
        nc.check(nc_def_var_deflate(nc.id(), dataVar, 1, 1, 1)) &&
        nc.check(nc_def_var_fill(nc.id(), dataVar, 0, &fill)) &&
        nc.text(dataVar, "standard_name",
                flow ? QStringLiteral("water_volume_transport_in_river_channel")
                     : QStringLiteral("lwe_thickness_of_precipitation_amount")) &&
        nc.text(dataVar, "long_name",
                flow ? QStringLiteral("daily mean river flow") : QStringLiteral("daily rainfall")) &&
        nc.text(dataVar, "units", flow ? QStringLiteral("m3 s-1") : QStringLiteral("mm")) &&
        nc.text(dataVar, "cell_methods", flow ? QStringLiteral("time: mean") : QStringLiteral("time: sum")) &&
        nc.text(dataVar, "coordinates", coordinates);
    // The level grid has the shape and chunks of the data, so the same indices reach a value and
    // its level. A record file that turns out not to match its series still brings these variables
    // in; that station's row then holds only the fill.
    if (anyLevels) {
        const signed char levelFill = unknownLevel;
        ok = ok && nc.text(dataVar, "ancillary_variables", QStringLiteral("level")) &&
             nc.check(nc_def_var(nc.id(), "level", NC_BYTE, 2, dataDims, &levelVar)) &&
             nc.check(nc_def_var_chunking(nc.id(), levelVar, NC_CHUNKED, chunk)) &&
             nc.check(nc_def_var_deflate(nc.id(), levelVar, 1, 1, 1)) &&
             nc.check(nc_def_var_fill(nc.id(), levelVar, 0, &levelFill)) &&
             nc.text(levelVar, "standard_name", QStringLiteral("status_flag")) &&
             nc.text(levelVar, "long_name", QStringLiteral("consistency level of the day's value")) &&
             nc.check(nc_put_att_schar(nc.id(), levelVar, "flag_values", NC_BYTE, 2, levelFlags)) &&
             nc.text(levelVar, "flag_meanings", QStringLiteral("raw consisted")) &&
             nc.text(levelVar, "coordinates", coordinates) &&
             nc.check(nc_def_var(nc.id(), "level_choice", NC_STRING, 1, &stationDim, &choiceVar)) &&
             nc.text(choiceVar, "long_name",
                     QStringLiteral("values asked for: raw, consisted, best (consisted where there are "
                                    "such values, else raw) or default (the set's own rows)"));
    }

    const QString what = flow ? QStringLiteral("river flow") : QStringLiteral("rainfall");
    const QString stationsText =
        QStringLiteral("%1 %2").arg(stations).arg(QLatin1String(stations == 1 ? "station" : "stations"));
    // The summary asks levelVar whether levels are in the file, so this comes after their
    // definition. The coverage attributes use the same first day, last day and day count as the
    // time axis: 31 days give "P31D".
    ok = ok && nc.text(NC_GLOBAL, "Conventions", QStringLiteral("CF-1.8, ACDD-1.3")) &&
         nc.text(NC_GLOBAL, "featureType", QStringLiteral("timeSeries")) &&
         nc.text(NC_GLOBAL, "cdm_data_type", QStringLiteral("Station")) &&
         nc.text(NC_GLOBAL, "title", QStringLiteral("Daily %1 of %2").arg(what, stationsText)) &&
         nc.text(NC_GLOBAL, "summary",
                 QStringLiteral("%1 of %2, %3 to %4, as a hydrological web service gave them: one value "
                                "per station and day, NaN where a station has none%5.")
                     .arg(flow ? QStringLiteral("Daily mean river flow in m3 s-1")
                               : QStringLiteral("Daily rainfall totals in mm"),
                          stationsText, firstDate.toString(Qt::ISODate), lastDate.toString(Qt::ISODate),
                          levelVar >= 0 ? QStringLiteral(", and whether each value is raw or consisted")
                                        : QString())) &&
         nc.text(NC_GLOBAL, "keywords",
                 flow ? QStringLiteral("hydrology, river flow, discharge, streamflow, daily, station")
                      : QStringLiteral("hydrology, rainfall, precipitation, daily, rain gauge, station")) &&
         nc.text(NC_GLOBAL, "source", sourceText(entries)) &&
         nc.text(NC_GLOBAL, "history",
                 command.isEmpty() ? QString(now + QStringLiteral(" written by ") + program)
                                   : QString(now + QLatin1Char(' ') + command + QStringLiteral(" (") +
                                             program + QLatin1Char(')'))) &&
         nc.text(NC_GLOBAL, "date_created", now) &&
         nc.text(NC_GLOBAL, "time_coverage_start", firstDate.toString(Qt::ISODate)) &&
         nc.text(NC_GLOBAL, "time_coverage_end", lastDate.toString(Qt::ISODate)) &&
         nc.text(NC_GLOBAL, "time_coverage_duration", QStringLiteral("P%1D").arg(days)) &&
         nc.text(NC_GLOBAL, "time_coverage_resolution", QStringLiteral("P1D"));
    // Without a single known position the attributes are left out, rather than written as NaN.
    if (latitudeRange && longitudeRange)
        ok = ok && nc.number(NC_GLOBAL, "geospatial_lat_min", latitudeRange->first) &&
             nc.number(NC_GLOBAL, "geospatial_lat_max", latitudeRange->second) &&
             nc.text(NC_GLOBAL, "geospatial_lat_units", QStringLiteral("degrees_north")) &&
             nc.number(NC_GLOBAL, "geospatial_lon_min", longitudeRange->first) &&
             nc.number(NC_GLOBAL, "geospatial_lon_max", longitudeRange->second) &&
             nc.text(NC_GLOBAL, "geospatial_lon_units", QStringLiteral("degrees_east"));
    if (altitudeRange)
        ok = ok && nc.number(NC_GLOBAL, "geospatial_vertical_min", altitudeRange->first) &&
             nc.number(NC_GLOBAL, "geospatial_vertical_max", altitudeRange->second) &&
             nc.text(NC_GLOBAL, "geospatial_vertical_units", QStringLiteral("m")) &&
             nc.text(NC_GLOBAL, "geospatial_vertical_positive", QStringLiteral("up"));
    // Ends the definitions; data follows from here.
    ok = ok && nc.check(nc_enddef(nc.id()));

    if (ok) {
        std::vector<int32_t> times(days);
        std::vector<int32_t> bounds(days * 2);
        // Subtracting this day number turns Julian days into the axis's unit. 1 January 2020
        // becomes 43829 with the bounds 43829 and 43830; days before 1900 are negative.
        const int32_t epoch = int32_t(QDate(1900, 1, 1).toJulianDay());
        for (size_t i = 0; i < days; ++i) {
            times[i] = firstDay + int32_t(i) - epoch;
            bounds[2 * i] = times[i];
            bounds[2 * i + 1] = times[i] + 1;
        }
        ok = nc.check(nc_put_var_int(nc.id(), timeVar, times.data())) &&
             nc.check(nc_put_var_int(nc.id(), boundsVar, bounds.data())) && writeStrings(nc, idVar, codes) &&
             (nameVar < 0 || writeStrings(nc, nameVar, names)) &&
             (choiceVar < 0 || writeStrings(nc, choiceVar, levelChoices)) &&
             nc.check(nc_put_var_double(nc.id(), latVar, latitudes.data())) &&
             nc.check(nc_put_var_double(nc.id(), lonVar, longitudes.data())) &&
             (altVar < 0 || nc.check(nc_put_var_double(nc.id(), altVar, altitudes.data())));
    }

    // One pair of buffers serves all stations, so both are refilled for each. Without a level
    // variable the level row is empty and filling it does nothing.
    std::vector<double> row(days);
    std::vector<signed char> levelRow(levelVar >= 0 ? days : 0);
    for (size_t begin = 0; ok && begin < stations; begin += batchSize) {
        const size_t end = std::min(stations, begin + batchSize);
        // Waits for the whole batch. The results come back in the order of the entries whichever
        // thread finishes first, so batch[i] belongs to entries[begin + i].
        const std::vector<ReadFile> batch = QtConcurrent::blockingMapped<std::vector<ReadFile>>(
            entries.begin() + ptrdiff_t(begin), entries.begin() + ptrdiff_t(end), readValues);
        for (size_t i = 0; ok && i < batch.size(); ++i) {
            const ReadFile& read = batch[i];
            const QString& file = entries[begin + i].source.path;
            if (!read.ok) {
                nc.fail(seriesReadErrorText(file, read.error));
                ok = false;
                break;
            }
            std::fill(row.begin(), row.end(), fill);
            std::fill(levelRow.begin(), levelRow.end(), unknownLevel);
            for (const DayValue& value : read.file.values) {
                // The span comes from the first look at the entries, and the file may have changed
                // since. A day outside the span would be written outside the row, so the export
                // ends instead; the break leaves only this loop, and ok ends the others.
                if (value.day < firstDay || value.day > lastDay) {
                    nc.fail(file + QStringLiteral(": changed while it was written"));
                    ok = false;
                    break;
                }
                row[size_t(value.day - firstDay)] = value.value;
            }
            if (ok && levelVar >= 0 && read.levels) {
                // Runs include both ends and are cut to the file's span. With days 100 to 109, a
                // run from 95 to 102 sets the elements 0 to 2. The data row must be filled first,
                // since it decides which days take a level.
                for (const LevelRun& run : read.levels->runs()) {
                    // Only days with a value have a level.
                    for (int32_t day = std::max(run.first, firstDay); day <= std::min(run.last, lastDay);
                         ++day) {
                        if (!std::isnan(row[size_t(day - firstDay)]))
                            levelRow[size_t(day - firstDay)] = static_cast<signed char>(run.level);
                    }
                }
            }
            // One full row at the station's place in the entries, the same place its code, name
            // and coordinates have.
            const size_t start[2] = {begin + i, 0};
            const size_t count[2] = {1, days};
            ok = ok && nc.check(nc_put_vara_double(nc.id(), dataVar, start, count, row.data())) &&
                 (levelVar < 0 ||
                  nc.check(nc_put_vara_schar(nc.id(), levelVar, start, count, levelRow.data())));
        }
        // Called once per batch, with the number of stations written so far: 64, 128 and 150 for
        // 150 stations. Answering false counts as a failure even after the last batch, so the
        // target is not replaced.
        if (ok && progress && !progress(int(end))) {
            nc.fail(path + QStringLiteral(": stopped"));
            ok = false;
        }
    }
    // The close comes first in the condition, so that it also runs after a failure. Its own result
    // counts too, because data still held by the library may reach the disk only now.
    ok = nc.close() && ok;
    if (!ok)
        return fail(nc.reason());

    // A temporary file is open to its owner only, and a rename carries its permissions along. An
    // existing target passes on its own; a new file can be read by everyone and written by its
    // owner.
    const QFile::Permissions permissions =
        target.exists() ? QFile::permissions(path)
                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(temporary.fileName(), permissions);
    // On POSIX systems this replaces the target in one step: another program sees the old file or
    // the complete new one, nothing in between.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0)
        return fail(path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
    // The file has moved to its final name, so there is nothing left to remove under the temporary
    // one.
    temporary.setAutoRemove(false);
    return true;
}
