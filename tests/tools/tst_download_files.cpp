// orvalis-download summary, table and stats over .srs files, run as users run them.
#include "FolderFixtures.h"
#include "SeriesFixtures.h"
#include "ToolProcess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Rainfall: a dry day in two, 2013 without values. Flow: no dry day, its maximum twice.
const QByteArray rainfall = "30/12/2012\t0\r\n31/12/2012\t12.5\r\n01/01/2014\t0\r\n02/01/2014\t3.25\r\n";
// There is no line for 02/01/2014, so the series spans 4 days with 3 values and the summary
// expects a missing share of 1 / 4 = 0.2500. Of the two days at 1500 the expected maximum_date is
// the first, 2013-12-31. The exponent form matters too: the table rows expect the text 1.5e+003
// unchanged, while the summary expects 1500.
const QByteArray flow = "31/12/2013\t1.5e+003\r\n01/01/2014\t250\r\n03/01/2014\t1.5e+003\r\n";
// For stats: rainfall over the turn of 2019; a flow of 8 days (its lowest 7-day mean ends on the
// 8th), told flow by its folder's record.
const QByteArray rain = "31/12/2019\t2\r\n01/01/2020\t0\r\n02/01/2020\t4.5\r\n";
// The 7-day windows sum to 20 (1 to 7 January) and 19 (2 to 8 January), so the lowest mean is 19 /
// 7 = 2.7142857142857144. Lines end in a bare \n here, unlike the \r\n of the other series.
const QByteArray river = "01/01/2020\t5\n02/01/2020\t4\n03/01/2020\t3\n04/01/2020\t2\n"
                         "05/01/2020\t1\n06/01/2020\t2\n07/01/2020\t3\n08/01/2020\t4\n";

} // namespace

// Data-driven test: Qt Test calls initTestCase once, then run_data to fill the table of cases,
// then run once for each row. The rows share the files written at the start, so a change to one
// fixture can alter the expected text of several rows.
class TestDownloadFiles : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds this slot by its name and runs it first; if it fails, no row is run.
    void initTestCase();
    void run_data();
    void run();

private:
    // Holds all the fixture files and is deleted with the test object. It becomes the current
    // directory, which is why the rows can use short relative names and expect those same names in
    // the error messages.
    QTemporaryDir m_folder;
};

void TestDownloadFiles::initTestCase() {
    // Without this check a missing tool would show up as a failure of every row instead of one
    // clear message.
    QVERIFY2(QFileInfo(downloadTool()).isExecutable(), "ORVALIS_DOWNLOAD names no executable");
    QVERIFY(m_folder.isValid());
    // Must come before the calls below, as their relative paths are resolved against the current
    // directory.
    QVERIFY(QDir::setCurrent(m_folder.path()));
    QVERIFY(QDir().mkpath(QStringLiteral("other")));
    // mkpath also creates the parent, so stats itself exists for rain.srs and bad.srs.
    QVERIFY(QDir().mkpath(QStringLiteral("stats/river")));
    const std::pair<const char*, QByteArray> files[] = {
        {"02045012.srs", rainfall},
        {"56990000.srs", flow},
        {"other/02045012.srs", flow},
        {"bad.srs", rainfall + "03/01/2014\t-\r\n"},
        {"stats/rain.srs", rain},
        {"stats/river/56990001.srs", river},
        {"stats/river/56990000.srs", river.mid(river.indexOf('\n') + 1)},
        {"stats/river/notes.txt", "not a series\n"},
        {"stats/bad.srs", rain + "03/01/2020\t-\r\n"},
        {"thirds.srs", "01/01/2020\t1\r\n02/01/2020\t1\r\n03/01/2020\t2\r\n"},
        {"leap.srs", "28/02/2023\t1\r\n29/02/2023\t2\r\n"}};
    for (const auto& [name, content] : files)
        QVERIFY(writeFileBytes(QString::fromLatin1(name), content));
    // The flow file's levels: its first day consisted, the others raw. The rainfall file's record
    // is of another file: its levels are not known.
    const QByteArray fingerprint = "orvalis-levels 1\nsize " + QByteArray::number(flow.size()) + "\nsha256 " +
                                   QCryptographicHash::hash(flow, QCryptographicHash::Sha256).toHex() + '\n';
    // Only the first element spells out its pair type: that is enough to deduce the list's type,
    // and the second can be plain braces. Both records carry the size and hash of the flow
    // content, so only the one beside 56990000.srs matches its series.
    for (const auto& [name, content] :
         {std::pair<const char*, QByteArray>{"56990000.levels", fingerprint + "2013-12-31 2013-12-31 2\n"
                                                                              "2014-01-01 2014-01-03 1\n"},
          {"02045012.levels", fingerprint + "2012-12-30 2014-01-02 1\n"}}) {
        QVERIFY(writeFileBytes(QString::fromLatin1(name), content));
    }
    // Makes both river files flow whatever their values suggest; the low7 rows and the row that
    // passes --set rainfall depend on it.
    QVERIFY(writeFlowRecord(QStringLiteral("stats/river"),
                            {QStringLiteral("56990000.srs"), QStringLiteral("56990001.srs")}));
}

// The out column is the whole of stdout, except for the two table rows that run knows by name,
// where it is only the beginning. The err column is the whole of stderr, or its beginning when the
// exit code is 2.
void TestDownloadFiles::run_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    const QString r = QStringLiteral("02045012.srs");
    const QString f = QStringLiteral("56990000.srs");
    const QString summary = QStringLiteral("summary");
    const QString table = QStringLiteral("table");
    const QString years = QStringLiteral("--years");
    // Fields that do not apply stay empty but keep their tab, so a row without a known consisted
    // share ends in a tab before the newline.
    const QByteArray summaryHeader =
        "code\tfirst\tlast\tdays_with_value\tmissing_share\tmaximum\tmaximum_date\tconsisted_share\n";
    const QByteArray yearsHeader =
        "code\tyear\tdays_with_value\tmissing_share\ttotal\tmean\tminimum\tmaximum\tconsisted_share\n";

    // The rainfall runs from 30/12/2012 to 02/01/2014, 2 + 365 + 2 = 369 days with 4 values, so
    // 365 / 369 = 0.9892 is missing. One of the three flow values is consisted, hence 0.3333.
    QTest::newRow("summary") << QStringList{summary, r, f} << 0
                             << summaryHeader +
                                    "02045012\t2012-12-30\t2014-01-02\t4\t0.9892\t12.5\t2012-12-31\t\n"
                                    "56990000\t2013-12-31\t2014-01-03\t3\t0.2500\t1500\t2013-12-31\t0.3333\n"
                             << QByteArray();
    // Each file's kind guessed: a total for the rainfall, mean, minimum and maximum for the flow. A
    // year's share is of all its days, as stats counts it (2012: 364 of 366 days without a value).
    QTest::newRow("years") << QStringList{summary, years, r, f} << 0
                           << yearsHeader + "02045012\t2012\t2\t0.9945\t12.5\t\t\t\t\n"
                                            "02045012\t2013\t0\t1.0000\t\t\t\t\t\n"
                                            "02045012\t2014\t2\t0.9945\t3.25\t\t\t\t\n"
                                            "56990000\t2013\t1\t0.9973\t\t1500\t1500\t1500\t1.0000\n"
                                            "56990000\t2014\t2\t0.9945\t\t875\t250\t1500\t0.0000\n"
                           << QByteArray();
    // Forcing flow moves the figures from the total to mean, minimum and maximum: 2012 gives (0 +
    // 12.5) / 2 = 6.25. The year without values keeps its row, with empty figures and not zeros.
    QTest::newRow("years as flow") << QStringList{summary, years, QStringLiteral("--set"),
                                                  QStringLiteral("flow"), r}
                                   << 0
                                   << yearsHeader + "02045012\t2012\t2\t0.9945\t\t6.25\t0\t12.5\t\n"
                                                    "02045012\t2013\t0\t1.0000\t\t\t\t\t\n"
                                                    "02045012\t2014\t2\t0.9945\t\t1.625\t0\t3.25\t\n"
                                   << QByteArray();
    // The mean as stats annual writes it: the shortest text that reads back as the same double.
    QTest::newRow("years, a mean at full precision")
        << QStringList{summary, years, QStringLiteral("--set"), QStringLiteral("flow"),
                       QStringLiteral("thirds.srs")}
        << 0 << yearsHeader + "thirds\t2020\t3\t0.9918\t\t1.3333333333333333\t1\t2\t\n"
        << QByteArray();
    // The header is still written when the only file fails; the exit code 1 and stderr tell of the
    // failure.
    QTest::newRow("an impossible date")
        << QStringList{summary, QStringLiteral("leap.srs")} << 1 << summaryHeader
        << QByteArray("orvalis-download: leap.srs: line 2: 29/02/2023 is not a date\n");
    // Columns follow the order of the arguments, not of the codes or dates. The rows start at the
    // earliest day of either file, and a day without values in both, such as 2013-01-01, still
    // gets its row.
    QTest::newRow("table") << QStringList{table, f, r} << 0
                           << QByteArray("date,56990000,02045012\n"
                                         "2012-12-30,,0\n2012-12-31,,12.5\n2013-01-01,,\n")
                           << QByteArray();
    // Each station's level after its value: known for the flow file only.
    QTest::newRow("table with levels") << QStringList{table, QStringLiteral("--levels"), f, r} << 0
                                       << QByteArray("date,56990000,56990000_level,02045012,02045012_level\n"
                                                     "2012-12-30,,,0,\n2012-12-31,,,12.5,\n2013-01-01,,,,\n")
                                       << QByteArray();
    // The good file stands between the two failing ones, so its row shows that a failure does not
    // stop the run. Errors are expected in argument order.
    QTest::newRow("summary, one file missing, one unreadable")
        << QStringList{summary, QStringLiteral("none.srs"), r, QStringLiteral("bad.srs")} << 1
        << summaryHeader + "02045012\t2012-12-30\t2014-01-02\t4\t0.9892\t12.5\t2012-12-31\t\n"
        << QByteArray("orvalis-download: none.srs: cannot read: No such file or directory\n"
                      "orvalis-download: bad.srs: line 5: the value is missing or not a number\n");
    // Unlike the summary, a table with one unreadable file writes nothing to stdout, not even the
    // header.
    QTest::newRow("table, one unreadable")
        << QStringList{table, r, QStringLiteral("bad.srs")} << 1 << QByteArray()
        << QByteArray("orvalis-download: bad.srs: line 5: the value is missing "
                      "or not a number\n");
    QTest::newRow("summary without files") << QStringList{summary} << 2 << QByteArray() << QByteArray();
    QTest::newRow("table takes no --years")
        << QStringList{table, years, r} << 2 << QByteArray() << QByteArray();
    // The station code is the file name without folder and suffix, so two paths can clash even
    // though their contents differ.
    QTest::newRow("table of one station twice")
        << QStringList{table, r, QStringLiteral("other/02045012.srs")} << 2 << QByteArray()
        << QByteArray("orvalis-download: 02045012.srs and other/02045012.srs are both station 02045012\n");

    // stats
    const QString stats = QStringLiteral("stats");
    const QString rainFile = QStringLiteral("stats/rain.srs");
    const QString folder = QStringLiteral("stats/river");
    // Columns shared by the figures given per period. Coverage is the days with a value over the
    // days of the period, and complete is 1 or 0.
    const QByteArray period = "code,start,end,days,coverage,complete,";

    // December has 1 day of 31 (0.0323) and January 2 of 31 (0.0645). The zero of 1 January counts
    // as a day with a value but not as a rainy day.
    QTest::newRow("monthly rainfall") << QStringList{stats, QStringLiteral("monthly"), rainFile} << 0
                                      << period + "total,rainy_days\n"
                                                  "rain,2019-12-01,2019-12-31,1,0.0323,0,2,1\n"
                                                  "rain,2020-01-01,2020-01-31,2,0.0645,0,4.5,1\n"
                                      << QByteArray();
    // The folder's files in name order, flow as its record says; the window of 2 to 8 January is
    // the lowest.
    QTest::newRow("low7 of a folder")
        << QStringList{stats, QStringLiteral("low7"), folder} << 0
        << period + "minimum_7day_mean,date\n"
                    "56990000,2020-01-01,2020-12-31,7,0.0191,0,2.7142857142857144,"
                    "2020-01-08\n"
                    "56990001,2020-01-01,2020-12-31,8,0.0219,0,2.7142857142857144,"
                    "2020-01-08\n"
        << QByteArray();
    // The columns are those of flow although rainfall was asked for. The mean is 24 / 8 = 3.
    QTest::newRow("the record before --set")
        << QStringList{stats, QStringLiteral("annual"), QStringLiteral("--set"), QStringLiteral("rainfall"),
                       QStringLiteral("stats/river/56990001.srs")}
        << 0 << period + "mean,minimum,maximum\n56990001,2020-01-01,2020-12-31,8,0.0219,0,3,1,5\n"
        << QByteArray();
    // A year from October holds all three days, where calendar years would split them: 3 / 366 =
    // 0.0082, above the minimum of 0.002, so complete is 1. The --from year is the one in which
    // the period starts.
    QTest::newRow("years from October, --min-coverage")
        << QStringList{stats,
                       QStringLiteral("maxima"),
                       QStringLiteral("--year-start"),
                       QStringLiteral("10"),
                       QStringLiteral("--min-coverage"),
                       QStringLiteral("0.002"),
                       QStringLiteral("--from"),
                       QStringLiteral("2019"),
                       rainFile}
        << 0 << period + "maximum,date\nrain,2019-10-01,2020-09-30,3,0.0082,1,4.5,2020-01-02\n"
        << QByteArray();
    // Values fall as the percentage rises: 4.5, 2, 0 in order give 2 at 50, and 90 lies between 2
    // and 0 at about 0.4. The last digits are floating-point rounding and are compared as text, so
    // reordering the arithmetic can break this row.
    QTest::newRow("duration") << QStringList{stats, QStringLiteral("duration"), QStringLiteral("--percent"),
                                             QStringLiteral("50,90"), rainFile}
                              << 0
                              << QByteArray(
                                     "code,days,percent,value\nrain,3,50,2\nrain,3,90,0.3999999999999999\n")
                              << QByteArray();
    // The first three lines of bad.srs are valid, yet the file adds no row at all.
    QTest::newRow("one file missing, one unreadable")
        << QStringList{stats, QStringLiteral("maxima"), QStringLiteral("stats/none.srs"), rainFile,
                       QStringLiteral("stats/bad.srs")}
        << 1
        << period + "maximum,date\nrain,2019-01-01,2019-12-31,1,0.0027,0,2,2019-12-31\n"
                    "rain,2020-01-01,2020-12-31,2,0.0055,0,4.5,2020-01-02\n"
        << QByteArray("orvalis-download: stats/none.srs: cannot read: No such file or directory\n"
                      "orvalis-download: stats/bad.srs: line 4: the value is missing or not a number\n");

    // A file that is not there is no rainfall file to refuse: it is named and the others go on.
    QTest::newRow("low7, one file missing")
        << QStringList{stats, QStringLiteral("low7"), folder, QStringLiteral("stats/none.srs")} << 1
        << period + "minimum_7day_mean,date\n"
                    "56990000,2020-01-01,2020-12-31,7,0.0191,0,2.7142857142857144,"
                    "2020-01-08\n"
                    "56990001,2020-01-01,2020-12-31,8,0.0219,0,2.7142857142857144,"
                    "2020-01-08\n"
        << QByteArray("orvalis-download: stats/none.srs: cannot read: No such file or directory\n");

    // Usage errors: nothing on stdout, the reason and the way to the help on stderr.
    const auto usage = [&](const char* name, QStringList arguments, const char* reason) {
        // The reason need only be the beginning of the message, so a text such as "stats figures
        // are" can be followed by a list that this test does not fix.
        QTest::newRow(name) << (QStringList{stats} + arguments) << 2 << QByteArray()
                            << QByteArray("orvalis-download: ") + reason;
    };
    usage("low7 of rainfall", {QStringLiteral("low7"), rainFile},
          "low7 is for flow series; stats/rain.srs is rainfall");
    // The two kinds have different columns, so one header could not serve both. The folder is
    // represented in the message by its first file in name order.
    usage("rainfall and flow in one table", {QStringLiteral("monthly"), rainFile, folder},
          "stats/rain.srs is rainfall and stats/river/56990000.srs is flow");
    usage("no figure", {}, "stats needs a figure");
    usage("unknown figure", {QStringLiteral("weekly"), rainFile}, "stats figures are");
    usage("no files", {QStringLiteral("annual")}, "stats annual needs .srs files");
    usage("month 13",
          {QStringLiteral("annual"), QStringLiteral("--year-start"), QStringLiteral("13"), rainFile},
          "--year-start takes a month from 1 to 12");
    usage("coverage over 1",
          {QStringLiteral("annual"), QStringLiteral("--min-coverage"), QStringLiteral("1.5"), rainFile},
          "--min-coverage takes a share");
    usage("percent of maxima",
          {QStringLiteral("maxima"), QStringLiteral("--percent"), QStringLiteral("50"), rainFile},
          "only stats duration takes --percent");
    // The first percentage is valid, so the row fails only if the later entries of the list are
    // checked as well.
    usage("percent over 100",
          {QStringLiteral("duration"), QStringLiteral("--percent"), QStringLiteral("5,101"), rainFile},
          "--percent takes percentages");
    usage("month for a year",
          {QStringLiteral("annual"), QStringLiteral("--from"), QStringLiteral("01/2019"), rainFile},
          "stats takes years written YYYY");
    // Each year is valid alone; only the comparison of the two can refuse them.
    usage("from after to",
          {QStringLiteral("annual"), QStringLiteral("--from"), QStringLiteral("2020"), QStringLiteral("--to"),
           QStringLiteral("2019"), rainFile},
          "--from 2020 is after --to 2019");
    usage("option of another command", {QStringLiteral("annual"), QStringLiteral("--years"), rainFile},
          "stats does not take --years");
}

void TestDownloadFiles::run() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    const ToolRun result = runDownloadTool(arguments, 30000);
    const QByteArray& stdoutBytes = result.out;
    const QByteArray& stderrBytes = result.err;
    // Compared first: a failed comparison leaves the function, so a wrong exit code is what gets
    // reported, not the output that follows from it.
    QCOMPARE(result.exitCode, exitCode);
    // These names must match those given in run_data. A renamed table row would fall through to
    // the full comparison and fail, as its out holds only the first lines.
    if (qstrcmp(QTest::currentDataTag(), "table with levels") == 0) {
        QVERIFY2(stdoutBytes.startsWith(out), stdoutBytes.constData());
        // On 2014-01-02 the flow has no value, so its level is empty too, although the record's
        // range covers that day.
        QVERIFY(stdoutBytes.contains("\n2013-12-31,1.5e+003,2,,\n2014-01-01,250,1,0,\n2014-01-02,,,3.25,\n"));
    } else if (qstrcmp(QTest::currentDataTag(), "table") == 0) {
        // The first rows, then the last one: every day of both files, in date order.
        QVERIFY2(stdoutBytes.startsWith(out), stdoutBytes.constData());
        QVERIFY(stdoutBytes.endsWith("2014-01-03,1.5e+003,\n"));
        // One header and 370 days, from 2012-12-30 to 2014-01-03: 2 + 365 + 3.
        QCOMPARE(stdoutBytes.count('\n'), 1 + 370);
        QVERIFY(stdoutBytes.contains("\n2013-12-31,1.5e+003,\n2014-01-01,250,0\n2014-01-02,,3.25\n"));
    } else {
        QCOMPARE(stdoutBytes, out);
    }
    // For usage errors only the two ends of stderr are fixed. Otherwise it must match exactly, so
    // a successful row also proves that nothing was written there.
    if (exitCode == 2)
        QVERIFY2(stderrBytes.startsWith(err) && stderrBytes.endsWith("for more information.\n"),
                 stderrBytes.constData());
    else
        QCOMPARE(stderrBytes, err);
}

// Provides main with a QCoreApplication, so the test needs no display. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDownloadFiles)
#include "tst_download_files.moc"
