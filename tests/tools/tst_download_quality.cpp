// orvalis-download check and doublemass over .srs files, run as users run them; no file changes.
#include "FolderFixtures.h"
#include "SeriesFixtures.h"
#include "ToolProcess.h"
#include "run/FolderRecord.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every file below the current folder with its SHA-256.
QMap<QString, QByteArray> fingerprints() {
    // Keyed by path and sorted, so two snapshots compare equal whatever order the file system
    // lists the entries in. A file that appears, disappears or changes its content makes the maps
    // differ.
    QMap<QString, QByteArray> files;
    // The walk starts at the current folder, so it covers the fixtures only once initTestCase()
    // has made the temporary folder current. Hidden files are asked for as well, since a leftover
    // whose name starts with a dot would otherwise go unseen.
    QDirIterator it(QStringLiteral("."), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A file that cannot be opened gets no entry, so it has no part in the comparison.
        if (file.open(QIODevice::ReadOnly))
            files[it.filePath()] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    return files;
}

// A value every day of the years, `value` up to the year `until`, then `after`.
QByteArray everyDay(int firstYear, int lastYear, double value, int until, double after) {
    QByteArray content;
    // Stepping by calendar day takes in each 29 February: 2001 to 2012 gives 12 x 365 + 3 = 4383
    // lines. The loop ends on the first day of the year after `lastYear`.
    for (QDate day(firstYear, 1, 1); day.year() <= lastYear; day = day.addDays(1)) {
        // The value changes on 1 January of the year after `until`; with `until` equal to
        // `lastYear`, `after` is not used at all.
        content += day.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + '\t' +
                   QByteArray::number(day.year() <= until ? value : after) + "\r\n";
    }
    return content;
}

} // namespace

// One table-driven test: initTestCase() builds the input folder once, run_data() lists command
// lines with the exit code and output each must give, and run() executes one row at a time. The
// rows share the fixtures, which works because run() also checks that the folder is the same after
// the tool as before it.
class TestDownloadQuality : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test pairs this with run() by the `_data` suffix and calls it before the first row.
    void run_data();
    void run();

private:
    // The current folder during the whole test; the files and arguments are named relative to it.
    // It is deleted with the test object, so it outlives the rows.
    QTemporaryDir m_folder;
};

void TestDownloadQuality::initTestCase() {
    // A failure in initTestCase() makes Qt Test skip the remaining test functions, so a missing
    // tool is reported once and not by every row.
    QVERIFY2(QFileInfo(downloadTool()).isExecutable(), "ORVALIS_DOWNLOAD names no executable");
    QVERIFY(m_folder.isValid());
    // This has to come before the first write: the paths below are relative and would otherwise
    // land in the folder the test was started from.
    QVERIFY(QDir::setCurrent(m_folder.path()));
    // net: A at the origin with 60 mm on 2 January, B, C and D at 10, 20 and 25 km dry; E without a
    // place in the record, F a flow with a spike.
    QVERIFY(QDir().mkpath(QStringLiteral("net")));
    // The dry stations have a value on 2 January, the day of A's 60 mm, and so can count as
    // neighbours that had 0.
    const QByteArray dry = "01/01/2020\t0\r\n02/01/2020\t0\r\n03/01/2020\t0\r\n";
    // The third member is the distance in km east of the origin. A's 0.0 is a real place, while
    // E's nullopt means none. F's 10.01 lies just over the spike threshold, 5 times the larger
    // neighbouring day: 5 x 2 = 10.
    const std::tuple<const char*, const char*, std::optional<double>, QByteArray> stations[] = {
        {"A", "rainfall", 0.0, "01/01/2020\t0\r\n02/01/2020\t60\r\n03/01/2020\t0\r\n04/01/2020\t-1\r\n"},
        {"B", "rainfall", 10.0, dry},
        {"C", "rainfall", 20.0, dry},
        {"D", "rainfall", 25.0, dry},
        {"E", "rainfall", std::nullopt, "02/01/2020\t0\r\n"},
        {"F", "flow", 3.0, "01/01/2020\t1\r\n02/01/2020\t10.01\r\n03/01/2020\t2\r\n"}};
    FolderRecord record;
    for (const auto& [code, set, km, content] : stations) {
        const QString name = QString::fromLatin1(code) + QStringLiteral(".srs");
        QVERIFY(writeFileBytes(QStringLiteral("net/") + name, content));
        FolderRecordEntry entry;
        // The kind matters to the isolated rule's expected text: F is only 3 km from A but holds
        // flow, and it is not among A's neighbours.
        entry.kind = seriesKindFromKey(set);
        entry.code = QString::fromLatin1(code);
        // Tests whether a distance is present, not whether it is non-zero, so A at 0.0 still gets
        // its coordinates.
        if (km) {
            entry.latitude = 0;
            entry.longitude = eastDegrees(*km);
        }
        // Entries are keyed by file name with its extension, such as "A.srs", not by the bare
        // code.
        record.set(name, entry);
    }
    QVERIFY(record.write(QStringLiteral("net")));
    // The record's place wins over the list's: A stays at the origin.
    QVERIFY(writeFileBytes(QStringLiteral("places.csv"), "longitude,code,latitude\n" +
                                                             QByteArray::number(eastDegrees(5), 'g', 17) +
                                                             ",E,0\n40,A,10\n"));
    // Serves two rows: as a series whose value is not a number, and as a places list whose first
    // line lacks the needed columns.
    QVERIFY(writeFileBytes(QStringLiteral("bad.srs"), "01/01/2020\t-\r\n"));

    // years: S 1 mm a day up to 2006, 1.5 after; R1 0.5 and R2 1.5 every day; R1 at 30 km, R2 at 70 km,
    // Z 500 km away. Without a record: rainfall, places from the list.
    QVERIFY(QDir().mkpath(QStringLiteral("years")));
    QVERIFY(writeFileBytes(QStringLiteral("years/S.srs"), everyDay(2001, 2012, 1, 2006, 1.5)));
    // `until` is the last year here and in the next two files, so the final 0 never reaches the
    // content and these stations stay constant.
    QVERIFY(writeFileBytes(QStringLiteral("years/R1.srs"), everyDay(2001, 2012, 0.5, 2012, 0)));
    QVERIFY(writeFileBytes(QStringLiteral("years/R2.srs"), everyDay(2001, 2012, 1.5, 2012, 0)));
    QVERIFY(writeFileBytes(QStringLiteral("years/Z.srs"), everyDay(2001, 2012, 1, 2012, 0)));
    QByteArray places = "code,latitude,longitude\nS,0,0\n";
    // The first element spells out the pair type so that the list's type can be deduced. 17
    // significant digits carry a double through text unchanged, so the distances are not shifted
    // by rounding.
    for (const auto& [code, km] : {std::pair<const char*, double>{"R1", 30}, {"R2", 70}, {"Z", 500}})
        places += code + QByteArrayLiteral(",0,") + QByteArray::number(eastDegrees(km), 'g', 17) + '\n';
    QVERIFY(writeFileBytes(QStringLiteral("years.csv"), places));
}

void TestDownloadQuality::run_data() {
    // Names and types of the columns must match the QFETCH lines in run().
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    const QString check = QStringLiteral("check");
    const QString doublemass = QStringLiteral("doublemass");
    const QString net = QStringLiteral("net");
    const QString years = QStringLiteral("years");
    const QString places = QStringLiteral("--places");
    const QByteArray header = "code,date,value,rule,detail\n";
    const QByteArray spike = "F,2020-01-02,10.01,spike,day before 1 and after 2: above 5 x 2\n";
    // A notice on stderr that leaves the exit code at 0. Rows that do not run the isolated rule,
    // or that give E a place, expect stderr without it.
    const QByteArray withoutE = "orvalis-download: E: no place (latitude and longitude) in "
                                "orvalis-downloads.json or --places; left out of the isolated rule\n";

    QTest::newRow("check") << QStringList{check, net} << 0
                           << header +
                                  "A,2020-01-02,60,isolated,3 neighbours within 30 km had 0: B C D\n"
                                  "A,2020-01-04,-1,negative,below 0\n" +
                                  spike
                           << withoutE;
    // The list puts E at 5 km, so the notice goes away and E joins the neighbours, ahead of B
    // because they are named nearest first.
    QTest::newRow("check with places")
        << QStringList{check, places, QStringLiteral("places.csv"), net} << 0
        << header +
               "A,2020-01-02,60,isolated,4 neighbours within 30 km had 0: E B C "
               "D\nA,2020-01-04,-1,negative,below 0\n" +
               spike
        << QByteArray();
    // A's file again: still one station, not a neighbour of itself with its 60 mm.
    QTest::newRow("check, a file given twice")
        << QStringList{check, QStringLiteral("--rules"), QStringLiteral("isolated"), net,
                       QStringLiteral("net/A.srs")}
        << 0
        << header + "A,2020-01-02,60,isolated,3 neighbours within 30 km had 0: B C D\n"
                    "A,2020-01-02,60,isolated,3 neighbours within 30 km had 0: B C D\n"
        << withoutE;
    // One unreadable file turns the exit code to 1, yet the findings from the other files still
    // come out. A's -1 is absent because `negative` is not among the chosen rules, and its 60 mm
    // stays within the default limit.
    QTest::newRow("check, some rules, an unreadable file")
        << QStringList{check, QStringLiteral("--rules"), QStringLiteral("spike,limit"), net,
                       QStringLiteral("bad.srs")}
        << 1 << header + spike
        << QByteArray("orvalis-download: bad.srs: line 1: the value is missing or not a number\n");
    // B has the same value, 0, on three days running, longer than the 2 days asked for, and still
    // no finding is expected.
    QTest::newRow("check as flow") << QStringList{check,
                                                  QStringLiteral("--set"),
                                                  QStringLiteral("flow"),
                                                  QStringLiteral("--flat-days"),
                                                  QStringLiteral("2"),
                                                  QStringLiteral("net/B.srs")}
                                   << 0 << header << QByteArray();
    // 60 is just above the limit of 59.9 and just below the 61 asked for by the isolated rule. A
    // is also given alone, without neighbours.
    QTest::newRow("check a small limit") << QStringList{check,
                                                        QStringLiteral("--max-daily"),
                                                        QStringLiteral("59.9"),
                                                        QStringLiteral("--isolated-mm"),
                                                        QStringLiteral("61"),
                                                        QStringLiteral("net/A.srs")}
                                         << 0
                                         << header + "A,2020-01-02,60,limit,above 59.9\n"
                                                     "A,2020-01-04,-1,negative,below 0\n"
                                         << QByteArray();

    // In 2001 the references have 0.5 x 365 = 182.5 and 1.5 x 365 = 547.5 mm, mean 365, the same
    // as S. The row gives only the first two years; run() checks the rest by line count.
    const QByteArray curveHeader = "code,year,value,reference_mean,cumulative,reference_cumulative\n";
    // Z has no station near enough, so its line keeps the code, 0 years and the note, with the
    // other fields empty.
    const QByteArray breaksHeader =
        "code,references,years,break_year,pettitt_k,p_value,significant,ratio_before,ratio_after,note\n";
    QTest::newRow("double mass, nearest")
        << QStringList{doublemass, QStringLiteral("--station"), QStringLiteral("S"),
                       places,     QStringLiteral("years.csv"), years}
        << 0 << curveHeader + "S,2001,365,365,365,365\nS,2002,365,365,730,730\n"
        << QByteArray();
    // Every ratio steps at 2007: K = 6 x 6 = 36 at t = 6, p = 2 exp(-6 x 36^2 / (12^3 + 12^2)) (Python's
    // math.exp). R1 against the mean of S and R2: 0.5 / 1.25, then 0.5 / 1.5; R2: 1.5 / 0.75, then 1.5 / 1.
    QTest::newRow("breaks") << QStringList{doublemass, QStringLiteral("--breaks"), places,
                                           QStringLiteral("years.csv"), years}
                            << 0
                            << breaksHeader +
                                   "R1,S R2,12,2007,36,0.03140780113025614,1,0.4,0.3333333333333333,\n"
                                   "R2,R1 S,12,2007,36,0.03140780113025614,1,2,1.5,\n"
                                   "S,R1 R2,12,2007,36,0.03140780113025614,1,1,1.5,\n"
                                   "Z,,0,,,,,,,no reference\n"
                            << QByteArray();
    // S's file again is not its own nearest reference.
    QTest::newRow("breaks, a file given twice")
        << QStringList{doublemass,
                       QStringLiteral("--breaks"),
                       QStringLiteral("--station"),
                       QStringLiteral("S"),
                       QStringLiteral("--nearest"),
                       QStringLiteral("1"),
                       places,
                       QStringLiteral("years.csv"),
                       years,
                       QStringLiteral("years/S.srs")}
        << 0
        << breaksHeader + "S,R1,12,2007,36,0.03140780113025614,1,2,3,\n"
                          "S,R1,12,2007,36,0.03140780113025614,1,2,3,\n"
        << QByteArray();
    // No places are given and the folder has no record, so a named reference needs no distances. Z
    // is used although it is 500 km away; S against it goes from 1 / 1 to 1.5 / 1.
    QTest::newRow("breaks, chosen reference, one nearest")
        << QStringList{doublemass,
                       QStringLiteral("--breaks"),
                       QStringLiteral("--reference"),
                       QStringLiteral("Z"),
                       QStringLiteral("--station"),
                       QStringLiteral("S"),
                       years}
        << 0 << breaksHeader + "S,Z,12,2007,36,0.03140780113025614,1,1,1.5,\n"
        << QByteArray();
    // Years from July, complete only when every day has a value: 2001 to 2011. The ratios to R1: 2 up
    // to 2005, (184 + 181 x 1.5) / 182.5 in 2006, then 3; |U| is 30 at t = 5 and 6: the first, so the
    // break is in 2006; p = 2 exp(-6 x 30^2 / (11^3 + 11^2)); after it S has 455.5 + 1.5 x 1827 mm
    // and R1 0.5 x 2192 (two of the years with a 29 February), 3196 / 1096.
    QTest::newRow("breaks, one of 11 years")
        << QStringList{doublemass,
                       QStringLiteral("--breaks"),
                       QStringLiteral("--nearest"),
                       QStringLiteral("1"),
                       QStringLiteral("--station"),
                       QStringLiteral("S"),
                       places,
                       QStringLiteral("years.csv"),
                       QStringLiteral("--min-coverage"),
                       QStringLiteral("1"),
                       QStringLiteral("--year-start"),
                       QStringLiteral("7"),
                       years}
        << 0 << breaksHeader + "S,R1,11,2006,30,0.04851602690856454,1,2,2.9160583941605838,\n"
        << QByteArray();

    // Adds a row for a refused command line: exit code 2, nothing on stdout, and `reason` as the
    // start of stderr only, since run() checks the closing hint separately.
    const auto usage = [&](const char* name, const QStringList& arguments, const char* reason) {
        QTest::newRow(name) << arguments << 2 << QByteArray() << QByteArray("orvalis-download: ") + reason;
    };
    // One unknown name refuses the whole list, even beside a valid one.
    usage("unknown rule", {check, QStringLiteral("--rules"), QStringLiteral("negative,steps"), net},
          "unknown rule 'steps': the rules are accumulated, flat, isolated, limit, negative, spike");
    usage("check without files", {check}, "check needs .srs files or a folder");
    // 1 is the value just below the smallest allowed; the spike factor row likewise tries the
    // excluded bound itself.
    usage("flat of one day", {check, QStringLiteral("--flat-days"), QStringLiteral("1"), net},
          "--flat-days takes a number of days from 2");
    usage("spike factor 1", {check, QStringLiteral("--spike-factor"), QStringLiteral("1"), net},
          "--spike-factor takes a number above 1");
    usage("places missing", {check, places, QStringLiteral("none.csv"), net}, "none.csv: cannot read");
    usage("places without a column", {check, places, QStringLiteral("bad.srs"), net},
          "bad.srs: the first line names no columns code, latitude and longitude");
    usage("check takes no --breaks", {check, QStringLiteral("--breaks"), net},
          "check does not take --breaks");
    // Each option is valid alone; it is the combination that is refused.
    usage("reference and nearest",
          {doublemass, QStringLiteral("--reference"), QStringLiteral("R1"), QStringLiteral("--nearest"),
           QStringLiteral("2"), years},
          "--reference names the references; --nearest and --within choose them");
    usage("unknown station", {doublemass, QStringLiteral("--station"), QStringLiteral("Q"), years},
          "--station Q: no such file among those given");
    // R1 exists, so the message must name only Q.
    usage("unknown reference", {doublemass, QStringLiteral("--reference"), QStringLiteral("R1,Q"), years},
          "--reference Q: no such file among those given");
    usage("nearest 0", {doublemass, QStringLiteral("--nearest"), QStringLiteral("0"), years},
          "--nearest takes a number of stations from 1");
}

void TestDownloadQuality::run() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    // Has to be taken before the tool starts, or a file it changed would be in both snapshots.
    const QMap<QString, QByteArray> before = fingerprints();
    const ToolRun result = runDownloadTool(arguments, 30000);
    const QByteArray& stdoutBytes = result.out;
    const QByteArray& stderrBytes = result.err;
    // Compared first, and a mismatch ends the row here, so the output is not compared after a
    // wrong exit code.
    QCOMPARE(result.exitCode, exitCode);
    // This row is recognised by its tag, so the text must stay equal to the name in run_data().
    // Its 13 lines are the header and one for each year from 2001 to 2012.
    if (qstrcmp(QTest::currentDataTag(), "double mass, nearest") == 0)
        QVERIFY2(stdoutBytes.startsWith(out) && stdoutBytes.count('\n') == 13, stdoutBytes.constData());
    else
        QCOMPARE(stdoutBytes, out);
    // Usage errors are matched at both ends, which leaves the wording between the reason and the
    // closing hint free.
    if (exitCode == 2)
        QVERIFY2(stderrBytes.startsWith(err) && stderrBytes.endsWith("for more information.\n"),
                 stderrBytes.constData());
    else
        QCOMPARE(stderrBytes, err);
    // Applies to the refused and failed runs too, and keeps the fixtures intact for the next row.
    QCOMPARE(fingerprints(), before);
}

// Runs with a QCoreApplication, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDownloadQuality)
#include "tst_download_quality.moc"
