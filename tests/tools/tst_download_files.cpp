// orvalis-download summary and table over .srs files, run as users run them.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Rainfall: a dry day in two, 2013 without values. Flow: no dry day, its maximum twice.
const QByteArray rainfall = "30/12/2012\t0\r\n31/12/2012\t12.5\r\n01/01/2014\t0\r\n02/01/2014\t3.25\r\n";
const QByteArray flow = "31/12/2013\t1.5e+003\r\n01/01/2014\t250\r\n03/01/2014\t1.5e+003\r\n";

} // namespace

class TestDownloadFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void run_data();
    void run();

private:
    QString m_tool;
    QTemporaryDir m_folder;
};

void TestDownloadFiles::initTestCase() {
    m_tool = qEnvironmentVariable("ORVALIS_DOWNLOAD");
    QVERIFY2(QFileInfo(m_tool).isExecutable(), "ORVALIS_DOWNLOAD names no executable");
    QVERIFY(m_folder.isValid());
    QVERIFY(QDir::setCurrent(m_folder.path()));
    QVERIFY(QDir().mkpath(QStringLiteral("other")));
    const std::pair<const char*, QByteArray> files[] = {{"02045012.srs", rainfall},
                                                        {"56990000.srs", flow},
                                                        {"other/02045012.srs", flow},
                                                        {"bad.srs", rainfall + "03/01/2014\t-\r\n"}};
    for (const auto& [name, content] : files) {
        QFile file(QString::fromLatin1(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
}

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
    const QByteArray summaryHeader =
        "code\tfirst\tlast\tdays_with_value\tmissing_share\tmaximum\tmaximum_date\n";
    const QByteArray yearsHeader =
        "code\tyear\tdays_with_value\tmissing_share\ttotal\tmean\tminimum\tmaximum\n";

    QTest::newRow("summary") << QStringList{summary, r, f} << 0
                             << summaryHeader +
                                    "02045012\t2012-12-30\t2014-01-02\t4\t0.9892\t12.5\t2012-12-31\n"
                                    "56990000\t2013-12-31\t2014-01-03\t3\t0.2500\t1500\t2013-12-31\n"
                             << QByteArray();
    // Each file's kind guessed: a total for the rainfall, mean, minimum and maximum for the flow.
    QTest::newRow("years") << QStringList{summary, years, r, f} << 0
                           << yearsHeader + "02045012\t2012\t2\t0.0000\t12.5\t\t\t\n"
                                            "02045012\t2013\t0\t1.0000\t\t\t\t\n"
                                            "02045012\t2014\t2\t0.0000\t3.25\t\t\t\n"
                                            "56990000\t2013\t1\t0.0000\t\t1500\t1500\t1500\n"
                                            "56990000\t2014\t2\t0.3333\t\t875\t250\t1500\n"
                           << QByteArray();
    QTest::newRow("years as flow") << QStringList{summary, years, QStringLiteral("--set"),
                                                  QStringLiteral("flow"), r}
                                   << 0
                                   << yearsHeader + "02045012\t2012\t2\t0.0000\t\t6.25\t0\t12.5\n"
                                                    "02045012\t2013\t0\t1.0000\t\t\t\t\n"
                                                    "02045012\t2014\t2\t0.0000\t\t1.625\t0\t3.25\n"
                                   << QByteArray();
    QTest::newRow("table") << QStringList{table, f, r} << 0
                           << QByteArray("date,56990000,02045012\n"
                                         "2012-12-30,,0\n2012-12-31,,12.5\n2013-01-01,,\n")
                           << QByteArray();
    QTest::newRow("summary, one file missing, one unreadable")
        << QStringList{summary, QStringLiteral("none.srs"), r, QStringLiteral("bad.srs")} << 1
        << summaryHeader + "02045012\t2012-12-30\t2014-01-02\t4\t0.9892\t12.5\t2012-12-31\n"
        << QByteArray("orvalis-download: none.srs: cannot read: No such file or directory\n"
                      "orvalis-download: bad.srs: line 5: the value is missing or not a number\n");
    QTest::newRow("table, one unreadable")
        << QStringList{table, r, QStringLiteral("bad.srs")} << 1 << QByteArray()
        << QByteArray("orvalis-download: bad.srs: line 5: the value is missing "
                      "or not a number\n");
    QTest::newRow("summary without files") << QStringList{summary} << 2 << QByteArray() << QByteArray();
    QTest::newRow("table takes no --years")
        << QStringList{table, years, r} << 2 << QByteArray() << QByteArray();
    QTest::newRow("table of one station twice")
        << QStringList{table, r, QStringLiteral("other/02045012.srs")} << 2 << QByteArray()
        << QByteArray("orvalis-download: 02045012.srs and other/02045012.srs are both station 02045012\n");
}

void TestDownloadFiles::run() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    QProcess process;
    process.start(m_tool, arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QByteArray stdoutBytes = process.readAllStandardOutput();
    const QByteArray stderrBytes = process.readAllStandardError();
    QCOMPARE(process.exitCode(), exitCode);
    if (qstrcmp(QTest::currentDataTag(), "table") == 0) {
        // The first rows, then the last one: every day of both files, in date order.
        QVERIFY2(stdoutBytes.startsWith(out), stdoutBytes.constData());
        QVERIFY(stdoutBytes.endsWith("2014-01-03,1.5e+003,\n"));
        QCOMPARE(stdoutBytes.count('\n'), 1 + 370);
        QVERIFY(stdoutBytes.contains("\n2013-12-31,1.5e+003,\n2014-01-01,250,0\n2014-01-02,,3.25\n"));
    } else {
        QCOMPARE(stdoutBytes, out);
    }
    if (exitCode == 2)
        QVERIFY2(stderrBytes.startsWith(err) && stderrBytes.endsWith("for more information.\n"),
                 stderrBytes.constData());
    else
        QCOMPARE(stderrBytes, err);
}

QTEST_GUILESS_MAIN(TestDownloadFiles)
#include "tst_download_files.moc"
