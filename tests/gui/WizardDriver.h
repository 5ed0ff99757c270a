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
#include "stationmap/StationMap.h"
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

QPushButton* nextButton(QWidget* wizard);

QPushButton* backButton(QWidget* wizard);

QAbstractButton* homeButton(QWidget* wizard);

void click(QWidget* widget);

QTableView* stationTable(QWidget* wizard);

// The station step's map, from its plugin; nullptr until it was shown.
StationMap* stationMap(QWidget* wizard);

// Waits for the filter step to allow going on, then goes to the station step and waits for the table.
void goToStations(QWidget* wizard, bool expectRows = true);

// The rows as shown: code and name columns.
QStringList shownColumn(QTableView* table, int column);

int rowOfCode(QTableView* table, const QString& code);

// Clicks the check box of a row where the user sees it.
void clickRowBox(QTableView* table, int row);

bool rowTicked(QTableView* table, int row);

void tickCode(QTableView* table, const QString& code);

void clickHeader(QTableView* table, int column);

ServicesWidget* servicesPage(QWidget* wizard);

QGroupBox* outputBox(QWidget* wizard, int index = 0);

// Types a month "MM/yyyy" into the date row of that request parameter.
void typeMonth(QWidget* wizard, const char* parameter, const QString& month);

// Chooses the folder in the folder dialog, answered in advance.
void chooseFolder(QWidget* wizard, const QString& folder);

QPushButton* requestButton(QWidget* wizard);

QString statusText(QWidget* wizard);

QProgressBar* progressBar(QWidget* wizard);

// The results list under the status line, and its buttons.
QTableView* resultsTable(QWidget* wizard);
// A results list's row as shown, every column, found by the code in its first column.
QStringList shownRow(QTableView* table, const QString& code);

QAbstractButton* resultsButton(QWidget* wizard);

QPushButton* retryButton(QWidget* wizard);

QPushButton* openFolderButton(QWidget* wizard);

// The wizard the main window opened, once it shows.
WebServiceSetupWidget* openWizard();

// Moves a combo box to an item with the arrow keys, as a user does with the focus on it.
void chooseComboItem(QComboBox* combo, int index);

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
void startStandIn(TestService& service, int stations, int years);

// A wizard on that set, shown; the caller deletes it unless Home or Conclude closed it.
QPointer<WebServiceSetupWidget> showWizard(WebServiceSet* set);

// From the station step: ticks the stations and goes on to the services step.
void goToServices(QWidget* wizard, const QStringList& codes);

// On the services step: ticks the first output (unless ticked), sets the months and the folder,
// and presses "Request Series".
void requestSeries(QWidget* wizard, const QString& firstMonth, const QString& lastMonth,
                   const QString& folder);

QString viewText(const std::string& key, const char* suffix);

QStringList codesOf(const std::vector<const DemoStation*>& stations);

} // namespace driver

#endif // ORVALIS_WIZARDDRIVER_H
