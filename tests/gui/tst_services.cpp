// The services step in the wizard: outputs and buttons, runs that fail, stations without values,
// the same station ticked twice, folders that cannot take files, Home during a run, and requests
// that cannot be sent.
#include "WizardDriver.h"

#include "services/VezOutputs.h"
#include "services/VezStationLists.h"
#include "services/WebServiceSetVEZ.h"
#include "support/TestService.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace driver;

namespace {

const VezOutputValues testRainfall{"Chuvas", "Chuva", true, "OUTPUT_INFO_RAINFALL_NAME",
                                   "OUTPUT_INFO_RAINFALL_DESCRIPTION"};

// An output whose address names a value that no request has: its URL can never be built.
class UnsendableOutput : public VezSeriesOutput {
public:
    UnsendableOutput()
        : VezSeriesOutput(7, testRainfall) {}
    std::string pathTemplate() const override { return VezSeriesOutput::pathTemplate() + "&x=<unknown>"; }
};

// An output that needs a station field the station list never has: every station is skipped.
class StationlessOutput : public VezSeriesOutput {
public:
    StationlessOutput()
        : VezSeriesOutput(7, testRainfall) {
        m_stationParameters = {{"iEstacao", "Altitude2"}};
    }
};

// A set without filter lists, so the wizard opens on its station step.
class OneOutputSet : public WebServiceSet {
public:
    explicit OneOutputSet(WebServiceOutputInfo* output)
        : WebServiceSet(9) {
        setListInfo(new WsListInfoVEZ(0));
        addOutput(output);
    }
    std::string nameKey() const override { return "VEZ_SET_NAME"; }
    std::string descriptionKey() const override { return "VEZ_SET_DESCRIPTION"; }
    std::string translationContext() const override { return "SERVICES_VEZ"; }
    std::string resourceName() const override { return "services_vez"; }
    std::string iconPath() const override { return "image/icon.jpg"; }
};

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestServices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pageShowsItsTextsAndWaits();
    void outputsSwitchTheButtons();
    void folderDialog();
    void everyAnswerFailing();
    void stationWithoutValuesGetsNoFile();
    void sameStationTickedTwice();
    void folderThatTakesNoFile_data();
    void folderThatTakesNoFile();
    void folderChosenDuringTheRun();
    void homeDuringRunStopsTheDownload_data();
    void homeDuringRunStopsTheDownload();
    void requestsThatCannotBeSent_data();
    void requestsThatCannotBeSent();

private:
    // Opens the wizard on the rainfall set and goes on with these stations ticked.
    void openServices(const QStringList& codes);
    QStringList rainfallCodes(int count);
    QList<int> recordProgress();

    TestService m_service;
    WebServiceSetVEZ m_set{0};
    QPointer<WebServiceSetupWidget> m_wizard;
    QList<int> m_progress;
};

void TestServices::initTestCase() {
    QVERIFY(loadTranslationPackage(QStringLiteral("en_US")));
    DRIVE(startStandIn(m_service, 60, 2));
}

void TestServices::init() {
    m_service.service().clearFaults();
    m_service.clearRequests();
    m_progress.clear();
    FolderDialog::clearNextAnswer();
}

void TestServices::cleanup() {
    delete m_wizard;
}

QStringList TestServices::rainfallCodes(int count) {
    DemoStationFilter filter;
    filter.type = int(DemoStationType::Rainfall);
    QStringList codes = codesOf(m_service.data().filterStations(filter));
    codes.removeOne(QString::fromLatin1(kDemoFixtureRainfallWithoutValues));
    return codes.mid(0, count);
}

void TestServices::openServices(const QStringList& codes) {
    m_wizard = showWizard(&m_set);
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard));
    DRIVE(goToStations(m_wizard));
    DRIVE(goToServices(m_wizard, codes));
    connect(progressBar(m_wizard), &QProgressBar::valueChanged, this,
            [this](int value) { m_progress << value; });
}

void TestServices::pageShowsItsTextsAndWaits() {
    DRIVE(openServices(rainfallCodes(1)));
    ServicesWidget* page = servicesPage(m_wizard);
    QCOMPARE(child<QLabel>(page, "m_label_output_path")->text(),
             viewText(view::SERVICES_FORM_OUTPUT_PATH_LABEL, ":"));
    QCOMPARE(child<QPushButton>(page, "m_button_select_folder")->toolTip(),
             translate(view::CONTEXT, view::SERVICES_BUTTON_SELECT_FOLDER_TOOLTIP));
    QCOMPARE(requestButton(m_wizard)->text(), translate(view::CONTEXT, view::SERVICES_BUTTON_REQUEST_TEXT));
    QCOMPARE(statusText(m_wizard), viewText(view::SERVICES_STATUS_LABEL_WAITING, "..."));
    QCOMPARE(child<QLineEdit>(page, "m_line_edit_selected_folder")->text(), QDir::currentPath());
    QCOMPARE(progressBar(m_wizard)->value(), 0);
    QGroupBox* box = outputBox(m_wizard);
    QCOMPARE(box->title(), translate(m_set.translationContext(), "OUTPUT_INFO_RAINFALL_NAME"));
    QVERIFY(!box->isChecked());
    QVERIFY(!child<QDateEdit>(page, "strDataInicial")->isEnabled());
    QVERIFY(backButton(m_wizard)->isEnabled());
}

void TestServices::outputsSwitchTheButtons() {
    DRIVE(openServices(rainfallCodes(1)));
    QGroupBox* box = outputBox(m_wizard);
    QVERIFY(!requestButton(m_wizard)->isEnabled());
    DRIVE(clickGroupCheckBox(box));
    QVERIFY(box->isChecked());
    QVERIFY(requestButton(m_wizard)->isEnabled());
    QVERIFY(!nextButton(m_wizard)->isEnabled());
    QVERIFY(child<QDateEdit>(servicesPage(m_wizard), "strDataInicial")->isEnabled());
    DRIVE(clickGroupCheckBox(box));
    QVERIFY(!box->isChecked());
    QVERIFY(!requestButton(m_wizard)->isEnabled());
    QVERIFY(!nextButton(m_wizard)->isEnabled());
}

void TestServices::folderDialog() {
    DRIVE(openServices(rainfallCodes(1)));
    auto* field = child<QLineEdit>(servicesPage(m_wizard), "m_line_edit_selected_folder");
    QTemporaryDir folder;
    DRIVE(chooseFolder(m_wizard, folder.path()));
    QCOMPARE(FolderDialog::lastCaption(), translate(view::CONTEXT, view::SERVICES_OPEN_PATH_DIALOG_TEXT));
    QCOMPARE(FolderDialog::lastFolder(), QDir::currentPath());
    // Cancelled: the field keeps its text.
    FolderDialog::setNextAnswer(QString());
    DRIVE(click(child<QPushButton>(servicesPage(m_wizard), "m_button_select_folder")));
    QCOMPARE(field->text(), folder.path());
    QCOMPARE(FolderDialog::lastFolder(), folder.path());
}

void TestServices::everyAnswerFailing() {
    DRIVE(openServices(rainfallCodes(3)));
    m_service.service().setFaultShare(DemoFault::Http500, 100);
    QTemporaryDir folder;
    DRIVE(requestSeries(m_wizard, QStringLiteral("01/2024"), QStringLiteral("03/2024"), folder.path()));
    QTRY_COMPARE(statusText(m_wizard), viewText(view::SERVICES_STATUS_LABEL_NO_DATA_FOUND, "..."));
    QCOMPARE(m_progress, (QList<int>{33, 66, 100}));
    QVERIFY(backButton(m_wizard)->isEnabled());
    QVERIFY(requestButton(m_wizard)->isEnabled());
    QVERIFY(outputBox(m_wizard)->isEnabled());
    QVERIFY(!nextButton(m_wizard)->isEnabled());
    QVERIFY(filesIn(folder.path()).isEmpty());

    // A second run starts again from 0; this time the service answers.
    m_service.service().clearFaults();
    m_progress.clear();
    DRIVE(click(requestButton(m_wizard)));
    QTRY_COMPARE(statusText(m_wizard), viewText(view::SERVICES_STATUS_LABEL_CONCLUDED, "..."));
    QCOMPARE(m_progress, (QList<int>{0, 33, 66, 100}));
    QCOMPARE(filesIn(folder.path()).size(), 3);
    QVERIFY(nextButton(m_wizard)->isEnabled());
    QVERIFY(!backButton(m_wizard)->isEnabled());
    QVERIFY(!outputBox(m_wizard)->isEnabled());
}

void TestServices::stationWithoutValuesGetsNoFile() {
    const QString empty = QString::fromLatin1(kDemoFixtureRainfallWithoutValues);
    const QString ordinary = rainfallCodes(1).constFirst();
    DRIVE(openServices({empty, ordinary}));
    QTemporaryDir folder;
    DRIVE(requestSeries(m_wizard, QStringLiteral("01/2024"), QStringLiteral("03/2024"), folder.path()));
    QTRY_COMPARE(statusText(m_wizard), viewText(view::SERVICES_STATUS_LABEL_CONCLUDED, "..."));
    QCOMPARE(filesIn(folder.path()), QStringList{ordinary + QStringLiteral(".srs")});
    QCOMPARE(m_service.requestsFor("Chuvas").size(), std::size_t(2));
}

void TestServices::sameStationTickedTwice() {
    const QString twice = rainfallCodes(2).constLast();
    const QString once = rainfallCodes(1).constFirst();
    TestService listingTwice;
    listingTwice.options() = m_service.options();
    listingTwice.options().duplicateStations = {twice.toStdString()};
    QVERIFY(listingTwice.start());

    m_wizard = showWizard(&m_set);
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard));
    DRIVE(goToStations(m_wizard));
    QTableView* table = stationTable(m_wizard);
    QCOMPARE(shownColumn(table, 1).count(twice), 2);
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QString code = shownColumn(table, 1)[row];
        if (code == twice || code == once)
            DRIVE(clickRowBox(table, row));
    }
    DRIVE(click(nextButton(m_wizard)));
    connect(progressBar(m_wizard), &QProgressBar::valueChanged, this,
            [this](int value) { m_progress << value; });
    QTemporaryDir folder;
    DRIVE(requestSeries(m_wizard, QStringLiteral("01/2024"), QStringLiteral("02/2024"), folder.path()));
    QTRY_COMPARE(statusText(m_wizard), viewText(view::SERVICES_STATUS_LABEL_CONCLUDED, "..."));
    // Asked once per station code; the run ends once, after its last answer.
    QCOMPARE(m_progress, (QList<int>{50, 100}));
    QStringList requested;
    for (const DemoRequest& request : listingTwice.requestsFor("Chuvas"))
        requested << QString::fromStdString(request.parameter("iEstacao"));
    requested.sort();
    QStringList expected{once, twice};
    expected.sort();
    QCOMPARE(requested, expected);
    QCOMPARE(filesIn(folder.path()).size(), 2);
    delete m_wizard;
    listingTwice.stop();
}

void TestServices::folderThatTakesNoFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("a file, not a folder") << "file";
    QTest::newRow("read-only") << "read-only";
}

void TestServices::folderThatTakesNoFile() {
    QFETCH(QString, kind);
    QTemporaryDir base;
    QString folder = base.filePath(QStringLiteral("folder"));
    if (kind == QLatin1String("file")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == QLatin1String("read-only")) {
        if (geteuid() == 0)
            QSKIP("permissions do not stop the superuser");
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    DRIVE(openServices(rainfallCodes(2)));
    DRIVE(requestSeries(m_wizard, QStringLiteral("01/2024"), QStringLiteral("01/2024"), folder));
    QTRY_COMPARE(statusText(m_wizard), viewText(view::SERVICES_STATUS_LABEL_NO_DATA_FOUND, "..."));
    QCOMPARE(m_progress, (QList<int>{50, 100}));
    QVERIFY(backButton(m_wizard)->isEnabled());
    QVERIFY(requestButton(m_wizard)->isEnabled());
    QVERIFY(!nextButton(m_wizard)->isEnabled());
    QCOMPARE(QDir(base.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(),
             kind == QLatin1String("missing") ? 0 : 1);
    if (kind != QLatin1String("file"))
        QVERIFY(filesIn(folder).isEmpty());

    // A folder that works, chosen for the next run, gets the files.
    QTemporaryDir good;
    DRIVE(chooseFolder(m_wizard, good.path()));
    DRIVE(click(requestButton(m_wizard)));
    QTRY_COMPARE(statusText(m_wizard), viewText(view::SERVICES_STATUS_LABEL_CONCLUDED, "..."));
    QCOMPARE(filesIn(good.path()).size(), 2);
}

void TestServices::folderChosenDuringTheRun() {
    // Slow answers, one at a time on the service side, so the folder can change between them.
    TestService slow;
    slow.options() = m_service.options();
    slow.options().latencyMs = 300;
    QVERIFY(slow.start());
    const QStringList codes = rainfallCodes(8);
    DRIVE(openServices(codes));
    QTemporaryDir first, second;
    DRIVE(requestSeries(m_wizard, QStringLiteral("01/2024"), QStringLiteral("01/2024"), first.path()));
    QTRY_VERIFY_WITH_TIMEOUT(!filesIn(first.path()).isEmpty(), 10000);
    // The folder field and its button stay usable during the run.
    DRIVE(chooseFolder(m_wizard, second.path()));
    QTRY_COMPARE_WITH_TIMEOUT(statusText(m_wizard), viewText(view::SERVICES_STATUS_LABEL_CONCLUDED, "..."),
                              20000);
    const int inFirst = filesIn(first.path()).size();
    const int inSecond = filesIn(second.path()).size();
    QCOMPARE(inFirst + inSecond, codes.size());
    QVERIFY(inSecond > 0);
    delete m_wizard;
    slow.stop();
}

void TestServices::homeDuringRunStopsTheDownload_data() {
    QTest::addColumn<bool>("afterFirstAnswers");
    QTest::newRow("before any answer") << false;
    QTest::newRow("after the first answers") << true;
}

void TestServices::homeDuringRunStopsTheDownload() {
    QFETCH(bool, afterFirstAnswers);
    TestService slow;
    slow.options() = m_service.options();
    slow.options().latencyMs = 400;
    QVERIFY(slow.start());
    // More stations than travel at once: the last ones are still waiting when Home is pressed.
    const QStringList codes = rainfallCodes(10);
    DRIVE(openServices(codes));
    QTemporaryDir folder;
    DRIVE(requestSeries(m_wizard, QStringLiteral("01/2024"), QStringLiteral("01/2024"), folder.path()));
    if (afterFirstAnswers)
        QTRY_VERIFY_WITH_TIMEOUT(!m_progress.isEmpty(), 10000);
    DRIVE(click(homeButton(m_wizard)));
    QTRY_VERIFY(m_wizard.isNull());
    const QStringList written = filesIn(folder.path());
    QVERIFY(written.size() < codes.size());
    if (!afterFirstAnswers)
        QVERIFY(written.isEmpty());
    // Nothing more arrives on disk once the wizard is gone.
    QTest::qWait(1200);
    QCOMPARE(filesIn(folder.path()), written);
    slow.stop();
}

void TestServices::requestsThatCannotBeSent_data() {
    QTest::addColumn<bool>("stationless");
    QTest::addColumn<QList<int>>("progress");
    QTest::newRow("address cannot be built") << false << QList<int>{33, 66, 100};
    QTest::newRow("every station skipped") << true << QList<int>{100};
}

void TestServices::requestsThatCannotBeSent() {
    QFETCH(bool, stationless);
    QFETCH(QList<int>, progress);
    std::unique_ptr<WebServiceOutputInfo> output;
    if (stationless)
        output = std::make_unique<StationlessOutput>();
    else
        output = std::make_unique<UnsendableOutput>();
    OneOutputSet set(output.release()); // the set owns its outputs
    m_wizard = showWizard(&set);
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard));
    QTableView* table = stationTable(m_wizard);
    QTRY_VERIFY_WITH_TIMEOUT(table->isEnabled() && table->model()->rowCount() > 0, 10000);
    DRIVE(goToServices(m_wizard, rainfallCodes(3)));
    connect(progressBar(m_wizard), &QProgressBar::valueChanged, this,
            [this](int value) { m_progress << value; });
    QTemporaryDir folder;
    DRIVE(requestSeries(m_wizard, QStringLiteral("01/2024"), QStringLiteral("01/2024"), folder.path()));
    // Nothing can be awaited, so the run is over at once.
    QCOMPARE(statusText(m_wizard), viewText(view::SERVICES_STATUS_LABEL_NO_DATA_FOUND, "..."));
    QCOMPARE(m_progress, progress);
    QVERIFY(backButton(m_wizard)->isEnabled());
    QVERIFY(requestButton(m_wizard)->isEnabled());
    QVERIFY(m_service.requestsFor("Chuvas").empty());
    delete m_wizard;
}

QTEST_MAIN(TestServices)
#include "tst_services.moc"
