// orvalis-download run as users run it, against the stand-in service with its faults.
#include "DemoService.h"
#include "SeriesFixtures.h"
#include "TestService.h"
#include "run/FolderRecord.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "AnswerFixtures.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>

namespace {

// The two months span 2019 and 2020, which is 365 + 366 = 731 days, and lie within the three years
// of history the service holds. The report test counts on those 731 days, so a change here must be
// carried over there.
const QString fromMonth = QStringLiteral("01/2019");
const QString toMonth = QStringLiteral("12/2020");

// The -1 stays when the tool did not start, did not end in time or crashed. The tests expect 0, 1
// or 2, so such a run fails at the exit code comparison.
struct Run {
    int exitCode = -1;
    QStringList out;
    QStringList err; // without the progress lines
};

// A final newline leaves an empty last piece, which is dropped: "a\nb\n" gives two lines. No
// output at all also splits into one empty piece, so it becomes an empty list, which the isEmpty()
// checks on out and err rely on. Blank lines further up are kept.
QStringList lines(const QByteArray& bytes) {
    QStringList result = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

// For results where a test fixes which lines come out but not their order. It sorts a copy, so the
// caller's list keeps the order of the output.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

} // namespace

// Lets the fault travel through a test data column, as addColumn and QFETCH need it to be a known
// metatype. The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(DemoFault)

class DownloadTest : public QObject {
    Q_OBJECT

public:
    // One service serves all the tests of the class. It is started once in initTestCase(), and
    // init() wipes its faults and request log before each test function or data row.
    DownloadTest()
        : m_service(downloadServiceOptions()) {}

private slots:
    // Qt Test knows initTestCase, init and the _data suffix by name: a renamed slot would run as a
    // test of its own, and a _data slot without its partner would no longer supply rows.
    void initTestCase();
    void init();
    void mixedRun();
    void retries_data();
    void retries();
    void codesFromStdin();
    void folderCannotBeMade();
    void skipExistingAndReport();
    void signalStopsRun_data();
    void signalStopsRun();
    void usageErrors_data();
    void usageErrors();
    void helpAndVersion();
    void commandHelp_data();
    void commandHelp();
    void lists_data();
    void lists();
    void stations_data();
    void stations();
    void stationFormats();
    void listFailure_data();
    void listFailure();

private:
    Run run(const QStringList& arguments, const QByteArray& input = {});
    int requestsFor(const std::string& code) const;
    void faults(DemoFault fault, const std::vector<std::string>& codes);
    QString file(const QString& code) const {
        return m_folder->path() + QLatin1Char('/') + code + QStringLiteral(".srs");
    }
    // What the file of a station must hold for fromMonth to toMonth. The values come from the
    // service and the bytes from expectedSeriesFile(), so the program's writer is not checked
    // against itself. A test that asks for other months cannot use this.
    QByteArray expected(const std::string& code, DemoSeriesKind kind = DemoSeriesKind::Rainfall) const {
        return expectedSeriesFile(m_service.expectedDailyValues(code, kind, fromMonth, toMonth));
    }

    DemoService m_service;
    QString m_tool;
    // Replaced for each test and data row; destroying the old QTemporaryDir removes its folder
    // with the files in it, so no test finds another's files.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void DownloadTest::initTestCase() {
    m_tool = qEnvironmentVariable("ORVALIS_DOWNLOAD");
    // An unset variable gives an empty path, which is not executable, so it ends here with the
    // same message. A failure in initTestCase() keeps the tests from running at all.
    QVERIFY2(QFileInfo(m_tool).isExecutable(), "ORVALIS_DOWNLOAD names no executable");
    QVERIFY(m_service.start());
}

// Without this a fault set by an earlier row would still answer, and the exact request counts
// would include requests of earlier tests.
void DownloadTest::init() {
    m_service.clearFaults();
    m_service.clearReceivedRequests();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

// Starts the tool with the service's address in front of the given arguments, feeds it `input` and
// waits for its end. The tests that use it judge the result by exit code, output lines and,
// through the service's log, by the requests that arrived.
Run DownloadTest::run(const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A value inherited from the shell must not reach the tool; the address comes from --service
    // alone.
    environment.remove(QStringLiteral("ORVALIS_SERVICE_URL"));
    process.setProcessEnvironment(environment);
    process.start(m_tool,
                  QStringList{QStringLiteral("--service"), QString::fromStdString(m_service.baseUrl())} +
                      arguments);
    Run result;
    // Nothing has been collected at this point, so the caller gets the -1 and two empty lists.
    if (!process.waitForStarted(10000))
        return result;
    process.write(input);
    // Closing the channel gives the tool the end of its standard input. Without it, a run that
    // reads codes from "-" would wait for more until the 60 seconds are over.
    process.closeWriteChannel();
    // While it waits, QProcess also takes in what the tool prints, so long output cannot fill the
    // pipe and block the tool.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // After a crash exitCode() means nothing, so it is replaced by -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = lines(process.readAllStandardOutput());
    for (const QString& line : lines(process.readAllStandardError())) {
        // Progress lines are left out so that tests can compare err as an exact list of messages.
        // A test that needs them has to start the process itself.
        if (!line.startsWith(QLatin1String("progress: ")))
            result.err << line;
    }
    return result;
}

// Counts the logged requests whose iEstacao parameter is exactly this code, failed tries included,
// since the log holds what arrived and not how it was answered.
int DownloadTest::requestsFor(const std::string& code) const {
    const std::vector<DemoRequest> requests = m_service.receivedRequests();
    return int(std::count_if(requests.begin(), requests.end(), [&](const DemoRequest& request) {
        return request.parameter("iEstacao") == code;
    }));
}

// Sets the same fault for several station codes. A fault for a whole operation takes a key such as
// "op:Estado" and goes to setFault() directly.
void DownloadTest::faults(DemoFault fault, const std::vector<std::string>& codes) {
    for (const std::string& code : codes)
        m_service.setFault(code, fault);
}

// One run with many outcomes, to show that a bad station does not stop the others. Of the 14 codes
// given, 1000001 comes twice, which leaves 13: 2 written, 2 without data and 9 failed, seven of
// those by a fault and two for their code alone. 99999901 has no fault set and still counts as no
// data.
void DownloadTest::mixedRun() {
    faults(DemoFault::Empty, {"1000003"});
    faults(DemoFault::Http500, {"1000004"});
    faults(DemoFault::Stall, {"1000005"});
    faults(DemoFault::Truncated, {"1000006"});
    faults(DemoFault::Malformed, {"1000007"});
    faults(DemoFault::Http404, {"1000008"});
    faults(DemoFault::Redirect, {"1000009"});
    faults(DemoFault::Reset, {"1000010"});
    // Files that a station without a new file must leave as they were.
    for (const QString& code :
         {QStringLiteral("99999901"), QStringLiteral("1000004"), QStringLiteral("1000006")}) {
        // The file object ends with each pass of the loop, which flushes and closes it before the
        // tool runs.
        QFile old(file(code));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier download\r\n");
    }

    // The service stalls for 10 s and the timeout is 1 s, so both tries for 1000005 run out. One
    // retry is enough to tell outcomes that are tried again from those that are not. The unusable
    // codes sit between good ones, so 1000002 after them shows that the run goes on.
    const Run result = run({QStringLiteral("series"),
                            QStringLiteral("--from"),
                            fromMonth,
                            QStringLiteral("--to"),
                            toMonth,
                            QStringLiteral("--output"),
                            m_folder->path(),
                            QStringLiteral("--retries"),
                            QStringLiteral("1"),
                            QStringLiteral("--timeout"),
                            QStringLiteral("1"),
                            QStringLiteral("1000001"),
                            QStringLiteral("99999901"),
                            QStringLiteral("1000003"),
                            QStringLiteral("1000004"),
                            QStringLiteral("1000005"),
                            QStringLiteral("1000006"),
                            QStringLiteral("1000007"),
                            QStringLiteral("1000008"),
                            QStringLiteral("1000009"),
                            QStringLiteral("1000010"),
                            QStringLiteral("../evil"),
                            QStringLiteral("12\n34"),
                            QStringLiteral("1000002"),
                            QStringLiteral("1000001")});

    // One failed station is enough for exit code 1, even though two files were written.
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(sorted(result.out),
             QStringList({file(QStringLiteral("1000001")), file(QStringLiteral("1000002"))}));
    // Two stations without data, nine failures and the summary make 12. Checking the size first
    // also keeps err[8] below within the list.
    QCOMPARE(result.err.size(), 12);
    // The messages come in the order of the arguments, not in the order the stations finished:
    // 1000005 needs two timeouts, yet stands before stations that fail at once.
    QCOMPARE(result.err.mid(0, 8), QStringList({
                                       QStringLiteral("99999901: no data"),
                                       QStringLiteral("1000003: no data"),
                                       QStringLiteral("1000004: failed: HTTP 500"),
                                       QStringLiteral("1000005: failed: timeout"),
                                       QStringLiteral("1000006: failed: unreadable answer"),
                                       QStringLiteral("1000007: failed: unreadable answer"),
                                       QStringLiteral("1000008: failed: HTTP 404"),
                                       QStringLiteral("1000009: failed: HTTP 302"),
                                   }));
    // Only the start is compared, because the rest is the text of the network error and may differ
    // between systems.
    QVERIFY2(result.err[8].startsWith(QLatin1String("1000010: failed: network error: ")),
             qPrintable(result.err[8]));
    // The line break inside the code is printed as \x0a, so one station cannot spread over two
    // lines of the output.
    QCOMPARE(result.err.mid(9), QStringList({
                                    QStringLiteral("../evil: failed: unusable code"),
                                    QStringLiteral("12\\x0a34: failed: unusable code"),
                                    QStringLiteral("written: 2, no data: 2, failed: 9"),
                                }));

    // The three earlier files remain, the two new ones and the folder's record are added, and the
    // other failed stations leave nothing. The record's name comes last in the sorted list, as
    // letters sort after digits.
    QCOMPARE(sorted(QDir(m_folder->path()).entryList(QDir::Files)),
             QStringList({QStringLiteral("1000001.srs"), QStringLiteral("1000002.srs"),
                          QStringLiteral("1000004.srs"), QStringLiteral("1000006.srs"),
                          QStringLiteral("99999901.srs"), FolderRecord::fileName()}));
    // Guards the comparisons that follow: with no expected values, an empty file would pass as
    // correct.
    QVERIFY(!expected("1000001").isEmpty());
    QCOMPARE(readFileBytes(file(QStringLiteral("1000001"))), expected("1000001"));
    QCOMPARE(readFileBytes(file(QStringLiteral("1000002"))), expected("1000002"));
    for (const QString& code :
         {QStringLiteral("99999901"), QStringLiteral("1000004"), QStringLiteral("1000006")})
        QCOMPARE(readFileBytes(file(code)), QByteArray("earlier download\r\n"));

    // Sent once each, the duplicate too; network faults, timeouts and 5xx once more; nothing for bad
    // codes; and the station list once, for the names and places in the folder's record.
    for (const char* once :
         {"1000001", "1000002", "99999901", "1000003", "1000006", "1000007", "1000008", "1000009"})
        QCOMPARE(requestsFor(once), 1);
    for (const char* twice : {"1000004", "1000005", "1000010"})
        QCOMPARE(requestsFor(twice), 2);
    // Eight codes once and three codes twice make 8 + 6 = 14, and the station list makes 15. The
    // total also shows that nothing was sent for the two unusable codes, which the counts per code
    // above do not look at.
    QCOMPARE(int(m_service.receivedRequests().size()), 15);
}

void DownloadTest::retries_data() {
    // `requests` counts all tries, so it is one more than the number of retries when they are used
    // up. `written` tells whether a try got through.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("written");

    // The service answers the first two requests of each code with 500.
    QTest::newRow("default: two more tries") << QStringList() << QStringLiteral("2000001") << 3 << true;
    QTest::newRow("one more try is too few")
        << QStringList({QStringLiteral("--retries"), QStringLiteral("1")}) << QStringLiteral("2000002") << 2
        << false;
    QTest::newRow("no retries") << QStringList({QStringLiteral("--retries"), QStringLiteral("0")})
                                << QStringLiteral("2000003") << 1 << false;
}

// Runs one station with the transient fault and checks both the number of tries and what the user
// sees of them.
void DownloadTest::retries() {
    QFETCH(QStringList, options);
    QFETCH(QString, code);
    QFETCH(int, requests);
    QFETCH(bool, written);
    m_service.setFault(code.toStdString(), DemoFault::Transient);

    const Run result =
        run(QStringList{QStringLiteral("series"), QStringLiteral("--from"), fromMonth, QStringLiteral("--to"),
                        toMonth, QStringLiteral("-o"), m_folder->path()} +
            options + QStringList{code});

    QCOMPARE(requestsFor(code.toStdString()), requests);
    if (written) {
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QStringList{file(code)});
        // A station that succeeds in the end leaves no trace of the failed tries: the summary is
        // the only message.
        QCOMPARE(result.err, QStringList{QStringLiteral("written: 1, no data: 0, failed: 0")});
        QCOMPARE(readFileBytes(file(code)), expected(code.toStdString()));
    } else {
        QCOMPARE(result.exitCode, 1);
        QVERIFY(result.out.isEmpty());
        // The failure is reported once, after the last try, not once for each try. The row with
        // two requests expects the same two lines as the row with one.
        QCOMPARE(result.err, QStringList({code + QStringLiteral(": failed: HTTP 500"),
                                          QStringLiteral("written: 0, no data: 0, failed: 1")}));
        QVERIFY(!QFile::exists(file(code)));
    }
}

// The input holds a carriage return, a blank line, spaces around a code and a repeated code, and
// 3000003 comes both from there and as an argument. That makes five mentions of three stations,
// and each must be asked for once. The output folder does not exist yet, so the run also has to
// create it.
void DownloadTest::codesFromStdin() {
    const Run result =
        run({QStringLiteral("series"), QStringLiteral("--set"), QStringLiteral("flow"),
             QStringLiteral("--from"), fromMonth, QStringLiteral("--to"), toMonth, QStringLiteral("--output"),
             m_folder->path() + QStringLiteral("/new/"), QStringLiteral("-"), QStringLiteral("3000003")},
            "3000001\r\n\n  3000002 \n3000001\n3000003\n");

    QCOMPARE(result.exitCode, 0);
    const QString folder = m_folder->path() + QStringLiteral("/new/");
    // The folder was given with a slash at its end, and the printed paths must not double it.
    QCOMPARE(sorted(result.out),
             QStringList({folder + QStringLiteral("3000001.srs"), folder + QStringLiteral("3000002.srs"),
                          folder + QStringLiteral("3000003.srs")}));
    QCOMPARE(result.err, QStringList{QStringLiteral("written: 3, no data: 0, failed: 0")});
    for (const char* code : {"3000001", "3000002", "3000003"}) {
        QCOMPARE(requestsFor(code), 1);
        QCOMPARE(readFileBytes(folder + QLatin1String(code) + QStringLiteral(".srs")),
                 expected(code, DemoSeriesKind::Flow));
    }
    // Flow, not rainfall: the two differ for the same station.
    QVERIFY(expected("3000001", DemoSeriesKind::Flow) != expected("3000001"));
}

void DownloadTest::folderCannotBeMade() {
    // A plain file stands where the parent folder would have to be, so creating the folder fails
    // whatever rights the user running the tests has.
    QFile blocker(m_folder->path() + QStringLiteral("/taken"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    const QString folder = blocker.fileName() + QStringLiteral("/series");

    const Run result =
        run({QStringLiteral("series"), QStringLiteral("--from"), fromMonth, QStringLiteral("--to"), toMonth,
             QStringLiteral("--output"), folder, QStringLiteral("1000001")});

    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.out.isEmpty());
    QCOMPARE(result.err, QStringList{QStringLiteral("orvalis-download: cannot create the folder ") + folder});
    // The folder is tried before anything is sent, so a long run cannot download data it has no
    // place for.
    QVERIFY(m_service.receivedRequests().empty());
}

// An interrupted bulk job resumes: what is there is not asked for again, and a report tells the rest.
void DownloadTest::skipExistingAndReport() {
    QFile old(file(QStringLiteral("1000001")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("earlier download\r\n");
    // The object lives until the end of the test, so it has to be closed here: the text may still
    // be in its buffer when the tool starts, and the file would look empty.
    old.close();
    faults(DemoFault::Http500, {"1000003"});
    faults(DemoFault::Empty, {"1000004"});
    const QString report = m_folder->path() + QStringLiteral("/report.csv");

    const Run result =
        run({QStringLiteral("series"), QStringLiteral("--from"), fromMonth, QStringLiteral("--to"), toMonth,
             QStringLiteral("-o"), m_folder->path(), QStringLiteral("--retries"), QStringLiteral("0"),
             QStringLiteral("--skip-existing"), QStringLiteral("--report"), report, QStringLiteral("1000001"),
             QStringLiteral("1000002"), QStringLiteral("1000003"), QStringLiteral("1000004")});

    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QStringList{file(QStringLiteral("1000002"))});
    // The skipped count stands in the summary here, while the runs without --skip-existing expect
    // a summary without it. The skipped station gets no line of its own on err.
    QCOMPARE(result.err,
             QStringList({QStringLiteral("1000003: failed: HTTP 500"), QStringLiteral("1000004: no data"),
                          QStringLiteral("written: 1, skipped: 1, no data: 1, failed: 1")}));
    // The two checks belong together: the file was neither asked for again nor touched, although
    // its content is no valid series.
    QCOMPARE(requestsFor("1000001"), 0);
    QCOMPARE(readFileBytes(file(QStringLiteral("1000001"))), QByteArray("earlier download\r\n"));

    const std::map<QDate, double> values =
        m_service.expectedDailyValues("1000002", DemoSeriesKind::Rainfall, fromMonth, toMonth);
    // The share of the 731 days that have no value, with four decimals. With 700 values it would
    // be 31 / 731, written as 0.0424.
    const QString share = QString::number(double(731 - int(values.size())) / 731.0, 'f', 4);
    // Rows follow the order of the arguments. Tries is 0 for the skipped station, which sent
    // nothing, and 1 for the others, as --retries is 0. Fields that do not apply stay empty, but
    // their commas remain, so each row keeps its eight columns.
    QCOMPARE(lines(readFileBytes(report)),
             QStringList({QStringLiteral("code,outcome,reason,tries,days,first,last,missing_share"),
                          QStringLiteral("1000001,skipped,,0,,,,"),
                          QStringLiteral("1000002,saved,,1,%1,%2,%3,%4")
                              .arg(values.size())
                              .arg(values.begin()->first.toString(Qt::ISODate),
                                   values.rbegin()->first.toString(Qt::ISODate), share),
                          QStringLiteral("1000003,failed,HTTP 500,1,,,,"),
                          QStringLiteral("1000004,no data,,1,,,,")}));
}

// The number is what gets sent and what the exit code is made of; the name is what the last
// message must say. The third row stops the tool before it has asked for a single series.
void DownloadTest::signalStopsRun_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("listStalls"); // stopped while the station list is still asked for
    QTest::newRow("SIGINT") << int(SIGINT) << QStringLiteral("SIGINT") << false;
    QTest::newRow("SIGTERM") << int(SIGTERM) << QStringLiteral("SIGTERM") << false;
    QTest::newRow("SIGINT before the series") << int(SIGINT) << QStringLiteral("SIGINT") << true;
}

// Stopped mid-run: out within two seconds, the summary so far, only whole files left.
void DownloadTest::signalStopsRun() {
    QFETCH(int, signal);
    QFETCH(QString, name);
    QFETCH(bool, listStalls);
    // Three stations answer and the other 37 stall. When the station list stalls, no series can be
    // written, so all 40 stations are given the stall.
    const int written = listStalls ? 0 : 3;
    if (listStalls)
        m_service.setFault("op:EstacaoLista", DemoFault::Stall);
    QStringList codes;
    for (int i = 0; i < 40; ++i) {
        const std::string code = std::to_string(1000200 + i);
        if (i >= written)
            faults(DemoFault::Stall, {code});
        codes << QString::fromStdString(code);
    }
    // run() only returns once the tool has ended, so this test starts the process itself to be
    // able to signal it in between.
    QProcess process;
    process.start(m_tool,
                  QStringList{QStringLiteral("--service"), QString::fromStdString(m_service.baseUrl()),
                              QStringLiteral("series"), QStringLiteral("--from"), fromMonth,
                              QStringLiteral("--to"), toMonth, QStringLiteral("-o"), m_folder->path()} +
                      codes);
    QVERIFY(process.waitForStarted(10000));
    // Waits for the three quick files, so the signal cannot arrive before they are complete. When
    // the list stalls, zero files are there from the start and this passes at once.
    QTRY_COMPARE_WITH_TIMEOUT(
        int(QDir(m_folder->path()).entryList({QStringLiteral("*.srs")}, QDir::Files).size()), written, 10000);
    // In the row where the list stalls, this pause is all that gives the tool time to start and
    // send its request, so it is longer. In the others the files have already shown that the run
    // is under way.
    QTest::qWait(listStalls ? 1000 : 200);
    QElapsedTimer clock;
    clock.start();
    ::kill(pid_t(process.processId()), signal);
    // The wait is longer than the two seconds allowed, so a tool that is merely slow fails at the
    // next check, which prints the time it took. Two seconds is well below the 10 s stall, so
    // waiting for the open requests to be answered would fail.
    QVERIFY(process.waitForFinished(5000));
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // The shell's convention for a process ended by a signal: SIGINT is 2 and gives 130, SIGTERM
    // is 15 and gives 143. The tool still has to exit normally, as a process killed by the signal
    // would fail the check before.
    QCOMPARE(process.exitCode(), 128 + signal);
    const QStringList err = lines(process.readAllStandardError());
    // Progress lines are not filtered out here, so the summary is searched for among them.
    // Stations cut off by the signal count as not done and not as failed: 3 and 37, or 0 and 40
    // when the list stalled.
    QVERIFY2(err.contains(QStringLiteral("written: %1, no data: 0, failed: 0, not done: %2")
                              .arg(written)
                              .arg(40 - written)),
             qPrintable(err.join(QLatin1Char('\n'))));
    QCOMPARE(err.last(), QStringLiteral("orvalis-download: stopped by ") + name);
    // Hidden files are listed too, so that a partial file left under a hidden name would be
    // noticed.
    QStringList names = QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden);
    // removeAll() returns how many entries it took out, so one line checks that the record is
    // there only when something was written and also clears it from the list. What remains must be
    // the series files.
    QCOMPARE(names.removeAll(FolderRecord::fileName()), written ? 1 : 0);
    QCOMPARE(names.size(), written);
    // The stations that do not stall are the first in the list, 1000200 to 1000202, and their
    // files must be complete.
    for (const QString& code : codes.mid(0, written))
        QCOMPARE(readFileBytes(file(code)), expected(code.toStdString()));
}

void DownloadTest::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    // Gives six arguments that are valid when the months are, so a row built on it breaks one
    // thing and the error can come from nothing else.
    const auto series = [](const QString& from, const QString& to) {
        return QStringList{
            QStringLiteral("series"), QStringLiteral("--from"), from, QStringLiteral("--to"), to,
            QStringLiteral("1000001")};
    };
    QTest::newRow("no command") << QStringList();
    QTest::newRow("unknown command") << QStringList{QStringLiteral("download")};
    QTest::newRow("unknown option") << QStringList{QStringLiteral("lists"), QStringLiteral("basins"),
                                                   QStringLiteral("--basn"), QStringLiteral("1")};
    QTest::newRow("unknown list") << QStringList{QStringLiteral("lists"), QStringLiteral("lakes")};
    // The list of cities needs a state; lists_data() has the same command with --state, which
    // succeeds.
    QTest::newRow("cities without state") << QStringList{QStringLiteral("lists"), QStringLiteral("cities")};
    QTest::newRow("option of another command") << QStringList{
        QStringLiteral("lists"), QStringLiteral("basins"), QStringLiteral("--river"), QStringLiteral("1")};
    // The first five of the six arguments leave out the station code.
    QTest::newRow("series without codes") << QStringList(series(fromMonth, toMonth).mid(0, 5));
    // The first three arguments end after the start month; the "1" added to them stands as the
    // station code, so the missing --to is the only error.
    QTest::newRow("series without --to")
        << QStringList(series(fromMonth, toMonth).mid(0, 3) + QStringList{QStringLiteral("1")});
    QTest::newRow("month 13") << series(QStringLiteral("13/2019"), toMonth);
    QTest::newRow("month without leading zero") << series(QStringLiteral("1/2019"), toMonth);
    QTest::newRow("month as a date") << series(QStringLiteral("2019-01"), toMonth);
    // Both months are well formed here, so only the comparison between them can reject the row.
    QTest::newRow("start after end") << series(toMonth, fromMonth);
    QTest::newRow("unknown set") << series(fromMonth, toMonth) +
                                        QStringList{QStringLiteral("--set"), QStringLiteral("snow")};
    QTest::newRow("negative retries")
        << series(fromMonth, toMonth) + QStringList{QStringLiteral("--retries"), QStringLiteral("-1")};
    QTest::newRow("timeout not a number")
        << series(fromMonth, toMonth) + QStringList{QStringLiteral("--timeout"), QStringLiteral("soon")};
    QTest::newRow("unknown station format")
        << QStringList{QStringLiteral("stations"), QStringLiteral("--format"), QStringLiteral("xml")};
    QTest::newRow("name on lists") << QStringList{QStringLiteral("lists"), QStringLiteral("basins"),
                                                  QStringLiteral("--name"), QStringLiteral("x")};
    // run() has already put the working address in front, so this is the second --service of the
    // command line, and it must be refused all the same.
    QTest::newRow("service not http")
        << QStringList{QStringLiteral("--service"), QStringLiteral("ftp://127.0.0.1"),
                       QStringLiteral("lists"), QStringLiteral("basins")};
}

// Wrong usage ends with 2, which scripts can tell from the 1 of a run that failed.
void DownloadTest::usageErrors() {
    QFETCH(QStringList, arguments);
    const Run result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.out.isEmpty());
    // value() gives an empty string when the line is not there, so a tool that prints too little
    // fails the check instead of reading past the list.
    QVERIFY2(result.err.value(0).startsWith(QLatin1String("orvalis-download: ")),
             qPrintable(result.err.join(QLatin1Char('\n'))));
    QVERIFY(result.err.value(1).startsWith(QLatin1String("Usage: ")));
    // The arguments are checked before the service is contacted, even in rows where most of them
    // are valid.
    QVERIFY(m_service.receivedRequests().empty());
}

void DownloadTest::helpAndVersion() {
    const Run help = run({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    // The option must show up on exactly one line, so neither a missing nor a repeated entry
    // passes.
    QVERIFY(help.out.filter(QStringLiteral("--from <MM/yyyy>")).size() == 1);
    // Every command has its paragraph among the commands.
    for (const char* command : {"lists KIND", "stations", "series", "update", "summary", "table", "usable",
                                "netcdf", "stats FIGURE", "frequency", "check", "doublemass"}) {
        // The two spaces in front and the one behind tie the match to the start of a command's
        // entry, so a mention of the command in running text does not count. A new command has to
        // be added to this list by hand.
        const QString start = QStringLiteral("  ") + QLatin1String(command) + QLatin1Char(' ');
        QVERIFY2(std::any_of(help.out.begin(), help.out.end(),
                             [&](const QString& line) { return line.startsWith(start); }),
                 command);
    }
    const Run version = run({QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    // The version is a string literal set by the build, so the test follows it without being
    // edited.
    QCOMPARE(version.out, QStringList{QStringLiteral("orvalis-download ") + QStringLiteral(ORVALIS_VERSION)});
}

void DownloadTest::commandHelp_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("usage");   // the first line
    QTest::addColumn<QStringList>("has"); // the starts of lines that the help holds
    QTest::addColumn<QString>("lacks");   // an option of other commands only
    const QString help = QStringLiteral("--help");
    // Expected in the rows for series, lists and stations, whose usage line also names --service.
    // Commands that work on files must not offer it, which the summary row checks through `lacks`.
    const QString service = QStringLiteral("  --service <URL>");
    QTest::newRow("series") << QStringList{QStringLiteral("series"), help}
                            << QStringLiteral("Usage: orvalis-download [--service URL] series [--set "
                                              "rainfall|flow] --from MM/yyyy --to MM/yyyy")
                            << QStringList{QStringLiteral("Columns:"),
                                           QStringLiteral("    code,outcome,reason,tries,days,first,last,"
                                                          "missing_share"),
                                           QStringLiteral("Options:"), service}
                            << QStringLiteral("--years");
    // Here --help comes first, and the command behind it must still choose the page. The other
    // rows have it at the end.
    QTest::newRow("--help before the command")
        << QStringList{help, QStringLiteral("summary")}
        << QStringLiteral("Usage: orvalis-download summary [--years] [--set rainfall|flow] FILE.srs...")
        << QStringList{QStringLiteral("  summary      what .srs files hold, without the service"),
                       QStringLiteral(
                           "    code year days_with_value missing_share total mean minimum maximum "
                           "consisted_share"),
                       QStringLiteral("  --years                summary: one line per file and year.")}
        << QStringLiteral("--service");
    // A figure is given along with --help, and the page is still that of the whole command, with
    // all the figures in its usage line.
    QTest::newRow("stats, with its figure")
        << QStringList{QStringLiteral("stats"), QStringLiteral("annual"), help}
        << QStringLiteral("Usage: orvalis-download stats monthly|annual|maxima|low7|duration [--set "
                          "rainfall|flow]")
        << QStringList{QStringLiteral(
               "  --year-start <MM>      stats, frequency, doublemass: the month a year")}
        << QStringLiteral("--levels");
    QTest::newRow("frequency")
        << QStringList{QStringLiteral("frequency"), help}
        << QStringLiteral("Usage: orvalis-download frequency maxima|minima [--set rainfall|flow] [--days N] "
                          "[--dist LIST]")
        << QStringList{QStringLiteral("Columns:"),
                       QStringLiteral(
                           "    code,series,distribution,n,zero_years,return_period,non_exceedance,"
                           "quantile,lower,upper,ks,note"),
                       QStringLiteral("  --ci <LEVEL>"), QStringLiteral("  --min-years <N>")}
        << QStringLiteral("--percent");
    QTest::newRow("check") << QStringList{QStringLiteral("check"), help}
                           << QStringLiteral(
                                  "Usage: orvalis-download check [--set rainfall|flow] [--rules LIST] "
                                  "[--places FILE]")
                           << QStringList{QStringLiteral("    code,date,value,rule,detail"),
                                          QStringLiteral("  --isolated-km <KM>")}
                           << QStringLiteral("--breaks");
    // This command has two column lines, one for the values by year and one for the breaks, and
    // the page must show both.
    QTest::newRow("doublemass")
        << QStringList{QStringLiteral("doublemass"), help}
        << QStringLiteral("Usage: orvalis-download doublemass [--set rainfall|flow] [--station CODE]")
        << QStringList{QStringLiteral("    code,year,value,reference_mean,cumulative,reference_cumulative"),
                       QStringLiteral("    code,references,years,break_year,pettitt_k,p_value,significant,"
                                      "ratio_before,ratio_after,note"),
                       QStringLiteral("  --min-coverage <X>")}
        << QStringLiteral("--rules");
    QTest::newRow("table") << QStringList{QStringLiteral("table"), help}
                           << QStringLiteral("Usage: orvalis-download table [--levels] FILE.srs...")
                           << QStringList{QStringLiteral(
                                              "  table        the values of .srs files side by side"),
                                          QStringLiteral("    date,CODE,CODE,..."),
                                          QStringLiteral("  --levels")}
                           << QStringLiteral("--years");
    // The one start asked for is the line of --help itself, so this page is checked mainly by its
    // usage line and by the lack of --retries.
    QTest::newRow("netcdf") << QStringList{QStringLiteral("netcdf"), help}
                            << QStringLiteral("Usage: orvalis-download netcdf --output FILE [--set "
                                              "rainfall|flow] FOLDER|FILE...")
                            << QStringList{QStringLiteral("  -h, --help             Displays this help.")}
                            << QStringLiteral("--retries");
    // The filters a KIND needs, though which one is not known before the KIND.
    QTest::newRow("lists") << QStringList{QStringLiteral("lists"), help}
                           << QStringLiteral("Usage: orvalis-download [--service URL] lists KIND [--basin "
                                             "CODE] [--sub-basin CODE] [--state "
                                             "CODE]")
                           << QStringList{QStringLiteral("  --basin <CODE>"),
                                          QStringLiteral("  --sub-basin <CODE>"),
                                          QStringLiteral("  --state <CODE>"), service}
                           << QStringLiteral("--river");
    // Only the beginning of a long usage is expected, since the first line of the page breaks off
    // before the remaining options.
    QTest::newRow("stations") << QStringList{QStringLiteral("stations"), help}
                              << QStringLiteral("Usage: orvalis-download [--service URL] stations [--set "
                                                "rainfall|flow] [--basin C] [--sub-basin C]")
                              << QStringList{QStringLiteral(
                                                 "  --basin <CODE>               Code of the basin "
                                                 "to filter by."),
                                             service}
                              << QStringLiteral("--from");
}

// Each command's own page: its usage, its columns and the options it takes, not the others'.
void DownloadTest::commandHelp() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, usage);
    QFETCH(QStringList, has);
    QFETCH(QString, lacks);
    const Run result = run(arguments);
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.err.isEmpty());
    // The usage line is compared whole, while the lines in `has` are compared by their start,
    // which leaves the wording after it free to change.
    QCOMPARE(result.out.value(0), usage);
    for (const QString& start : has) {
        QVERIFY2(std::any_of(result.out.begin(), result.out.end(),
                             [&](const QString& line) { return line.startsWith(start); }),
                 qPrintable(start));
    }
    // filter() looks for the text anywhere in a line, so the option may not even be mentioned in
    // the description of another one.
    QVERIFY(result.out.filter(lacks).isEmpty());
    QVERIFY(result.out.filter(QStringLiteral("Commands:")).isEmpty());
}

// The expected lines are built from the service's own data, so they follow it when it changes. The
// code comes first, then a tab and the name, with extras in brackets that depend on the list.
void DownloadTest::lists_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    const DemoData& data = m_service.data();
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    const auto number = [](int n) { return QString::number(n); };

    QStringList basins;
    for (const DemoBasin& b : data.basins())
        basins << number(b.code) + QLatin1Char('\t') + text(b.name) + QStringLiteral(" (") + number(b.code) +
                      QLatin1Char(')');
    QTest::newRow("basins") << QStringList{QStringLiteral("basins")} << basins;

    // Taking the basin from an existing sub-basin makes sure that the filter finds at least one; a
    // fixed number might match none.
    const int basin = data.subBasins().back().basinCode;
    QStringList subBasins;
    for (const DemoSubBasin& s : data.subBasins()) {
        if (s.basinCode == basin)
            subBasins << number(s.code) + QLatin1Char('\t') + text(s.name);
    }
    QTest::newRow("sub-basins of a basin")
        << QStringList{QStringLiteral("sub-basins"), QStringLiteral("--basin"), number(basin)} << subBasins;

    // Chosen in the same way: the first river's sub-basin has at least that river.
    const int subBasin = data.rivers().front().subBasinCode;
    QStringList rivers;
    for (const DemoRiver& r : data.rivers()) {
        if (r.subBasinCode == subBasin)
            rivers << number(r.code) + QLatin1Char('\t') + text(r.name) + QStringLiteral(" [") +
                          text(r.jurisdiction) + QLatin1Char(']');
    }
    QTest::newRow("rivers of a sub-basin")
        << QStringList{QStringLiteral("rivers"), QStringLiteral("--sub-basin"), number(subBasin)} << rivers;

    QStringList states;
    // The number in front is the IBGE code, and it is also what --state takes in the row for the
    // cities.
    for (const DemoState& s : data.states())
        states << number(s.ibge) + QLatin1Char('\t') + text(s.name) + QStringLiteral(" (") + text(s.sigla) +
                      QLatin1Char(')');
    QTest::newRow("states by IBGE code") << QStringList{QStringLiteral("states")} << states;

    QStringList cities;
    for (const DemoCity& c : data.cities()) {
        if (c.stateIbge == 43)
            cities << number(c.ibge) + QLatin1Char('\t') + text(c.name);
    }
    QTest::newRow("cities of a state")
        << QStringList{QStringLiteral("cities"), QStringLiteral("--state"), QStringLiteral("43")} << cities;

    QStringList entities;
    // The short form comes first and the name in brackets, the other way round from the states.
    for (const DemoEntity& e : data.entities())
        entities << number(e.code) + QLatin1Char('\t') + text(e.sigla) + QStringLiteral(" (") + text(e.name) +
                        QLatin1Char(')');
    QTest::newRow("entities") << QStringList{QStringLiteral("entities")} << entities;
}

void DownloadTest::lists() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    // A filter that matches nothing would make an empty output look right, so an empty expectation
    // fails before the tool is started.
    QVERIFY(!expected.isEmpty());
    const Run result = run(QStringList{QStringLiteral("lists")} + arguments);
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.err.isEmpty());
    // Both sides are sorted, so the test fixes the entries of a list but not their order.
    QCOMPARE(sorted(result.out), sorted(expected));
}

void DownloadTest::stations_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    const DemoData& data = m_service.data();
    // The lines as the stations command prints them, from the service's own filter and in its
    // order, which stations() compares without sorting.
    const auto expectedLines = [&](const DemoStationFilter& filter) {
        QStringList result;
        for (const DemoStation* s : data.filterStations(filter))
            result << QString::fromStdString(s->code) + QLatin1Char('\t') + QString::fromStdString(s->name);
        return result;
    };
    // The row passes no --set but expects type 2, so it also checks that rainfall is what the
    // command looks for by default.
    DemoStationFilter rainfallInState;
    rainfallInState.state = 43;
    rainfallInState.type = 2;
    QTest::newRow("rainfall in a state")
        << QStringList{QStringLiteral("--state"), QStringLiteral("43")} << expectedLines(rainfallInState);
    DemoStationFilter flowInBasin;
    // The basin comes from an existing station, but that one need not be a flow station; the check
    // for an empty expectation in stations() catches a basin without any.
    flowInBasin.basin = data.stations().front().basinCode;
    flowInBasin.type = 1;
    QTest::newRow("flow in a basin") << QStringList{QStringLiteral("--set"), QStringLiteral("flow"),
                                                    QStringLiteral("--basin"),
                                                    QString::number(flowInBasin.basin)}
                                     << expectedLines(flowInBasin);
    // The same search as the station step's field.
    for (const QString& typed :
         {QStringLiteral("sao"), QString::fromUtf8("JOÃO"), QStringLiteral("999999")}) {
        DemoStationFilter rainfall;
        rainfall.type = 2;
        QStringList found;
        // The search runs over the whole line, code and name together, among all rainfall
        // stations, as the row gives no other filter.
        for (const QString& line : expectedLines(rainfall)) {
            if (foldedForSearch(line).contains(foldedForSearch(typed)))
                found << line;
        }
        QTest::newRow(qPrintable(QStringLiteral("name ") + typed))
            << QStringList{QStringLiteral("--name"), typed} << found;
    }
}

// Looks up one station whose name holds characters that CSV has to escape, and checks that the
// name comes through each format unharmed.
void DownloadTest::stationFormats() {
    const DemoStation* fixture = nullptr;
    for (const DemoStation& station : m_service.data().stations()) {
        if (station.code == kDemoFixtureEscapedName)
            fixture = &station;
    }
    // Without this check, data that no longer has the station would lead to a null pointer further
    // down.
    QVERIFY(fixture);
    const QStringList search{QStringLiteral("stations"), QStringLiteral("--name"),
                             QStringLiteral("ponte <velha>")};
    const Run csv = run(search + QStringList{QStringLiteral("--format"), QStringLiteral("csv")});
    QCOMPARE(csv.exitCode, 0);
    // The header and one station. A second match would make it unclear which line the checks below
    // look at.
    QCOMPARE(csv.out.size(), 2);
    const QStringList header = csv.out[0].split(QLatin1Char(','));
    QVERIFY(header.contains(QStringLiteral("Codigo")) && header.contains(QStringLiteral("Latitude")));
    QString quoted = QString::fromStdString(fixture->name);
    // CSV doubles a quotation mark inside a quoted field: a"b becomes "a""b". The commas in the
    // pattern below make sure that the quotes enclose the whole field.
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    QVERIFY2(csv.out[1].contains(QStringLiteral(",\"") + quoted + QStringLiteral("\",")),
             qPrintable(csv.out[1]));
    // The altitude is the first column, so the line starts with it and a comma.
    QVERIFY(csv.out[1].startsWith(QString::number(fixture->altitude) + QLatin1Char(',')));

    const Run geoJson = run(search + QStringList{QStringLiteral("--format"), QStringLiteral("geojson")});
    QCOMPARE(geoJson.exitCode, 0);
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(geoJson.out.join(QLatin1Char('\n')).toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray features = document.object().value(QStringLiteral("features")).toArray();
    QCOMPARE(features.size(), 1);
    const QJsonObject feature = features[0].toObject();
    const QJsonArray point =
        feature.value(QStringLiteral("geometry")).toObject().value(QStringLiteral("coordinates")).toArray();
    QCOMPARE(point.size(), 2);
    // GeoJSON puts the longitude before the latitude, so swapped coordinates fail here. The
    // tolerance of 0.0001 degrees is about 11 m on the ground and leaves room for rounding in the
    // output.
    QVERIFY(std::fabs(point[0].toDouble() - fixture->longitude) < 1e-4);
    QVERIFY(std::fabs(point[1].toDouble() - fixture->latitude) < 1e-4);
    // The parsed name must equal the original, with no trace of the escaping that JSON or the
    // service's answer needed.
    QCOMPARE(feature.value(QStringLiteral("properties")).toObject().value(QStringLiteral("Nome")).toString(),
             QString::fromStdString(fixture->name));

    // Text stays what it always was.
    const Run text = run({QStringLiteral("stations"), QStringLiteral("--format"), QStringLiteral("text")});
    const Run plain = run({QStringLiteral("stations")});
    QCOMPARE(text.exitCode, 0);
    QCOMPARE(text.out, plain.out);
}

void DownloadTest::stations() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    QVERIFY(!expected.isEmpty());
    const Run result = run(QStringList{QStringLiteral("stations")} + arguments);
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.err.isEmpty());
    // Compared in order, unlike the lists: the stations must come out as the service's filter
    // returns them.
    QCOMPARE(result.out, expected);
}

// One fault fails by its status and the other by its content, and the message must give the reason
// in the same words that the series command uses for a station.
void DownloadTest::listFailure_data() {
    QTest::addColumn<DemoFault>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("HTTP 500") << DemoFault::Http500
                              << QStringLiteral("orvalis-download: cannot get the list: HTTP 500");
    QTest::newRow("cut-off answer") << DemoFault::Truncated
                                    << QStringLiteral(
                                           "orvalis-download: cannot get the list: unreadable answer");
}

void DownloadTest::listFailure() {
    QFETCH(DemoFault, fault);
    QFETCH(QString, message);
    // The fault is set for the operation behind the list of states, as a list has no station code
    // to attach it to.
    m_service.setFault("op:Estado", fault);
    // With no retries the first failure is final. The option stands before the command here, while
    // the series tests put it after.
    const Run result = run({QStringLiteral("--retries"), QStringLiteral("0"), QStringLiteral("lists"),
                            QStringLiteral("states")});
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.out.isEmpty());
    QCOMPARE(result.err, QStringList{message});
}

// Runs the tests with a QCoreApplication, so they need no display. The moc include below belongs
// here because the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(DownloadTest)
#include "tst_download.moc"
