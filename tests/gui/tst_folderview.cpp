// The folder window over a folder whose answers are known: the chart's cells and hover, the usable
// filter's count, unreadable files listed, a click opening a station's series, the exports, the
// comparison's hover with every station's value in each language, and the quality rules' flags and
// filter as orvalis-download check finds them.
#include "FolderFixtures.h"
#include "GuiDriving.h"
#include "ToolProcess.h"
#include "app/SeriesViewKeys.h"
#include "app/Translation.h"
#include "folderview/AvailabilityChart.h"
#include "folderview/CompareChart.h"
#include "folderview/CompareWindow.h"
#include "folderview/DoubleMassWindow.h"
#include "folderview/FolderViewKeys.h"
#include "folderview/FolderWindow.h"
#include "folderview/QualityRulesDialog.h"
#include "quality/QualityRules.h"
#include "quality/RememberedRules.h"
#include "quality/StationPlaces.h"
#include "run/FolderRecord.h"
#include "series/SeriesFormat.h"
#include "seriesview/SeriesChartView.h"
#include "seriesview/SeriesFlagsWidget.h"
#include "seriesview/SeriesViewWindow.h"
#include "settings/UserSettings.h"
#include "widgets/FolderDialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtTest>

#include <netcdf.h>

using namespace folder_view;

namespace {

// Expected texts are built from the same keys the window uses, so a check holds in whichever
// language is loaded at the time.
QString text(const std::string& key) {
    return translate(CONTEXT, key);
}

// Ends the whole test program when the name or the type does not match, so callers use the result
// without a null check. The search goes through all descendants, including windows opened as
// children, so a caller with several windows open passes the one it means.
template <typename T> T* part(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// Every file of a folder with its SHA-256.
QMap<QString, QByteArray> fingerprints(const QString& folder) {
    // Keyed by full path, so comparing two of these maps notices a file added or removed as well
    // as one whose bytes changed. Hidden files and subfolders are taken in for the same reason: a
    // window that left a settings or lock file in the user's folder would show up here.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files[it.filePath()] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    return files;
}

// check's rows by station code, header left out.
QMap<QString, QByteArray> checkRows(const QByteArray& out) {
    // A station can have several rows, so they are appended under its code in the order check
    // wrote them, each with the line end that split took away.
    // "04000001,2001-06-15,50,isolated,..." goes under "04000001". A station without flags has no
    // key, and value() then gives an empty array, which is what the comparisons expect for it.
    QMap<QString, QByteArray> rows;
    const QList<QByteArray> lines = out.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        if (!lines[i].isEmpty())
            rows[QString::fromLatin1(lines[i].left(lines[i].indexOf(',')))] += lines[i] + '\n';
    }
    return rows;
}

} // namespace

// Drives the folder window over three folders that are written once and then left unchanged by the
// tests. Each test opens windows of its own, which cleanup destroys, but the remembered settings
// live in one file for the whole run, so a test that depends on the rules' defaults or the places
// file writes them first. Where the command-line tool offers the same result, the test runs it
// with the same options and compares the window with its output.
class TestFolderView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void filterCount_data();
    void filterCount();
    void chartCellsAndHover();
    void labelsUncut();
    void unreadableFileListed();
    void clickOpensSeriesAndSortOrders();
    void exportsListAndNetcdf();
    void noneShownSaysWhy();
    void compareHover_data();
    void compareHover();
    void legendSwatchesShow();
    void germanWording();
    void flagsAsCheckFinds_data();
    void flagsAsCheckFinds();
    void placesFromCsv();
    void doubleMassAsCommandLine_data();
    void doubleMassAsCommandLine();

private:
    // The fixture folder, or another; read, and with `checked` the rules done.
    FolderWindow* openWindow(const QString& folder = QString(), bool checked = false);
    int rowOf(FolderWindow* window, const QString& code) const;

    // Holds the fixture folders, the settings file and the exports, and removes them all when the
    // test object is destroyed.
    QTemporaryDir m_dir;
    // Gives six entries, five of which become chart rows once no complete years are asked for;
    // 02000009.srs is the file that cannot be read.
    QString m_folder;
    QString m_quality;  // the quality rules' and double-mass curves' folder
    QString m_isolated; // a folder where the isolated rule fires
};

void TestFolderView::initTestCase() {
    QVERIFY(loadTranslationPackage(QStringLiteral("en_US")));
    QVERIFY(m_dir.isValid());
    m_folder = m_dir.filePath(QStringLiteral("data"));
    QVERIFY(writeFixtureFolder(m_folder));
    m_quality = m_dir.filePath(QStringLiteral("quality"));
    QVERIFY(writeQualityFixtureFolder(m_quality));
    m_isolated = m_dir.filePath(QStringLiteral("isolated"));
    QVERIFY(writeIsolatedFixtureFolder(m_isolated));
    // The rules' settings are remembered in a file of the test's own.
    UserSettings::setFile(m_dir.filePath(QStringLiteral("orvalis.conf")));
}

void TestFolderView::cleanup() {
    // A series view or comparison opened from a folder window goes with it.
    QList<QPointer<QWidget>> windows;
    // topLevelWidgets also lists windows that have a parent, such as a comparison opened from a
    // folder window. Deleting the parent destroys the child, whose QPointer turns null, and
    // deleting null does nothing. With plain pointers the child would be deleted twice.
    for (QWidget* window : QApplication::topLevelWidgets())
        windows << window;
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

// Returns null when the window does not appear or a wait runs out, so callers check the result
// before using it. The rules are waited for on request alone, since most checks need nothing but
// the files read.
FolderWindow* TestFolderView::openWindow(const QString& folder, bool checked) {
    FolderWindow* window = openFolderView(folder.isEmpty() ? m_folder : folder);
    window->resize(1100, 700);
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    // Reading and then the rules run on worker threads: the window answers meanwhile, and says when
    // each is done.
    QSignalSpy read(window, &FolderWindow::readSignal);
    // Both spies exist before the first wait. isReading and isChecking are asked before waiting
    // because the work may have ended while the window was being exposed; wait() looks for a
    // further signal and would then run its full 10 seconds and fail.
    QSignalSpy rules(window, &FolderWindow::checkedSignal);
    if (window->isReading() && !read.wait(10000))
        return nullptr;
    if (checked && window->isChecking() && !rules.wait(10000))
        return nullptr;
    return window;
}

// The chart's rows are indices into entries(), in the order shown, so a row number holds until the
// next change of filter or sort order. Returns -1 for a station that is filtered out or unknown.
int TestFolderView::rowOf(FolderWindow* window, const QString& code) const {
    const std::vector<int>& rows = window->chart()->rows();
    for (size_t row = 0; row < rows.size(); ++row) {
        if (window->entries()[size_t(rows[row])].source.code == code)
            return int(row);
    }
    return -1;
}

void TestFolderView::filterCount_data() {
    QTest::addColumn<int>("minYears");
    QTest::addColumn<double>("maxMissing");
    // For the years a 0 leaves the spin box untouched, so the period stays open on that side.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("defaults: 10 years") << 10 << 0.05 << 0 << 0 << QStringList();
    // 02000002 passes at 0.05 although a third of its whole span is missing: the share decides
    // which single years count as complete, and two of its three years do.
    QTest::newRow("2 years") << 2 << 0.05 << 0 << 0
                             << QStringList{QStringLiteral("02000001"), QStringLiteral("02000002"),
                                            QStringLiteral("02000003")};
    QTest::newRow("2 years, 0.5: the leap year at the share")
        << 2 << 0.5 << 0 << 0
        << QStringList{QStringLiteral("02000001"), QStringLiteral("02000002"), QStringLiteral("02000003"),
                       QStringLiteral("02000004"), QStringLiteral("02000005")};
    // The two complete years must now lie within the period. 02000002 has its gap in 2002 and
    // 02000003 ends with 2002, so just 02000001 has both years.
    QTest::newRow("2002 to 2003") << 2 << 0.05 << 2002 << 2003 << QStringList{QStringLiteral("02000001")};
}

void TestFolderView::filterCount() {
    QFETCH(int, minYears);
    QFETCH(double, maxMissing);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, shown);
    FolderWindow* window = openWindow();
    QVERIFY(window);
    QCOMPARE(window->entries().size(), size_t(6));
    // As a user sets them, each change applied at once.
    part<QSpinBox>(window, "m_spin_min_years")->setValue(minYears);
    part<QDoubleSpinBox>(window, "m_spin_max_missing")->setValue(maxMissing);
    if (from)
        part<QSpinBox>(window, "m_spin_from")->setValue(from);
    if (to)
        part<QSpinBox>(window, "m_spin_to")->setValue(to);
    QStringList codes;
    for (const InventoryEntry* entry : window->shownEntries())
        codes << entry->source.code;
    // Compares the order too, which is the window's sort order as it opens.
    QCOMPARE(codes, shown);
    // The total stays at all six entries, whatever the filter leaves.
    QCOMPARE(part<QLabel>(window, "m_label_count")->text(),
             text(FOLDER_VIEW_COUNT).arg(QString::number(shown.size()), QStringLiteral("6")));
    // From and To shade their years in the chart, the rest stays as it was.
    AvailabilityChart* chart = window->chart();
    const QRect period = chart->periodRect();
    // There is nothing to shade when neither year is set, nor when the filter leaves no rows to
    // put a period over.
    QCOMPARE(!period.isEmpty(), (from || to) && !shown.isEmpty());
    if (!period.isEmpty()) {
        // The shading runs from the left edge of January of the first year to the right edge of
        // December of the last, measured on row 0, which exists because the period is not empty.
        QCOMPARE(period.left(), chart->cellRect(0, from, 1).left());
        QCOMPARE(period.right(), chart->cellRect(0, to, 12).right());
        const QImage image = chart->viewport()->grab().toImage();
        // Three pixels above the lower edge, where no cell is drawn, a pixel shows either the
        // shading or the bare background. Among the rows the colour of a cell would hide the
        // difference.
        const int below = chart->viewport()->height() - 3; // under the rows
        QVERIFY(image.pixelColor(period.center().x(), below) != chart->palette().base().color());
        // Three pixels to the left of the period the background must be untouched.
        QCOMPARE(image.pixelColor(period.left() - 3, below), chart->palette().base().color());
    }
}

void TestFolderView::chartCellsAndHover() {
    FolderWindow* window = openWindow();
    QVERIFY(window);
    // With no complete years asked for, the stations with short records get rows as well; the
    // cells below need them.
    part<QSpinBox>(window, "m_spin_min_years")->setValue(0);
    AvailabilityChart* chart = window->chart();
    QCOMPARE(chart->rows().size(), size_t(5));
    // The cells below are single months, so the chart must be drawing months and not have fallen
    // back to whole years.
    QVERIFY(!chart->showsYears());
    // days is how many days of the month have a value, of how many days the month has. 02000003
    // starts on 19 January 2001, which leaves 31 - 18 = 13 days, and its hover says 13 of 31, 42
    // %. The one day of July 2004 gives 3 %.
    struct Cell {
        const char* code;
        int year;
        int month;
        int days;
        int of;
    };
    // The first month after a late start, a gap year, the month the file stops in, a leap February.
    for (const Cell& cell : {Cell{"02000003", 2001, 1, 13, 31}, Cell{"02000002", 2002, 6, 0, 30},
                             Cell{"02000004", 2001, 12, 12, 31}, Cell{"02000001", 2004, 2, 29, 29},
                             Cell{"02000005", 2004, 7, 1, 31}}) {
        const int row = rowOf(window, QString::fromLatin1(cell.code));
        const QRect rect = chart->cellRect(row, cell.year, cell.month);
        QVERIFY2(!rect.isEmpty(), cell.code);
        // Taken before the pointer goes onto this cell, so what is compared is the cell as drawn
        // without its hover.
        const QImage shown = chart->viewport()->grab().toImage();
        QCOMPARE(shown.pixelColor(rect.center()), AvailabilityChart::shareColour(cell.days, cell.of));
        pointerMove(chart->viewport(), rect.center());
        const QString month =
            QLocale().toString(QDate(cell.year, cell.month, 1), QStringLiteral("MMMM yyyy"));
        const QString share = QLocale().toString(100.0 * cell.days / cell.of, 'f', 0) + QStringLiteral(" %");
        // Two of the stations have a name in the folder's record; for the others the hover shows
        // the code alone.
        const QString station = cell.code == QByteArray("02000001") ? QStringLiteral("02000001 Full station")
                                : cell.code == QByteArray("02000002") ? QStringLiteral("02000002 Gap station")
                                                                      : QString::fromLatin1(cell.code);
        const QString expected =
            text(FOLDER_VIEW_HOVER)
                .arg(station, month, share, QString::number(cell.days), QString::number(cell.of));
        QCOMPARE(part<QLabel>(window, "m_label_hover")->text(), expected);
    }
    // The wheel zooms in around the pointer, a drag moves the months.
    const QPoint middle = chart->cellRect(0, 2003, 1).center();
    // Counted in months as the chart does, fractions included, so the spans before and after the
    // zoom can be compared directly.
    const double span = chart->lastVisibleMonth() - chart->firstVisibleMonth();
    // An angle of 240 is two notches of an ordinary wheel, 120 each. Together they must take away
    // more than 30 % of the months shown.
    QWheelEvent wheel(middle, chart->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(chart->viewport(), &wheel);
    QVERIFY(chart->lastVisibleMonth() - chart->firstVisibleMonth() < span * 0.7);
    const double first = chart->firstVisibleMonth();
    QTest::mousePress(chart->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    // Dragging to the right pulls earlier months into view, so the first visible month has to go
    // down. The left button is passed with the move, or it would count as plain hovering.
    pointerMove(chart->viewport(), middle + QPoint(100, 0), Qt::LeftButton);
    QTest::mouseRelease(chart->viewport(), Qt::LeftButton, Qt::NoModifier, middle + QPoint(100, 0));
    QVERIFY(chart->firstVisibleMonth() < first);
    QVERIFY(window->grab().save(shotPath(QStringLiteral("folder-view"))));
}

// Long names whole in a wide window, and no year's label cut at either edge of the time axis.
void TestFolderView::labelsUncut() {
    // The long name goes into a copy of the folder: the record read here is changed in memory and
    // written to the new folder, and the fixture's own record, which other tests compare against,
    // keeps its names.
    FolderRecord record = FolderRecord::read(m_folder);
    QVERIFY(!record.isEmpty());
    const QString longName = QStringLiteral("ALDEIA CAMPO ALEGRE DO RIO SAO FRANCISCO");
    FolderRecordEntry entry = record.entries().at(QStringLiteral("02000001.srs"));
    entry.name = longName;
    record.set(QStringLiteral("02000001.srs"), entry);
    const QString folder = m_dir.filePath(QStringLiteral("long-names"));
    QVERIFY(QDir().mkpath(folder));
    for (const QString& name : fixtureReadableFiles())
        QVERIFY(QFile::copy(QDir(m_folder).filePath(name), QDir(folder).filePath(name)));
    QVERIFY(record.write(folder));
    // Opened without openWindow because that sets a width of 1100, and the promise of whole names
    // is for a wide window.
    FolderWindow* window = openFolderView(folder);
    window->resize(1500, 700);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(!window->isReading());
    part<QSpinBox>(window, "m_spin_min_years")->setValue(0);
    AvailabilityChart* chart = window->chart();
    const QFontMetrics metrics = chart->fontMetrics();
    // elidedText returns its argument unchanged exactly when the text fits the width, so comparing
    // it with the label's text shows that no row is shortened. This check comes first to make sure
    // the long name is among them.
    QVERIFY(chart->labelText(0).endsWith(longName));
    for (int row = 0; row < int(chart->rows().size()); ++row)
        QCOMPARE(metrics.elidedText(chart->labelText(row), Qt::ElideRight, chart->labelRect(row).width()),
                 chart->labelText(row));
    // The whole, 2001 to 2005, then the view ending just past the start of 2003.
    for (const double last : {0.0, 2003 * 12 + 0.05}) {
        // A last of 0 leaves the view the window opened with. The other value is 24036.05, a
        // twentieth of a month into January 2003, where the start of 2003 is visible but its label
        // has no room.
        if (last > 0)
            chart->showMonths(2002 * 12, last);
        const std::vector<std::pair<int, QRect>> labels = chart->yearLabels();
        QVERIFY(!labels.empty());
        for (const auto& [year, label] : labels) {
            // On the left a label must keep clear of the column of station names, on the right it
            // must end more than 4 pixels before the edge.
            QVERIFY(label.left() > chart->labelRect(0).right());
            QVERIFY2(label.right() < chart->viewport()->width() - 4, qPrintable(QString::number(year)));
            // A label squeezed to fit would pass the two checks above, so its rectangle must also
            // be wide enough for the four digits.
            QVERIFY(label.width() >= metrics.horizontalAdvance(QString::number(year)));
        }
        // A year whose label would be cut gets none. In the whole view 2005 is just the right edge
        // of the axis, so 2004 is the last one labelled; in the second view it is 2002 and not
        // 2003.
        QCOMPARE(labels.back().first, last > 0 ? 2002 : 2004);
    }
}

void TestFolderView::unreadableFileListed() {
    FolderWindow* window = openWindow();
    QVERIFY(window);
    auto* list = part<QListWidget>(window, "m_list_unreadable");
    QVERIFY(list->isVisible());
    QCOMPARE(list->count(), 1);
    const QString path = QDir(m_folder).filePath(QStringLiteral("02000009.srs"));
    SeriesReadError error;
    error.kind = SeriesReadError::BadValue;
    error.line = 3;
    QCOMPARE(list->item(0)->text(), seriesReadErrorDisplayText(path, error));
    // The count 1 goes to translate itself rather than to arg, so the wording can follow the
    // number.
    QCOMPARE(part<QLabel>(window, "m_label_status")->text(), translate(CONTEXT, FOLDER_VIEW_UNREADABLE, 1));
}

void TestFolderView::clickOpensSeriesAndSortOrders() {
    FolderWindow* window = openWindow();
    QVERIFY(window);
    part<QSpinBox>(window, "m_spin_min_years")->setValue(0);
    window->setSortKey(FolderWindow::SortKey::CompleteYears);
    // Most complete years first, while sorting by first year puts the latest start last.
    QCOMPARE(window->shownEntries().front()->source.code, QStringLiteral("02000001")); // 4 complete years
    window->setSortKey(FolderWindow::SortKey::FirstYear);
    QCOMPARE(window->shownEntries().back()->source.code, QStringLiteral("02000005")); // from 2003
    AvailabilityChart* chart = window->chart();
    // Asked for after the sorting above, which moves the rows; a row number taken earlier could
    // belong to another station.
    const int row = rowOf(window, QStringLiteral("02000002"));
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, Qt::NoModifier,
                      chart->cellRect(row, 2003, 5).center());
    SeriesViewWindow* series = nullptr;
    // The series window is a child of the folder window, which is how it is found here and why
    // cleanup need not know about it.
    QTRY_VERIFY((series = window->findChild<SeriesViewWindow*>()) != nullptr);
    QCOMPARE(series->seriesFile().stationCode, QStringLiteral("02000002"));
    // At the month clicked.
    auto* plot = series->findChild<SeriesChartView*>();
    QVERIFY(plot);
    // A day is centred on its Julian day number, so a month reaches half a day beyond its first
    // and last. May 2003 runs from 2452760.5 to 2452791.5, 31 days.
    QCOMPARE(plot->firstVisibleDay(), QDate(2003, 5, 1).toJulianDay() - 0.5);
    QCOMPARE(plot->lastVisibleDay(), QDate(2003, 5, 31).toJulianDay() + 0.5);
    QCOMPARE(series->kind(), SeriesKind::Rainfall); // the record says so
}

void TestFolderView::exportsListAndNetcdf() {
    FolderWindow* window = openWindow();
    QVERIFY(window);
    part<QSpinBox>(window, "m_spin_min_years")->setValue(2);
    const QString csv = m_dir.filePath(QStringLiteral("usable.csv"));
    QVERIFY(window->exportList(csv));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // 02000002 lacks all of 2002: 365 of the 1095 days from its first to its last is 0.3333.
    // 02000003 has a share of 0 because the days before its first are not counted, yet within 2001
    // those 18 days are missing: 18 / 365 = 0.049, just under the 0.05 allowed, so the year still
    // counts as complete.
    QCOMPARE(file.readAll(), QByteArray("code,name,first_day,last_day,complete_years,missing_share\n"
                                        "02000001,Full station,2001-01-01,2004-12-31,4,0.0000\n"
                                        "02000002,Gap station,2001-01-01,2003-12-31,2,0.3333\n"
                                        "02000003,,2001-01-19,2002-12-31,2,0.0000\n"));
    const QString geojson = m_dir.filePath(QStringLiteral("usable.geojson"));
    // The same call as for the CSV: the ending of the file name decides the format.
    QVERIFY(window->exportList(geojson));
    QFile geo(geojson);
    QVERIFY(geo.open(QIODevice::ReadOnly));
    const QJsonArray features =
        QJsonDocument::fromJson(geo.readAll()).object().value(QStringLiteral("features")).toArray();
    QCOMPARE(features.size(), 3);
    // GeoJSON puts the longitude before the latitude.
    QCOMPARE(features[0]
                 .toObject()
                 .value(QStringLiteral("geometry"))
                 .toObject()
                 .value(QStringLiteral("coordinates"))
                 .toArray(),
             (QJsonArray{-46.625, -23.5}));
    // A station without a place stays in the list with a null geometry, so the GeoJSON has as many
    // stations as the CSV.
    QVERIFY(features[1].toObject().value(QStringLiteral("geometry")).isNull());

    // NetCDF on a worker thread, the window answering meanwhile.
    const QString nc = m_dir.filePath(QStringLiteral("usable.nc"));
    // Set up before the export starts. The worker's end is reported through this thread's event
    // loop, which runs again inside wait().
    QSignalSpy exported(window, &FolderWindow::exportedSignal);
    QVERIFY(window->startNetcdfExport(nc));
    QVERIFY(exported.wait(10000));
    QCOMPARE(part<QLabel>(window, "m_label_status")->text(),
             text(FOLDER_VIEW_SAVED).arg(QDir::toNativeSeparators(nc)));
    int id = -1;
    int dimension = -1;
    size_t stations = 0;
    // The library takes a file name in bytes, so the path is encoded as Qt encodes names for the
    // file system.
    QCOMPARE(nc_open(QFile::encodeName(nc).constData(), NC_NOWRITE, &id), NC_NOERR);
    nc_inq_dimid(id, "station", &dimension);
    nc_inq_dimlen(id, dimension, &stations);
    // The window's file says who wrote it, without a command line.
    size_t length = 0;
    // The length has to be asked first: a netCDF text attribute carries no closing zero, so the
    // buffer is made to measure.
    QCOMPARE(nc_inq_attlen(id, NC_GLOBAL, "history", &length), NC_NOERR);
    QByteArray history(int(length), '\0');
    QCOMPARE(nc_get_att_text(id, NC_GLOBAL, "history", history.data()), NC_NOERR);
    nc_close(id);
    QCOMPARE(stations, size_t(3));
    const QByteArray writer =
        " written by " + QCoreApplication::applicationName().toUtf8() + ' ' + ORVALIS_VERSION;
    // The history must be a UTC time followed by the writer and nothing else. Cutting the writer's
    // length off the end leaves what the anchored pattern has to match in full, and the second
    // condition checks the part cut off.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"))
                     .match(QString::fromUtf8(history.chopped(writer.size())))
                     .hasMatch() &&
                 history.endsWith(writer),
             history.constData());
}

// The default filter on a young folder: why nothing is shown, no file asked for an empty export, and
// one click to show every station.
void TestFolderView::noneShownSaysWhy() {
    FolderWindow* window = openWindow();
    QVERIFY(window);
    // The default of 10 complete years is more than any station here has; the best has 4, the
    // number the hint gives last.
    QVERIFY(window->shownEntries().empty());
    auto* hint = part<QLabel>(window, "m_label_none_passes");
    QVERIFY(hint->isVisible());
    QCOMPARE(
        hint->text(),
        text(FOLDER_VIEW_NONE_PASSES).arg(QStringLiteral("10"), QStringLiteral("5 %"), QStringLiteral("4")));
    // No axis of year 0 over the empty chart: every pixel is the background.
    AvailabilityChart* chart = window->chart();
    const QImage empty = chart->viewport()->grab().toImage();
    // Made with the size and format of the picture taken, since images of different formats do not
    // compare equal.
    QImage blank(empty.size(), empty.format());
    blank.fill(chart->palette().base().color());
    QCOMPARE(empty, blank);

    const QString nc = m_dir.filePath(QStringLiteral("empty.nc"));
    // An answer is laid ready so that a dialog opened by mistake would return at once instead of
    // holding up the test. As the export must not ask, the answer stays unused, and the guard
    // clears it so that a later test does not pick it up.
    FolderDialog::setNextAnswer(nc);
    const auto clear = qScopeGuard([] { FolderDialog::clearNextAnswer(); });
    QTest::mouseClick(part<QPushButton>(window, "m_button_export_netcdf"), Qt::LeftButton);
    QCOMPARE(part<QLabel>(window, "m_label_status")->text(), text(FOLDER_VIEW_NOTHING_TO_EXPORT));
    // The last caption shows that the export dialog was not opened, which the missing file alone
    // would not prove.
    QVERIFY(FolderDialog::lastCaption() != text(FOLDER_VIEW_EXPORT_NETCDF));
    QVERIFY(!QFileInfo::exists(nc));

    QTest::mouseClick(part<QPushButton>(window, "m_button_show_all"), Qt::LeftButton);
    // One fewer than the six entries, because the unreadable file has no row to show even without
    // a filter.
    QCOMPARE(window->shownEntries().size(), size_t(5));
    QVERIFY(!hint->isVisible());
}

void TestFolderView::compareHover_data() {
    addLocaleRows();
}

void TestFolderView::compareHover() {
    QFETCH(QString, locale);
    QVERIFY(loadTranslationPackage(locale));
    // Numbers and days as a user of that language reads them; the exported table keeps its points.
    QLocale::setDefault(QLocale(locale));
    // A guard rather than lines at the end, because a failed QVERIFY leaves the function at once
    // and the next test would otherwise run in the wrong language and number format.
    const auto restore = qScopeGuard([] {
        loadTranslationPackage(QStringLiteral("en_US"));
        QLocale::setDefault(QLocale::c());
    });
    FolderWindow* window = openWindow();
    QVERIFY(window);
    part<QSpinBox>(window, "m_spin_min_years")->setValue(0);
    AvailabilityChart* chart = window->chart();
    auto* compare = part<QPushButton>(window, "m_button_compare");
    // Off while nothing is ticked; ticking stations in the chart switches it on.
    QVERIFY(!compare->isEnabled());
    for (const char* code : {"02000001", "02000002", "02000005"})
        QTest::mouseClick(chart->viewport(), Qt::LeftButton, Qt::NoModifier,
                          chart->tickRect(rowOf(window, QString::fromLatin1(code))).center());
    QCOMPARE(chart->ticked().size(), size_t(3));
    QVERIFY(compare->isEnabled());
    QTest::mouseClick(compare, Qt::LeftButton);
    CompareWindow* comparison = nullptr;
    QTRY_VERIFY((comparison = window->findChild<CompareWindow*>()) != nullptr);
    comparison->resize(1000, 640);
    QVERIFY(QTest::qWaitForWindowExposed(comparison));
    CompareChart* plot = comparison->chart();
    QCOMPARE(plot->series().size(), size_t(3));

    // 15 March 2003: values in the first two, the third too; 15 March 2002: the second in its gap year,
    // the third not begun.
    const auto hoverOn = [&](const QDate& day) {
        pointerMove(plot, QPoint(int(std::lround(plot->viewX(double(day.toJulianDay())))),
                                 plot->plotArea().center().y()));
        return part<QLabel>(comparison, "m_label_hover")->text();
    };
    plot->showDays(QDate(2002, 1, 1).toJulianDay(),
                   QDate(2003, 12, 31).toJulianDay()); // a day wider than a pixel
    // Each value as the series view's hover writes it: rainfall to a tenth of a millimetre, in the
    // user's locale ("15.0 mm", "15,0 mm").
    const QString shown = formatShownValueInUnit(15.03, SeriesKind::Rainfall);
    // Checked on its own so that the hover comparisons below do not rest on the formatting
    // function alone. The value of 15 March is 15.03, as that of 14 March is 14.03 in the table
    // below, and one decimal turns it into 15.0.
    QCOMPARE(shown, QLocale().toString(15.0, 'f', 1) + QLatin1Char(' ') + seriesUnit(SeriesKind::Rainfall));
    QCOMPARE(hoverOn(QDate(2003, 3, 15)), formatDay(QDate(2003, 3, 15)) + QStringLiteral(": 02000001 ") +
                                              shown + QStringLiteral("; 02000002 ") + shown +
                                              QStringLiteral("; 02000005 ") + shown);
    // A gap and a record that has not begun read the same: the station stays in the line and says
    // that it has no value.
    QCOMPARE(hoverOn(QDate(2002, 3, 15)), formatDay(QDate(2002, 3, 15)) + QStringLiteral(": 02000001 ") +
                                              shown + QStringLiteral("; 02000002 ") + text(COMPARE_NO_VALUE) +
                                              QStringLiteral("; 02000005 ") + text(COMPARE_NO_VALUE));
    QVERIFY(comparison->grab().save(shotPath(QStringLiteral("compare_") + locale)));

    // On screen the lines are drawn in two halves at once where a pixel holds several days: the same
    // pixels as in one go, there and with days wider than a pixel.
    pointerMove(plot, QPoint(1, 1));
    // From 2002 a day is wider than a pixel. From 1990 there are 5113 days in a window 1000 pixels
    // wide, more than five to a pixel, which is the case drawn in halves.
    for (const QDate& from : {QDate(2002, 1, 1), QDate(1990, 1, 1)}) {
        plot->showDays(from.toJulianDay(), QDate(2003, 12, 31).toJulianDay());
        const QImage inParts = plot->grab().toImage();
        // Switched off for one picture and then back on, so that the exports below use the chart
        // as a user has it.
        plot->setDrawnInParts(false);
        const QImage inOneGo = plot->grab().toImage();
        plot->setDrawnInParts(true);
        QCOMPARE(inParts, inOneGo);
    }

    // The table of the days shown, in the command line's layout.
    const QString table = m_dir.filePath(QStringLiteral("compare.csv"));
    // Half a day is added on both sides so that the first and last day are whole: 14 to 21 March.
    // The table then starts with the row of 14 March.
    plot->showDays(QDate(2003, 3, 14).toJulianDay() - 0.5, QDate(2003, 3, 21).toJulianDay() + 0.5);
    QVERIFY(comparison->exportTable(table));
    QFile file(table);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The decimal sign is a point in all the languages tried, and the comma stays free to separate
    // the columns.
    QVERIFY2(bytes.startsWith("date,02000001,02000002,02000005\n2003-03-14,14.03,14.03,14.03\n"),
             bytes.constData());
    // The plot as a file: at the size chosen, with a title, the lines within the frame even zoomed in
    // to days wider than a pixel (Qt's SVG output does not clip), the PNG the same picture.
    plot->showDays(QDate(2003, 3, 14).toJulianDay() + 0.3, QDate(2003, 3, 23).toJulianDay() - 0.3);
    // The size is taken from these boxes, not from the window, and the PNG below must have exactly
    // these pixels.
    part<QSpinBox>(comparison, "m_spin_width")->setValue(1200);
    part<QSpinBox>(comparison, "m_spin_height")->setValue(700);
    const QString svg = m_dir.filePath(QStringLiteral("compare.svg"));
    QVERIFY(comparison->exportPlot(svg));
    const QString png = m_dir.filePath(QStringLiteral("compare.png"));
    QVERIFY(comparison->exportPlot(png));
    QCOMPARE(QImage(png).size(), QSize(1200, 700));
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svgFile);
    // Works as a stack. The stroke colour stands on the group around a line and not on the line
    // itself, so the last entry is the colour of the polyline being read.
    QStringList strokes; // of the groups the reader is in
    QStringList texts;
    QString title;
    QRectF frame;
    std::vector<double> lineXs; // of the second and third station, coloured apart from the axes
    const QStringList stationColours{CompareChart::stationPen(1).color().name(),
                                     CompareChart::stationPen(2).color().name()};
    while (!xml.atEnd()) {
        xml.readNext();
        // Each closing group takes back what its opening added. The pair must stay balanced, or
        // later lines would be given the colour of a group already left.
        if (xml.isEndElement() && xml.name() == QLatin1String("g"))
            strokes.removeLast();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("g")) {
            strokes << attributes.value(QLatin1String("stroke")).toString();
        } else if (xml.name() == QLatin1String("title")) {
            // readElementText moves on to the end of the element, so a title or text is finished
            // here and the next round starts behind it.
            title = xml.readElementText();
        } else if (xml.name() == QLatin1String("text")) {
            texts << xml.readElementText().trimmed();
        } else if (xml.name() == QLatin1String("rect") &&
                   attributes.value(QLatin1String("width")).toInt() < 1200) {
            // The background rectangle is as wide as the picture, 1200, and is skipped by the
            // condition; the narrower one is the frame of the plot.
            frame = QRectF(attributes.value(QLatin1String("x")).toDouble(),
                           attributes.value(QLatin1String("y")).toDouble(),
                           attributes.value(QLatin1String("width")).toDouble(),
                           attributes.value(QLatin1String("height")).toDouble());
        } else if (xml.name() == QLatin1String("polyline") &&
                   stationColours.contains(strokes.value(strokes.size() - 1))) {
            // points is a list of "x,y" pairs separated by spaces, so "103.5,220" contributes
            // 103.5. The heights are not needed, as leaving the frame sideways is what is tested.
            for (const QString& point : attributes.value(QLatin1String("points"))
                                            .toString()
                                            .split(QLatin1Char(' '), Qt::SkipEmptyParts))
                lineXs.push_back(point.section(QLatin1Char(','), 0, 0).toDouble());
        }
    }
    // The loop also ends at malformed XML, so without this check half a file could pass.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // The title gives the days whose middle lies in view. The view starts 0.3 of a day after the
    // middle of 14 March and ends 0.3 before that of 23 March, which leaves 15 to 22 March.
    QCOMPARE(title, text(COMPARE_EXPORT_TITLE)
                        .arg(QStringLiteral("02000001, 02000002, 02000005"), formatDay(QDate(2003, 3, 15)),
                             formatDay(QDate(2003, 3, 22))));
    QVERIFY(texts.contains(title));
    QVERIFY(texts.contains(seriesValueAxisTitle(SeriesKind::Rainfall)));
    // Shows that the rectangle found is really the plot's frame and that it fills most of the 1200
    // pixels, before the lines are measured against it.
    QVERIFY(frame.width() > 1000);
    // With no points collected the loop below would pass without testing anything. It allows one
    // pixel on the right for rounding.
    QVERIFY(!lineXs.empty());
    for (const double x : lineXs)
        QVERIFY2(x >= frame.left() && x <= frame.right() + 1, qPrintable(QString::number(x)));
}

// Each colour of the legend framed against the window: "no value" is nearly the window's own grey.
void TestFolderView::legendSwatchesShow() {
    FolderWindow* window = openWindow();
    QVERIFY(window);
    const QColor background = window->palette().color(QPalette::Window);
    QList<QColor> fills;
    // The legend's colours are the visible labels that carry a picture; labels with text alone are
    // passed over.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        const QImage swatch = label->pixmap(Qt::ReturnByValue).toImage();
        // The middle of a swatch is its fill and the corner its frame. It is the frame that must
        // stand out, by at least 60 of 255 levels of grey, since a fill may come close to the
        // window's colour.
        fills << swatch.pixelColor(swatch.rect().center());
        const QColor edge = swatch.pixelColor(0, 0);
        QVERIFY2(std::abs(qGray(edge.rgb()) - qGray(background.rgb())) >= 60, qPrintable(edge.name()));
    }
    QCOMPARE(fills.size(), 5);
    // The first swatch is the one for no value, the colour of a share of 0. This relies on the
    // labels being created in the legend's order.
    QCOMPARE(fills.first(), AvailabilityChart::shareColour(0, 1));
}

// In German the window, its double-mass window and its rules' dialog say "Messstelle" as the wizard
// does, and the window sorts by "Nummer" as the station table's column is called.
void TestFolderView::germanWording() {
    QVERIFY(loadTranslationPackage(QStringLiteral("de_DE")));
    const auto restore = qScopeGuard([] { loadTranslationPackage(QStringLiteral("en_US")); });
    FolderWindow* window = openWindow();
    QVERIFY(window);
    // The window, its double-mass window and its rules' dialog.
    DoubleMassWindow* doubleMass = window->openDoubleMass();
    // Waited for so that the texts shown once the series are read are among those collected.
    QTRY_VERIFY(!doubleMass->isReading());
    // Made from the window's settings but not shown: its texts exist as soon as it is constructed.
    QualityRulesDialog rules(window->qualitySettings());
    QStringList texts;
    for (QWidget* shown :
         {static_cast<QWidget*>(window), static_cast<QWidget*>(doubleMass), static_cast<QWidget*>(&rules)}) {
        texts << shown->windowTitle();
        // Tooltips are taken from all widgets, other texts by the kind of widget. A widget type
        // that keeps its text elsewhere has to be added here to be covered.
        for (QWidget* widget : shown->findChildren<QWidget*>()) {
            texts << widget->toolTip();
            if (auto* label = qobject_cast<QLabel*>(widget))
                texts << label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                texts << button->text();
            else if (auto* box = qobject_cast<QGroupBox*>(widget))
                texts << box->title();
            else if (auto* combo = qobject_cast<QComboBox*>(widget))
                for (int item = 0; item < combo->count(); ++item)
                    texts << combo->itemText(item);
        }
    }
    // These three take turns with other texts in the window, so they are added by key in case they
    // are not showing at this moment.
    texts << text(FOLDER_VIEW_COMPARE_HINT) << text(FOLDER_VIEW_HINT) << text(FOLDER_VIEW_FILTER_HINT);
    // Without this the check below would also pass if the German texts were not used at all. The
    // search for "Station" is case-sensitive, so the fixture's own names, such as "Full station",
    // do not trip it.
    QVERIFY(texts.join(QLatin1Char('\n')).contains(QStringLiteral("Messstelle")));
    for (const QString& shown : texts)
        QVERIFY2(!shown.contains(QStringLiteral("Station")), qPrintable(shown));
    auto* sort = part<QComboBox>(window, "m_combo_sort");
    // Looked up under the station table's own key, so the two wordings cannot drift apart; the
    // literal below then pins what that wording is.
    QVERIFY(sort->findText(translate("SERVICES_VEZ", "VEZ_LIST_INFO_COL_CODE")) >= 0);
    QVERIFY(sort->findText(QStringLiteral("Nummer")) >= 0);
}

void TestFolderView::flagsAsCheckFinds_data() {
    QTest::addColumn<QString>("folder");
    // Pairs of an option and its value, passed to check as they stand and turned into names of
    // spin boxes for the dialog.
    QTest::addColumn<QStringList>("options"); // of check, chosen in the rules' dialog
    // A row of check's that the series view of that station must show (none where empty).
    QTest::addColumn<QByteArray>("expectedRow");
    QTest::newRow("defaults") << m_quality << QStringList() << QByteArray();
    QTest::newRow("limit 1.3, flat from 4 days, isolated from 1 mm within 25 km")
        << m_quality << QStringList{QStringLiteral("--max-daily"),   QStringLiteral("1.3"),
                                    QStringLiteral("--flat-days"),   QStringLiteral("4"),
                                    QStringLiteral("--isolated-mm"), QStringLiteral("1"),
                                    QStringLiteral("--isolated-km"), QStringLiteral("25")}
        << QByteArray();
    // 50 mm at one station while its three neighbours had none. The other folder gives no such row
    // under the defaults, so this row has a folder of its own.
    QTest::newRow("an isolated day")
        << m_isolated << QStringList()
        << QByteArray("04000001,2001-06-15,50,isolated,3 neighbours within 30 km had 0: "
                      "04000002 04000003 04000004\n");
}

// The column of flagged days and the flags behind it are check's rows for the folder, under the
// settings chosen in the rules' dialog (and remembered); the filter leaves out each rule's stations.
void TestFolderView::flagsAsCheckFinds() {
    // Runs from the window's flags to the station's series, to a file opened alone, to the filter,
    // and last to the next window. The steps share the rows check printed at the start, which
    // serve as the expected values until the window is closed.
    QFETCH(QString, folder);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, expectedRow);
    const QMap<QString, QByteArray> before = fingerprints(folder);
    // The rows of this test leave their settings in the shared file, so the defaults are written
    // back before the window reads them.
    rememberQualitySettings(QualitySettings());
    FolderWindow* window = openWindow(folder, true);
    QVERIFY(window);
    if (!options.isEmpty()) {
        // As a user chooses them: the dialog from the button, the numbers typed, OK.
        QTimer::singleShot(0, [&] {
            // Runs inside the dialog's own event loop. Clicking the button does not return until
            // the dialog is closed, so this had to be queued before the click.
            auto* dialog = qobject_cast<QualityRulesDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            for (int i = 0; i < options.size(); i += 2) {
                // The option's name gives the spin box: "--max-daily" loses its two dashes and
                // becomes "m_spin_max_daily". A renamed box or option therefore fails here by
                // name.
                const QString name =
                    QStringLiteral("m_spin_") + options[i].mid(2).replace(QLatin1Char('-'), QLatin1Char('_'));
                auto* spin = dialog->findChild<QAbstractSpinBox*>(name);
                QVERIFY2(spin, qPrintable(name));
                spin->setFocus();
                spin->selectAll();
                // Typed with the locale's decimal sign, which is what the spin box accepts.
                QTest::keyClicks(spin, QLocale().toString(options[i + 1].toDouble()));
                // Makes the box take over the typed text now rather than when it loses the focus.
                spin->interpretText();
            }
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        // New settings set off another check on a worker thread, and the flags are not compared
        // until it has ended.
        QSignalSpy checked(window, &FolderWindow::checkedSignal);
        QTest::mouseClick(part<QPushButton>(window, "m_button_rules"), Qt::LeftButton);
        QVERIFY(checked.wait(10000));
    }
    const ToolRun check =
        runDownloadTool(QStringList{QStringLiteral("check")} + options + QStringList{folder});
    QCOMPARE(check.exitCode, 0);
    const QMap<QString, QByteArray> rows = checkRows(check.out);
    QVERIFY(!rows.isEmpty());
    QVERIFY(check.out.contains(expectedRow));
    part<QSpinBox>(window, "m_spin_min_years")->setValue(0);
    AvailabilityChart* chart = window->chart();
    QCOMPARE(chart->rows().size(), size_t(4));
    for (size_t i = 0; i < window->entries().size(); ++i) {
        const QString code = window->entries()[i].source.code;
        QByteArray flags;
        // Writes the rows without the header, in check's own format, so the bytes can be compared
        // directly. flagsOf takes the index of the entry, not the row in the chart.
        appendQualityCsv(flags, code, window->flagsOf(i));
        QCOMPARE(flags, rows.value(code));
        // A set, because several rules can flag the same day and the column counts days, not
        // flags.
        QSet<QByteArray> days;
        for (const QByteArray& line : rows.value(code).split('\n')) {
            if (!line.isEmpty())
                days.insert(line.split(',').value(1));
        }
        const int row = rowOf(window, code);
        QCOMPARE(chart->flagText(row), QLocale().toString(days.size()));
        pointerMove(chart->viewport(), chart->flagRect(row).center());
        QVERIFY(part<QLabel>(window, "m_label_hover")->text().startsWith(code + QStringLiteral(" ")));
    }
    // A station's series opened from the window, by a click on its availability, shows the flags
    // the window found for it; its copy is check's rows for the folder under the same options.
    for (size_t i = 0; i < window->entries().size(); ++i) {
        const InventoryEntry& entry = window->entries()[i];
        // Clicks June of the station's first year, a cell that lies inside the span of the chart
        // for any of these stations.
        QTest::mouseClick(
            chart->viewport(), Qt::LeftButton, Qt::NoModifier,
            chart->cellRect(rowOf(window, entry.source.code), entry.availability.firstYear(), 6).center());
        SeriesViewWindow* series = nullptr;
        QTRY_VERIFY((series = window->findChild<SeriesViewWindow*>()) != nullptr);
        QCOMPARE(series->seriesFile().stationCode, entry.source.code);
        QByteArray flags;
        appendQualityCsv(flags, entry.source.code, window->flagsOf(i));
        // Unlike appendQualityCsv the copy begins with the header. Comparing it with both check's
        // rows and the window's flags shows that the series view has taken the folder's result and
        // not computed another.
        QCOMPARE(series->flags()->flagsCsv(), qualityCsvHeader() + rows.value(entry.source.code));
        QCOMPARE(series->flags()->flagsCsv(), qualityCsvHeader() + flags);
        if (!expectedRow.isEmpty() && expectedRow.startsWith(entry.source.code.toLatin1() + ','))
            QVERIFY(series->flags()->flagsCsv().contains(expectedRow));
        // The summary names the options as they would be typed for check, followed by the word for
        // the folder. With default settings that word stands alone.
        QCOMPARE(part<QLabel>(series->flags(), "m_label_summary")->text(),
                 withSuffix(text(series_view::SERIES_VIEW_FLAGS_SUMMARY_FOLDER)
                                .arg(chart->flagText(rowOf(window, entry.source.code)),
                                     (options + QStringList{text(series_view::SERIES_VIEW_FLAGS_FOLDER)})
                                         .join(QLatin1Char(' '))),
                            "."));
        // One station is enough for the languages, and it takes a row with options to have them in
        // the line.
        if (i == 0 && !options.isEmpty()) {
            // The Flags page so in each language, its line without a key left untranslated.
            series->resize(1100, 700);
            series->showFlagsPage(true);
            for (const QString& locale :
                 {QStringLiteral("pt_BR"), QStringLiteral("de_DE"), QStringLiteral("en_US")}) {
                QVERIFY(loadTranslationPackage(locale));
                // Set again after each change of language, as the line is put together when the
                // flags are handed over. en_US comes last, so the rest of the test runs in
                // English.
                series->setFolderFlags(SeriesKind::Rainfall, window->flagsOf(i), options);
                const QString summary = part<QLabel>(series->flags(), "m_label_summary")->text();
                // A key without a translation would appear as itself, and the keys contain
                // underscores.
                QVERIFY2(!summary.contains(QLatin1Char('_')), qPrintable(summary));
                QApplication::processEvents(); // laid out anew for the longer line
                QVERIFY(series->grab().save(shotPath(QStringLiteral("series-flags-of-folder_") + locale)));
            }
        }
        // Removed before the next round, or findChild could return this window again instead of
        // the one just opened.
        delete series;
    }
    // A file opened on its own (of the set its record gives, as check takes it): the rules over it
    // alone, under the settings remembered.
    const QString path = window->entries().front().source.path;
    // check is given the single file here and not the folder, so that both sides judge the station
    // without its neighbours.
    const ToolRun alone = runDownloadTool(QStringList{QStringLiteral("check")} + options + QStringList{path});
    QCOMPARE(alone.exitCode, 0);
    SeriesViewWindow* own = openSeriesView(path, window->entries().front().kind());
    QCOMPARE(own->flags()->flagsCsv(), alone.out);
    QVERIFY(
        part<QLabel>(own->flags(), "m_label_summary")
            ->text()
            .contains(
                (options + QStringList{text(series_view::SERIES_VIEW_FLAGS_FILE)}).join(QLatin1Char(' '))));
    delete own;
    // Without each rule's flags: the stations check gives no row of that rule, counted as shown.
    auto* without = part<QComboBox>(window, "m_combo_without_flags");
    for (const QualityRule rule : qualityRules) {
        // With the commas on both sides the name matches the rule's column as a whole and not a
        // word in the explanation behind it.
        const QByteArray name = QByteArray(",") + qualityRuleName(rule) + ',';
        QStringList expected;
        for (const InventoryEntry& entry : window->entries()) {
            if (!rows.value(entry.source.code).contains(name))
                expected << entry.source.code;
        }
        // Entry 0 of the box is no filter, so a rule stands one place after its own number.
        without->setCurrentIndex(int(rule) + 1);
        QStringList shown;
        for (const InventoryEntry* entry : window->shownEntries())
            shown << entry->source.code;
        QCOMPARE(shown, expected);
        QCOMPARE(part<QLabel>(window, "m_label_count")->text(),
                 text(FOLDER_VIEW_COUNT).arg(QString::number(expected.size()), QStringLiteral("4")));
        // The hint about an empty list must appear exactly when the filter leaves no station.
        QCOMPARE(part<QWidget>(window, "m_widget_none_passes")->isVisible(), expected.isEmpty());
    }
    without->setCurrentIndex(0);
    QCOMPARE(window->shownEntries().size(), size_t(4));
    QVERIFY(window->grab().save(shotPath(QStringLiteral("folder-view-flags"))));
    // The settings are the next window's.
    const QualitySettings chosen = window->qualitySettings();
    delete window;
    FolderWindow* again = openWindow(folder, true);
    QVERIFY(again);
    QCOMPARE(again->qualitySettings().maxDaily, chosen.maxDaily);
    QCOMPARE(again->qualitySettings().flatDays, chosen.flatDays);
    QCOMPARE(again->qualitySettings().isolatedKm, chosen.isolatedKm);
    // Numbers check would refuse are not taken from the file: the defaults stand.
    UserSettings().setNumbers(QStringLiteral("quality_rules"), {{QStringLiteral("spike_factor"), 0.5},
                                                                {QStringLiteral("flat_days"), 1},
                                                                {QStringLiteral("max_daily"), -3}});
    // Each value is refused on its own: a factor of 0.5, a flat run of 1 day and a daily limit of
    // -3. For the flat run the default is no value at all.
    QCOMPARE(rememberedQualitySettings().spikeFactor, QualitySettings().spikeFactor);
    QCOMPARE(rememberedQualitySettings().flatDays, std::optional<int>());
    QCOMPARE(rememberedQualitySettings().maxDaily, QualitySettings().maxDaily);
    // The tool, the windows and the dialog have all worked on the folder by now, and none of them
    // may have written to it.
    QCOMPARE(fingerprints(folder), before);

    // The stations the isolated rule leaves out for want of a place say so, as check does on stderr.
    rememberQualitySettings(QualitySettings());
    FolderWindow* young = openWindow(QString(), true);
    QVERIFY(young);
    // check names the stations without a place on its error output, which is read here; its rows
    // are not needed.
    const ToolRun placeless = runDownloadTool({QStringLiteral("check"), m_folder});
    part<QSpinBox>(young, "m_spin_min_years")->setValue(0);
    AvailabilityChart* youngChart = young->chart();
    int named = 0;
    for (int row = 0; row < int(youngChart->rows().size()); ++row) {
        const QString code = young->entries()[size_t(youngChart->rows()[size_t(row)])].source.code;
        pointerMove(youngChart->viewport(), youngChart->flagRect(row).center());
        const bool left = placeless.err.contains((code + QStringLiteral(": no place")).toUtf8());
        named += left ? 1 : 0;
        QCOMPARE(part<QLabel>(young, "m_label_hover")->text().endsWith(text(FOLDER_VIEW_FLAGS_NO_PLACE)),
                 left);
    }
    // Row by row the window agrees with check. This count makes sure there was something to agree
    // on: four of the five stations have no place.
    QCOMPARE(named, 4);
}

// Places for the stations the record does not place, from a CSV chosen in the rules' dialog (and
// remembered), as check and doublemass take them with --places.
void TestFolderView::placesFromCsv() {
    const QString csv = m_dir.filePath(QStringLiteral("places.csv"));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Places three of the four stations the record leaves without one. 02000005 is left out on
    // purpose of the comparison, so that a station with and one without a place are both seen.
    file.write("code,latitude,longitude\n02000002,-23.6,-46.7\n02000003,-23.4,-46.5\n02000004,-23.7,-46.6\n");
    file.close();
    rememberQualitySettings(QualitySettings());
    // An empty name stands for no file, so the window starts with the record's places alone.
    rememberPlacesFile(QString());
    FolderWindow* window = openWindow(QString(), true);
    QVERIFY(window);
    // Queued before the click for the same reason as in flagsAsCheckFinds: the dialog holds the
    // click until it closes. The file dialog's answer is laid ready before its button is pressed.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QualityRulesDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        FolderDialog::setNextAnswer(csv);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("m_button_places_choose")),
                          Qt::LeftButton);
        QCOMPARE(dialog->placesFile(), csv);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    QSignalSpy checked(window, &FolderWindow::checkedSignal);
    QTest::mouseClick(part<QPushButton>(window, "m_button_rules"), Qt::LeftButton);
    QVERIFY(checked.wait(10000));
    FolderDialog::clearNextAnswer();
    QCOMPARE(window->placesFile(), csv);
    QCOMPARE(rememberedPlacesFile(), csv);
    const ToolRun check =
        runDownloadTool({QStringLiteral("check"), QStringLiteral("--places"), csv, m_folder});
    QVERIFY(check.err.contains("02000005: no place"));
    part<QSpinBox>(window, "m_spin_min_years")->setValue(0);
    AvailabilityChart* chart = window->chart();
    for (int row = 0; row < int(chart->rows().size()); ++row) {
        const QString code = window->entries()[size_t(chart->rows()[size_t(row)])].source.code;
        pointerMove(chart->viewport(), chart->flagRect(row).center());
        // Each row ends with the note exactly when check reports the station, so a place read from
        // the CSV removes the note in both.
        QCOMPARE(part<QLabel>(window, "m_label_hover")->text().endsWith(text(FOLDER_VIEW_FLAGS_NO_PLACE)),
                 check.err.contains((code + QStringLiteral(": no place")).toUtf8()));
    }
    // The nearest references of the record's one placed station are the CSV's.
    DoubleMassWindow* doubleMass = window->openDoubleMass(QStringLiteral("02000001"));
    QTRY_VERIFY(!doubleMass->isReading());
    const ToolRun breaks = runDownloadTool({QStringLiteral("doublemass"), QStringLiteral("--breaks"),
                                            QStringLiteral("--station"), QStringLiteral("02000001"),
                                            QStringLiteral("--places"), csv, m_folder});
    QCOMPARE(doubleMass->testCsv(), breaks.out);
    // From 02000001 at -23.5, -46.625 the three lie about 13, 17 and 22 km away, so nearest first
    // and order of code give the same list.
    QCOMPARE(
        doubleMass->curve().references,
        (QStringList{QStringLiteral("02000002"), QStringLiteral("02000003"), QStringLiteral("02000004")}));
    // A file that cannot be read is said; the record's places alone count.
    const QString missing = m_dir.filePath(QStringLiteral("no-places.csv"));
    window->setPlacesFile(missing);
    std::map<QString, GeoPlace> none;
    QString problem;
    QStringList skipped;
    // Read a second time here just to obtain the wording of the problem, which the window's status
    // must contain.
    QVERIFY(!readPlacesCsv(missing, none, problem, skipped));
    QCOMPARE(part<QLabel>(window, "m_label_status")->text(), text(QUALITY_PLACES_UNUSABLE).arg(problem));
    // Forgotten again, so that the tests after this one do not start with a file of places.
    rememberPlacesFile(QString());
}

void TestFolderView::doubleMassAsCommandLine_data() {
    QTest::addColumn<int>("nearest");
    QTest::addColumn<double>("within");
    QTest::addColumn<QString>("ticked"); // the references chosen
    QTest::addColumn<int>("yearStart");
    QTest::addColumn<double>("coverage");
    QTest::addColumn<bool>("significant");
    // 03000001 steps up by a third from 2007 against 03000002 (20 km) and 03000003 (45 km).
    QTest::newRow("nearest 5 within 100 km") << 5 << 100.0 << QString() << 1 << 0.9 << true;
    // With a radius of 30 km 03000002 is the sole candidate, and the step must be found against a
    // single reference as well.
    QTest::newRow("nearest 1 within 30 km") << 1 << 30.0 << QString() << 1 << 0.9 << true;
    QTest::newRow("03000004 chosen, its 2010 missing")
        << 5 << 100.0 << QStringLiteral("03000004") << 1 << 0.9 << true;
    // A share of 1.0 drops a year as soon as one day is missing, and a start in July shifts the
    // limits of the years against the step.
    QTest::newRow("years from July, every day") << 5 << 100.0 << QString() << 7 << 1.0 << true;
    // The closest reference is 20 km away, so no curve can be tested and the window has to say so.
    QTest::newRow("none within 10 km") << 5 << 10.0 << QString() << 1 << 0.9 << false;
}

// The window's test line and rows are doublemass's for the station ticked, under the references and
// years chosen in it; the files stay as they were.
void TestFolderView::doubleMassAsCommandLine() {
    QFETCH(int, nearest);
    QFETCH(double, within);
    QFETCH(QString, ticked);
    QFETCH(int, yearStart);
    QFETCH(double, coverage);
    QFETCH(bool, significant);
    const QMap<QString, QByteArray> before = fingerprints(m_quality);
    FolderWindow* window = openWindow(m_quality);
    QVERIFY(window);
    part<QSpinBox>(window, "m_spin_min_years")->setValue(0);
    AvailabilityChart* chart = window->chart();
    // Ticking the station in the chart is what tells the double-mass window which one to open
    // with.
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, Qt::NoModifier,
                      chart->tickRect(rowOf(window, QStringLiteral("03000001"))).center());
    QTest::mouseClick(part<QPushButton>(window, "m_button_double_mass"), Qt::LeftButton);
    DoubleMassWindow* doubleMass = nullptr;
    QTRY_VERIFY((doubleMass = window->findChild<DoubleMassWindow*>()) != nullptr);
    doubleMass->resize(1100, 700);
    QVERIFY(QTest::qWaitForWindowExposed(doubleMass));
    QCOMPARE(doubleMass->station(), QStringLiteral("03000001"));
    part<QSpinBox>(doubleMass, "m_spin_nearest")->setValue(nearest);
    part<QDoubleSpinBox>(doubleMass, "m_spin_within")->setValue(within);
    // The box lists the months from January at index 0, while yearStart counts from 1.
    part<QComboBox>(doubleMass, "m_combo_year_start")->setCurrentIndex(yearStart - 1);
    part<QDoubleSpinBox>(doubleMass, "m_spin_coverage")->setValue(coverage);
    QStringList options{QStringLiteral("doublemass"), QStringLiteral("--station"),
                        QStringLiteral("03000001")};
    if (ticked.isEmpty()) {
        // Clicked even though it may be set already: the choices are remembered from window to
        // window, and the row before may have left references chosen by hand.
        QTest::mouseClick(part<QRadioButton>(doubleMass, "m_radio_nearest"), Qt::LeftButton);
        options << QStringLiteral("--nearest") << QString::number(nearest) << QStringLiteral("--within")
                << QString::number(within);
    } else {
        auto* list = part<QListWidget>(doubleMass, "m_list_references");
        // An entry may carry more than the code, so the start of its text is compared, and exactly
        // one must match. Ticking it also makes the window use chosen references, as no other
        // button is pressed.
        const QList<QListWidgetItem*> items = list->findItems(ticked, Qt::MatchStartsWith);
        QCOMPARE(items.size(), 1);
        toggleRowCheck(list, list->row(items.front()));
        options << QStringLiteral("--reference") << ticked;
    }
    options << QStringLiteral("--year-start") << QString::number(yearStart)
            << QStringLiteral("--min-coverage") << QString::number(coverage);
    // Each change above can set off another reading. Waiting here, after the last of them, makes
    // the results those of the final choices.
    QTRY_VERIFY(!doubleMass->isReading());
    const ToolRun curve = runDownloadTool(options + QStringList{m_quality});
    QCOMPARE(curve.exitCode, 0);
    // The same options with --breaks give the test's line instead of the curve's rows.
    const ToolRun breaks = runDownloadTool(options + QStringList{QStringLiteral("--breaks"), m_quality});
    QCOMPARE(breaks.exitCode, 0);
    QCOMPARE(doubleMass->curveCsv(), curve.out);
    QCOMPARE(doubleMass->testCsv(), breaks.out);
    QCOMPARE(doubleMass->test().significant, significant);
    const QString line = part<QLabel>(doubleMass, "m_label_test")->text();
    // There is no test without references; the text then has to give the reason.
    if (doubleMass->test().test) {
        QCOMPARE(line, text(DOUBLE_MASS_TEST)
                           .arg(QString::number(*doubleMass->test().breakYear),
                                QString::number(doubleMass->test().test->k),
                                QLocale().toString(doubleMass->test().test->p, 'g', 4),
                                text(significant ? DOUBLE_MASS_SIGNIFICANT : DOUBLE_MASS_NOT_SIGNIFICANT),
                                QString::number(doubleMass->curve().rows.size()),
                                doubleMass->curve().references.join(QLatin1Char(' ')),
                                QLocale().toString(doubleMass->test().ratioBefore, 'g', 4),
                                QLocale().toString(doubleMass->test().ratioAfter, 'g', 4)));
        // The step comes with January 2007. In years from July that month belongs to the year from
        // July 2006 to June 2007, which is named after its start, so the break moves to 2006.
        QCOMPARE(*doubleMass->test().breakYear, yearStart == 1 ? 2007 : 2006);
        // The curve, the two slopes (the one before carried on) and the break's mark.
        QCOMPARE(doubleMass->chartView()->chart()->series().size(), 5);
        // Hovering the break year's point tells its values and sums.
        QtCharts::QChart* plot = doubleMass->chartView()->chart();
        const DoubleMassRow& row = doubleMass->curve().rows[doubleMass->test().test->t];
        // Hides the tool's result of the same name within this block; after it curve is the
        // command line's output again. The series is found by its name, the station's code, so its
        // position among the five does not matter.
        QtCharts::QAbstractSeries* curve = nullptr;
        for (QtCharts::QAbstractSeries* one : plot->series()) {
            if (one->name() == QStringLiteral("03000001"))
                curve = one;
        }
        QVERIFY(curve);
        // Goes from the values to the chart, then to the scene and then to the view. The curve is
        // passed along because the position depends on the axes it is attached to.
        const QPoint at = doubleMass->chartView()->mapFromScene(
            plot->mapToScene(plot->mapToPosition(QPointF(row.referenceCumulative, row.cumulative), curve)));
        // Slightly beside the point, as a hand would be: the hover must catch the nearest point
        // and not ask for an exact hit.
        pointerMove(doubleMass->chartView()->viewport(), at + QPoint(2, 1));
        const QLocale locale;
        QCOMPARE(doubleMass->hoverText(),
                 text(DOUBLE_MASS_HOVER)
                     .arg(QString::number(row.year), locale.toString(row.value, 'f', 1),
                          locale.toString(row.referenceMean, 'f', 1), locale.toString(row.cumulative, 'f', 0),
                          locale.toString(row.referenceCumulative, 'f', 0),
                          seriesUnit(SeriesKind::Rainfall)));
        // Ties the index the test reports to the year it names: rows[t] is the break year itself.
        QCOMPARE(row.year, *doubleMass->test().breakYear);
    } else {
        QCOMPARE(line, text(DOUBLE_MASS_NO_REFERENCE));
    }
    // Copies and the export are the command line's rows.
    QTest::mouseClick(part<QPushButton>(doubleMass, "m_button_copy"), Qt::LeftButton);
    // The clipboard holds text, so it is turned back into bytes to be compared with the tool's
    // output.
    QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), curve.out);
    QTest::mouseClick(part<QPushButton>(doubleMass, "m_button_copy_test"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), breaks.out);
    const QString exported = m_dir.filePath(QStringLiteral("doublemass.csv"));
    QVERIFY(doubleMass->exportCsv(exported));
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), curve.out);
    // The choices are the next window's.
    const DoubleMassSettings remembered = DoubleMassWindow::remembered();
    // All four settings are compared, including the number and distance in the row with a chosen
    // reference, where they play no part in the curve but must still be kept.
    QCOMPARE(remembered.nearest, nearest);
    QCOMPARE(remembered.withinKm, within);
    QCOMPARE(remembered.years.yearStartMonth, yearStart);
    QCOMPARE(remembered.years.minimumCoverage, coverage);
    if (QTest::currentDataTag() == QByteArray("nearest 5 within 100 km"))
        QVERIFY(doubleMass->grab().save(shotPath(QStringLiteral("double-mass"))));
    QCOMPARE(fingerprints(m_quality), before);
}

QTEST_MAIN(TestFolderView)
#include "tst_folderview.moc"
