// The whole download as a user makes it: main window, filter, stations, outputs, files, Conclude.
#include "WizardDriver.h"
#include "run/FolderRecord.h"

#include "DemoDocument.h"
#include "app/MainWidget.h"
#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "support/SeriesFixtures.h"
#include "support/TestService.h"
#include "wizard/WebServiceListInputGroupWidget.h"

#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <tuple>

using namespace driver;

// Takes a user's download through one wizard run per data row and checks both ends of it: the
// requests the test service received and the files in the chosen folder. The service is started
// once and shared by the rows, so what a row counts on it has to be cleared first.
class TestDownloadRoad : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wholeRoad_data();
    void wholeRoad();

private:
    std::unique_ptr<TestService> m_service;
};

namespace {

// Dec 2024 is the last month served; months older than two years also have level 2 rows.
constexpr int kLastMonth = 2024 * 12 + 11;

} // namespace

void TestDownloadRoad::initTestCase() {
    // The final status is compared with the literal English "%1 saved" in wholeRoad, so this
    // language has to be loaded before a window is made.
    QVERIFY(loadTranslationPackage(QStringLiteral("en_US")));
    DemoServiceOptions options;
    options.stations = 300;
    options.years = 6;
    // Months are numbered as year * 12 + month, with January as 0. January 2023 is 24276, 23
    // months before the last one served (24299); January 2021 is 24252, 47 months before it and so
    // old enough for level 2 rows.
    options.lastMonthIndex = kLastMonth;
    options.threads = 8;
    m_service = std::make_unique<TestService>(options);
    QVERIFY(m_service->start());
    // Half the 20000 that wholeRoad allows for the final status, so a stalled transfer times out
    // before the test gives up waiting.
    WebServiceRequester::setDefaultTransferTimeout(10000);
}

void TestDownloadRoad::cleanupTestCase() {
    m_service->stop();
}

void TestDownloadRoad::wholeRoad_data() {
    QTest::addColumn<int>("setRow");
    QTest::addColumn<int>("stationType");
    QTest::addColumn<QString>("firstMonth");
    QTest::addColumn<QString>("lastMonth");
    // Serves twice: its values are what the progress bar must show, its length is the number of
    // stations to tick. Three stations give 100 / 3 = 33, 200 / 3 = 66 and 100 in whole numbers.
    QTest::addColumn<QList<int>>("progress");

    QTest::newRow("rainfall, three stations, three months")
        << 0 << int(DemoStationType::Rainfall) << "01/2023"
        << "03/2023" << QList<int>{33, 66, 100};
    // An old month: the service sends a level 1 and a level 2 row for it, the flow file overlays them.
    QTest::newRow("flow, two stations, one consisted month") << 1 << int(DemoStationType::Flow) << "01/2021"
                                                             << "01/2021" << QList<int>{50, 100};
}

// The river, the station codes and the file contents are worked out from the service's own data
// rather than written down, so the test follows the options set in initTestCase.
void TestDownloadRoad::wholeRoad() {
    QFETCH(int, setRow);
    QFETCH(int, stationType);
    QFETCH(QString, firstMonth);
    QFETCH(QString, lastMonth);
    QFETCH(QList<int>, progress);
    const int wanted = progress.size();
    const DemoData& data = m_service->data();
    const auto type = DemoStationType(stationType);
    const DemoSeriesKind kind =
        type == DemoStationType::Rainfall ? DemoSeriesKind::Rainfall : DemoSeriesKind::Flow;

    // A river with enough stations of the type, away from the fixtures on the last river.
    std::map<std::tuple<int, int, int>, int> perRiver;
    for (const DemoStation& station : data.stations()) {
        if (station.type == type && !station.withoutDayValues)
            ++perRiver[{station.basinCode, station.subBasinCode, station.riverCode}];
    }
    std::tuple<int, int, int> place{};
    // The map is walked in ascending order of basin, sub-basin and river, so the same river is
    // picked in each run.
    for (const auto& [key, count] : perRiver) {
        if (count >= wanted) {
            place = key;
            break;
        }
    }
    // place starts as zeros and keeps them when no river qualifies, so a basin code of 0 stands
    // for nothing found.
    QVERIFY2(std::get<0>(place) != 0, "no river with enough stations");
    const auto [basinCode, subBasinCode, riverCode] = place;
    DemoStationFilter filter;
    filter.basin = basinCode;
    filter.subBasin = subBasinCode;
    filter.river = riverCode;
    filter.type = stationType;
    QStringList expectedCodes;
    for (const DemoStation* station : data.filterStations(filter))
        expectedCodes << QString::fromStdString(station->code);

    MainWidget main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto* list = main.findChild<QListWidget*>(QStringLiteral("m_list_widget"));
    QVERIFY(list);
    // The user double-clicks the set's name, which passes the click on to the list.
    auto* name = list->itemWidget(list->item(setRow))->findChild<QLabel*>(QStringLiteral("m_label_main"));
    QVERIFY(name);
    // A real double-click begins with an ordinary click, so one is sent first. The positions are
    // in the label's own coordinates.
    QTest::mouseClick(name, Qt::LeftButton, {}, name->rect().center());
    QTest::mouseDClick(name, Qt::LeftButton, {}, name->rect().center());
    QTRY_VERIFY(openWizard());
    // A QPointer because Conclude destroys the wizard: the end of the test waits for it to turn
    // null, where a plain pointer would dangle.
    QPointer<WebServiceSetupWidget> wizard = openWizard();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    QVERIFY(!main.isVisible());

    // Filter step: the basin group, ticked, with a basin, sub-basin and river chosen.
    const auto groups = wizard->findChildren<WebServiceListInputGroupWidget*>();
    QVERIFY(!groups.isEmpty());
    auto* basinGroup = child<QGroupBox>(groups.first(), "m_group_box");
    QTRY_VERIFY(basinGroup->isCheckable());
    DRIVE(clickGroupCheckBox(basinGroup));
    QVERIFY(basinGroup->isChecked());
    const auto combos = groups.first()->findChildren<QComboBox*>();
    // The combo boxes are used by position below: 0 is the basin, 1 the sub-basin, 2 the river.
    QCOMPARE(combos.size(), 3);
    const DemoRiver* river = data.river(riverCode);
    QVERIFY(river);
    QString basinName, subBasinName;
    for (const DemoBasin& basin : data.basins()) {
        if (basin.code == basinCode)
            basinName = QString::fromStdString(basin.name);
    }
    for (const DemoSubBasin& subBasin : data.subBasins()) {
        if (subBasin.code == subBasinCode)
            subBasinName = QString::fromStdString(subBasin.name);
    }
    const QString basinText = basinName + QStringLiteral(" (%1)").arg(basinCode);
    DRIVE(chooseComboItemWhen(combos[0], [&](const QString& text) { return text == basinText; }));
    DRIVE(chooseComboItemWhen(combos[1], [&](const QString& text) { return text == subBasinName; }));
    // The opening bracket belongs to the prefix, so a river whose name merely begins with this one
    // does not match.
    const QString riverPrefix = QString::fromStdString(river->name) + QStringLiteral(" [");
    DRIVE(chooseComboItemWhen(combos[2], [&](const QString& text) { return text.startsWith(riverPrefix); }));

    // Station step: exactly the stations of that river, in the service's order.
    DRIVE(goToStations(wizard));
    QTableView* table = stationTable(wizard);
    QCOMPARE(shownColumn(table, 1), expectedCodes);
    QVERIFY(!nextButton(wizard)->isEnabled());
    const QStringList ticked = expectedCodes.mid(0, wanted);
    for (const QString& code : ticked)
        DRIVE(tickCode(table, code));
    QVERIFY(nextButton(wizard)->isEnabled());
    DRIVE(click(nextButton(wizard)));

    // Services step.
    QTRY_VERIFY(servicesPage(wizard) && servicesPage(wizard)->isVisible());
    QCOMPARE(statusText(wizard), viewText(view::SERVICES_STATUS_LABEL_WAITING, "..."));
    QVERIFY(!requestButton(wizard)->isEnabled());
    QVERIFY(!nextButton(wizard)->isEnabled());
    // The last page keeps the same button object and gives it another text, so nextButton is also
    // what concludes the wizard.
    QCOMPARE(nextButton(wizard)->text(), translate(view::CONTEXT, view::BUTTON_CONCLUDE));
    DRIVE(clickGroupCheckBox(outputBox(wizard)));
    QVERIFY(requestButton(wizard)->isEnabled());
    DRIVE(typeMonth(wizard, "strDataInicial", firstMonth));
    DRIVE(typeMonth(wizard, "strDataFinal", lastMonth));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    DRIVE(chooseFolder(wizard, folder.path()));

    // Connected before the click so that the first step is not missed. valueChanged comes just
    // when the value differs, so the list holds the steps without repeats.
    QList<int> shown;
    connect(progressBar(wizard), &QProgressBar::valueChanged, this, [&](int value) { shown << value; });
    // The filter and station steps have already talked to the service; from here on its list holds
    // this download.
    m_service->clearRequests();
    DRIVE(click(requestButton(wizard)));
    QVERIFY(!backButton(wizard)->isEnabled());
    QVERIFY(!requestButton(wizard)->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(statusText(wizard), QStringLiteral("%1 saved").arg(wanted), 20000);
    QCOMPARE(shown, progress);
    QVERIFY(nextButton(wizard)->isEnabled());
    QVERIFY(!backButton(wizard)->isEnabled());
    QVERIFY(!requestButton(wizard)->isEnabled());

    // One request per ticked station, one file each, holding exactly what the service served.
    QStringList requested;
    for (const DemoRequest& request :
         m_service->requestsFor(kind == DemoSeriesKind::Rainfall ? "Chuvas" : "Vazoes"))
        requested << QString::fromStdString(request.parameter("iEstacao"));
    // Both lists are sorted because the order in which the requests arrive is not what is checked.
    requested.sort();
    QStringList expectedRequested = ticked;
    expectedRequested.sort();
    QCOMPARE(requested, expectedRequested);
    QStringList files = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    // Beside the series, the folder's record of them.
    QCOMPARE(files.removeAll(FolderRecord::fileName()), 1);
    QStringList expectedFiles;
    for (const QString& code : expectedRequested)
        expectedFiles << code + QStringLiteral(".srs");
    QCOMPARE(files, expectedFiles);
    // The record keeps each station's place and altitude, for the folder window's list as GeoJSON and
    // NetCDF.
    const FolderRecord record = FolderRecord::read(folder.path());
    for (const QString& code : ticked) {
        const auto station =
            std::find_if(data.stations().begin(), data.stations().end(),
                         [&](const DemoStation& candidate) { return candidate.code == code.toStdString(); });
        QVERIFY(station != data.stations().end());
        const FolderRecordEntry& entry = record.entries().at(code + QStringLiteral(".srs"));
        QVERIFY(entry.latitude && entry.longitude);
        // Places agree within 0.0001 degree, about 11 m of latitude.
        QVERIFY(std::abs(*entry.latitude - station->latitude) < 1e-4);
        QVERIFY(std::abs(*entry.longitude - station->longitude) < 1e-4);
        QCOMPARE(entry.altitude.value_or(-1), double(station->altitude));
    }
    for (const QString& code : ticked) {
        const auto served = m_service->expectedDailyValues(code, kind, firstMonth, lastMonth);
        QVERIFY(!served.empty());
        // Makes sure the flow row really exercises the overlay: its single month has to come as
        // two rows, one for each level.
        if (kind == DemoSeriesKind::Flow) {
            const auto month = DemoData::parseMonth(firstMonth.toStdString());
            QCOMPARE(
                demoSeriesDocument(data, kind, code.toStdString(), *month, *month, DemoRows::Normal).rows,
                std::size_t(2));
        }
        QCOMPARE(readFileBytes(folder.filePath(code + QStringLiteral(".srs"))), expectedSeriesFile(served));
    }

    // Conclude: back to the list of sets.
    DRIVE(click(nextButton(wizard)));
    QTRY_VERIFY(wizard.isNull());
    QVERIFY(main.isVisible());
}

QTEST_MAIN(TestDownloadRoad)
#include "tst_download_road.moc"
