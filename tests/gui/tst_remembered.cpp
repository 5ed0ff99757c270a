// What the program remembers between runs, as a user meets it: the folder and months of the last
// download and the level of its values, where the windows were, and a service address kept from the
// configuration dialog.
#include "app/ConfigDialog.h"
#include "app/MainWidget.h"
#include "app/WebServiceSetWidget.h"
#include "run/FolderRecord.h"
#include "series/SeriesLevels.h"
#include "services/ServiceAddress.h"
#include "services/WebServiceSetVEZ.h"
#include "settings/UserSettings.h"
#include "support/SeriesFixtures.h"
#include "support/TestService.h"

#include "WizardDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace driver;

namespace {

// Double-clicks the first set's row, as a user opens the wizard.
WebServiceSetupWidget* openFromMainWindow(MainWidget& window) {
    auto* list = window.findChild<QListWidget*>(QStringLiteral("m_list_widget"));
    auto* row = qobject_cast<WebServiceSetWidget*>(list->itemWidget(list->item(0)));
    auto* name = row->findChild<QLabel*>(QStringLiteral("m_label_main"));
    QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, name->rect().center());
    QTest::mouseDClick(name, Qt::LeftButton, Qt::NoModifier, name->rect().center());
    return QTest::qWaitFor([] { return openWizard() != nullptr; }) ? openWizard() : nullptr;
}

void goHome(QWidget* wizard) {
    QTest::mouseClick(homeButton(wizard), Qt::LeftButton);
    QTRY_VERIFY(!openWizard());
}

} // namespace

class TestRemembered : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void folderAndMonthsOfTheLastDownload();
    void folderOfEachSet();
    void levelChoiceInEveryLanguage_data();
    void levelChoiceInEveryLanguage();
    void windowsComeBackWhereTheyWere();
    void brokenGeometryCentresTheWizard();
    void addressRememberedWhenAsked();

private:
    QString month(const char* parameter) const;
    // A new wizard on that set, on its services step with that station.
    void openServicesOf(WebServiceSet* set, const QString& code);

    TestService m_service;
    WebServiceSetVEZ m_set{0};
    std::unique_ptr<QTemporaryDir> m_settingsFolder;
    QPointer<WebServiceSetupWidget> m_wizard;
    std::string m_address;
};

void TestRemembered::initTestCase() {
    QVERIFY(loadTranslationPackage(QStringLiteral("en_US")));
    DRIVE(startStandIn(m_service, 40, 2));
    m_address = serviceBaseAddress();
}

void TestRemembered::init() {
    m_settingsFolder = std::make_unique<QTemporaryDir>();
    UserSettings::setFile(m_settingsFolder->filePath(QStringLiteral("orvalis.conf")));
    FolderDialog::clearNextAnswer();
}

void TestRemembered::cleanup() {
    delete m_wizard;
    UserSettings::setFile(QString());
    setServiceBaseAddress(QString::fromStdString(m_address));
}

QString TestRemembered::month(const char* parameter) const {
    return child<QDateEdit>(servicesPage(m_wizard), parameter)->text();
}

void TestRemembered::openServicesOf(WebServiceSet* set, const QString& code) {
    delete m_wizard;
    m_wizard = showWizard(set);
    DRIVE(goToStations(m_wizard));
    DRIVE(goToServices(m_wizard, {code}));
}

void TestRemembered::folderAndMonthsOfTheLastDownload() {
    DemoStationFilter filter;
    filter.type = int(DemoStationType::Rainfall);
    const QString code = codesOf(m_service.data().filterStations(filter)).value(0);
    const QString today = QDate::currentDate().toString(QStringLiteral("MM/yyyy"));
    QTemporaryDir output;

    // Nothing remembered yet: the working folder and this month.
    m_wizard = showWizard(&m_set);
    DRIVE(goToStations(m_wizard));
    DRIVE(goToServices(m_wizard, {code}));
    auto* folder = child<QLineEdit>(servicesPage(m_wizard), "m_line_edit_selected_folder");
    QCOMPARE(folder->text(), QDir::currentPath());
    QCOMPARE(month("strDataInicial"), today);
    DRIVE(requestSeries(m_wizard, QStringLiteral("02/2023"), QStringLiteral("05/2024"), output.path()));
    QTRY_VERIFY_WITH_TIMEOUT(nextButton(m_wizard)->isEnabled(), 20000); // Finish: the files are written
    delete m_wizard;

    // The next wizard, as in the next run of the program, starts from them.
    m_wizard = showWizard(&m_set);
    DRIVE(goToStations(m_wizard));
    DRIVE(goToServices(m_wizard, {code}));
    QCOMPARE(child<QLineEdit>(servicesPage(m_wizard), "m_line_edit_selected_folder")->text(), output.path());
    QCOMPARE(month("strDataInicial"), QStringLiteral("02/2023"));
    QCOMPARE(month("strDataFinal"), QStringLiteral("05/2024"));
    // The output ticked for it is ticked again, ready to be asked for; Next still waits for a download.
    QVERIFY(outputBox(m_wizard)->isChecked());
    QVERIFY(requestButton(m_wizard)->isEnabled());
    QVERIFY(!nextButton(m_wizard)->isEnabled());

    // A folder chosen without a download is remembered too.
    QTemporaryDir other;
    DRIVE(chooseFolder(m_wizard, other.path()));
    delete m_wizard;
    m_wizard = showWizard(&m_set);
    DRIVE(goToStations(m_wizard));
    DRIVE(goToServices(m_wizard, {code}));
    QCOMPARE(child<QLineEdit>(servicesPage(m_wizard), "m_line_edit_selected_folder")->text(), other.path());
}

// Rainfall and flow each come back to their own folder; the one folder an older version kept is
// offered to both until either has its own.
void TestRemembered::folderOfEachSet() {
    WebServiceSetVEZFlow flowSet(1);
    const auto codeOf = [this](DemoStationType type) {
        DemoStationFilter filter;
        filter.type = int(type);
        return codesOf(m_service.data().filterStations(filter)).value(0);
    };
    const QString rainfallCode = codeOf(DemoStationType::Rainfall);
    const QString flowCode = codeOf(DemoStationType::Flow);
    const auto folderField = [this] {
        return child<QLineEdit>(servicesPage(m_wizard), "m_line_edit_selected_folder")->text();
    };
    QTemporaryDir older;
    {
        QFile file(UserSettings::file());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[output]\nfolder=" + older.path().toUtf8() + '\n');
    }
    DRIVE(openServicesOf(&m_set, rainfallCode));
    QCOMPARE(folderField(), older.path());
    DRIVE(openServicesOf(&flowSet, flowCode));
    QCOMPARE(folderField(), older.path());

    QTemporaryDir rainfallFolder;
    QTemporaryDir flowFolder;
    DRIVE(openServicesOf(&m_set, rainfallCode));
    DRIVE(chooseFolder(m_wizard, rainfallFolder.path()));
    // The flow wizard no longer takes the rainfall's folder for its own.
    DRIVE(openServicesOf(&flowSet, flowCode));
    QCOMPARE(folderField(), QDir::currentPath());
    DRIVE(requestSeries(m_wizard, QStringLiteral("01/2024"), QStringLiteral("02/2024"), flowFolder.path()));
    QTRY_VERIFY_WITH_TIMEOUT(nextButton(m_wizard)->isEnabled(), 20000);

    DRIVE(openServicesOf(&m_set, rainfallCode));
    QCOMPARE(folderField(), rainfallFolder.path());
    DRIVE(openServicesOf(&flowSet, flowCode));
    QCOMPARE(folderField(), flowFolder.path());
    // Opening a folder from the main window starts at the last download's.
    QCOMPARE(UserSettings().outputFolder(), flowFolder.path());
    delete m_wizard;
}

void TestRemembered::levelChoiceInEveryLanguage_data() {
    addLocaleRows();
}

// The output box's choice of levels, in the user's language: "consisted where available" takes the
// months' consisted rows, is noted beside the file and in the folder's record, and is chosen again
// in the next wizard.
void TestRemembered::levelChoiceInEveryLanguage() {
    QFETCH(QString, locale);
    QVERIFY(loadTranslationPackage(locale));
    const auto restore = qScopeGuard([] { loadTranslationPackage(QStringLiteral("en_US")); });
    DemoStationFilter filter;
    filter.type = int(DemoStationType::Rainfall);
    const QString code = codesOf(m_service.data().filterStations(filter)).value(0);
    QTemporaryDir output;

    m_wizard = showWizard(&m_set);
    DRIVE(goToStations(m_wizard));
    DRIVE(goToServices(m_wizard, {code}));
    auto* levels = child<QComboBox>(servicesPage(m_wizard), "m_combo_level");
    QCOMPARE(levels->count(), 4);
    QCOMPARE(levels->currentIndex(), 0); // the set's default, as downloads always were
    QStringList texts;
    for (int i = 0; i < levels->count(); ++i)
        texts << levels->itemText(i);
    // Translated, every one its own: no key shows through.
    for (const QString& text : texts)
        QVERIFY2(!text.isEmpty() && !text.contains(QLatin1Char('_')), qPrintable(text));
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), 4);
    QVERIFY(levels->toolTip().endsWith(QLatin1Char('.')) && !levels->toolTip().contains(QLatin1Char('_')));

    // Like the months, the level is chosen once the box is ticked.
    QVERIFY(!levels->isEnabled());
    DRIVE(clickGroupCheckBox(outputBox(m_wizard)));
    QVERIFY(levels->isEnabled());
    levels->setFocus();
    QTest::keyClick(levels, Qt::Key_Down);
    QTest::keyClick(levels, Qt::Key_Down);
    QCOMPARE(levels->currentText(), translate(view::CONTEXT, view::SERVICES_LEVEL_BEST));
    DRIVE(requestSeries(m_wizard, QStringLiteral("02/2023"), QStringLiteral("05/2024"), output.path()));
    QTRY_VERIFY_WITH_TIMEOUT(nextButton(m_wizard)->isEnabled(), 20000);
    const QString path = output.filePath(code + QStringLiteral(".srs"));
    QCOMPARE(readFileBytes(path), expectedSeriesFile(m_service.expectedDailyValues(
                                      code, DemoSeriesKind::Rainfall, QStringLiteral("02/2023"),
                                      QStringLiteral("05/2024"), DemoLevelRule::Best)));
    QVERIFY(readSeriesLevels(path));
    QCOMPARE(FolderRecord::read(output.path()).entries().at(code + QStringLiteral(".srs")).level,
             std::optional(LevelChoice::Best));
    delete m_wizard;

    m_wizard = showWizard(&m_set);
    DRIVE(goToStations(m_wizard));
    DRIVE(goToServices(m_wizard, {code}));
    QCOMPARE(child<QComboBox>(servicesPage(m_wizard), "m_combo_level")->currentText(),
             translate(view::CONTEXT, view::SERVICES_LEVEL_BEST));
}

void TestRemembered::windowsComeBackWhereTheyWere() {
    const QRect mainPlace(40, 60, 520, 380);
    const QRect wizardPlace(70, 30, 700, 520);
    {
        MainWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(mainPlace);
        WebServiceSetupWidget* wizard = openFromMainWindow(window);
        QVERIFY(wizard);
        QVERIFY(QTest::qWaitForWindowExposed(wizard));
        wizard->setGeometry(wizardPlace);
        DRIVE(goHome(wizard));
        window.setGeometry(mainPlace); // Home centres it again
        window.close();
    }
    MainWidget window;
    QCOMPARE(window.geometry(), mainPlace);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), mainPlace);
    WebServiceSetupWidget* wizard = openFromMainWindow(window);
    QVERIFY(wizard);
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    QCOMPARE(wizard->geometry(), wizardPlace);
    DRIVE(goHome(wizard));
}

void TestRemembered::brokenGeometryCentresTheWizard() {
    UserSettings().setWindowGeometry(QStringLiteral("wizard"), QByteArray("not a window's geometry"));
    MainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WebServiceSetupWidget* wizard = openFromMainWindow(window);
    QVERIFY(wizard);
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    QCOMPARE(wizard->pos(), centredOnDefaultScreen(*wizard));
    QCOMPARE(wizard->size(), QSize(600, 420));
    DRIVE(goHome(wizard));
}

void TestRemembered::addressRememberedWhenAsked() {
    auto acceptDialog = [](const QString& address, bool remember) {
        ConfigDialog dialog;
        dialog.show();
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("m_line_edit_service_address"));
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("m_check_box_remember"));
        QVERIFY(box);
        QCOMPARE(box->text(), translate(view::CONTEXT, view::VIEW_CONFIG_DIALOG_REMEMBER_ADDRESS));
        edit->selectAll();
        QTest::keyClicks(edit, address);
        if (box->isChecked() != remember)
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
        QCOMPARE(box->isChecked(), remember);
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    };

    // Not ticked: for this session only, as before.
    DRIVE(acceptDialog(QStringLiteral("http://127.0.0.1:9"), false));
    QCOMPARE(serviceBaseAddress(), std::string("http://127.0.0.1:9"));
    QCOMPARE(UserSettings().serviceAddress(), QString());

    // Ticked: kept, and the next dialog shows the box ticked.
    DRIVE(acceptDialog(QStringLiteral("http://127.0.0.1:7/"), true));
    QCOMPARE(UserSettings().serviceAddress(), QStringLiteral("http://127.0.0.1:7"));
    setServiceBaseAddress(QString::fromStdString(m_address));
    const QByteArray environment = qgetenv("ORVALIS_SERVICE_URL"); // the stand-in's, set by the test
    qunsetenv("ORVALIS_SERVICE_URL");
    UserSettings().applyServiceAddress(); // the next start
    qputenv("ORVALIS_SERVICE_URL", environment);
    QCOMPARE(serviceBaseAddress(), std::string("http://127.0.0.1:7"));
    {
        ConfigDialog dialog;
        QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("m_check_box_remember"))->isChecked());
    }

    // Unticked again: forgotten.
    DRIVE(acceptDialog(QStringLiteral("http://127.0.0.1:7"), false));
    QCOMPARE(UserSettings().serviceAddress(), QString());
}

QTEST_MAIN(TestRemembered)
#include "tst_remembered.moc"
