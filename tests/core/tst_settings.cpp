// What the program remembers between runs: a round trip through a settings file of the test's own,
// and settings files that are broken or hold values of the wrong type.
#include "quality/RememberedRules.h"
#include "services/ServiceAddress.h"
#include "settings/UserSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Exercises UserSettings against a settings file in a temporary folder, so a run does not touch
// the user's own settings. Before each test function or data row, init makes a new folder and
// points UserSettings at a path inside it. The tests then write through one UserSettings object
// and read through another, or put raw bytes in the file first and check what is read from them.
// The file path, the service base address and ORVALIS_SERVICE_URL belong to the whole process, so
// cleanup resets all three before the next test starts.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTrip();
    void nothingRemembered();
    void noFileChosenRemembersNothing();
    void badFileGivesDefaults_data();
    void badFileGivesDefaults();
    void rememberedRulesAsCheckTakesThem_data();
    void rememberedRulesAsCheckTakesThem();
    void vanishedFolderIsForgotten();
    void forgettingTheAddress();
    void environmentWinsOverTheRememberedAddress();

private:
    void writeFile(const QByteArray& content);
    // Needs m_folder, so it can be called only once init has run. It gives a path and does not
    // create the file.
    QString fileName() const { return m_folder->filePath(QStringLiteral("orvalis.conf")); }

    // Owns the folder of the current test. Assigning the next one in init destroys the previous
    // QTemporaryDir, which removes its folder from disk.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestSettings::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    // A failure here returns from init before setFile, and Qt Test then skips the test function,
    // so no test runs without a folder of its own.
    QVERIFY(m_folder->isValid());
    UserSettings::setFile(fileName());
}

// Qt Test calls this after a failed test too. A failing QCOMPARE leaves the test function at once,
// so resets written at the end of a test would be skipped.
void TestSettings::cleanup() {
    UserSettings::setFile(QString());
    setServiceBaseAddress(defaultServiceBaseAddress());
    qputenv("ORVALIS_SERVICE_URL", QByteArray());
}

// Creates the file or replaces its content. The QFile closes when the function returns, so the
// bytes are on disk before the caller builds a UserSettings.
void TestSettings::writeFile(const QByteArray& content) {
    QFile file(fileName());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestSettings::roundTrip() {
    // The length is passed because the data holds zero bytes; without it the array would end at
    // the first zero, after four bytes.
    const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03\x00\x00", 8);
    {
        // The writer is destroyed at the end of this block, before the reader below is built, so
        // the values have to travel through the file.
        UserSettings settings;
        settings.setOutputFolder(m_folder->path());
        settings.setOutputDates("SERVICES_VEZ", 1,
                                {{"strDataInicial", "03/2012"}, {"strDataFinal", "11/2020"}});
        // This name begins with the other one, so the two entries would mix if they were matched
        // by prefix. Each must read back only its own dates.
        settings.setOutputDates("SERVICES_VEZ_FLOW", 1, {{"strDataInicial", "01/1990"}});
        settings.setWindowGeometry(QStringLiteral("wizard"), geometry);
        settings.setServiceAddress(QStringLiteral("https://hydro.example.org/base"));
        // The kept file is the settings file itself, a path that exists by the time it is read
        // back. The next line keeps a path where no file is ever created.
        settings.setKeptFile(QStringLiteral("quality_places"), fileName());
        settings.setKeptFile(QStringLiteral("gone"), m_folder->filePath(QStringLiteral("gone.csv")));
        settings.setNumbers(QStringLiteral("quality_rules"),
                            {{QStringLiteral("max_daily"), 450.5}, {QStringLiteral("flat_days"), 4}});
    }
    QVERIFY(QFile::exists(fileName()));
    const UserSettings settings;
    QCOMPARE(settings.outputFolder(), m_folder->path());
    QCOMPARE(settings.outputDates("SERVICES_VEZ", 1),
             (ParameterMap{{"strDataInicial", "03/2012"}, {"strDataFinal", "11/2020"}}));
    QCOMPARE(settings.outputDates("SERVICES_VEZ_FLOW", 1), (ParameterMap{{"strDataInicial", "01/1990"}}));
    // Dates are stored per name and number, so number 2 is empty although number 1 of the same
    // name was filled.
    QCOMPARE(settings.outputDates("SERVICES_VEZ", 2), ParameterMap());
    QCOMPARE(settings.windowGeometry(QStringLiteral("wizard")), geometry);
    QCOMPARE(settings.windowGeometry(QStringLiteral("main")), QByteArray());
    QCOMPARE(settings.serviceAddress(), QStringLiteral("https://hydro.example.org/base"));
    // The pairs are listed in another order than when written; std::map sorts by key, so order
    // plays no part in the comparison.
    QCOMPARE(
        settings.numbers(QStringLiteral("quality_rules")),
        (std::map<QString, double>{{QStringLiteral("flat_days"), 4}, {QStringLiteral("max_daily"), 450.5}}));
    QCOMPARE(settings.numbers(QStringLiteral("double_mass")), (std::map<QString, double>()));
    QCOMPARE(settings.keptFile(QStringLiteral("quality_places")), fileName());
    QCOMPARE(settings.keptFile(QStringLiteral("gone")), QString()); // no longer there
}

void TestSettings::nothingRemembered() {
    const UserSettings settings;
    QCOMPARE(settings.outputFolder(), QString());
    QCOMPARE(settings.outputDates("SERVICES_VEZ", 1), ParameterMap());
    QCOMPARE(settings.windowGeometry(QStringLiteral("main")), QByteArray());
    QCOMPARE(settings.serviceAddress(), QString());
    // Building the object and reading from it must not create the file; only writing may.
    QVERIFY(!QFile::exists(fileName()));
}

void TestSettings::noFileChosenRemembersNothing() {
    // Overrides the path set by init. With an empty path the setters below are accepted, but a
    // second object finds nothing.
    UserSettings::setFile(QString());
    {
        UserSettings settings;
        settings.setOutputFolder(m_folder->path());
        settings.setServiceAddress(QStringLiteral("http://127.0.0.1:1"));
    }
    const UserSettings settings;
    QCOMPARE(settings.outputFolder(), QString());
    QCOMPARE(settings.serviceAddress(), QString());
    // The folder must still be empty, which shows that the path init had set is no longer written
    // to.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QVERIFY(UserSettings::defaultFile().endsWith(QStringLiteral("/orvalis/orvalis.conf")));
}

void TestSettings::badFileGivesDefaults_data() {
    QTest::addColumn<QByteArray>("content");
    // The length is needed because the content starts with a zero byte. Ten bytes repeated 50
    // times make 500.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[\x01=\n\x7f\x80", 10).repeated(50);
    QTest::newRow("unclosed group") << QByteArray("[output\nfolder=/nonexistent\n[windows\nmain=\n[service");
    // An unquoted comma makes QSettings read a list, and @ByteArray or @Variant gives a type other
    // than a string. The folder row names /tmp, which exists on Unix, so there it is the type that
    // must rule it out, not a missing folder.
    QTest::newRow("values of the wrong type")
        << QByteArray("[output]\nfolder=@ByteArray(/tmp)\n"
                      "[dates]\nSERVICES_VEZ-1\\strDataInicial=03/2012, 04/2012\n"
                      "SERVICES_VEZ-1\\strDataFinal=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5QDate)\n"
                      "[windows]\nmain=not a geometry\nwizard=1, 2\n"
                      "[service]\naddress=@ByteArray(http://127.0.0.1:1)\n");
    QTest::newRow("addresses that are no http addresses")
        << QByteArray("[service]\naddress=ftp://127.0.0.1/\n");
    QTest::newRow("a list where a folder belongs") << QByteArray("[output]\nfolder=/tmp, /var\n");
    QTest::newRow("a month that is none") << QByteArray("[figures]\nyearStart=13\n");
    // Both words that are no number and the non-finite inf and nan must be left out of the map;
    // the test expects it empty rather than holding zeros.
    QTest::newRow("numbers that are none")
        << QByteArray("[numbers]\nquality_rules\\max_daily=lots\nquality_rules\\flat_days=@ByteArray(3)\n"
                      "quality_rules\\spike_factor=inf\nquality_rules\\isolated_km=nan\n");
}

void TestSettings::badFileGivesDefaults() {
    QFETCH(QByteArray, content);
    writeFile(content);
    {
        const UserSettings settings;
        QCOMPARE(settings.outputFolder(), QString());
        QCOMPARE(settings.outputDates("SERVICES_VEZ", 1), ParameterMap());
        QCOMPARE(settings.windowGeometry(QStringLiteral("main")), QByteArray());
        QCOMPARE(settings.windowGeometry(QStringLiteral("wizard")), QByteArray());
        QCOMPARE(settings.serviceAddress(), QString());
        QCOMPARE(settings.figuresYearStartMonth(), 1);
        QCOMPARE(settings.numbers(QStringLiteral("quality_rules")), (std::map<QString, double>()));
    }
    // What the program writes afterwards reads back.
    {
        // Writes over the broken file. The month 10 differs from the default 1, so a value that
        // was not saved would show.
        UserSettings settings;
        settings.setOutputFolder(m_folder->path());
        settings.setFiguresYearStartMonth(10);
    }
    QCOMPARE(UserSettings().outputFolder(), m_folder->path());
    QCOMPARE(UserSettings().figuresYearStartMonth(), 10);
}

// Each row holds one key=value line and the options expected from it; an empty list means the
// value was refused and the default stands. Rows sit on both sides of the limits: spike_factor 1
// is refused and 1.01 taken, flat_days 1 is refused and 2 taken.
void TestSettings::rememberedRulesAsCheckTakesThem_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("spike factor 1") << QByteArray("spike_factor=1") << QStringList();
    QTest::newRow("spike factor just above 1")
        << QByteArray("spike_factor=1.01")
        << QStringList{QStringLiteral("--spike-factor"), QStringLiteral("1.01")};
    QTest::newRow("spike factor below 1") << QByteArray("spike_factor=0.5") << QStringList();
    QTest::newRow("spike factor infinite") << QByteArray("spike_factor=inf") << QStringList();
    QTest::newRow("isolated km not a number") << QByteArray("isolated_km=nan") << QStringList();
    QTest::newRow("isolated km 0") << QByteArray("isolated_km=0") << QStringList();
    // Zero is taken here but refused for isolated_km, so the two limits differ: this one includes
    // zero, and the next row shows that -1e-9 is already too low.
    QTest::newRow("isolated mm 0") << QByteArray("isolated_mm=0")
                                   << QStringList{QStringLiteral("--isolated-mm"), QStringLiteral("0")};
    QTest::newRow("isolated mm just below 0") << QByteArray("isolated_mm=-1e-9") << QStringList();
    QTest::newRow("max daily negative") << QByteArray("max_daily=-3") << QStringList();
    // The largest double is about 1.8e308, so 1e400 has no finite value.
    QTest::newRow("max daily past a double") << QByteArray("max_daily=1e400") << QStringList();
    QTest::newRow("flat days 1") << QByteArray("flat_days=1") << QStringList();
    QTest::newRow("flat days 2") << QByteArray("flat_days=2")
                                 << QStringList{QStringLiteral("--flat-days"), QStringLiteral("2")};
    QTest::newRow("flat days not whole") << QByteArray("flat_days=2.5") << QStringList();
    // 3e9 is a whole number but exceeds 2147483647, the largest 32-bit int.
    QTest::newRow("flat days past an int") << QByteArray("flat_days=3e9") << QStringList();
    QTest::newRow("flat days many") << QByteArray("flat_days=20000")
                                    << QStringList{QStringLiteral("--flat-days"), QStringLiteral("20000")};
}

// A remembered number is taken exactly when check would take it as its option; else the default.
void TestSettings::rememberedRulesAsCheckTakesThem() {
    QFETCH(QByteArray, line);
    QFETCH(QStringList, options);
    // The backslash separates key levels in the file: the row spike_factor=1 becomes
    // quality_rules\spike_factor=1 under [numbers].
    writeFile("[numbers]\nquality_rules\\" + line + '\n');
    QCOMPARE(qualityCheckOptions(rememberedQualitySettings(), QString()), options);
}

void TestSettings::vanishedFolderIsForgotten() {
    const QString folder = m_folder->filePath(QStringLiteral("series"));
    QVERIFY(QDir().mkpath(folder));
    UserSettings().setOutputFolder(folder);
    QCOMPARE(UserSettings().outputFolder(), folder);
    QVERIFY(QDir(folder).removeRecursively());
    // The stored text has not changed since the check above; only the folder is gone. Existence is
    // therefore tested at each read, not just when the value is set.
    QCOMPARE(UserSettings().outputFolder(), QString());
}

void TestSettings::forgettingTheAddress() {
    UserSettings().setServiceAddress(QStringLiteral("http://127.0.0.1:1"));
    QCOMPARE(UserSettings().serviceAddress(), QStringLiteral("http://127.0.0.1:1"));
    // Setting an empty address clears the remembered one.
    UserSettings().setServiceAddress(QString());
    QCOMPARE(UserSettings().serviceAddress(), QString());
}

void TestSettings::environmentWinsOverTheRememberedAddress() {
    UserSettings().setServiceAddress(QStringLiteral("http://127.0.0.1:1"));
    qputenv("ORVALIS_SERVICE_URL", "http://127.0.0.1:2");
    UserSettings().applyServiceAddress();
    // Checks only that the remembered address, port 1, was not applied while the variable names
    // port 2.
    QVERIFY(serviceBaseAddress() != "http://127.0.0.1:1");
    // An empty variable counts as not set, so the second apply puts the remembered address in
    // force.
    qputenv("ORVALIS_SERVICE_URL", QByteArray());
    UserSettings().applyServiceAddress();
    QCOMPARE(serviceBaseAddress(), std::string("http://127.0.0.1:1"));
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
