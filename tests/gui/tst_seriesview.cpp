// The series view in a real window: its figures for a small series with gaps, the sortable yearly
// table and its copy, the completeness strip, hover, wheel zoom and drag on the plot, the exports,
// switching between rainfall and flow, and a file that cannot be read.
#include "WizardDriver.h"

#include "app/SeriesViewKeys.h"
#include "app/Translation.h"
#include "run/FolderRecord.h"
#include "seriesview/CompletenessStrip.h"
#include "seriesview/SeriesChartView.h"
#include "seriesview/SeriesFlagsWidget.h"
#include "seriesview/SeriesViewWindow.h"
#include "services/WebServiceSetVEZ.h"
#include "support/SeriesFixtures.h"
#include "support/TestService.h"
#include "widgets/FolderDialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <cmath>

// Each test writes or reuses a small series file on disk, opens it in a window through the view's
// own entry function, drives it with synthetic mouse, wheel and key events, and compares labels,
// table text, clipboard, chart range and exported files with worked-out values. The tests share
// one temporary folder and one base series, written once before the first test. A test that adds a
// levels file or a folder record beside that series must remove it again, because the other tests
// expect neither. A test that loads another language must put English back for the same reason.
// Windows left open by a test are deleted after it, whether it passed or failed.
Q_DECLARE_METATYPE(SeriesKind)

using namespace series_view;

namespace {

// 30 and 31 December 2011; 1 to 10 January 2012 with 1 to 10 mm; nothing in 2013; 1 January 2014.
QByteArray fixture() {
    // The 0 on 31 December is a value, not a gap: it counts among the 13 days with a value and
    // later gives the flow table its 2011 minimum of 0.00.
    QByteArray content = "30/12/2011\t5\r\n31/12/2011\t0\r\n";
    for (int day = 1; day <= 10; ++day)
        content +=
            QByteArray::number(day).rightJustified(2, '0') + "/01/2012\t" + QByteArray::number(day) + "\r\n";
    return content + "01/01/2014\t2.5\r\n";
}

// Looks the key up in the language loaded at the moment of the call, so an expected text must be
// built after the test has switched language.
QString text(const std::string& key) {
    return translate(CONTEXT, key);
}

QString date(int year, int month, int day) {
    return formatDay(QDate(year, month, day));
}

// Finds a widget by its object name at any depth, hidden ones included. A missing name ends the
// whole test program through qFatal, so callers use the result without a null check.
template <typename T> T* part(QWidget* window, const char* name) {
    auto* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

QString labelText(QWidget* window, const char* name) {
    return part<QLabel>(window, name)->text();
}

// One wheel step is 120 units of angle delta, and positive steps zoom in. sendEvent delivers the
// event before it returns, so the chart's range can be checked on the next line.
void wheel(QWidget* target, const QPoint& at, int steps) {
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// The chart's horizontal axis counts in Julian day numbers. A whole day reaches from its number
// minus 0.5 to its number plus 0.5, which is why ranges in the tests carry those halves.
int64_t julian(int year, int month, int day) {
    return QDate(year, month, day).toJulianDay();
}

// Where a horizontal header draws a section's title, in its viewport, as the style lays it out.
QRect headerTitleRect(const QHeaderView* header, int section) {
    QStyleOptionHeader option;
    option.initFrom(header);
    option.rect = QRect(header->sectionViewportPosition(section), 0, header->sectionSize(section),
                        header->viewport()->height());
    option.section = section;
    option.text = header->model()->headerData(section, Qt::Horizontal).toString();
    const QVariant alignment = header->model()->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole);
    option.textAlignment =
        alignment.isValid() ? Qt::Alignment(alignment.toInt()) : header->defaultAlignment();
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    const QSize text(header->fontMetrics().horizontalAdvance(option.text), header->fontMetrics().height());
    return QStyle::alignedRect(header->layoutDirection(), option.textAlignment, text, label);
}

} // namespace

class TestSeriesView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void figures();
    void yearTableSortsAndCopies();
    void completenessStrip();
    void hoverZoomAndDrag();
    void hoverNamesThePeakOfAPixel_data();
    void hoverNamesThePeakOfAPixel();
    void exports_data();
    void exports();
    void kindSwitch();
    void unreadableFile_data();
    void unreadableFile();
    void opensFromResultsList();
    void levelsOfTheDays_data();
    void levelsOfTheDays();
    void titleNamesTheStation();
    void plotHasTheRoom_data();
    void plotHasTheRoom();
    void flagsMarkedAndListed();
    void flagsTitlesInSight_data();
    void flagsTitlesInSight();

private:
    SeriesViewWindow* open(SeriesKind kind);

    // Lives as long as the test object, so the files in it last from test to test; it is removed
    // with its contents at the end.
    QTemporaryDir m_folder;
    QString m_path;
};

// The file's base name matters: window titles, suggested export names and the CSV header are all
// expected to show 02045012. The local QFile flushes and closes when the function ends, before any
// test reads the file.
void TestSeriesView::initTestCase() {
    QVERIFY(loadTranslationPackage(QStringLiteral("en_US")));
    m_path = m_folder.filePath(QStringLiteral("02045012.srs"));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fixture());
}

// Runs even when a check has returned early from a test. The cast gives null for widgets of other
// types and deleting null does nothing, so only series windows go. The loop walks a list returned
// by value, which the deletions do not alter.
void TestSeriesView::cleanup() {
    FolderDialog::clearNextAnswer();
    for (QWidget* window : QApplication::topLevelWidgets())
        delete qobject_cast<SeriesViewWindow*>(window);
}

// The fixed size keeps the pixel-based checks comparable between runs. A window that is not
// exposed only gives a warning, since QVERIFY contains a plain return and cannot be used in a
// function that returns a value. The caller may delete the window itself; otherwise cleanup does.
SeriesViewWindow* TestSeriesView::open(SeriesKind kind) {
    SeriesViewWindow* window = openSeriesView(m_path, kind);
    window->resize(1000, 720);
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("window not exposed");
    return window;
}

void TestSeriesView::figures() {
    SeriesViewWindow* window = open(SeriesKind::Rainfall);
    QVERIFY(window->isReadable());
    QCOMPARE(window->windowTitle(), QString::fromUtf8("02045012 \u2013 ") + text(SERIES_VIEW_KIND_RAINFALL));
    // 734 days from 30/12/2011 to 01/01/2014, 13 with a value; 10 mm is the highest.
    QCOMPARE(labelText(window, "m_label_first"), date(2011, 12, 30));
    QCOMPARE(labelText(window, "m_label_last"), date(2014, 1, 1));
    // The span counts both end days: 2 in 2011, 366 in 2012, 365 in 2013 and 1 in 2014 make 734.
    // Of these 721 have no value, and 721 / 734 gives the 98.2 % below.
    QCOMPARE(labelText(window, "m_label_days"), QStringLiteral("13 of 734"));
    QCOMPARE(labelText(window, "m_label_missing"), QStringLiteral("98.2 %"));
    QCOMPARE(labelText(window, "m_label_maximum"), QStringLiteral("10.0 mm on ") + date(2012, 1, 10));
    QCOMPARE(labelText(window, "m_label_days_caption"), text(SERIES_VIEW_DAYS_WITH_VALUE) + QLatin1Char(':'));
    // The first and last year are measured only over the part the series covers, so 2011 has 2 of
    // 2 days and nothing missing. 2012 lacks 356 of 366 days, hence 97.3. The empty year 2013
    // keeps its row, with a blank total instead of 0.
    QCOMPARE(window->yearTableText(), QStringLiteral("Year\tDays\tMissing (%)\tTotal (mm)\n"
                                                     "2011\t2\t0.0\t5.0\n"
                                                     "2012\t10\t97.3\t55.0\n"
                                                     "2013\t0\t100.0\t\n"
                                                     "2014\t1\t0.0\t2.5\n"));
}

void TestSeriesView::yearTableSortsAndCopies() {
    SeriesViewWindow* window = open(SeriesKind::Rainfall);
    auto* table = part<QTableView>(window, "m_table_years");
    // Reads the years through the model attached to the view, row by row, so the result is the
    // order the user sees after sorting.
    const auto firstYears = [table] {
        QStringList years;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            years << table->model()->index(row, 0).data().toString();
        return years.join(QLatin1Char(' '));
    };
    // A click on the total's header sorts by the number, the year without a total first.
    QHeaderView* header = table->horizontalHeader();
    // Section 3 is the total. The click goes to the middle of that section in the coordinates of
    // the header's viewport, which is the widget that receives the mouse.
    const QPoint totalHeader(header->sectionViewportPosition(3) + header->sectionSize(3) / 2,
                             header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, totalHeader);
    QCOMPARE(firstYears(), QStringLiteral("2013 2014 2011 2012"));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, totalHeader);
    // The second click reverses the order: 55.0, 5.0, 2.5 and then the year without a total, which
    // moves from first to last.
    QCOMPARE(firstYears(), QStringLiteral("2012 2011 2014 2013"));

    // Emptied first, so that the comparison after the click cannot pass on text left from an
    // earlier copy.
    QApplication::clipboard()->clear();
    QTest::mouseClick(part<QPushButton>(window, "m_button_copy_table"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), window->yearTableText());
    // The copied text follows the order on screen: after the descending sort the 2012 line stands
    // directly before the 2011 line.
    QVERIFY(window->yearTableText().contains(QStringLiteral("\n2012\t10\t97.3\t55.0\n2011\t")));
    QCOMPARE(labelText(window, "m_label_status"), text(SERIES_VIEW_TABLE_COPIED));

    // Ctrl+C in the table copies too.
    QApplication::clipboard()->clear();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), window->yearTableText());
}

void TestSeriesView::completenessStrip() {
    SeriesViewWindow* window = open(SeriesKind::Rainfall);
    auto* strip = part<CompletenessStrip>(window, "m_completeness_strip");
    // One cell for each calendar year from the first to the last, the empty 2013 included. Index 0
    // is 2011, so index 1 is 2012 with 10 / 366 = 2.7 %.
    QCOMPARE(strip->yearCount(), 4);
    QCOMPARE(strip->cellToolTip(1), QStringLiteral("2012: 2.7 % of the days have a value (10 of 366)"));
    QCOMPARE(strip->cellToolTip(2), QStringLiteral("2013: 0.0 % of the days have a value (0 of 365)"));
    // Full years green, empty ones red.
    QCOMPARE(strip->cellColour(0).hue(), 120);
    QCOMPARE(strip->cellColour(2).hue(), 0);
    QVERIFY(strip->cellRect(0).right() < strip->cellRect(1).left());

    // A click on a year shows that year.
    auto* chart = part<SeriesChartView>(window, "m_chart_view");
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->cellRect(1).center());
    // The visible range takes in whole days, from half a day before the number of 1 January to
    // half a day after that of 31 December: 366 days for 2012.
    QCOMPARE(chart->firstVisibleDay(), julian(2012, 1, 1) - 0.5);
    QCOMPARE(chart->lastVisibleDay(), julian(2012, 12, 31) + 0.5);
}

void TestSeriesView::hoverZoomAndDrag() {
    SeriesViewWindow* window = open(SeriesKind::Rainfall);
    auto* chart = part<SeriesChartView>(window, "m_chart_view");
    QWidget* viewport = chart->viewport();
    const double wholeFirst = chart->firstVisibleDay();
    const double wholeLast = chart->lastVisibleDay();
    QVERIFY(wholeFirst < julian(2011, 12, 30) && wholeLast > julian(2014, 1, 1));

    // Two wheel steps in at the middle: 0.8 squared of the span, around the day under the pointer.
    const QPoint middle = chart->plotArea().center().toPoint();
    const double anchor = chart->dayAt(middle.x());
    wheel(viewport, middle, 2);
    QVERIFY(std::abs((chart->lastVisibleDay() - chart->firstVisibleDay()) - 0.64 * (wholeLast - wholeFirst)) <
            1e-6);
    QVERIFY(std::abs(chart->dayAt(middle.x()) - anchor) < 1e-6);
    wheel(viewport, middle, -2);
    QVERIFY(std::abs(chart->firstVisibleDay() - wholeFirst) < 1e-6);

    // Hover over days with and without a value; the file has no levels record.
    chart->showDays(julian(2012, 1, 1) - 0.5, julian(2012, 1, 20) + 0.5);
    pointerMove(viewport, QPoint(int(chart->viewX(julian(2012, 1, 5))), middle.y()));
    QTRY_COMPARE(labelText(window, "m_label_hover"), date(2012, 1, 5) + QStringLiteral(": 5.0 mm (") +
                                                         text(SERIES_VIEW_LEVEL_UNKNOWN) + QLatin1Char(')'));
    pointerMove(viewport, QPoint(int(chart->viewX(julian(2012, 1, 15))), middle.y()));
    QTRY_COMPARE(labelText(window, "m_label_hover"),
                 date(2012, 1, 15) + QStringLiteral(": ") + text(SERIES_VIEW_NO_VALUE));
    QVERIFY(std::isnan(chart->valueOf(julian(2012, 1, 15))));
    QVERIFY(std::isnan(chart->valueOf(julian(2013, 6, 1))));

    // Dragging right by a quarter of the plot shows earlier days.
    const double first = chart->firstVisibleDay();
    const double span = chart->lastVisibleDay() - first;
    const QPoint from(int(chart->plotArea().left() + chart->plotArea().width() / 2), middle.y());
    const QPoint to(from.x() + int(chart->plotArea().width() / 4), middle.y());
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    pointerMove(viewport, to, Qt::LeftButton);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    QVERIFY2(std::abs(chart->firstVisibleDay() - (first - span / 4)) < span / 100,
             qPrintable(QString::number(chart->firstVisibleDay() - first)));
    QCOMPARE(chart->lastVisibleDay() - chart->firstVisibleDay(), span);

    // Leaving the plot brings the hint back; the whole-series button zooms out.
    pointerMove(viewport, QPoint(2, 2));
    QTRY_COMPARE(labelText(window, "m_label_hover"), text(SERIES_VIEW_HINT));
    QTest::mouseClick(part<QPushButton>(window, "m_button_whole_series"), Qt::LeftButton);
    QCOMPARE(chart->firstVisibleDay(), wholeFirst);
}

void TestSeriesView::hoverNamesThePeakOfAPixel_data() {
    QTest::addColumn<QString>("locale");
    // QtTest stores row values through Qt's meta-type system, which is why SeriesKind is declared
    // as a meta-type at the top.
    QTest::addColumn<SeriesKind>("kind");
    QTest::newRow("rainfall, Brazilian Portuguese") << QStringLiteral("pt_BR") << SeriesKind::Rainfall;
    QTest::newRow("flow, English") << QStringLiteral("en_US") << SeriesKind::Flow;
    QTest::newRow("rainfall, German") << QStringLiteral("de_DE") << SeriesKind::Rainfall;
}

// Zoomed out, several days share a pixel: the hover names their range, their maximum with its day
// (and their minimum for flow), and the marker stands on the day of the maximum.
void TestSeriesView::hoverNamesThePeakOfAPixel() {
    QFETCH(QString, locale);
    QFETCH(SeriesKind, kind);
    QVERIFY(loadTranslationPackage(locale));
    const auto restore = qScopeGuard([] { loadTranslationPackage(QStringLiteral("en_US")); });
    // Ten years of small values; the peak on 13.06.2024 between days lower than all others. The
    // pointer on the pixel of the peak's column.
    const QDate peak(2024, 6, 13);
    QByteArray content;
    for (QDate day(2015, 1, 1); day <= QDate(2024, 12, 31); day = day.addDays(1)) {
        const double value = day == peak ? 119.3 : std::abs(day.daysTo(peak)) <= 2 ? 0.25 : 1 + day.day() % 7;
        content +=
            day.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + '\t' + QByteArray::number(value) + "\r\n";
    }
    const QString path = m_folder.filePath(QStringLiteral("56990000.srs"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    SeriesViewWindow* window = openSeriesView(path, kind);
    window->resize(1000, 720);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* chart = part<SeriesChartView>(window, "m_chart_view");
    QTRY_VERIFY(chart->plotArea().width() > 100);
    const double daysPerPixel =
        (chart->lastVisibleDay() - chart->firstVisibleDay()) / chart->plotArea().width();
    QVERIFY2(daysPerPixel > 3, qPrintable(QString::number(daysPerPixel)));

    // Column k spans [left + k, left + k + 1) of the plot; the pointer on the one pixel inside the
    // peak's column (the nearest pixel to the peak's middle may lie in the next one).
    const double left = chart->plotArea().left();
    const double column = std::floor(chart->viewX(double(peak.toJulianDay())) - left);
    const QPoint at(int(std::ceil(left + column)), int(chart->plotArea().center().y()));
    pointerMove(chart->viewport(), at);
    const QString shown = labelText(window, "m_label_hover");
    const QString maximum =
        text(SERIES_VIEW_HOVER_MAXIMUM).arg(formatShownValueInUnit(119.3, kind), date(2024, 6, 13));
    QVERIFY2(shown.contains(QStringLiteral(": ") + maximum), qPrintable(shown));
    QCOMPARE(shown.contains(text(SERIES_VIEW_HOVER_MINIMUM).arg(formatShownValueInUnit(0.25, kind))),
             kind == SeriesKind::Flow);
    // The range: the days of that pixel, the peak among them.
    const QString range = shown.left(shown.indexOf(QStringLiteral(": ")));
    const QStringList ends = range.split(text(SERIES_VIEW_DAYS_RANGE).arg(QString(), QString()));
    QCOMPARE(ends.size(), 2);
    const auto dayShownAs = [&](const QString& shownDay) {
        for (QDate day = peak.addDays(-40); day <= peak.addDays(40); day = day.addDays(1)) {
            if (formatDay(day) == shownDay)
                return day;
        }
        return QDate();
    };
    const QDate from = dayShownAs(ends[0]);
    const QDate to = dayShownAs(ends[1]);
    QVERIFY2(from.isValid() && to.isValid() && from < to && from <= peak && peak <= to, qPrintable(range));
    QVERIFY(from.daysTo(to) + 1 <= int(std::ceil(daysPerPixel)) + 1);
    QCOMPARE(chart->hoverDay(), double(peak.toJulianDay()));
    // The level is the marked day's: the file has no levels record. As flow, the peak is a spike.
    const QString flagged =
        kind == SeriesKind::Flow
            ? QStringLiteral(" \u2014 ") + text(SERIES_VIEW_HOVER_FLAGS).arg(text(SERIES_VIEW_RULE_SPIKE))
            : QString();
    QCOMPARE(shown, chart->hoverText() + QStringLiteral(" (") + text(SERIES_VIEW_LEVEL_UNKNOWN) +
                        QLatin1Char(')') + flagged);
    QVERIFY(window->grab().save(shotPath(QStringLiteral("series-hover-peak_") + locale)));
}

// Each row gives the button to press, the file name to answer with, whose ending selects the
// format, and the bytes the file must begin with. For PNG these are the start of its fixed
// signature.
void TestSeriesView::exports_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("PNG") << QStringLiteral("m_button_export_plot") << QStringLiteral("plot.png")
                         << QByteArray("\x89PNG");
    QTest::newRow("SVG") << QStringLiteral("m_button_export_plot") << QStringLiteral("plot.svg")
                         << QByteArray("<?xml");
    QTest::newRow("CSV") << QStringLiteral("m_button_export_values") << QStringLiteral("values.csv")
                         << QByteArray("date,02045012\n2011-12-30,5\n2011-12-31,0\n2012-01-01,1\n");
    // With the file's levels known: 2011 consisted, the rest raw.
    QTest::newRow("CSV with levels") << QStringLiteral("m_button_export_values")
                                     << QStringLiteral("values.csv")
                                     << QByteArray("date,02045012,level\n2011-12-30,5,2\n2011-12-31,0,2\n"
                                                   "2012-01-01,1,1\n");
}

void TestSeriesView::exports() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    const QString levelsPath = seriesLevelsPath(m_path);
    // The levels file lies beside the shared series, so it must go even when a check fails. For
    // the rows that never write one, the removal simply finds nothing.
    const auto noLevels = qScopeGuard([&] { QFile::remove(levelsPath); });
    if (QByteArray(QTest::currentDataTag()).contains("levels")) {
        // Each run holds its first day, its last day and a level. The second run also covers days
        // without a value; they do not count in the consisted share, which is 2 of 13 days, or
        // 15.4 %. The record has to be on disk before the window opens.
        SeriesLevels levels;
        levels.append(
            {int32_t(QDate(2011, 12, 30).toJulianDay()), int32_t(QDate(2011, 12, 31).toJulianDay()), 2});
        levels.append(
            {int32_t(QDate(2012, 1, 1).toJulianDay()), int32_t(QDate(2014, 1, 1).toJulianDay()), 1});
        QVERIFY(writeFileBytes(levelsPath, seriesLevelsContent(readFileBytes(m_path), levels)));
    }
    SeriesViewWindow* window = open(SeriesKind::Rainfall);
    if (QByteArray(QTest::currentDataTag()).contains("levels")) // 2 of the 13 days consisted
        QCOMPARE(labelText(window, "m_label_consisted"),
                 QLocale().toString(200.0 / 13, 'f', 1) + QStringLiteral(" %"));
    QTemporaryDir out;
    const QString path = out.filePath(name);
    FolderDialog::setNextAnswer(path);
    QTest::mouseClick(part<QPushButton>(window, qPrintable(button)), Qt::LeftButton);
    // The dialog is offered the station code with an ending. Both plot rows are offered .png, so
    // "plot.svg" leads to an expected 02045012.png, and it is the answered name that makes the
    // file an SVG.
    QCOMPARE(FolderDialog::lastFolder().section(QLatin1Char('/'), -1),
             QStringLiteral("02045012") + name.mid(name.lastIndexOf(QLatin1Char('.')))
                                              .replace(QStringLiteral(".svg"), QStringLiteral(".png")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY2(content.startsWith(start), content.left(80).constData());
    QCOMPARE(labelText(window, "m_label_status"),
             text(SERIES_VIEW_SAVED).arg(QDir::toNativeSeparators(path)));
    if (name.endsWith(QLatin1String(".png"))) {
        const QImage image = QImage::fromData(content);
        QVERIFY(image.width() > 300 && image.height() > 150);
    } else if (name.endsWith(QLatin1String(".svg"))) {
        QVERIFY(content.contains("<svg"));
    } else {
        // One header line and one line for each of the 734 days, gaps included, although only 13
        // days have a value.
        QCOMPARE(content.count('\n'), 1 + 734);
    }

    // A folder that cannot take the file: the status says so and nothing is left behind.
    const QString nowhere = out.filePath(QStringLiteral("missing/") + name);
    FolderDialog::setNextAnswer(nowhere);
    QTest::mouseClick(part<QPushButton>(window, qPrintable(button)), Qt::LeftButton);
    QCOMPARE(labelText(window, "m_label_status"),
             text(SERIES_VIEW_NOT_SAVED).arg(QDir::toNativeSeparators(nowhere)));
    QVERIFY(!QFileInfo::exists(nowhere));
}

void TestSeriesView::kindSwitch() {
    SeriesViewWindow* window = open(SeriesKind::Rainfall);
    auto* combo = part<QComboBox>(window, "m_combo_kind");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(window->kind(), SeriesKind::Flow);
    QCOMPARE(window->windowTitle(), QString::fromUtf8("02045012 \u2013 ") + text(SERIES_VIEW_KIND_FLOW));
    QCOMPARE(window->yearTableText(),
             QString::fromUtf8("Year\tDays\tMissing (%)\tMean (m\u00b3/s)\tMin (m\u00b3/s)\tMax (m\u00b3/s)\n"
                               "2011\t2\t0.0\t2.500\t0.000\t5.000\n"
                               "2012\t10\t97.3\t5.500\t1.000\t10.00\n"
                               "2013\t0\t100.0\t\t\t\n"
                               "2014\t1\t0.0\t2.500\t2.500\t2.500\n"));
    QCOMPARE(labelText(window, "m_label_maximum"),
             QString::fromUtf8("10.00 m\u00b3/s on ") + date(2012, 1, 10));

    // Without a kind, the values decide: one dry day in thirteen is a river's.
    SeriesViewWindow* guessed = openSeriesView(m_path);
    QCOMPARE(guessed->kind(), SeriesKind::Flow);
}

void TestSeriesView::unreadableFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("bad value") << QByteArray("01/01/2012\t1\r\n02/01/2012\t1,5\r\n")
                               << QStringLiteral("%1, line 2: the value is missing or not a number");
    QTest::newRow("bad date") << QByteArray("2012-01-01\t1\r\n")
                              << QStringLiteral("%1, line 1: does not start with a date dd/MM/yyyy");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("%1 holds no dated values");
}

void TestSeriesView::unreadableFile() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("56990000.srs"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // A file that cannot be read still gets a window: it shows the reason, hides the chart and
    // disables the plot export. The title is then the code alone, without a kind.
    SeriesViewWindow* window = openSeriesView(path, SeriesKind::Flow);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(!window->isReadable());
    QCOMPARE(window->windowTitle(), QStringLiteral("56990000"));
    QCOMPARE(labelText(window, "m_label_error"), message.arg(QDir::toNativeSeparators(path)));
    QVERIFY(part<QLabel>(window, "m_label_error")->isVisible());
    QVERIFY(!part<SeriesChartView>(window, "m_chart_view")->isVisible());
    QVERIFY(!part<QPushButton>(window, "m_button_export_plot")->isEnabled());
}

void TestSeriesView::opensFromResultsList() {
    using namespace driver;
    TestService service;
    DRIVE(startStandIn(service, 40, 3));
    WebServiceSetVEZFlow set(1);
    // The wizard deletes itself when it closes, and the QPointer turns null at that moment, which
    // the end of the test waits for. The set is a local declared earlier, so it outlives the
    // wizard's use of it.
    QPointer<WebServiceSetupWidget> wizard = showWizard(&set);
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    DRIVE(goToStations(wizard));
    const QString code = shownColumn(stationTable(wizard), 1).value(0);
    DRIVE(goToServices(wizard, {code}));
    QTemporaryDir folder;
    DRIVE(requestSeries(wizard, QStringLiteral("01/2023"), QStringLiteral("12/2024"), folder.path()));
    // The button becomes available once the run has written a file; before that the results list
    // has no series to open.
    QTRY_VERIFY_WITH_TIMEOUT(nextButton(wizard)->isEnabled(), 20000);

    // A double click on the station's row in the results list opens its series as flow.
    DRIVE(click(resultsButton(wizard)));
    QTableView* results = resultsTable(wizard);
    QTRY_VERIFY(results->isVisible());
    const QRect row = results->visualRect(results->model()->index(0, 0));
    // A window system delivers a single click before a double click, so both are sent.
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, row.center());
    SeriesViewWindow* window = nullptr;
    // Looks through the top-level windows again at each poll until a series window appears, and
    // keeps the pointer found by the last look.
    QTRY_VERIFY((window = [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* view = qobject_cast<SeriesViewWindow*>(top))
                return view;
        }
        return static_cast<SeriesViewWindow*>(nullptr);
    }()));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->kind(), SeriesKind::Flow);
    // The folder's record gives the station's name.
    const QString name = QString::fromStdString(service.data().station(code.toStdString())->name);
    QVERIFY(!name.isEmpty());
    QCOMPARE(window->windowTitle(),
             code + QLatin1Char(' ') + name + QString::fromUtf8(" \u2013 ") + text(SERIES_VIEW_KIND_FLOW));

    // Its figures are those of the values the stand-in served.
    const auto served = service.expectedDailyValues(code, DemoSeriesKind::Flow, QStringLiteral("01/2023"),
                                                    QStringLiteral("12/2024"));
    QVERIFY(!served.empty());
    const QDate first = served.begin()->first;
    const QDate last = served.rbegin()->first;
    QCOMPARE(labelText(window, "m_label_first"), formatDay(first));
    QCOMPARE(labelText(window, "m_label_last"), formatDay(last));
    QCOMPARE(labelText(window, "m_label_days"),
             QStringLiteral("%1 of %2").arg(served.size()).arg(first.daysTo(last) + 1));
    QCOMPARE(window->statistics().years.size(), size_t(last.year() - first.year() + 1));

    // The view stays open when the wizard is done.
    DRIVE(click(nextButton(wizard)));
    QTRY_VERIFY(wizard.isNull());
    // The series window is not a child of the wizard, so it survives the wizard's deletion.
    QVERIFY(window->isVisible());
}

void TestSeriesView::levelsOfTheDays_data() {
    addLocaleRows();
}

// The file's levels record: 2011 consisted, 2012 raw up to the 9th, the days after of no known level.
// The year table and the strip tell each year's consisted share, the hover each day's level; a
// record of other bytes is no record.
void TestSeriesView::levelsOfTheDays() {
    QFETCH(QString, locale);
    QVERIFY(loadTranslationPackage(locale));
    const auto restore = qScopeGuard([] { loadTranslationPackage(QStringLiteral("en_US")); });
    const QString levelsPath = seriesLevelsPath(m_path);
    const auto noLevels = qScopeGuard([&] { QFile::remove(levelsPath); });
    SeriesLevels levels;
    levels.append({int32_t(julian(2011, 12, 30)), int32_t(julian(2011, 12, 31)), 2});
    levels.append({int32_t(julian(2012, 1, 1)), int32_t(julian(2012, 1, 9)), 1});
    QVERIFY(writeFileBytes(levelsPath, seriesLevelsContent(readFileBytes(m_path), levels)));

    SeriesViewWindow* window = open(SeriesKind::Rainfall);
    const QLocale shown;
    const QString consisted = text(SERIES_VIEW_COLUMN_CONSISTED);
    QVERIFY(!consisted.contains(QLatin1Char('_')));
    const QStringList table = window->yearTableText().split(QLatin1Char('\n'));
    QVERIFY2(table.at(0).endsWith(QLatin1Char('\t') + consisted + QStringLiteral(" (%)")),
             qPrintable(table.at(0)));
    QVERIFY2(table.filter(QStringLiteral("2011\t"))
                 .value(0)
                 .endsWith(QLatin1Char('\t') + shown.toString(100.0, 'f', 1)),
             qPrintable(table.join(QLatin1Char('|'))));
    // Days of no known level are said to be so, never left blank.
    QVERIFY(table.filter(QStringLiteral("2012\t"))
                .value(0)
                .endsWith(QLatin1Char('\t') + text(SERIES_VIEW_CONSISTED_UNKNOWN)));
    auto* strip = part<CompletenessStrip>(window, "m_completeness_strip");
    QVERIFY2(strip->cellToolTip(0).endsWith(
                 text(SERIES_VIEW_COMPLETENESS_CONSISTED).arg(shown.toString(100.0, 'f', 1))),
             qPrintable(strip->cellToolTip(0)));
    QVERIFY2(strip->cellToolTip(1).endsWith(text(SERIES_VIEW_COMPLETENESS_CONSISTED_UNKNOWN)),
             qPrintable(strip->cellToolTip(1)));
    // 2013 has no value: no share to know.
    QVERIFY(table.filter(QStringLiteral("2013\t")).value(0).endsWith(QLatin1Char('\t')));
    QVERIFY(!strip->cellToolTip(2).contains(QLatin1Char(',')));
    // 10 January 2012 and 1 January 2014 are in no run.
    QCOMPARE(labelText(window, "m_label_consisted"),
             text(SERIES_VIEW_LEVELS_SOME_UNKNOWN).arg(shown.toString(2), shown.toString(13)));
    for (const std::string& key :
         {SERIES_VIEW_CONSISTED_CAPTION, SERIES_VIEW_CONSISTED_UNKNOWN,
          SERIES_VIEW_COMPLETENESS_CONSISTED_UNKNOWN, SERIES_VIEW_LEVELS_SOME_UNKNOWN})
        QVERIFY2(!text(key).isEmpty() && !text(key).contains(QLatin1Char('_')), key.c_str());

    auto* chart = part<SeriesChartView>(window, "m_chart_view");
    QWidget* viewport = chart->viewport();
    const int middle = chart->plotArea().center().toPoint().y();
    chart->showDays(julian(2011, 12, 29) - 0.5, julian(2012, 1, 20) + 0.5);

    // The band under the dates: each day in its level's colour, nothing where a day has no value;
    // the legend above the strip names the colours.
    const QRectF band = chart->levelBandRect();
    QVERIFY(!band.isEmpty() && band.top() > chart->plotArea().bottom());
    const QImage shot = viewport->grab().toImage();
    const auto bandColour = [&](int year, int month, int day) {
        return shot.pixelColor(int(chart->viewX(julian(year, month, day))), int(band.center().y()));
    };
    QCOMPARE(bandColour(2011, 12, 30), SeriesChartView::levelColour(2));
    QCOMPARE(bandColour(2012, 1, 5), SeriesChartView::levelColour(1));
    QCOMPARE(bandColour(2012, 1, 10), SeriesChartView::levelColour(0));
    for (DayLevel level : {0, 1, 2})
        QVERIFY(bandColour(2012, 1, 15) != SeriesChartView::levelColour(level));
    // Inside the chart's white background, not across its lower edge.
    QCOMPARE(shot.pixelColor(int(chart->viewX(julian(2011, 12, 30))), int(band.bottom()) + 2),
             QColor(Qt::white));
    auto* legend = part<QLabel>(window, "m_label_level_legend");
    QVERIFY(legend->isVisible());
    for (const std::string& key : {SERIES_VIEW_LEVEL_BAND, SERIES_VIEW_LEVEL_CONSISTED, SERIES_VIEW_LEVEL_RAW,
                                   SERIES_VIEW_LEVEL_UNKNOWN})
        QVERIFY2(legend->text().contains(text(key).toHtmlEscaped()) && !text(key).contains(QLatin1Char('_')),
                 qPrintable(legend->text()));
    QVERIFY(legend->text().contains(SeriesChartView::levelColour(2).name()));
    QVERIFY(!legend->toolTip().isEmpty() && !legend->toolTip().contains(QLatin1Char('_')));
    QVERIFY(window->grab().save(shotPath(QStringLiteral("series-levels_") + locale)));

    for (const auto& [day, key] :
         {std::pair<int, std::string>{5, SERIES_VIEW_LEVEL_RAW}, {10, SERIES_VIEW_LEVEL_UNKNOWN}}) {
        pointerMove(viewport, QPoint(int(chart->viewX(julian(2012, 1, day))), middle));
        const QString level = QStringLiteral(" (") + text(key) + QLatin1Char(')');
        QVERIFY(!level.contains(QLatin1Char('_')));
        QTRY_VERIFY2(labelText(window, "m_label_hover").endsWith(level),
                     qPrintable(labelText(window, "m_label_hover")));
    }
    delete window;

    // The file no longer what the record was written for: its levels are unknown, the view as before.
    QVERIFY(writeFileBytes(levelsPath, seriesLevelsContent(readFileBytes(m_path) + "\n", levels)));
    window = open(SeriesKind::Rainfall);
    QVERIFY(window->isReadable());
    QVERIFY(!window->yearTableText().contains(consisted));
    auto* summary = part<QLabel>(window, "m_label_consisted");
    QCOMPARE(summary->text(), text(SERIES_VIEW_LEVELS_NO_RECORD));
    QVERIFY(!summary->text().contains(QLatin1Char('_')));
    QVERIFY2(summary->toolTip().contains(QStringLiteral("02045012.levels")) &&
                 !summary->toolTip().contains(QLatin1Char('_')),
             qPrintable(summary->toolTip()));
    QVERIFY(
        !part<CompletenessStrip>(window, "m_completeness_strip")->cellToolTip(0).contains(QLatin1Char(',')));
    QVERIFY(part<SeriesChartView>(window, "m_chart_view")->levelBandRect().isEmpty());
    QVERIFY(!part<QLabel>(window, "m_label_level_legend")->isVisible());
}

// The title names the station by its code, and by its name when the folder's record knows it: on
// one line, whatever the record holds.
void TestSeriesView::titleNamesTheStation() {
    const QString recordPath = FolderRecord::pathIn(m_folder.path());
    // Other tests expect the title to hold the code alone, so the record must not stay in the
    // shared folder.
    const auto noRecord = qScopeGuard([&] { QFile::remove(recordPath); });
    FolderRecord record;
    FolderRecordEntry entry;
    entry.code = QStringLiteral("02045012");
    // The line break and the double blank must each become one space, giving "Fazenda Boa Vista".
    // The record is looked up by the file's name, under which the entry is stored below.
    entry.name = QStringLiteral("Fazenda\nBoa  Vista");
    record.set(QStringLiteral("02045012.srs"), entry);
    QVERIFY(record.write(m_folder.path()));
    SeriesViewWindow* window = open(SeriesKind::Flow);
    QCOMPARE(window->windowTitle(),
             QString::fromUtf8("02045012 Fazenda Boa Vista \u2013 ") + text(SERIES_VIEW_KIND_FLOW));
    delete window;

    // A record that cannot be read: the code alone.
    QVERIFY(writeFileBytes(recordPath, "{ not a record"));
    window = open(SeriesKind::Flow);
    QCOMPARE(window->windowTitle(), QString::fromUtf8("02045012 \u2013 ") + text(SERIES_VIEW_KIND_FLOW));
}

void TestSeriesView::plotHasTheRoom_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QSize>("size"); // empty: as the window opens
    QTest::addColumn<int>("rows");   // of the monthly figures' table in sight, at least
    QTest::newRow("as opened, German") << QStringLiteral("de_DE") << QSize() << 8;
    QTest::newRow("1280 x 800, Brazilian Portuguese") << QStringLiteral("pt_BR") << QSize(1280, 800) << 5;
    QTest::newRow("1100 x 780, English") << QStringLiteral("en_US") << QSize(1100, 780) << 5;
    // As it opens on a laptop's screen of 1,280 x 800 (it showed a row and a half).
    QTest::newRow("1152 x 720, Brazilian Portuguese") << QStringLiteral("pt_BR") << QSize(1152, 720) << 3;
}

// The daily plot takes the larger part of the width, or all that the figures leave with every tab
// of theirs in sight (it had 290 to 400 of 1,280 to 1,580 pixels); the figures' tables show rows
// enough to read.
void TestSeriesView::plotHasTheRoom() {
    QFETCH(QString, locale);
    QFETCH(QSize, size);
    QFETCH(int, rows);
    QVERIFY(loadTranslationPackage(locale));
    const auto restore = qScopeGuard([] { loadTranslationPackage(QStringLiteral("en_US")); });
    auto* window = new SeriesViewWindow(m_path, SeriesKind::Flow);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (size.isValid())
        window->resize(size);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY2(window->frameGeometry().width() <= screen.width() &&
                 window->frameGeometry().height() <= screen.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(window->width()).arg(window->height())));
    if (!size.isValid())
        QVERIFY2(window->width() >= 1100 && window->height() >= 850,
                 qPrintable(QString::number(window->height())));
    auto* chart = part<SeriesChartView>(window, "m_chart_view");
    const auto* splitter = part<QSplitter>(window, "m_splitter_figures");
    const auto* figures = part<QTabWidget>(window, "m_tabs_side");
    const QString widths = QStringLiteral("plot %1, figures %2 (at least %3) of %4")
                               .arg(chart->width())
                               .arg(figures->width())
                               .arg(figures->minimumSizeHint().width())
                               .arg(window->width());
    QVERIFY2(figures->width() <=
                 std::max(splitter->width() * 45 / 100 + 8, figures->minimumSizeHint().width()),
             qPrintable(widths));
    QVERIFY2(chart->width() >= 450, qPrintable(widths));
    auto* table = part<QTableView>(window, "m_table_monthly");
    QVERIFY(table->isVisible());
    const int shown = table->viewport()->height() / table->verticalHeader()->defaultSectionSize();
    QVERIFY2(shown >= rows, qPrintable(QString::number(shown)));
    auto* tabs = part<QTabWidget>(window, "m_tabs");
    QVERIFY(tabs->width() >= tabs->tabBar()->sizeHint().width());
    QVERIFY(window->grab().save(shotPath(QStringLiteral("series-room_") + locale)));
    window->close();
}

// Two years with the days the rules flag (see writeFlaggedRainfall): a dot on each in its rule's
// colour, the Flags page listing them, the hover naming them, a row showing its day; the copy and the
// export are what orvalis-download check writes for the file, and the file stays as it was.
void TestSeriesView::flagsMarkedAndListed() {
    QTemporaryDir folder;
    const QString path = writeFlaggedRainfall(folder.path(), QStringLiteral("02999999"), 2);
    QVERIFY(!path.isEmpty());
    const QByteArray before = readFileBytes(path);
    SeriesViewWindow* window = openSeriesView(path, SeriesKind::Rainfall);
    window->resize(1000, 720);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // A year: 3 March, 10 June, 1 to 5 August and 4 October, that one by two rules.
    auto* tabs = part<QTabWidget>(window, "m_tabs_side");
    QCOMPARE(tabs->tabText(1), text(SERIES_VIEW_FLAGS_TITLE) + QStringLiteral(" (16)"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    auto* table = part<QTableView>(window->flags(), "m_table_flags");
    QTRY_VERIFY(table->isVisible());
    QCOMPARE(table->model()->rowCount(), 18);
    const auto cellText = [table](int row, int column) {
        return table->model()->index(row, column).data().toString();
    };
    QCOMPARE(cellText(0, 0), date(2023, 3, 3));
    QCOMPARE(cellText(0, 1), QStringLiteral("-1.0"));
    QCOMPARE(cellText(0, 2), text(SERIES_VIEW_RULE_NEGATIVE));
    QCOMPARE(cellText(0, 3), text(SERIES_VIEW_FLAG_NEGATIVE));
    QCOMPARE(cellText(2, 3), text(SERIES_VIEW_FLAG_FLAT).arg(QStringLiteral("5"), date(2023, 8, 1)));
    // 4 October: accumulated, then limit.
    QCOMPARE(cellText(7, 2), text(SERIES_VIEW_RULE_ACCUMULATED));
    QCOMPARE(cellText(8, 2), text(SERIES_VIEW_RULE_LIMIT));

    // The dot of 10 June 2023 in the limit's colour.
    auto* chart = part<SeriesChartView>(window, "m_chart_view");
    const int32_t june = int32_t(julian(2023, 6, 10));
    const std::optional<QPointF> mark = chart->flagMarkAt(june);
    QVERIFY(mark);
    QTRY_COMPARE(chart->viewport()->grab().toImage().pixelColor(mark->toPoint()),
                 SeriesChartView::ruleColour(QualityRule::Limit));
    // Hovering it names the rule, and its tool tip what was seen.
    chart->showDays(june - 10.5, june + 10.5);
    pointerMove(chart->viewport(), QPoint(qRound(chart->viewX(june)), int(chart->plotArea().center().y())));
    const QString limit = text(SERIES_VIEW_RULE_LIMIT) + QStringLiteral(": ") +
                          text(SERIES_VIEW_FLAG_LIMIT).arg(formatShownValueInUnit(500, SeriesKind::Rainfall));
    QTRY_VERIFY2(labelText(window, "m_label_hover")
                     .endsWith(text(SERIES_VIEW_HOVER_FLAGS).arg(text(SERIES_VIEW_RULE_LIMIT))),
                 qPrintable(labelText(window, "m_label_hover")));
    QTRY_COMPARE(QToolTip::text(), date(2023, 6, 10) + QLatin1Char('\n') + limit);

    // A row chosen shows a fortnight around its day.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(16, 0)).center());
    const int64_t october = julian(2024, 10, 4);
    QTRY_COMPARE(chart->firstVisibleDay(), double(october - 7) - 0.5);
    QCOMPARE(chart->lastVisibleDay(), double(october + 7) + 0.5);

    // Copied and exported: the command line's rows.
    QProcess check;
    check.start(qEnvironmentVariable("ORVALIS_DOWNLOAD"), {QStringLiteral("check"), path});
    QVERIFY(check.waitForFinished(30000));
    QCOMPARE(check.exitCode(), 0);
    const QByteArray rows = check.readAllStandardOutput();
    QCOMPARE(rows.count('\n'), 1 + 18);
    QTest::mouseClick(part<QPushButton>(window->flags(), "m_button_copy_flags"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), rows);
    const QString exported = folder.filePath(QStringLiteral("flags.csv"));
    FolderDialog::setNextAnswer(exported);
    QTest::mouseClick(part<QPushButton>(window->flags(), "m_button_export_flags"), Qt::LeftButton);
    QCOMPARE(FolderDialog::lastFolder(), folder.filePath(QStringLiteral("02999999-flags.csv")));
    QCOMPARE(readFileBytes(exported), rows);
    QCOMPARE(readFileBytes(path), before);
}

void TestSeriesView::flagsTitlesInSight_data() {
    addLocaleRows();
}

// Each column of the flags' table has its title in sight as the page opens, the detail's too, though
// that column is wider than the view (its title was centred far out of sight).
void TestSeriesView::flagsTitlesInSight() {
    QFETCH(QString, locale);
    QVERIFY(loadTranslationPackage(locale));
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([] {
        loadTranslationPackage(QStringLiteral("en_US"));
        QLocale::setDefault(QLocale::c());
    });
    QTemporaryDir folder;
    const QString path = writeFlaggedRainfall(folder.path(), QStringLiteral("02999999"), 2);
    QVERIFY(!path.isEmpty());
    SeriesViewWindow* window = openSeriesView(path, SeriesKind::Rainfall);
    window->resize(1100, 780);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* tabs = part<QTabWidget>(window, "m_tabs_side");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    auto* table = part<QTableView>(window->flags(), "m_table_flags");
    QTRY_VERIFY(table->isVisible());
    const QHeaderView* header = table->horizontalHeader();
    QCOMPARE(header->count(), 4);
    QVERIFY2(header->sectionSize(3) > header->viewport()->width() - header->sectionViewportPosition(3),
             "the detail fits: the case is not shown");
    for (int section = 0; section < header->count(); ++section) {
        const QRect title = headerTitleRect(header, section);
        QVERIFY2(header->viewport()->rect().contains(title),
                 qPrintable(QStringLiteral("\"%1\" at %2 to %3 of %4")
                                .arg(header->model()->headerData(section, Qt::Horizontal).toString())
                                .arg(title.left())
                                .arg(title.right())
                                .arg(header->viewport()->width())));
    }
    QVERIFY(window->grab().save(shotPath(QStringLiteral("series-flags-titles_") + locale)));
}

// Supplies the main function with a QApplication, which the widgets need. The moc include after it
// is required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestSeriesView)
#include "tst_seriesview.moc"
