// The wizard frame: its captions, Back and Next on every step with and without a filter step, and
// Home and Conclude handing back to the main window.
#include "app/MainWidget.h"
#include "download/DownloadWizard.h"
#include "model/WebServiceSet.h"
#include "services/VezOutputs.h"
#include "services/VezStationLists.h"
#include "services/WebServiceSetVEZ.h"
#include "support/TestService.h"
#include "widgets/ScreenCentre.h"
#include "wizard/WebServiceSetFilterWidget.h"

#include "WizardDriver.h"

#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace driver;

namespace {

constexpr int kLastMonth = 2024 * 12 + 11;
const QString SelectedStyle =
    QStringLiteral("QLabel {font: bold 10pt \"Sans Serif\"; color: rgb(2, 57, 175); }");
// highlighted() compares style sheets as plain text, so this string must match the wizard's own to
// the character. If the two differ, grey captions count as highlighted too and highlighted() gives
// -2.
const QString GreyStyle = QStringLiteral("QLabel { color: rgb(100, 100, 100); }");

// A set without filter lists: only the station list and the rainfall output.
class StationsOnlySet : public WebServiceSet {
public:
    StationsOnlySet()
        : WebServiceSet(5) {
        setListInfo(new WsListInfoVEZ(0));
        addOutput(new WsVezOutputRainfall(7));
    }
    std::string nameKey() const override { return "VEZ_SET_NAME"; }
    std::string descriptionKey() const override { return "VEZ_SET_DESCRIPTION"; }
    std::string translationContext() const override { return "SERVICES_VEZ"; }
    std::string resourceName() const override { return "services_vez"; }
    std::string iconPath() const override { return "image/icon.jpg"; }
};

// Counts how often a window is shown.
class ShowCounter : public QObject {
public:
    // Shows before this point are not counted. The tests declare the counter after the watched
    // window, so it is destroyed first and Qt drops the filter.
    explicit ShowCounter(QWidget* widget) { widget->installEventFilter(this); }
    int shows = 0;

protected:
    // Returning false lets the event go on to the window itself. Calling show() on a window that
    // is already visible sends no Show event and so adds nothing to the count.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

// findChildren returns the labels in object tree order, which need not be the order on screen.
// Sorting by x is meant to put the first step at index 0, which the caption checks and
// highlighted() rely on.
QList<QLabel*> captions(QWidget* wizard) {
    QList<QLabel*> labels = wizard->findChildren<QLabel*>(QStringLiteral("m_label_content"));
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    return labels;
}

// Gives the index of the one caption that is not grey, -1 if all are grey, and -2 as soon as a
// second one turns up. Grey, selected, grey gives 1. Comparing the result with a step number thus
// also proves that no other caption is highlighted.
int highlighted(QWidget* wizard) {
    const QList<QLabel*> labels = captions(wizard);
    int index = -1;
    for (int i = 0; i < labels.size(); ++i) {
        if (labels[i]->styleSheet() != GreyStyle) {
            if (index >= 0)
                return -2; // more than one
            index = i;
        }
    }
    return index;
}

QString nextText(QWidget* wizard) {
    return nextButton(wizard)->text();
}

} // namespace

// The tests share the service in m_service and build their windows anew. Qt Test calls
// initTestCase() once and init() before each test and each data row; a slot ending in _data fills
// the table for its namesake.
class TestWizard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void stepsWithFilterStep();
    void stepsWithoutFilterStep();
    void titleInTheChosenLanguage_data();
    void titleInTheChosenLanguage();
    void concludeShowsMainWindowOnce();
    void homeShowsMainWindowOnce_data();
    void homeShowsMainWindowOnce();
    void destroyedWizardShowsMainWindow();
    void mainWindowGoingFirstTakesTheWizard();

private:
    QString goodRainfallStation() const;
    void goToLastStep(QWidget* wizard);

    std::unique_ptr<TestService> m_service;
};

// A failed check here ends the run before the first test, so the tests can use m_service without a
// null check.
void TestWizard::initTestCase() {
    QVERIFY(loadTranslationPackage(QStringLiteral("en_US")));
    DemoServiceOptions options;
    options.stations = 120;
    options.years = 3;
    options.lastMonthIndex = kLastMonth;
    m_service = std::make_unique<TestService>(options);
    QVERIFY(m_service->start());
    WebServiceRequester::setDefaultTransferTimeout(10000);
}

// Clearing the log lets stepsWithoutFilterStep count its own requests only. Loading English again
// undoes the language titleInTheChosenLanguage leaves behind, which is German after its last row.
void TestWizard::init() {
    m_service->clearRequests();
    QVERIFY(loadTranslationPackage(QStringLiteral("en_US")));
}

// The first match is the same on each call while the demo data is unchanged, so goToLastStep() and
// the file name check in concludeShowsMainWindowOnce mean the same station. The result is an empty
// string if no station fits.
QString TestWizard::goodRainfallStation() const {
    for (const DemoStation& station : m_service->data().stations()) {
        if (station.type == DemoStationType::Rainfall && !station.withoutDayValues)
            return QString::fromStdString(station.code);
    }
    return QString();
}

// Expects a wizard standing on its filter step. A set without that step starts on the station
// list, where goToServices() is called directly.
void TestWizard::goToLastStep(QWidget* wizard) {
    DRIVE(goToStations(wizard));
    DRIVE(goToServices(wizard, {goodRainfallStation()}));
}

void TestWizard::stepsWithFilterStep() {
    // The wizard gets pointers to the set and the main window, so both are declared before it and
    // outlive it.
    WebServiceSetVEZ set(0);
    QWidget main;
    WebServiceSetupWidget wizard(&set, &main);
    addDownloadPages(&wizard);
    // The wizard is a local variable, so Qt must not delete it on close: it would then be
    // destroyed a second time at the end of the test.
    wizard.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(captions(&wizard).size(), 3);
    QCOMPARE(captions(&wizard)[0]->text(),
             QStringLiteral("1. ") + viewText(view::WEB_SERVICE_SETUP_FILTER_STEP_TITLE, ""));
    QCOMPARE(captions(&wizard)[1]->text(),
             QStringLiteral("2. ") + viewText(view::WEB_SERVICE_SETUP_LIST_STEP_TITLE, ""));
    QCOMPARE(captions(&wizard)[2]->text(),
             QStringLiteral("3. ") + viewText(view::WEB_SERVICE_SETUP_SERVICES_STEP_TITLE, ""));
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Orvalis: Web Services"));
    QCOMPARE(wizard.minimumSize(), QSize(600, 420));
    QCOMPARE(homeButton(&wizard)->toolTip(), viewText(view::BUTTON_HOME_TOOLTIP, ""));
    QCOMPARE(backButton(&wizard)->text(), viewText(view::BUTTON_BACK, ""));
    QCOMPARE(nextText(&wizard), viewText(view::BUTTON_NEXT, ""));
    QVERIFY(!backButton(&wizard)->isEnabled());
    QVERIFY(!nextButton(&wizard)->isEnabled());
    // isVisible() is false for any child of a hidden window, so the checks on which page is
    // showing have to wait until the wizard is on screen.
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QCOMPARE(highlighted(&wizard), 0);
    QVERIFY(wizard.findChild<WebServiceSetFilterWidget*>()->isVisible());
    QVERIFY(!wizard.findChild<ListStationsWidget*>()->isVisible());

    // Back on the first step changes nothing.
    QTest::mouseClick(backButton(&wizard), Qt::LeftButton);
    QCOMPARE(highlighted(&wizard), 0);

    DRIVE(goToStations(&wizard));
    QCOMPARE(highlighted(&wizard), 1);
    QCOMPARE(captions(&wizard)[1]->styleSheet(), SelectedStyle);
    QVERIFY(!wizard.findChild<WebServiceSetFilterWidget*>()->isVisible());
    QVERIFY(backButton(&wizard)->isEnabled());
    QCOMPARE(nextText(&wizard), viewText(view::BUTTON_NEXT, ""));
    QVERIFY(!nextButton(&wizard)->isEnabled());

    DRIVE(goToServices(&wizard, {goodRainfallStation()}));
    QCOMPARE(highlighted(&wizard), 2);
    QVERIFY(!stationTable(&wizard)->isVisible());
    QVERIFY(backButton(&wizard)->isEnabled());
    QCOMPARE(nextText(&wizard), viewText(view::BUTTON_CONCLUDE, ""));
    // Conclude is not available on arrival. In concludeShowsMainWindowOnce it becomes enabled
    // after requestSeries().
    QVERIFY(!nextButton(&wizard)->isEnabled());

    DRIVE(click(backButton(&wizard)));
    QCOMPARE(highlighted(&wizard), 1);
    QCOMPARE(nextText(&wizard), viewText(view::BUTTON_NEXT, ""));
    QVERIFY(backButton(&wizard)->isEnabled());
    QVERIFY(stationTable(&wizard)->isVisible());
    QVERIFY(!servicesPage(&wizard)->isVisible());

    DRIVE(click(backButton(&wizard)));
    QCOMPARE(highlighted(&wizard), 0);
    QVERIFY(!backButton(&wizard)->isEnabled());
    // The filter step's own check: all groups unchecked, so the user may go on.
    QVERIFY(nextButton(&wizard)->isEnabled());
    QCOMPARE(nextText(&wizard), viewText(view::BUTTON_NEXT, ""));
    QVERIFY(wizard.findChild<WebServiceSetFilterWidget*>()->isVisible());
    QVERIFY(wizard.isVisible());
}

// Without a filter step the indices shift: the station list is 0 and the services step 1. Back is
// therefore disabled on the station list, where stepsWithFilterStep expects it enabled.
void TestWizard::stepsWithoutFilterStep() {
    StationsOnlySet set;
    QWidget main;
    WebServiceSetupWidget wizard(&set, &main);
    addDownloadPages(&wizard);
    wizard.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(captions(&wizard).size(), 2);
    QCOMPARE(captions(&wizard)[0]->text(),
             QStringLiteral("1. ") + viewText(view::WEB_SERVICE_SETUP_LIST_STEP_TITLE, ""));
    QCOMPARE(captions(&wizard)[1]->text(),
             QStringLiteral("2. ") + viewText(view::WEB_SERVICE_SETUP_SERVICES_STEP_TITLE, ""));
    QVERIFY(!wizard.findChild<WebServiceSetFilterWidget*>());
    QVERIFY(!backButton(&wizard)->isEnabled());
    QVERIFY(!nextButton(&wizard)->isEnabled());
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QCOMPARE(highlighted(&wizard), 0);

    // The station step was entered while the wizard was built: its search is under way.
    QTRY_VERIFY_WITH_TIMEOUT(stationTable(&wizard)->model()->rowCount() > 0, 10000);
    // Exactly one request means that showing the wizard did not repeat the search begun during
    // construction.
    QCOMPARE(m_service->requestsFor("EstacaoLista").size(), size_t(1));
    QVERIFY(m_service->requestsFor("Bacia").empty());
    QVERIFY(!nextButton(&wizard)->isEnabled());

    DRIVE(goToServices(&wizard, {goodRainfallStation()}));
    QCOMPARE(highlighted(&wizard), 1);
    QCOMPARE(nextText(&wizard), viewText(view::BUTTON_CONCLUDE, ""));
    QVERIFY(!nextButton(&wizard)->isEnabled());
    QVERIFY(backButton(&wizard)->isEnabled());

    DRIVE(click(backButton(&wizard)));
    QCOMPARE(highlighted(&wizard), 0);
    QVERIFY(!backButton(&wizard)->isEnabled());
    QCOMPARE(nextText(&wizard), viewText(view::BUTTON_NEXT, ""));
}

void TestWizard::titleInTheChosenLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::newRow("Brazilian Portuguese")
        << QStringLiteral("pt_BR") << QStringLiteral("Orvalis: Serviços Web");
    QTest::newRow("English") << QStringLiteral("en_US") << QStringLiteral("Orvalis: Web Services");
    QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("Orvalis: Webdienste");
}

void TestWizard::titleInTheChosenLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, title);
    // The package has to be loaded before the windows are built, because their titles are compared
    // straight after construction.
    QVERIFY(loadTranslationPackage(locale));
    StationsOnlySet set;
    QWidget main;
    WebServiceSetupWidget wizard(&set, &main);
    addDownloadPages(&wizard);
    wizard.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(wizard.windowTitle(), title);
    QCOMPARE(MainWidget().windowTitle(), title);
}

void TestWizard::concludeShowsMainWindowOnce() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    WebServiceSetVEZ set(0);
    QWidget main;
    main.resize(300, 200);
    ShowCounter counter(&main);
    // This wizard is on the heap and is deleted after it closes. The QPointer turns null at that
    // moment, where a plain pointer would dangle.
    QPointer<WebServiceSetupWidget> wizard = createDownloadWizard(&set, &main);
    wizard->show();
    DRIVE(goToLastStep(wizard));
    DRIVE(requestSeries(wizard, QStringLiteral("01/2023"), QStringLiteral("02/2023"), folder.path()));
    // The download runs through the event loop, so the test polls for up to 20 seconds. The file
    // is looked for only after Conclude is enabled.
    QTRY_VERIFY_WITH_TIMEOUT(nextButton(wizard)->isEnabled(), 20000);
    QCOMPARE(nextText(wizard), viewText(view::BUTTON_CONCLUDE, ""));
    QVERIFY(QFile::exists(folder.filePath(goodRainfallStation() + QStringLiteral(".srs"))));

    DRIVE(click(nextButton(wizard)));
    QVERIFY(main.isVisible());
    QCOMPARE(main.pos(), centredOnDefaultScreen(main));
    QTRY_VERIFY(!wizard);
    // The count is read once the wizard is gone, because its destruction is another moment at
    // which the main window can be shown.
    QCOMPARE(counter.shows, 1);
}

void TestWizard::homeShowsMainWindowOnce_data() {
    QTest::addColumn<int>("steps");
    // The number is both how many moves forward to make and the caption index expected afterwards:
    // 1 means goToStations() alone and highlighted() equal to 1.
    QTest::newRow("filter step") << 0;
    QTest::newRow("station step") << 1;
    QTest::newRow("services step") << 2;
}

void TestWizard::homeShowsMainWindowOnce() {
    QFETCH(int, steps);
    WebServiceSetVEZ set(0);
    QWidget main;
    main.resize(320, 240);
    ShowCounter counter(&main);
    QPointer<WebServiceSetupWidget> wizard = createDownloadWizard(&set, &main);
    wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    if (steps >= 1)
        DRIVE(goToStations(wizard));
    if (steps >= 2)
        DRIVE(goToServices(wizard, {goodRainfallStation()}));
    QCOMPARE(highlighted(wizard), steps);

    DRIVE(click(homeButton(wizard)));
    QVERIFY(main.isVisible());
    QCOMPARE(main.pos(), centredOnDefaultScreen(main));
    // Deletion may come later than the click, so a wizard that is hidden but still there is
    // accepted as well as one already gone.
    QVERIFY(!wizard || !wizard->isVisible());
    // Should the main window hide again (another wizard) before this one is gone, it stays hidden.
    main.hide();
    // With the main window hidden, a second show() during the wizard's deletion would make it
    // visible and raise the count to 2. Had it stayed visible, the extra call would go unnoticed.
    QTRY_VERIFY(!wizard);
    QVERIFY(!main.isVisible());
    QCOMPARE(counter.shows, 1);
}

// No button is pressed and close() is not called, so the wizard's destruction alone has to bring
// the main window back. The checks follow without waiting, so it must happen within the delete.
void TestWizard::destroyedWizardShowsMainWindow() {
    WebServiceSetVEZ set(0);
    QWidget main;
    main.resize(320, 240);
    auto* wizard = createDownloadWizard(&set, &main);
    wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    QVERIFY(!main.isVisible());
    delete wizard;
    QVERIFY(main.isVisible());
    QCOMPARE(main.pos(), centredOnDefaultScreen(main));
}

void TestWizard::mainWindowGoingFirstTakesTheWizard() {
    auto* window = new MainWidget;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* list = window->findChild<QListWidget*>(QStringLiteral("m_list_widget"));
    auto* name = list->itemWidget(list->item(0))->findChild<QLabel*>(QStringLiteral("m_label_main"));
    // The mouse events go to the name label inside the first row, as a user's would. The wizard
    // need not be there at once, hence the polling of openWizard().
    QTest::mouseClick(name, Qt::LeftButton, {}, name->rect().center());
    QTest::mouseDClick(name, Qt::LeftButton, {}, name->rect().center());
    QTRY_VERIFY(openWizard());
    QPointer<WebServiceSetupWidget> wizard = openWizard();
    // The wizard runs on the window's sets, so it cannot stay behind them.
    delete window;
    QVERIFY(!wizard);
    // Running the event loop for a moment lets work still pending after the deletion come up
    // inside this test.
    QTest::qWait(100);
}

// QTEST_MAIN supplies a main() with the QApplication that widgets need. The moc file is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
