// orvalis-download and the core's download run against a service that misbehaves on purpose, one
// station at a time beside good ones: every run ends in time, stays small, names the reason, and
// writes nothing it should not.
#include "DemoService.h"
#include "SeriesFixtures.h"
#include "run/DownloadRun.h"
#include "run/FolderRecord.h"
#include "services/ServiceAddress.h"
#include "services/WebServiceSetVEZ.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

const int timeoutSeconds = 2;
const int retries = 1;
const qint64 peakLimitKiB = 300 * 1000;
const QStringList goodCodes{QStringLiteral("1000001"), QStringLiteral("1000002"), QStringLiteral("1000003")};
const QByteArray earlierFile("earlier download\r\n");

DemoServiceOptions serviceOptions() {
    DemoServiceOptions options;
    options.stations = 40;
    options.years = 100;
    options.lastMonthIndex = 2020 * 12 + 11;
    options.stallSeconds = 30;
    return options;
}

// A figure of this process's memory from /proc/self/status: "VmRSS:" now, "VmHWM:" its peak.
qint64 memoryKiB(const QByteArray& field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Linux keeps a process's peak memory; writing 5 to clear_refs starts it again from what it holds now.
bool resetPeakMemory() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace

Q_DECLARE_METATYPE(DemoFault)

class HostileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void hostileService_data();
    void hostileService();
    void hostileServiceInProcess_data();
    void hostileServiceInProcess();
    void codesThatAreNotUtf8();

private:
    struct Ending {
        bool ended = false;
        qint64 elapsedMs = 0;
        qint64 peakKiB = -1; // not measured
        QString reported;    // of the last station: "failed: REASON", "no data", or empty
        QByteArray said;     // everything the run put out in words
    };
    using Runner = Ending (HostileTest::*)(const QStringList& codes, const QString& from, const QString& to,
                                           const QString& folder, qint64 budgetMs);
    Ending runTool(const QStringList& codes, const QString& from, const QString& to, const QString& folder,
                   qint64 budgetMs);
    Ending runInProcess(const QStringList& codes, const QString& from, const QString& to,
                        const QString& folder, qint64 budgetMs);
    void runCase(Runner runner);

    WebServiceSetVEZ m_set{0};
    WebServiceOutputInfo* m_output = nullptr;
    std::unique_ptr<DemoService> m_service;
    int m_row = 0; // each row asks for stations of its own
    QString m_tool;
    QTemporaryDir m_secretFolder;
    QByteArray m_secret;
};

void HostileTest::initTestCase() {
    m_tool = qEnvironmentVariable("ORVALIS_DOWNLOAD");
    QVERIFY2(QFileInfo(m_tool).isExecutable(), "ORVALIS_DOWNLOAD names no executable");
    QVERIFY2(QFileInfo(QStringLiteral("/usr/bin/time")).isExecutable(), "/usr/bin/time measures peak memory");
    // A local file that the external entity names; its contents must never come out anywhere.
    m_secret = "local-secret-" + QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    const QString secretPath = m_secretFolder.filePath(QStringLiteral("secret.txt"));
    QFile secret(secretPath);
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write(m_secret + '\n');
    secret.close();
    DemoServiceOptions options = serviceOptions();
    options.externalEntityFile = secretPath.toStdString();
    m_service = std::make_unique<DemoService>(options);
    QVERIFY(m_service->start());
    setServiceBaseAddress(QString::fromStdString(m_service->baseUrl()));
    m_output = m_set.outputs().begin()->second;
}

void HostileTest::hostileService_data() {
    QTest::addColumn<DemoFault>("fault");
    QTest::addColumn<int>("badCodes");    // stations answered so, beside the good ones
    QTest::addColumn<QString>("from");    // six large answers ask for a hundred years
    QTest::addColumn<int>("workSeconds"); // reading and writing what is valid, on top of the time budget
    QTest::addColumn<QString>("outcome"); // "written", or the start of the failure's words

    const QString shortFrom = QStringLiteral("01/2019");
    const QString longFrom = QStringLiteral("01/1921");
    QTest::newRow("endless chunked body, fast")
        << DemoFault::Endless << 1 << shortFrom << 0 << "failed: answer too large";
    QTest::newRow("over the limit, announced")
        << DemoFault::HugeAnnounced << 1 << shortFrom << 0 << "failed: answer too large";
    QTest::newRow("over the limit, not announced")
        << DemoFault::Huge << 1 << shortFrom << 0 << "failed: answer too large";
    QTest::newRow("gzip bomb") << DemoFault::GzipBomb << 1 << shortFrom << 0
                               << "failed: unreadable answer (compressed: gzip)";
    QTest::newRow("six large valid answers at once") << DemoFault::None << 6 << longFrom << 20 << "written";
    QTest::newRow("nesting a million deep")
        << DemoFault::Deep << 1 << shortFrom << 0 << "failed: unreadable answer";
    QTest::newRow("billion laughs") << DemoFault::Laughs << 1 << shortFrom << 0
                                    << "failed: unreadable answer";
    QTest::newRow("external entity naming a local file")
        << DemoFault::ExternalEntity << 1 << shortFrom << 0 << "failed: unreadable answer";
    QTest::newRow("redirect loop") << DemoFault::Redirect << 1 << shortFrom << 0 << "failed: HTTP 302";
    QTest::newRow("redirect to another host")
        << DemoFault::RedirectAway << 1 << shortFrom << 0 << "failed: HTTP 302";
    QTest::newRow("one byte per second") << DemoFault::Trickle << 1 << shortFrom << 0 << "failed: timeout";
    QTest::newRow("Content-Length longer than the body, then close")
        << DemoFault::Reset << 1 << shortFrom << 0 << "failed: network error";
    QTest::newRow("headers, then silence") << DemoFault::Stall << 1 << shortFrom << 0 << "failed: timeout";
    // UTF-16 is XML's other encoding: declared with its byte order mark, it is read like UTF-8.
    QTest::newRow("UTF-16 body") << DemoFault::Utf16 << 1 << shortFrom << 0 << "written";
    QTest::newRow("invalid UTF-8") << DemoFault::BadUtf8 << 1 << shortFrom << 0
                                   << "failed: unreadable answer";
    QTest::newRow("HTML answer with status 200")
        << DemoFault::Html << 1 << shortFrom << 0 << "failed: unreadable answer";
}

void HostileTest::hostileService() {
    runCase(&HostileTest::runTool);
}

void HostileTest::hostileServiceInProcess_data() {
    hostileService_data();
}

void HostileTest::hostileServiceInProcess() {
    runCase(&HostileTest::runInProcess);
}

// orvalis-download under time(1), which gives its peak memory.
HostileTest::Ending HostileTest::runTool(const QStringList& codes, const QString& from, const QString& to,
                                         const QString& folder, qint64 budgetMs) {
    Ending ending;
    const QString peakFile = folder + QStringLiteral("/peak.txt");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("ORVALIS_SERVICE_URL"));
    process.setProcessEnvironment(environment);
    const QStringList arguments = QStringList{QStringLiteral("-f"),
                                              QStringLiteral("%M"),
                                              QStringLiteral("-o"),
                                              peakFile,
                                              m_tool,
                                              QStringLiteral("--service"),
                                              QString::fromStdString(m_service->baseUrl()),
                                              QStringLiteral("--timeout"),
                                              QString::number(timeoutSeconds),
                                              QStringLiteral("--retries"),
                                              QString::number(retries),
                                              QStringLiteral("series"),
                                              QStringLiteral("--from"),
                                              from,
                                              QStringLiteral("--to"),
                                              to,
                                              QStringLiteral("--output"),
                                              folder} +
                                  codes;
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral("/usr/bin/time"), arguments);
    if (!process.waitForStarted(10000))
        return ending;
    if (!process.waitForFinished(int(budgetMs) + 30000)) {
        process.kill();
        process.waitForFinished();
        return ending;
    }
    ending.ended = true;
    ending.elapsedMs = clock.elapsed();
    ending.said = process.readAllStandardOutput() + process.readAllStandardError();
    // time(1) puts "Command exited with non-zero status N" before the figure.
    const qint64 peakKiB = readFileBytes(peakFile).trimmed().split('\n').last().toLongLong();
    ending.peakKiB = peakKiB > 0 ? peakKiB : -1;
    QFile::remove(peakFile);
    const QByteArray start = codes.last().toLatin1() + ": ";
    for (const QByteArray& line : ending.said.split('\n')) {
        if (line.startsWith(start))
            ending.reported = QString::fromUtf8(line.mid(start.size()));
    }
    return ending;
}

// The core's download run in this process. The peak is what the run added to what the process held
// before: the test and the stand-in, which serves from this process too, hold their own.
HostileTest::Ending HostileTest::runInProcess(const QStringList& codes, const QString& from,
                                              const QString& to, const QString& folder, qint64 budgetMs) {
    Ending ending;
    const bool peakReset = resetPeakMemory();
    const qint64 heldBefore = memoryKiB("VmRSS:");
    DownloadRun run;
    DownloadRun::Settings settings;
    settings.retry.retries = retries;
    settings.transferTimeout = timeoutSeconds * 1000;
    run.setSettings(settings);
    for (const QString& code : codes) {
        run.add(m_output, Record{{"Codigo", code.toStdString()}},
                {{"strDataInicial", from.toStdString()}, {"strDataFinal", to.toStdString()}});
    }
    QSignalSpy finished(&run, &DownloadRun::finishedSignal);
    QElapsedTimer clock;
    clock.start();
    run.start(folder);
    ending.ended = !finished.isEmpty() || finished.wait(int(budgetMs) + 30000);
    ending.elapsedMs = clock.elapsed();
    ending.peakKiB = peakReset ? std::max<qint64>(0, memoryKiB("VmHWM:") - heldBefore) : -1;
    for (const DownloadItem& item : run.items()) {
        const std::string words = item.outcome.failure.describe();
        ending.said += QByteArray::fromStdString(item.code + ": " + words + '\n');
    }
    const StationOutcome& last = run.items().back().outcome;
    if (last.kind == StationOutcome::Kind::Failed)
        ending.reported = QStringLiteral("failed: ") + QString::fromStdString(last.failure.describe());
    else if (last.kind == StationOutcome::Kind::NoData)
        ending.reported = QStringLiteral("no data");
    return ending;
}

// Every row: the bad stations beside good ones; an ending in time and memory, the reason named, the
// good files byte-exact, the earlier files kept, and the local file's contents nowhere.
void HostileTest::runCase(Runner runner) {
    QFETCH(DemoFault, fault);
    QFETCH(int, badCodes);
    QFETCH(QString, from);
    QFETCH(int, workSeconds);
    QFETCH(QString, outcome);
    const QString to = QStringLiteral("12/2020");
    QStringList bad;
    ++m_row;
    for (int i = 1; i <= badCodes; ++i)
        bad << QString::number(2000000 + m_row * 100 + i);
    m_service->clearFaults();
    for (const QString& code : bad)
        m_service->setFault(code.toStdString(), fault);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto file = [&](const QString& code) { return folder.filePath(code + QStringLiteral(".srs")); };
    // A station without a new file keeps the one it had.
    for (const QString& code : bad) {
        QFile earlier(file(code));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write(earlierFile);
    }

    // Each try may take the transfer timeout; pauses between tries and start-up come on top.
    const qint64 budgetMs =
        qint64(retries + 1) * timeoutSeconds * 1000 + retries * 2000 + 5000 + workSeconds * 1000;
    // The bad stations last, so that the last of them names the outcome.
    Ending ending = (this->*runner)(goodCodes + bad, from, to, folder.path(), budgetMs);
    QVERIFY2(ending.ended, "the run did not end");
    if (ending.reported.isEmpty() && QFile::exists(file(bad.last())) &&
        readFileBytes(file(bad.last())) != earlierFile)
        ending.reported = QStringLiteral("written");
    // The figures for the notes: case, time to end, peak memory, outcome.
    qInfo("| %s | %.1f s | %.0f MB | %s |", QTest::currentDataTag(), double(ending.elapsedMs) / 1000,
          double(ending.peakKiB) / 1024, qPrintable(ending.reported));

#ifdef ORVALIS_SANITIZED
    // The sanitizers' shadow memory and slower code make both figures meaningless there.
    qInfo("time and peak memory not checked in a sanitizer build");
#else
    QVERIFY2(ending.elapsedMs < budgetMs, qPrintable(QStringLiteral("took %1 ms").arg(ending.elapsedMs)));
    QVERIFY2(ending.peakKiB >= 0 && ending.peakKiB < peakLimitKiB,
             qPrintable(QStringLiteral("peak %1 KiB").arg(ending.peakKiB)));
#endif
    QVERIFY2(ending.reported.startsWith(outcome),
             qPrintable(ending.reported + QStringLiteral("\n") + QString::fromUtf8(ending.said)));

    for (const QString& code : goodCodes + bad) {
        const QByteArray expected = expectedSeriesFile(
            m_service->expectedDailyValues(code.toStdString(), DemoSeriesKind::Rainfall, from, to));
        const bool written = goodCodes.contains(code) || outcome == QLatin1String("written");
        QCOMPARE(readFileBytes(file(code)), written ? expected : earlierFile);
    }
    // No temporary file left beside them, and nothing else but the folder's record.
    QStringList names = QDir(folder.path()).entryList(QDir::Files);
    QVERIFY(names.removeAll(FolderRecord::fileName()) <= 1);
    QCOMPARE(names.size(), goodCodes.size() + bad.size());

    // Not in what the program said nor in any file it wrote.
    QVERIFY(!ending.said.contains(m_secret));
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
        QVERIFY(!readFileBytes(folder.filePath(name)).contains(m_secret));
}

// Two codes that differ only in bytes that are not UTF-8 would share one file name.
void HostileTest::codesThatAreNotUtf8() {
    QTemporaryDir folder;
    QProcess process;
    process.start(m_tool, {QStringLiteral("--service"), QString::fromStdString(m_service->baseUrl()),
                           QStringLiteral("series"), QStringLiteral("--from"), QStringLiteral("01/2020"),
                           QStringLiteral("--to"), QStringLiteral("12/2020"), QStringLiteral("--output"),
                           folder.path(), QStringLiteral("-")});
    QVERIFY(process.waitForStarted(10000));
    process.write("1000001\ngood\xff"
                  "A\ngood\xfe"
                  "A\n");
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(err.contains("good\\xffA: failed: unusable code"), err.constData());
    QVERIFY2(err.contains("good\\xfeA: failed: unusable code"), err.constData());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("1000001.srs"), FolderRecord::fileName()}));
}

QTEST_GUILESS_MAIN(HostileTest)
#include "tst_hostile.moc"
