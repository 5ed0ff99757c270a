// A folder at a glance: availability month by month, the usable filter's definition, reading a folder
// with an unreadable file, and the NetCDF file read back with the library.
#include "FolderFixtures.h"
#include "inventory/FolderInventory.h"
#include "netcdf/NetcdfExport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <netcdf.h>

#include <cmath>

// Runs the folder inventory, its availability figures and the NetCDF export against fixture files
// written to a temporary directory. The set-up slot writes and reads one folder, and most tests
// work from the entries it leaves in m_entries without changing them. Data slots supply rows of
// stations, dates and criteria to the slots of the same name. The export test writes a file from
// those entries and checks it through the NetCDF C library. The last test builds its own folder
// but also expects the exported file in the shared directory, so it depends on Qt Test running
// slots in declaration order.
Q_DECLARE_METATYPE(UsableCriteria)

class TestInventory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsFolderInFileNameOrder();
    void monthShares_data();
    void monthShares();
    void completeYears_data();
    void completeYears();
    void netcdfReadsBack();
    void netcdfRefusesMixedSetsAndKeepsOldFile();

private:
    // The reference points into m_entries, so it holds only while that vector is left unchanged.
    const InventoryEntry& entry(const QString& code) const;

    // Deleted with its contents when the test object goes, so both fixture folders and both NetCDF
    // files live under it.
    QTemporaryDir m_dir;
    QString m_folder;
    std::vector<InventoryEntry> m_entries;
};

// A failed check here makes Qt Test skip the other slots, so they can take a filled m_entries for
// granted.
void TestInventory::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_folder = m_dir.filePath(QStringLiteral("folder"));
    QVERIFY(writeFixtureFolder(m_folder));
    const SeriesSources sources = seriesSources({m_folder});
    QVERIFY(sources.problems.isEmpty());
    QVERIFY(sources.recordProblems.isEmpty());
    m_entries = readInventory(sources.files);
}

// An unknown code ends the program through qFatal, which does not return; there is no entry a
// reference could name.
const InventoryEntry& TestInventory::entry(const QString& code) const {
    for (const InventoryEntry& entry : m_entries) {
        if (entry.source.code == code)
            return entry;
    }
    qFatal("no station %s", qPrintable(code));
}

void TestInventory::readsFolderInFileNameOrder() {
    QStringList names;
    for (const InventoryEntry& entry : m_entries)
        names << QFileInfo(entry.source.path).fileName();
    // The unreadable file is still listed, and it comes last because its name sorts after the
    // others. netcdfReadsBack drops it by that position.
    QCOMPARE(names, fixtureReadableFiles() << QStringLiteral("02000009.srs"));
    const InventoryEntry& bad = m_entries.back();
    QVERIFY(!bad.readable);
    QCOMPARE(bad.errorText(),
             bad.source.path + QStringLiteral(": line 3: the value is missing or not a number"));
    QCOMPARE(entry(QStringLiteral("02000001")).name(), QStringLiteral("Full station"));
    // value_or turns a missing latitude into 0, which fails the comparison instead of reading an
    // empty optional.
    QCOMPARE(entry(QStringLiteral("02000001")).source.record->latitude.value_or(0), -23.5);
    QCOMPARE(entry(QStringLiteral("02000003")).name(), QString());
    QVERIFY(!entry(QStringLiteral("02000003")).source.record);
}

void TestInventory::monthShares_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");
    QTest::addColumn<double>("share");
    QTest::newRow("full February of a leap year") << "02000001" << 2004 << 2 << 29 << 1.0;
    QTest::newRow("gap year") << "02000002" << 2002 << 6 << 0 << 0.0;
    // The first day counts: 19 to 31 January is 31 - 19 + 1 = 13 days, divided by the month's full
    // 31.
    QTest::newRow("starting on the 19th") << "02000003" << 2001 << 1 << 13 << 13 / 31.0;
    QTest::newRow("ending on the 12th") << "02000004" << 2001 << 12 << 12 << 12 / 31.0;
    QTest::newRow("July's first day only") << "02000005" << 2004 << 7 << 1 << 1 / 31.0;
    // Months outside a file's span must give zero days and a zero share, both after its end and
    // before its start.
    QTest::newRow("after the last day") << "02000005" << 2004 << 8 << 0 << 0.0;
    QTest::newRow("before the first year") << "02000005" << 2002 << 12 << 0 << 0.0;
}

void TestInventory::monthShares() {
    QFETCH(QString, code);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);
    QFETCH(double, share);
    const Availability& availability = entry(code).availability;
    QCOMPARE(availability.daysWithValue(year, month), days);
    // QCOMPARE allows doubles a small relative difference, so 13 / 31.0 need not match to the last
    // bit, but an expected 0.0 must be met exactly.
    QCOMPARE(availability.share(year, month), share);
}

void TestInventory::completeYears_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<UsableCriteria>("criteria");
    QTest::addColumn<int>("complete");
    const UsableCriteria defaults;
    UsableCriteria half;
    // The limit is a fraction of the year's days, not a count or a percentage.
    half.maximumMissing = 0.5;
    UsableCriteria middle;
    middle.fromYear = 2002;
    middle.toYear = 2003;
    UsableCriteria everything;
    everything.maximumMissing = 1;
    everything.fromYear = 1999;
    everything.toYear = 2004;
    QTest::newRow("full") << "02000001" << defaults << 4;
    QTest::newRow("gap year") << "02000002" << defaults << 2;
    // This row and the next bracket the default limit: 18 / 365 is about 0.0493 and the year still
    // counts, 19 / 365 is about 0.0521 and it does not.
    QTest::newRow("18 of 365 missing, before the file") << "02000003" << defaults << 2;
    QTest::newRow("19 of 365 missing, after the file") << "02000004" << defaults << 1;
    QTest::newRow("leap year half missing") << "02000005" << defaults << 1;
    // The limit is inclusive: 1 January to 1 July 2004 is 183 days, so 183 of 366 are missing,
    // exactly 0.5, and the year counts.
    QTest::newRow("leap year exactly at 0.5") << "02000005" << half << 2;
    QTest::newRow("19 missing under 0.5") << "02000004" << half << 2;
    // Both ends of the range count, so 2002 to 2003 is two years; the next row loses 2002 to the
    // station's gap.
    QTest::newRow("from 2002 to 2003") << "02000001" << middle << 2;
    QTest::newRow("from 2002 to 2003, gap") << "02000002" << middle << 1;
    // The years asked for are judged even where the file has none: 1999 to 2004 is six years, and
    // a limit of 1 lets each pass while wholly empty.
    QTest::newRow("years outside the file, all may miss") << "02000005" << everything << 6;
}

void TestInventory::completeYears() {
    QFETCH(QString, code);
    QFETCH(UsableCriteria, criteria);
    QFETCH(int, complete);
    QCOMPARE(entry(code).availability.completeYears(criteria), complete);
}

void TestInventory::netcdfReadsBack() {
    // Leaves out the last entry, the unreadable one; readsFolderInFileNameOrder checks that it
    // stands there.
    std::vector<InventoryEntry> readable(m_entries.begin(), m_entries.end() - 1);
    QString problem;
    // The record calls the first two rainfall: unrecorded files taken as flow would mix them.
    QVERIFY(!sharedSeriesKind(readable, SeriesKind::Flow, &problem));
    const auto kind = sharedSeriesKind(readable, SeriesKind::Rainfall, &problem);
    QVERIFY2(kind, qPrintable(problem));
    QCOMPARE(*kind, SeriesKind::Rainfall);
    const QString path = m_dir.filePath(QStringLiteral("folder.nc"));
    QVERIFY2(writeSeriesNetcdf(path, readable, *kind, &problem), qPrintable(problem));

    int nc = -1;
    QCOMPARE(nc_open(QFile::encodeName(path).constData(), NC_NOWRITE, &nc), NC_NOERR);
    const auto textAttribute = [&](int variable, const char* name) {
        size_t length = 0;
        if (nc_inq_attlen(nc, variable, name, &length) != NC_NOERR)
            return QByteArray("<none>");
        QByteArray text(int(length), '\0');
        nc_get_att_text(nc, variable, name, text.data());
        return text;
    };
    // Gives -1 for a name the file lacks, which the checks below use to assert that a variable was
    // not written.
    const auto variable = [&](const char* name) {
        int id = -1;
        return nc_inq_varid(nc, name, &id) == NC_NOERR ? id : -1;
    };
    int station = -1;
    int time = -1;
    size_t stations = 0;
    size_t days = 0;
    QCOMPARE(nc_inq_dimid(nc, "station", &station), NC_NOERR);
    QCOMPARE(nc_inq_dimid(nc, "time", &time), NC_NOERR);
    nc_inq_dimlen(nc, station, &stations);
    nc_inq_dimlen(nc, time, &days);
    QCOMPARE(stations, size_t(5));
    // daysTo leaves out the end day, hence the + 1: 3 * 365 + 366 = 1461 days, one axis shared by
    // the stations whatever span each file covers.
    QCOMPARE(days, size_t(QDate(2001, 1, 1).daysTo(QDate(2004, 12, 31)) + 1));

    QCOMPARE(textAttribute(NC_GLOBAL, "Conventions"), QByteArray("CF-1.8, ACDD-1.3"));
    QCOMPARE(textAttribute(NC_GLOBAL, "featureType"), QByteArray("timeSeries"));
    // What the record says of each download (here without the service's address), and of the rest.
    QCOMPARE(textAttribute(NC_GLOBAL, "source"),
             QByteArray("daily series downloaded from the hydrological web service (Chuvas), months 01/2001 "
                        "to 12/2003: 1 station; the hydrological web service (Chuvas), months 01/2001 to "
                        "12/2004: 1 station; 3 series files without a download record"));
    // Only the end of the history is compared; the version literal is joined to the space at
    // compile time.
    QVERIFY(textAttribute(NC_GLOBAL, "history").endsWith(" " ORVALIS_VERSION));
    QCOMPARE(textAttribute(NC_GLOBAL, "time_coverage_start"), QByteArray("2001-01-01"));
    QCOMPARE(textAttribute(NC_GLOBAL, "time_coverage_end"), QByteArray("2004-12-31"));
    const int timeVar = variable("time");
    QCOMPARE(textAttribute(timeVar, "units"), QByteArray("days since 1900-01-01"));
    QCOMPARE(textAttribute(timeVar, "calendar"), QByteArray("proleptic_gregorian"));
    QCOMPARE(textAttribute(timeVar, "bounds"), QByteArray("time_bnds"));
    QCOMPARE(textAttribute(timeVar, "standard_name"), QByteArray("time"));
    int firstTime = 0;
    const size_t zero = 0;
    nc_get_var1_int(nc, timeVar, &zero, &firstTime);
    // The first time is 101 * 365 + 25 leap days = 36890; 1900 itself is not a leap year in this
    // calendar.
    QCOMPARE(firstTime, int(QDate(1900, 1, 1).daysTo(QDate(2001, 1, 1))));
    QCOMPARE(textAttribute(variable("station_id"), "cf_role"), QByteArray("timeseries_id"));
    QCOMPARE(variable("flow"), -1);
    const int rainfall = variable("rainfall");
    QCOMPARE(textAttribute(rainfall, "units"), QByteArray("mm"));
    QCOMPARE(textAttribute(rainfall, "standard_name"), QByteArray("lwe_thickness_of_precipitation_amount"));
    QCOMPARE(textAttribute(rainfall, "coordinates"), QByteArray("lat lon station_id station_name"));
    QCOMPARE(textAttribute(rainfall, "cell_methods"), QByteArray("time: sum"));
    QCOMPARE(variable("alt"), -1);   // no altitude in the record
    QCOMPARE(variable("level"), -1); // nor levels beside the files
    nc_type type = 0;
    nc_inq_vartype(nc, rainfall, &type);
    QCOMPARE(type, nc_type(NC_DOUBLE));
    double fill = 0;
    // Starts at the value the test rejects, so a failed inquiry cannot pass for a fill value that
    // is set.
    int noFill = 1;
    nc_inq_var_fill(nc, rainfall, &noFill, &fill);
    QCOMPARE(noFill, 0);
    // NaN equals nothing, itself included, so the fill value and the gaps below are tested with
    // isnan.
    QVERIFY(std::isnan(fill));

    // Five slots match the station count checked above; the library writes one pointer for each
    // station.
    char* codes[5] = {};
    char* names[5] = {};
    QCOMPARE(nc_get_var_string(nc, variable("station_id"), codes), NC_NOERR);
    QCOMPARE(nc_get_var_string(nc, variable("station_name"), names), NC_NOERR);
    QCOMPARE(QByteArray(codes[1]), QByteArray("02000002"));
    QCOMPARE(QByteArray(names[0]), QByteArray("Full station"));
    QCOMPARE(QByteArray(names[2]), QByteArray()); // not in the record
    // The library allocated these strings, so it must free them, and only after the comparisons
    // have read them.
    nc_free_string(5, codes);
    nc_free_string(5, names);

    double latitudes[5] = {};
    double longitudes[5] = {};
    nc_get_var_double(nc, variable("lat"), latitudes);
    nc_get_var_double(nc, variable("lon"), longitudes);
    QCOMPARE(latitudes[0], -23.5);
    QCOMPARE(longitudes[0], -46.625);
    QVERIFY(std::isnan(latitudes[1]) && std::isnan(longitudes[1])); // a station without a place

    // Station 2 on 15 March 2003 (a value), on 15 March 2002 (its gap year) and station 5 on 2 July 2004.
    const auto valueAt = [&](size_t row, const QDate& date) {
        // Rows count from 0 in file order and columns are days since 1 January 2001: 15 March 2003
        // is 365 + 365 + 73 = 803.
        const size_t index[2] = {row, size_t(QDate(2001, 1, 1).daysTo(date))};
        double value = 0;
        nc_get_var1_double(nc, rainfall, index, &value);
        return value;
    };
    // The expected values follow day plus month / 100: 15 March gives 15.03 and 1 July gives 1.07.
    QCOMPARE(valueAt(1, QDate(2003, 3, 15)), 15.03);
    QVERIFY(std::isnan(valueAt(1, QDate(2002, 3, 15))));
    QCOMPARE(valueAt(4, QDate(2004, 7, 1)), 1.07);
    QVERIFY(std::isnan(valueAt(4, QDate(2004, 7, 2))));
    QCOMPARE(nc_close(nc), NC_NOERR);
}

void TestInventory::netcdfRefusesMixedSetsAndKeepsOldFile() {
    const QString folder = m_dir.filePath(QStringLiteral("mixed"));
    QVERIFY(writeFixtureFolder(folder, true));
    // Removes the unreadable file so that the refusal below can come only from the mixed kinds.
    QFile::remove(QDir(folder).filePath(QStringLiteral("02000009.srs")));
    const std::vector<InventoryEntry> entries = readInventory(seriesSources({folder}).files);
    QString problem;
    QVERIFY(!sharedSeriesKind(entries, SeriesKind::Rainfall, &problem));
    QCOMPARE(problem, QDir(folder).filePath(QStringLiteral("02000001.srs")) +
                          QStringLiteral(" is a rainfall series and ") +
                          QDir(folder).filePath(QStringLiteral("02000002.srs")) +
                          QStringLiteral(" a flow series; a NetCDF file holds one of them"));

    // A file that cannot be read the second time: the older file stays, no temporary is left.
    const QString path = m_dir.filePath(QStringLiteral("kept.nc"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // Deleted after the inventory was read, so the export fails when it opens the file again, with
    // three readable stations ahead of it.
    QVERIFY(QFile::remove(entries[3].source.path));
    // The kind is passed directly, without sharedSeriesKind, so the export gets as far as reading
    // the files and reports the missing one.
    QVERIFY(!writeSeriesNetcdf(path, entries, SeriesKind::Rainfall, &problem));
    QVERIFY2(problem.startsWith(entries[3].source.path + QStringLiteral(": cannot read")),
             qPrintable(problem));
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
    // Hidden files are listed too, so a leftover temporary with a leading dot would show.
    // folder.nc comes from netcdfReadsBack; the fixture folders are not files and stay out.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral("folder.nc"), QStringLiteral("kept.nc")}));
}

// Supplies a main with a QCoreApplication, so no display is needed. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestInventory)
#include "tst_inventory.moc"
