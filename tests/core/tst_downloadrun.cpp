// The download run without widgets, against the stand-in service and its faults.
#include "app/Translation.h"
#include "model/DateSeries.h"
#include "run/DownloadRun.h"
#include "run/FolderRecord.h"
#include "series/SeriesFileWriter.h"
#include "services/WebServiceSetVEZ.h"
#include "support/SeriesFixtures.h"
#include "support/TestService.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// Checks a DownloadRun from queueing stations to the files on disk. One test service is started
// for the whole class; before each test or data row its faults and logged requests are cleared and
// a new temporary folder is made. Most tests queue station codes, start the run, wait for its
// finished signal, then compare each item's outcome and the bytes on disk with the values the
// service says it sent. Tests that need other service options start a service of their own. The
// declarations here let these types be columns of test data.
Q_DECLARE_METATYPE(LevelChoice)
Q_DECLARE_METATYPE(DemoLevelRule)
Q_DECLARE_METATYPE(std::optional<SeriesKind>)
Q_DECLARE_METATYPE(std::optional<LevelChoice>)
Q_DECLARE_METATYPE(YearMonth)

namespace {

// Both end months count whole, so the range is 365 days of 2019 and 366 of the leap year 2020, 731
// in all. The missing share in outcomesByFault has that number written out and must change with
// these months.
const QString fromMonth = QStringLiteral("01/2019");
const QString toMonth = QStringLiteral("12/2020");

// Truncates a file that is already there. A failed check returns from this helper but not from the
// test that called it, which runs on, marked as failed.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A small file system of our own, for a full disk or a read-only folder; root only.
class Mount {
public:
    explicit Mount(const QString& path, const QString& options)
        : m_path(path) {
        // The user check comes first, so without root no process is started. A mount command that
        // cannot start, crashes or returns an error gives a number other than 0, and all of these
        // leave m_mounted false.
        m_mounted = ::geteuid() == 0 &&
                    QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                       options, QStringLiteral("tmpfs"), path}) == 0;
    }
    // Unmounts only what was mounted here. The object must go before the temporary folder that
    // holds the mount point, or that folder could not be removed; in cannotWrite it is a local,
    // while the folder is a member that outlives the test.
    ~Mount() {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
    }
    // Remounts in place, so the files written before stay there to be checked afterwards.
    bool remountReadOnly() {
        return QProcess::execute(QStringLiteral("mount"),
                                 {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_path}) == 0;
    }
    bool mounted() const { return m_mounted; }

private:
    QString m_path;
    bool m_mounted = false;
};

} // namespace

// Qt Test takes the private slots as tests and runs a slot ending in _data first, to fill the
// table of the test it is named after. The helpers stand under plain private so that they are not
// run as tests.
class TestDownloadRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void outcomesByFault();
    void retryAfterIsHonoured();
    void cancelLeavesOnlyWholeFiles();
    void cannotWrite_data();
    void cannotWrite();
    void skipExisting();
    void cannotWriteInEveryLanguage_data();
    void cannotWriteInEveryLanguage();
    void levelChoices_data();
    void levelChoices();
    void recordEntries_data();
    void recordEntries();

private:
    void addStation(DownloadRun& run, const std::string& code);
    bool runToEnd(DownloadRun& run, int timeoutMs = 30000);
    // Builds the bytes a station's file should have: the service's own daily values, put in a
    // daily series and passed through seriesFileContent. It fits only runs queued with addStation,
    // since the rainfall kind and the two months are fixed here as they are there.
    QByteArray expected(const std::string& code) const {
        const std::map<QDate, double> values = m_service->expectedDailyValues(
            QString::fromStdString(code), DemoSeriesKind::Rainfall, fromMonth, toMonth);
        DateSeries series(Day);
        for (const auto& [date, value] : values)
            series.addValue(date, value);
        return seriesFileContent(series);
    }

    std::unique_ptr<TestService> m_service;
    WebServiceSetVEZ m_set{0};
    // Points into the outputs of m_set and is not deleted here; m_set has to live as long as runs
    // use it.
    WebServiceOutputInfo* m_output = nullptr;
    // Replaced before each test, which deletes the folder of the test before it with its files.
    std::unique_ptr<QTemporaryDir> m_folder;
};

// If the service does not start, the failed check here makes Qt Test leave out the tests of the
// class. The first output of the set is the one addStation asks for, and expected() counts on it
// being rainfall.
void TestDownloadRun::initTestCase() {
    m_service = std::make_unique<TestService>(downloadServiceOptions());
    QVERIFY(m_service->start());
    m_output = m_set.outputs().begin()->second;
}

// The service is shared, so a fault left over from one test would hit the same code in the next,
// and old requests would spoil the count that skipExisting makes.
void TestDownloadRun::init() {
    m_service->service().clearFaults();
    m_service->clearRequests();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestDownloadRun::addStation(DownloadRun& run, const std::string& code) {
    run.add(m_output, Record{{"Codigo", code}},
            {{"strDataInicial", fromMonth.toStdString()}, {"strDataFinal", toMonth.toStdString()}});
}

// The spy is set before the start because a run may finish inside start(); its signal would then
// be past, and wait() would sit out the whole timeout. Hence the look at the spy before waiting.
// Returns false when the time is over.
bool TestDownloadRun::runToEnd(DownloadRun& run, int timeoutMs) {
    QSignalSpy finished(&run, &DownloadRun::finishedSignal);
    run.start(m_folder->path());
    return !finished.isEmpty() || finished.wait(timeoutMs);
}

// One run with a station per fault: every cause, the tries it took and what is left on disk.
void TestDownloadRun::outcomesByFault() {
    using Kind = StationOutcome::Kind;
    struct Case {
        const char* code;
        DemoFault fault;
        Kind kind;
        FailureCause cause;
        int tries;
    };
    // With one retry a station gets at most two tries. A 500, a reset, a stall and the transient
    // fault use both; a 404, a redirect and an answer that cannot be read are final after one. An
    // empty answer is no failure but NoData. The last code would lead out of the folder and is
    // refused before a request, hence 0 tries. The checks further down pick rows 0, 1 and 3 by
    // index, so new rows belong after those.
    const Case cases[] = {
        {"1000001", DemoFault::None, Kind::Saved, FailureCause::None, 1},
        {"1000002", DemoFault::Http500, Kind::Failed, FailureCause::HttpStatus, 2},
        {"1000003", DemoFault::Http404, Kind::Failed, FailureCause::HttpStatus, 1},
        {"1000004", DemoFault::Redirect, Kind::Failed, FailureCause::HttpStatus, 1},
        {"1000005", DemoFault::Reset, Kind::Failed, FailureCause::Network, 2},
        {"1000006", DemoFault::Stall, Kind::Failed, FailureCause::Timeout, 2},
        {"1000007", DemoFault::Truncated, Kind::Failed, FailureCause::Unreadable, 1},
        {"1000008", DemoFault::Malformed, Kind::Failed, FailureCause::Unreadable, 1},
        {"1000009", DemoFault::Empty, Kind::NoData, FailureCause::None, 1},
        {"1000010", DemoFault::NoValues, Kind::NoData, FailureCause::None, 1},
        {"1000011", DemoFault::Transient, Kind::Failed, FailureCause::HttpStatus, 2},
        {"../evil", DemoFault::None, Kind::Failed, FailureCause::UnusableCode, 0},
    };
    DownloadRun run;
    DownloadRun::Settings settings;
    settings.retry.retries = 1;
    settings.retry.firstPause = 20;
    // The stalled station waits this timeout out on both of its tries, so a short one keeps the
    // test quick.
    settings.transferTimeout = 500;
    run.setSettings(settings);
    for (const Case& c : cases) {
        m_service->service().setFault(c.code, c.fault);
        addStation(run, c.code);
    }
    addStation(run, "1000001"); // twice: asked for once
    // The repeated code adds no item, so items() has the same length and order as cases. The loop
    // below pairs the two by index and relies on that.
    QCOMPARE(run.items().size(), std::size(cases));
    QSignalSpy settled(&run, &DownloadRun::stationSettledSignal);
    QVERIFY(runToEnd(run));
    // One signal for each station, the refused one included, though nothing was sent for it.
    QCOMPARE(settled.size(), int(std::size(cases)));

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const StationOutcome& outcome = run.items()[i].outcome;
        // The checks run in a loop without data tags, so the message has to say which station
        // failed and how.
        const QByteArray row = QByteArray(c.code) + ": " +
                               QByteArray::fromStdString(outcome.failure.describe()) + ", tries " +
                               QByteArray::number(outcome.tries);
        QVERIFY2(outcome.kind == c.kind, row.constData());
        QVERIFY2(outcome.failure.cause == c.cause, row.constData());
        QVERIFY2(outcome.tries == c.tries, row.constData());
        // For the last case this path is evil.srs beside the folder, so the check also shows that
        // nothing was written outside it.
        const QString path =
            m_folder->path() + QLatin1Char('/') + QLatin1String(c.code) + QStringLiteral(".srs");
        QCOMPARE(QFile::exists(path), c.kind == Kind::Saved);
    }
    // The figures of a saved station: two whole years asked for, and the file byte for byte.
    const StationOutcome& saved = run.items()[0].outcome;
    // The map is sorted by date, so its first and last keys are the first and last days with a
    // value.
    const std::map<QDate, double> values = m_service->expectedDailyValues(
        QStringLiteral("1000001"), DemoSeriesKind::Rainfall, fromMonth, toMonth);
    QCOMPARE(saved.path, m_folder->path() + QStringLiteral("/1000001.srs"));
    QCOMPARE(saved.daysWithValue, int(values.size()));
    QCOMPARE(saved.first, values.begin()->first);
    QCOMPARE(saved.last, values.rbegin()->first);
    // The share of the 731 days asked for that have no value: with 700 values it would be 31/731,
    // about 0.042.
    QCOMPARE(saved.missingShare, double(731 - int(values.size())) / 731.0);
    QCOMPARE(readFileBytes(saved.path), expected("1000001"));
    QCOMPARE(run.items()[1].outcome.failure.httpStatus, 500);
    // The redirect is not followed; its own status is reported as the failure.
    QCOMPARE(run.items()[3].outcome.failure.httpStatus, 302);

    // Transient failures become files when retries are left.
    DownloadRun again;
    // Two retries make three tries; the short pause and timeout set above still hold.
    settings.retry.retries = 2;
    again.setSettings(settings);
    // This station already had two tries in the first run, so only its outcome and file are
    // checked. The exact count is checked on 1000012, which the service has not answered before:
    // two failures, then the file on the third try.
    addStation(again, "1000011");
    m_service->service().setFault("1000012", DemoFault::Transient);
    addStation(again, "1000012");
    QVERIFY(runToEnd(again));
    for (const DownloadItem& item : again.items()) {
        QCOMPARE(item.outcome.kind, Kind::Saved);
        QCOMPARE(readFileBytes(item.outcome.path), expected(item.code));
    }
    QCOMPARE(again.items()[1].outcome.tries, 3);
}

void TestDownloadRun::retryAfterIsHonoured() {
    m_service->service().setFault("1000021", DemoFault::Busy);
    DownloadRun run;
    DownloadRun::Settings settings;
    settings.retry.firstPause = 1; // alone, two retries would be over in milliseconds
    run.setSettings(settings);
    addStation(run, "1000021");
    QElapsedTimer clock;
    clock.start();
    QVERIFY(runToEnd(run));
    QCOMPARE(run.items()[0].outcome.kind, StationOutcome::Kind::Saved);
    QCOMPARE(run.items()[0].outcome.tries, 3);
    // Two retries mean two pauses. With firstPause at 1 they can add up to 2000 ms only if the run
    // waits as long as the service's answer asks. The retry count is left at its default, which
    // must allow at least two.
    QVERIFY2(clock.elapsed() >= 2000, qPrintable(QString::number(clock.elapsed())));
}

// Cancelled with answers on the wire and in the workers: the files there are whole, nothing else.
void TestDownloadRun::cancelLeavesOnlyWholeFiles() {
    DemoServiceOptions options = downloadServiceOptions();
    // The delay keeps answers under way when the cancel comes; without it the 60 stations might be
    // finished first.
    options.latencyMs = 50;
    TestService slow(options);
    QVERIFY(slow.start());
    DownloadRun run;
    for (int i = 0; i < 60; ++i)
        addStation(run, std::to_string(1000100 + i));
    QSignalSpy settled(&run, &DownloadRun::stationSettledSignal);
    run.start(m_folder->path());
    // Waits for the first station to settle, so that the cancel falls in the middle of the run and
    // at least one file can be there.
    QVERIFY(settled.wait(10000));
    run.cancel();
    // cancel() has to be complete when it returns, not at some later turn of the event loop.
    QVERIFY(!run.isRunning());
    const int settledAtCancel = settled.size();
    // Runs the event loop for half a second, so that a late answer or a worker's result would have
    // its chance to arrive. The count must stay as it was at the cancel.
    QTest::qWait(500);
    QCOMPARE(settled.size(), settledAtCancel);

    // Hidden files are listed too, so that a temporary file left behind under a dotted name would
    // be found.
    QStringList names = QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden);
    // The record of what was written, kept also when the run is cancelled.
    QCOMPARE(names.removeAll(FolderRecord::fileName()), 1);
    QVERIFY(!names.isEmpty());
    // With all 60 files there the cancel would have cut nothing short and the test would show
    // nothing.
    QVERIFY(names.size() < 60);
    for (const QString& name : names) {
        QVERIFY2(name.endsWith(QLatin1String(".srs")), qPrintable(name));
        // Cutting the 4 characters of ".srs" leaves the code: 1000100.srs gives 1000100. The
        // expected bytes come from the shared service, which holds for this run because the slow
        // one differs from it only in its delay.
        QCOMPARE(readFileBytes(m_folder->filePath(name)), expected(name.chopped(4).toStdString()));
    }
}

// The first column chooses how cannotWrite prepares the folder, the second is a piece of text the
// failure must contain, compared without regard to case.
void TestDownloadRun::cannotWrite_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder is a file") << QStringLiteral("file") << QStringLiteral("not a directory");
    QTest::newRow("a folder in the way") << QStringLiteral("folder") << QStringLiteral("in the way");
    QTest::newRow("read-only file system") << QStringLiteral("read-only") << QStringLiteral("read-only");
    QTest::newRow("full disk") << QStringLiteral("full") << QStringLiteral("no space left on device");
}

// The station fails with the system's reason, and an earlier file of that name is left alone.
void TestDownloadRun::cannotWrite() {
    QFETCH(QString, setup);
    QFETCH(QString, reason);
    QString folder = m_folder->path() + QStringLiteral("/out");
    const QByteArray earlier = "earlier download\r\n";
    // Held by a pointer because only two of the rows mount something. Being a local, it unmounts
    // on each way out of the test, a failed check or a skip included.
    std::unique_ptr<Mount> mount;
    QVERIFY(QDir().mkpath(folder));
    if (setup == QLatin1String("file")) {
        folder = m_folder->path() + QStringLiteral("/plain");
        writeFile(folder, "not a folder");
    } else if (setup == QLatin1String("folder")) {
        // A directory bearing the name of the station's file: the folder can be written to, but
        // the file cannot take its place.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/1000031.srs")));
    } else {
        // In 4 KiB pages the earlier file takes one and the filler two, which leaves 4 KiB of the
        // 16 free. The new file can be begun, but two years of daily values do not fit.
        const QString size =
            setup == QLatin1String("full") ? QStringLiteral("size=16k") : QStringLiteral("size=1m");
        mount = std::make_unique<Mount>(folder, size);
        if (!mount->mounted())
            QSKIP("mounting a small file system needs root");
        // Must come before the remount, after which nothing can be written here.
        writeFile(folder + QStringLiteral("/1000031.srs"), earlier);
        if (setup == QLatin1String("read-only"))
            QVERIFY(mount->remountReadOnly());
        else
            writeFile(folder + QStringLiteral("/filler"), QByteArray(8 * 1024, 'x'));
    }

    DownloadRun run;
    addStation(run, "1000031");
    QSignalSpy finished(&run, &DownloadRun::finishedSignal);
    // Started directly, as runToEnd would write to m_folder and not to the folder prepared here.
    run.start(folder);
    QVERIFY(finished.wait(10000));
    const StationOutcome& outcome = run.items()[0].outcome;
    QCOMPARE(outcome.kind, StationOutcome::Kind::Failed);
    QCOMPARE(outcome.failure.cause, FailureCause::CannotWrite);
    const QString words = QString::fromStdString(outcome.failure.describe());
    QVERIFY2(words.startsWith(QStringLiteral("cannot write ") + folder + QStringLiteral("/1000031.srs: ")),
             qPrintable(words));
    QVERIFY2(words.contains(reason, Qt::CaseInsensitive), qPrintable(words));
    // The path and the system's words apart, so that each language can place them.
    QCOMPARE(QString::fromStdString(outcome.failure.detail), folder + QStringLiteral("/1000031.srs"));
    QVERIFY(QString::fromStdString(outcome.failure.reason).contains(reason, Qt::CaseInsensitive));
    // The folder itself is found wanting before anything is sent, where it is the folder's fault.
    const QString problem = folderWriteProblem(folder);
    // A directory in the place of one file is no problem of the folder, so none may be reported.
    // For the full disk neither branch checks anything.
    if (setup == QLatin1String("folder"))
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    else if (setup != QLatin1String("full"))
        QVERIFY2(problem.contains(reason, Qt::CaseInsensitive), qPrintable(problem));
    // On the mounted systems the earlier file must be unchanged and nothing may be added, not even
    // a hidden temporary file. The list is sorted to match the expected names, of which the
    // read-only row has just the first, since no filler was written there.
    if (mount) {
        QCOMPARE(readFileBytes(folder + QStringLiteral("/1000031.srs")), earlier);
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        QCOMPARE(left, QStringList({QStringLiteral("1000031.srs"), QStringLiteral("filler")})
                           .mid(0, setup == QLatin1String("full") ? 2 : 1));
    }
}

void TestDownloadRun::cannotWriteInEveryLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << "en_US"
                             << "cannot write /data/a%2b/00049585.srs: read-only file system";
    QTest::newRow("Brazilian Portuguese")
        << "pt_BR"
        << QString::fromUtf8("não foi possível gravar /data/a%2b/00049585.srs: read-only file system");
    QTest::newRow("German") << "de_DE"
                            << "/data/a%2b/00049585.srs kann nicht geschrieben werden: read-only file system";
}

// The path and the system's reason each in its place, a "%2" in the path left alone; the command
// line's English words stay as they were.
void TestDownloadRun::cannotWriteInEveryLanguage() {
    QFETCH(QString, locale);
    // Within this test the name hides the member function expected().
    QFETCH(QString, expected);
    QVERIFY(loadTranslationPackage(locale));
    const Failure failure = Failure::cannotWrite("/data/a%2b/00049585.srs", "read-only file system");
    QCOMPARE(failure.text(), expected);
    QCOMPARE(failure.describe(), std::string("cannot write /data/a%2b/00049585.srs: read-only file system"));
    // Without the system's words, the text says so rather than leaving a hole.
    const QString unknown = Failure::cannotWrite("/x.srs", {}).text();
    QVERIFY(!unknown.endsWith(QStringLiteral(": ")) && !unknown.contains(QStringLiteral("%2")));
    QCOMPARE(Failure::cannotWrite("/x.srs", {}).describe(), std::string("cannot write /x.srs"));
    // The loaded language holds for the whole program, so English is put back for the tests that
    // follow.
    QVERIFY(loadTranslationPackage(QStringLiteral("en_US")));
}

void TestDownloadRun::skipExisting() {
    // These bytes are unlike a downloaded series, so overwriting the file would show in the
    // comparison below.
    writeFile(m_folder->filePath(QStringLiteral("1000041.srs")), "kept\r\n");
    DownloadRun run;
    DownloadRun::Settings settings;
    settings.skipExisting = true;
    run.setSettings(settings);
    addStation(run, "1000041");
    addStation(run, "1000042");
    QVERIFY(runToEnd(run));
    QCOMPARE(run.items()[0].outcome.kind, StationOutcome::Kind::Skipped);
    QCOMPARE(run.items()[0].outcome.tries, 0);
    QCOMPARE(run.items()[1].outcome.kind, StationOutcome::Kind::Saved);
    QCOMPARE(readFileBytes(m_folder->filePath(QStringLiteral("1000041.srs"))), QByteArray("kept\r\n"));
    // Two stations but one request: the skipped one was never asked for. The count starts from 0
    // because init() cleared the log.
    QCOMPARE(int(m_service->requests().size()), 1);
}

// Makes a main() with an event loop but no GUI, so no display is needed. It needs only the class
// declared above, so it can stand before the last definitions.
QTEST_GUILESS_MAIN(TestDownloadRun)
// Each level choice over real HTTP from a service that sends some consisted months before their raw
// rows and some without raw rows: the files hold what the choice takes, in any order of the rows.
void TestDownloadRun::levelChoices_data() {
    QTest::addColumn<bool>("flow");
    QTest::addColumn<LevelChoice>("choice");
    QTest::addColumn<DemoLevelRule>("rule");
    // Eight rows, four choices for each of the two sets. Each choice the program is given is
    // paired with the rule by which the service works out the expected values.
    for (const bool flow : {false, true}) {
        const QByteArray set = flow ? "flow, " : "rainfall, ";
        QTest::newRow(QByteArray(set + "default").constData())
            << flow << LevelChoice::SetDefault << DemoLevelRule::ProgramDefault;
        QTest::newRow(QByteArray(set + "raw").constData()) << flow << LevelChoice::Raw << DemoLevelRule::Raw;
        QTest::newRow(QByteArray(set + "consisted").constData())
            << flow << LevelChoice::Consisted << DemoLevelRule::Consisted;
        QTest::newRow(QByteArray(set + "best").constData())
            << flow << LevelChoice::Best << DemoLevelRule::Best;
    }
}

void TestDownloadRun::levelChoices() {
    QFETCH(bool, flow);
    QFETCH(LevelChoice, choice);
    QFETCH(DemoLevelRule, rule);
    DemoServiceOptions options = downloadServiceOptions();
    options.mixedLevels = true;
    TestService service(options);
    QVERIFY(service.start());
    const QString first = QStringLiteral("01/2018");
    const QString last = QStringLiteral("12/2020");
    const DemoSeriesKind kind = flow ? DemoSeriesKind::Flow : DemoSeriesKind::Rainfall;
    const std::vector<std::string> codes{"2000001", "2000002", "2000003", "2000004"};

    // The answers do hold consisted months sent first and consisted months alone.
    int consistedFirst = 0;
    int consistedAlone = 0;
    for (const std::string& code : codes) {
        // Months are counted as year times 12 plus the month from 0, so 24216 is January 2018 and
        // 24251 December 2020: 36 months, the same as first to last above.
        const auto rows = service.data().seriesRows(code, kind, 2018 * 12, 2020 * 12 + 11);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].level != 2)
                continue;
            // Rows of one month stand next to each other, so looking at both neighbours is enough.
            // January as 2 then 1 counts as consisted first; February as 1 then 2 counts as
            // neither; March with a 2 alone counts as consisted alone. The index tests keep the
            // first and last rows inside the list.
            const bool rawBefore = i > 0 && rows[i - 1].month == rows[i].month && rows[i - 1].level == 1;
            const bool rawAfter = i + 1 < rows.size() && rows[i + 1].month == rows[i].month;
            consistedFirst += rawAfter ? 1 : 0;
            consistedAlone += !rawBefore && !rawAfter ? 1 : 0;
        }
    }
    // Without such months in the data, the comparison of files below would pass without testing
    // the order of rows or the gaps.
    QVERIFY(consistedFirst > 0);
    QVERIFY(consistedAlone > 0);

    // The output pointer is borrowed from one of these sets, so both are declared before the run
    // and outlive it.
    const WebServiceSetVEZ rainfallSet(0);
    const WebServiceSetVEZFlow flowSet(1);
    WebServiceOutputInfo* output = (flow ? flowSet.outputs() : rainfallSet.outputs()).begin()->second;
    DownloadRun run;
    for (const std::string& code : codes)
        run.add(output, Record{{"Codigo", code}},
                {{"strDataInicial", first.toStdString()}, {"strDataFinal", last.toStdString()}}, choice);
    QVERIFY(runToEnd(run));
    for (const DownloadItem& item : run.items()) {
        const auto values =
            service.expectedDailyValues(QString::fromStdString(item.code), kind, first, last, rule);
        QCOMPARE(item.outcome.kind, StationOutcome::Kind::Saved);
        QCOMPARE(readFileBytes(item.outcome.path), expectedSeriesFile(values));
    }
}

// A record's entry is read as its set, level and months once, and written back byte for byte, the
// texts this program cannot read included: a run that leaves an entry alone does not change it.
void TestDownloadRun::recordEntries_data() {
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<std::optional<SeriesKind>>("kind");
    QTest::addColumn<std::optional<LevelChoice>>("level");
    QTest::addColumn<YearMonth>("from");
    // An entry without a level reads as SetDefault; an empty optional is kept for a level whose
    // text cannot be read.
    QTest::newRow("the set's default rows")
        << QByteArray(R"({"file": "02751025.srs", "set": "rainfall", "output": "Chuvas", "code": "02751025",
                         "name": "Ponte", "from": "01/1995", "to": "12/2024", "written": "2025-01-01T00:00:00Z"})")
        << std::optional(SeriesKind::Rainfall) << std::optional(LevelChoice::SetDefault)
        << YearMonth(1995, 1);
    QTest::newRow("a level and a place")
        << QByteArray(R"({"file": "02751025.srs", "set": "flow", "output": "Vazoes", "code": "02751025",
                         "name": "Ponte", "from": "01/1995", "to": "12/2024", "written": "2025-01-01T00:00:00Z",
                         "level": "best", "latitude": -29.5, "longitude": -51.25})")
        << std::optional(SeriesKind::Flow) << std::optional(LevelChoice::Best) << YearMonth(1995, 1);
    // An unknown set or level gives an empty optional, and month 13 gives a default YearMonth. The
    // texts themselves must still come back unchanged when the record is written.
    QTest::newRow("texts it cannot read")
        << QByteArray(R"({"file": "02751025.srs", "set": "hail", "output": "Chuvas", "code": "02751025",
                         "name": "Ponte", "from": "13/1995", "to": "2024-12", "written": "2025-01-01T00:00:00Z",
                         "level": "superb"})")
        << std::optional<SeriesKind>() << std::optional<LevelChoice>() << YearMonth();
}

void TestDownloadRun::recordEntries() {
    QFETCH(QByteArray, written);
    QFETCH(std::optional<SeriesKind>, kind);
    QFETCH(std::optional<LevelChoice>, level);
    QFETCH(YearMonth, from);
    QTemporaryDir folder;
    QTemporaryDir copy;
    const QJsonObject root{{QStringLiteral("format"), 1},
                           {QStringLiteral("files"), QJsonArray{QJsonDocument::fromJson(written).object()}}};
    // Parsing the entry and writing it out again removes the line breaks and spacing of the
    // table's text, so the bytes compared at the end have the layout of Qt's indented JSON.
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    writeFile(FolderRecord::pathIn(folder.path()), bytes);
    QString problem;
    const FolderRecord record = FolderRecord::read(folder.path(), &problem);
    // Unreadable texts inside an entry are no problem of the record: reading must succeed for the
    // third row too.
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const FolderRecordEntry& entry = record.entries().at(QStringLiteral("02751025.srs"));
    QCOMPARE(entry.kind, kind);
    QCOMPARE(entry.level, level);
    QCOMPARE(entry.from, from);
    // Written to a second folder, so that the comparison cannot read the original file by mistake.
    QVERIFY(record.write(copy.path()));
    QCOMPARE(readFileBytes(FolderRecord::pathIn(copy.path())), bytes);
}

#include "tst_downloadrun.moc"
