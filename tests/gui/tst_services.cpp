// The services step in the wizard: outputs and buttons, runs that fail, stations without values,
// the same station ticked twice, folders that cannot take files, Home during a run, requests that
// cannot be sent, and a run with mixed faults: its counts, its results list, Retry failed.
#include "WizardDriver.h"
#include "download/FolderRecord.h"

#include "series/SeriesFileReader.h"
#include "seriesview/SeriesViewWindow.h"
#include "services/VezOutputs.h"
#include "services/VezStationLists.h"
#include "services/WebServiceSetVEZ.h"
#include "support/TestService.h"

#include <QDesktopServices>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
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

// Temporary files of an unfinished write included.
QStringList filesIn(const QString& folder) {
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    files.removeAll(FolderRecord::fileName()); // the folder's record of what was written
    return files;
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
    void mixedFaultsShownAndRetried();

public slots:
    // Stands in for the desktop's file manager (QDesktopServices::setUrlHandler).
    void openUrl(const QUrl& url) { m_opened << url; }

private:
    // Opens the wizard on the rainfall set and goes on with these stations ticked.
    void openServices(const QStringList& codes);
    QStringList rainfallCodes(int count);
    QList<int> recordProgress();

    TestService m_service;
    WebServiceSetVEZ m_set{0};
    QPointer<WebServiceSetupWidget> m_wizard;
    QList<int> m_progress;
    QList<QUrl> m_opened;
};

void TestServices::initTestCase() {
    QVERIFY(loadTranslationPackage(QStringLiteral("en_US")));
    // Transient faults outlast the two retries of a run, so that Retry failed has work to do.
    m_service.options().transientFailures = 3;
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
    // The results list has nothing to show before a run.
    QVERIFY(!resultsButton(m_wizard)->isVisible());
    QVERIFY(!resultsTable(m_wizard)->isVisible());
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
    // Failures are failures, not "no data", after the run's own retries.
    QTRY_COMPARE_WITH_TIMEOUT(statusText(m_wizard), QStringLiteral("3 failed"), 10000);
    QCOMPARE(m_progress, (QList<int>{33, 66, 100}));
    QCOMPARE(m_service.requestsFor("Chuvas").size(), std::size_t(9));
    QVERIFY(backButton(m_wizard)->isEnabled());
    QVERIFY(requestButton(m_wizard)->isEnabled());
    QVERIFY(retryButton(m_wizard)->isEnabled());
    QVERIFY(outputBox(m_wizard)->isEnabled());
    QVERIFY(!nextButton(m_wizard)->isEnabled());
    QVERIFY(filesIn(folder.path()).isEmpty());

    // A second run starts again from 0; this time the service answers.
    m_service.service().clearFaults();
    m_progress.clear();
    DRIVE(click(requestButton(m_wizard)));
    QTRY_COMPARE(statusText(m_wizard), QStringLiteral("3 saved"));
    QCOMPARE(m_progress, (QList<int>{0, 33, 66, 100}));
    QCOMPARE(filesIn(folder.path()).size(), 3);
    QVERIFY(nextButton(m_wizard)->isEnabled());
    QVERIFY(!backButton(m_wizard)->isEnabled());
    QVERIFY(!outputBox(m_wizard)->isEnabled());
    QVERIFY(!retryButton(m_wizard)->isEnabled());
}

void TestServices::stationWithoutValuesGetsNoFile() {
    const QString empty = QString::fromLatin1(kDemoFixtureRainfallWithoutValues);
    const QString ordinary = rainfallCodes(1).constFirst();
    DRIVE(openServices({empty, ordinary}));
    QTemporaryDir folder;
    DRIVE(requestSeries(m_wizard, QStringLiteral("01/2024"), QStringLiteral("03/2024"), folder.path()));
    QTRY_COMPARE(statusText(m_wizard), QStringLiteral("1 saved, 1 without data"));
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
    QTRY_COMPARE(statusText(m_wizard), QStringLiteral("2 saved"));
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
    // The superuser writes into any folder whatever its mode bits: then a folder where the system
    // lets nobody create files stands in for a read-only one.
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
        if (geteuid() == 0) {
            folder = QStringLiteral("/sys");
        } else {
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
    }
    const QStringList codes = rainfallCodes(2);
    DRIVE(openServices(codes));
    DRIVE(requestSeries(m_wizard, QStringLiteral("01/2024"), QStringLiteral("01/2024"), folder));
    // Data came, but nothing could be kept: failed, with the system's reason, and not retried.
    QTRY_COMPARE(statusText(m_wizard), QStringLiteral("2 failed"));
    QCOMPARE(m_progress, (QList<int>{50, 100}));
    QCOMPARE(m_service.requestsFor("Chuvas").size(), std::size_t(2));
    for (const QString& code : codes) {
        const QStringList row = shownRow(resultsTable(m_wizard), code);
        QCOMPARE(row.value(2), QStringLiteral("failed"));
        const QString start =
            QStringLiteral("cannot write ") + folder + QLatin1Char('/') + code + QStringLiteral(".srs: ");
        QVERIFY2(row.value(6).startsWith(start) && row.value(6).size() > start.size(),
                 qPrintable(row.value(6)));
    }
    QVERIFY(backButton(m_wizard)->isEnabled());
    QVERIFY(requestButton(m_wizard)->isEnabled());
    QVERIFY(!nextButton(m_wizard)->isEnabled());
    const bool inBase = folder.startsWith(base.path());
    QCOMPARE(QDir(base.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(),
             inBase && kind != QLatin1String("missing") ? 1 : 0);
    if (inBase && kind == QLatin1String("read-only"))
        QVERIFY(filesIn(folder).isEmpty());

    // A folder that works, chosen for the next run, gets the files.
    QTemporaryDir good;
    DRIVE(chooseFolder(m_wizard, good.path()));
    DRIVE(click(requestButton(m_wizard)));
    QTRY_COMPARE(statusText(m_wizard), QStringLiteral("2 saved"));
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
    QTRY_COMPARE_WITH_TIMEOUT(statusText(m_wizard), QStringLiteral("8 saved"), 20000);
    const int inFirst = filesIn(first.path()).size();
    const int inSecond = filesIn(second.path()).size();
    QCOMPARE(inFirst + inSecond, codes.size());
    QVERIFY(inSecond > 0);
    delete m_wizard;
    slow.stop();
}

void TestServices::homeDuringRunStopsTheDownload_data() {
    QTest::addColumn<bool>("afterFirstAnswers");
    QTest::addColumn<bool>("closeWindow");
    QTest::newRow("before any answer") << false << false;
    QTest::newRow("after the first answers") << true << false;
    QTest::newRow("window closed after the first answers") << true << true;
}

void TestServices::homeDuringRunStopsTheDownload() {
    QFETCH(bool, afterFirstAnswers);
    QFETCH(bool, closeWindow);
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
    if (closeWindow)
        m_wizard->close(); // as the window's own close control does
    else
        DRIVE(click(homeButton(m_wizard)));
    QTRY_VERIFY(m_wizard.isNull());
    const QStringList written = filesIn(folder.path());
    QVERIFY(written.size() < codes.size());
    if (!afterFirstAnswers)
        QVERIFY(written.isEmpty());
    // Whole files only: no temporary file, none cut short.
    for (const QString& name : written) {
        QVERIFY2(name.endsWith(QLatin1String(".srs")), qPrintable(name));
        SeriesFile file;
        SeriesReadError error;
        QVERIFY2(readSeriesFile(folder.filePath(name), file, error), qPrintable(name));
        QVERIFY(!file.values.empty());
    }
    // Nothing more arrives on disk once the wizard is gone.
    QTest::qWait(1200);
    QCOMPARE(filesIn(folder.path()), written);
    slow.stop();
}

void TestServices::requestsThatCannotBeSent_data() {
    QTest::addColumn<bool>("stationless");
    QTest::addColumn<QList<int>>("progress");
    QTest::addColumn<QString>("status");
    QTest::newRow("address cannot be built") << false << QList<int>{33, 66, 100} << "3 failed";
    QTest::newRow("every station skipped")
        << true << QList<int>{100} << viewText(view::SERVICES_STATUS_LABEL_NO_DATA_FOUND, "...");
}

void TestServices::requestsThatCannotBeSent() {
    QFETCH(bool, stationless);
    QFETCH(QList<int>, progress);
    QFETCH(QString, status);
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
    QCOMPARE(statusText(m_wizard), status);
    QCOMPARE(m_progress, progress);
    QVERIFY(backButton(m_wizard)->isEnabled());
    QVERIFY(requestButton(m_wizard)->isEnabled());
    QVERIFY(m_service.requestsFor("Chuvas").empty());
    delete m_wizard;
}

void TestServices::mixedFaultsShownAndRetried() {
    // Stations beyond those the other tests use, each with its own fault.
    const QStringList codes = rainfallCodes(26).mid(20);
    const QString noData = codes[2], notFound = codes[3], flaky = codes[4], alsoFlaky = codes[5];
    DemoService& service = m_service.service();
    service.setFault(noData.toStdString(), DemoFault::NoValues);
    service.setFault(notFound.toStdString(), DemoFault::Http404);
    service.setFault(flaky.toStdString(), DemoFault::Transient);
    service.setFault(alsoFlaky.toStdString(), DemoFault::Transient);
    const auto requestsOf = [this](const QString& code) {
        int count = 0;
        for (const DemoRequest& request : m_service.requestsFor("Chuvas"))
            count += request.parameter("iEstacao") == code.toStdString() ? 1 : 0;
        return count;
    };
    // Dates as a German user reads them, whatever the test's own locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    const auto savedRow = [this](const QString& code) {
        const auto served = m_service.expectedDailyValues(
            code, DemoSeriesKind::Rainfall, QStringLiteral("01/2024"), QStringLiteral("03/2024"));
        const DemoStation* station = m_service.data().station(code.toStdString());
        return QStringList{code,
                           station ? QString::fromStdString(station->name) : QString(),
                           QStringLiteral("saved"),
                           QString::number(served.size()),
                           served.begin()->first.toString(QStringLiteral("dd.MM.yyyy")),
                           served.rbegin()->first.toString(QStringLiteral("dd.MM.yyyy")),
                           QString()};
    };
    const auto failedRow = [this](const QString& code, const QString& reason) {
        const DemoStation* station = m_service.data().station(code.toStdString());
        return QStringList{code,
                           QString::fromStdString(station->name),
                           QStringLiteral("failed"),
                           QString(),
                           QString(),
                           QString(),
                           reason};
    };

    DRIVE(openServices(codes));
    QTemporaryDir folder;
    DRIVE(requestSeries(m_wizard, QStringLiteral("01/2024"), QStringLiteral("03/2024"), folder.path()));
    // The list is there from the start of the run, closed, with one row per station.
    QVERIFY(resultsButton(m_wizard)->isVisible());
    QCOMPARE(resultsButton(m_wizard)->text(), QStringLiteral("Results (6)"));
    QVERIFY(!resultsTable(m_wizard)->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(statusText(m_wizard), QStringLiteral("2 saved, 1 without data, 3 failed"),
                              10000);
    QCOMPARE(m_progress.constLast(), 100);
    // Files were written, so Conclude; what failed can be asked for again.
    QVERIFY(nextButton(m_wizard)->isEnabled());
    QVERIFY(!backButton(m_wizard)->isEnabled());
    QVERIFY(!requestButton(m_wizard)->isEnabled());
    QVERIFY(retryButton(m_wizard)->isEnabled());
    // Transient failures had their two retries; a 404 would come back the same.
    QCOMPARE(requestsOf(flaky), 3);
    QCOMPARE(requestsOf(notFound), 1);

    // Opened, the list fits on the page beside everything else.
    DRIVE(click(resultsButton(m_wizard)));
    QTableView* table = resultsTable(m_wizard);
    QTRY_VERIFY(table->isVisible());
    auto* area = m_wizard->findChild<QScrollArea*>();
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
    for (QWidget* widget : {static_cast<QWidget*>(progressBar(m_wizard)), static_cast<QWidget*>(table),
                            static_cast<QWidget*>(outputBox(m_wizard))})
        QVERIFY(area->viewport()->rect().contains(
            QRect(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size())));
    QCOMPARE(table->model()->rowCount(), 6);
    QCOMPARE(shownRow(table, codes[0]), savedRow(codes[0]));
    QCOMPARE(shownRow(table, codes[1]), savedRow(codes[1]));
    QCOMPARE(shownRow(table, noData).value(2), QStringLiteral("no data"));
    QCOMPARE(shownRow(table, noData).value(6), QString());
    QCOMPARE(shownRow(table, notFound), failedRow(notFound, QStringLiteral("HTTP 404")));
    QCOMPARE(shownRow(table, flaky), failedRow(flaky, QStringLiteral("HTTP 500")));
    // Sorted by outcome, the failures come first.
    DRIVE(clickHeader(table, 2));
    QCOMPARE(shownColumn(table, 2).mid(0, 3),
             (QStringList{QStringLiteral("failed"), QStringLiteral("failed"), QStringLiteral("failed")}));

    // Retry failed asks for the three failed stations again; the transient faults are over.
    m_progress.clear();
    DRIVE(click(retryButton(m_wizard)));
    QVERIFY(!retryButton(m_wizard)->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(statusText(m_wizard), QStringLiteral("4 saved, 1 without data, 1 failed"),
                              10000);
    QCOMPARE(m_progress, (QList<int>{0, 33, 66, 100}));
    QCOMPARE(requestsOf(flaky), 4);
    QCOMPARE(requestsOf(notFound), 2);
    QCOMPARE(requestsOf(codes[0]), 1);
    QCOMPARE(table->model()->rowCount(), 6);
    QCOMPARE(shownRow(table, flaky), savedRow(flaky));
    QCOMPARE(shownRow(table, alsoFlaky), savedRow(alsoFlaky));
    QCOMPARE(shownRow(table, notFound), failedRow(notFound, QStringLiteral("HTTP 404")));
    QStringList expectedFiles;
    for (const QString& code : {codes[0], codes[1], flaky, alsoFlaky})
        expectedFiles << code + QStringLiteral(".srs");
    expectedFiles.sort();
    QCOMPARE(filesIn(folder.path()), expectedFiles);
    QVERIFY(retryButton(m_wizard)->isEnabled());
    QVERIFY(nextButton(m_wizard)->isEnabled());

    // Open folder hands the folder to the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    m_opened.clear();
    DRIVE(click(openFolderButton(m_wizard)));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(folder.path())});

    // A double click on a saved row opens its series; on a failed row nothing.
    QList<std::pair<QString, WebServiceOutputInfo*>> viewRequests;
    connect(servicesPage(m_wizard), &ServicesWidget::seriesViewRequested, this,
            [&](const QString& path, WebServiceOutputInfo* output) {
                viewRequests.append({path, output});
            });
    const auto doubleClickRow = [table](const QString& code) {
        const int row = shownColumn(table, 0).indexOf(code);
        QVERIFY(row >= 0);
        const QModelIndex index = table->model()->index(row, 0);
        table->scrollTo(index);
        // As the window system delivers it: a click, then a press that is a double click.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
    };
    DRIVE(doubleClickRow(notFound));
    QCOMPARE(viewRequests.size(), 0);
    DRIVE(doubleClickRow(flaky));
    QCOMPARE(viewRequests.size(), 1);
    const QString flakyFile = QDir(folder.path()).filePath(flaky + QStringLiteral(".srs"));
    QCOMPARE(viewRequests[0].first, flakyFile);
    QCOMPARE(viewRequests[0].second, m_set.outputs().begin()->second);
    // ...and the series view shows it, as rainfall.
    const auto views = [] {
        QList<SeriesViewWindow*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* view = qobject_cast<SeriesViewWindow*>(widget); view && view->isVisible())
                found << view;
        }
        return found;
    };
    QTRY_COMPARE(views().size(), 1);
    QPointer<SeriesViewWindow> view = views().constFirst();
    QCOMPARE(view->seriesFile().path, flakyFile);
    QVERIFY(view->isReadable());
    QCOMPARE(view->kind(), SeriesKind::Rainfall);
    view->close();
    QTRY_VERIFY(view.isNull());

    // Conclude.
    DRIVE(click(nextButton(m_wizard)));
    QTRY_VERIFY(m_wizard.isNull());
}

QTEST_MAIN(TestServices)
#include "tst_services.moc"
