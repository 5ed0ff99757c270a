// The services step in the wizard: outputs and buttons, runs that fail, stations without values,
// the same station ticked twice, folders that cannot take files, Home during a run, requests that
// cannot be sent, and a run with mixed faults: its counts, its results list, Retry failed.
#include "WizardDriver.h"
#include "run/FolderRecord.h"

#include "download/DownloadResultsModel.h"
#include "series/SeriesFileReader.h"
#include "seriesview/SeriesViewWindow.h"
#include "services/VezOutputs.h"
#include "services/VezStationLists.h"
#include "services/WebServiceSetVEZ.h"
#include "settings/UserSettings.h"
#include "support/TestService.h"

#include <QFile>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <unistd.h>

using namespace driver;

namespace {

const VezOutputValues testRainfall{SeriesKind::Rainfall, "OUTPUT_INFO_RAINFALL_NAME",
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
    void reversedMonthsAreNotRequested_data();
    void reversedMonthsAreNotRequested();
    void monthsSentInAsciiDigits();
    void newStationsStartAfresh();
    void stationWithoutValuesGetsNoFile();
    void sameStationTickedTwice();
    void folderThatTakesNoFile_data();
    void folderThatTakesNoFile();
    void folderGoneBeforeRequest();
    void folderTyped();
    void folderFixedDuringTheRun();
    void homeDuringRunStopsTheDownload_data();
    void homeDuringRunStopsTheDownload();
    void requestsThatCannotBeSent_data();
    void requestsThatCannotBeSent();
    void mixedFaultsShownAndRetried();
    void openFolderSaysWhenNoProgramCan_data();
    void openFolderSaysWhenNoProgramCan();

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
    // What failed is shown without asking.
    QTRY_VERIFY(resultsTable(m_wizard)->isVisible());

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

void TestServices::reversedMonthsAreNotRequested_data() {
    addLocaleRows();
}

// A start after the end is not sent, and the page says why beside the months; months still to
// come may be asked for.
void TestServices::reversedMonthsAreNotRequested() {
    QFETCH(QString, locale);
    QVERIFY(loadTranslationPackage(locale));
    const auto restore = qScopeGuard([] { loadTranslationPackage(QStringLiteral("en_US")); });
    DRIVE(openServices(rainfallCodes(1)));
    auto* reason = child<QLabel>(servicesPage(m_wizard), "m_label_dates_order");
    QVERIFY(reason);
    QCOMPARE(reason->text(), viewText(view::SERVICES_DATES_REVERSED, "."));
    QVERIFY(reason->text() != QStringLiteral("SERVICES_DATES_REVERSED."));
    DRIVE(clickGroupCheckBox(outputBox(m_wizard)));
    QVERIFY(requestButton(m_wizard)->isEnabled());
    QVERIFY(!reason->isVisible());

    DRIVE(typeMonth(m_wizard, "strDataInicial", QStringLiteral("12/2026")));
    DRIVE(typeMonth(m_wizard, "strDataFinal", QStringLiteral("11/2026")));
    QVERIFY(!requestButton(m_wizard)->isEnabled());
    QVERIFY(reason->isVisible());
    QTRY_VERIFY(reason->width() >= reason->sizeHint().width());
    if (locale == QLatin1String("pt_BR"))
        QVERIFY(servicesPage(m_wizard)->grab().save(shotPath(QStringLiteral("services-reversed-months"))));
    // Unticked and ticked again, the range is still refused.
    DRIVE(clickGroupCheckBox(outputBox(m_wizard)));
    DRIVE(clickGroupCheckBox(outputBox(m_wizard)));
    QVERIFY(!requestButton(m_wizard)->isEnabled());

    // The same month at both ends is a range; so are months in the future.
    DRIVE(typeMonth(m_wizard, "strDataInicial", QStringLiteral("11/2026")));
    QVERIFY(requestButton(m_wizard)->isEnabled());
    QVERIFY(!reason->isVisible());
    DRIVE(typeMonth(m_wizard, "strDataFinal", QStringLiteral("02/2031")));
    QVERIFY(requestButton(m_wizard)->isEnabled());
    QTemporaryDir folder;
    DRIVE(chooseFolder(m_wizard, folder.path()));
    DRIVE(click(requestButton(m_wizard)));
    QTRY_VERIFY_WITH_TIMEOUT(backButton(m_wizard)->isEnabled(), 10000);
    QCOMPARE(m_service.requestsFor("Chuvas").size(), std::size_t(1));
    QCOMPARE(m_service.requestsFor("Chuvas")[0].parameter("strDataFinal"), std::string("02/2031"));
}

// The months go out as "MM/yyyy" in ASCII digits, whatever digits the locale shows.
void TestServices::monthsSentInAsciiDigits() {
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    const QStringList codes = rainfallCodes(1);
    DRIVE(openServices(codes));
    DRIVE(clickGroupCheckBox(outputBox(m_wizard)));
    auto* first = child<QDateEdit>(servicesPage(m_wizard), "strDataInicial");
    auto* last = child<QDateEdit>(servicesPage(m_wizard), "strDataFinal");
    // The user sees the locale's digits.
    first->setDate(QDate(2024, 1, 1));
    last->setDate(QDate(2024, 3, 1));
    QVERIFY2(first->text() != QStringLiteral("01/2024") && first->text().contains(QChar(0x0661)),
             qPrintable(first->text()));
    QTemporaryDir folder;
    DRIVE(chooseFolder(m_wizard, folder.path()));
    DRIVE(click(requestButton(m_wizard)));
    // The run's lock file goes once the run is done.
    QTRY_COMPARE(filesIn(folder.path()), QStringList{codes[0] + QStringLiteral(".srs")});
    const std::vector<DemoRequest> requests = m_service.requestsFor("Chuvas");
    QCOMPARE(requests.size(), std::size_t(1));
    QCOMPARE(requests[0].parameter("strDataInicial"), std::string("01/2024"));
    QCOMPARE(requests[0].parameter("strDataFinal"), std::string("03/2024"));
}

// Back to the stations and on with others: the page waits again, with nothing of the last run.
void TestServices::newStationsStartAfresh() {
    const QStringList codes = rainfallCodes(3);
    DRIVE(openServices(codes.mid(0, 2)));
    for (const QString& code : codes.mid(0, 2))
        m_service.service().setFault(code.toStdString(), DemoFault::Http404);
    QTemporaryDir folder;
    DRIVE(requestSeries(m_wizard, QStringLiteral("01/2024"), QStringLiteral("01/2024"), folder.path()));
    QTRY_COMPARE_WITH_TIMEOUT(statusText(m_wizard), QStringLiteral("2 failed"), 10000);
    QVERIFY(resultsButton(m_wizard)->isVisible());
    QCOMPARE(progressBar(m_wizard)->value(), 100);

    // Back and on with the same stations, which stay ticked: the page is as it was left.
    const auto backToStations = [this] {
        DRIVE(click(backButton(m_wizard)));
        QTableView* table = stationTable(m_wizard);
        QTRY_VERIFY_WITH_TIMEOUT(table->isVisible() && table->isEnabled() && table->model()->rowCount() > 0,
                                 10000);
    };
    DRIVE(backToStations());
    DRIVE(goToServices(m_wizard, {}));
    QCOMPARE(statusText(m_wizard), QStringLiteral("2 failed"));
    QVERIFY(resultsButton(m_wizard)->isVisible());

    // Another station with them: waiting, at 0, no results list, nothing to retry.
    DRIVE(backToStations());
    DRIVE(goToServices(m_wizard, codes.mid(2)));
    QCOMPARE(statusText(m_wizard), viewText(view::SERVICES_STATUS_LABEL_WAITING, "..."));
    QCOMPARE(progressBar(m_wizard)->value(), 0);
    QVERIFY(!resultsButton(m_wizard)->isVisible());
    QVERIFY(!resultsTable(m_wizard)->isVisible());
    QVERIFY(!retryButton(m_wizard)->isEnabled());
    QVERIFY(!nextButton(m_wizard)->isEnabled());
    QVERIFY(requestButton(m_wizard)->isEnabled());
    QVERIFY(outputBox(m_wizard)->isEnabled());

    // The next run counts the three.
    m_service.service().clearFaults();
    DRIVE(click(requestButton(m_wizard)));
    QTRY_COMPARE_WITH_TIMEOUT(statusText(m_wizard), QStringLiteral("3 saved"), 10000);
    QCOMPARE(resultsButton(m_wizard)->text(), QStringLiteral("Results (3)"));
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
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("error"); // whose system text the message holds as the system words it
    QTest::newRow("missing") << "missing"
                             << "en_US" << ENOENT;
    QTest::newRow("a file, not a folder") << "file"
                                          << "pt_BR" << ENOTDIR;
    QTest::newRow("missing, in German") << "missing"
                                        << "de_DE" << ENOENT;
    // The superuser writes into any folder whatever its mode bits: then a folder where the system
    // lets nobody create files stands in for a read-only one.
    QTest::newRow("read-only") << "read-only"
                               << "de_DE" << 0;
}

// Said at once, when chosen and again when Request is pressed; nothing is asked for.
void TestServices::folderThatTakesNoFile() {
    QFETCH(QString, kind);
    QFETCH(QString, locale);
    QFETCH(int, error);
    // The system's own words, not lower-cased: in German its nouns keep their capitals.
    const QString reason = error ? QString::fromLocal8Bit(std::strerror(error)) : QString();
    QVERIFY(loadTranslationPackage(locale));
    const auto restore = qScopeGuard([] { loadTranslationPackage(QStringLiteral("en_US")); });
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
    auto* message = child<QLabel>(servicesPage(m_wizard), "m_label_folder_problem");
    QVERIFY(!message->isVisible());
    DRIVE(requestSeries(m_wizard, QStringLiteral("01/2024"), QStringLiteral("01/2024"), folder));
    const QString start = translate(view::CONTEXT, view::SERVICES_FOLDER_NOT_WRITABLE).arg(folder, QString());
    QTRY_VERIFY(message->isVisible());
    QVERIFY2(message->text().startsWith(start.left(start.indexOf(folder) + folder.size())),
             qPrintable(message->text()));
    QVERIFY2(message->text().contains(reason), qPrintable(message->text()));
    QVERIFY(message->text() != start);
    QTRY_VERIFY(message->height() >= message->heightForWidth(message->width()));
    if (locale == QLatin1String("pt_BR"))
        QVERIFY(servicesPage(m_wizard)->grab().save(shotPath(QStringLiteral("services-unwritable-folder"))));
    // Nothing went out, nothing started: the page waits for another folder.
    QTest::qWait(200);
    QVERIFY(m_service.requestsFor("Chuvas").empty());
    QCOMPARE(statusText(m_wizard), viewText(view::SERVICES_STATUS_LABEL_WAITING, "..."));
    QVERIFY(m_progress.isEmpty());
    QVERIFY(!resultsButton(m_wizard)->isVisible());
    QVERIFY(requestButton(m_wizard)->isEnabled());
    QVERIFY(backButton(m_wizard)->isEnabled());

    // A folder that works hides the message, and the next run gets the files.
    QTemporaryDir good;
    DRIVE(chooseFolder(m_wizard, good.path()));
    QVERIFY(!message->isVisible());
    DRIVE(click(requestButton(m_wizard)));
    QTRY_COMPARE(statusText(m_wizard), translate(view::CONTEXT, view::SERVICES_STATUS_COUNT_SAVED, 2));
    QCOMPARE(filesIn(good.path()).size(), 2);
}

// A folder that went away after it was chosen is found when Request is pressed.
void TestServices::folderGoneBeforeRequest() {
    const QStringList codes = rainfallCodes(1);
    DRIVE(openServices(codes));
    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkdir(folder));
    DRIVE(chooseFolder(m_wizard, folder));
    auto* message = child<QLabel>(servicesPage(m_wizard), "m_label_folder_problem");
    QVERIFY(!message->isVisible());
    QVERIFY(QDir(folder).removeRecursively());
    DRIVE(requestSeries(m_wizard, QStringLiteral("01/2024"), QStringLiteral("01/2024"), folder));
    QTRY_VERIFY(message->isVisible());
    QVERIFY(message->text().contains(folder));
    QTest::qWait(200);
    QVERIFY(m_service.requestsFor("Chuvas").empty());
    QCOMPARE(statusText(m_wizard), viewText(view::SERVICES_STATUS_LABEL_WAITING, "..."));
}

// A folder typed into the field is taken as one chosen, and checked the same way.
void TestServices::folderTyped() {
    DRIVE(openServices(rainfallCodes(1)));
    auto* field = child<QLineEdit>(servicesPage(m_wizard), "m_line_edit_selected_folder");
    auto* message = child<QLabel>(servicesPage(m_wizard), "m_label_folder_problem");
    QVERIFY(!field->isReadOnly());
    QTemporaryDir base;
    const QString missing = base.filePath(QStringLiteral("not-there"));
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, missing);
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY(message->isVisible());
    QVERIFY(message->text().contains(missing));
    field->selectAll();
    QTest::keyClicks(field, base.path());
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY(!message->isVisible());
    // While typing, without Return or leaving the field: said once the typing pauses, not at each key.
    QTest::keyClicks(field, QStringLiteral("/not-there"));
    QVERIFY(!message->isVisible());
    QTRY_VERIFY(message->isVisible());
    QVERIFY(message->text().contains(base.filePath(QStringLiteral("not-there"))));
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
    QTRY_VERIFY(!message->isVisible());
    QCOMPARE(field->text(), base.path());
    DRIVE(clickGroupCheckBox(outputBox(m_wizard)));
    DRIVE(typeMonth(m_wizard, "strDataInicial", QStringLiteral("01/2024")));
    DRIVE(typeMonth(m_wizard, "strDataFinal", QStringLiteral("01/2024")));
    DRIVE(click(requestButton(m_wizard)));
    QTRY_COMPARE(statusText(m_wizard), QStringLiteral("1 saved"));
    QCOMPARE(filesIn(base.path()).size(), 1);
}

void TestServices::folderFixedDuringTheRun() {
    QTemporaryDir settingsFolder;
    UserSettings::setFile(settingsFolder.filePath(QStringLiteral("orvalis.conf")));
    const auto forget = qScopeGuard([] { UserSettings::setFile(QString()); });
    // Slow answers, so that the run is still going when the user looks at the folder.
    TestService slow;
    slow.options() = m_service.options();
    slow.options().latencyMs = 300;
    QVERIFY(slow.start());
    const QStringList codes = rainfallCodes(8);
    DRIVE(openServices(codes));
    QTemporaryDir first;
    DRIVE(requestSeries(m_wizard, QStringLiteral("01/2024"), QStringLiteral("01/2024"), first.path()));
    // During the run the folder cannot change: the files go where the field says.
    auto* field = child<QLineEdit>(servicesPage(m_wizard), "m_line_edit_selected_folder");
    auto* button = child<QPushButton>(servicesPage(m_wizard), "m_button_select_folder");
    QVERIFY(!field->isEnabled());
    QVERIFY(!button->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(statusText(m_wizard), QStringLiteral("8 saved"), 20000);
    QCOMPARE(filesIn(first.path()).size(), codes.size());
    QCOMPARE(field->text(), first.path());
    // Files were written into it: it stays, and it is the one remembered.
    QVERIFY(!field->isEnabled());
    QCOMPARE(UserSettings().outputFolder(), first.path());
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
    // Nothing can be awaited, so the run is over as soon as it starts, on the turn after the press.
    QTRY_COMPARE(statusText(m_wizard), status);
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
    QTRY_VERIFY(resultsButton(m_wizard)->isVisible());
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

    // With failures the list opens by itself, and fits on the page beside everything else.
    QTableView* table = resultsTable(m_wizard);
    QTRY_VERIFY(table->isVisible());
    QVERIFY(resultsButton(m_wizard)->isChecked());
    QVERIFY(servicesPage(m_wizard)->grab().save(shotPath(QStringLiteral("services-failures"))));
    auto* area = m_wizard->findChild<QScrollArea*>();
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
    for (QWidget* widget : {static_cast<QWidget*>(progressBar(m_wizard)), static_cast<QWidget*>(table),
                            static_cast<QWidget*>(outputBox(m_wizard))})
        QVERIFY(area->viewport()->rect().contains(
            QRect(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size())));
    QCOMPARE(table->model()->rowCount(), 6);
    // Every name whole; Reason, the last column, takes what is left.
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QString name = table->model()->index(row, DownloadResultsModel::NameColumn).data().toString();
        QVERIFY2(table->fontMetrics().horizontalAdvance(name) + 8 <=
                     table->columnWidth(DownloadResultsModel::NameColumn),
                 qPrintable(name));
    }
    QVERIFY(table->horizontalHeader()->stretchLastSection());
    QCOMPARE(table->model()->columnCount(), DownloadResultsModel::ReasonColumn + 1);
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

    // A double click on a saved row opens its series; on a failed row nothing.
    QList<std::pair<QString, WebServiceOutputInfo*>> viewRequests;
    connect(servicesPage(m_wizard), &ServicesWidget::seriesViewRequestedSignal, this,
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

void TestServices::openFolderSaysWhenNoProgramCan_data() {
    QTest::addColumn<QString>("opener"); // the xdg-open on PATH; none when empty
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("details");
    QTest::newRow("shown") << QStringLiteral("echo \"$1\" > \"$0.asked\"") << true << QString();
    // What xdg-open says on a desktop without a file manager.
    QTest::newRow("opener fails")
        << QStringLiteral("echo \"$1\" > \"$0.asked\"; echo \"xdg-open: no method available for opening "
                          "'$1'\" >&2; exit 3")
        << false << QStringLiteral("xdg-open: no method available for opening '%1'");
    QTest::newRow("opener killed") << QStringLiteral("echo \"$1\" > \"$0.asked\"; kill -9 $$") << false
                                   << QString();
    QTest::newRow("no opener") << QString() << false << QString();
}

// Open folder hands the folder to the desktop's opener; when that fails, or there is none, the
// folder's path in a small message, to copy from.
void TestServices::openFolderSaysWhenNoProgramCan() {
    QFETCH(QString, opener);
    QFETCH(bool, shown);
    QFETCH(QString, details);
    DRIVE(openServices(rainfallCodes(1)));
    QTemporaryDir folder;
    DRIVE(requestSeries(m_wizard, QStringLiteral("01/2024"), QStringLiteral("01/2024"), folder.path()));
    QTRY_VERIFY_WITH_TIMEOUT(openFolderButton(m_wizard)->isVisible(), 10000);

    QTemporaryDir bin;
    const QString script = bin.filePath(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + opener.toUtf8() + "\n");
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    }
    // Only this opener, and no browser setting for Qt to fall back on.
    const QByteArray path = qgetenv("PATH");
    const QByteArray browser = qgetenv("BROWSER");
    qputenv("PATH", QFile::encodeName(bin.path()));
    qunsetenv("BROWSER");
    const auto restore = qScopeGuard([&] {
        qputenv("PATH", path);
        if (!browser.isNull())
            qputenv("BROWSER", browser);
    });
    const auto pathMessage = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("m_message_folder_path") && widget->isVisible())
                return qobject_cast<QMessageBox*>(widget);
        }
        return static_cast<QMessageBox*>(nullptr);
    };
    DRIVE(click(openFolderButton(m_wizard)));
    if (!opener.isEmpty()) {
        const auto asked = [&] {
            QFile file(script + QStringLiteral(".asked"));
            return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed()
                                                  : QString();
        };
        QTRY_COMPARE(asked(), folder.path());
    }
    if (shown) {
        // Time for a message that should not come.
        QTest::qWait(300);
        QVERIFY(!pathMessage());
        return;
    }
    QTRY_VERIFY(pathMessage());
    QPointer<QMessageBox> message = pathMessage();
    QVERIFY(QTest::qWaitForWindowExposed(message));
    QVERIFY2(message->text().endsWith(QLatin1Char('\n') + folder.path()), qPrintable(message->text()));
    QVERIFY(message->text().startsWith(viewText(view::SERVICES_OPEN_FOLDER_FAILED, ":")));
    QVERIFY(message->textInteractionFlags() & Qt::TextSelectableByMouse);
    if (!details.isEmpty())
        QCOMPARE(message->detailedText(), details.arg(folder.path()));
    // The wizard stays usable meanwhile.
    QVERIFY(!message->isModal());
    DRIVE(click(message->button(QMessageBox::Ok)));
    QTRY_VERIFY(message.isNull());
}

QTEST_MAIN(TestServices)
#include "tst_services.moc"
