// Drives the setup wizard as a user would, for the download tests: open it, move between steps,
// tick stations and outputs, type months, choose the folder through the dialog seam.
#ifndef ORVALIS_WIZARDDRIVER_H
#define ORVALIS_WIZARDDRIVER_H

#include "DemoData.h"
#include "GuiDriving.h"
#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "download/DownloadWizard.h"
#include "download/ListStationsWidget.h"
#include "download/ServicesWidget.h"
#include "download/WsOutputWidget.h"
#include "support/TestService.h"
#include "widgets/FolderDialog.h"
#include "wizard/WebServiceSetupWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>

#include <cstdlib>

// Stops the test when a helper's check failed.
#define DRIVE(step)                                                                                          \
    do {                                                                                                     \
        step;                                                                                                \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
    } while (false)

namespace driver {

template <typename T> T* child(QWidget* parent, const char* name) {
    return parent->findChild<T*>(QString::fromLatin1(name));
}

inline QPushButton* nextButton(QWidget* wizard) {
    return child<QPushButton>(wizard, "m_button_next");
}

inline QPushButton* backButton(QWidget* wizard) {
    return child<QPushButton>(wizard, "m_button_back");
}

inline QAbstractButton* homeButton(QWidget* wizard) {
    return child<QAbstractButton>(wizard, "m_button_home");
}

inline void click(QWidget* widget) {
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    QVERIFY(widget->isEnabled());
    QTest::mouseClick(widget, Qt::LeftButton);
}

inline QTableView* stationTable(QWidget* wizard) {
    return child<QTableView>(wizard, "m_table_view");
}

// Waits for the filter step to allow going on, then goes to the station step and waits for the table.
inline void goToStations(QWidget* wizard, bool expectRows = true) {
    QTRY_VERIFY_WITH_TIMEOUT(nextButton(wizard)->isEnabled(), 10000);
    click(nextButton(wizard));
    QTableView* table = stationTable(wizard);
    QVERIFY(table);
    QTRY_VERIFY(table->isVisible());
    if (expectRows)
        QTRY_VERIFY_WITH_TIMEOUT(table->isEnabled() && table->model()->rowCount() > 0, 10000);
}

// The rows as shown: code and name columns.
inline QStringList shownColumn(QTableView* table, int column) {
    QStringList texts;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        texts << table->model()->index(row, column).data().toString();
    return texts;
}

inline int rowOfCode(QTableView* table, const QString& code) {
    return shownColumn(table, 1).indexOf(code);
}

// Clicks the check box of a row where the user sees it.
inline void clickRowBox(QTableView* table, int row) {
    const QModelIndex index = table->model()->index(row, 0);
    table->scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.rect = table->visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, box.center());
}

inline bool rowTicked(QTableView* table, int row) {
    return table->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

inline void tickCode(QTableView* table, const QString& code) {
    const int row = rowOfCode(table, code);
    QVERIFY2(row >= 0, qPrintable(code));
    QVERIFY(!rowTicked(table, row));
    clickRowBox(table, row);
    QVERIFY(rowTicked(table, row));
}

inline void clickHeader(QTableView* table, int column) {
    QHeaderView* header = table->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

inline ServicesWidget* servicesPage(QWidget* wizard) {
    return wizard->findChild<ServicesWidget*>();
}

inline QGroupBox* outputBox(QWidget* wizard, int index = 0) {
    const auto boxes = servicesPage(wizard)->findChildren<WsOutputWidget*>();
    return boxes.size() > index ? child<QGroupBox>(boxes[index], "m_group_box") : nullptr;
}

// Types a month "MM/yyyy" into the date row of that request parameter.
inline void typeMonth(QWidget* wizard, const char* parameter, const QString& month) {
    auto* editor = child<QDateEdit>(servicesPage(wizard), parameter);
    QVERIFY(editor);
    QVERIFY(editor->isEnabled());
    editor->setFocus();
    // Typing overwrites only a selected section: select the month, type it, then the year.
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClicks(editor, month.left(2));
    QTest::keyClick(editor, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(editor, month.mid(3));
    QCOMPARE(editor->text(), month);
}

// Chooses the folder in the folder dialog, answered in advance.
inline void chooseFolder(QWidget* wizard, const QString& folder) {
    FolderDialog::setNextAnswer(folder);
    click(child<QPushButton>(servicesPage(wizard), "m_button_select_folder"));
    QCOMPARE(child<QLineEdit>(servicesPage(wizard), "m_line_edit_selected_folder")->text(), folder);
}

inline QPushButton* requestButton(QWidget* wizard) {
    return child<QPushButton>(servicesPage(wizard), "m_button_request");
}

inline QString statusText(QWidget* wizard) {
    return child<QLabel>(servicesPage(wizard), "m_label_status")->text();
}

inline QProgressBar* progressBar(QWidget* wizard) {
    return child<QProgressBar>(servicesPage(wizard), "m_progress_bar");
}

// The results list under the status line, and its buttons.
inline QTableView* resultsTable(QWidget* wizard) {
    return child<QTableView>(servicesPage(wizard), "m_table_results");
}

inline QAbstractButton* resultsButton(QWidget* wizard) {
    return child<QAbstractButton>(servicesPage(wizard), "m_button_results");
}

inline QPushButton* retryButton(QWidget* wizard) {
    return child<QPushButton>(servicesPage(wizard), "m_button_retry");
}

inline QPushButton* openFolderButton(QWidget* wizard) {
    return child<QPushButton>(servicesPage(wizard), "m_button_open_folder");
}

// A series file read back line by line: "dd/MM/yyyy", a tab, a number, CR LF.
inline QMap<QDate, double> readSeriesFile(const QString& path, QString* problem = nullptr) {
    QMap<QDate, double> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (problem)
            *problem = QStringLiteral("cannot open ") + path;
        return values;
    }
    const QByteArray content = file.readAll();
    if (!content.endsWith("\r\n") && problem)
        *problem = QStringLiteral("last line without CR LF");
    const QList<QByteArray> lines = content.split('\n');
    for (int i = 0; i + 1 < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (!line.endsWith('\r')) {
            if (problem)
                *problem = QStringLiteral("line without CR: ") + QString::fromLatin1(line);
            return {};
        }
        line.chop(1);
        const QList<QByteArray> parts = line.split('\t');
        const QDate date =
            QDate::fromString(QString::fromLatin1(parts.value(0)), QStringLiteral("dd/MM/yyyy"));
        char* end = nullptr;
        const double value = std::strtod(parts.value(1).constData(), &end);
        if (parts.size() != 2 || !date.isValid() || end == parts[1].constData() || *end != '\0') {
            if (problem)
                *problem = QStringLiteral("bad line: ") + QString::fromLatin1(line);
            return {};
        }
        values.insert(date, value);
    }
    return values;
}

// Six significant digits, as the file keeps them.
inline bool sameSeries(const QMap<QDate, double>& file, const std::map<QDate, double>& expected,
                       QString* why) {
    if (std::size_t(file.size()) != expected.size()) {
        *why = QStringLiteral("%1 days in the file, %2 served").arg(file.size()).arg(expected.size());
        return false;
    }
    for (const auto& [date, value] : expected) {
        const double got = file.value(date, -1e300);
        if (std::abs(got - value) > 5e-6 * std::max(1.0, std::abs(value))) {
            *why =
                QStringLiteral("%1: file %2, served %3").arg(date.toString(Qt::ISODate)).arg(got).arg(value);
            return false;
        }
    }
    return true;
}

// The wizard the main window opened, once it shows.
inline WebServiceSetupWidget* openWizard() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* wizard = qobject_cast<WebServiceSetupWidget*>(widget); wizard && wizard->isVisible())
            return wizard;
    }
    return nullptr;
}

// Moves a combo box to an item with the arrow keys, as a user does with the focus on it.
inline void chooseComboItem(QComboBox* combo, int index) {
    QVERIFY(combo);
    QTRY_VERIFY(combo->isEnabled() && combo->count() > index);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = combo->currentIndex(); i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), index);
}

// Waits until the combo box lists an item whose text passes the test, then chooses it.
template <typename Match> void chooseComboItemWhen(QComboBox* combo, Match match) {
    auto find = [&] {
        for (int i = 0; i < combo->count(); ++i) {
            if (match(combo->itemText(i)))
                return i;
        }
        return -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(combo->isEnabled() && find() >= 0, 10000);
    chooseComboItem(combo, find());
}

// Starts the stand-in with a history that ends in December 2024, and lets tests wait long enough.
inline void startStandIn(TestService& service, int stations, int years) {
    service.options().stations = stations;
    service.options().years = years;
    service.options().lastMonthIndex = 2024 * 12 + 11;
    QVERIFY(service.start());
    WebServiceRequester::setDefaultTransferTimeout(10000);
}

// A wizard on that set, shown; the caller deletes it unless Home or Conclude closed it.
inline QPointer<WebServiceSetupWidget> showWizard(WebServiceSet* set) {
    QPointer<WebServiceSetupWidget> wizard = createDownloadWizard(set, nullptr);
    wizard->show();
    return wizard;
}

// From the station step: ticks the stations and goes on to the services step.
inline void goToServices(QWidget* wizard, const QStringList& codes) {
    QTableView* table = stationTable(wizard);
    for (const QString& code : codes)
        DRIVE(tickCode(table, code));
    DRIVE(click(nextButton(wizard)));
    QTRY_VERIFY(servicesPage(wizard)->isVisible());
}

// On the services step: ticks the first output (unless ticked), sets the months and the folder,
// and presses "Request Series".
inline void requestSeries(QWidget* wizard, const QString& firstMonth, const QString& lastMonth,
                          const QString& folder) {
    QGroupBox* box = outputBox(wizard);
    QVERIFY(box);
    if (!box->isChecked())
        DRIVE(clickGroupCheckBox(box));
    QVERIFY(box->isChecked());
    DRIVE(typeMonth(wizard, "strDataInicial", firstMonth));
    DRIVE(typeMonth(wizard, "strDataFinal", lastMonth));
    DRIVE(chooseFolder(wizard, folder));
    DRIVE(click(requestButton(wizard)));
}

inline QString viewText(const std::string& key, const char* suffix) {
    return withSuffix(translate(view::CONTEXT, key), suffix);
}

inline QStringList codesOf(const std::vector<const DemoStation*>& stations) {
    QStringList codes;
    for (const DemoStation* station : stations)
        codes << QString::fromStdString(station->code);
    return codes;
}

} // namespace driver

#endif // ORVALIS_WIZARDDRIVER_H
