// Filter groups and the filter step against the stand-in service: the cascade of requests, the
// state that lets the user go on, and the values handed to the station search.
#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "download/DownloadWizard.h"
#include "model/WebServiceSet.h"
#include "net/Failure.h"
#include "services/WebServiceSetVEZ.h"
#include "support/TestService.h"
#include "wizard/WebServiceListInputGroupWidget.h"
#include "wizard/WebServiceSetFilterWidget.h"
#include "wizard/WebServiceSetupWidget.h"

#include "GuiDriving.h"
#include "WizardDriver.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {

// Checks the filter groups, first alone and then inside the setup wizard, against a local test
// service whose faults and request log the tests control. Choosing an entry in one list asks the
// service for the list below it; the tests read the combo boxes, the group's complete or
// incomplete state and its parameters, and compare them with the service's data and log. The
// service is shared, so it is started, freed of faults and given an empty log before each test.
// Faults must be set before a group is built, since a group starts asking without being shown.
constexpr int NetworkTimeout = 10000;
// Shares a column with the DemoFault values: it is tested for before the number is cast to
// DemoFault.
constexpr int ServiceDown = -1;

// List ids run on across the groups: 1 basin, 2 sub-basin, 3 river, 4 state, 5 city, 6 entity.
// That is why the same lookup works on a single group and on the whole wizard. An id the parent
// does not hold gives nullptr.
QComboBox* combo(QWidget* parent, int listId) {
    return parent->findChild<QComboBox*>(QStringLiteral("m_combo_box_%1").arg(listId));
}

QStringList items(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Codes are numbers in the demo data but strings in the request log and in ParameterMap; this
// gives the plain decimal form both use, so 7 becomes "7".
std::string text(int number) {
    return std::to_string(number);
}

// Keeps the order of the data, which the tests rely on: front() is the sub-basin expected at combo
// box item 1, just below the "all" entry at item 0. A basin without sub-basins gives an empty
// vector, on which front() must not be called.
std::vector<const DemoSubBasin*> subBasinsOf(const DemoData& data, int basin) {
    std::vector<const DemoSubBasin*> result;
    for (const DemoSubBasin& subBasin : data.subBasins()) {
        if (subBasin.basinCode == basin)
            result.push_back(&subBasin);
    }
    return result;
}

std::vector<const DemoRiver*> riversOf(const DemoData& data, int subBasin) {
    std::vector<const DemoRiver*> result;
    for (const DemoRiver& river : data.rivers()) {
        if (river.subBasinCode == subBasin)
            result.push_back(&river);
    }
    return result;
}

QStringList operations(const std::vector<DemoRequest>& requests) {
    QStringList names;
    for (const DemoRequest& request : requests)
        names << QString::fromStdString(request.operation);
    return names;
}

// Callers use fixed places in the result: 0 is the basin group, 1 the state group, 2 the entity
// group. The lookup starts at the filter page, so group boxes of other wizard pages are not picked
// up.
QList<QGroupBox*> filterBoxes(WebServiceSetupWidget& wizard) {
    auto* page = wizard.findChild<WebServiceSetFilterWidget*>();
    QList<QGroupBox*> boxes;
    for (auto* group : page->findChildren<WebServiceListInputGroupWidget*>())
        boxes << group->findChild<QGroupBox*>(QStringLiteral("m_group_box"));
    std::sort(boxes.begin(), boxes.end(), [](QGroupBox* a, QGroupBox* b) { return a->y() < b->y(); });
    return boxes;
}

} // namespace

// Makes the map usable as a test data column; addColumn and QFETCH need its type known to the
// meta-object system.
Q_DECLARE_METATYPE(ParameterMap)

class TestFilterGroup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cascadeStopsAtAllUntilChosen();
    void allEntryInEachLanguage_data();
    void allEntryInEachLanguage();
    void choosingAnotherBasinReloadsInOrder();
    void uncheckedGroupGivesListDefaults_data();
    void uncheckedGroupGivesListDefaults();
    void listWithoutItemsKeepsCheckedGroupUnset_data();
    void listWithoutItemsKeepsCheckedGroupUnset();
    void failedListShowsWhyAndAsksAgain_data();
    void failedListShowsWhyAndAsksAgain();
    void tickingTheGroupAsksFailedListsAgain();
    void checkBoxClickReportsOnce();
    void collapseHidesRowsAndExpandShowsThem();

    void nextFollowsTheGroups();
    void leavingTheStepHandsValuesToTheStationSearch_data();
    void leavingTheStepHandsValuesToTheStationSearch();
    void reportsAfterLeavingLeaveNextAlone();
    void filterStepInEachLanguage_data();
    void filterStepInEachLanguage();

private:
    std::vector<DemoRequest> waitForRequests(const std::string& operation, size_t count);

    TestService m_service;
    // Handed to each wizard on construction. It is a member so that it outlives the wizards, which
    // are locals of the tests.
    QWidget m_mainWidget;
};

void TestFilterGroup::initTestCase() {
    QVERIFY2(m_service.start(), "stand-in service did not start");
    // The first basins must each lead to rivers for the cascade to run through.
    const DemoData& data = m_service.data();
    QVERIFY(data.basins().size() >= 2);
    // Both basins are checked because the tests use combo box items 0 and 1, then call front() on
    // their sub-basins and rivers without looking for an empty list.
    for (int i = 0; i < 2; ++i) {
        const auto subBasins = subBasinsOf(data, data.basins()[i].code);
        QVERIFY(!subBasins.empty());
        QVERIFY(!riversOf(data, subBasins.front()->code).empty());
    }
}

void TestFilterGroup::init() {
    // Puts back the default after a test that loaded another locale, such as
    // filterStepInEachLanguage().
    loadTranslationPackage(QStringLiteral("en_US"));
    QVERIFY(m_service.start()); // again, after a test that took it down
    m_service.service().clearFaults();
    m_service.clearRequests();
}

// The guard is for a test that ended, perhaps on a failed check, while the service was still down.
void TestFilterGroup::cleanup() {
    if (m_service.isRunning())
        m_service.service().clearFaults();
}

// Waits for at least count requests of that operation since the log was last cleared. Running out
// of time is not reported: the caller gets what has arrived and its own comparison shows the
// difference. Arrival of a request does not mean the widget has its answer yet, so callers that
// need the answer wait for the widget as well.
std::vector<DemoRequest> TestFilterGroup::waitForRequests(const std::string& operation, size_t count) {
    static_cast<void>(
        QTest::qWaitFor([&] { return m_service.requestsFor(operation).size() >= count; }, NetworkTimeout));
    return m_service.requestsFor(operation);
}

void TestFilterGroup::cascadeStopsAtAllUntilChosen() {
    WebServiceSetVEZ set(0);
    WebServiceListInputGroupWidget group(set.groups()[0], set.translationContext());
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    // The sub-basins are the last list asked for without a user choice, so once they are in, the
    // starting state is complete.
    QTRY_VERIFY_WITH_TIMEOUT(combo(&group, 2)->count() > 0, NetworkTimeout);

    const DemoData& data = m_service.data();
    const DemoBasin& basin = data.basins().front();
    const DemoSubBasin* subBasin = subBasinsOf(data, basin.code).front();
    const DemoRiver* river = riversOf(data, subBasin->code).front();
    const QString allSubBasins = translate(set.translationContext(), "VEZ_LIST_INPUT_INFO_SUB_BASIN_ALL");
    const QString allRivers = translate(set.translationContext(), "VEZ_LIST_INPUT_INFO_RIVER_ALL");

    // The sub-basins start at "all": the whole basin, and no river list to wait for.
    QTest::qWait(100);
    // The pause above gives a wrong river request time to arrive; comparing the full log then
    // shows that only two lists were asked for.
    std::vector<DemoRequest> requests = m_service.requests();
    QCOMPARE(operations(requests), (QStringList{QStringLiteral("Bacia"), QStringLiteral("SubBacia")}));
    QVERIFY(requests[0].parameters.empty());
    QCOMPARE(requests[1].parameter("iBacia"), text(basin.code));
    QCOMPARE(combo(&group, 1)->count(), int(data.basins().size()));
    QCOMPARE(combo(&group, 1)->itemText(0),
             QString::fromStdString(basin.name + " (" + text(basin.code) + ")"));
    QCOMPARE(combo(&group, 1)->currentIndex(), 0);
    QStringList subBasinNames{allSubBasins};
    for (const DemoSubBasin* each : subBasinsOf(data, basin.code))
        subBasinNames << QString::fromStdString(each->name);
    QCOMPARE(items(combo(&group, 2)), subBasinNames);
    QCOMPARE(combo(&group, 2)->currentIndex(), 0);
    QVERIFY(combo(&group, 2)->isEnabled());
    QCOMPARE(combo(&group, 3)->count(), 0);
    QVERIFY(!combo(&group, 3)->isEnabled());
    QVERIFY(!group.findChild<QLabel*>(QStringLiteral("m_label_loading_3"))->isVisible());
    // With nothing chosen but the first basin the group is complete: "all" is passed on as 0 for
    // the sub-basin, and the river, not loaded, falls back to 0 too.
    QVERIFY(group.isConfigurationSet());
    QCOMPARE(group.parameters(),
             (ParameterMap{{"iBacia", text(basin.code)}, {"iSubBacia", "0"}, {"iRio", "0"}}));

    // A sub-basin chosen: its rivers come, starting at "all".
    DRIVE(driver::chooseComboItem(combo(&group, 2), 1));
    QTRY_VERIFY_WITH_TIMEOUT(combo(&group, 3)->count() > 0, NetworkTimeout);
    requests = m_service.requestsFor("Rio");
    QCOMPARE(requests.size(), size_t(1));
    QCOMPARE(requests[0].parameter("iSubBacia"), text(subBasin->code));
    QCOMPARE(combo(&group, 3)->itemText(0), allRivers);
    // Item 0 is "all", so the first river is item 1, shown as its name with the jurisdiction in
    // brackets.
    QCOMPARE(combo(&group, 3)->itemText(1),
             QString::fromStdString(river->name + " [" + river->jurisdiction + "]"));
    for (int id = 1; id <= 3; ++id) {
        QVERIFY(combo(&group, id)->isEnabled());
        QVERIFY(!group.findChild<QLabel*>(QStringLiteral("m_label_loading_%1").arg(id))->isVisible());
    }
    QCOMPARE(
        group.parameters(),
        (ParameterMap{{"iBacia", text(basin.code)}, {"iSubBacia", text(subBasin->code)}, {"iRio", "0"}}));
    DRIVE(driver::chooseComboItem(combo(&group, 3), 1));
    QCOMPARE(group.parameters(), (ParameterMap{{"iBacia", text(basin.code)},
                                               {"iSubBacia", text(subBasin->code)},
                                               {"iRio", text(river->code)}}));

    // Back to "all": the river list empties and waits.
    DRIVE(driver::chooseComboItem(combo(&group, 2), 0));
    // Tested without waiting: emptying the river list needs no answer from the service. The river
    // chosen before must not linger in the parameters, so iRio is 0 again.
    QCOMPARE(combo(&group, 3)->count(), 0);
    QVERIFY(!combo(&group, 3)->isEnabled());
    QVERIFY(group.isConfigurationSet());
    QCOMPARE(group.parameters(),
             (ParameterMap{{"iBacia", text(basin.code)}, {"iSubBacia", "0"}, {"iRio", "0"}}));

    QCOMPARE(group.findChild<QGroupBox*>(QStringLiteral("m_group_box"))->title(),
             translate("SERVICES_VEZ", "VEZ_LIST_INPUT_INFO_GROUP_BASIN_TITLE"));
    QCOMPARE(group.findChild<QLabel*>(QStringLiteral("m_label_name_2"))->text(),
             translate("SERVICES_VEZ", "VEZ_LIST_INPUT_INFO_SUB_BASIN_FORM_NAME") + QStringLiteral(":"));
}

void TestFilterGroup::allEntryInEachLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("list"); // 2 sub-basins, 3 rivers, 5 cities
    QTest::addColumn<QString>("expected");
    // Each agrees with its list's noun: in Portuguese "sub-bacia" is feminine, "rio" and "município"
    // masculine.
    const std::pair<const char*, std::vector<const char*>> rows[] = {
        {"pt_BR", {"(todas)", "(todos)", "(todos)"}},
        {"en_US", {"(all)", "(all)", "(all)"}},
        {"de_DE", {"(alle)", "(alle)", "(alle)"}},
    };
    const int lists[] = {2, 3, 5};
    // Three locales times three lists make nine rows, with names such as "pt_BR list 2". The texts
    // stand in the same order as lists, so index 1 is the river entry in each.
    for (const auto& [locale, texts] : rows) {
        for (int i = 0; i < 3; ++i)
            QTest::addRow("%s list %d", locale, lists[i])
                << QString::fromLatin1(locale) << lists[i] << QString::fromUtf8(texts[size_t(i)]);
    }
}

void TestFilterGroup::allEntryInEachLanguage() {
    QFETCH(QString, locale);
    QFETCH(int, list);
    QFETCH(QString, expected);
    QVERIFY(loadTranslationPackage(locale));
    // Runs on each way out, including the early return of a failed check.
    const auto restore = qScopeGuard([] { loadTranslationPackage(QStringLiteral("en_US")); });
    WebServiceSetVEZ set(0);
    // Sub-basins and rivers below the basins, the cities below the states.
    WebServiceListInputGroupWidget group(set.groups()[list == 5 ? 1 : 0], set.translationContext());
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    // For list 3 the wait is on list 2, since the rivers are not asked for yet; lists 2 and 5 fill
    // without a choice and are waited for directly.
    QTRY_VERIFY_WITH_TIMEOUT(combo(&group, list == 3 ? 2 : list)->count() > 0, NetworkTimeout);
    if (list == 3) {
        // The rivers come once a sub-basin is chosen.
        DRIVE(driver::chooseComboItem(combo(&group, 2), 1));
        QTRY_VERIFY_WITH_TIMEOUT(combo(&group, 3)->count() > 0, NetworkTimeout);
    }
    QCOMPARE(combo(&group, list)->itemText(0), expected);
    QVERIFY(group.isConfigurationSet());
    if (list == 5) {
        // "All cities" leaves the city out, as an unchecked group does: the station list's own default.
        const ParameterMap& parameters = group.parameters();
        QVERIFY(parameters.count("iEstado") == 1);
        QVERIFY(parameters.count("iMunicipio") == 0);
    }
}

void TestFilterGroup::choosingAnotherBasinReloadsInOrder() {
    WebServiceSetVEZ set(0);
    WebServiceListInputGroupWidget group(set.groups()[0], set.translationContext());
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QTRY_VERIFY_WITH_TIMEOUT(combo(&group, 2)->count() > 0, NetworkTimeout);
    // Fills the river list first, so that its emptying after the change of basin can be seen.
    DRIVE(driver::chooseComboItem(combo(&group, 2), 1));
    QTRY_VERIFY_WITH_TIMEOUT(combo(&group, 3)->count() > 0, NetworkTimeout);
    QTRY_VERIFY(group.isConfigurationSet());
    m_service.clearRequests();

    QComboBox* basins = combo(&group, 1);
    DRIVE(driver::chooseComboItem(basins, 1));
    QCOMPARE(basins->currentIndex(), 1);
    // The river list empties at once, the sub-basins are loading again; the basin alone is enough.
    QCOMPARE(combo(&group, 3)->count(), 0);
    QCOMPARE(combo(&group, 2)->count(), 0);
    QVERIFY(!combo(&group, 2)->isEnabled());
    QVERIFY(group.findChild<QLabel*>(QStringLiteral("m_label_loading_2"))->isVisible());
    QVERIFY(group.isConfigurationSet());

    const DemoData& data = m_service.data();
    const DemoBasin& basin = data.basins()[1];
    const DemoSubBasin* subBasin = subBasinsOf(data, basin.code).front();
    QTRY_VERIFY_WITH_TIMEOUT(combo(&group, 2)->count() > 0, NetworkTimeout);
    QTest::qWait(100);
    const std::vector<DemoRequest> requests = m_service.requests();
    // One request and no more: the basin list is not fetched again, and no rivers are asked for
    // because the new sub-basin list starts at "all".
    QCOMPARE(operations(requests), (QStringList{QStringLiteral("SubBacia")}));
    QCOMPARE(requests[0].parameter("iBacia"), text(basin.code));
    QCOMPARE(combo(&group, 2)->itemText(1), QString::fromStdString(subBasin->name));
    QVERIFY(!combo(&group, 3)->isEnabled());
    QVERIFY(group.isConfigurationSet());
    QCOMPARE(group.parameters().at("iBacia"), text(basin.code));
    QCOMPARE(group.parameters().at("iRio"), std::string("0"));
}

// The expected maps are what a group passes on when its box is unticked: 0 for each field whose
// list has a default, and no entry at all for the others.
void TestFilterGroup::uncheckedGroupGivesListDefaults_data() {
    QTest::addColumn<int>("groupIndex");
    QTest::addColumn<ParameterMap>("expected");
    QTest::newRow("basin") << 0 << ParameterMap{{"iBacia", "0"}, {"iSubBacia", "0"}, {"iRio", "0"}};
    // Neither the state nor the city list has a default for the exported field.
    QTest::newRow("states") << 1 << ParameterMap{};
    QTest::newRow("entities") << 2 << ParameterMap{{"iEntidade", "0"}};
}

void TestFilterGroup::uncheckedGroupGivesListDefaults() {
    QFETCH(int, groupIndex);
    QFETCH(ParameterMap, expected);
    WebServiceSetVEZ set(0);
    WebServiceListInputGroupWidget group(set.groups()[size_t(groupIndex)], set.translationContext());
    group.setChecked(false);
    // Before any answer, and after all of them.
    QVERIFY(group.isConfigurationSet());
    QCOMPARE(group.parameters(), expected);
    const size_t lists = set.groups()[size_t(groupIndex)]->members().size();
    // The lists below an "all" entry are not asked for; the others fill in.
    QTRY_VERIFY_WITH_TIMEOUT(
        combo(&group, int(set.groups()[size_t(groupIndex)]->members().begin()->first))->count() > 0,
        NetworkTimeout);
    // Lists after the first may still be loading when the wait above ends; the pause lets them
    // arrive, and the same result must hold after it.
    QTest::qWait(200);
    QVERIFY(lists > 0);
    QVERIFY(group.isConfigurationSet());
    QCOMPARE(group.parameters(), expected);
}

void TestFilterGroup::listWithoutItemsKeepsCheckedGroupUnset_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("set");
    // No basin: nothing to filter by. No sub-basin: "all" of the chosen basin still stands.
    QTest::newRow("empty basins") << QStringLiteral("Bacia") << false;
    QTest::newRow("empty sub-basins") << QStringLiteral("SubBacia") << true;
}

void TestFilterGroup::listWithoutItemsKeepsCheckedGroupUnset() {
    QFETCH(QString, operation);
    QFETCH(bool, set);
    // Faults are keyed by operation, here "op:Bacia" or "op:SubBacia", so the other lists still
    // answer normally. The group is built afterwards so that its first request already meets the
    // fault.
    m_service.service().setFault("op:" + operation.toStdString(), DemoFault::Empty);
    WebServiceSetVEZ services(0);
    WebServiceListInputGroupWidget group(services.groups()[0], services.translationContext());
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    waitForRequests(operation.toStdString(), 1);
    const int emptyList = operation == QStringLiteral("Bacia") ? 1 : 2;
    // Filled without items: enabled and no longer loading, but nothing to choose but "all".
    QTRY_VERIFY_WITH_TIMEOUT(combo(&group, emptyList)->isEnabled(), NetworkTimeout);
    // The basin list has no "all" entry and stays at 0 items; the sub-basin list still gets its
    // "all" entry, which makes 1.
    QCOMPARE(combo(&group, emptyList)->count(), emptyList == 1 ? 0 : 1);
    QCOMPARE(group.isConfigurationSet(), set);
    // Asking for the values in that state must not fail.
    const ParameterMap parameters = group.parameters();
    // An incomplete group gives an empty map rather than a partial one.
    QCOMPARE(parameters.empty(), !set);
    if (set)
        QCOMPARE(parameters.at("iSubBacia"), std::string("0"));
    // No sub-basin to take a code from, so the river list cannot be asked for.
    QTest::qWait(200);
    QVERIFY(m_service.requestsFor("Rio").empty());
    // Unticking makes the group complete whatever its lists hold, because the defaults need no
    // chosen item.
    group.setChecked(false);
    QVERIFY(group.isConfigurationSet());
    QCOMPARE(group.parameters(), (ParameterMap{{"iBacia", "0"}, {"iSubBacia", "0"}, {"iRio", "0"}}));
}

void TestFilterGroup::failedListShowsWhyAndAsksAgain_data() {
    QTest::addColumn<int>("fault"); // ServiceDown: the whole service
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("failedList");
    QTest::addColumn<int>("cause");
    QTest::addColumn<int>("status");
    QTest::newRow("service down") << ServiceDown << QStringLiteral("Bacia") << 1 << int(FailureCause::Network)
                                  << 0;
    QTest::newRow("HTTP 500") << int(DemoFault::Http500) << QStringLiteral("Rio") << 3
                              << int(FailureCause::HttpStatus) << 500;
    QTest::newRow("broken answer") << int(DemoFault::Truncated) << QStringLiteral("SubBacia") << 2
                                   << int(FailureCause::Unreadable) << 0;
    QTest::newRow("redirection") << int(DemoFault::Redirect) << QStringLiteral("Rio") << 3
                                 << int(FailureCause::HttpStatus) << 302;
}

void TestFilterGroup::failedListShowsWhyAndAsksAgain() {
    QFETCH(int, fault);
    QFETCH(QString, operation);
    QFETCH(int, failedList);
    QFETCH(int, cause);
    QFETCH(int, status);
    // A stopped service refuses the first request of the cascade, so list 1 fails; an operation
    // fault lets the lists above it load.
    if (fault == ServiceDown)
        m_service.takeDown();
    else
        m_service.service().setFault("op:" + operation.toStdString(), DemoFault(fault));
    WebServiceSetVEZ set(0);
    WebServiceListInputGroupWidget group(set.groups()[0], set.translationContext());
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    if (failedList == 3) {
        // The rivers are asked for once a sub-basin is chosen.
        QTRY_VERIFY_WITH_TIMEOUT(combo(&group, 2)->count() > 1, NetworkTimeout);
        // More than one item means a real sub-basin stands below "all"; item 0 would not ask for
        // rivers.
        DRIVE(driver::chooseComboItem(combo(&group, 2), 1));
    }

    // In place of the loading animation, a warning sign that names the reason.
    auto* warning = group.findChild<QToolButton*>(QStringLiteral("m_button_retry_%1").arg(failedList));
    auto* loading = group.findChild<QLabel*>(QStringLiteral("m_label_loading_%1").arg(failedList));
    QTRY_VERIFY_WITH_TIMEOUT(warning->isVisible(), NetworkTimeout);
    QVERIFY(!loading->isVisible());
    // The expected Failure is built here and its text looked for inside the tooltip, which may
    // hold more than the reason. The network error is set for each row although only the stopped
    // service refuses connections, so the texts of the other causes must not change with it.
    Failure expected = Failure::of(FailureCause(cause));
    expected.httpStatus = status;
    expected.networkError = QNetworkReply::ConnectionRefusedError;
    QVERIFY2(warning->toolTip().contains(expected.text()), qPrintable(warning->toolTip()));
    QCOMPARE(combo(&group, failedList)->count(), 0);
    QVERIFY(!combo(&group, failedList)->isEnabled());
    // Lists below the failed one were not asked for, so they show no sign of their own: 2 and 3
    // are checked when the basins fail, none when the rivers do.
    for (int id = failedList + 1; id <= 3; ++id)
        QVERIFY(!group.findChild<QToolButton*>(QStringLiteral("m_button_retry_%1").arg(id))->isVisible());
    // Without a basin nothing can be filtered; a failed list below stands at its default.
    QCOMPARE(group.isConfigurationSet(), failedList > 1);
    QCOMPARE(group.parameters().empty(), failedList == 1);
    if (failedList == 3)
        QCOMPARE(group.parameters().at("iRio"), std::string("0"));

    // Once the service answers, a click asks again: loading, then filled down the cascade.
    if (fault == ServiceDown)
        QVERIFY(m_service.start());
    else
        m_service.service().clearFaults();
    QTest::mouseClick(warning, Qt::LeftButton);
    QVERIFY(!warning->isVisible());
    QVERIFY(loading->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(combo(&group, failedList)->count() > 0, NetworkTimeout);
    QVERIFY(!loading->isVisible());
    QVERIFY(!warning->isVisible());
    QVERIFY(group.isConfigurationSet());
}

void TestFilterGroup::tickingTheGroupAsksFailedListsAgain() {
    m_service.takeDown();
    WebServiceSetVEZ set(0);
    WebServiceListInputGroupWidget group(set.groups()[2], set.translationContext());
    group.setChecked(false);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    auto* warning = group.findChild<QToolButton*>(QStringLiteral("m_button_retry_6"));
    QTRY_VERIFY_WITH_TIMEOUT(warning->isVisible(), NetworkTimeout);
    // Greyed with the rest of the box; its hint says how to ask again.
    QVERIFY(!warning->isEnabled());
    QVERIFY2(warning->toolTip().contains(translate(view::CONTEXT, view::LIST_RETRY_CHECK_TOOLTIP)),
             qPrintable(warning->toolTip()));

    QVERIFY(m_service.start());
    // The service is up again first, then comes the tick: ticking alone must send the request, as
    // the warning button is not pressed here.
    clickGroupCheckBox(group.findChild<QGroupBox*>(QStringLiteral("m_group_box")));
    QVERIFY(!warning->isVisible());
    QVERIFY(group.findChild<QLabel*>(QStringLiteral("m_label_loading_6"))->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(combo(&group, 6)->count() > 0, NetworkTimeout);
    QVERIFY(group.isConfigurationSet());
}

void TestFilterGroup::checkBoxClickReportsOnce() {
    WebServiceSetVEZ set(0);
    WebServiceListInputGroupWidget group(set.groups()[2], set.translationContext());
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QTRY_VERIFY_WITH_TIMEOUT(combo(&group, 6)->count() > 0, NetworkTimeout);
    auto* box = group.findChild<QGroupBox*>(QStringLiteral("m_group_box"));
    QVERIFY(box->isCheckable());
    QVERIFY(box->isChecked());

    // The spy starts after the list has loaded, so a report made by the loading itself is not
    // counted.
    QSignalSpy reports(&group, &WebServiceListInputGroupWidget::informationSettedSignal);
    clickGroupCheckBox(box);
    QVERIFY(!box->isChecked());
    QCOMPARE(reports.count(), 1);
    QVERIFY(!combo(&group, 6)->isEnabled());
    clickGroupCheckBox(box);
    QVERIFY(box->isChecked());
    QCOMPARE(reports.count(), 2);
    // Setting the state from code sends no report, unlike a click, so the count remains 2.
    group.setChecked(false);
    QCOMPARE(reports.count(), 2);
}

void TestFilterGroup::collapseHidesRowsAndExpandShowsThem() {
    WebServiceSetVEZ set(0);
    WebServiceListInputGroupWidget group(set.groups()[0], set.translationContext());
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    auto* button = group.findChild<QToolButton*>(QStringLiteral("m_button_drop_down"));
    auto* line = group.findChild<QFrame*>(QStringLiteral("m_horizontal_line"));
    QCOMPARE(button->arrowType(), Qt::DownArrow);
    // Taken before the collapse, so the later comparison shows that the window itself shrinks and
    // not just that rows are hidden.
    const int expandedHeight = group.height();

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->arrowType(), Qt::RightArrow);
    QVERIFY(!line->isVisible());
    for (int id = 1; id <= 3; ++id)
        QVERIFY(!group.findChild<QWidget*>(QStringLiteral("m_widget_row_%1").arg(id))->isVisible());
    QVERIFY(group.height() < expandedHeight);
    QVERIFY(group.findChild<QGroupBox*>(QStringLiteral("m_group_box"))->isVisible());

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->arrowType(), Qt::DownArrow);
    QVERIFY(line->isVisible());
    // Ids 1 to 3 are the rows of the basin group; all come back, also the river row, whose list is
    // still empty.
    for (int id = 1; id <= 3; ++id)
        QVERIFY(group.findChild<QWidget*>(QStringLiteral("m_widget_row_%1").arg(id))->isVisible());
}

void TestFilterGroup::nextFollowsTheGroups() {
    m_service.service().setFault("op:Entidade", DemoFault::Http500);
    WebServiceSetVEZ set(0);
    WebServiceSetupWidget wizard(&set, &m_mainWidget);
    addDownloadPages(&wizard);
    // The wizard lives on the stack; with delete-on-close left on, closing it would delete an
    // object that was never made with new.
    wizard.setAttribute(Qt::WA_DeleteOnClose, false);
    QPushButton* next = driver::nextButton(&wizard);
    // Whatever the filter step set while it was built, the later pages switched Next off.
    QVERIFY(!next->isEnabled());
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));

    // All groups unchecked: the first accepted answer lets the user go on.
    QTRY_VERIFY_WITH_TIMEOUT(next->isEnabled(), NetworkTimeout);
    // The request has arrived but its answer may not have; loading or failed, the ticked entity
    // group is incomplete, so the check below holds in both cases.
    waitForRequests("Entidade", 1);
    const QList<QGroupBox*> boxes = filterBoxes(wizard);
    QCOMPARE(boxes.size(), 3);
    for (QGroupBox* box : boxes)
        QVERIFY(!box->isChecked());

    // Checked with its first list failed: not complete.
    clickGroupCheckBox(boxes[2]);
    QVERIFY(boxes[2]->isChecked());
    QVERIFY(!next->isEnabled());
    clickGroupCheckBox(boxes[2]);
    QVERIFY(next->isEnabled());

    // The basin group is complete as soon as a basin is chosen, whatever is loading below it.
    QTRY_VERIFY_WITH_TIMEOUT(combo(&wizard, 1)->count() > 1, NetworkTimeout);
    clickGroupCheckBox(boxes[0]);
    QVERIFY(next->isEnabled());
    DRIVE(driver::chooseComboItem(combo(&wizard, 1), 1));
    QVERIFY(!combo(&wizard, 2)->isEnabled());
    QVERIFY(next->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(combo(&wizard, 2)->count() > 1, NetworkTimeout);
    DRIVE(driver::chooseComboItem(combo(&wizard, 2), 1));
    QVERIFY(next->isEnabled());

    // Another checked group waits for its own first list.
    clickGroupCheckBox(boxes[1]);
    QVERIFY(boxes[1]->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(next->isEnabled(), NetworkTimeout);
    // Next comes on only after the state list has an item to choose; the cities below it need not
    // be there.
    QVERIFY(combo(&wizard, 4)->count() > 0);
}

void TestFilterGroup::leavingTheStepHandsValuesToTheStationSearch_data() {
    QTest::addColumn<int>("depth"); // how many lists of the basin group are chosen; 0: unchecked
    QTest::newRow("all unchecked") << 0;
    QTest::newRow("whole basin") << 1;
    QTest::newRow("whole sub-basin") << 2;
    QTest::newRow("one river") << 3;
}

// Chooses the basin group down to the given depth, leaves the step with Next and compares the
// single station search with the map built along the way. With depth 2, iBacia and iSubBacia carry
// codes while iRio stays 0.
void TestFilterGroup::leavingTheStepHandsValuesToTheStationSearch() {
    QFETCH(int, depth);
    WebServiceSetVEZ set(0);
    WebServiceSetupWidget wizard(&set, &m_mainWidget);
    addDownloadPages(&wizard);
    wizard.setAttribute(Qt::WA_DeleteOnClose, false);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QTRY_VERIFY_WITH_TIMEOUT(combo(&wizard, 2)->count() > 0 && combo(&wizard, 6)->count() > 0,
                             NetworkTimeout);

    const DemoData& data = m_service.data();
    // Starts from the values of unticked groups; each level chosen below replaces one of them. The
    // state and city are not in the map because their lists have no default to send.
    std::map<std::string, std::string> expected{
        {"iBacia", "0"}, {"iSubBacia", "0"}, {"iRio", "0"}, {"iEntidade", "0"}};
    if (depth > 0) {
        clickGroupCheckBox(filterBoxes(wizard)[0]);
        DRIVE(driver::chooseComboItem(combo(&wizard, 1), 1));
        const DemoBasin& basin = data.basins()[1];
        const DemoSubBasin* subBasin = subBasinsOf(data, basin.code).front();
        expected["iBacia"] = text(basin.code);
        QTRY_VERIFY_WITH_TIMEOUT(combo(&wizard, 2)->count() > 1, NetworkTimeout);
        if (depth > 1) {
            DRIVE(driver::chooseComboItem(combo(&wizard, 2), 1));
            expected["iSubBacia"] = text(subBasin->code);
            // The rivers are awaited even at depth 2, where none is chosen, so that iRio is 0 by
            // the "all" entry and not by a list still loading.
            QTRY_VERIFY_WITH_TIMEOUT(combo(&wizard, 3)->count() > 1, NetworkTimeout);
        }
        if (depth > 2) {
            DRIVE(driver::chooseComboItem(combo(&wizard, 3), 1));
            expected["iRio"] = text(riversOf(data, subBasin->code).front()->code);
        }
    }
    QTRY_VERIFY(driver::nextButton(&wizard)->isEnabled());
    m_service.clearRequests();
    QTest::mouseClick(driver::nextButton(&wizard), Qt::LeftButton);

    const std::vector<DemoRequest> stations = waitForRequests("EstacaoLista", 1);
    QCOMPARE(stations.size(), size_t(1));
    for (const auto& entry : expected)
        QCOMPARE(stations[0].parameter(entry.first), entry.second);
}

void TestFilterGroup::reportsAfterLeavingLeaveNextAlone() {
    WebServiceSetVEZ set(0);
    WebServiceSetupWidget wizard(&set, &m_mainWidget);
    addDownloadPages(&wizard);
    wizard.setAttribute(Qt::WA_DeleteOnClose, false);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QTRY_VERIFY_WITH_TIMEOUT(combo(&wizard, 2)->count() > 0, NetworkTimeout);
    QTRY_VERIFY(driver::nextButton(&wizard)->isEnabled());
    QTest::mouseClick(driver::nextButton(&wizard), Qt::LeftButton);
    auto* table = wizard.findChild<QTableView*>(QStringLiteral("m_table_view"));
    QTRY_VERIFY_WITH_TIMEOUT(table->model() && table->model()->rowCount() > 0, NetworkTimeout);
    // The station step keeps Next off until a station is ticked; this is the state the late
    // reports must not change.
    QVERIFY(!driver::nextButton(&wizard)->isEnabled());

    // The hidden filter groups still load: a changed basin reloads its sub-basins.
    const size_t subBasinRequests = m_service.requestsFor("SubBacia").size();
    // Set from code because the box is hidden and a user could not reach it. The change empties
    // the sub-basin list at once, so a count above 0 further down means the new answer has
    // arrived.
    combo(&wizard, 1)->setCurrentIndex(2);
    waitForRequests("SubBacia", subBasinRequests + 1);
    QTRY_VERIFY_WITH_TIMEOUT(combo(&wizard, 2)->count() > 0, NetworkTimeout);
    // Leaves time for a report that follows the filled list; without it the check could run before
    // the report.
    QTest::qWait(100);
    QVERIFY(!driver::nextButton(&wizard)->isEnabled());

    // Back on the filter step, its own check decides again.
    QTest::mouseClick(wizard.findChild<QPushButton*>(QStringLiteral("m_button_back")), Qt::LeftButton);
    QVERIFY(driver::nextButton(&wizard)->isEnabled());
}

void TestFilterGroup::filterStepInEachLanguage_data() {
    addLocaleRows();
}

void TestFilterGroup::filterStepInEachLanguage() {
    QFETCH(QString, locale);
    // The locale is loaded before the widgets exist, so their captions are made in it; init() puts
    // en_US back for the next test.
    QVERIFY(loadTranslationPackage(locale));
    WebServiceSetVEZ set(0);
    WebServiceSetupWidget wizard(&set, &m_mainWidget);
    addDownloadPages(&wizard);
    wizard.setAttribute(Qt::WA_DeleteOnClose, false);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    // The last list of each group that loads without a choice: sub-basins, cities, entities.
    // Rivers are not waited for because they need a chosen sub-basin.
    QTRY_VERIFY_WITH_TIMEOUT(combo(&wizard, 2)->count() > 0 && combo(&wizard, 5)->count() > 0 &&
                                 combo(&wizard, 6)->count() > 0,
                             NetworkTimeout);
    clickGroupCheckBox(filterBoxes(wizard)[0]);

    // Every caption is translated and shown whole.
    for (int id = 1; id <= 6; ++id) {
        auto* label = wizard.findChild<QLabel*>(QStringLiteral("m_label_name_%1").arg(id));
        // The set's translation keys begin with VEZ_, so a caption that does too is an
        // untranslated key.
        QVERIFY(!label->text().startsWith(QStringLiteral("VEZ_")));
        // A label narrower than its size hint would cut off part of its text.
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    }
    for (QGroupBox* box : filterBoxes(wizard))
        QVERIFY(!box->title().startsWith(QStringLiteral("VEZ_")));
    // At the wizard's smallest size all three groups show without scrolling.
    QCOMPARE(wizard.size(), wizard.minimumSize());
    QVERIFY(
        !wizard.findChild<QScrollArea*>(QStringLiteral("m_scroll_area"))->verticalScrollBar()->isVisible());
    // Writes one picture per locale, named filter_ plus the locale, and fails the test when it
    // cannot be saved.
    QVERIFY(wizard.grab().save(shotPath(QStringLiteral("filter_") + locale)));
}

QTEST_MAIN(TestFilterGroup)
#include "tst_filtergroup.moc"
