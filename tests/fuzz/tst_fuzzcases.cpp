// Every fuzz target's check on its seeds and on every input it once failed on, without a fuzzer.
#include "FuzzChecks.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestFuzzCases : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls inputs_data first and then inputs once for each row it added.
    void inputs_data();
    void inputs();
};

void TestFuzzCases::inputs_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("path");
    const QDir root(QStringLiteral(ORVALIS_FUZZ_DIR));
    const std::vector<FuzzTarget>& targets = fuzzTargets();
    // The row carries the target's index, which inputs looks up in the same table.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const QString name = QString::fromStdString(targets[i].name);
        // regressions/<target>/: what a fuzzer once broke; corpus/<target>/: the seeds.
        for (const QString& kind : {QStringLiteral("regressions"), QStringLiteral("corpus")}) {
            const QDir folder(root.filePath(kind + QLatin1Char('/') + name));
            // A folder that does not exist lists no files, so a target without regressions simply
            // adds no such rows.
            for (const QString& file : folder.entryList(QDir::Files, QDir::Name)) {
                QTest::newRow(qPrintable(kind + QLatin1Char('/') + name + QLatin1Char('/') + file))
                    << int(i) << folder.filePath(file);
            }
        }
    }
}

void TestFuzzCases::inputs() {
    QFETCH(int, target);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();
    const char* broken = fuzzTargets()[std::size_t(target)].check(
        reinterpret_cast<const std::uint8_t*>(input.constData()), std::size_t(input.size()));
    // The text returned by the check doubles as the failure message.
    QVERIFY2(!broken, broken);
}

// Needs no display, yet creates the QCoreApplication that the service sets expect when a check
// builds them.
QTEST_GUILESS_MAIN(TestFuzzCases)
#include "tst_fuzzcases.moc"
