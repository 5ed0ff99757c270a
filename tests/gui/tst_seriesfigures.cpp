// The series view's figures in a real window: bars of complete and incomplete periods, the duration
// curve with its named marks on a logarithmic axis, the year's first month chosen and remembered,
// and tables copied and exported exactly as `orvalis-download stats` writes them.
#include "GuiDriving.h"
#include "app/SeriesViewKeys.h"
#include "app/Translation.h"
#include "series/SeriesFormat.h"
#include "seriesview/FigureBarsView.h"
#include "seriesview/SeriesChartView.h"
#include "seriesview/SeriesFiguresWidget.h"
#include "seriesview/SeriesViewWindow.h"
#include "settings/UserSettings.h"
#include "widgets/FolderDialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtTest>

// Lets a SeriesKind travel in a QVariant, which addColumn and QFETCH in shownValues need; the
// macro has to stand at global scope, ahead of that use.
Q_DECLARE_METATYPE(SeriesKind)

using namespace series_view;
using namespace QtCharts;

namespace {

// Flow on every day of 2019, then 1 January to 10 April 2020 (101 of its 366 days).
QByteArray fixture() {
    // One line a day, date and value parted by a tab and ended by CRLF. The value climbs by 1 from
    // 1.5 to 30.5 and starts again every 30 days, so 31 January 2019 is back at 1.5.
    QByteArray content;
    const QDate first(2019, 1, 1);
    for (QDate day = first; day <= QDate(2020, 4, 10); day = day.addDays(1))
        content += day.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + '\t' +
                   QByteArray::number(1.5 + first.daysTo(day) % 30) + "\r\n";
    return content;
}

// Finds a child at any depth by its object name and type. A missing one ends the whole run through
// qFatal, so callers use the result without a null check; renaming a widget in the window breaks
// the tests here.
template <typename T> T* part(QWidget* window, const char* name) {
    auto* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

} // namespace

// Qt Test runs the private slots in the order declared, cleanup() after each test and each data
// row, and takes a slot ending in _data as the row source of its namesake. The tests share one
// series file and one settings file, so whatever a test changes in the settings has to be put
// back.
class TestSeriesFigures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void barsAndCurve();
    void tablesAreTheCommandLinesCsv_data();
    void tablesAreTheCommandLinesCsv();
    void yearStartIsRemembered();
    void rainfallHasNoFlowFigures();
    void shownValues_data();
    void shownValues();
    void longAxisTitleIsWhole_data();
    void longAxisTitleIsWhole();
    void barsYearLabelsFollowTheWidth();
    void valuesInSight_data();
    void valuesInSight();

private:
    SeriesViewWindow* open(SeriesKind kind);
    // Stays in the private section without "slots", as do its neighbours: Qt Test would otherwise
    // run them as tests.
    QString shownOnce(QWidget* window) const;
    QByteArray commandLine(const QStringList& arguments);

    // Holds the settings, the series and the exported tables; it is removed with its contents when
    // the test object goes.
    QTemporaryDir m_folder;
    QString m_path;
};

// The settings are pointed into the temporary folder before a window opens, so that the tests
// neither read nor change the user's own. The series file is flushed and closed when QFile goes
// out of scope at the end, before the first test reads it.
void TestSeriesFigures::initTestCase() {
    QVERIFY(loadTranslationPackage(QStringLiteral("en_US")));
    UserSettings::setFile(m_folder.filePath(QStringLiteral("orvalis.conf")));
    m_path = m_folder.filePath(QStringLiteral("56990000.srs"));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fixture());
}

// Runs after failed tests too. A failing QVERIFY or QCOMPARE returns from the test at once, so
// windows, a dialog answer nobody took and the year's first month are cleared here rather than at
// the end of each test.
void TestSeriesFigures::cleanup() {
    FolderDialog::clearNextAnswer();
    // For a top-level widget of another type the cast gives null, and deleting null does nothing.
    for (QWidget* window : QApplication::topLevelWidgets())
        delete qobject_cast<SeriesViewWindow*>(window);
    UserSettings().setFiguresYearStartMonth(1);
}

void TestSeriesFigures::cleanupTestCase() {
    UserSettings::setFile(QString());
}

// Opens the fixture's series at a fixed size, as column widths and axis labels depend on it. The
// caller need not delete the window, since cleanup() does.
SeriesViewWindow* TestSeriesFigures::open(SeriesKind kind) {
    SeriesViewWindow* window = openSeriesView(m_path, kind);
    window->resize(1280, 800);
    // Only a warning, because QVERIFY returns without a value and can't stand in a function that
    // returns one.
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("window not exposed");
    return window;
}

// Runs the program named by the environment variable ORVALIS_DOWNLOAD with "stats" and the
// arguments, and returns its standard output byte for byte. When it doesn't finish within 30
// seconds or exits with an error, the result is a text starting "<failed: ", which a caller can
// tell from a table and print.
QByteArray TestSeriesFigures::commandLine(const QStringList& arguments) {
    QProcess process;
    process.start(qEnvironmentVariable("ORVALIS_DOWNLOAD"), QStringList{QStringLiteral("stats")} + arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return "<failed: " + process.readAllStandardError() + '>';
    return process.readAllStandardOutput();
}

void TestSeriesFigures::barsAndCurve() {
    SeriesViewWindow* window = open(SeriesKind::Flow);
    auto* figures = part<SeriesFiguresWidget>(window, "m_figures");
    QVERIFY(figures->isVisible());
    QVERIFY(part<QLabel>(window, "m_label_threshold")->text().contains(QStringLiteral("90 %")));

    // 2019 is complete and drawn solid; 2020 has 101 of 366 days and is drawn pale.
    figures->showFigure(FigureKind::Annual);
    auto* annual = part<FigureBarsView>(window, "m_bars_annual");
    QCOMPARE(annual->bars().size(), size_t(2));
    QVERIFY(annual->bars()[0].complete);
    QVERIFY(!annual->bars()[1].complete);
    // A bar's place on the time axis is given in years, so the one for 2019 starts at exactly
    // 2019.0.
    QCOMPARE(annual->bars()[0].from, 2019.0);
    // Monthly: every month of 2019 complete, April 2020 (10 of 30 days) not.
    figures->showFigure(FigureKind::Monthly);
    auto* monthly = part<FigureBarsView>(window, "m_bars_monthly");
    // 12 months of 2019 and 4 of 2020: index 14 is March 2020, index 15 April.
    QCOMPARE(monthly->bars().size(), size_t(16));
    QVERIFY(monthly->bars()[14].complete);
    QVERIFY(!monthly->bars()[15].complete);

    // The duration curve on a logarithmic axis, Q50, Q90 and Q95 marked where the table has them.
    figures->showFigure(FigureKind::Duration);
    QChart* chart = figures->durationChart();
    // With a single vertical axis, the one checked next is the one the curve is drawn on.
    QCOMPARE(chart->axes(Qt::Vertical).size(), 1);
    QVERIFY(qobject_cast<QLogValueAxis*>(chart->axes(Qt::Vertical).first()));
    QStringList marks;
    // The marks are the scatter series, of one point each; the chart's other series are passed
    // over.
    for (QAbstractSeries* series : chart->series()) {
        auto* mark = qobject_cast<QScatterSeries*>(series);
        if (!mark)
            continue;
        // The name reads like "Q90: value with unit"; the part before the colon is the mark's
        // label.
        marks << mark->name().section(QLatin1Char(':'), 0, 0);
        QCOMPARE(mark->count(), 1);
        const double percent = mark->at(0).x();
        // The table's row for the same percentage must give the mark's height, and its value,
        // formatted with the unit, must end the mark's name.
        for (const DurationPoint& point : figures->durationTable().points) {
            if (point.percent == percent) {
                QCOMPARE(mark->at(0).y(), *point.value);
                QVERIFY2(mark->name().endsWith(formatShownValueInUnit(*point.value, SeriesKind::Flow)),
                         qPrintable(mark->name()));
            }
        }
    }
    // Compares the order as well: the marks must come in the chart's series list by rising
    // percentage.
    QCOMPARE(marks, (QStringList{QStringLiteral("Q50"), QStringLiteral("Q90"), QStringLiteral("Q95")}));
    QVERIFY(part<QTableView>(window, "m_table_duration")->isVisible());
}

// Pairs a tab's index with the figure's name as the stats command takes it. Moving a tab in the
// window means changing the numbers here.
void TestSeriesFigures::tablesAreTheCommandLinesCsv_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("figure");
    QTest::newRow("monthly") << 0 << QStringLiteral("monthly");
    QTest::newRow("annual") << 1 << QStringLiteral("annual");
    QTest::newRow("maxima") << 2 << QStringLiteral("maxima");
    QTest::newRow("duration") << 3 << QStringLiteral("duration");
    QTest::newRow("low7") << 4 << QStringLiteral("low7");
}

void TestSeriesFigures::tablesAreTheCommandLinesCsv() {
    QFETCH(int, tab);
    QFETCH(QString, figure);
    SeriesViewWindow* window = open(SeriesKind::Flow);
    // The list counts from 0 and the command line's months from 1, so index 8 goes with
    // "--year-start 9" below.
    part<QComboBox>(window, "m_combo_year_start")->setCurrentIndex(8); // September
    part<QTabWidget>(window, "m_tabs")->setCurrentIndex(tab);
    const QByteArray expected = commandLine({figure, QStringLiteral("--set"), QStringLiteral("flow"),
                                             QStringLiteral("--year-start"), QStringLiteral("9"), m_path});
    // Checked before the comparisons so that a failed run shows the program's error output instead
    // of a difference between tables.
    QVERIFY2(expected.startsWith("code,"), expected.constData());

    QTest::mouseClick(part<QPushButton>(window, "m_button_copy"), Qt::LeftButton);
    // The whole text is compared, header, separators and line ends included.
    QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), expected);
    QCOMPARE(shownOnce(window), translate(CONTEXT, SERIES_VIEW_FIGURES_COPIED) + QLatin1Char('.'));

    // Named after the figure, so each row writes and reads back a file of its own.
    const QString path = m_folder.filePath(figure + QStringLiteral(".csv"));
    // Has to come before the click, which is handled in full before mouseClick returns.
    FolderDialog::setNextAnswer(path);
    QTest::mouseClick(part<QPushButton>(window, "m_button_export"), Qt::LeftButton);
    QFile exported(path);
    // Opened without the Text flag, so line ends are compared as they were written.
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QCOMPARE(exported.readAll(), expected);
    QCOMPARE(shownOnce(window), translate(CONTEXT, SERIES_VIEW_SAVED).arg(QDir::toNativeSeparators(path)));
}

// In these rows a flow below 10 has three decimals, 27.454 has two and 5161 has one, while
// rainfall has one at either size. The decimals follow the rounded value: 9.99996 gives "10.00",
// not "10.000". The separators are the locale's.
void TestSeriesFigures::shownValues_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<SeriesKind>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("small flow") << QStringLiteral("en_US") << SeriesKind::Flow << 0.186
                                << QStringLiteral("0.186");
    QTest::newRow("small flow, German")
        << QStringLiteral("de_DE") << SeriesKind::Flow << 0.186 << QStringLiteral("0,186");
    QTest::newRow("flow rounding up to 10")
        << QStringLiteral("en_US") << SeriesKind::Flow << 9.99996 << QStringLiteral("10.00");
    QTest::newRow("middling flow") << QStringLiteral("pt_BR") << SeriesKind::Flow << 27.454
                                   << QStringLiteral("27,45");
    QTest::newRow("large flow") << QStringLiteral("pt_BR") << SeriesKind::Flow << 5161.0
                                << QStringLiteral("5.161,0");
    QTest::newRow("rainfall") << QStringLiteral("en_US") << SeriesKind::Rainfall << 0.2
                              << QStringLiteral("0.2");
    QTest::newRow("annual rainfall") << QStringLiteral("de_DE") << SeriesKind::Rainfall << 1343.84
                                     << QStringLiteral("1.343,8");
}

// Each value to the decimals its kind and size call for, in the tables as in the hover.
void TestSeriesFigures::shownValues() {
    QFETCH(QString, locale);
    QFETCH(SeriesKind, kind);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QLocale::setDefault(QLocale(locale));
    // A guard, as a failing comparison leaves the function early and the locale would otherwise
    // carry over into the next tests.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    QCOMPARE(formatShownValue(value, kind), shown);
    // The window part runs for one row only, an en_US one, since its expected texts have a decimal
    // point.
    if (QByteArray(QTest::currentDataTag()) != "small flow")
        return;
    // The fixture's flows run from 1.5 to 30.5 m³/s: January 2019's lowest and highest.
    SeriesViewWindow* window = open(SeriesKind::Flow);
    const QAbstractItemModel* monthly = part<QTableView>(window, "m_table_monthly")->model();
    // Row 0 is January 2019. 1.5 is shown with three decimals and 30.5 with two, by the size rule
    // of the rows above.
    QCOMPARE(monthly->index(0, 3).data().toString(), QStringLiteral("1.500"));
    QCOMPARE(monthly->index(0, 4).data().toString(), QStringLiteral("30.50"));
    // The hover on 1 January 2019 shows its 1.5 m³/s as the tables do.
    auto* chart = part<SeriesChartView>(window, "m_chart_view");
    // The chart's horizontal axis counts in Julian days.
    const double day = double(QDate(2019, 1, 1).toJulianDay());
    // Ten days in view, starting half a day early, so that 1 January lies inside the plot and not
    // on its edge, where the pointer could miss it.
    chart->showDays(day - 0.5, day + 9.5);
    pointerMove(chart->viewport(), QPoint(int(chart->viewX(day)), int(chart->plotArea().center().y())));
    // Tried repeatedly, as the hover text may need the event loop to run before it appears.
    QTRY_VERIFY2(chart->hoverText().endsWith(QString::fromUtf8(": 1.500 m\u00b3/s")),
                 qPrintable(chart->hoverText()));
}

void TestSeriesFigures::longAxisTitleIsWhole_data() {
    addLocaleRows();
}

// The 7-day low flows' axis title, the longest, is drawn whole: in lines no longer than the plot is
// high, and every word of the column's header in them.
void TestSeriesFigures::longAxisTitleIsWhole() {
    QFETCH(QString, locale);
    // Loaded before the window opens, so that its texts are made in the row's language.
    QVERIFY(loadTranslationPackage(locale));
    const auto restore = qScopeGuard([] { loadTranslationPackage(QStringLiteral("en_US")); });
    SeriesViewWindow* window = open(SeriesKind::Flow);
    auto* figures = part<SeriesFiguresWidget>(window, "m_figures");
    figures->showFigure(FigureKind::Low7);
    auto* bars = part<FigureBarsView>(window, "m_bars_low7");
    // The title is broken to fit the plot's height, so the checks wait until the tab is laid out;
    // the events still pending are then handled before anything is measured.
    QTRY_VERIFY(bars->isVisible() && bars->chart()->plotArea().height() > 50);
    QCoreApplication::processEvents();
    // Section 2 is the first value column, after the period's start and end.
    const QString header =
        part<QTableView>(window, "m_table_low7")->model()->headerData(2, Qt::Horizontal).toString();
    QVERIFY(header.startsWith(translate(CONTEXT, SERIES_VIEW_FIGURES_COLUMN_LOW7)));
    // Joining the lines with spaces must give back the header, HTML-escaped as the title is rich
    // text. That shows no word was dropped, cut or put out of order.
    const QStringList lines = bars->valueAxisTitle().split(QStringLiteral("<br>"));
    QCOMPARE(lines.join(QLatin1Char(' ')), header.toHtmlEscaped());
    // The title runs along the vertical axis, so a line's width in the title's font is set against
    // the plot's height.
    const QFontMetrics metrics(bars->chart()->axes(Qt::Vertical).first()->titleFont());
    for (const QString& line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= bars->chart()->plotArea().height(), qPrintable(line));
    QVERIFY(window->grab().save(shotPath(QStringLiteral("series-low7_") + locale)));
}

// The bars' time axis is labelled as the other charts' are: whole years a round step apart, on
// multiples of the step, as many as have room, and more of them as the plot widens.
void TestSeriesFigures::barsYearLabelsFollowTheWidth() {
    FigureBarsView view;
    std::vector<FigureBar> bars;
    // 64 bars, each one year wide, from 1961 to the end of 2024.
    for (int year = 1961; year <= 2024; ++year)
        bars.push_back({double(year), year + 1.0, double(year % 7), true});
    view.setBars(bars, QStringLiteral("Total (mm)"));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* axis = qobject_cast<QCategoryAxis*>(view.chart()->axes(Qt::Horizontal).first());
    QVERIFY(axis);
    // The step at the width before. It starts above every step allowed below, so the first width
    // passes.
    int coarser = 1000;
    // The step at the first width, 320; 0 means not yet set.
    int narrowest = 0;
    for (const int width : {320, 640, 1280}) {
        view.resize(width, 300);
        // The chart takes the new size through the event loop, so the labels are read only once it
        // has the width asked for.
        QTRY_COMPARE(int(view.chart()->size().width()), width);
        QCoreApplication::processEvents();
        const QStringList labels = axis->categoriesLabels();
        // Two labels are needed to read the step from; the check also keeps labels[1] within the
        // list.
        QVERIFY2(labels.size() >= 2, qPrintable(labels.join(QLatin1Char(' '))));
        const int step = labels[1].toInt() - labels[0].toInt();
        // The list has no 0, which keeps the remainder taken below from dividing by zero.
        QVERIFY2(QList<int>({1, 2, 5, 10, 20, 50}).contains(step), qPrintable(labels.join(QLatin1Char(' '))));
        QVERIFY(step <= coarser);
        coarser = step;
        narrowest = narrowest ? narrowest : step;
        // Pixels for one year. If the plot were 640 wide, a year would have 10, and a step of 5
        // years would leave 50 for each label.
        const double yearWidth = view.chart()->plotArea().width() / 64;
        QVERIFY(step * yearWidth >= QFontMetricsF(axis->labelsFont()).horizontalAdvance(labels[0]));
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(labels[i].toInt() % step, 0);
            QCOMPARE(labels[i].toInt(), labels[0].toInt() + i * step);
        }
    }
    // Neighbouring widths may share a step, but from 320 to 1280 it must have become smaller.
    QVERIFY2(coarser < narrowest, "a wide plot labels more years than a narrow one");
}

// The tabs whose tables are by period with value columns to keep in sight: 0, 2 and 4, each in
// three languages. The number of value columns tells the test where the days column should begin.
void TestSeriesFigures::valuesInSight_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("values"); // columns after the period's start and end
    for (const char* locale : {"pt_BR", "en_US", "de_DE"}) {
        QTest::addRow("%s monthly", locale) << QString::fromLatin1(locale) << 0 << 3;
        QTest::addRow("%s maxima", locale) << QString::fromLatin1(locale) << 2 << 2;
        QTest::addRow("%s 7-day low flows", locale) << QString::fromLatin1(locale) << 4 << 2;
    }
}

// In a window of 1,280 pixels the period's values stand beside it in sight, the table not scrolled
// (the 7-day low flows' were behind the scroll bar, right of days, coverage and completeness).
void TestSeriesFigures::valuesInSight() {
    QFETCH(QString, locale);
    QFETCH(int, tab);
    QFETCH(int, values);
    QVERIFY(loadTranslationPackage(locale));
    // Both the language and the number format are switched, since headers and formatted values
    // alike can decide how wide a column is.
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([] {
        loadTranslationPackage(QStringLiteral("en_US"));
        QLocale::setDefault(QLocale::c());
    });
    SeriesViewWindow* window = open(SeriesKind::Flow);
    window->resize(1280, 800);
    part<QTabWidget>(window, "m_tabs")->setCurrentIndex(tab);
    // Looked up by type within the current tab's page, so one test serves the tables of different
    // names.
    auto* table = qobject_cast<QTableView*>(
        part<QTabWidget>(window, "m_tabs")->currentWidget()->findChild<QTableView*>());
    QVERIFY(table);
    QTRY_VERIFY(table->isVisible() && table->viewport()->width() > 100);
    QCoreApplication::processEvents();
    const QHeaderView* header = table->horizontalHeader();
    // Start and end, the values, then days, coverage and completeness: 8 columns for the monthly
    // table, 7 for the other two.
    QCOMPARE(header->count(), 2 + values + 3);
    for (int column = 0; column < 2 + values; ++column) {
        // A column's right edge, in viewport pixels, must not pass the viewport's width; on
        // failure the column's header is printed.
        QVERIFY2(header->sectionViewportPosition(column) + header->sectionSize(column) <=
                     table->viewport()->width(),
                 qPrintable(table->model()->headerData(column, Qt::Horizontal).toString()));
    }
    // The days column comes straight after the values, which proves that the columns checked above
    // were the period and its values.
    QCOMPARE(table->model()->headerData(2 + values, Qt::Horizontal).toString(),
             translate(CONTEXT, SERIES_VIEW_FIGURES_COLUMN_DAYS));
    QVERIFY(window->grab().save(
        shotPath(QStringLiteral("series-figures-in-sight_") + QString::fromLatin1(QTest::currentDataTag()))));
}

// The text of the one label in the window that shows it (none or several: empty).
QString TestSeriesFigures::shownOnce(QWidget* window) const {
    QString shown;
    int count = 0;
    // Counts only visible status labels with a text. If the message is missing or stands twice,
    // the empty result makes the caller's comparison fail.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible() && label->objectName() == QLatin1String("m_label_status") &&
            !label->text().isEmpty()) {
            shown = label->text();
            ++count;
        }
    }
    return count == 1 ? shown : QString();
}

void TestSeriesFigures::yearStartIsRemembered() {
    SeriesViewWindow* window = open(SeriesKind::Flow);
    auto* figures = part<SeriesFiguresWidget>(window, "m_figures");
    QCOMPARE(QDate::fromJulianDay(figures->years().front().start), QDate(2019, 1, 1));
    // Index 9 counts from 0; the setting and yearStartMonth() below give the same month as 10.
    part<QComboBox>(window, "m_combo_year_start")->setCurrentIndex(9); // October
    // Years from October: 2018 holds January to September 2019.
    QCOMPARE(QDate::fromJulianDay(figures->years().front().start), QDate(2018, 10, 1));
    figures->showFigure(FigureKind::Annual);
    QCOMPARE(part<QTableView>(window, "m_table_annual")->model()->index(0, 0).data().toString(),
             formatDay(QDate(2018, 10, 1)));
    QCOMPARE(UserSettings().figuresYearStartMonth(), 10);
    // Deleted here rather than left to cleanup(), which would also set the month back to 1. The
    // next window can then have October only from the settings.
    delete window;

    window = open(SeriesKind::Flow);
    QCOMPARE(part<QComboBox>(window, "m_combo_year_start")->currentIndex(), 9);
    QCOMPARE(part<SeriesFiguresWidget>(window, "m_figures")->yearStartMonth(), 10);
}

// Tabs 0 to 2 (monthly, annual, maxima) serve both kinds; 3 and 4 (duration, 7-day low flows) are
// for flow only. Column 3 of the monthly table changes with the kind too: rainy days here, the
// lowest flow in shownValues.
void TestSeriesFigures::rainfallHasNoFlowFigures() {
    SeriesViewWindow* window = open(SeriesKind::Rainfall);
    auto* tabs = part<QTabWidget>(window, "m_tabs");
    QVERIFY(tabs->isTabVisible(0) && tabs->isTabVisible(1) && tabs->isTabVisible(2));
    QVERIFY(!tabs->isTabVisible(3) && !tabs->isTabVisible(4));
    QCOMPARE(part<QTableView>(window, "m_table_monthly")->model()->headerData(3, Qt::Horizontal).toString(),
             translate(CONTEXT, SERIES_VIEW_FIGURES_COLUMN_RAINY_DAYS));
    // Switched to flow in the window, the flow figures come.
    part<QComboBox>(window, "m_combo_kind")->setCurrentIndex(1);
    QVERIFY(tabs->isTabVisible(3) && tabs->isTabVisible(4));
}

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestSeriesFigures)
#include "tst_seriesfigures.moc"
