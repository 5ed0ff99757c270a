// The station step in the wizard: what the table lists, ticking, the links, sorting and reloading,
// and which stations reach the services step.
#include "WizardDriver.h"
#include "download/FolderRecord.h"

#include "net/Failure.h"
#include "services/VezStationLists.h"
#include "services/WebServiceSetVEZ.h"
#include "support/TestService.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace driver;

namespace {
constexpr int ServiceDown = -1;
}

class TestListStations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsTheServiceStationsInOrder();
    void emptyAnswerShowsTheMessage_data();
    void emptyAnswerShowsTheMessage();
    void incompleteRowsAreLeftOut();
    void failedAnswerShowsWhyAndAsksAgain_data();
    void failedAnswerShowsWhyAndAsksAgain();
    void tickingTheOnlyRowSwitchesNext();
    void selectAllAndUnselectAll();
    void sortingKeepsTheTickedStations();
    void reenteringReloads();
    void listThatCannotBeSentSaysSo();

private:
    QStringList rainfallCodes();
    // Runs a download: exactly these stations are asked for and written.
    void expectDownloaded(QStringList codes);

    TestService m_service;
    WebServiceSetVEZ m_set{0};
    QPointer<WebServiceSetupWidget> m_wizard;
};

void TestListStations::initTestCase() {
    QVERIFY(loadTranslationPackage(QStringLiteral("en_US")));
    DRIVE(startStandIn(m_service, 60, 2));
}

void TestListStations::init() {
    QVERIFY(m_service.start()); // again, after a test that took it down
    m_service.service().clearFaults();
    m_service.clearRequests();
    m_wizard = showWizard(&m_set);
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard));
}

void TestListStations::cleanup() {
    delete m_wizard;
}

QStringList TestListStations::rainfallCodes() {
    DemoStationFilter filter;
    filter.type = int(DemoStationType::Rainfall);
    return codesOf(m_service.data().filterStations(filter));
}

void TestListStations::expectDownloaded(QStringList codes) {
    QTemporaryDir folder;
    m_service.clearRequests();
    DRIVE(requestSeries(m_wizard, QStringLiteral("01/2024"), QStringLiteral("01/2024"), folder.path()));
    // The run is over when the bar is full and files were saved, whatever the status line counts.
    QTRY_VERIFY_WITH_TIMEOUT(progressBar(m_wizard)->value() == progressBar(m_wizard)->maximum() &&
                                 nextButton(m_wizard)->isEnabled(),
                             20000);
    QStringList requested;
    for (const DemoRequest& request : m_service.requestsFor("Chuvas"))
        requested << QString::fromStdString(request.parameter("iEstacao"));
    requested.sort();
    QStringList files = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    files.removeAll(FolderRecord::fileName());
    files.replaceInStrings(QStringLiteral(".srs"), QString());
    codes.sort();
    QCOMPARE(requested, codes);
    // The station whose series has no day values gets no file.
    codes.removeOne(QString::fromLatin1(kDemoFixtureRainfallWithoutValues));
    QCOMPARE(files, codes);
}

void TestListStations::listsTheServiceStationsInOrder() {
    DRIVE(goToStations(m_wizard));
    QTableView* table = stationTable(m_wizard);
    QCOMPARE(shownColumn(table, 1), rainfallCodes());
    QCOMPARE(table->model()->columnCount(), 3);
    QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(),
             translate(m_set.translationContext(), "VEZ_LIST_INFO_COL_CODE"));
    QCOMPARE(table->model()->headerData(2, Qt::Horizontal).toString(),
             translate(m_set.translationContext(), "VEZ_LIST_INFO_COL_NAME"));
    QVERIFY(table->isEnabled());
    QVERIFY(!child<QLabel>(m_wizard, "m_label_status")->isVisible());
    QVERIFY(!nextButton(m_wizard)->isEnabled());
    // The station list went out once, with the defaults of a set without filters chosen.
    const auto requests = m_service.requestsFor("EstacaoLista");
    QCOMPARE(requests.size(), std::size_t(1));
    QCOMPARE(requests.front().parameter("iTipo"), std::string("2"));
    QCOMPARE(requests.front().parameter("iBacia"), std::string("0"));
}

void TestListStations::emptyAnswerShowsTheMessage_data() {
    QTest::addColumn<int>("fault");
    QTest::newRow("no rows") << int(DemoFault::Empty);
}

void TestListStations::emptyAnswerShowsTheMessage() {
    QFETCH(int, fault);
    m_service.service().setFault("op:EstacaoLista", DemoFault(fault));
    DRIVE(goToStations(m_wizard, false));
    auto* status = child<QLabel>(m_wizard, "m_label_status");
    QTRY_COMPARE(status->text(), viewText(view::LIST_STATIONS_NO_REGISTERS_FOUND_ACTION, "."));
    QVERIFY(status->isVisible());
    QVERIFY(!status->movie());
    QVERIFY(!stationTable(m_wizard)->isEnabled());
    QCOMPARE(stationTable(m_wizard)->model()->rowCount(), 0);
    QVERIFY(!nextButton(m_wizard)->isEnabled());
}

void TestListStations::incompleteRowsAreLeftOut() {
    // Rows 3, 6, 9, ... of the answer each lack the name or the code.
    m_service.service().setFault("op:EstacaoLista", DemoFault::MissingFields);
    DRIVE(goToStations(m_wizard));
    QStringList expected;
    const QStringList all = rainfallCodes();
    for (int i = 0; i < all.size(); ++i) {
        if (i % 3 != 2)
            expected << all[i];
    }
    QCOMPARE(shownColumn(stationTable(m_wizard), 1), expected);
    QVERIFY(!shownColumn(stationTable(m_wizard), 2).contains(QString()));
}

void TestListStations::failedAnswerShowsWhyAndAsksAgain_data() {
    QTest::addColumn<int>("fault"); // ServiceDown: the whole service
    QTest::addColumn<int>("cause");
    QTest::addColumn<int>("httpStatus");
    QTest::newRow("service down") << ServiceDown << int(FailureCause::Network) << 0;
    QTest::newRow("HTTP 500") << int(DemoFault::Http500) << int(FailureCause::HttpStatus) << 500;
    QTest::newRow("broken answer") << int(DemoFault::Malformed) << int(FailureCause::Unreadable) << 0;
}

void TestListStations::failedAnswerShowsWhyAndAsksAgain() {
    QFETCH(int, fault);
    QFETCH(int, cause);
    QFETCH(int, httpStatus);
    DRIVE(goToStations(m_wizard, false));
    // Taken down once the filter step has let the user go on.
    m_service.service().setFault("op:EstacaoLista", DemoFault(fault == ServiceDown ? 0 : fault));
    if (fault == ServiceDown)
        m_service.takeDown();
    DRIVE(click(backButton(m_wizard)));
    DRIVE(click(nextButton(m_wizard)));

    // The status line names the reason and offers to ask again.
    auto* status = child<QLabel>(m_wizard, "m_label_status");
    Failure expected = Failure::of(FailureCause(cause));
    expected.httpStatus = httpStatus;
    expected.networkError = QNetworkReply::ConnectionRefusedError;
    QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(expected.text().toHtmlEscaped()), 10000);
    QVERIFY(status->text().contains(translate(view::CONTEXT, view::LIST_STATIONS_LOAD_FAILED_ACTION)));
    QVERIFY(status->isVisible());
    QVERIFY(!status->movie());
    QVERIFY(!stationTable(m_wizard)->isEnabled());
    QVERIFY(!nextButton(m_wizard)->isEnabled());

    // Once the service answers, the link fills the table.
    if (fault == ServiceDown)
        QVERIFY(m_service.start());
    else
        m_service.service().clearFaults();
    m_service.clearRequests();
    DRIVE(clickLabelLink(status));
    QVERIFY(status->movie());
    QTRY_VERIFY_WITH_TIMEOUT(stationTable(m_wizard)->isEnabled(), 10000);
    QCOMPARE(shownColumn(stationTable(m_wizard), 1), rainfallCodes());
    QVERIFY(!status->isVisible());
    QCOMPARE(m_service.requestsFor("EstacaoLista").size(), std::size_t(1));
}

void TestListStations::tickingTheOnlyRowSwitchesNext() {
    DRIVE(goToStations(m_wizard));
    QTableView* table = stationTable(m_wizard);
    DRIVE(clickRowBox(table, 1));
    QVERIFY(rowTicked(table, 1));
    QVERIFY(nextButton(m_wizard)->isEnabled());
    DRIVE(clickRowBox(table, 1));
    QVERIFY(!rowTicked(table, 1));
    QVERIFY(!nextButton(m_wizard)->isEnabled());
}

void TestListStations::selectAllAndUnselectAll() {
    DRIVE(goToStations(m_wizard));
    QTableView* table = stationTable(m_wizard);
    auto* selectAll = child<QPushButton>(m_wizard, "m_label_select_all");
    auto* unselectAll = child<QPushButton>(m_wizard, "m_label_unselect_all");
    QCOMPARE(selectAll->text(), translate(view::CONTEXT, view::LIST_STATIONS_LINK_SELECT_ALL));
    QCOMPARE(unselectAll->text(), translate(view::CONTEXT, view::LIST_STATIONS_LINK_UNSELECT_ALL));

    // Unselect all with nothing ticked changes nothing.
    DRIVE(click(unselectAll));
    QVERIFY(!nextButton(m_wizard)->isEnabled());

    const QStringList all = rainfallCodes();
    DRIVE(tickCode(table, all[0]));
    DRIVE(tickCode(table, all[2]));
    DRIVE(click(selectAll));
    for (int row = 0; row < table->model()->rowCount(); ++row)
        QVERIFY(rowTicked(table, row));
    QVERIFY(nextButton(m_wizard)->isEnabled());

    DRIVE(click(unselectAll));
    for (int row = 0; row < table->model()->rowCount(); ++row)
        QVERIFY(!rowTicked(table, row));
    QVERIFY(!nextButton(m_wizard)->isEnabled());

    // A single untick after select-all is counted: every other station is handed on.
    DRIVE(click(selectAll));
    DRIVE(clickRowBox(table, rowOfCode(table, all[1])));
    QVERIFY(nextButton(m_wizard)->isEnabled());
    DRIVE(click(nextButton(m_wizard)));
    QStringList expected = all;
    expected.removeAt(1);
    expected.sort();
    DRIVE(expectDownloaded(expected));
}

void TestListStations::sortingKeepsTheTickedStations() {
    DRIVE(goToStations(m_wizard));
    QTableView* table = stationTable(m_wizard);
    const QStringList all = rainfallCodes();
    const QStringList ticked{all[1], all[4], all[7]};
    for (const QString& code : ticked)
        DRIVE(tickCode(table, code));

    // Sorting by name moves whole rows; the ticks stay with their stations.
    DRIVE(clickHeader(table, 2));
    QStringList names = shownColumn(table, 2);
    QStringList sortedNames = names;
    std::sort(sortedNames.begin(), sortedNames.end());
    QCOMPARE(names, sortedNames);
    QVERIFY(shownColumn(table, 1) != all);
    for (int row = 0; row < table->model()->rowCount(); ++row)
        QCOMPARE(rowTicked(table, row), ticked.contains(shownColumn(table, 1)[row]));

    // Ticked after sorting: the row under the mouse is the station that gets ticked.
    const QString last = shownColumn(table, 1).constLast();
    DRIVE(tickCode(table, last));
    DRIVE(click(nextButton(m_wizard)));
    QStringList expected = ticked;
    expected << last;
    expected.sort();
    DRIVE(expectDownloaded(expected));
}

void TestListStations::reenteringReloads() {
    DRIVE(goToStations(m_wizard));
    QTableView* table = stationTable(m_wizard);
    DRIVE(clickRowBox(table, 0));
    DRIVE(clickRowBox(table, 2));
    QVERIFY(nextButton(m_wizard)->isEnabled());

    DRIVE(click(backButton(m_wizard)));
    DRIVE(goToStations(m_wizard));
    QCOMPARE(m_service.requestsFor("EstacaoLista").size(), std::size_t(2));
    QCOMPARE(shownColumn(table, 1), rainfallCodes());
    for (int row = 0; row < table->model()->rowCount(); ++row)
        QVERIFY(!rowTicked(table, row));
    QVERIFY(!nextButton(m_wizard)->isEnabled());
}

namespace {

class NotHttpStationList : public VezStationList {
public:
    NotHttpStationList()
        : VezStationList(0, "2") {}
    RequestKind requestKind() const override { return RequestKind(0); }
};

// A set of one station list and nothing else: the wizard opens on the station step.
class SetWithUnsendableList : public WebServiceSet {
public:
    SetWithUnsendableList()
        : WebServiceSet(0) {
        setListInfo(new NotHttpStationList);
    }
    std::string nameKey() const override { return "VEZ_SET_NAME"; }
    std::string descriptionKey() const override { return "VEZ_SET_DESCRIPTION"; }
    std::string translationContext() const override { return "SERVICES_VEZ"; }
    std::string resourceName() const override { return "services_vez"; }
    std::string iconPath() const override { return "image/icon.jpg"; }
};

} // namespace

void TestListStations::listThatCannotBeSentSaysSo() {
    SetWithUnsendableList set;
    delete m_wizard;
    m_wizard = showWizard(&set);
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard));
    auto* status = child<QLabel>(m_wizard, "m_label_status");
    QTRY_VERIFY(status->text().contains(Failure::of(FailureCause::NotSent).text()));
    QVERIFY(!status->movie());
    QVERIFY(!nextButton(m_wizard)->isEnabled());
    QVERIFY(m_service.requestsFor("EstacaoLista").empty());
    delete m_wizard;
}

QTEST_MAIN(TestListStations)
#include "tst_liststations.moc"
