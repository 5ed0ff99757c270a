// "Update a folder" from the main window: a folder the services step downloaded into, one station
// that gained days and one that fails, the counts, the rows and Retry failed.
#include "GuiDriving.h"
#include "WizardDriver.h"
#include "app/MainWidget.h"
#include "app/SeriesViewKeys.h"
#include "app/Translation.h"
#include "download/DownloadResultsModel.h"
#include "run/FolderLock.h"
#include "run/FolderRecord.h"
#include "services/WebServiceSetVEZ.h"
#include "support/SeriesFixtures.h"
#include "support/TestService.h"
#include "support/ToolProcess.h"
#include "updateview/UpdateFolderWindow.h"
#include "widgets/FolderDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <set>

using namespace driver;

namespace {

// Returns the first visible window of this type, or null, so a caller can poll it until the window
// opens. A window that is closed but not yet deleted is passed over.
UpdateFolderWindow* updateWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<UpdateFolderWindow*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// The message that another run holds the folder, when shown.
QMessageBox* folderInUse() {
    // Found by object name because other message boxes may be open too. Hidden ones are skipped,
    // so a message already answered is not mistaken for a new one.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("m_message_folder_in_use") && widget->isVisible())
            return qobject_cast<QMessageBox*>(widget);
    }
    return nullptr;
}

} // namespace

class TestUpdateWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void updateAFolder();
    void everyColumnAtTheFirstSize_data();
    void everyColumnAtTheFirstSize();
    void levelAndMonthsToAskAgain_data();
    void levelAndMonthsToAskAgain();
    void anotherFolderAndItsReport();

private:
    TestService m_service;
    QTemporaryDir m_folder; // the folder the first test downloaded into
    // A member rather than a local, so that it outlives the wizard, which is handed its address.
    WebServiceSetVEZ m_set{0};
};

void TestUpdateWindow::initTestCase() {
    // Sends the standard paths to Qt's test locations, so the run leaves the user's own settings
    // and data alone. It has to come before anything looks up such a path.
    QStandardPaths::setTestModeEnabled(true);
    // The tests compare many texts as English literals, so this language is the base that the
    // locale tests return to.
    QVERIFY(loadTranslationPackage(QStringLiteral("en_US")));
    DRIVE(startStandIn(m_service, 20, 2));
}

void TestUpdateWindow::updateAFolder() {
    DemoStationFilter filter;
    filter.type = int(DemoStationType::Rainfall);
    QStringList codes = codesOf(m_service.data().filterStations(filter));
    // Both stations must end up with a saved file, as the wizard is expected to report "2 saved".
    // The station set up without values is therefore taken out before the first two codes are
    // picked.
    codes.removeOne(QString::fromLatin1(kDemoFixtureRainfallWithoutValues));
    codes = codes.mid(0, 2);
    const QString gains = codes[0];
    const QString fails = codes[1];

    // Downloaded through the services step: the folder's record names both, with their names.
    QTemporaryDir& folder = m_folder;
    {
        QPointer<WebServiceSetupWidget> wizard = showWizard(&m_set);
        QVERIFY(QTest::qWaitForWindowExposed(wizard));
        DRIVE(goToStations(wizard));
        DRIVE(goToServices(wizard, codes));
        DRIVE(requestSeries(wizard, QStringLiteral("01/2024"), QStringLiteral("03/2024"), folder.path()));
        QTRY_COMPARE_WITH_TIMEOUT(statusText(wizard), QStringLiteral("2 saved"), 10000);
        delete wizard;
    }
    const FolderRecord record = FolderRecord::read(folder.path());
    QCOMPARE(record.entries().size(), std::size_t(2));
    // Entries are keyed by file name, that is the station code plus ".srs". A missing key makes
    // at() throw instead of failing a comparison.
    const FolderRecordEntry& entry = record.entries().at(gains + QStringLiteral(".srs"));
    QCOMPARE(entry.name, QString::fromStdString(m_service.data().station(gains.toStdString())->name));
    QCOMPARE(entry.from.text(), QStringLiteral("01/2024"));
    QCOMPARE(entry.to.text(), QStringLiteral("03/2024"));

    // Set only now, after the download: the station needs a file and a record entry first, so that
    // it is the update that fails.
    m_service.service().setFault(fails.toStdString(), DemoFault::Http404);
    // Kept to show later that a failed update leaves the station's file as it was, byte for byte.
    const QByteArray failingBefore = readFileBytes(folder.filePath(fails + QStringLiteral(".srs")));
    MainWidget main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto* button = main.findChild<QToolButton*>(QStringLiteral("m_tool_button_update_folder"));
    QCOMPARE(button->toolTip(),
             translate(view::CONTEXT, view::VIEW_MAIN_WIDGET_BUTTON_UPDATE_FOLDER_TOOLTIP));
    QVERIFY(!button->icon().isNull());
    // The answer has to be in place before the click, because the click is what asks for the
    // folder.
    FolderDialog::setNextAnswer(folder.path());
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(updateWindow());
    UpdateFolderWindow* window = updateWindow();
    QCOMPARE(FolderDialog::lastCaption(), translate(view::CONTEXT, view::UPDATE_OPEN_FOLDER_DIALOG_TEXT));

    // The stations of the record, waiting.
    auto* table = window->findChild<QTableView*>(QStringLiteral("m_table_results"));
    // Rows come from the folder's record as soon as the window opens, before any update has been
    // asked for.
    QCOMPARE(table->model()->rowCount(), 2);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("m_label_stations"))->text(),
             QStringLiteral("2 stations in the folder's record"));
    // Column 2 is the outcome. It goes from "waiting" to "updated" or "failed", and the checks
    // below follow it.
    QCOMPARE(shownRow(table, gains).at(2), QStringLiteral("waiting"));

    auto* update = window->findChild<QPushButton*>(QStringLiteral("m_button_update"));
    auto* retry = window->findChild<QPushButton*>(QStringLiteral("m_button_retry"));
    auto* status = window->findChild<QLabel*>(QStringLiteral("m_label_status"));
    // Another run holds the folder: the window says which program and process and waits to be asked again.
    {
        // The lock is taken by the test process itself, on the file name the program uses. That is
        // why the message is expected to give this application's own name and process id.
        QLockFile other(folder.filePath(QString::fromLatin1(FolderLock::fileName)));
        QVERIFY(other.tryLock(0));
        // The test carries on after this click, so the message must open without running its own
        // event loop: a blocking exec() would hold the test here with nobody to answer.
        QTest::mouseClick(update, Qt::LeftButton);
        QTRY_VERIFY(folderInUse());
        QPointer<QMessageBox> message = folderInUse();
        QCOMPARE(message->text(),
                 QStringLiteral("Another download or update (%1, process %2) is using the folder "
                                "%3. Try again when it has finished.")
                     .arg(QCoreApplication::applicationName())
                     .arg(QCoreApplication::applicationPid())
                     .arg(QDir::toNativeSeparators(folder.path())));
        QVERIFY(message->isModal());
        QCOMPARE(shownRow(table, gains).at(2), QStringLiteral("waiting"));
        // Asked again while it still holds it, the same; cancelled, nothing happens.
        DRIVE(click(message->button(QMessageBox::Retry)));
        // The pointer turns null when the message is deleted. Waiting for that first makes sure
        // the next folderInUse() finds a new message and not the one just answered.
        QTRY_VERIFY(message.isNull());
        QTRY_VERIFY(folderInUse());
        message = folderInUse();
        DRIVE(click(message->button(QMessageBox::Cancel)));
        QTRY_VERIFY(message.isNull());
        // After Cancel the window is back where it started: Update can be pressed again and the
        // rows still wait.
        QVERIFY(update->isEnabled());
        QCOMPARE(shownRow(table, gains).at(2), QStringLiteral("waiting"));
        QTest::mouseClick(update, Qt::LeftButton);
        QTRY_VERIFY(folderInUse());
        message = folderInUse();
        // Released while the message is still open, so the Retry below is the first attempt that
        // finds the folder free.
        other.unlock();
        // Asked again once the other run is done, the update runs.
        DRIVE(click(message->button(QMessageBox::Retry)));
    }
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("1 updated, 1 failed"), 20000);
    QVERIFY(!folderInUse());
    // The run must take its lock file away when it ends, even though one station failed.
    QVERIFY(!QFile::exists(folder.filePath(QString::fromLatin1(FolderLock::fileName))));
    const QStringList gained = shownRow(table, gains);
    QCOMPARE(gained.at(2), QStringLiteral("updated"));
    // The file ended in March, and April to December has 275 days. Asking for more than 200 leaves
    // room for up to 74 days without a value.
    QVERIFY(gained.at(DownloadResultsModel::AddedColumn).toInt() > 200); // April to December 2024
    // The service still gives the same values for the months already in the file, so days asked
    // again do not count as revised.
    QCOMPARE(gained.at(DownloadResultsModel::RevisedColumn), QStringLiteral("0"));
    // Formatted with the default locale, as the table does, so the check holds whatever the
    // machine's date format is.
    QCOMPARE(gained.at(DownloadResultsModel::LastColumn),
             QLocale().toString(QDate(2024, 12, 31), QLocale::ShortFormat));
    const QStringList failed = shownRow(table, fails);
    QCOMPARE(failed.at(2), QStringLiteral("failed"));
    QCOMPARE(failed.at(DownloadResultsModel::ReasonColumn), QStringLiteral("HTTP 404"));
    QCOMPARE(readFileBytes(folder.filePath(fails + QStringLiteral(".srs"))), failingBefore);

    // The service mends; Retry failed brings the other one up too.
    QVERIFY(retry->isEnabled());
    // The fault has to go before the retry, or the station would fail again with the same 404.
    m_service.service().clearFaults();
    QTest::mouseClick(retry, Qt::LeftButton);
    // The counts cover all the rows of the window, not just the retried one: the station updated
    // earlier plus this one make 2.
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("2 updated"), 20000);
    QCOMPARE(shownRow(table, fails).at(2), QStringLiteral("updated"));
    // With no failed row left there is nothing to retry.
    QVERIFY(!retry->isEnabled());
    window->close();
}

void TestUpdateWindow::everyColumnAtTheFirstSize_data() {
    // Fills the "locale" column that the test fetches, so the test runs once for each row.
    addLocaleRows();
}

// Opened as the main window opens it: the added, revised and removed days without scrolling
// sideways, and a failure's reason whole.
void TestUpdateWindow::everyColumnAtTheFirstSize() {
    QFETCH(QString, locale);
    QVERIFY(loadTranslationPackage(locale));
    // A failed QVERIFY returns from the function at once. The guard still puts English back then,
    // so one failure does not spill over into the next test.
    const auto restore = qScopeGuard([] { loadTranslationPackage(QStringLiteral("en_US")); });
    const FolderRecord record = FolderRecord::read(m_folder.path());
    QVERIFY(!record.entries().empty());
    // Cuts ".srs" off the file name to get the station code: "02000001.srs" gives "02000001".
    const QString failing = record.entries().begin()->first.chopped(4);
    m_service.service().setFault(failing.toStdString(), DemoFault::Reset);
    const auto mend = qScopeGuard([this] { m_service.service().clearFaults(); });
    QPointer<UpdateFolderWindow> window = new UpdateFolderWindow(m_folder.path());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("m_button_update")), Qt::LeftButton);
    // Retry becomes enabled only once a station has failed, so this also waits for the reason that
    // is measured below.
    QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QPushButton*>(QStringLiteral("m_button_retry"))->isEnabled(),
                             20000);
    auto* table = window->findChild<QTableView*>(QStringLiteral("m_table_results"));
    const QString reason = shownRow(table, failing).at(DownloadResultsModel::ReasonColumn);
    QVERIFY(!reason.isEmpty());
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    const QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        // The section's right edge in viewport pixels. A column that starts at 300 and is 80 wide
        // ends at 380, so the viewport must be at least 380 wide to show it whole.
        const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
        QVERIFY2(right <= table->viewport()->width(),
                 qPrintable(table->model()->headerData(column, Qt::Horizontal).toString()));
        // Being inside the viewport is not enough, since a squeezed column would pass that. Its
        // width must also reach the header's own hint, or the translated title would be cut.
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                 qPrintable(table->model()->headerData(column, Qt::Horizontal).toString()));
    }
    // The reason's length depends on the language, so its width is measured in the table's font,
    // with 8 pixels to spare.
    QVERIFY2(header->sectionSize(DownloadResultsModel::ReasonColumn) >=
                 table->fontMetrics().horizontalAdvance(reason) + 8,
             qPrintable(reason));
    // The locale is part of the file name, so the rows do not overwrite each other's picture.
    QVERIFY(window->grab().save(shotPath(QStringLiteral("update-window_") + locale)));
    window->close();
}

void TestUpdateWindow::levelAndMonthsToAskAgain_data() {
    addLocaleRows();
}

// The months to ask again and the level, in the user's language: with each file's own level the
// update asks from that many months before the file's last one; a level chosen anew asks each file
// again over all its recorded months, and the folder's record notes it.
void TestUpdateWindow::levelAndMonthsToAskAgain() {
    QFETCH(QString, locale);
    QVERIFY(loadTranslationPackage(locale));
    const auto restore = qScopeGuard([] { loadTranslationPackage(QStringLiteral("en_US")); });
    QPointer<UpdateFolderWindow> window = new UpdateFolderWindow(m_folder.path());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* levels = window->findChild<QComboBox*>(QStringLiteral("m_combo_level"));
    auto* months = window->findChild<QSpinBox*>(QStringLiteral("m_spin_revise"));
    auto* update = window->findChild<QPushButton*>(QStringLiteral("m_button_update"));
    auto* status = window->findChild<QLabel*>(QStringLiteral("m_label_status"));
    QCOMPARE(levels->count(), 4);
    QCOMPARE(levels->currentIndex(), 0); // each file's own
    QCOMPARE(months->value(), 12);
    // Each text must be there and hold no underscore, which is taken as the mark of a message key
    // shown in place of its translation.
    for (const QString& text :
         {levels->itemText(0), levels->itemText(1), levels->toolTip(), months->toolTip(),
          window->findChild<QLabel*>(QStringLiteral("m_label_revise_caption"))->text()})
        QVERIFY2(!text.isEmpty() && !text.contains(QLatin1Char('_')), qPrintable(text));

    // Runs one update and returns the distinct start months it asked the service for. Two stations
    // asked from the same month give a single element. When the run does not finish in time the
    // set is empty, so the caller's comparison fails.
    const auto run = [&]() {
        m_service.clearRequests();
        // Text left from the run before would meet the wait below at once, and the requests would
        // be read before the new run had made them.
        status->clear();
        QTest::mouseClick(update, Qt::LeftButton);
        std::set<std::string> starts;
        // Both conditions are needed: status text alone could appear while the run is still going,
        // and the button is still enabled before it starts.
        if (!QTest::qWaitFor([&] { return !status->text().isEmpty() && update->isEnabled(); }, 20000))
            return starts;
        for (const DemoRequest& request : m_service.requestsFor("Chuvas"))
            starts.insert(request.parameter("strDataInicial"));
        return starts;
    };
    months->setFocus();
    // The box holds 12. With its text selected, the typed 2 replaces it instead of being added to
    // it.
    months->selectAll();
    QTest::keyClicks(months, QStringLiteral("2"));
    QCOMPARE(months->value(), 2);
    // Two months back from December is October, so the request covers October to December.
    QCOMPARE(run(), std::set<std::string>{"10/2024"}); // the files end in December 2024

    // Each language a level of its own, so that each run changes the files' level.
    // (The stand-in's months of 2024 are not consisted yet: "consisted only" would find nothing.)
    const int choice = locale == QLatin1String("en_US") ? 2 : 1;
    levels->setFocus();
    // Each press moves one entry down from index 0, as checked above, so the number of presses is
    // the index reached.
    for (int i = 0; i < choice; ++i)
        QTest::keyClick(levels, Qt::Key_Down);
    QCOMPARE(levels->currentIndex(), choice);
    // The box still says 2 months, yet the request starts at the first recorded month: a newly
    // chosen level overrides the months to ask again.
    QCOMPARE(run(), std::set<std::string>{"01/2024"});
    // Indexed like the combo box. Index 0 only fills the place of "each file's own", since choice
    // is 1 or 2.
    const LevelChoice chosen[] = {LevelChoice::SetDefault, LevelChoice::Raw, LevelChoice::Best};
    const FolderRecord record = FolderRecord::read(m_folder.path());
    QVERIFY(!record.entries().empty());
    for (const auto& [file, entry] : record.entries())
        QCOMPARE(entry.level, std::optional(chosen[choice]));
    window->close();
}

// Another folder chosen in the window lists its own stations; its update's report is the one
// `orvalis-download update --report` writes for the same folder, byte for byte.
void TestUpdateWindow::anotherFolderAndItsReport() {
    // An empty folder without a record, to open the window on. It later takes both reports, so
    // they stay out of the two folders being updated.
    QTemporaryDir first;
    QTemporaryDir inWindow;
    QTemporaryDir onCommandLine;
    const QDir downloaded(m_folder.path());
    for (const QString& name : downloaded.entryList(QDir::Files | QDir::Hidden)) {
        // A copied lock file could make the copies look as if another run held them.
        if (name == QLatin1String(FolderLock::fileName))
            continue;
        // Both copies are made before either update. The window and the tool thus start from the
        // same files, without which their reports could not be equal.
        QVERIFY(QFile::copy(downloaded.filePath(name), QDir(inWindow.path()).filePath(name)));
        QVERIFY(QFile::copy(downloaded.filePath(name), QDir(onCommandLine.path()).filePath(name)));
    }
    const FolderRecord record = FolderRecord::read(m_folder.path());
    QCOMPARE(record.entries().size(), std::size_t(2));
    // One of them fails, the same way both times.
    m_service.service().setFault(record.entries().begin()->first.chopped(4).toStdString(),
                                 DemoFault::Http404);
    const auto mend = qScopeGuard([this] { m_service.service().clearFaults(); });

    QPointer<UpdateFolderWindow> window = new UpdateFolderWindow(first.path());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* table = window->findChild<QTableView*>(QStringLiteral("m_table_results"));
    auto* update = window->findChild<QPushButton*>(QStringLiteral("m_button_update"));
    auto* save = window->findChild<QPushButton*>(QStringLiteral("m_button_save_report"));
    auto* change = window->findChild<QPushButton*>(QStringLiteral("m_button_change_folder"));
    auto* status = window->findChild<QLabel*>(QStringLiteral("m_label_status"));
    // Without a record there are no stations, so there is nothing to update and no report to save.
    QCOMPARE(table->model()->rowCount(), 0);
    QVERIFY(!update->isEnabled());
    QVERIFY(!save->isEnabled());
    QVERIFY(!change->toolTip().isEmpty() && !change->toolTip().contains(QLatin1Char('_')));

    FolderDialog::setNextAnswer(inWindow.path());
    DRIVE(click(change));
    // The dialog is opened at the folder the window showed before the change.
    QCOMPARE(FolderDialog::lastFolder(), first.path());
    QCOMPARE(window->folder(), inWindow.path());
    QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("m_line_edit_folder"))->text(),
             QDir::toNativeSeparators(inWindow.path()));
    QCOMPARE(table->model()->rowCount(), 2);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("m_label_stations"))->text(),
             QStringLiteral("2 stations in the folder's record"));
    DRIVE(click(update));
    QVERIFY(!change->isEnabled()); // the folder stays while its run lasts
    // Save becomes enabled when there is a finished run to report, so it serves as the sign that
    // the update is over.
    QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled(), 20000);
    QVERIFY(change->isEnabled());

    // Given without an extension on purpose: the checks below expect the window to add ".csv".
    const QString report = first.filePath(QStringLiteral("report"));
    FolderDialog::setNextAnswer(report);
    DRIVE(click(save));
    // The name offered is update.csv inside the folder that was updated, not the folder the window
    // was first opened on.
    QCOMPARE(FolderDialog::lastFolder(), QDir(inWindow.path()).filePath(QStringLiteral("update.csv")));
    QVERIFY2(status->text().endsWith(translate(series_view::CONTEXT, series_view::SERIES_VIEW_SAVED)
                                         .arg(QDir::toNativeSeparators(report + QStringLiteral(".csv")))),
             qPrintable(status->text()));
    const QString expected = first.filePath(QStringLiteral("expected.csv"));
    // Same service, same fault and an untouched copy of the folder, so any difference in the
    // report comes from the program and not from the data.
    const ToolRun tool =
        runDownloadTool({QStringLiteral("--service"), m_service.baseUrl(), QStringLiteral("update"),
                         QStringLiteral("--report"), expected, onCommandLine.path()});
    QCOMPARE(tool.exitCode, 1); // a station failed
    const QByteArray saved = readFileBytes(report + QStringLiteral(".csv"));
    // Two empty or equally wrong files would also be equal, so the header and the failed row are
    // checked before the comparison.
    QVERIFY2(
        saved.startsWith("code,outcome,reason,tries,days,first,last,missing_share,added,revised,removed\n"),
        saved.constData());
    QVERIFY2(saved.contains(",failed,HTTP 404,"), saved.constData());
    QCOMPARE(saved, readFileBytes(expected));

    // A folder that takes no file: said so, the window as it was.
    const QString nowhere = first.filePath(QStringLiteral("missing/update.csv"));
    FolderDialog::setNextAnswer(nowhere);
    DRIVE(click(save));
    QVERIFY(status->text().endsWith(translate(series_view::CONTEXT, series_view::SERIES_VIEW_NOT_SAVED)
                                        .arg(QDir::toNativeSeparators(nowhere))));
    QVERIFY(!QFile::exists(nowhere));
    window->close();
}

// Q_OBJECT stands in a source file here, so the moc output has to be included after the class.
QTEST_MAIN(TestUpdateWindow)
#include "tst_update_window.moc"
