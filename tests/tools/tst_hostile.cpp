// orvalis-download against a service that misbehaves on purpose, one station at a time beside good
// ones: every run ends in time, stays small, names the reason, and writes nothing it should not.
#include "DemoService.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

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

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What the program's file for these values holds, written here without the program's writer.
QByteArray expectedFile(const std::map<QDate, double>& values) {
    QByteArray content;
    for (const auto& [date, value] : values) {
        char number[32];
        std::snprintf(number, sizeof number, "%g", value);
        QByteArray text(number);
        const int e = text.indexOf('e');
        if (e >= 0 && text.size() - e - 2 < 3)
            text.insert(e + 2, QByteArray(3 - (text.size() - e - 2), '0'));
        content += date.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + '\t' + text + "\r\n";
    }
    return content;
}

} // namespace

Q_DECLARE_METATYPE(DemoFault)

class HostileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void hostileService_data();
    void hostileService();
    void codesThatAreNotUtf8();

private:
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

    const QString peakFile = folder.filePath(QStringLiteral("peak.txt"));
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
                                              folder.path()} +
                                  goodCodes + bad;
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral("/usr/bin/time"), arguments);
    QVERIFY(process.waitForStarted(10000));
    // Each try may take the transfer timeout; pauses between tries and start-up come on top.
    const qint64 budgetMs =
        qint64(retries + 1) * timeoutSeconds * 1000 + retries * 2000 + 5000 + workSeconds * 1000;
    if (!process.waitForFinished(int(budgetMs) + 30000)) {
        process.kill();
        process.waitForFinished();
        QFAIL("the run did not end");
    }
    const qint64 elapsedMs = clock.elapsed();
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    // time(1) puts "Command exited with non-zero status N" before the figure.
    const qint64 peakKiB = readFile(peakFile).trimmed().split('\n').last().toLongLong();
    QFile::remove(peakFile);

    QString reported;
    for (const QByteArray& line : err.split('\n')) {
        if (!bad.isEmpty() && line.startsWith(bad.first().toLatin1() + ": "))
            reported = QString::fromUtf8(line.mid(bad.first().size() + 2));
    }
    if (reported.isEmpty() && QFile::exists(file(bad.first())) && readFile(file(bad.first())) != earlierFile)
        reported = QStringLiteral("written");
    // The figures for the notes: case, time to end, peak memory, outcome.
    qInfo("| %s | %.1f s | %.0f MB | %s |", QTest::currentDataTag(), double(elapsedMs) / 1000,
          double(peakKiB) / 1024, qPrintable(reported));

#ifdef ORVALIS_SANITIZED
    // The sanitizers' shadow memory and slower code make both figures meaningless there.
    qInfo("time and peak memory not checked in a sanitizer build");
#else
    QVERIFY2(elapsedMs < budgetMs, qPrintable(QStringLiteral("took %1 ms").arg(elapsedMs)));
    QVERIFY2(peakKiB > 0 && peakKiB < peakLimitKiB, qPrintable(QStringLiteral("peak %1 KiB").arg(peakKiB)));
#endif
    QVERIFY2(reported.startsWith(outcome),
             qPrintable(reported + QStringLiteral("\n") + QString::fromUtf8(err)));

    for (const QString& code : goodCodes + bad) {
        const QByteArray expected = expectedFile(
            m_service->expectedDailyValues(code.toStdString(), DemoSeriesKind::Rainfall, from, to));
        const bool written = goodCodes.contains(code) || outcome == QLatin1String("written");
        QCOMPARE(readFile(file(code)), written ? expected : earlierFile);
    }
    // No temporary file left beside them, and nothing else.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), goodCodes.size() + bad.size());

    // Not in what the program said nor in any file it wrote.
    QVERIFY(!out.contains(m_secret) && !err.contains(m_secret));
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
        QVERIFY(!readFile(folder.filePath(name)).contains(m_secret));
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
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("1000001.srs")});
}

QTEST_GUILESS_MAIN(HostileTest)
#include "tst_hostile.moc"
