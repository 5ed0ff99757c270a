// orvalis-download usable and netcdf over a folder whose answers are known, run as users run them.
#include "FolderFixtures.h"
#include "ToolProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <netcdf.h>

// Checks the exit status, the standard output and the error text of two commands against fixed
// expectations. initTestCase builds the folders inside one temporary directory and makes it the
// working directory, so arguments and messages can use short relative paths such as
// data/02000009.srs. The _data slots supply the rows, which the slots of the same name fetch by
// column name. The folders and the default out.nc are shared between rows, so netcdf removes its
// output file before it runs the tool.
class TestDownloadFolder : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot first because of its name, and runs no test function if it fails.
    void initTestCase();
    // Qt Test pairs a _data slot with the test of the same name and runs that test once per row,
    // so the two must be renamed together.
    void usable_data();
    void usable();
    void netcdf_data();
    void netcdf();

private:
    using Run = ToolRun;
    Run run(const QStringList& arguments);

    QString m_tool;
    // Deleted with its content when the test object goes; from initTestCase on it is also the
    // working directory.
    QTemporaryDir m_dir;
};

// The order counts: the folder must be valid before it becomes the working directory, and the
// relative paths below would land in the caller's directory without that step.
void TestDownloadFolder::initTestCase() {
    m_tool = qEnvironmentVariable("ORVALIS_DOWNLOAD");
    // An unset variable gives an empty path, which is not executable, so the run stops here with a
    // clear reason instead of failing row by row.
    QVERIFY2(QFileInfo(m_tool).isExecutable(), "ORVALIS_DOWNLOAD names no executable");
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir::setCurrent(m_dir.path()));
    QVERIFY(writeFixtureFolder(QStringLiteral("data")));
    // The netcdf rows rely on this folder holding rainfall in 02000001.srs beside flow in
    // 02000002.srs.
    QVERIFY(writeFixtureFolder(QStringLiteral("mixed"), true));
    // The unreadable file has to go, or its error could stand in for the one about mixed sets that
    // a netcdf row expects.
    QVERIFY(QFile::remove(QStringLiteral("mixed/02000009.srs")));
    QVERIFY(QDir().mkpath(QStringLiteral("again")));
    QVERIFY(QFile::copy(QStringLiteral("data/02000002.srs"), QStringLiteral("again/02000002.srs")));
}

TestDownloadFolder::Run TestDownloadFolder::run(const QStringList& arguments) {
    return runDownloadTool(arguments);
}

// For status 0 and 1 the err column holds the whole error text; for status 2 it holds only its
// beginning.
void TestDownloadFolder::usable_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    // One bad file costs status 1 and this line, but the paths of the readable files are still
    // printed, as the two-year rows show.
    const QByteArray unreadable =
        "orvalis-download: data/02000009.srs: line 3: the value is missing or not a number\n";
    const QString folder = QStringLiteral("data");
    const QString minYears = QStringLiteral("--min-years");
    QTest::newRow("defaults: nothing has 10 years") << QStringList{folder} << 1 << QByteArray() << unreadable;
    QTest::newRow("two years, 0.05") << QStringList{minYears, QStringLiteral("2"), folder} << 1
                                     << QByteArray(
                                            "data/02000001.srs\ndata/02000002.srs\ndata/02000003.srs\n")
                                     << unreadable;
    // Half of 366 days is 183, a whole number, so a leap year can sit exactly on 0.5; half of 365
    // is 182.5, which no count of days reaches. A limit that excluded equality would drop that
    // year.
    QTest::newRow("two years, 0.5: the leap year at the share counts")
        << QStringList{minYears, QStringLiteral("2"), QStringLiteral("--max-missing"), QStringLiteral("0.5"),
                       folder}
        << 1
        << QByteArray("data/02000001.srs\ndata/02000002.srs\ndata/02000003.srs\ndata/02000004.srs\n"
                      "data/02000005.srs\n")
        << unreadable;
    // The window has just two years, both ends included, so with a minimum of 2 neither may fail.
    // The file given first drops out and the second is still listed.
    QTest::newRow("2002 to 2003, files in the order given")
        << QStringList{minYears,
                       QStringLiteral("2"),
                       QStringLiteral("--from"),
                       QStringLiteral("2002"),
                       QStringLiteral("--to"),
                       QStringLiteral("2003"),
                       QStringLiteral("data/02000002.srs"),
                       QStringLiteral("data/02000001.srs")}
        << 0 << QByteArray("data/02000001.srs\n") << QByteArray();
    // The readable file would be listed at two years, but not under the default minimum, so the
    // output stays empty and only the error line is left.
    QTest::newRow("a missing file")
        << QStringList{QStringLiteral("none.srs"), QStringLiteral("data/02000001.srs")} << 1 << QByteArray()
        << QByteArray("orvalis-download: none.srs: cannot read: No such file or directory\n");
    // Usage errors start here: status 2, nothing on standard output.
    QTest::newRow("share above 1") << QStringList{QStringLiteral("--max-missing"), QStringLiteral("1.5"),
                                                  folder}
                                   << 2 << QByteArray()
                                   << QByteArray("orvalis-download: --max-missing takes");
    // The month form 01/2001 is what the series command takes for --from, so it is an easy slip to
    // make with this one.
    QTest::newRow("year not YYYY") << QStringList{QStringLiteral("--from"), QStringLiteral("01/2001"), folder}
                                   << 2 << QByteArray()
                                   << QByteArray("orvalis-download: usable takes years written YYYY");
    // Both years are well formed; it is their order that is refused.
    QTest::newRow("from after to") << QStringList{QStringLiteral("--from"), QStringLiteral("2004"),
                                                  QStringLiteral("--to"), QStringLiteral("2001"), folder}
                                   << 2 << QByteArray()
                                   << QByteArray("orvalis-download: --from 2004 is after --to 2001");
    QTest::newRow("no files") << QStringList{} << 2 << QByteArray()
                              << QByteArray("orvalis-download: usable needs");
    // A folder is given as well, so the complaint about missing files cannot come first.
    QTest::newRow("an option of another command")
        << QStringList{QStringLiteral("--years"), folder} << 2 << QByteArray()
        << QByteArray("orvalis-download: usable does not take --years");
}

void TestDownloadFolder::usable() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const Run result = run(QStringList{QStringLiteral("usable")} + arguments);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.out, out);
    // The rows for usage errors hold only the opening words, while the other texts are compared
    // whole, so a stray extra line fails them. The actual text is passed on to be shown on
    // failure.
    if (exitCode == 2)
        QVERIFY2(result.err.startsWith(err), result.err.constData());
    else
        QCOMPARE(result.err, err);
}

void TestDownloadFolder::netcdf_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<QString>("variable"); // the data variable, or none when no file is written
    QTest::addColumn<QString>("output");   // --output, when not out.nc in the test's folder
    // The files are named one by one because the folder itself also holds 02000009.srs, which
    // stops a conversion.
    QStringList readable;
    for (const QString& name : fixtureReadableFiles())
        readable << QStringLiteral("data/") + name;
    QTest::newRow("rainfall") << readable << 0 << QByteArray() << QStringLiteral("rainfall") << QString();
    // Named alone, so the rainfall series of the same folder stay out of the conversion.
    QTest::newRow("flow, as the record says of the one file")
        << QStringList{QStringLiteral("mixed/02000002.srs")} << 0 << QByteArray() << QStringLiteral("flow")
        << QString();
    QTest::newRow("flow by --set where the record is silent")
        << QStringList{QStringLiteral("--set"), QStringLiteral("flow"), QStringLiteral("data/02000004.srs")}
        << 0 << QByteArray() << QStringLiteral("flow") << QString();
    // Unlike usable, which goes on with the readable files, netcdf gives up the whole export for
    // one bad file.
    QTest::newRow("an unreadable file: no file at all")
        << QStringList{QStringLiteral("data")} << 1
        << QByteArray("orvalis-download: data/02000009.srs: line 3: the value is missing or not a number\n")
        << QString() << QString();
    QTest::newRow("rainfall and flow together")
        << QStringList{QStringLiteral("mixed")} << 1
        << QByteArray(
               "orvalis-download: mixed/02000001.srs is a rainfall series and mixed/02000002.srs a flow "
               "series; a NetCDF file holds one of them\n")
        << QString() << QString();
    // The working directory holds folders with series but no .srs file of its own, so this also
    // shows that subfolders are not searched.
    QTest::newRow("a folder without series")
        << QStringList{QStringLiteral(".")} << 1 << QByteArray("orvalis-download: no .srs files in .\n")
        << QString() << QString();
    // The parent folder is not created for the user; the export fails.
    QTest::newRow("into a missing folder")
        << readable << 1
        << QByteArray("orvalis-download: none/out.nc: cannot write: No such file or directory\n") << QString()
        << QStringLiteral("none/out.nc");
}

// An empty variable column means that no file may exist afterwards; otherwise the file must open
// and hold a variable of that name.
void TestDownloadFolder::netcdf() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, err);
    QFETCH(QString, variable);
    QFETCH(QString, output);
    const QString path = output.isEmpty() ? m_dir.filePath(QStringLiteral("out.nc")) : output;
    // A file left by an earlier row would make a failed export look as if it had written one. The
    // result is ignored, since there may be nothing to remove.
    QFile::remove(path);
    const Run result =
        run(QStringList{QStringLiteral("netcdf"), QStringLiteral("--output"), path} + arguments);
    QCOMPARE(result.exitCode, exitCode);
    if (exitCode == 2)
        QVERIFY2(result.err.startsWith(err) && result.err.endsWith("for more information.\n"),
                 result.err.constData());
    else
        QCOMPARE(result.err, err);
    // Standard output stays empty on success too, as the result goes to the file.
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(QFile::exists(path), !variable.isEmpty());
    // Nothing half-written lies beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral(".out.nc*")}, QDir::Files | QDir::Hidden),
             QStringList());
    if (variable.isEmpty())
        return;
    int nc = -1;
    int id = -1;
    // The C library takes the path as bytes, hence the encoding to the file system's own form.
    // Looking the variable up by name tells rainfall from flow; its values are not read here.
    QCOMPARE(nc_open(QFile::encodeName(path).constData(), NC_NOWRITE, &nc), NC_NOERR);
    QCOMPARE(nc_inq_varid(nc, variable.toLatin1().constData(), &id), NC_NOERR);
    nc_close(nc);
}

// A main without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestDownloadFolder)
#include "tst_download_folder.moc"
