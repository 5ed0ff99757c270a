// The station step in the wizard: what the table lists, ticking, the links, sorting and reloading,
// and which stations reach the services step.
#include "WizardDriver.h"
#include "run/FolderRecord.h"

#include "net/Failure.h"
#include "services/VezStationLists.h"
#include "services/WebServiceSetVEZ.h"
#include "settings/UserSettings.h"
#include "support/AnswerFixtures.h"
#include "support/TestService.h"
#include "widgets/FolderDialog.h"

#include <QClipboard>
#include <QCollator>
#include <QContextMenuEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace driver;

namespace {
// Shares the int column "fault" with the DemoFault values and marks the row where the whole
// service goes away instead of one operation failing. The test swaps it for 0 before the cast to
// DemoFault, so -1 never reaches setFault().
constexpr int ServiceDown = -1;

QLineEdit* searchField(QWidget* wizard) {
    return child<QLineEdit>(wizard, "m_line_edit_search");
}

// Replaces the text with key events, as a user would, instead of setting it. An empty text simply
// clears the field, because keyClicks() then sends nothing after the Backspace.
void typeSearch(QWidget* wizard, const QString& text) {
    QLineEdit* field = searchField(wizard);
    QVERIFY(field->isVisible());
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QCOMPARE(field->text(), text);
}

// Opens the header's context menu where the user right-clicks, and hands it to pick while it is open.
void withColumnMenu(QTableView* table, const std::function<void(QMenu*)>& pick) {
    QHeaderView* header = table->horizontalHeader();
    bool seen = false;
    // Queued before the event is sent: the check of seen right after sendEvent() counts on the
    // menu running its own event loop inside that call. The zero timer fires in that loop, while
    // the menu is the active popup.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        seen = menu != nullptr;
        if (menu) {
            pick(menu);
            // Ends the menu's loop so that sendEvent() returns; left open, the menu would hold the
            // test there.
            menu->close();
        }
    });
    // Five pixels into the code column and halfway down the header. The position is in viewport
    // coordinates, which is why the event goes to the viewport and not to the header itself.
    const QPoint at(header->sectionViewportPosition(1) + 5, header->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
    QApplication::sendEvent(header->viewport(), &event);
    QVERIFY(seen);
}

// Compares the whole caption, so the text has to be in the language the menu was built in. Gives
// the first match, or null when no action has that text.
QAction* actionNamed(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}
} // namespace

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
    void backKeepsTheTicks_data();
    void backKeepsTheTicks();
    void listThatCannotBeSentSaysSo();
    void searchKeepsMatchingCodesAndNames_data();
    void searchKeepsMatchingCodesAndNames();
    void ticksSurviveTheSearchAndSelectAllTicksTheShown();
    void optionalColumnsFromTheHeaderMenu();
    void countInEachLanguage_data();
    void countInEachLanguage();
    void exportWritesShownOrTicked_data();
    void exportWritesShownOrTicked();
    void numbersInTheLocale_data();
    void numbersInTheLocale();
    void nameTakesTheSpareWidth();
    void mapWithoutItsPluginSaysWhere_data();
    void mapWithoutItsPluginSaysWhere();

private:
    QStringList rainfallCodes();
    // Runs a download: exactly these stations are asked for and written.
    void expectDownloaded(QStringList codes);

    TestService m_service;
    // Handed to the wizards by pointer, so it has to live longer than each of them; as a member it
    // does.
    WebServiceSetVEZ m_set{0};
    // Flow stations have a drainage area. A member: the wizard, deleted in cleanup(), reads it.
    WebServiceSetVEZFlow m_flowSet{1};
    // Turns null when the wizard is deleted. A test may therefore delete or replace the wizard
    // itself, and the delete in cleanup() then meets either the new one or null, which does
    // nothing.
    QPointer<WebServiceSetupWidget> m_wizard;
};

void TestListStations::initTestCase() {
    // Several tests compare with literal English texts such as "0 ticked, 60 shown", so this
    // language has to be loaded before init() builds the first wizard.
    QVERIFY(loadTranslationPackage(QStringLiteral("en_US")));
    DRIVE(startStandIn(m_service, 60, 2));
}

void TestListStations::init() {
    QVERIFY(m_service.start()); // again, after a test that took it down
    // A fault stays set until it is cleared, and tests compare exact request counts, so neither
    // may carry over from the test before.
    m_service.service().clearFaults();
    m_service.clearRequests();
    m_wizard = showWizard(&m_set);
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard));
}

void TestListStations::cleanup() {
    // The search field's clear button fades in and out with an animation of its own that deletes
    // itself when done: let it end before the window goes, or it would outlive the application.
    QTest::qWait(400);
    delete m_wizard;
    // Objects handed to deleteLater() wait for the event loop. Flushing them after the delete also
    // takes those that the wizard's own destruction put in the queue, so that they do not reach
    // into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList TestListStations::rainfallCodes() {
    DemoStationFilter filter;
    filter.type = int(DemoStationType::Rainfall);
    return codesOf(m_service.data().filterStations(filter));
}

// The caller has already clicked on to the services step; requestSeries() then runs one month,
// January 2024, into a temporary folder. Two things are compared with the codes: the stations
// named in the requests and the names of the files written. The list comes by value because it is
// sorted and shortened here.
void TestListStations::expectDownloaded(QStringList codes) {
    QTemporaryDir folder;
    // Drops the requests made on the way here, so that what is counted below belongs to this run
    // alone.
    m_service.clearRequests();
    DRIVE(requestSeries(m_wizard, QStringLiteral("01/2024"), QStringLiteral("01/2024"), folder.path()));
    // The run is over when the bar is full and files were saved, whatever the status line counts.
    QTRY_VERIFY_WITH_TIMEOUT(progressBar(m_wizard)->value() == progressBar(m_wizard)->maximum() &&
                                 nextButton(m_wizard)->isEnabled(),
                             20000);
    // A list and not a set: a station asked for twice would stand here twice and fail the
    // comparison.
    QStringList requested;
    for (const DemoRequest& request : m_service.requestsFor("Chuvas"))
        requested << QString::fromStdString(request.parameter("iEstacao"));
    requested.sort();
    QStringList files = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    // The folder's record is not a series. It has to go before the suffix is cut off, since what
    // is left in the list is compared with station codes.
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
    // Column 0 holds the ticks, 1 the code and 2 the name. The order is compared as well, so the
    // table may not sort on its own when it is filled.
    QCOMPARE(shownColumn(table, 1), rainfallCodes());
    // The ticks, code and name; the station's other details are there but hidden.
    const int details = int(m_set.listInfo()->details().size());
    QCOMPARE(table->model()->columnCount(), 3 + details);
    // Sections 0, 1 and 2 are shown; from 3 on they hold the details and start hidden.
    for (int column = 0; column < table->model()->columnCount(); ++column)
        QCOMPARE(table->horizontalHeader()->isSectionHidden(column), column >= 3);
    QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(),
             translate(m_set.translationContext(), "VEZ_LIST_INFO_COL_CODE"));
    QCOMPARE(table->model()->headerData(2, Qt::Horizontal).toString(),
             translate(m_set.translationContext(), "VEZ_LIST_INFO_COL_NAME"));
    QVERIFY(table->isEnabled());
    QVERIFY(!child<QLabel>(m_wizard, "m_label_status")->isVisible());
    // Nothing is ticked yet, and the step may only be left with at least one station.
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
    // Set before the step is entered, so that the very first list request already meets it. The
    // "op:" key limits the fault to this one operation.
    m_service.service().setFault("op:EstacaoLista", DemoFault(fault));
    DRIVE(goToStations(m_wizard, false));
    auto* status = child<QLabel>(m_wizard, "m_label_status");
    // The answer comes through the event loop, so the text is waited for. Once it is there the
    // loading is over and the checks below can be made at once.
    QTRY_COMPARE(status->text(), viewText(view::LIST_STATIONS_NO_REGISTERS_FOUND_ACTION, "."));
    QVERIFY(status->isVisible());
    // The label carries a movie while a list is being loaded; having none shows that the wait has
    // really ended and not just changed its text.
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
        // The index counts from 0, so i % 3 == 2 hits 2, 5, 8, which are rows 3, 6 and 9. Of seven
        // stations, those at 0, 1, 3, 4 and 6 would remain.
        if (i % 3 != 2)
            expected << all[i];
    }
    QCOMPARE(shownColumn(stationTable(m_wizard), 1), expected);
    // A null QString equals an empty one, so this finds a row that was kept although its name was
    // missing.
    QVERIFY(!shownColumn(stationTable(m_wizard), 2).contains(QString()));
}

void TestListStations::failedAnswerShowsWhyAndAsksAgain_data() {
    QTest::addColumn<int>("fault"); // ServiceDown: the whole service
    QTest::addColumn<int>("cause");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("sentence"); // as the status line reads it, when given
    QTest::newRow("service down") << ServiceDown << int(FailureCause::Network) << 0 << "en_US"
                                  << "";
    QTest::newRow("HTTP 500") << int(DemoFault::Http500) << int(FailureCause::HttpStatus) << 500 << "en_US"
                              << "";
    QTest::newRow("broken answer") << int(DemoFault::Malformed) << int(FailureCause::Unreadable) << 0
                                   << "en_US"
                                   << "Could not load the stations: unreadable answer.";
    // The reason after the colon starts in upper case, as the other German ones do.
    QTest::newRow("broken answer in German")
        << int(DemoFault::Malformed) << int(FailureCause::Unreadable) << 0 << "de_DE"
        << "Die Messstellen konnten nicht geladen werden: Unlesbare Antwort.";
}

// The list is loaded once without trouble, and only the second visit fails. That way the failure
// meets the station list alone and not the steps before it. The second half repairs the service
// and uses the link in the status line to load again.
void TestListStations::failedAnswerShowsWhyAndAsksAgain() {
    QFETCH(int, fault);
    QFETCH(int, cause);
    QFETCH(int, httpStatus);
    QFETCH(QString, locale);
    QFETCH(QString, sentence);
    QVERIFY(loadTranslationPackage(locale));
    // A failed QVERIFY returns from the middle of the test, and the guard still brings English
    // back for the tests that follow.
    const auto restore = qScopeGuard([] { loadTranslationPackage(QStringLiteral("en_US")); });
    DRIVE(goToStations(m_wizard, false));
    // Taken down once the filter step has let the user go on.
    m_service.service().setFault("op:EstacaoLista", DemoFault(fault == ServiceDown ? 0 : fault));
    if (fault == ServiceDown)
        m_service.takeDown();
    // Going back and on again makes the wizard ask for the list a second time, now against the
    // fault or the stopped service.
    DRIVE(click(backButton(m_wizard)));
    DRIVE(click(nextButton(m_wizard)));

    // The status line names the reason and offers to ask again.
    auto* status = child<QLabel>(m_wizard, "m_label_status");
    // The expected reason is built from the same Failure type, so the test follows the wording in
    // the loaded language. The network error is set in every row, though only the row with the
    // service down is about the network.
    Failure expected = Failure::of(FailureCause(cause));
    expected.httpStatus = httpStatus;
    expected.networkError = QNetworkReply::ConnectionRefusedError;
    // The status line holds a link and so is rich text, which is why the reason is looked for in
    // its escaped form. The limit of ten seconds is twice what QTRY_VERIFY would allow.
    QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(expected.text().toHtmlEscaped()), 10000);
    QVERIFY(status->text().contains(translate(view::CONTEXT, view::LIST_STATIONS_LOAD_FAILED_ACTION)));
    // An empty sentence means the row only checks the reason. Where one is given, the line has to
    // begin with it, which also fixes the words before the colon.
    if (!sentence.isEmpty())
        QVERIFY2(status->text().startsWith(sentence.toHtmlEscaped()), qPrintable(status->text()));
    QVERIFY(status->isVisible());
    QVERIFY(!status->movie());
    QVERIFY(!stationTable(m_wizard)->isEnabled());
    QVERIFY(!nextButton(m_wizard)->isEnabled());

    // Once the service answers, the link fills the table.
    if (fault == ServiceDown)
        QVERIFY(m_service.start());
    else
        m_service.service().clearFaults();
    // Repair first, then empty the log, then click: the single request counted at the end can then
    // only come from the link.
    m_service.clearRequests();
    DRIVE(clickLabelLink(status));
    // Has to stand before the wait below, since the label is hidden once the table is filled.
    QVERIFY(status->movie());
    QTRY_VERIFY_WITH_TIMEOUT(stationTable(m_wizard)->isEnabled(), 10000);
    QCOMPARE(shownColumn(stationTable(m_wizard), 1), rainfallCodes());
    QVERIFY(!status->isVisible());
    QCOMPARE(m_service.requestsFor("EstacaoLista").size(), std::size_t(1));
}

// Clicks the same box twice and follows the Next button along: one tick enables it, and taking
// that tick away disables it again.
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
    // Both are push buttons in spite of the "label" in their object names, so they have to be
    // looked up as QPushButton.
    auto* selectAll = child<QPushButton>(m_wizard, "m_label_select_all");
    auto* unselectAll = child<QPushButton>(m_wizard, "m_label_unselect_all");
    QCOMPARE(selectAll->text(), translate(view::CONTEXT, view::LIST_STATIONS_LINK_SELECT_ALL));
    QCOMPARE(unselectAll->text(), translate(view::CONTEXT, view::LIST_STATIONS_LINK_UNSELECT_ALL));

    // Unselect all with nothing ticked changes nothing.
    DRIVE(click(unselectAll));
    QVERIFY(!nextButton(m_wizard)->isEnabled());

    const QStringList all = rainfallCodes();
    // Starts from a mix of ticked and unticked rows. A select-all that flipped the boxes instead
    // of setting them would leave these two unticked.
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
    // The row is looked up by code, so the untick hits all[1] wherever the table shows it; the
    // expected list below drops the same station by its index.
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
    // The order expected of the table: case is ignored and digits count as numbers, so "Posto 2"
    // comes before "Posto 10". A plain string comparison would put them the other way round.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    std::stable_sort(sortedNames.begin(), sortedNames.end(), collator);
    QCOMPARE(names, sortedNames);
    // Shows that the sort really moved rows. Had the order stayed the same, the tick check below
    // would pass even if ticks were tied to row numbers.
    QVERIFY(shownColumn(table, 1) != all);
    // Looks up the code now standing in each row and expects a tick there exactly when that code
    // was ticked before sorting.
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

void TestListStations::backKeepsTheTicks_data() {
    QTest::addColumn<int>("latency"); // of every answer, in milliseconds
    QTest::newRow("quick service") << 0;
    QTest::newRow("slow service") << 800;
}

// Back from the services step asks for the list again; the stations ticked before come back ticked,
// also after leaving for the filter step before a slow list came.
void TestListStations::backKeepsTheTicks() {
    QFETCH(int, latency);
    // The latency is changed while the service is down and is in place when it starts again.
    // Returns whether that start succeeded.
    const auto serviceAt = [this](int milliseconds) {
        m_service.takeDown();
        m_service.options().latencyMs = milliseconds;
        return m_service.start();
    };
    QVERIFY(serviceAt(latency));
    // init() starts the service but does not touch the latency, so without this the later tests
    // would run against a slow service.
    const auto restore = qScopeGuard([&] { serviceAt(0); });
    DRIVE(goToStations(m_wizard));
    QTableView* table = stationTable(m_wizard);
    const QStringList codes = shownColumn(table, 1);
    const QStringList ticked{codes[0], codes[2], codes[5]};
    for (const QString& code : ticked)
        DRIVE(tickCode(table, code));
    DRIVE(click(nextButton(m_wizard)));
    QTRY_VERIFY(servicesPage(m_wizard)->isVisible());

    DRIVE(click(backButton(m_wizard)));
    QTRY_VERIFY(table->isVisible());
    if (latency > 0) {
        // Gone on to the filters while the list is still coming, and back.
        QVERIFY(!table->isEnabled());
        DRIVE(click(backButton(m_wizard)));
        DRIVE(goToStations(m_wizard));
    }
    QTRY_VERIFY_WITH_TIMEOUT(table->isEnabled() && table->model()->rowCount() > 0, 10000);
    // The first visit makes one request and the return from the services step a second. The slow
    // case leaves for the filters and comes back, which makes a third, even though the second was
    // still on its way.
    QCOMPARE(m_service.requestsFor("EstacaoLista").size(), std::size_t(latency > 0 ? 3 : 2));
    QCOMPARE(shownColumn(table, 1), rainfallCodes());
    for (int row = 0; row < table->model()->rowCount(); ++row)
        QCOMPARE(rowTicked(table, row), ticked.contains(shownColumn(table, 1)[row]));
    QVERIFY(nextButton(m_wizard)->isEnabled());
    // The blank after the digit matters: a count of 30 would also start with "3".
    QVERIFY2(child<QLabel>(m_wizard, "m_label_count")->text().startsWith(QStringLiteral("3 ")),
             qPrintable(child<QLabel>(m_wizard, "m_label_count")->text()));
    DRIVE(click(nextButton(m_wizard)));
    QTRY_VERIFY(servicesPage(m_wizard)->isVisible());
    // The ticks drawn in the table are not enough; the stations handed on after the reload have to
    // be the same three.
    DRIVE(expectDownloaded(ticked));
}

namespace {

// A station list that differs from its base class only in the kind of request it reports. The test
// below expects the wizard to refuse it as not sent.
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
    // Replaces the wizard opened by init(). No driving is needed afterwards, because this set
    // brings the wizard up on the station step.
    delete m_wizard;
    m_wizard = showWizard(&set);
    // Gone before the set it reads, however the test ends.
    const auto closeWizard = qScopeGuard([this] { delete m_wizard; });
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard));
    auto* status = child<QLabel>(m_wizard, "m_label_status");
    // The reason is looked for as contained text, since the status line has more words around it.
    QTRY_VERIFY(status->text().contains(Failure::of(FailureCause::NotSent).text()));
    QVERIFY(!status->movie());
    QVERIFY(!nextButton(m_wizard)->isEnabled());
    // Shows that the list was refused before anything went out, and not turned down by the
    // service.
    QVERIFY(m_service.requestsFor("EstacaoLista").empty());
}

void TestListStations::searchKeepsMatchingCodesAndNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("nothing") << QString();
    QTest::newRow("plain letters for an accented name") << QStringLiteral("sao");
    QTest::newRow("accented and upper case") << QString::fromUtf8("SÃO");
    QTest::newRow("cedilla left out") << QStringLiteral("poco");
    QTest::newRow("quote and accent") << QStringLiteral("sitio d'agua");
    QTest::newRow("code prefix") << QStringLiteral("999999");
    QTest::newRow("no station") << QStringLiteral("zzzz");
}

void TestListStations::searchKeepsMatchingCodesAndNames() {
    QFETCH(QString, typed);
    DRIVE(goToStations(m_wizard));
    QTableView* table = stationTable(m_wizard);
    QCOMPARE(searchField(m_wizard)->placeholderText(),
             translate(view::CONTEXT, view::LIST_STATIONS_SEARCH_PLACEHOLDER));
    QCOMPARE(searchField(m_wizard)->toolTip(), translate(view::CONTEXT, view::LIST_STATIONS_SEARCH_TOOLTIP));
    DRIVE(typeSearch(m_wizard, typed));

    // Expected from the stand-in's own stations, in the service's order.
    DemoStationFilter filter;
    filter.type = int(DemoStationType::Rainfall);
    QStringList expected;
    // Both sides are folded before they are compared, so case and accents do not count: "sao" and
    // "SÃO" give the same needle. The empty needle is contained in every text, so the row
    // "nothing" expects all stations.
    const QString needle = foldedForSearch(typed);
    for (const DemoStation* station : m_service.data().filterStations(filter)) {
        // A match in either the code or the name is enough, and a station matching both is still
        // listed once.
        if (foldedForSearch(QString::fromStdString(station->code)).contains(needle) ||
            foldedForSearch(QString::fromStdString(station->name)).contains(needle))
            expected << QString::fromStdString(station->code);
    }
    if (typed == QStringLiteral("sao") || typed == QStringLiteral("sitio d'agua"))
        QVERIFY(!expected.isEmpty()); // the case is worth its row
    QCOMPARE(shownColumn(table, 1), expected);
    // The count follows the search: when nothing matches, the text is "0 ticked, 0 shown".
    QCOMPARE(child<QLabel>(m_wizard, "m_label_count")->text(),
             QStringLiteral("0 ticked, %1 shown").arg(expected.size()));
}

void TestListStations::ticksSurviveTheSearchAndSelectAllTicksTheShown() {
    DRIVE(goToStations(m_wizard));
    QTableView* table = stationTable(m_wizard);
    const QStringList all = rainfallCodes();
    DRIVE(tickCode(table, all[0]));
    // Only the fixture stations: the first station is hidden, and stays ticked.
    DRIVE(typeSearch(m_wizard, QStringLiteral("999999")));
    const QStringList shown = shownColumn(table, 1);
    QVERIFY(!shown.isEmpty());
    QVERIFY(!shown.contains(all[0]));
    DRIVE(click(child<QPushButton>(m_wizard, "m_label_select_all")));
    for (int row = 0; row < table->model()->rowCount(); ++row)
        QVERIFY(rowTicked(table, row));
    // The hidden station counts as ticked. With three stations shown, the text would be "4 ticked,
    // 3 shown".
    QCOMPARE(child<QLabel>(m_wizard, "m_label_count")->text(),
             QStringLiteral("%1 ticked, %2 shown").arg(shown.size() + 1).arg(shown.size()));

    DRIVE(typeSearch(m_wizard, QString()));
    QCOMPARE(table->model()->rowCount(), all.size());
    QVERIFY(rowTicked(table, rowOfCode(table, all[0])));
    // With the search cleared, ticks are expected on the first station and on those that
    // select-all saw; a station hidden at that moment must have stayed unticked.
    for (const QString& code : all)
        QCOMPARE(rowTicked(table, rowOfCode(table, code)), code == all[0] || shown.contains(code));

    // Unselect all, like select all, acts on what is shown.
    DRIVE(typeSearch(m_wizard, shown.first()));
    DRIVE(click(child<QPushButton>(m_wizard, "m_label_unselect_all")));
    DRIVE(typeSearch(m_wizard, QString()));
    QVERIFY(!rowTicked(table, rowOfCode(table, shown.first())));

    DRIVE(click(nextButton(m_wizard)));
    // shown.mid(1) leaves out the station just unticked. all[0] was hidden during both bulk
    // actions and still has its own tick.
    QStringList expected = shown.mid(1);
    expected << all[0];
    DRIVE(expectDownloaded(expected));
}

void TestListStations::optionalColumnsFromTheHeaderMenu() {
    QTemporaryDir settingsFolder;
    // Column choices go to a file in the temporary folder, so the test neither depends on the
    // user's own settings nor changes them.
    UserSettings::setFile(settingsFolder.filePath(QStringLiteral("orvalis.conf")));
    DRIVE(goToStations(m_wizard));
    QTableView* table = stationTable(m_wizard);
    QHeaderView* header = table->horizontalHeader();
    const int altitude =
        9; // ticks, code, name, then river, state, city, operator, latitude, longitude, altitude
    const QString altitudeCaption = translate(m_set.translationContext(), "VEZ_LIST_INFO_COL_ALTITUDE");
    // Ties the fixed index 9 to its caption. If a detail column is added or moved, this fails
    // first and says why.
    QCOMPARE(table->model()->headerData(altitude, Qt::Horizontal).toString(), altitudeCaption);
    for (int column = 3; column < table->model()->columnCount(); ++column)
        QVERIFY(header->isSectionHidden(column));

    DRIVE(withColumnMenu(table, [&](QMenu* menu) {
        // The stand-in sends every detail but the drainage area, which only flow stations have.
        QCOMPARE(menu->actions().size(), 7);
        QAction* action = actionNamed(menu, altitudeCaption);
        QVERIFY(action && action->isCheckable() && !action->isChecked());
        action->trigger();
    }));
    QVERIFY(!header->isSectionHidden(altitude));
    // The neighbouring column has to stay hidden, which would catch an action that switches the
    // wrong section.
    QVERIFY(header->isSectionHidden(altitude - 1));

    // Numbers sort as numbers, not as texts.
    DRIVE(clickHeader(table, altitude));
    // As texts, "1000" would come before "200"; turned into numbers, such an order is seen to be
    // wrong.
    std::vector<double> values;
    for (const QString& text : shownColumn(table, altitude))
        values.push_back(text.toDouble());
    // Either direction is accepted, since the test is about comparing numbers and not about which
    // way the first click sorts.
    QVERIFY(std::is_sorted(values.begin(), values.end()) || std::is_sorted(values.rbegin(), values.rend()));
    // If all values were equal, the check above would hold in any order and prove nothing.
    QVERIFY(values.front() != values.back());

    // Remembered: the next wizard shows it too, until it is switched off.
    delete m_wizard;
    m_wizard = showWizard(&m_set);
    DRIVE(goToStations(m_wizard));
    // The old table went with its wizard, so the pointer has to be fetched anew.
    table = stationTable(m_wizard);
    QVERIFY(!table->horizontalHeader()->isSectionHidden(altitude));
    DRIVE(withColumnMenu(table, [&](QMenu* menu) { actionNamed(menu, altitudeCaption)->trigger(); }));
    QVERIFY(table->horizontalHeader()->isSectionHidden(altitude));
    // Switching the last optional column off leaves the stored list empty, so a later wizard has
    // none to show.
    QVERIFY(UserSettings().stationColumns().isEmpty());
    // Takes the settings off the file before settingsFolder removes it at the end of the test.
    UserSettings::setFile(QString());
}

// Each row gives the text for one and for two ticks, because a language may change the word:
// Portuguese has "1 marcada" but "2 marcadas". The %1 is filled in the test with the number of
// rows in the table.
void TestListStations::countInEachLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    QTest::newRow("pt_BR") << "pt_BR" << QString::fromUtf8("1 marcada, %1 exibidas")
                           << QString::fromUtf8("2 marcadas, %1 exibidas");
    QTest::newRow("en_US") << "en_US"
                           << "1 ticked, %1 shown"
                           << "2 ticked, %1 shown";
    QTest::newRow("de_DE") << "de_DE"
                           << "1 markiert, %1 angezeigt"
                           << "2 markiert, %1 angezeigt";
}

void TestListStations::countInEachLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, one);
    QFETCH(QString, two);
    QVERIFY(loadTranslationPackage(locale));
    // The wizard from init() was built in English, so a new one is opened after the language has
    // changed.
    delete m_wizard;
    m_wizard = showWizard(&m_set);
    DRIVE(goToStations(m_wizard));
    QTableView* table = stationTable(m_wizard);
    const int rows = table->model()->rowCount();
    DRIVE(clickRowBox(table, 0));
    QCOMPARE(child<QLabel>(m_wizard, "m_label_count")->text(), one.arg(rows));
    DRIVE(clickRowBox(table, 1));
    QCOMPARE(child<QLabel>(m_wizard, "m_label_count")->text(), two.arg(rows));
    // A caption beginning with "LIST_" would be the bare translation key, a sign that the text was
    // not translated.
    QVERIFY(!child<QToolButton>(m_wizard, "m_button_export")->text().startsWith(QStringLiteral("LIST_")));
    QVERIFY(loadTranslationPackage(QStringLiteral("en_US")));
}

void TestListStations::exportWritesShownOrTicked_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("shown as CSV") << "stations.csv" << false;
    QTest::newRow("ticked as CSV") << "stations.csv" << true;
    QTest::newRow("shown as GeoJSON") << "stations.geojson" << false;
    QTest::newRow("ticked as GeoJSON") << "stations.geojson" << true;
}

void TestListStations::exportWritesShownOrTicked() {
    QFETCH(QString, file);
    QFETCH(bool, ticked);
    DRIVE(goToStations(m_wizard));
    QTableView* table = stationTable(m_wizard);
    const QStringList all = rainfallCodes();
    // This station is ticked and then hidden by the search, so the ticked and the shown stations
    // have nothing in common. An export that took the wrong set would write the wrong code.
    DRIVE(tickCode(table, all[3]));
    // Shown: the station whose name needs escaping.
    DRIVE(typeSearch(m_wizard, QStringLiteral("ponte <velha>")));
    QCOMPARE(shownColumn(table, 1), QStringList{QString::fromLatin1(kDemoFixtureEscapedName)});
    const QString name = shownColumn(table, 2).first();

    QTemporaryDir folder;
    const QString path = folder.filePath(file);
    // Answers the next file dialog in advance, so the export runs without anyone choosing a file.
    FolderDialog::setNextAnswer(path);
    QMenu* menu = child<QToolButton>(m_wizard, "m_button_export")->menu();
    QVERIFY(menu);
    // Found by object name, which stays the same in any language, unlike the caption.
    auto* action = menu->findChild<QAction*>(ticked ? QStringLiteral("m_action_export_ticked")
                                                    : QStringLiteral("m_action_export_shown"));
    QVERIFY(action);
    // The export has to be finished when trigger() returns, as the file is opened right after it
    // without waiting.
    action->trigger();
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    const QString code = ticked ? all[3] : QString::fromLatin1(kDemoFixtureEscapedName);
    if (file.endsWith(QStringLiteral(".csv"))) {
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 3); // header, the station, the empty rest after the last line end
        QVERIFY2(lines[0].startsWith("Altitude,BaciaCodigo,Codigo,"), lines[0].constData());
        QVERIFY(lines[1].contains("," + code.toUtf8() + ","));
        if (!ticked) {
            // In CSV a quoted field doubles the quotes inside it: a name like A "B" is written as
            // "A ""B""". The check takes in the commas around the field, so the quotes have to
            // enclose the whole name.
            QString quoted = name;
            quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            QVERIFY2(lines[1].contains(",\"" + quoted.toUtf8() + "\","), lines[1].constData());
        }
    } else {
        // A file that is not valid JSON, or has no features, gives an empty array here, so the
        // size check below fails in a plain way.
        const QJsonArray features =
            QJsonDocument::fromJson(bytes).object().value(QStringLiteral("features")).toArray();
        QCOMPARE(features.size(), 1);
        const QJsonObject feature = features[0].toObject();
        QCOMPARE(
            feature.value(QStringLiteral("properties")).toObject().value(QStringLiteral("Codigo")).toString(),
            code);
        QCOMPARE(
            feature.value(QStringLiteral("geometry")).toObject().value(QStringLiteral("type")).toString(),
            QStringLiteral("Point"));
        // name was read from the shown row; the ticked station is another one, so its name is not
        // compared.
        if (!ticked)
            QCOMPARE(feature.value(QStringLiteral("properties"))
                         .toObject()
                         .value(QStringLiteral("Nome"))
                         .toString(),
                     name);
    }
}

void TestListStations::numbersInTheLocale_data() {
    addLocaleRows();
}

// Latitude, longitude, altitude and area in the locale's digits in the table, sorted as numbers; the
// export keeps the service's text.
void TestListStations::numbersInTheLocale() {
    QFETCH(QString, locale);
    // A default-constructed QLocale is a copy of the current default, so it has to be taken before
    // the next line changes that default.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    QTemporaryDir settingsFolder;
    UserSettings::setFile(settingsFolder.filePath(QStringLiteral("orvalis.conf")));
    const QStringList fields{QStringLiteral("Latitude"), QStringLiteral("Longitude"),
                             QStringLiteral("Altitude"), QStringLiteral("AreaDrenagem")};
    // Stored before the wizard is built, so that it opens with these four columns already shown.
    UserSettings().setStationColumns(fields);
    const auto restore = qScopeGuard([&] {
        QLocale::setDefault(before);
        UserSettings::setFile(QString());
    });
    delete m_wizard;
    // The flow set, because the drainage area is one of the four fields and rainfall stations have
    // none.
    m_wizard = showWizard(&m_flowSet);
    DRIVE(goToStations(m_wizard));
    QTableView* table = stationTable(m_wizard);
    const int first = 7; // ticks, code, name, river, state, city, operator, then the four numbers
    for (int column = first; column < first + fields.size(); ++column)
        QVERIFY(!table->horizontalHeader()->isSectionHidden(column));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stations.csv"));
    FolderDialog::setNextAnswer(path);
    child<QToolButton>(m_wizard, "m_button_export")
        ->menu()
        ->findChild<QAction*>(QStringLiteral("m_action_export_shown"))
        ->trigger();
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    const QList<QByteArray> header = lines[0].trimmed().split(',');
    // The service's text by code and field (none of these fields is quoted).
    QMap<QString, QMap<QString, QString>> service;
    // Starts after the header. The empty piece behind the last line end has a single value and is
    // skipped, as is a line whose quoted text contains a comma. A station lost that way is not
    // overlooked: its text is then missing and the check for an empty text below fails.
    for (int line = 1; line < lines.size(); ++line) {
        const QList<QByteArray> values = lines[line].trimmed().split(',');
        if (values.size() != header.size())
            continue;
        QMap<QString, QString>& station = service[QString::fromUtf8(values[header.indexOf("Codigo")])];
        for (const QString& field : fields)
            station[field] = QString::fromUtf8(values[header.indexOf(field.toUtf8())]);
    }
    const QLocale shownIn(locale);
    const QStringList codes = shownColumn(table, 1);
    QVERIFY(codes.size() > 3);
    int withDecimals = 0;
    for (int column = first; column < first + fields.size(); ++column) {
        const QStringList shown = shownColumn(table, column);
        for (int row = 0; row < codes.size(); ++row) {
            const QString text = service.value(codes[row]).value(fields[column - first]);
            QVERIFY2(!text.isEmpty(), qPrintable(codes[row]));
            bool ok = false;
            // The shown text is read with the locale and the exported one with the C rules, and
            // both have to give the same number: "-12,5" in German against "-12.5".
            QCOMPARE(shownIn.toDouble(shown[row], &ok), text.toDouble());
            QVERIFY2(ok, qPrintable(shown[row]));
            const int point = text.indexOf(QLatin1Char('.'));
            if (point >= 0) {
                ++withDecimals;
                // As many decimals as the service gave, after the locale's decimal sign.
                QCOMPARE(shown[row].mid(shown[row].lastIndexOf(shownIn.decimalPoint()) + 1),
                         text.mid(point + 1));
            }
        }
    }
    // Without one value that has decimals, the comparison in the branch above would never have
    // run.
    QVERIFY(withDecimals > 0);
    // Sorted as numbers.
    DRIVE(clickHeader(table, first));
    std::vector<double> latitudes;
    for (const QString& text : shownColumn(table, first))
        latitudes.push_back(shownIn.toDouble(text));
    QVERIFY(std::is_sorted(latitudes.begin(), latitudes.end()) ||
            std::is_sorted(latitudes.rbegin(), latitudes.rend()));
    // Equal latitudes would count as sorted in any order, so at least two different ones are
    // needed.
    QVERIFY(latitudes.front() != latitudes.back());
}

// In a wide window the name takes the width the other columns leave; each of them is as wide as its
// values and caption, the last one included.
void TestListStations::nameTakesTheSpareWidth() {
    QTemporaryDir settingsFolder;
    UserSettings::setFile(settingsFolder.filePath(QStringLiteral("orvalis.conf")));
    UserSettings().setStationColumns({QStringLiteral("Altitude"), QStringLiteral("Latitude")});
    const auto restore = qScopeGuard([] { UserSettings::setFile(QString()); });
    delete m_wizard;
    m_wizard = showWizard(&m_set);
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard));
    m_wizard->resize(1200, m_wizard->height());
    DRIVE(goToStations(m_wizard));
    QTableView* table = stationTable(m_wizard);
    // QTableView makes sizeHintForColumn() protected, while in QAbstractItemView it is public;
    // going through the base class allows the call.
    const QAbstractItemView* view = table;
    QHeaderView* header = table->horizontalHeader();
    const int name = 2;
    int shownWidth = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        shownWidth += header->sectionSize(column);
        if (column == name)
            continue;
        // The name column was skipped above. The others are as wide as the wider of their cell
        // contents and their caption, so neither is cut and none takes spare room.
        QCOMPARE(header->sectionSize(column),
                 std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column)));
    }
    QVERIFY(!header->stretchLastSection());
    // More than 100 pixels beyond its own need shows that the name really took the spare width of
    // the widened window.
    QVERIFY(header->sectionSize(name) > view->sizeHintForColumn(name) + 100);
    // The visible sections add up to the viewport exactly: a smaller sum would leave a gap at the
    // right, a larger one would need the horizontal scroll bar.
    QCOMPARE(shownWidth, table->viewport()->width());
    QVERIFY(!table->horizontalScrollBar()->isVisible());
}

void TestListStations::mapWithoutItsPluginSaysWhere_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("broken");     // a file where the plugin should be that is none
    QTest::addColumn<bool>("remembered"); // the map was shown last time: asked for on entering the step
    QTest::addColumn<QString>("message");
    QTest::newRow("pt_BR") << "pt_BR" << false << false
                           << QString::fromUtf8(
                                  "O mapa é uma parte opcional do programa e vem com o pacote orvalis-map.");
    QTest::newRow("en_US")
        << "en_US" << false << false
        << "The map is an optional part of the program and comes with the package orvalis-map.";
    QTest::newRow("de_DE")
        << "de_DE" << false << false
        << "Die Karte ist ein optionaler Teil des Programms und kommt mit dem Paket orvalis-map.";
    QTest::newRow("en_US remembered")
        << "en_US" << false << true
        << "The map is an optional part of the program and comes with the package orvalis-map.";
    // Ends with the colon because the rest depends on the run; the test compares the beginning and
    // then looks for the folder's path.
    QTest::newRow("en_US broken") << "en_US" << true << false
                                  << "The map (package orvalis-map) could not be loaded: ";
}

// The message sits above the table and the page keeps its layout: no scroll bar around the page, the
// table scrolls its own rows, the search field and the links stay in sight, the package name whole.
void TestListStations::mapWithoutItsPluginSaysWhere() {
    QFETCH(QString, locale);
    QFETCH(bool, broken);
    QFETCH(bool, remembered);
    QFETCH(QString, message);
    QTemporaryDir plugins;
    // The folder stays empty in the plain case, so there is no plugin to find. Here it gets a file
    // with the plugin's name that cannot be loaded as a library.
    if (broken) {
        QFile file(plugins.filePath(QStringLiteral("orvalis_map.so")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a plugin\n");
    }
    // Set before the new wizard is built, so that the search for the plugin goes to this folder
    // and not to an installed one.
    qputenv("ORVALIS_MAP_PLUGIN_DIR", QFile::encodeName(plugins.path()));
    QTemporaryDir settingsFolder;
    UserSettings::setFile(settingsFolder.filePath(QStringLiteral("orvalis.conf")));
    UserSettings().setStationMapShown(remembered);
    const auto restore = qScopeGuard([] {
        qunsetenv("ORVALIS_MAP_PLUGIN_DIR");
        UserSettings::setFile(QString());
        loadTranslationPackage(QStringLiteral("en_US"));
    });
    QVERIFY(loadTranslationPackage(locale));
    delete m_wizard;
    m_wizard = showWizard(&m_set);
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard));
    // Kept from before the message appears, to show later that the window did not grow to fit it.
    const int width = m_wizard->width();
    DRIVE(goToStations(m_wizard));
    auto* button = child<QToolButton>(m_wizard, "m_button_map");
    auto* label = child<QLabel>(m_wizard, "m_label_map_unavailable");
    // A remembered map is asked for on entering the step, so the message has to come without a
    // click. Otherwise it must stay away until the button is pressed.
    if (!remembered) {
        QVERIFY(!label->isVisible());
        DRIVE(click(button));
    }
    QTRY_VERIFY(label->isVisible());
    // The package's hyphen is a non-breaking one on the screen.
    const QString text = QString(label->text()).replace(QChar(0x2011), QLatin1Char('-'));
    if (broken) {
        QVERIFY2(text.startsWith(message), qPrintable(text));
        QVERIFY2(text.contains(plugins.path()), qPrintable(text));
    } else {
        QCOMPARE(text, message);
    }
    // Selected and copied with the label's menu, the package name is the one apt knows.
    label->setSelection(0, label->text().size());
    QApplication::clipboard()->clear();
    bool copied = false;
    // Queued before the event for the same reason as in withColumnMenu(): the menu is handled
    // while it is open, and closing it lets sendEvent() return.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
            // Looked up by the object name that Qt gives the copy action, because its caption
            // depends on the language.
            if (action->objectName() == QLatin1String("edit-copy")) {
                action->trigger();
                copied = true;
            }
        }
        if (menu)
            menu->close();
    });
    const QPoint at = label->rect().center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, label->mapToGlobal(at));
    QApplication::sendEvent(label, &menuEvent);
    QTRY_VERIFY(copied);
    // text has the plain hyphen put back, so a clipboard that kept the non-breaking one would fail
    // here.
    QTRY_COMPARE(QApplication::clipboard()->text(), text);
    // The button must not stay pressed when no map came up. The stored choice also stays as it
    // was, so a map shown last time is asked for again next time.
    QVERIFY(!button->isChecked());
    QVERIFY(!stationMap(m_wizard));
    QCOMPARE(UserSettings().stationMapShown(), remembered);
    // Gives layout changes still in the queue time to happen before sizes and positions are
    // measured.
    QTest::qWait(50);
    QCOMPARE(m_wizard->width(), width);
    QTableView* table = stationTable(m_wizard);
    QVERIFY(table->isEnabled());

    auto* page = m_wizard->findChild<QScrollArea*>(QStringLiteral("m_scroll_area"));
    QVERIFY(!page->verticalScrollBar()->isVisible());
    QVERIFY(table->verticalScrollBar()->isVisible());
    for (QWidget* widget :
         {static_cast<QWidget*>(searchField(m_wizard)), static_cast<QWidget*>(label),
          static_cast<QWidget*>(table->horizontalHeader()), child<QWidget>(m_wizard, "m_label_select_all"),
          child<QWidget>(m_wizard, "m_label_unselect_all")}) {
        // The widget's rectangle in the coordinates of the page's viewport. contains() asks for
        // the whole of it, so a widget partly scrolled out of sight fails too.
        const QRect shown(widget->mapTo(page->viewport(), QPoint(0, 0)), widget->size());
        QVERIFY2(widget->isVisible() && page->viewport()->rect().contains(shown),
                 qPrintable(widget->objectName()));
    }
    QVERIFY2(label->height() >= label->heightForWidth(label->width()), "the message is cut");
    // Laid out as the label lays it out: the package name never broken at its hyphen.
    QTextDocument document;
    // Font, margin and width are those of the label, so that the lines break in the same places as
    // on the screen.
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    document.setPlainText(label->text());
    document.setTextWidth(label->contentsRect().width());
    // Asking for the size makes the document lay itself out; the line counts read below depend on
    // that.
    document.size();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            // A wrapped line keeps the blank it was broken at, so it is trimmed before its end is
            // looked at. A name broken at its hyphen would leave a line ending in "orvalis-", with
            // either kind of hyphen.
            const QString shown = block.text().mid(line.textStart(), line.textLength()).trimmed();
            QVERIFY2(!shown.endsWith(QStringLiteral("orvalis-")) &&
                         !shown.endsWith(QStringLiteral("orvalis\u2011")),
                     qPrintable(shown));
        }
    }
}

// Supplies main() with the application object and runs the private slots. The class with Q_OBJECT
// is defined in this source file and not in a header, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestListStations)
#include "tst_liststations.moc"
