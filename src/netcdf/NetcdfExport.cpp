#include "netcdf/NetcdfExport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryFile>
#include <QtConcurrent>

#include <netcdf.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// The library keeps global state without locks: one file at a time in the process.
QMutex libraryLock;

// Files read again for their values, this many at a time: enough for every core, little memory.
constexpr size_t batchSize = 64;

struct ReadFile {
    SeriesFile file;
    SeriesReadError error;
    bool ok = false;
};

ReadFile readValues(const InventoryEntry& entry) {
    ReadFile read;
    read.ok = readSeriesFile(entry.source.path, read.file, read.error);
    return read;
}

// The open file's id and the first failure's reason; closes the file however the export ends.
class Writer {
public:
    explicit Writer(const QString& path)
        : m_path(path) {}
    ~Writer() {
        if (m_id >= 0)
            nc_close(m_id);
    }
    bool create(const QString& path) {
        return check(nc_create(QFile::encodeName(path).constData(), NC_NETCDF4 | NC_CLOBBER, &m_id));
    }
    bool close() {
        const int id = m_id;
        m_id = -1;
        return check(nc_close(id));
    }
    bool check(int status) {
        if (status == NC_NOERR)
            return true;
        if (m_reason.isEmpty())
            m_reason = m_path + QStringLiteral(": ") + QString::fromUtf8(nc_strerror(status));
        return false;
    }
    bool text(int variable, const char* name, const QString& value) {
        const QByteArray bytes = value.toUtf8();
        return check(nc_put_att_text(m_id, variable, name, size_t(bytes.size()), bytes.constData()));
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

bool writeStrings(Writer& writer, int variable, const std::vector<QByteArray>& texts) {
    std::vector<const char*> pointers;
    pointers.reserve(texts.size());
    for (const QByteArray& text : texts)
        pointers.push_back(text.constData());
    return writer.check(nc_put_var_string(writer.id(), variable, pointers.data()));
}

} // namespace

std::optional<SeriesKind> sharedSeriesKind(const std::vector<InventoryEntry>& entries, SeriesKind fallback,
                                           QString* problem) {
    const InventoryEntry* firstOfKind[2] = {nullptr, nullptr};
    for (const InventoryEntry& entry : entries) {
        const SeriesKind kind = entry.kind().value_or(fallback);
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

bool writeSeriesNetcdf(const QString& path, const std::vector<InventoryEntry>& entries, SeriesKind kind,
                       QString* problem, const std::function<bool(int written)>& progress) {
    const auto fail = [&](const QString& reason) {
        if (problem)
            *problem = reason;
        return false;
    };
    int32_t firstDay = std::numeric_limits<int32_t>::max();
    int32_t lastDay = std::numeric_limits<int32_t>::min();
    bool anyName = false;
    for (const InventoryEntry& entry : entries) {
        if (!entry.readable)
            return fail(entry.errorText());
        firstDay = std::min(firstDay, int32_t(entry.availability.first().toJulianDay()));
        lastDay = std::max(lastDay, int32_t(entry.availability.last().toJulianDay()));
        anyName = anyName || !entry.name().isEmpty();
    }
    if (entries.empty())
        return fail(path + QStringLiteral(": no series to write"));
    const size_t stations = entries.size();
    const size_t days = size_t(lastDay - firstDay) + 1;

    const QFileInfo target(path);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    // The temporary file has no name when it cannot be made: the file asked for is the one to name.
    if (!temporary.open())
        return fail(path + QStringLiteral(": cannot write: ") + temporary.errorString());
    temporary.close();

    QMutexLocker locked(&libraryLock);
    Writer nc(path);
    int stationDim = -1;
    int timeDim = -1;
    int timeVar = -1;
    int idVar = -1;
    int nameVar = -1;
    int latVar = -1;
    int lonVar = -1;
    int dataVar = -1;
    const double fill = std::numeric_limits<double>::quiet_NaN();
    const QString program =
        QCoreApplication::applicationName() + QLatin1Char(' ') + QStringLiteral(ORVALIS_VERSION);
    const bool flow = kind == SeriesKind::Flow;
    bool ok = nc.create(temporary.fileName()) &&
              nc.check(nc_def_dim(nc.id(), "station", stations, &stationDim)) &&
              nc.check(nc_def_dim(nc.id(), "time", days, &timeDim));
    ok = ok && nc.check(nc_def_var(nc.id(), "time", NC_INT, 1, &timeDim, &timeVar)) &&
         nc.text(timeVar, "standard_name", QStringLiteral("time")) &&
         nc.text(timeVar, "long_name", QStringLiteral("day")) &&
         nc.text(timeVar, "units", QStringLiteral("days since 1900-01-01")) &&
         nc.text(timeVar, "calendar", QStringLiteral("standard")) &&
         nc.text(timeVar, "axis", QStringLiteral("T"));
    ok = ok && nc.check(nc_def_var(nc.id(), "station_id", NC_STRING, 1, &stationDim, &idVar)) &&
         nc.text(idVar, "cf_role", QStringLiteral("timeseries_id")) &&
         nc.text(idVar, "long_name", QStringLiteral("station code"));
    if (anyName)
        ok = ok && nc.check(nc_def_var(nc.id(), "station_name", NC_STRING, 1, &stationDim, &nameVar)) &&
             nc.text(nameVar, "long_name", QStringLiteral("station name"));
    for (const auto& [variable, name, standardName, units, axis] :
         {std::make_tuple(&latVar, "lat", "latitude", "degrees_north", "Y"),
          std::make_tuple(&lonVar, "lon", "longitude", "degrees_east", "X")}) {
        ok = ok && nc.check(nc_def_var(nc.id(), name, NC_DOUBLE, 1, &stationDim, variable)) &&
             nc.check(nc_def_var_fill(nc.id(), *variable, 0, &fill)) &&
             nc.text(*variable, "standard_name", QString::fromLatin1(standardName)) &&
             nc.text(*variable, "long_name", QString::fromLatin1(standardName)) &&
             nc.text(*variable, "units", QString::fromLatin1(units)) &&
             nc.text(*variable, "axis", QString::fromLatin1(axis));
    }
    const int dataDims[2] = {stationDim, timeDim};
    // A chunk per station: each row is written once, whole, and compresses on its own.
    const size_t chunk[2] = {1, days};
    ok = ok && nc.check(nc_def_var(nc.id(), seriesKindInfo(kind).key, NC_DOUBLE, 2, dataDims, &dataVar)) &&
         nc.check(nc_def_var_chunking(nc.id(), dataVar, NC_CHUNKED, chunk)) &&
         nc.check(nc_def_var_deflate(nc.id(), dataVar, 1, 1, 1)) &&
         nc.check(nc_def_var_fill(nc.id(), dataVar, 0, &fill)) &&
         nc.text(dataVar, "standard_name",
                 flow ? QStringLiteral("water_volume_transport_in_river_channel")
                      : QStringLiteral("lwe_thickness_of_precipitation_amount")) &&
         nc.text(dataVar, "long_name",
                 flow ? QStringLiteral("daily mean river flow") : QStringLiteral("daily rainfall")) &&
         nc.text(dataVar, "units", flow ? QStringLiteral("m3 s-1") : QStringLiteral("mm")) &&
         nc.text(dataVar, "coordinates", QStringLiteral("lat lon station_id"));
    ok = ok && nc.text(NC_GLOBAL, "Conventions", QStringLiteral("CF-1.8")) &&
         nc.text(NC_GLOBAL, "featureType", QStringLiteral("timeSeries")) &&
         nc.text(NC_GLOBAL, "title",
                 flow ? QStringLiteral("Daily river flow of stations")
                      : QStringLiteral("Daily rainfall of stations")) &&
         nc.text(NC_GLOBAL, "source", program) &&
         nc.text(NC_GLOBAL, "history",
                 QDateTime::currentDateTimeUtc().toString(Qt::ISODate) + QStringLiteral(" written by ") +
                     program);
    ok = ok && nc.check(nc_enddef(nc.id()));

    if (ok) {
        std::vector<int32_t> times(days);
        const int32_t epoch = int32_t(QDate(1900, 1, 1).toJulianDay());
        for (size_t i = 0; i < days; ++i)
            times[i] = firstDay + int32_t(i) - epoch;
        std::vector<QByteArray> codes;
        std::vector<QByteArray> names;
        std::vector<double> latitudes;
        std::vector<double> longitudes;
        for (const InventoryEntry& entry : entries) {
            codes.push_back(entry.source.code.toUtf8());
            names.push_back(entry.name().toUtf8());
            const auto& record = entry.source.record;
            const bool placed = record && record->latitude && record->longitude;
            latitudes.push_back(placed ? *record->latitude : fill);
            longitudes.push_back(placed ? *record->longitude : fill);
        }
        ok = nc.check(nc_put_var_int(nc.id(), timeVar, times.data())) && writeStrings(nc, idVar, codes) &&
             (nameVar < 0 || writeStrings(nc, nameVar, names)) &&
             nc.check(nc_put_var_double(nc.id(), latVar, latitudes.data())) &&
             nc.check(nc_put_var_double(nc.id(), lonVar, longitudes.data()));
    }

    std::vector<double> row(days);
    for (size_t begin = 0; ok && begin < stations; begin += batchSize) {
        const size_t end = std::min(stations, begin + batchSize);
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
            for (const DayValue& value : read.file.values) {
                if (value.day < firstDay || value.day > lastDay) {
                    nc.fail(file + QStringLiteral(": changed while it was written"));
                    ok = false;
                    break;
                }
                row[size_t(value.day - firstDay)] = value.value;
            }
            const size_t start[2] = {begin + i, 0};
            const size_t count[2] = {1, days};
            ok = ok && nc.check(nc_put_vara_double(nc.id(), dataVar, start, count, row.data()));
        }
        if (ok && progress && !progress(int(end))) {
            nc.fail(path + QStringLiteral(": stopped"));
            ok = false;
        }
    }
    ok = nc.close() && ok;
    if (!ok)
        return fail(nc.reason());

    const QFile::Permissions permissions =
        target.exists() ? QFile::permissions(path)
                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(temporary.fileName(), permissions);
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0)
        return fail(path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
    temporary.setAutoRemove(false);
    return true;
}
