/*
 * Drives the download wizard through its pages with real clicks and keys, finding widgets by
 * object name or type. The usual order is startStandIn, showWizard, goToStations, goToServices and
 * requestSeries, each leaving the wizard on the page the next one needs. Steps that depend on
 * loading wait with a timeout, and most of the others test their effect right after the event.
 * Tables are read through their models, so row numbers from one helper fit the others as long as
 * the model is not reordered.
 */
#include "WizardDriver.h"

namespace driver {

QPushButton* nextButton(QWidget* wizard) {
    return child<QPushButton>(wizard, "m_button_next");
}

QPushButton* backButton(QWidget* wizard) {
    return child<QPushButton>(wizard, "m_button_back");
}

QAbstractButton* homeButton(QWidget* wizard) {
    return child<QAbstractButton>(wizard, "m_button_home");
}

void click(QWidget* widget) {
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    QVERIFY(widget->isEnabled());
    // Without a position, mouseClick hits the widget's centre. The tests before it matter because
    // a hidden or disabled widget would not react as a user sees it.
    QTest::mouseClick(widget, Qt::LeftButton);
}

QTableView* stationTable(QWidget* wizard) {
    return child<QTableView>(wizard, "m_table_view");
}

StationMap* stationMap(QWidget* wizard) {
    return qobject_cast<StationMap*>(wizard->findChild<QWidget*>(QStringLiteral("m_station_map")));
}

void goToStations(QWidget* wizard, bool expectRows) {
    // The button may stay disabled while the wizard is still loading, so this waits up to ten
    // seconds before clicking.
    QTRY_VERIFY_WITH_TIMEOUT(nextButton(wizard)->isEnabled(), 10000);
    click(nextButton(wizard));
    QTableView* table = stationTable(wizard);
    QVERIFY(table);
    QTRY_VERIFY(table->isVisible());
    // With expectRows false the helper returns once the table is visible, which suits a list that
    // stays empty or is still to come.
    if (expectRows)
        QTRY_VERIFY_WITH_TIMEOUT(table->isEnabled() && table->model()->rowCount() > 0, 10000);
}

QStringList shownColumn(QTableView* table, int column) {
    QStringList texts;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        texts << table->model()->index(row, column).data().toString();
    return texts;
}

int rowOfCode(QTableView* table, const QString& code) {
    // The station table has the code in column 1, unlike the table read by shownRow. An unknown
    // code gives -1.
    return shownColumn(table, 1).indexOf(code);
}

void clickRowBox(QTableView* table, int row) {
    const QModelIndex index = table->model()->index(row, 0);
    // Scrolling comes first: visualRect is in viewport coordinates, and the box of a row out of
    // sight would lie outside the area that can be clicked.
    table->scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.rect = table->visualRect(index);
    // Without this feature the style does not count on a check box when it lays out the cell.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, box.center());
}

bool rowTicked(QTableView* table, int row) {
    // A cell without a check state gives 0, which counts as not ticked.
    return table->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void tickCode(QTableView* table, const QString& code) {
    const int row = rowOfCode(table, code);
    QVERIFY2(row >= 0, qPrintable(code));
    // The click toggles, so a row already ticked would be unticked by it; that case fails here
    // instead.
    QVERIFY(!rowTicked(table, row));
    clickRowBox(table, row);
    QVERIFY(rowTicked(table, row));
}

void clickHeader(QTableView* table, int column) {
    QHeaderView* header = table->horizontalHeader();
    // The position already allows for horizontal scrolling: a section at 100 that is 80 wide is
    // clicked at 140.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

ServicesWidget* servicesPage(QWidget* wizard) {
    return wizard->findChild<ServicesWidget*>();
}

QGroupBox* outputBox(QWidget* wizard, int index) {
    const auto boxes = servicesPage(wizard)->findChildren<WsOutputWidget*>();
    // An index past the last output gives nullptr, which callers have to test.
    return boxes.size() > index ? child<QGroupBox>(boxes[index], "m_group_box") : nullptr;
}

void typeMonth(QWidget* wizard, const char* parameter, const QString& month) {
    auto* editor = child<QDateEdit>(servicesPage(wizard), parameter);
    QVERIFY(editor);
    QVERIFY(editor->isEnabled());
    editor->setFocus();
    // Typing overwrites only a selected section: select the month, type it, then the year.
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
    // month is two digits, a separator and the year: "03/2020" is typed as "03" and then "2020",
    // without the separator.
    QTest::keyClicks(editor, month.left(2));
    QTest::keyClick(editor, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(editor, month.mid(3));
    QCOMPARE(editor->text(), month);
}

void chooseFolder(QWidget* wizard, const QString& folder) {
    // The answer must be in place before the click, since the folder shown is compared straight
    // afterwards without waiting.
    FolderDialog::setNextAnswer(folder);
    click(child<QPushButton>(servicesPage(wizard), "m_button_select_folder"));
    QCOMPARE(child<QLineEdit>(servicesPage(wizard), "m_line_edit_selected_folder")->text(), folder);
}

QPushButton* requestButton(QWidget* wizard) {
    return child<QPushButton>(servicesPage(wizard), "m_button_request");
}

QString statusText(QWidget* wizard) {
    // Reads the text of this moment; to wait for a status, call it again inside a QTRY macro.
    return child<QLabel>(servicesPage(wizard), "m_label_status")->text();
}

QProgressBar* progressBar(QWidget* wizard) {
    return child<QProgressBar>(servicesPage(wizard), "m_progress_bar");
}

QTableView* resultsTable(QWidget* wizard) {
    return child<QTableView>(servicesPage(wizard), "m_table_results");
}

QAbstractButton* resultsButton(QWidget* wizard) {
    return child<QAbstractButton>(servicesPage(wizard), "m_button_results");
}

QPushButton* retryButton(QWidget* wizard) {
    return child<QPushButton>(servicesPage(wizard), "m_button_retry");
}

QPushButton* openFolderButton(QWidget* wizard) {
    return child<QPushButton>(servicesPage(wizard), "m_button_open_folder");
}

WebServiceSetupWidget* openWizard() {
    // Hidden wizards are passed over, so one that was closed but not yet deleted is not returned.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* wizard = qobject_cast<WebServiceSetupWidget*>(widget); wizard && wizard->isVisible())
            return wizard;
    }
    return nullptr;
}

void chooseComboItem(QComboBox* combo, int index) {
    QVERIFY(combo);
    // Waits until the item exists, as the list may be filled later than the combo box appears.
    QTRY_VERIFY(combo->isEnabled() && combo->count() > index);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    // Home has moved to the first item, so index 3 takes three Down keys from 0. The comparison at
    // the end catches a key that did not move the selection.
    for (int i = combo->currentIndex(); i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), index);
}

void startStandIn(TestService& service, int stations, int years) {
    // The options are set before start(), so the service has them from its first request.
    service.options().stations = stations;
    service.options().years = years;
    service.options().lastMonthIndex = 2024 * 12 + 11;
    QVERIFY(service.start());
    WebServiceRequester::setDefaultTransferTimeout(10000);
}

QPointer<WebServiceSetupWidget> showWizard(WebServiceSet* set) {
    // The QPointer turns null when the wizard is deleted, so a test can notice that; it does not
    // delete the wizard itself.
    QPointer<WebServiceSetupWidget> wizard = createDownloadWizard(set, nullptr);
    wizard->show();
    return wizard;
}

void goToServices(QWidget* wizard, const QStringList& codes) {
    QTableView* table = stationTable(wizard);
    // Needs the station table filled, as goToStations leaves it. A code listed twice fails,
    // because its row is ticked the second time.
    for (const QString& code : codes)
        DRIVE(tickCode(table, code));
    DRIVE(click(nextButton(wizard)));
    QTRY_VERIFY(servicesPage(wizard)->isVisible());
}

void requestSeries(QWidget* wizard, const QString& firstMonth, const QString& lastMonth,
                   const QString& folder) {
    QGroupBox* box = outputBox(wizard);
    QVERIFY(box);
    // The click toggles the box, so it is left out when the output is already chosen.
    if (!box->isChecked())
        DRIVE(clickGroupCheckBox(box));
    QVERIFY(box->isChecked());
    DRIVE(typeMonth(wizard, "strDataInicial", firstMonth));
    DRIVE(typeMonth(wizard, "strDataFinal", lastMonth));
    DRIVE(chooseFolder(wizard, folder));
    // Returns right after the click; waiting for the download to end is up to the caller.
    DRIVE(click(requestButton(wizard)));
}

QString viewText(const std::string& key, const char* suffix) {
    return withSuffix(translate(view::CONTEXT, key), suffix);
}

QStringList codesOf(const std::vector<const DemoStation*>& stations) {
    QStringList codes;
    for (const DemoStation* station : stations)
        codes << QString::fromStdString(station->code);
    return codes;
}

QStringList shownRow(QTableView* table, const QString& code) {
    QStringList cells;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        // Looks for the code in column 0 and collects the whole row. An unknown code gives an
        // empty list, and a code on two rows gives the cells of both, one after the other.
        if (table->model()->index(row, 0).data().toString() != code)
            continue;
        for (int column = 0; column < table->model()->columnCount(); ++column)
            cells << table->model()->index(row, column).data().toString();
    }
    return cells;
}

} // namespace driver
