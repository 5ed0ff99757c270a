// orvalis-download series and netcdf against the stand-in service, as users run them: the folder's
// record names and places each station from one station list per run, and the NetCDF file of such a
// download reads back in ncdump and in xarray with its places, names, levels and decoded times.
#include "DemoService.h"
#include "SeriesFixtures.h"
#include "TestService.h"
#include "ToolProcess.h"
#include "run/FolderRecord.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// Follows station details from the service's list into the folder's record, and from there into a
// NetCDF file read by other programs. initTestCase picks the stations from a service that is never
// started, then starts one with the same data for the tests to share. Faults and logged requests
// live in that shared service, so the tests that use them clear them around their runs. The
// declaration below lets a fault be a column of test data.
Q_DECLARE_METATYPE(DemoFault)

namespace {

using Run = ToolRun;

// Debian's interpreter, where python3-xarray puts the module.
const QString python = QStringLiteral("/usr/bin/python3");

// Reads the export back as a user of xarray would: times decoded, stations picked by their code.
const char* const readBack = R"(
import json, sys
import numpy as np
import xarray as xr
ds = xr.open_dataset(sys.argv[1])
level = ds["level"]
out = {"time": str(ds["time"].dtype), "first": str(ds["time"].values[0])[:10],
       "last": str(ds["time"].values[-1])[:10], "conventions": ds.attrs["Conventions"],
       "flag_values": [int(v) for v in level.attrs["flag_values"]],
       "flag_meanings": level.attrs["flag_meanings"], "stations": {}}
by_code = ds.swap_dims({"station": "station_id"})
def number(x):
    x = float(x)
    return None if np.isnan(x) else x
for code in sys.argv[3:]:
    s = by_code.sel(station_id=code)
    values = s["rainfall"].values
    levels = s["level"].values
    out["stations"][code] = {
        "name": str(s["station_name"].values), "lat": number(s["lat"]), "lon": number(s["lon"]),
        "alt": number(s["alt"]), "values": int(np.count_nonzero(~np.isnan(values))),
        "total": float(np.nansum(values)), "raw": int((levels == 1).sum()),
        "consisted": int((levels == 2).sum()), "choice": str(s["level_choice"].values)}
old = xr.open_dataset(sys.argv[2])
out["old_first"] = str(old["time"].values[0])
print(json.dumps(out))
)";

// The record's name, place and altitude of a station are those expected.
void sameStation(const FolderRecordEntry& entry, const FolderRecordEntry& expected) {
    // A failed QCOMPARE returns from this function only, so a caller that goes on afterwards has
    // to ask whether the test has failed. The places are optional values: unset matches only
    // unset, not 0.
    QCOMPARE(entry.name, expected.name);
    QCOMPARE(entry.latitude, expected.latitude);
    QCOMPARE(entry.longitude, expected.longitude);
    QCOMPARE(entry.altitude, expected.altitude);
}

} // namespace

// The codes chosen in initTestCase are used by the data slots too, which works because Qt Test
// runs initTestCase before them.
class TestDownloadNetcdf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void stationRecord_data();
    void stationRecord();
    void reDownloadKeepsTheStation_data();
    void reDownloadKeepsTheStation();
    void readBack();

private:
    Run run(const QStringList& arguments);
    const DemoStation& station(const QString& code) const;

    QString m_tool;
    // Created late, since its options depend on which stations were chosen.
    std::unique_ptr<TestService> m_service;
    QStringList m_rainfall; // two rainfall stations
    QString m_withoutPlace; // a rainfall station listed without latitude and longitude
    QString m_flow;         // a flow station
    // Used by readBack for its data and exports; the other tests take a fresh folder per row.
    QTemporaryDir m_dir;
};

void TestDownloadNetcdf::initTestCase() {
    m_tool = qEnvironmentVariable("ORVALIS_DOWNLOAD");
    QVERIFY2(QFileInfo(m_tool).isExecutable(), "ORVALIS_DOWNLOAD names no executable");
    QVERIFY(m_dir.isValid());
    // Kept changeable, as one option is filled in only after the stations have been picked.
    DemoServiceOptions options = downloadServiceOptions();
    // The stations are known before the service runs: the same options make the same data.
    const DemoService unstarted(options);
    // Takes the first stations that fit, in list order: two rainfall stations, then the third as
    // the one without a place, and the first flow station. The order of the branches matters,
    // since the second is reached only once two are held.
    for (const DemoStation& station : unstarted.data().stations()) {
        const QString code = QString::fromStdString(station.code);
        if (code.startsWith(QLatin1String("999999")))
            continue; // the fixtures
        if (station.type == DemoStationType::Rainfall && m_rainfall.size() < 2)
            m_rainfall << code;
        else if (station.type == DemoStationType::Rainfall && m_withoutPlace.isEmpty())
            m_withoutPlace = code;
        else if (station.type == DemoStationType::Flow && m_flow.isEmpty())
            m_flow = code;
    }
    // Later code indexes both rainfall stations and uses the other codes directly, so a list that
    // is too short must stop the run here.
    QVERIFY(m_rainfall.size() == 2 && !m_withoutPlace.isEmpty() && !m_flow.isEmpty());
    // Removes the place of a station already chosen; this relies on the option leaving the
    // stations and their codes as they were.
    options.stationsWithoutPlace = {m_withoutPlace.toStdString()};
    m_service = std::make_unique<TestService>(options);
    QVERIFY(m_service->start());
}

Run TestDownloadNetcdf::run(const QStringList& arguments) {
    return runDownloadTool(arguments);
}

const DemoStation& TestDownloadNetcdf::station(const QString& code) const {
    // The code must be one the service lists, as the result is dereferenced. 1000001 is not, and
    // the tests do not ask for it here.
    return *m_service->data().station(code.toStdString());
}

void TestDownloadNetcdf::stationRecord_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("listFails");
    QTest::addColumn<QByteArray>("err"); // besides the progress and the summary
    // 1000001 is served a series but is not in the list.
    QTest::newRow("rainfall: listed, listed without a place, not listed")
        << QStringList() << QStringList{m_rainfall[0], m_withoutPlace, QStringLiteral("1000001")} << false
        << QByteArray();
    QTest::newRow("flow") << QStringList{QStringLiteral("--set"), QStringLiteral("flow")}
                          << QStringList{m_flow} << false << QByteArray();
    // With no retries the fault shows at once. The download itself must still succeed, with the
    // names left empty as the folder is new.
    QTest::newRow("the list cannot be had: the series all the same")
        << QStringList{QStringLiteral("--retries"), QStringLiteral("0")} << QStringList{m_rainfall[0]} << true
        << QByteArray("orvalis-download: cannot get the station list: HTTP 500; names and places stay as the "
                      "folder's record has them\n");
}

// Downloads into an empty folder and compares what the record says with the station data behind
// the service.
void TestDownloadNetcdf::stationRecord() {
    QFETCH(QStringList, options);
    QFETCH(QStringList, codes);
    QFETCH(bool, listFails);
    QFETCH(QByteArray, err);
    m_service->service().clearFaults();
    // The fault is tied to the station list operation, so the requests for the series are still
    // answered.
    if (listFails)
        m_service->service().setFault("op:EstacaoLista", DemoFault::Http500);
    // Drops the requests of earlier rows, so that the count below belongs to this run alone.
    m_service->clearRequests();
    QTemporaryDir folder;
    const Run result = run(QStringList{QStringLiteral("series"), QStringLiteral("--from"),
                                       QStringLiteral("01/2020"), QStringLiteral("--to"),
                                       QStringLiteral("03/2020"), QStringLiteral("--output"), folder.path()} +
                           options + codes);
    // Done before the first check, because a failing one returns at once and would leave the fault
    // set for the next row.
    m_service->service().clearFaults();
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.startsWith(err), result.err.constData());
    // One list for the whole run, however many stations.
    QCOMPARE(int(m_service->requestsFor("EstacaoLista").size()), 1);

    const FolderRecord record = FolderRecord::read(folder.path());
    QCOMPARE(int(record.entries().size()), codes.size());
    for (const QString& code : codes) {
        const auto found = record.entries().find(code + QStringLiteral(".srs"));
        QVERIFY2(found != record.entries().end(), qPrintable(code));
        const FolderRecordEntry& entry = found->second;
        QCOMPARE(entry.service, m_service->baseUrl());
        // Null in two cases, when the list failed and when the station is not in it; the record
        // must look the same for both.
        const DemoStation* listed = listFails ? nullptr : m_service->data().station(code.toStdString());
        if (!listed) {
            QCOMPARE(entry.name, QString());
            // Unknown places have to be unset: zeros would put the station on the equator at the
            // prime meridian.
            QVERIFY(!entry.latitude && !entry.longitude && !entry.altitude);
            continue;
        }
        QCOMPARE(entry.name, QString::fromStdString(listed->name));
        // A missing altitude becomes -1 and fails the comparison, instead of being read while
        // unset.
        QCOMPARE(entry.altitude.value_or(-1), double(listed->altitude));
        // Only the place is missing for this station; its name and altitude were checked just
        // above.
        if (code == m_withoutPlace) {
            QVERIFY(!entry.latitude && !entry.longitude);
            continue;
        }
        // As the list writes them, to 4 decimals.
        QVERIFY(entry.latitude && entry.longitude);
        // The service's data may have more decimals than its list: -12.34567 becomes -123456.7,
        // rounds to -123457 and gives -12.3457.
        QCOMPARE(*entry.latitude, std::round(listed->latitude * 1e4) / 1e4);
        QCOMPARE(*entry.longitude, std::round(listed->longitude * 1e4) / 1e4);
    }
}

void TestDownloadNetcdf::reDownloadKeepsTheStation_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<DemoFault>("listFault"); // of the station list only
    QTest::addColumn<bool>("kept");           // the record's name, place and altitude stay
    QTest::addColumn<QByteArray>("err");      // besides the progress and the summary
    // The full text is expected only for HTTP 500. The other two failures are matched by this
    // opening alone, so the reason that follows may vary.
    const QByteArray noList = "orvalis-download: cannot get the station list: ";
    const QByteArray noName = "; names and places stay as the folder's record has them\n";
    QTest::newRow("HTTP 500") << m_rainfall[0] << DemoFault::Http500 << true
                              << QByteArray(noList + "HTTP 500" + noName);
    QTest::newRow("a broken answer") << m_rainfall[0] << DemoFault::Malformed << true << noList;
    QTest::newRow("the service down for it") << m_rainfall[0] << DemoFault::Reset << true << noList;
    // 1000001 is served a series but is not in the list.
    QTest::newRow("not listed") << QStringLiteral("1000001") << DemoFault::None << true << QByteArray();
    // The other side of the rule: when the list does have the station, the old name and place must
    // not survive.
    QTest::newRow("listed: the list's own") << m_rainfall[0] << DemoFault::None << false << QByteArray();
}

// A station the folder's record already names and places, downloaded again when the list cannot be
// had or does not hold it: its name, place and altitude stay; set, level, months and time are the new
// download's.
void TestDownloadNetcdf::reDownloadKeepsTheStation() {
    QFETCH(QString, code);
    QFETCH(DemoFault, listFault);
    QFETCH(bool, kept);
    QFETCH(QByteArray, err);
    QTemporaryDir folder;
    const QString file = code + QStringLiteral(".srs");
    // The old entry differs from the coming download in level, months and time, so a field that
    // was not renewed shows. -12.25 and -45.5 are exact in binary and fit in 4 decimals, so
    // writing and reading cannot alter them.
    FolderRecordEntry before;
    before.kind = SeriesKind::Rainfall;
    before.output = QStringLiteral("Chuvas");
    before.code = code;
    before.name = QStringLiteral("Posto da Serra");
    before.latitude = -12.25;
    before.longitude = -45.5;
    before.altitude = 812;
    before.service = m_service->baseUrl();
    before.level = LevelChoice::Consisted;
    before.from = YearMonth(2010, 1);
    before.to = YearMonth(2010, 12);
    before.written = QDateTime(QDate(2021, 5, 1), QTime(12, 0), Qt::UTC);
    FolderRecord record;
    record.set(file, before);
    // Only the record is written, not the series, so the .srs file found after the run must come
    // from the download.
    QVERIFY(record.write(folder.path()));

    m_service->service().clearFaults();
    if (listFault != DemoFault::None)
        m_service->service().setFault("op:EstacaoLista", listFault);
    // Clears the fault on early returns too. It stays set until the function ends, so the update
    // further down also runs while the list is failing.
    const auto clear = qScopeGuard([this] { m_service->service().clearFaults(); });
    // Asks for raw data and for months in 2020, against consisted and 2010 in the old entry.
    const Run result = run({QStringLiteral("series"), QStringLiteral("--retries"), QStringLiteral("0"),
                            QStringLiteral("--level"), QStringLiteral("raw"), QStringLiteral("--from"),
                            QStringLiteral("01/2020"), QStringLiteral("--to"), QStringLiteral("03/2020"),
                            QStringLiteral("--output"), folder.path(), code});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.startsWith(err), result.err.constData());
    QVERIFY(QFileInfo::exists(QDir(folder.path()).filePath(file)));

    const FolderRecord after = FolderRecord::read(folder.path());
    QCOMPARE(int(after.entries().size()), 1);
    const FolderRecordEntry& entry = after.entries().at(file);
    // QCOMPARE wants the same type on both sides, so the expected value is wrapped as an optional.
    QCOMPARE(entry.kind, std::optional<SeriesKind>(SeriesKind::Rainfall));
    QCOMPARE(entry.code, code);
    QCOMPARE(entry.level, std::optional<LevelChoice>(LevelChoice::Raw));
    QCOMPARE(entry.from, YearMonth(2020, 1));
    QCOMPARE(entry.to, YearMonth(2020, 3));
    // The old time lies in 2021, so a written time taken over from the old entry fails here.
    QVERIFY(entry.written > before.written);
    // Starts from the old entry and replaces name, place and altitude only where the list should
    // win; sameStation looks at just these.
    FolderRecordEntry expected = before;
    if (!kept) {
        const DemoStation& listed = station(code);
        expected.name = QString::fromStdString(listed.name);
        expected.latitude = std::round(listed.latitude * 1e4) / 1e4;
        expected.longitude = std::round(listed.longitude * 1e4) / 1e4;
        expected.altitude = listed.altitude;
    }
    sameStation(entry, expected);
    // The checks inside sameStation cannot end this function, so it stops here before the update
    // adds further errors.
    if (QTest::currentTestFailed())
        return;

    // An update asks no list: it keeps them too.
    const Run update =
        run({QStringLiteral("update"), QStringLiteral("--to"), QStringLiteral("04/2020"), folder.path()});
    QVERIFY2(update.exitCode == 0, update.err.constData());
    const FolderRecord again = FolderRecord::read(folder.path());
    const FolderRecordEntry& updated = again.entries().at(file);
    // Shows that the update did add a month; without that, unchanged names would prove nothing.
    QCOMPARE(updated.to, YearMonth(2020, 4));
    sameStation(updated, expected);
}

// Goes the whole way: download, export, then a look at the file with ncdump and with xarray. The
// numbers are compared with what the service's own data should give.
void TestDownloadNetcdf::readBack() {
    // 2018 is consisted at the stand-in (two years before its last month), 2019 and 2020 raw.
    const QString data = m_dir.filePath(QStringLiteral("data"));
    // The station without a place is included to see missing coordinates through to the reader.
    const QStringList codes{m_rainfall[0], m_rainfall[1], m_withoutPlace};
    const Run series =
        run(QStringList{QStringLiteral("series"), QStringLiteral("--level"), QStringLiteral("best"),
                        QStringLiteral("--from"), QStringLiteral("01/2018"), QStringLiteral("--to"),
                        QStringLiteral("12/2020"), QStringLiteral("--output"), data} +
            codes);
    QCOMPARE(series.exitCode, 0);
    const QString path = m_dir.filePath(QStringLiteral("data.nc"));
    const Run netcdf = run({QStringLiteral("netcdf"), QStringLiteral("--output"), path, data});
    QVERIFY2(netcdf.exitCode == 0, netcdf.err.constData());
    // A day before 1582, where a calendar that is not proleptic would shift it.
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("old"))));
    // Written by hand and not downloaded, in a folder with no record beside it.
    QFile old(m_dir.filePath(QStringLiteral("old/01500000.srs")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("01/01/1500\t2.5\r\n02/01/1500\t0\r\n");
    // Closed before the tool runs, so that the buffered lines are on disk when it reads them.
    old.close();
    const QString oldPath = m_dir.filePath(QStringLiteral("old.nc"));
    QCOMPARE(run({QStringLiteral("netcdf"), QStringLiteral("--output"), oldPath, old.fileName()}).exitCode,
             0);

    // The header as ncdump shows it: the lines that CF and the discovery conventions ask for.
    QProcess ncdump;
    ncdump.start(QStringLiteral("ncdump"), {QStringLiteral("-h"), path});
    // ncdump is required: its absence fails the test, whereas absent Python modules only skip the
    // rest.
    QVERIFY2(ncdump.waitForFinished(30000) && ncdump.exitCode() == 0, "ncdump (netcdf-bin) did not run");
    const QByteArray header = ncdump.readAllStandardOutput();
    // Tabs and line ends are part of the match, so an attribute must belong to the named variable
    // and have exactly this value.
    for (const char* line :
         {"\t\ttime:calendar = \"proleptic_gregorian\" ;\n", "\t\ttime:bounds = \"time_bnds\" ;\n",
          "\tint time_bnds(time, nv) ;\n", "\t\talt:positive = \"up\" ;\n",
          "\t\trainfall:cell_methods = \"time: sum\" ;\n",
          "\t\trainfall:coordinates = \"lat lon alt station_id station_name\" ;\n",
          "\t\trainfall:ancillary_variables = \"level\" ;\n", "\tbyte level(station, time) ;\n",
          "\t\tlevel:_FillValue = 0b ;\n", "\t\tlevel:flag_values = 1b, 2b ;\n",
          "\t\tlevel:flag_meanings = \"raw consisted\" ;\n", "\t\t:Conventions = \"CF-1.8, ACDD-1.3\" ;\n",
          "\t\t:title = \"Daily rainfall of 3 stations\" ;\n",
          "\t\t:time_coverage_start = \"2018-01-01\" ;\n", "\t\t:time_coverage_end = \"2020-12-31\" ;\n"})
        QVERIFY2(header.contains(line), line);
    // The address is known only once the service runs, so it is filled in here.
    const QString source = QStringLiteral("\t\t:source = \"daily series downloaded from the hydrological web "
                                          "service %1 (Chuvas), months 01/2018 to 12/2020: 3 stations\" ;\n")
                               .arg(m_service->baseUrl());
    QVERIFY2(header.contains(source.toUtf8()), header.constData());
    // The match begins at the space before the program's name, leaving open what comes before it.
    // ORVALIS_VERSION has to be a string literal, since it is joined to its neighbours at compile
    // time.
    const QByteArray history = QByteArray(" orvalis-download netcdf --output ") + QFile::encodeName(path) +
                               ' ' + QFile::encodeName(data) +
                               " (orvalis-download " ORVALIS_VERSION ")\" ;\n";
    QVERIFY2(header.contains(history), header.constData());

    QProcess probe;
    // Only the imports are tried here, so missing modules skip the test while an error in the real
    // script still fails it.
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import xarray, netCDF4")});
    // The exit code means something only after a normal exit, so a crash is asked about
    // separately.
    if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        QSKIP("python3-xarray and python3-netcdf4 are not installed");
    QProcess xarray;
    // After -c the script sees the export as argument 1, the old one as 2 and the codes from 3 on.
    // The leading :: is needed because the test function of the same name hides the script's text.
    xarray.start(python,
                 QStringList{QStringLiteral("-c"), QString::fromUtf8(::readBack), path, oldPath} + codes);
    QVERIFY(xarray.waitForFinished(120000));
    const QByteArray printed = xarray.readAllStandardOutput();
    QVERIFY2(xarray.exitCode() == 0, xarray.readAllStandardError().constData());
    const QJsonObject read = QJsonDocument::fromJson(printed).object();
    // Times left undecoded would show a plain number type here.
    QVERIFY2(read.value(QLatin1String("time")).toString().startsWith(QLatin1String("datetime64")),
             printed.constData());
    QCOMPARE(read.value(QLatin1String("first")).toString(), QStringLiteral("2018-01-01"));
    QCOMPARE(read.value(QLatin1String("last")).toString(), QStringLiteral("2020-12-31"));
    // The year 1500 is before the range of nanosecond datetime64, which begins in 1677, so a
    // calendar date object is expected; it prints a space between date and time, not a T.
    QCOMPARE(read.value(QLatin1String("old_first")).toString(), QStringLiteral("1500-01-01 00:00:00"));
    QCOMPARE(read.value(QLatin1String("conventions")).toString(), QStringLiteral("CF-1.8, ACDD-1.3"));
    QCOMPARE(read.value(QLatin1String("flag_meanings")).toString(), QStringLiteral("raw consisted"));
    // In the same order as the meanings: 1 is raw and 2 consisted, which is how the script counts
    // them.
    QCOMPARE(read.value(QLatin1String("flag_values")).toVariant().toList(), QVariantList({1, 2}));
    const QJsonObject stations = read.value(QLatin1String("stations")).toObject();
    for (const QString& code : codes) {
        const QJsonObject got = stations.value(code).toObject();
        const DemoStation& listed = station(code);
        QCOMPARE(got.value(QLatin1String("name")).toString(), QString::fromStdString(listed.name));
        QCOMPARE(got.value(QLatin1String("alt")).toDouble(), double(listed.altitude));
        QCOMPARE(got.value(QLatin1String("choice")).toString(), QStringLiteral("best"));
        if (code == m_withoutPlace) {
            // The script turns NaN into null. A key left out altogether would be undefined, not
            // null, and fail.
            QVERIFY(got.value(QLatin1String("lat")).isNull() && got.value(QLatin1String("lon")).isNull());
        } else {
            QCOMPARE(got.value(QLatin1String("lat")).toDouble(), std::round(listed.latitude * 1e4) / 1e4);
            QCOMPARE(got.value(QLatin1String("lon")).toDouble(), std::round(listed.longitude * 1e4) / 1e4);
        }
        // Filled by the call below with the level of each day, beside the values it returns.
        std::map<QDate, int> levels;
        const std::map<QDate, double> values =
            m_service->expectedDailyValues(code, DemoSeriesKind::Rainfall, QStringLiteral("01/2018"),
                                           QStringLiteral("12/2020"), DemoLevelRule::Best, &levels);
        int consisted = 0;
        double total = 0;
        for (const auto& [day, value] : values) {
            // The comparison adds 1 when true; a day without a level would be entered as 0 and not
            // counted.
            consisted += levels[day] == 2;
            total += value;
        }
        // Both levels must occur, or the two counts below could not show that they are kept apart.
        QVERIFY(consisted > 0 && consisted < int(values.size()));
        QCOMPARE(got.value(QLatin1String("values")).toInt(), int(values.size()));
        QCOMPARE(got.value(QLatin1String("consisted")).toInt(), consisted);
        // Raw and consisted days together must make up the days with a value, so a day without one
        // may carry neither flag.
        QCOMPARE(got.value(QLatin1String("raw")).toInt(), int(values.size()) - consisted);
        // NumPy may add the values in another order, so the last digits can differ. The tolerance
        // is relative: a total of 4000 may be off by 0.000004.
        QVERIFY(std::abs(got.value(QLatin1String("total")).toDouble() - total) <= 1e-9 * std::abs(total));
    }
}

QTEST_GUILESS_MAIN(TestDownloadNetcdf)
#include "tst_download_netcdf.moc"
