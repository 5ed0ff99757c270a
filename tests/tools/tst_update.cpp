// Keeping a folder current: the merge of an update against the stand-in service, and the folder's
// record as orvalis-download keeps it.
#include "model/DateSeries.h"
#include "run/DownloadRun.h"
#include "run/FolderLock.h"
#include "run/FolderRecord.h"
#include "series/SeriesFileWriter.h"
#include "series/SeriesLevels.h"
#include "services/WebServiceSetVEZ.h"
#include "support/SeriesFixtures.h"
#include "support/TestService.h"
#include "update/FolderUpdate.h"
#include "update/SeriesMerge.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(DemoFault)
Q_DECLARE_METATYPE(StationOutcome::Kind)

namespace {

const std::string code = "2000001";

// The last month is counted as year times twelve plus the month from zero, so 2020 * 12 + 11 =
// 24251 is December 2020. A fixed end keeps the expected files the same whatever day the tests
// run.
DemoServiceOptions serviceOptions() {
    DemoServiceOptions options;
    options.stations = 20;
    options.years = 3;
    options.lastMonthIndex = 2020 * 12 + 11;
    return options;
}

// The map hands its days over in date order, and the bytes come from the same writer the downloads
// use. A mismatch with a file on disk therefore points at the days or values, not at the line
// format.
QByteArray content(const std::map<QDate, double>& values) {
    DateSeries series(Day);
    for (const auto& [date, value] : values)
        series.addValue(date, value);
    return seriesFileContent(series);
}

// The days of a file's lines, in the order written.
std::vector<QDate> daysOf(const QByteArray& bytes) {
    std::vector<QDate> days;
    for (const QByteArray& line : bytes.split('\n')) {
        // Lines end in \r\n, so splitting at \n leaves an empty piece after the last line, which
        // is passed over here. The first ten characters are taken as the date, which holds for
        // files as the program writes them but not for a date such as 3/3/2020.
        if (!line.trimmed().isEmpty())
            days.push_back(
                QDate::fromString(QString::fromLatin1(line.left(10)), QStringLiteral("dd/MM/yyyy")));
    }
    return days;
}

// The report's row of a station, split at its commas.
QList<QByteArray> reportRow(const QString& path, const QByteArray& code) {
    for (const QByteArray& line : readFileBytes(path).split('\n')) {
        // The comma is part of the match so that a code which merely begins another one does not
        // find the wrong row. Without a match the list comes back empty, and the size checks of
        // the callers fail before a column is read.
        if (line.startsWith(code + ','))
            return line.split(',');
    }
    return {};
}

// The lines of a file's bytes before (or from) a day.
QByteArray linesBefore(const QByteArray& bytes, const QDate& day, bool before) {
    // With before set, the days earlier than the given one are kept; without it, that day and the
    // later ones. The \r stays on each piece after the split and the \n is put back, so the kept
    // lines equal the file's own bytes.
    QByteArray kept;
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.isEmpty())
            continue;
        const QDate date =
            QDate::fromString(QString::fromLatin1(line.left(10)), QStringLiteral("dd/MM/yyyy"));
        if ((date < day) == before)
            kept += line + '\n';
    }
    return kept;
}

} // namespace

// Qt Test runs the private slots in the order declared, initTestCase once ahead of them. A slot
// whose name ends in _data is no test of its own: it fills the rows for the slot of the same name,
// which then runs once per row and fetches the columns by name.
class TestUpdate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void merge_data();
    void merge();
    void mergeOfAFileAsFound_data();
    void mergeOfAFileAsFound();
    void januaryToMarchIsAFreshDownload();
    void reportsCountNoDayToCome();
    void spreadsheetDatesKeepTheWindow_data();
    void spreadsheetDatesKeepTheWindow();
    void oneRunAtATimeInAFolder();
    void lockOfAGoneProcessIsTakenOver();
    void lockOfAnotherMachineNamesItsHolder_data();
    void lockOfAnotherMachineNamesItsHolder();
    void recordOfTheCommandLine();
    void unreadableRecord();
    void levelsOfTheCommandLine();

private:
    // The exit code stays -1 when the program does not finish in time or crashes. No test expects
    // -1, so either case fails the comparison with 0, 1 or 2.
    struct Tool {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    Tool tool(const QStringList& arguments);
    // The defaults make restartService(0) a full return to the usual state: it also undoes another
    // last month or mixed levels left by an earlier test. The latency is not among the things it
    // sets.
    void restartService(int revision, int lastMonthIndex = serviceOptions().lastMonthIndex,
                        bool mixedLevels = false);
    bool runToEnd(DownloadRun& run, const QString& folder);

    // Created in initTestCase and kept for the whole run; the tests change its options and restart
    // it rather than make a new one.
    std::unique_ptr<TestService> m_service;
    // The runs in merge() hold a plain pointer to an output inside this set, so it has to outlive
    // them.
    WebServiceSetVEZ m_set{0};
};

void TestUpdate::initTestCase() {
    m_service = std::make_unique<TestService>(serviceOptions());
    // A failure in initTestCase makes Qt Test skip all the tests, so none runs without a service.
    QVERIFY(m_service->start());
}

void TestUpdate::restartService(int revision, int lastMonthIndex, bool mixedLevels) {
    // Restarting is skipped when the service already has the wanted state. Faults and logged
    // requests are not looked at here, which is why the callers clear them themselves.
    if (m_service->options().revision == revision && m_service->options().lastMonthIndex == lastMonthIndex &&
        m_service->options().mixedLevels == mixedLevels)
        return;
    // The options are changed only while the service is down, so that it starts with all three new
    // values together.
    m_service->takeDown();
    m_service->options().revision = revision;
    m_service->options().lastMonthIndex = lastMonthIndex;
    m_service->options().mixedLevels = mixedLevels;
    QVERIFY(m_service->start());
}

bool TestUpdate::runToEnd(DownloadRun& run, const QString& folder) {
    // The spy is set up before the start so that a run which finishes inside start() is seen too.
    QSignalSpy finished(&run, &DownloadRun::finishedSignal);
    run.start(folder);
    // wait() reports only signals that come after it is called, so the ones already caught are
    // looked at first. Otherwise a run that finished at once would cost thirty seconds and count
    // as not finished.
    return !finished.isEmpty() || finished.wait(30000);
}

TestUpdate::Tool TestUpdate::tool(const QStringList& arguments) {
    QProcess process;
    process.start(qEnvironmentVariable("ORVALIS_DOWNLOAD"), arguments);
    Tool result;
    // This blocks without running the test's event loop, so the service has to answer from outside
    // that loop. The result is also false when the program could not be started, and then the
    // empty Tool with -1 goes back.
    if (!process.waitForFinished(60000))
        return result;
    // After a crash the exit code of a QProcess means nothing, so it is replaced by -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

void TestUpdate::merge_data() {
    // Columns of the two enum types work only because both are declared as metatypes at the top.
    QTest::addColumn<int>("revision");
    QTest::addColumn<DemoFault>("fault");
    QTest::addColumn<StationOutcome::Kind>("kind");
    QTest::addColumn<QString>("changed"); // which counts must be above zero: a(dded), r(evised), d(removed)

    // Both the download and the update see revision 0, so the file and the answer agree on the
    // months they share. Only the days of February and March 2020 can be new, and merge() requires
    // the revised and removed counts to be zero.
    QTest::newRow("new days only") << 0 << DemoFault::None << StationOutcome::Kind::Saved << "a";
    // The rows with revision 1 run the same update and differ only in what they demand of the
    // counts. A missing r or d is not checked, so "a" alone does not say that nothing was revised;
    // the letter a is checked both ways.
    QTest::newRow("revised value in the window")
        << 1 << DemoFault::None << StationOutcome::Kind::Saved << "ar";
    QTest::newRow("day removed in the window") << 1 << DemoFault::None << StationOutcome::Kind::Saved << "ad";
    QTest::newRow("revised before the window: kept")
        << 1 << DemoFault::None << StationOutcome::Kind::Saved << "a";
    QTest::newRow("failed answer: untouched")
        << 0 << DemoFault::Http500 << StationOutcome::Kind::Failed << "";
    QTest::newRow("empty answer: untouched") << 0 << DemoFault::Empty << StationOutcome::Kind::NoData << "";
}

// Downloaded to January 2020, updated to March 2020 with a window of three months (from October
// 2019): before the window the file stays as written, inside it the file is what the service says.
void TestUpdate::merge() {
    QFETCH(int, revision);
    QFETCH(DemoFault, fault);
    QFETCH(StationOutcome::Kind, kind);
    QFETCH(QString, changed);
    // The row before may have left revision 1, and the first download must come from the unrevised
    // data.
    restartService(0);
    m_service->service().clearFaults();
    QTemporaryDir folder;
    WebServiceOutputInfo* output = m_set.outputs().begin()->second;
    {
        DownloadRun first;
        first.add(output, Record{{"Codigo", code}},
                  {{"strDataInicial", "01/2019"}, {"strDataFinal", "01/2020"}});
        QVERIFY(runToEnd(first, folder.path()));
        QCOMPARE(first.items()[0].outcome.kind, StationOutcome::Kind::Saved);
    }
    const QString path = folder.filePath(QString::fromStdString(code) + QStringLiteral(".srs"));
    // These bytes are the yardstick twice: for the part that has to survive a merge, and for the
    // whole file when the answer fails or is empty.
    const QByteArray before = readFileBytes(path);

    restartService(revision);
    m_service->service().clearFaults();
    m_service->service().setFault(code, fault);
    // The first download made requests as well; without clearing them the count of one request
    // below would not hold.
    m_service->clearRequests();
    DownloadRun update;
    DownloadRun::Settings settings;
    // With no retries a failing answer costs exactly one request, so the same request count fits
    // the rows with a fault too.
    settings.retry.retries = 0;
    update.setSettings(settings);
    FolderUpdate::Options options;
    options.to = YearMonth(2020, 3);
    // The window begins this many months before the last month in the file, not before the month
    // asked for. The file ends in January 2020, and three months back is October 2019.
    options.reviseMonths = 3;
    FolderUpdate plan;
    plan.prepare(folder.path(), options, update);
    // prepare() turns the folder's files into items of the run. There is one file, and the check
    // guards the access to items()[0] further down.
    QCOMPARE(update.items().size(), std::size_t(1));
    QVERIFY(runToEnd(update, folder.path()));
    const StationOutcome& outcome = update.items()[0].outcome;
    QVERIFY2(outcome.kind == kind, StationOutcome::kindName(outcome.kind));

    // Only the window was asked for.
    const auto requests = m_service->requestsFor("Chuvas");
    QCOMPARE(requests.size(), std::size_t(1));
    QCOMPARE(requests[0].parameter("strDataInicial"), std::string("10/2019"));
    QCOMPARE(requests[0].parameter("strDataFinal"), std::string("03/2020"));

    const QByteArray after = readFileBytes(path);
    if (kind != StationOutcome::Kind::Saved) {
        // Neither a failed nor an empty answer may take days out of the file, although an empty
        // one could be read as a window without days.
        QCOMPARE(after, before);
        return;
    }
    const QDate windowStart(2019, 10, 1);
    const QByteArray window =
        content(m_service->expectedDailyValues(QString::fromStdString(code), DemoSeriesKind::Rainfall,
                                               QStringLiteral("10/2019"), QStringLiteral("03/2020")));
    // Joins the two halves: the old bytes up to 30 September 2019 and the service's present values
    // from 1 October on. A single changed byte before the window, or a leftover old day inside it,
    // breaks the equality.
    QCOMPARE(after, linesBefore(before, windowStart, true) + window);
    QCOMPARE(outcome.added > 0, changed.contains(QLatin1Char('a')));
    if (changed.contains(QLatin1Char('r')))
        QVERIFY(outcome.revised > 0);
    if (changed.contains(QLatin1Char('d')))
        QVERIFY(outcome.removed > 0);
    // The same data asked twice must not count as changed, so anything above zero here would mean
    // that equal values were taken for revisions.
    if (revision == 0)
        QCOMPARE(outcome.revised + outcome.removed, 0);
    // The service now answers the months before the window otherwise: the file keeps its values.
    if (revision > 0) {
        const QByteArray revisedBefore =
            content(m_service->expectedDailyValues(QString::fromStdString(code), DemoSeriesKind::Rainfall,
                                                   QStringLiteral("01/2019"), QStringLiteral("09/2019")));
        // This keeps the test honest. If revision 1 answered January to September 2019 as revision
        // 0 did, the file would look untouched even if the merge had rewritten those months.
        QVERIFY(revisedBefore != linesBefore(before, windowStart, true));
    }
}

// The last column is the number of days with a value in the whole file after the merge, not in the
// window alone. It is compared only for rows that are saved.
void TestUpdate::mergeOfAFileAsFound_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("merged"); // empty: left as it was
    QTest::addColumn<StationOutcome::Kind>("kind");
    QTest::addColumn<int>("days");

    // The window is March 2020; the service answers 5 on the 1st and 2nd and 7 on the 3rd.
    const QByteArray window = "01/03/2020\t5\r\n02/03/2020\t5\r\n03/03/2020\t7\r\n";
    const auto saved = StationOutcome::Kind::Saved;
    // The 4 on 1 March becomes 5, and 4 March goes because it lies in the window but not in the
    // answer. Two days before the window and three in it make 5.
    QTest::newRow("as written: the days before kept byte for byte")
        << QByteArray("30/01/2020\t1.5\r\n28/02/2020\t2\r\n01/03/2020\t4\r\n04/03/2020\t9\r\n")
        << "30/01/2020\t1.5\r\n28/02/2020\t2\r\n" + window << saved << 5;
    // The byte order mark, the empty line, the blanks and 2e0 all have to survive, while the
    // window is written with tabs and \r\n. The literal is split after \xBF because a hex escape
    // takes in every hex digit that follows, and the 3 and 0 of the date would become part of it.
    QTest::newRow("edited before the window: kept as it is")
        << QByteArray("\xEF\xBB\xBF"
                      "30/1/2020  1.50\n\n 28/02/2020\t2e0 \n02/03/2020\t5\n")
        << "\xEF\xBB\xBF"
           "30/1/2020  1.50\n\n 28/02/2020\t2e0 \n" +
               window
        << saved << 5;
    // The date 3/3/2020 has to be recognised as lying in the window. Taken for text to keep, it
    // would leave 3 March in the file twice.
    QTest::newRow("a spreadsheet's last line")
        << QByteArray("28/02/2020\t2\r\n3/3/2020\t7\r\n") << "28/02/2020\t2\r\n" + window << saved << 4;
    // The kept part gets a line end before the window is added; otherwise 28 February and 1 March
    // would run together on one line.
    QTest::newRow("no line end at the end, all before the window")
        << QByteArray("28/02/2020\t2") << "28/02/2020\t2\r\n" + window << saved << 4;
    // The window is cut out of the middle: one day before it, three in it and one after it make 5.
    QTest::newRow("after the window: kept")
        << QByteArray("28/02/2020\t2\r\n02/03/2020\t5\r\n01/04/2020\t3\r\n")
        << "28/02/2020\t2\r\n" + window + "01/04/2020\t3\r\n"
        << saved << 5;
    // 1 January stands behind a day of the window, so the kept part cannot be copied as one block.
    // The rewritten file has tabs and \r\n throughout, even where the old one had a blank or a
    // bare \n, and three old days plus three new ones make 6.
    QTest::newRow("out of order: read whole, days written in order")
        << QByteArray("28/02/2020\t2\n02/03/2020\t5\n01/01/2020 1\n27/02/2020\t0\n")
        << "01/01/2020\t1\r\n27/02/2020\t0\r\n28/02/2020\t2\r\n" + window << saved << 6;
    // Cutting at the first window day would lose 28 February, which stands after it. Reading the
    // file whole keeps that day, giving 1 + 3 = 4.
    QTest::newRow("a window day before the window's start in the file")
        << QByteArray("02/03/2020\t5\r\n28/02/2020\t2\r\n") << "28/02/2020\t2\r\n" + window << saved << 4;
    // 28 February has both 2 and 3, and nothing says which one holds. The merge fails rather than
    // choose.
    QTest::newRow("a day twice before the window: left as it was")
        << QByteArray("28/02/2020\t2\r\n27/02/2020\t2\r\n28/02/2020\t3\r\n02/03/2020\t5\r\n") << QByteArray()
        << StationOutcome::Kind::Failed << 0;
    // The line with n/a lies outside the window, yet it stops the merge: the file is neither
    // written without that day nor passed on with it.
    QTest::newRow("no number before the window: left as it was")
        << QByteArray("27/02/2020\tn/a\r\n28/02/2020\t2\r\n02/03/2020\t5\r\n") << QByteArray()
        << StationOutcome::Kind::Failed << 0;
    // The ISO date cannot be placed before, in or after the window, so the line is not quietly
    // dropped even though the window is about to be replaced.
    QTest::newRow("no date in the window: left as it was")
        << QByteArray("28/02/2020\t2\r\n2020-03-02\t5\r\n") << QByteArray() << StationOutcome::Kind::Failed
        << 0;
    // The outcome is still Saved with its 4 days counted. The empty column only says that the
    // bytes equal those before.
    QTest::newRow("the window as the file has it: unchanged")
        << QByteArray("28/02/2020\t2\r\n" + window) << QByteArray() << saved << 4;
}

// Files as users leave them: what stays before the window is copied as it is when its days are in
// order; otherwise the whole file is read, and a file that cannot be read stays as it was.
void TestUpdate::mergeOfAFileAsFound() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, merged);
    QFETCH(StationOutcome::Kind, kind);
    QFETCH(int, days);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("1.srs"));
    QVERIFY(writeFileBytes(path, file));
    // Days travel as Julian day numbers. The answer ends on the 3rd although the window runs to
    // the 31st, so it is the window that decides which old days go, not the last day answered.
    const std::vector<DayValue> answer{{int32_t(QDate(2020, 3, 1).toJulianDay()), 5},
                                       {int32_t(QDate(2020, 3, 2).toJulianDay()), 5},
                                       {int32_t(QDate(2020, 3, 3).toJulianDay()), 7}};
    const StationOutcome outcome =
        mergeSeriesFile(answer, {}, path, QDate(2020, 3, 1), QDate(2020, 3, 31), StationOutcome());
    QVERIFY2(outcome.kind == kind, outcome.failure.describe().c_str());
    // An empty expectation stands for the input itself, which covers the failed rows and the row
    // with nothing to change.
    QCOMPARE(readFileBytes(path), merged.isEmpty() ? file : merged);
    if (kind == StationOutcome::Kind::Saved)
        QCOMPARE(outcome.daysWithValue, days);
}

// Downloaded in January, updated in March: what a fresh download in March gives, byte for byte.
void TestUpdate::januaryToMarchIsAFreshDownload() {
    restartService(0);
    m_service->service().clearFaults();
    QTemporaryDir january;
    QTemporaryDir march;
    const QStringList codes{QStringLiteral("2000011"), QStringLiteral("2000012")};
    QCOMPARE(tool(QStringList{QStringLiteral("series"), QStringLiteral("--from"), QStringLiteral("01/2019"),
                              QStringLiteral("--to"), QStringLiteral("01/2020"), QStringLiteral("--output"),
                              january.path()} +
                  codes)
                 .exitCode,
             0);
    // From here on the service answers with revised data, so the January files are out of date in
    // their old months as well as short of two new ones.
    restartService(1);
    // Twenty-four months back from January 2020 reaches past the files' first month, January 2019,
    // so the whole file is in the window. A shorter window would keep old values that a fresh
    // download no longer gives. The comparison also needs nothing from before January 2019 to come
    // in.
    const Tool update = tool({QStringLiteral("update"), QStringLiteral("--to"), QStringLiteral("03/2020"),
                              QStringLiteral("--revise"), QStringLiteral("24"), january.path()});
    QCOMPARE(update.exitCode, 0);
    QVERIFY2(update.err.contains("2000011: +"), update.err.constData());
    QVERIFY2(update.err.contains("updated: 2, unchanged: 0, no data: 0, failed: 0"), update.err.constData());
    QCOMPARE(tool(QStringList{QStringLiteral("series"), QStringLiteral("--from"), QStringLiteral("01/2019"),
                              QStringLiteral("--to"), QStringLiteral("03/2020"), QStringLiteral("--output"),
                              march.path()} +
                  codes)
                 .exitCode,
             0);
    for (const QString& c : codes) {
        const QString file = c + QStringLiteral(".srs");
        QCOMPARE(readFileBytes(january.filePath(file)), readFileBytes(march.filePath(file)));
    }
    // A second update has nothing to do.
    const Tool again =
        tool({QStringLiteral("update"), QStringLiteral("--to"), QStringLiteral("03/2020"),
              QStringLiteral("--report"), january.filePath(QStringLiteral("report.csv")), january.path()});
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(again.err.contains("2000012: unchanged"), again.err.constData());
    // The report went to a file, so standard output has to stay empty; the lines per station go to
    // standard error.
    QVERIFY(again.out.isEmpty());
    const QByteArray report = readFileBytes(january.filePath(QStringLiteral("report.csv")));
    QVERIFY2(
        report.startsWith("code,outcome,reason,tries,days,first,last,missing_share,added,revised,removed\n"),
        report.constData());
    // The reason is empty and one try was made: an unchanged station was still asked for, not left
    // out.
    QVERIFY2(report.contains("\n2000011,unchanged,,1,"), report.constData());
}

// The reports' figures, with a service whose history ends today: a download's share is of the days
// asked up to today; an update's days, first and last day are the whole file's, its share that of
// the file's days from its first to today.
void TestUpdate::reportsCountNoDayToCome() {
    const QDate today = QDate::currentDate();
    const QDate thisMonth(today.year(), today.month(), 1);
    restartService(0, 0);
    m_service->service().clearFaults();
    QTemporaryDir folder;
    const QString seriesReport = folder.filePath(QStringLiteral("series.csv"));
    const auto month = [](const QDate& date) { return date.toString(QStringLiteral("MM/yyyy")); };
    // Asked to next month: a month still to come. A station's day may be missing in the service, today
    // too: the first station that has today is taken.
    QString station;
    QString path;
    std::vector<QDate> days;
    // Tries up to nine stations and stops at the first whose last day is today; the test for an
    // empty list comes first so that back() is never called on one. Stations passed over leave
    // their files in the folder, so the update further down covers them too and the row is looked
    // up by code.
    for (int candidate = 2000041; candidate < 2000050 && (days.empty() || days.back() != today);
         ++candidate) {
        station = QString::number(candidate);
        const Tool series =
            tool({QStringLiteral("series"), QStringLiteral("--from"), month(thisMonth.addMonths(-5)),
                  QStringLiteral("--to"), month(thisMonth.addMonths(1)), QStringLiteral("--report"),
                  seriesReport, QStringLiteral("--output"), folder.path(), station});
        QCOMPARE(series.exitCode, 0);
        path = folder.filePath(station + QStringLiteral(".srs"));
        days = daysOf(readFileBytes(path));
        QVERIFY(!days.empty());
        QVERIFY(days.back() <= today);
    }
    // The loop may also end because no candidate had a value for today, and the figures below
    // would then have nothing to stand on.
    QCOMPARE(days.back(), today);
    const auto share = [](std::size_t valued, const QDate& from, const QDate& to) {
        // daysTo() leaves out the first day, hence the + 1. Three days with a value from the 1st
        // to the 4th give 1 - 3/4, written as 0.2500 with the report's four decimals.
        return QByteArray::number(1.0 - double(valued) / double(from.daysTo(to) + 1), 'f', 4);
    };
    QList<QByteArray> row = reportRow(seriesReport, station.toLatin1());
    QCOMPARE(row.size(), 8);
    QCOMPARE(row[4], QByteArray::number(qulonglong(days.size())));
    // The span starts at the first month asked for, even if the station has no value on its first
    // day, and ends today, not at the end of next month.
    QCOMPARE(row[7], share(days.size(), thisMonth.addMonths(-5), today));

    // The file cut back to the end of the month before last, the rest brought by an update with a
    // window of one month.
    QByteArray cut;
    for (const QByteArray& line : readFileBytes(path).split('\n')) {
        // In June, thisMonth.addMonths(-1) is 1 May, so the file keeps its days up to the end of
        // April. Last month and this one are then missing, and a window of one month reaches back
        // into March.
        if (!line.isEmpty() && QDate::fromString(QString::fromLatin1(line.left(10)),
                                                 QStringLiteral("dd/MM/yyyy")) < thisMonth.addMonths(-1))
            cut += line + '\n';
    }
    QVERIFY(writeFileBytes(path, cut));
    const QString updateReport = folder.filePath(QStringLiteral("update.csv"));
    // No --to is given, so this also shows that an update runs up to the present day by itself.
    const Tool update = tool({QStringLiteral("update"), QStringLiteral("--revise"), QStringLiteral("1"),
                              QStringLiteral("--report"), updateReport, folder.path()});
    QCOMPARE(update.exitCode, 0);
    days = daysOf(readFileBytes(path));
    QCOMPARE(days.back(), today);
    row = reportRow(updateReport, station.toLatin1());
    QCOMPARE(row.size(), 11);
    QCOMPARE(row[1], QByteArray("updated"));
    QCOMPARE(row[4], QByteArray::number(qulonglong(days.size())));
    QCOMPARE(row[5], days.front().toString(Qt::ISODate).toLatin1());
    QCOMPARE(row[6], today.toString(Qt::ISODate).toLatin1());
    // Unlike the download's share, this one starts at the first day in the file, because an update
    // speaks of the file and not of the months asked for.
    QCOMPARE(row[7], share(days.size(), days.front(), today));
    restartService(0);
}

void TestUpdate::spreadsheetDatesKeepTheWindow_data() {
    QTest::addColumn<QByteArray>("lastDate");
    QTest::newRow("as written") << QByteArray("31/01/2020");
    QTest::newRow("one-digit month") << QByteArray("31/1/2020");
    QTest::newRow("blank before it") << QByteArray(" 31/1/2020");
}

// A file whose last line a spreadsheet rewrote is read as the reader reads it: the update asks for
// its revision window, not again from the file's first month.
void TestUpdate::spreadsheetDatesKeepTheWindow() {
    QFETCH(QByteArray, lastDate);
    restartService(0);
    m_service->service().clearFaults();
    QTemporaryDir folder;
    QCOMPARE(tool({QStringLiteral("series"), QStringLiteral("--from"), QStringLiteral("01/2019"),
                   QStringLiteral("--to"), QStringLiteral("01/2020"), QStringLiteral("--output"),
                   folder.path(), QString::fromStdString(code)})
                 .exitCode,
             0);
    const QString path = folder.filePath(QString::fromStdString(code) + QStringLiteral(".srs"));
    QByteArray bytes = readFileBytes(path);
    // The last byte is the final \n, so the search starts one byte before it and finds the end of
    // the line above; one further is where the last line begins. With a single line the search
    // gives -1, and the start is 0.
    const int lastLine = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;
    QVERIFY(bytes.mid(lastLine).startsWith("31/01/2020\t"));
    // Only the ten characters of the date are exchanged. The tab, the value and the line end stay,
    // so the date's form is the one thing that differs between the rows.
    bytes = bytes.left(lastLine) + lastDate + bytes.mid(lastLine + 10);
    {
        // The inner block closes the file, which writes out its buffer before the program reads
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    m_service->clearRequests();
    const Tool update = tool({QStringLiteral("update"), QStringLiteral("--to"), QStringLiteral("03/2020"),
                              QStringLiteral("--revise"), QStringLiteral("3"), folder.path()});
    QCOMPARE(update.exitCode, 0);
    const auto requests = m_service->requestsFor("Chuvas");
    QCOMPARE(requests.size(), std::size_t(1));
    // January 2020 less three months is October 2019. If the rewritten date were not understood,
    // the request would start at 01/2019.
    QCOMPARE(requests[0].parameter("strDataInicial"), std::string("10/2019"));
    QCOMPARE(requests[0].parameter("strDataFinal"), std::string("03/2020"));
}

// Two real processes on one folder: the second says who holds it and writes nothing, or with --wait
// runs once the first is done; no lock file stays behind.
void TestUpdate::oneRunAtATimeInAFolder() {
    restartService(0);
    m_service->service().clearFaults();
    QTemporaryDir folder;
    QCOMPARE(tool({QStringLiteral("series"), QStringLiteral("--from"), QStringLiteral("02/2019"),
                   QStringLiteral("--to"), QStringLiteral("05/2019"), QStringLiteral("--output"),
                   folder.path(), QStringLiteral("2000051")})
                 .exitCode,
             0);
    const QString lock = folder.filePath(QString::fromLatin1(FolderLock::fileName));
    QVERIFY(!QFile::exists(lock));

    // The first run waits two seconds for its answer, holding the folder all along.
    m_service->takeDown();
    // restartService() neither compares nor sets the latency, so the service is taken down and
    // started by hand here, and again at the end to put it back to zero.
    m_service->options().latencyMs = 2000;
    QVERIFY(m_service->start());
    QProcess first;
    // tool() would wait for the end, and this run has to be still going while the others try the
    // folder.
    first.start(qEnvironmentVariable("ORVALIS_DOWNLOAD"),
                {QStringLiteral("update"), QStringLiteral("--to"), QStringLiteral("06/2019"), folder.path()});
    QVERIFY(first.waitForStarted());
    // Being started does not mean that the program has the lock yet. The check is repeated until
    // the file appears, so the next run cannot get there first.
    QTRY_VERIFY(QFile::exists(lock));
    const QByteArray holder =
        "is locked by another run (orvalis-download, process " + QByteArray::number(first.processId()) + ")";

    const QString report = folder.filePath(QStringLiteral("second.csv"));
    const Tool update = tool({QStringLiteral("update"), QStringLiteral("--report"), report, folder.path()});
    QCOMPARE(update.exitCode, 1);
    QVERIFY2(update.err.contains(holder), update.err.constData());
    QVERIFY(update.out.isEmpty());
    // The refused run must not leave a report either, since an empty one could pass for a run with
    // nothing to do.
    QVERIFY(!QFile::exists(report));
    const Tool series = tool({QStringLiteral("series"), QStringLiteral("--from"), QStringLiteral("02/2019"),
                              QStringLiteral("--to"), QStringLiteral("05/2019"), QStringLiteral("--output"),
                              folder.path(), QStringLiteral("2000052")});
    QCOMPARE(series.exitCode, 1);
    QVERIFY2(series.err.contains(holder), series.err.constData());
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("2000052.srs"))));
    // The two refusals prove something only if the first run held the folder throughout. This
    // confirms that both came back within its two seconds.
    QVERIFY(first.state() == QProcess::Running);

    const Tool waited = tool({QStringLiteral("update"), QStringLiteral("--wait"), QStringLiteral("30"),
                              QStringLiteral("--to"), QStringLiteral("06/2019"), folder.path()});
    // The waiting run could go ahead only once the folder was free, so the first needs no more
    // than a moment to end. The call also lets this process take in its exit code.
    QVERIFY(first.waitForFinished(1000));
    QCOMPARE(first.exitCode(), 0);
    QVERIFY2(first.readAllStandardError().contains("2000051: +"), "the first run brought the file forward");
    QCOMPARE(waited.exitCode, 0);
    // The waiting run finds the file already brought to June 2019, so it must have looked at the
    // folder after the first run was done and not before.
    QVERIFY2(waited.err.contains("2000051: unchanged"), waited.err.constData());
    QVERIFY(!QFile::exists(lock));

    m_service->takeDown();
    m_service->options().latencyMs = 0;
    QVERIFY(m_service->start());
}

// A lock whose process is gone is taken over; no reader of the folder takes it for a series file.
void TestUpdate::lockOfAGoneProcessIsTakenOver() {
    restartService(0);
    m_service->service().clearFaults();
    QTemporaryDir folder;
    QCOMPARE(tool({QStringLiteral("series"), QStringLiteral("--from"), QStringLiteral("02/2019"),
                   QStringLiteral("--to"), QStringLiteral("05/2019"), QStringLiteral("--output"),
                   folder.path(), QStringLiteral("2000061")})
                 .exitCode,
             0);
    // As a run killed with SIGKILL leaves it: a process number above any the system hands out.
    const QString lock = folder.filePath(QString::fromLatin1(FolderLock::fileName));
    // The lock holds three lines: process number, program, machine. The name has to be this
    // machine's, because only here can it be found out whether the process is gone.
    QVERIFY(
        writeFileBytes(lock, "4000000\norvalis-download\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
    const Tool update = tool({QStringLiteral("update"), QStringLiteral("--to"), QStringLiteral("06/2019"),
                              QStringLiteral("--set"), QStringLiteral("rainfall"), folder.path()});
    QCOMPARE(update.exitCode, 0);
    QVERIFY2(update.err.contains("2000061: +"), update.err.constData());
    // With --set given, a file missing from the record is taken as a series file, so a lock
    // mistaken for one would show up among the messages.
    QVERIFY2(!update.err.contains("skipped"), update.err.constData());
    // The run that took the lock over also removes it at its end, as it would its own.
    QVERIFY(!QFile::exists(lock));
}

void TestUpdate::lockOfAnotherMachineNamesItsHolder_data() {
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<QByteArray>("holder");
    // The host differs from this machine, so a process 4321 that happens to run here, or the lack
    // of one, says nothing about the holder.
    QTest::newRow("program named") << QByteArray("4321\norvalis\nfield-laptop\n")
                                   << QByteArray("(orvalis, process 4321 on field-laptop)");
    // An older lock file that names no program.
    QTest::newRow("no program") << QByteArray("4321\n\nfield-laptop\n")
                                << QByteArray("(process 4321 on field-laptop)");
}

// A lock made on another machine (a shared folder) stays; the message names its holder as recorded.
void TestUpdate::lockOfAnotherMachineNamesItsHolder() {
    QFETCH(QByteArray, lock);
    QFETCH(QByteArray, holder);
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(FolderLock::fileName));
    QVERIFY(writeFileBytes(path, lock));
    // No service state is prepared, because the run is expected to stop at the lock.
    const Tool series = tool({QStringLiteral("series"), QStringLiteral("--from"), QStringLiteral("02/2019"),
                              QStringLiteral("--to"), QStringLiteral("05/2019"), QStringLiteral("--output"),
                              folder.path(), QStringLiteral("2000061")});
    QCOMPARE(series.exitCode, 1);
    // The whole of standard error is compared, so the refusal has to be the only thing said.
    QCOMPARE(series.err, "orvalis-download: the folder " + folder.path().toUtf8() +
                             " is locked by another run " + holder + "\n");
    QCOMPARE(readFileBytes(path), lock);
}

void TestUpdate::recordOfTheCommandLine() {
    restartService(0);
    m_service->service().clearFaults();
    m_service->service().setFault("2000022", DemoFault::Http404);
    QTemporaryDir folder;
    const Tool series = tool({QStringLiteral("series"), QStringLiteral("--from"), QStringLiteral("02/2019"),
                              QStringLiteral("--to"), QStringLiteral("05/2019"), QStringLiteral("--output"),
                              folder.path(), QStringLiteral("2000021"), QStringLiteral("2000022")});
    // One failed station is enough for exit code 1, although the other was saved and recorded.
    QCOMPARE(series.exitCode, 1);
    QString problem;
    const FolderRecord record = FolderRecord::read(folder.path(), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(record.entries().size(), std::size_t(1)); // the failed station wrote nothing
    // Entries are found by file name, ending included, not by station code; at() throws if the
    // name is missing.
    const FolderRecordEntry& entry = record.entries().at(QStringLiteral("2000021.srs"));
    QCOMPARE(entry.kind, std::optional(SeriesKind::Rainfall));
    QCOMPARE(entry.output, QStringLiteral("Chuvas"));
    QCOMPARE(entry.code, QStringLiteral("2000021"));
    QCOMPARE(entry.from.text(), QStringLiteral("02/2019"));
    QCOMPARE(entry.to.text(), QStringLiteral("05/2019"));
    // The time of writing is held against the clock in UTC, with two minutes allowed for a slow
    // run.
    QVERIFY(qAbs(entry.written.secsTo(QDateTime::currentDateTimeUtc())) < 120);

    // A file the record does not name is skipped, unless --set says its set.
    QVERIFY(QFile::copy(folder.filePath(QStringLiteral("2000021.srs")),
                        folder.filePath(QStringLiteral("2000023.srs"))));
    const Tool skipped =
        tool({QStringLiteral("update"), QStringLiteral("--to"), QStringLiteral("06/2019"), folder.path()});
    // Skipping a file is no failure. The same run brings 2000021 to June, while the copy, made
    // before it, still ends in May and so has days to gain in the next run.
    QCOMPARE(skipped.exitCode, 0);
    QVERIFY2(skipped.err.contains("2000023.srs: skipped: not in the folder's record; give --set"),
             skipped.err.constData());
    const Tool withSet = tool({QStringLiteral("update"), QStringLiteral("--to"), QStringLiteral("06/2019"),
                               QStringLiteral("--set"), QStringLiteral("rainfall"), folder.path()});
    QCOMPARE(withSet.exitCode, 0);
    QVERIFY2(withSet.err.contains("2000023: +"), withSet.err.constData());
    // An update with --set enters the file it was told about, so the next update would no longer
    // need the option.
    QCOMPARE(FolderRecord::read(folder.path()).entries().size(), std::size_t(2));
    // The updates asked for no more than their windows, but the recorded range must still begin
    // where the first download did. A later request for the whole range depends on it.
    QCOMPARE(FolderRecord::read(folder.path()).entries().at(QStringLiteral("2000021.srs")).from.text(),
             QStringLiteral("02/2019"));
}

// An unreadable record is said, counts as empty, is kept aside, and costs no series file.
void TestUpdate::unreadableRecord() {
    restartService(0);
    m_service->service().clearFaults();
    QTemporaryDir folder;
    QCOMPARE(tool({QStringLiteral("series"), QStringLiteral("--from"), QStringLiteral("02/2019"),
                   QStringLiteral("--to"), QStringLiteral("05/2019"), QStringLiteral("--output"),
                   folder.path(), QStringLiteral("2000031")})
                 .exitCode,
             0);
    const QString seriesPath = folder.filePath(QStringLiteral("2000031.srs"));
    const QByteArray seriesBytes = readFileBytes(seriesPath);
    const QString recordPath = FolderRecord::pathIn(folder.path());
    {
        QFile record(recordPath);
        QVERIFY(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The text breaks off inside the list, as a half-written file would. The name of the
        // series file can be made out in it, yet the record counts for nothing as a whole.
        record.write("{\"format\": 1, \"files\": [ {\"file\": \"2000031.srs\"");
    }
    const Tool update =
        tool({QStringLiteral("update"), QStringLiteral("--to"), QStringLiteral("06/2019"), folder.path()});
    QCOMPARE(update.exitCode, 0);
    QVERIFY2(update.err.contains("cannot read " + recordPath.toUtf8()), update.err.constData());
    // With no record to say which set it belongs to, the file is treated like any unrecorded one,
    // and the run still ends with 0.
    QVERIFY2(update.err.contains("2000031.srs: skipped"), update.err.constData());
    QCOMPARE(readFileBytes(seriesPath), seriesBytes);
    // The next download starts the record anew; the unreadable one stays beside it.
    QCOMPARE(tool({QStringLiteral("series"), QStringLiteral("--from"), QStringLiteral("02/2019"),
                   QStringLiteral("--to"), QStringLiteral("05/2019"), QStringLiteral("--output"),
                   folder.path(), QStringLiteral("2000032")})
                 .exitCode,
             0);
    QVERIFY(QFile::exists(recordPath + QStringLiteral(".unreadable")));
    QString problem;
    // Only 2000032 is in the new record. The older file is not entered again from what could be
    // made out of the broken one, and it stays untouched on disk.
    QCOMPARE(FolderRecord::read(folder.path(), &problem).entries().size(), std::size_t(1));
    QVERIFY(problem.isEmpty());
    QCOMPARE(readFileBytes(seriesPath), seriesBytes);
}

// A flow series downloaded with --level best: the folder's record and the levels record beside the
// file say so; update keeps the level and the levels of the days before its window; --level raw on
// update asks the whole recorded range again. A levels record that no longer matches its file is
// no levels, never wrong ones.
void TestUpdate::levelsOfTheCommandLine() {
    restartService(0, serviceOptions().lastMonthIndex, true);
    m_service->service().clearFaults();
    QTemporaryDir folder;
    const QString code = QStringLiteral("2000041");
    const QString seriesPath = folder.filePath(code + QStringLiteral(".srs"));
    const QString levelsPath = folder.filePath(code + QStringLiteral(".levels"));
    // The file and the level of each of its days as the service's rows give them under that rule; a
    // download's record byte for byte.
    const auto expect = [&](DemoLevelRule rule, const QString& from, const QString& to, bool download) {
        // The service fills this map with the level of each day while it returns the values. Both
        // vectors are then built in one pass over the values, so days[i] and levels[i] belong
        // together.
        std::map<QDate, int> dayLevels;
        const auto values =
            m_service->expectedDailyValues(code, DemoSeriesKind::Flow, from, to, rule, &dayLevels);
        std::vector<DayValue> days;
        std::vector<DayLevel> levels;
        for (const auto& [date, value] : values) {
            days.push_back({int32_t(date.toJulianDay()), value});
            levels.push_back(DayLevel(dayLevels.at(date)));
        }
        const QByteArray file = expectedSeriesFile(values);
        QCOMPARE(readFileBytes(seriesPath), file);
        // The levels content is made from the file's bytes as well as the levels, which ties a
        // record to one exact state of its file. After an update only the level read back for each
        // day is compared, not the record's bytes.
        if (download)
            QCOMPARE(readFileBytes(levelsPath),
                     seriesLevelsContent(file, SeriesLevels::ofDays(days, levels)));
        const std::optional<SeriesLevels> recorded = readSeriesLevels(seriesPath);
        // A failed check leaves only this lambda, not the test. It comes before the loop so that
        // an empty optional is not read.
        QVERIFY(recorded);
        for (std::size_t i = 0; i < days.size(); ++i)
            QCOMPARE(int(recorded->levelOf(days[i].day)), int(levels[i]));
    };
    // Takes the last field of the second output line, the one below the heading. value(1) gives an
    // empty array when there is no such line, so a missing row reads like an unknown share.
    const auto summaryShare = [&]() {
        const Tool summary = tool({QStringLiteral("summary"), seriesPath});
        return summary.out.split('\n').value(1).split('\t').last();
    };

    const Tool series = tool({QStringLiteral("series"), QStringLiteral("--set"), QStringLiteral("flow"),
                              QStringLiteral("--level"), QStringLiteral("best"), QStringLiteral("--from"),
                              QStringLiteral("01/2018"), QStringLiteral("--to"), QStringLiteral("06/2020"),
                              QStringLiteral("--output"), folder.path(), code});
    QCOMPARE(series.exitCode, 0);
    expect(DemoLevelRule::Best, QStringLiteral("01/2018"), QStringLiteral("06/2020"), true);
    QCOMPARE(FolderRecord::read(folder.path()).entries().at(code + QStringLiteral(".srs")).level,
             std::optional(LevelChoice::Best));
    // Makes sure that the best choice really brought a good part of days that are not raw;
    // otherwise the later drop to 0.0000 would show nothing.
    QVERIFY(summaryShare().toDouble() > 0.2);

    m_service->clearRequests();
    const Tool kept = tool({QStringLiteral("update"), QStringLiteral("--to"), QStringLiteral("12/2020"),
                            QStringLiteral("--revise"), QStringLiteral("3"), folder.path()});
    QCOMPARE(kept.exitCode, 0);
    // The file ends in June 2020 and three months back is March. No --level is given, so the
    // choice has to come from the folder's record.
    QCOMPARE(m_service->requestsFor("Vazoes").at(0).parameter("strDataInicial"), std::string("03/2020"));
    // The comparison spans the whole file from 2018, although only the months from March 2020 were
    // asked for. The levels of the earlier days therefore have to be carried over from the old
    // record.
    expect(DemoLevelRule::Best, QStringLiteral("01/2018"), QStringLiteral("12/2020"), false);
    QCOMPARE(FolderRecord::read(folder.path()).entries().at(code + QStringLiteral(".srs")).level,
             std::optional(LevelChoice::Best));

    m_service->clearRequests();
    const Tool raw = tool({QStringLiteral("update"), QStringLiteral("--level"), QStringLiteral("raw"),
                           QStringLiteral("--to"), QStringLiteral("12/2020"), folder.path()});
    QCOMPARE(raw.exitCode, 0);
    // A changed level overrides the window: replacing only the last months would leave days chosen
    // by two different rules in one file.
    QCOMPARE(m_service->requestsFor("Vazoes").at(0).parameter("strDataInicial"), std::string("01/2018"));
    expect(DemoLevelRule::Raw, QStringLiteral("01/2018"), QStringLiteral("12/2020"), false);
    QCOMPARE(FolderRecord::read(folder.path()).entries().at(code + QStringLiteral(".srs")).level,
             std::optional(LevelChoice::Raw));
    QCOMPARE(summaryShare(), QByteArray("0.0000"));

    // Edited by hand: the series still reads, its levels are unknown.
    QFile edited(seriesPath);
    QVERIFY(edited.open(QIODevice::Append));
    // The line is a valid day, so the series stays readable, but the file's bytes are no longer
    // those the levels record was made for.
    edited.write("01/01/2021\t1\r\n");
    edited.close();
    QCOMPARE(summaryShare(), QByteArray());
    const Tool table = tool({QStringLiteral("table"), QStringLiteral("--levels"), seriesPath});
    QCOMPARE(table.exitCode, 0);
    QVERIFY2(table.out.startsWith("date," + code.toUtf8() + ',' + code.toUtf8() + "_level\n"),
             table.out.left(80));
    // The added day shows its value 1 followed by an empty level.
    QVERIFY(table.out.endsWith("2021-01-01,1,\n"));
    // The level is the last column, so no row may end in 1 or 2. Days whose level was known before
    // the edit lose it as well.
    QVERIFY(!table.out.contains(",1\n") && !table.out.contains(",2\n"));
    // A --level value that is not accepted ends with 2, apart from the 1 that a failed station or
    // a locked folder gives.
    QCOMPARE(tool({QStringLiteral("series"), QStringLiteral("--level"), QStringLiteral("consisted only"),
                   QStringLiteral("--from"), QStringLiteral("01/2018"), QStringLiteral("--to"),
                   QStringLiteral("06/2020"), code})
                 .exitCode,
             2);
    restartService(0);
}

// The runs and signal spies need an application object with an event loop but no display, so the
// tests also run without a screen. The moc output is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestUpdate)
#include "tst_update.moc"
