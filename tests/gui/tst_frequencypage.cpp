// The series view's Frequency page in a real window: the annual values at their plotting positions
// on the probability axis (mirrored for minima) with the return periods marked, the curves ticked in
// ks order, the band of the distribution chosen, the line of excluded and zero years, and copy and
// export exactly as `orvalis-download frequency ... --ci 0.9` writes them for the station.
#include "GuiDriving.h"
#include "app/SeriesViewKeys.h"
#include "app/Translation.h"
#include "seriesview/FrequencyPage.h"
#include "seriesview/SeriesFiguresWidget.h"
#include "seriesview/SeriesViewWindow.h"
#include "settings/UserSettings.h"
#include "support/SeriesFixtures.h"
#include "widgets/FolderDialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace series_view;
using namespace QtCharts;

namespace {

// Finds a descendant of the window by object name and type. qFatal ends the run when there is
// none, so callers use the result without a null check, and renaming a widget stops the whole
// program rather than failing one test.
template <typename T> T* part(QWidget* window, const char* name) {
    auto* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// Collects the chart's series whose class is exactly T. The cast alone would also accept
// subclasses, such as a QSplineSeries where QLineSeries is asked for, so the meta-object is
// compared too and the counts in the tests stay exact.
template <typename T> std::vector<T*> seriesOf(QChart* chart) {
    std::vector<T*> found;
    for (QAbstractSeries* series : chart->series())
        if (auto* typed = qobject_cast<T*>(series); typed && series->metaObject() == &T::staticMetaObject)
            found.push_back(typed);
    return found;
}

} // namespace

// Qt Test runs initTestCase once, then each test slot, with cleanup after every slot and every
// data row. The station files are written once and shared, while each test opens a window of its
// own.
class TestFrequencyPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void minimaOnTheMirroredAxis();
    void ticksAndBand();
    void copyAndExportAreTheCommandLinesRows_data();
    // Runs once for each row that the slot of the same name ending in _data adds.
    void copyAndExportAreTheCommandLinesRows();
    void rainfallHasMaximaOnly();
    void tooFewYearsSayWhy();

private:
    SeriesViewWindow* openFrequency(const QString& path, SeriesKind kind);
    // Runs the command line tool's frequency command with these arguments and returns its standard
    // output, or a text starting with "<failed: ".
    QByteArray commandLine(const QStringList& arguments);

    // Holds the settings file, the station files and the export. It is deleted with the test
    // object, after the last test.
    QTemporaryDir m_folder;
    // Paths of the two station files, set by initTestCase and only read afterwards.
    QString m_flow;
    QString m_rain;
};

void TestFrequencyPage::initTestCase() {
    // The tests compare label and table texts in English, so the translations are loaded before
    // any window opens.
    QVERIFY(loadTranslationPackage(QStringLiteral("en_US")));
    UserSettings::setFile(m_folder.filePath(QStringLiteral("orvalis.conf")));
    // Thirty years of a flow and a rainfall station of the stand-in; the flow's gap leaves 2003 and
    // 2004 under the coverage.
    static const DemoData data(standInHistory(30));
    for (const auto type : {DemoStationType::Flow, DemoStationType::Rainfall}) {
        const auto station = std::find_if(data.stations().begin(), data.stations().end(),
                                          [type](const DemoStation& s) { return s.type == type; });
        const bool flow = type == DemoStationType::Flow;
        // The gap runs from 10 March 2003 to 20 August 2004. That leaves about 68 days of 2003 (19
        // %) and 133 of 2004 (36 %), both far below the 90 % of days a year needs to count.
        const QString path = writeStandInSeries(
            data, station->code, flow ? DemoSeriesKind::Flow : DemoSeriesKind::Rainfall, 30, m_folder.path(),
            flow ? std::vector<std::pair<QDate, QDate>>{{QDate(2003, 3, 10), QDate(2004, 8, 20)}}
                 : std::vector<std::pair<QDate, QDate>>{});
        QVERIFY(!path.isEmpty());
        (flow ? m_flow : m_rain) = path;
    }
}

// Drops an answer that a failed test set but never used, then closes the view. A cast that does
// not match gives null, which delete ignores, so other top-level widgets are left alone.
void TestFrequencyPage::cleanup() {
    FolderDialog::clearNextAnswer();
    for (QWidget* window : QApplication::topLevelWidgets())
        delete qobject_cast<SeriesViewWindow*>(window);
}

void TestFrequencyPage::cleanupTestCase() {
    UserSettings::setFile(QString());
}

// The view of the file with the Frequency tab clicked.
SeriesViewWindow* TestFrequencyPage::openFrequency(const QString& path, SeriesKind kind) {
    SeriesViewWindow* window = openSeriesView(path, kind);
    window->resize(1280, 900);
    // The clicks that follow need a window that is shown and laid out. The QVERIFY macros return
    // without a value and cannot be used in a function that returns one, so problems here are only
    // warnings and the caller's own checks fail.
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("window not exposed");
    auto* tabs = part<QTabWidget>(window, "m_tabs");
    QTabBar* bar = tabs->tabBar();
    const int tab = tabs->count() - 1; // the last
    // A real click on the tab, not setCurrentIndex, so the page is reached the way a user reaches
    // it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    if (tabs->currentIndex() != tab)
        qWarning("the Frequency tab was not shown");
    return window;
}

QByteArray TestFrequencyPage::commandLine(const QStringList& arguments) {
    QProcess process;
    // The tool's path comes from the ORVALIS_DOWNLOAD environment variable, which has to be set
    // for the comparison tests to pass.
    process.start(qEnvironmentVariable("ORVALIS_DOWNLOAD"),
                  QStringList{QStringLiteral("frequency")} + arguments);
    // waitForFinished is false both when the process cannot start and when it runs longer than 30
    // seconds. The error output goes into the returned text, so the failing check can show it.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return "<failed: " + process.readAllStandardError() + '>';
    return process.readAllStandardOutput();
}

void TestFrequencyPage::minimaOnTheMirroredAxis() {
    SeriesViewWindow* window = openFrequency(m_flow, SeriesKind::Flow);
    auto* page = part<FrequencyPage>(window, "FrequencyPage");
    QVERIFY(page->isVisible());
    auto* combo = part<QComboBox>(page, "m_combo_series");
    // The window length has a meaning for minima only, so its box is disabled while maxima, the
    // first entry, are chosen.
    QVERIFY(!part<QSpinBox>(page, "m_spin_window_days")->isEnabled());
    // The results are read straight after this call with no wait in between, so the page has to
    // recompute before setCurrentIndex returns.
    combo->setCurrentIndex(1); // minima
    QVERIFY(part<QSpinBox>(page, "m_spin_window_days")->isEnabled());
    QCOMPARE(page->options().series, FrequencySeries::Minima);

    // 28 of the 30 years count; the line says which are left out.
    const AnnualSample& sample = page->result().sample;
    QCOMPARE(sample.values.size(), size_t(28));
    QCOMPARE(sample.excludedYears, (std::vector<int>{2003, 2004}));
    const QString line = part<QLabel>(page, "m_label_sample")->text();
    QVERIFY2(line.contains(QStringLiteral("2003, 2004")) && line.contains(QStringLiteral("28")),
             qPrintable(line));

    // Ascending values at i/(n + 1), the smallest (the rarest low flow) furthest right.
    QChart* chart = page->chart();
    const std::vector<QScatterSeries*> points = seriesOf<QScatterSeries>(chart);
    QCOMPARE(points.size(), size_t(1));
    QCOMPARE(points[0]->count(), 28);
    std::vector<double> ascending;
    for (const AnnualValue& value : sample.values)
        ascending.push_back(value.value);
    std::sort(ascending.begin(), ascending.end());
    for (int i = 0; i < 28; ++i) {
        QCOMPARE(points[0]->at(i).y(), ascending[size_t(i)]);
        // The value of rank i + 1 has the non-exceedance p = (i + 1)/29, and minima are placed at
        // -ln(-ln(1 - p)). The smallest, p = 1/29, lands at about 3.35 and the largest, p = 28/29,
        // at about -1.21, so the order on the axis is reversed.
        QCOMPARE(points[0]->at(i).x(), -std::log(-std::log(1 - (i + 1) / 29.0)));
    }
    QVERIFY(points[0]->at(0).x() > points[0]->at(27).x());
    // The return periods along the top, where their non-exceedance 1/T lies.
    auto* periods = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(1));
    QVERIFY(periods);
    QCOMPARE(periods->categoriesLabels(),
             (QStringList{QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("10"),
                          QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("100")}));
    // A category's end value is where its label is marked. For 10 years the non-exceedance is 0.1,
    // mirrored to 0.9, which gives about 2.25.
    QCOMPARE(periods->endValue(QStringLiteral("10")), -std::log(-std::log(0.9)));

    // The Q7,10 row: minima of the weibull, lognormal, pearson3 and logpearson3 fits.
    auto* table = part<QTableView>(page, "m_table_frequency");
    // Four distributions with six return periods each, grouped by distribution. Row 2 is therefore
    // the first distribution's third period, 10 years, with the probability 1/10 in the next
    // column.
    QCOMPARE(table->model()->rowCount(), 4 * 6);
    const DistributionResult& first = page->result().distributions.front();
    QCOMPARE(first.distribution, Distribution::Weibull);
    QCOMPARE(table->model()->index(2, 1).data().toString(), QStringLiteral("10"));
    QCOMPARE(table->model()->index(2, 2).data().toString(), QStringLiteral("0.1000"));
    // The lower limit may be absent, so its presence is tested before it is read.
    QVERIFY(first.quantiles[2].lower && *first.quantiles[2].lower < first.quantiles[2].value);
}

void TestFrequencyPage::ticksAndBand() {
    SeriesViewWindow* window = openFrequency(m_flow, SeriesKind::Flow);
    auto* page = part<FrequencyPage>(window, "FrequencyPage");
    page->setAnnualSeries(FrequencySeries::Minima, 7);
    QChart* chart = page->chart();
    // Every fitted distribution drawn, the smallest ks first in the legend.
    std::vector<std::pair<double, QString>> byKs;
    // Only fits that succeeded are drawn, so failed ones are left out of the expected order as
    // well.
    for (const DistributionResult& entry : page->result().distributions)
        if (entry.fit.ok())
            byKs.push_back({entry.ks, QString::fromLatin1(distributionKey(entry.distribution))});
    // Pairs sort by ks first and by the distribution's key when two ks are equal, so the page has
    // to break ties the same way.
    std::sort(byKs.begin(), byKs.end());
    const std::vector<Distribution> drawn = page->drawnDistributions();
    QCOMPARE(drawn.size(), byKs.size());
    for (size_t i = 0; i < drawn.size(); ++i)
        QCOMPARE(QString::fromLatin1(distributionKey(drawn[i])), byKs[i].second);
    // The list under the chart is the legend: the curves by ks, then the points and the band.
    auto* list = part<QListWidget>(page, "m_list_distributions");
    // Two rows follow the curves, so with n curves the points are row n and the band is row n + 1.
    QCOMPARE(list->count(), int(drawn.size()) + 2);
    for (size_t i = 0; i < drawn.size(); ++i)
        QVERIFY2(list->item(int(i))->text().endsWith(QStringLiteral("(ks %1)").arg(byKs[i].first, 0, 'f', 4)),
                 qPrintable(list->item(int(i))->text()));
    QCOMPARE(list->item(int(drawn.size()))->text(), QStringLiteral("Annual values"));
    QVERIFY(list->item(int(drawn.size()) + 1)->text().endsWith(QStringLiteral(", 90 %")));

    // The band is the closest fit's at first, its lower limit under its upper one.
    QCOMPARE(page->bandDistribution().value(), drawn.front());
    std::vector<QAreaSeries*> areas = seriesOf<QAreaSeries>(chart);
    QCOMPARE(areas.size(), size_t(1));
    QVERIFY(areas[0]->upperSeries()->count() > 20);
    // Both edges are read at the same index, so the lower one needs at least as many points as the
    // upper one.
    for (int i = 0; i < areas[0]->upperSeries()->count(); ++i)
        QVERIFY(areas[0]->lowerSeries()->at(i).y() <= areas[0]->upperSeries()->at(i).y());

    // Unticking the second closest takes its curve away; the band of another chosen, then none.
    QListWidgetItem* second = list->item(1);
    const QRect box = list->visualItemRect(second);
    // The tick box sits at the row's left edge, so the click goes half a row height in from there.
    // visualItemRect is in viewport coordinates, hence the click on the viewport. The check state
    // is compared next, so a missed box shows up before the curves are counted.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(box.left() + box.height() / 2, box.center().y()));
    QCOMPARE(second->checkState(), Qt::Unchecked);
    QCOMPARE(page->drawnDistributions().size(), drawn.size() - 1);
    // One curve fewer, plus the line series that belongs to the top axis: with four fits, 3 + 1 =
    // 4. The band's edges belong to the area series and are not counted.
    QCOMPARE(seriesOf<QLineSeries>(chart).size(), drawn.size() - 1 + 1); // and the top axis's frame
    auto* band = part<QComboBox>(page, "m_combo_band");
    // Each entry carries its distribution as an int, so it is found by that value and not by its
    // position.
    band->setCurrentIndex(band->findData(int(drawn.back())));
    QCOMPARE(page->bandDistribution().value(), drawn.back());
    QCOMPARE(seriesOf<QAreaSeries>(chart).size(), size_t(1));
    // The legend names the band's distribution.
    const QString last = list->item(int(drawn.size()) - 1)->text().section(QStringLiteral(" (ks"), 0, 0);
    QCOMPARE(list->item(int(drawn.size()) + 1)->text(), QStringLiteral("Band: %1, 90 %").arg(last));
    band->setCurrentIndex(0);
    QVERIFY(!page->bandDistribution());
    QVERIFY(seriesOf<QAreaSeries>(chart).empty());
    // The band's row is hidden, not removed, so it is still found at the same index.
    QVERIFY(list->item(int(drawn.size()) + 1)->isHidden());
}

void TestFrequencyPage::copyAndExportAreTheCommandLinesRows_data() {
    QTest::addColumn<bool>("flow");
    // A zero also keeps the series combo on maxima and leaves --days out of the arguments.
    QTest::addColumn<int>("days"); // 0 for maxima
    QTest::addColumn<int>("yearStart");
    QTest::newRow("flow minima, 7 days") << true << 7 << 1;
    QTest::newRow("flow minima, 30 days, from October") << true << 30 << 10;
    QTest::newRow("flow maxima") << true << 0 << 1;
    QTest::newRow("rainfall maxima, from September") << false << 0 << 9;
}

void TestFrequencyPage::copyAndExportAreTheCommandLinesRows() {
    QFETCH(bool, flow);
    QFETCH(int, days);
    QFETCH(int, yearStart);
    const QString path = flow ? m_flow : m_rain;
    SeriesViewWindow* window = openFrequency(path, flow ? SeriesKind::Flow : SeriesKind::Rainfall);
    // The combo belongs to the window, not the page, and lists the months from January, so October
    // (10) is index 9.
    part<QComboBox>(window, "m_combo_year_start")->setCurrentIndex(yearStart - 1);
    auto* page = part<FrequencyPage>(window, "FrequencyPage");
    if (days) {
        part<QComboBox>(page, "m_combo_series")->setCurrentIndex(1);
        auto* spin = part<QSpinBox>(page, "m_spin_window_days");
        // Selecting the old number lets the typed digits replace it, and Enter commits the value.
        // The comparison below confirms that it reached the page's options before any output is
        // compared.
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(days));
        QTest::keyClick(spin, Qt::Key_Enter);
        QCOMPARE(page->options().days, days);
    }
    // These arguments have to repeat every choice made on the page. The second row gives: minima
    // --set flow --days 30 --year-start 10 --ci 0.9 and the path.
    QStringList arguments{days ? QStringLiteral("minima") : QStringLiteral("maxima"), QStringLiteral("--set"),
                          flow ? QStringLiteral("flow") : QStringLiteral("rainfall")};
    if (days)
        arguments << QStringLiteral("--days") << QString::number(days);
    arguments << QStringLiteral("--year-start") << QString::number(yearStart) << QStringLiteral("--ci")
              << QStringLiteral("0.9") << path;
    const QByteArray expected = commandLine(arguments);
    // Checked first, so that a failed run shows the tool's error output and not just a difference
    // between two texts.
    QVERIFY2(expected.startsWith("code,series,"), expected.constData());
    QCOMPARE(page->csv(), expected);

    QTest::mouseClick(part<QPushButton>(window, "m_button_copy"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), expected);
    const QString exported = m_folder.filePath(QStringLiteral("frequency.csv"));
    // Set before the click, because the export asks for its path while handling it. Every data row
    // exports to the same file, so a later row also needs the earlier content to be replaced.
    FolderDialog::setNextAnswer(exported);
    QTest::mouseClick(part<QPushButton>(window, "m_button_export"), Qt::LeftButton);
    QFile file(exported);
    // Opened without the Text flag, so line ends are not converted and the comparison is byte for
    // byte.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
    // The table has a row for each of the command line's.
    QCOMPARE(part<QTableView>(page, "m_table_frequency")->model()->rowCount(), expected.count('\n') - 1);
}

void TestFrequencyPage::rainfallHasMaximaOnly() {
    SeriesViewWindow* window = openFrequency(m_rain, SeriesKind::Rainfall);
    auto* page = part<FrequencyPage>(window, "FrequencyPage");
    auto* combo = part<QComboBox>(page, "m_combo_series");
    // A combo box has no query for a single entry's enabled state, so it is read from the items of
    // its model.
    const auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    QVERIFY(model->item(0)->isEnabled());
    QVERIFY(!model->item(1)->isEnabled());
    // Maxima ascend to the right at the Gumbel reduced variate of i/(n + 1).
    const std::vector<QScatterSeries*> points = seriesOf<QScatterSeries>(page->chart());
    QCOMPARE(points.size(), size_t(1));
    const int n = points[0]->count();
    QVERIFY(n >= 28);
    for (int i = 0; i < n; ++i)
        QCOMPARE(points[0]->at(i).x(), -std::log(-std::log((i + 1) / double(n + 1))));
    QVERIFY(points[0]->at(0).x() < points[0]->at(n - 1).x());
    // No zero years for maxima; the years under the coverage named.
    const QString line = part<QLabel>(page, "m_label_sample")->text();
    QVERIFY2(
        line.startsWith(QStringLiteral("%1 annual values. Years left out (under 90 % of their days with a "
                                       "value, or no full window): ")
                            .arg(n)) &&
            !line.contains(QStringLiteral("Zero")),
        qPrintable(line));
}

// Five years (some under the coverage): no curve, no band, the points still drawn and each
// distribution's row saying why.
void TestFrequencyPage::tooFewYearsSayWhy() {
    static const DemoData data(standInHistory(5));
    // A folder of its own keeps the five-year file apart from the thirty-year one that the other
    // tests read.
    QVERIFY(QDir().mkpath(m_folder.filePath(QStringLiteral("short"))));
    const QString path =
        writeStandInSeries(data, firstStandInStation(data, DemoStationType::Flow), DemoSeriesKind::Flow, 5,
                           m_folder.filePath(QStringLiteral("short")));
    QVERIFY(!path.isEmpty());
    SeriesViewWindow* window = openFrequency(path, SeriesKind::Flow);
    auto* page = part<FrequencyPage>(window, "FrequencyPage");
    page->setAnnualSeries(FrequencySeries::Minima, 30);
    QVERIFY(page->drawnDistributions().empty());
    QVERIFY(!page->bandDistribution());
    const int n = int(page->result().sample.values.size());
    // The exact number depends on which years have enough days, so only the range is fixed: at
    // least one point to draw, and fewer than the 10 values a fit needs.
    QVERIFY(n > 0 && n < 10);
    QCOMPARE(seriesOf<QScatterSeries>(page->chart()).front()->count(), n);
    QAbstractItemModel* table = part<QTableView>(page, "m_table_frequency")->model();
    // Without a fit there are no return periods to list, so each distribution has one row instead
    // of six, with the reason in column 7.
    QCOMPARE(table->rowCount(), 4);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(table->index(row, 7).data().toString(), QStringLiteral("fewer than 10 annual values"));
    // The last line ends with the number of values, a 0, six empty fields and the same reason as
    // in the table.
    QVERIFY(page->csv().endsWith("," + QByteArray::number(n) + ",0,,,,,,,fewer than 10 annual values\n"));
}

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestFrequencyPage)
#include "tst_frequencypage.moc"
