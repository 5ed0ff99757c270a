// The four screens of a download and the series view (rainfall and flow, with gaps) in each language:
// every text fits its widget, and a picture of each screen is kept; the services step after a run with
// saved, empty and failed stations, its results list open. With ORVALIS_README_SHOTS set to a folder,
// the English screens are saved there as main.png, filter.png, stations.png, stations-map.png,
// stations-nomap.png (the map's package missing), services.png,
// series-rainfall.png, series-flow.png, series-figures.png, series-flags.png,
// series-frequency-flow.png, series-frequency-rainfall.png, folder-view.png, compare.png and
// double-mass.png, and the
// Brazilian Portuguese ones of a first use as services-reversed-months.png, services-unwritable-folder.png,
// services-failures.png and about.png (scripts/screenshots); and what a window says of a folder another
// run holds.
#include "WizardDriver.h"

#include "app/AboutDialog.h"
#include "app/MainWidget.h"
#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "folderview/AvailabilityChart.h"
#include "folderview/CompareChart.h"
#include "folderview/CompareWindow.h"
#include "folderview/DoubleMassWindow.h"
#include "folderview/FolderWindow.h"
#include "folderview/QualityRulesDialog.h"
#include "run/FolderLock.h"
#include "run/FolderRecord.h"
#include "series/SeriesFileReader.h"
#include "series/SeriesFileWriter.h"
#include "series/SeriesLevels.h"
#include "seriesview/CompletenessStrip.h"
#include "seriesview/FrequencyPage.h"
#include "seriesview/SeriesChartView.h"
#include "seriesview/SeriesFiguresWidget.h"
#include "seriesview/SeriesViewWindow.h"
#include "services/WebServiceSetVEZ.h"
#include "support/SeriesFixtures.h"
#include "support/TestService.h"
#include "updateview/UpdateFolderWindow.h"
#include "widgets/FolderInUse.h"
#include "wizard/WebServiceListInputGroupWidget.h"
#include "wizard/WebServiceSetFilterWidget.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtTest>

#include <optional>

#include <unistd.h>

using namespace driver;

namespace {

// The share of a map's pixels in the plain theme's land colour.
double landShare(QWidget* map) {
    const QImage image = map->grab().toImage();
    int land = 0;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            land += image.pixelColor(x, y) == QColor(0xf2, 0xef, 0xe9) ? 1 : 0;
    }
    return double(land) / ((image.width() / 4 + 1) * (image.height() / 4 + 1));
}

// A folder whose path is the same on every run, so that a picture names no scratch folder:
// <temp>/rainfall-1995-2024, made here and removed again. Runs at the same time take turns through a
// lock; a folder of that name that this test did not make is left alone and a scratch one stands in.
class SteadyFolder {
public:
    SteadyFolder()
        : m_lock(QDir::temp().filePath(QStringLiteral("rainfall-1995-2024.lock"))) {
        const QString path = QDir::temp().filePath(QStringLiteral("rainfall-1995-2024"));
        // Held while the other run lives, however long it takes.
        m_lock.setStaleLockTime(0);
        if (m_lock.tryLock(120000)) {
            // One left by a run that crashed is known by its mark.
            const QFileInfo left(path);
            if (left.exists() && !left.isSymLink() && left.ownerId() == ::getuid() &&
                QFileInfo::exists(QDir(path).filePath(mark)))
                QDir(path).removeRecursively();
            if (QDir().mkdir(path)) {
                if (QFile(QDir(path).filePath(mark)).open(QIODevice::WriteOnly)) {
                    m_path = path;
                    return;
                }
                QDir(path).removeRecursively();
            }
        }
        m_scratch.emplace();
        m_path = m_scratch->path();
    }
    ~SteadyFolder() {
        if (!m_scratch)
            QDir(m_path).removeRecursively();
    }
    QString path() const { return m_path; }

private:
    static constexpr QLatin1String mark{".tst_screenshots"};
    QLockFile m_lock;
    std::optional<QTemporaryDir> m_scratch;
    QString m_path;
};

// The first `count` rainfall (or flow) stations of the stand-in that have values, `years` years each
// up to December 2024 without the days `gapsOf` gives the n-th (none without it), and the folder's
// record of them; the codes written (fewer where a file could not be).
QStringList writeStandInFolder(const DemoData& data, const QString& folder, int count, int years,
                               const std::function<std::vector<std::pair<QDate, QDate>>(int)>& gapsOf = {},
                               bool flow = false) {
    FolderRecord record;
    QStringList codes;
    for (const DemoStation& station : data.stations()) {
        if (station.type != (flow ? DemoStationType::Flow : DemoStationType::Rainfall) ||
            station.withoutDayValues || codes.size() == count)
            continue;
        if (writeStandInSeries(data, station.code, flow ? DemoSeriesKind::Flow : DemoSeriesKind::Rainfall,
                               years, folder,
                               gapsOf ? gapsOf(int(codes.size())) : std::vector<std::pair<QDate, QDate>>())
                .isEmpty())
            return codes;
        FolderRecordEntry entry;
        entry.kind = flow ? SeriesKind::Flow : SeriesKind::Rainfall;
        entry.output = flow ? QStringLiteral("Vazoes") : QStringLiteral("Chuvas");
        entry.code = QString::fromStdString(station.code);
        entry.name = QString::fromStdString(station.name);
        entry.latitude = station.latitude;
        entry.longitude = station.longitude;
        entry.from = YearMonth(2025 - years, 1);
        entry.to = YearMonth(2024, 12);
        entry.written = QDateTime::currentDateTimeUtc();
        record.set(entry.code + QStringLiteral(".srs"), entry);
        codes << entry.code;
    }
    return record.write(folder) ? codes : QStringList();
}

// The program's texts and Qt's own (the standard buttons) in that language, as a user of it has them
// (Qt's English is its own texts: no translation to load).
bool inLanguage(const QString& locale) {
    const bool qt = loadQtTranslation(locale) || locale == QLatin1String("en_US");
    return loadTranslationPackage(locale) && qt;
}

} // namespace

class TestScreenshots : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Before the screens that load the map's plugin, which then stays loaded.
    void stationsWithoutMapScreens_data();
    void stationsWithoutMapScreens();
    void downloadScreens_data();
    void downloadScreens();
    void seriesViewScreens_data();
    void seriesViewScreens();
    void seriesFlagsScreens_data();
    void seriesFlagsScreens();
    void failedListScreens_data();
    void failedListScreens();
    void firstUseScreens_data();
    void firstUseScreens();
    void folderViewScreens_data();
    void folderViewScreens();
    void doubleMassScreens_data();
    void doubleMassScreens();
    void folderInUseScreens_data();
    void folderInUseScreens();
    void updateWindowScreens_data();
    void updateWindowScreens();
    void youngFlowFolderScreens_data();
    void youngFlowFolderScreens();

private:
    // Saves the window's picture for this language (and for the README in that language).
    void keep(QWidget* window, const QString& locale, const QString& screen,
              const QString& readmeLocale = QStringLiteral("en_US"));
    // Saves the part of the screen that shows the window and the tool tip beside it.
    void keepWithToolTip(QWidget* window, const QString& locale, const QString& screen);
    // Every label, button and box title of the page is as wide as its text needs.
    void checkTextsFit(QWidget* page, const QString& where);

    TestService m_service;
};

void TestScreenshots::initTestCase() {
    DRIVE(startStandIn(m_service, 120, 3));
}

void TestScreenshots::cleanupTestCase() {
    inLanguage(QStringLiteral("en_US"));
    QLocale::setDefault(QLocale::c());
}

void TestScreenshots::keep(QWidget* window, const QString& locale, const QString& screen,
                           const QString& readmeLocale) {
    QCoreApplication::processEvents();
    const QPixmap picture = window->grab();
    QVERIFY(!picture.isNull());
    QVERIFY(picture.save(shotPath(locale + QLatin1Char('-') + screen)));
    const QString readme = qEnvironmentVariable("ORVALIS_README_SHOTS");
    if (!readme.isEmpty() && locale == readmeLocale) {
        QVERIFY(QDir().mkpath(readme));
        QVERIFY(picture.save(QDir(readme).filePath(screen + QStringLiteral(".png"))));
    }
}

void TestScreenshots::keepWithToolTip(QWidget* window, const QString& locale, const QString& screen) {
    QWidget* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tip = widget;
    }
    QVERIFY2(tip, "no tool tip shows");
    QVERIFY2(window->screen()->geometry().contains(tip->frameGeometry()), "the tool tip leaves the screen");
    QCoreApplication::processEvents();
    // Put together from both windows, as they stand on the screen.
    const QRect area = window->geometry().united(tip->geometry());
    QPixmap picture(area.size());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap(window->geometry().topLeft() - area.topLeft(), window->grab());
    painter.drawPixmap(tip->geometry().topLeft() - area.topLeft(), tip->grab());
    painter.end();
    QVERIFY(picture.save(shotPath(locale + QLatin1Char('-') + screen)));
}

void TestScreenshots::checkTextsFit(QWidget* page, const QString& where) {
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool wraps = label && label->wordWrap();
        const bool texty =
            (label && !label->text().isEmpty() && !wraps) || qobject_cast<QAbstractButton*>(widget);
        if (texty) {
            QVERIFY2(
                widget->width() >= widget->minimumSizeHint().width(),
                qPrintable(QStringLiteral("%1: %2 \"%3\" is %4 px wide, needs %5")
                               .arg(where, widget->objectName(),
                                    label ? label->text() : qobject_cast<QAbstractButton*>(widget)->text())
                               .arg(widget->width())
                               .arg(widget->minimumSizeHint().width())));
        }
        if (wraps) {
            QVERIFY2(widget->height() >= label->heightForWidth(widget->width()),
                     qPrintable(where + QStringLiteral(": wrapped text cut: ") + label->text()));
        }
        // An empty field shows its placeholder whole: QLineEdit's size hint has room for 17 "x".
        if (auto* field = qobject_cast<QLineEdit*>(widget); field && field->text().isEmpty()) {
            const QFontMetrics metrics = field->fontMetrics();
            const int needed = field->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x')) +
                               metrics.horizontalAdvance(field->placeholderText());
            QVERIFY2(field->width() >= needed,
                     qPrintable(QStringLiteral("%1: placeholder \"%2\" cut: %3 px wide, needs %4")
                                    .arg(where, field->placeholderText())
                                    .arg(field->width())
                                    .arg(needed)));
        }
        if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            const int needed = box->fontMetrics().horizontalAdvance(box->title()) + 40;
            QVERIFY2(box->width() >= needed,
                     qPrintable(where + QStringLiteral(": box title cut: ") + box->title()));
        }
    }
}

void TestScreenshots::stationsWithoutMapScreens_data() {
    addLocaleRows();
}

// The station step at the wizard's first size where the map's package is not installed: the message
// above the table, the page as without it.
void TestScreenshots::stationsWithoutMapScreens() {
    QFETCH(QString, locale);
    QVERIFY(inLanguage(locale));
    QLocale::setDefault(QLocale(locale));
    m_service.service().clearFaults();
    QTemporaryDir noPlugin;
    qputenv("ORVALIS_MAP_PLUGIN_DIR", QFile::encodeName(noPlugin.path()));
    const auto restore = qScopeGuard([] { qunsetenv("ORVALIS_MAP_PLUGIN_DIR"); });
    WebServiceSetVEZ set(0);
    QPointer<WebServiceSetupWidget> wizard = showWizard(&set);
    const auto close = qScopeGuard([&] { delete wizard; });
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    DRIVE(goToStations(wizard));
    QTableView* table = stationTable(wizard);
    for (int row : {0, 2, 3})
        DRIVE(clickRowBox(table, row));
    table->clearSelection();
    DRIVE(click(child<QToolButton>(wizard, "m_button_map")));
    QTRY_VERIFY(child<QLabel>(wizard, "m_label_map_unavailable")->isVisible());
    QVERIFY(
        !wizard->findChild<QScrollArea*>(QStringLiteral("m_scroll_area"))->verticalScrollBar()->isVisible());
    DRIVE(
        checkTextsFit(wizard->findChild<ListStationsWidget*>(), locale + QStringLiteral(" stations no map")));
    DRIVE(keep(wizard, locale, QStringLiteral("stations-nomap")));
}

void TestScreenshots::downloadScreens_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("Brazilian Portuguese") << QStringLiteral("pt_BR");
    QTest::newRow("English") << QStringLiteral("en_US");
    QTest::newRow("German") << QStringLiteral("de_DE");
}

void TestScreenshots::downloadScreens() {
    QFETCH(QString, locale);
    QVERIFY(inLanguage(locale));
    // Dates and numbers as a user of that language sees them.
    QLocale::setDefault(QLocale(locale));
    m_service.service().clearFaults();

    MainWidget main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    DRIVE(keep(&main, locale, QStringLiteral("main")));
    auto* list = main.findChild<QListWidget*>(QStringLiteral("m_list_widget"));
    auto* name = list->itemWidget(list->item(0))->findChild<QLabel*>(QStringLiteral("m_label_main"));
    QTest::mouseClick(name, Qt::LeftButton, {}, name->rect().center());
    QTest::mouseDClick(name, Qt::LeftButton, {}, name->rect().center());
    QTRY_VERIFY(openWizard());
    QPointer<WebServiceSetupWidget> wizard = openWizard();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));

    // Filter step with the basin group ticked and its lists loaded.
    const auto groups = wizard->findChildren<WebServiceListInputGroupWidget*>();
    auto* basinGroup = child<QGroupBox>(groups.first(), "m_group_box");
    QTRY_VERIFY(basinGroup->isCheckable());
    DRIVE(clickGroupCheckBox(basinGroup));
    QTRY_VERIFY_WITH_TIMEOUT(nextButton(wizard)->isEnabled(), 10000);
    // The sub-basins in, standing at "all".
    auto* subBasins = wizard->findChild<QComboBox*>(QStringLiteral("m_combo_box_2"));
    QTRY_VERIFY_WITH_TIMEOUT(subBasins->isEnabled() && subBasins->count() > 0, 10000);
    DRIVE(keep(wizard, locale, QStringLiteral("filter")));
    // Unticked again, so that the station step lists every rainfall station.
    DRIVE(clickGroupCheckBox(basinGroup));
    QTRY_VERIFY(nextButton(wizard)->isEnabled());

    DRIVE(goToStations(wizard));
    QTableView* table = stationTable(wizard);
    for (int row : {0, 2, 3, 5, 6})
        DRIVE(clickRowBox(table, row));
    // One station the service does not know, one without values.
    m_service.service().setFault(shownColumn(table, 1)[5].toStdString(), DemoFault::Http404);
    m_service.service().setFault(shownColumn(table, 1)[6].toStdString(), DemoFault::NoValues);
    table->clearSelection();
    DRIVE(checkTextsFit(wizard->findChild<ListStationsWidget*>(), locale + QStringLiteral(" stations")));
    DRIVE(keep(wizard, locale, QStringLiteral("stations")));

    // The same step with its map: the ticked stations stand out, one row selected is ringed. A
    // build without the map's plugin shows what the button says instead.
    auto* mapButton = child<QToolButton>(wizard, "m_button_map");
    DRIVE(click(mapButton));
    StationMap* map = stationMap(wizard);
    if (map) {
        QTest::qWait(100); // the window grows for the map on the next turn
        QTRY_VERIFY(map->drawnCount() > 0);
        QTRY_VERIFY(map->isComplete());
        // The land's outlines load in the background: wait until land is drawn.
        QTRY_VERIFY_WITH_TIMEOUT(landShare(map->surface()) > 0.1, 10000);
        table->selectRow(1);
    }
    DRIVE(checkTextsFit(wizard->findChild<ListStationsWidget*>(), locale + QStringLiteral(" stations map")));
    DRIVE(keep(wizard, locale, QStringLiteral("stations-map")));
    table->clearSelection();
    if (map) {
        DRIVE(click(mapButton));
        QVERIFY(!map->widget()->isVisible());
    }

    DRIVE(click(nextButton(wizard)));
    QTRY_VERIFY(servicesPage(wizard)->isVisible());
    // A plain folder name, as a user's would be, rather than a temporary one's.
    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("rainfall-series"));
    QVERIFY(QDir().mkpath(folder));
    DRIVE(requestSeries(wizard, QStringLiteral("01/2023"), QStringLiteral("12/2023"), folder));
    QTRY_VERIFY_WITH_TIMEOUT(retryButton(wizard)->isEnabled(), 20000);
    QVERIFY(nextButton(wizard)->isEnabled());
    // Some failed: the list opened by itself.
    QTRY_VERIFY(resultsTable(wizard)->isVisible());
    // The pictures show a user's folder rather than the scratch one the files went to.
    child<QLineEdit>(servicesPage(wizard), "m_line_edit_selected_folder")
        ->setText(QStringLiteral("/home/ana/hydrology/rainfall-2023"));
    DRIVE(checkTextsFit(servicesPage(wizard), locale + QStringLiteral(" services")));
    DRIVE(keep(wizard, locale, QStringLiteral("services")));
    delete wizard;
}

void TestScreenshots::seriesViewScreens_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("flow");
    for (const char* locale : {"pt_BR", "en_US", "de_DE"}) {
        QTest::addRow("%s rainfall", locale) << QString::fromLatin1(locale) << false;
        QTest::addRow("%s flow", locale) << QString::fromLatin1(locale) << true;
    }
}

void TestScreenshots::seriesViewScreens() {
    QFETCH(QString, locale);
    QFETCH(bool, flow);
    QVERIFY(inLanguage(locale));
    // Dates and numbers in the view follow the user's locale, which goes with the language here.
    QLocale::setDefault(QLocale(locale));

    // Thirty years of a station of the stand-in, with a long gap and a short one.
    static const DemoData data(standInHistory(30));
    const auto type = flow ? DemoStationType::Flow : DemoStationType::Rainfall;
    const auto station = std::find_if(data.stations().begin(), data.stations().end(),
                                      [type](const DemoStation& s) { return s.type == type; });
    QTemporaryDir folder;
    const QString path = writeStandInSeries(
        data, station->code, flow ? DemoSeriesKind::Flow : DemoSeriesKind::Rainfall, 30, folder.path(),
        {{QDate(2003, 3, 10), QDate(2004, 8, 20)}, {QDate(2016, 1, 1), QDate(2016, 4, 30)}});
    QVERIFY(!path.isEmpty());
    // Downloaded with "consisted where available": consisted up to 2022, raw since.
    SeriesLevels levels;
    levels.append({int32_t(QDate(1995, 1, 1).toJulianDay()), int32_t(QDate(2022, 12, 31).toJulianDay()), 2});
    levels.append({int32_t(QDate(2023, 1, 1).toJulianDay()), int32_t(QDate(2024, 12, 31).toJulianDay()), 1});
    QVERIFY(writeSeriesLevels(path, readFileBytes(path), levels));

    SeriesViewWindow* window = openSeriesView(path, flow ? SeriesKind::Flow : SeriesKind::Rainfall);
    window->resize(1100, 780);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* chart = window->findChild<SeriesChartView*>();
    if (flow) {
        // The flow zoomed in by a click on 2004 in the strip: days one by one, the gap's end.
        auto* strip = window->findChild<CompletenessStrip*>();
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->cellRect(2004 - 1995).center());
    }
    const QDate hovered = flow ? QDate(2004, 10, 14) : QDate(2012, 2, 14);
    pointerMove(chart->viewport(), QPoint(int(chart->viewX(double(hovered.toJulianDay()))),
                                          int(chart->plotArea().center().y())));
    QTRY_VERIFY(!chart->hoverText().isEmpty());
    const QString screen = flow ? QStringLiteral("series-flow") : QStringLiteral("series-rainfall");
    DRIVE(checkTextsFit(window, locale + QLatin1Char(' ') + screen));
    const QHeaderView* header = window->findChild<QTableView*>()->horizontalHeader();
    for (int section = 0; section < header->count(); ++section) {
        QVERIFY2(header->sectionSize(section) >= header->sectionSizeHint(section),
                 qPrintable(locale + QStringLiteral(": column header cut: ") +
                            header->model()->headerData(section, Qt::Horizontal).toString()));
    }
    DRIVE(keep(window, locale, screen));
    if (flow) {
        // The figures part with the duration curve and its named marks.
        window->findChild<SeriesFiguresWidget*>()->showFigure(FigureKind::Duration);
        window->resize(1280, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        DRIVE(checkTextsFit(window, locale + QStringLiteral(" series-figures")));
        DRIVE(keep(window, locale, QStringLiteral("series-figures")));
        // The 7-day low flows, whose axis title is the longest.
        window->findChild<SeriesFiguresWidget*>()->showFigure(FigureKind::Low7);
        DRIVE(checkTextsFit(window, locale + QStringLiteral(" series-low7")));
        DRIVE(keep(window, locale, QStringLiteral("series-low7"), QString()));
    }
    // The Frequency page: the 7-day low flows of the flow, the daily maxima of the rainfall.
    auto* figures = window->findChild<SeriesFiguresWidget*>();
    figures->showFrequency();
    window->resize(1280, 1000);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (flow)
        figures->frequencyPage()->setAnnualSeries(FrequencySeries::Minima, 7);
    QCoreApplication::processEvents(); // the page laid out anew for its longer lines
    const QString frequency =
        flow ? QStringLiteral("series-frequency-flow") : QStringLiteral("series-frequency-rainfall");
    DRIVE(checkTextsFit(window, locale + QLatin1Char(' ') + frequency));
    QVERIFY2(!window->findChild<QListWidget*>(QStringLiteral("m_list_distributions"))
                  ->horizontalScrollBar()
                  ->isVisible(),
             qPrintable(locale + QStringLiteral(": the distributions' legend cut")));
    DRIVE(keep(window, locale, frequency));
    delete window;
}

void TestScreenshots::seriesFlagsScreens_data() {
    QTest::addColumn<QString>("locale");
    for (const char* locale : {"pt_BR", "en_US", "de_DE"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

// Thirty years of rainfall with suspicious days every year, zoomed to 2012, the Flags page shown and
// the pointer on the day of the accumulated and limit flags.
void TestScreenshots::seriesFlagsScreens() {
    QFETCH(QString, locale);
    QVERIFY(inLanguage(locale));
    QLocale::setDefault(QLocale(locale));
    QTemporaryDir folder;
    const QString path = writeFlaggedRainfall(folder.path(), QStringLiteral("02952035"), 30);
    QVERIFY(!path.isEmpty());
    SeriesViewWindow* window = openSeriesView(path, SeriesKind::Rainfall);
    window->resize(1100, 780);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->showFlagsPage(true);
    auto* chart = window->findChild<SeriesChartView*>();
    auto* strip = window->findChild<CompletenessStrip*>();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->cellRect(2012 - 1995).center());
    const double october = double(QDate(2012, 10, 4).toJulianDay());
    pointerMove(chart->viewport(),
                QPoint(qRound(chart->viewX(october)), int(chart->plotArea().center().y())));
    QTRY_VERIFY(!chart->hoverText().isEmpty());
    DRIVE(checkTextsFit(window, locale + QStringLiteral(" series-flags")));
    DRIVE(keep(window, locale, QStringLiteral("series-flags")));
    // The tool tip of the flagged day, with what each rule saw.
    QTRY_VERIFY(!QToolTip::text().isEmpty());
    DRIVE(keepWithToolTip(window, locale, QStringLiteral("series-flags-tip")));
    delete window;
}

void TestScreenshots::failedListScreens_data() {
    downloadScreens_data();
}

// The service down: the filter lists show why, and so does the station step when its list fails.
void TestScreenshots::failedListScreens() {
    QFETCH(QString, locale);
    QVERIFY(inLanguage(locale));
    m_service.takeDown();
    WebServiceSetVEZ set(0);
    QPointer<WebServiceSetupWidget> wizard = showWizard(&set);
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    QList<QToolButton*> warnings;
    for (int id : {1, 4, 6})
        warnings << wizard->findChild<QToolButton*>(QStringLiteral("m_button_retry_%1").arg(id));
    for (QToolButton* warning : warnings)
        QTRY_VERIFY_WITH_TIMEOUT(warning->isVisible(), 10000);
    // The basin filter turned on: its list is asked again, fails again, and its sign can be clicked.
    const auto groups = wizard->findChildren<WebServiceListInputGroupWidget*>();
    DRIVE(clickGroupCheckBox(child<QGroupBox>(groups.first(), "m_group_box")));
    QToolButton* first = warnings.first();
    QTRY_VERIFY_WITH_TIMEOUT(first->isVisible() && first->isEnabled(), 10000);
    DRIVE(checkTextsFit(wizard->findChild<WebServiceSetFilterWidget*>(), locale + QStringLiteral(" filter")));
    // The pointer resting on the sign shows the reason (the tool tip event that resting sends).
    QTest::mouseMove(first);
    QHelpEvent rest(QEvent::ToolTip, first->rect().center(), first->mapToGlobal(first->rect().center()));
    QApplication::sendEvent(first, &rest);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), first->toolTip());
    DRIVE(keepWithToolTip(wizard, locale, QStringLiteral("filter_failed")));
    QToolTip::hideText();
    DRIVE(clickGroupCheckBox(child<QGroupBox>(groups.first(), "m_group_box")));

    // With every filter off the user may go on; then the station list fails too.
    DRIVE(goToStations(wizard, false));
    auto* status = child<QLabel>(wizard, "m_label_status");
    QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(QStringLiteral("<a ")), 10000);
    QTRY_VERIFY(status->height() >= status->heightForWidth(status->width()));
    DRIVE(checkTextsFit(wizard->findChild<ListStationsWidget*>(), locale + QStringLiteral(" stations")));
    for (QScrollArea* area : wizard->findChildren<QScrollArea*>())
        QVERIFY2(!area->horizontalScrollBar()->isVisible(),
                 qPrintable(locale + QStringLiteral(": page too wide")));
    DRIVE(keep(wizard, locale, QStringLiteral("stations_failed"), QString()));
    delete wizard;
    QVERIFY(m_service.start());
}

void TestScreenshots::firstUseScreens_data() {
    downloadScreens_data();
}

// What a first-time user meets on the services step, kept for the README in Brazilian Portuguese:
// months the wrong way round, a folder that takes no file, a run with failures; and the About box.
void TestScreenshots::firstUseScreens() {
    QFETCH(QString, locale);
    QVERIFY(inLanguage(locale));
    QLocale::setDefault(QLocale(locale));
    m_service.service().clearFaults();
    const QString readme = QStringLiteral("pt_BR");

    AboutDialog about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    DRIVE(checkTextsFit(&about, locale + QStringLiteral(" about")));
    DRIVE(keep(&about, locale, QStringLiteral("about"), readme));

    WebServiceSetVEZ set(0);
    QPointer<WebServiceSetupWidget> wizard = showWizard(&set);
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    DRIVE(goToStations(wizard));
    QTableView* table = stationTable(wizard);
    for (int row : {0, 2, 3, 5, 6})
        DRIVE(clickRowBox(table, row));
    m_service.service().setFault(shownColumn(table, 1)[3].toStdString(), DemoFault::Http500);
    m_service.service().setFault(shownColumn(table, 1)[5].toStdString(), DemoFault::Http404);
    DRIVE(click(nextButton(wizard)));
    QTRY_VERIFY(servicesPage(wizard)->isVisible());
    QGroupBox* box = outputBox(wizard);
    DRIVE(clickGroupCheckBox(box));
    DRIVE(typeMonth(wizard, "strDataInicial", QStringLiteral("12/2026")));
    DRIVE(typeMonth(wizard, "strDataFinal", QStringLiteral("11/2026")));
    QVERIFY(!requestButton(wizard)->isEnabled());
    DRIVE(checkTextsFit(servicesPage(wizard), locale + QStringLiteral(" reversed months")));
    DRIVE(keep(wizard, locale, QStringLiteral("services-reversed-months"), readme));

    DRIVE(typeMonth(wizard, "strDataInicial", QStringLiteral("01/2023")));
    DRIVE(typeMonth(wizard, "strDataFinal", QStringLiteral("12/2023")));
    // A folder nobody may write into, not even the superuser.
    DRIVE(chooseFolder(wizard, QStringLiteral("/sys")));
    DRIVE(click(requestButton(wizard)));
    QTRY_VERIFY(child<QLabel>(servicesPage(wizard), "m_label_folder_problem")->isVisible());
    DRIVE(checkTextsFit(servicesPage(wizard), locale + QStringLiteral(" unwritable folder")));
    DRIVE(keep(wizard, locale, QStringLiteral("services-unwritable-folder"), readme));

    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("rainfall-series"));
    QVERIFY(QDir().mkpath(folder));
    DRIVE(chooseFolder(wizard, folder));
    DRIVE(click(requestButton(wizard)));
    QTRY_VERIFY_WITH_TIMEOUT(retryButton(wizard)->isEnabled(), 20000);
    QTRY_VERIFY(resultsTable(wizard)->isVisible());
    child<QLineEdit>(servicesPage(wizard), "m_line_edit_selected_folder")
        ->setText(QStringLiteral("/home/ana/hidrologia/chuva-2023"));
    DRIVE(checkTextsFit(servicesPage(wizard), locale + QStringLiteral(" failures")));
    DRIVE(keep(wizard, locale, QStringLiteral("services-failures"), readme));
    delete wizard;
    m_service.service().clearFaults();
}

void TestScreenshots::folderViewScreens_data() {
    QTest::addColumn<QString>("locale");
    for (const char* locale : {"pt_BR", "en_US", "de_DE"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

// A folder of 24 rainfall stations of the stand-in, 30 years each, with gaps and late starts as
// downloads have them; first a filter none passes, then 20 years from 2000; then four of them compared
// and their plot exported.
void TestScreenshots::folderViewScreens() {
    QFETCH(QString, locale);
    QVERIFY(inLanguage(locale));
    QLocale::setDefault(QLocale(locale));
    static const DemoData data(standInHistory(30));
    const SteadyFolder folder;
    const QStringList codes = writeStandInFolder(data, folder.path(), 24, 30, [](int n) {
        std::vector<std::pair<QDate, QDate>> gaps;
        if (n % 3 == 0)
            gaps.push_back({QDate(1995, 1, 1), QDate(1995 + n % 17, 6, 30)});
        if (n % 4 == 1)
            gaps.push_back({QDate(2001 + n % 9, 3, 1), QDate(2002 + n % 9, 10, 31)});
        if (n % 5 == 2)
            gaps.push_back({QDate(2010 + n % 7, 5, 10), QDate(2010 + n % 7, 6, 2)});
        if (n % 7 == 3)
            gaps.push_back({QDate(2024 - n % 6, 1, 1), QDate(2024, 12, 31)});
        return gaps;
    });
    QCOMPARE(codes.size(), 24);

    FolderWindow* window = openFolderView(folder.path());
    window->resize(1100, 720);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isChecking(), 20000); // the flagged days' column filled
    // More years than any station has: why the chart is empty, and the way out.
    window->findChild<QSpinBox*>(QStringLiteral("m_spin_min_years"))->setValue(40);
    QVERIFY(window->shownEntries().empty());
    QCoreApplication::processEvents();
    DRIVE(checkTextsFit(window, locale + QStringLiteral(" folder-view-none-passes")));
    DRIVE(keep(window, locale, QStringLiteral("folder-view-none-passes"), QString()));
    window->findChild<QSpinBox*>(QStringLiteral("m_spin_min_years"))->setValue(20);
    window->findChild<QSpinBox*>(QStringLiteral("m_spin_from"))->setValue(2000);
    AvailabilityChart* chart = window->chart();
    QVERIFY(chart->rows().size() > 4);
    for (int row : {0, 1, 2, 3})
        chart->setTicked(chart->rows()[size_t(row)], true);
    const QRect cell = chart->cellRect(2, 2012, 1);
    pointerMove(chart->viewport(), cell.center());
    QTRY_VERIFY(!chart->hoverText().isEmpty());
    QCoreApplication::processEvents(); // the layout takes the count's new text
    DRIVE(checkTextsFit(window, locale + QStringLiteral(" folder-view")));
    DRIVE(keep(window, locale, QStringLiteral("folder-view")));
    // A click on that cell: the station's series at that month.
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    SeriesViewWindow* series = nullptr;
    QTRY_VERIFY((series = window->findChild<SeriesViewWindow*>()) != nullptr);
    series->resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(series));
    DRIVE(keep(series, locale, QStringLiteral("folder-view-series-month"), QString()));
    delete series;

    CompareWindow* compare = window->compareTicked();
    QVERIFY(compare);
    compare->resize(1100, 640);
    QVERIFY(QTest::qWaitForWindowExposed(compare));
    CompareChart* plot = compare->chart();
    plot->showDays(QDate(2012, 1, 1).toJulianDay(), QDate(2012, 3, 31).toJulianDay());
    pointerMove(plot, QPoint(int(plot->viewX(double(QDate(2012, 2, 14).toJulianDay()))),
                             plot->plotArea().center().y()));
    QTRY_VERIFY(!plot->hoverText().isEmpty());
    DRIVE(checkTextsFit(compare, locale + QStringLiteral(" compare")));
    DRIVE(keep(compare, locale, QStringLiteral("compare")));
    // The plot as exported, at its default size, as a picture and as SVG.
    QVERIFY(compare->exportPlot(shotPath(locale + QStringLiteral("-compare-export"))));
    QVERIFY(compare->exportPlot(shotPath(locale + QStringLiteral("-compare-export"))
                                    .replace(QStringLiteral(".png"), QStringLiteral(".svg"))));
    delete window;
}

void TestScreenshots::doubleMassScreens_data() {
    folderViewScreens_data();
}

// Six rainfall stations of the stand-in, 30 years each. The first one's series is the day-by-day mean
// of the next two (the stand-in's own stations each drift over the years) and its gauge reads a third
// more from 2010 on, as when a station is moved: its double-mass curve against the other five bends
// there.
void TestScreenshots::doubleMassScreens() {
    QFETCH(QString, locale);
    QVERIFY(inLanguage(locale));
    QLocale::setDefault(QLocale(locale));
    static const DemoData data(standInHistory(30));
    QTemporaryDir folder;
    std::vector<QString> paths;
    for (const QString& code : writeStandInFolder(data, folder.path(), 6, 30))
        paths.push_back(QDir(folder.path()).filePath(code + QStringLiteral(".srs")));
    QCOMPARE(paths.size(), size_t(6));
    const QString moved = stationCodeOfSeriesFile(paths[0]);
    std::map<QDate, std::vector<double>> days;
    for (const size_t i : {1, 2}) {
        SeriesFile file;
        SeriesReadError error;
        QVERIFY(readSeriesFile(paths[i], file, error));
        for (const DayValue& day : file.values)
            days[day.date()].push_back(day.value);
    }
    QByteArray content;
    for (const auto& [day, values] : days) {
        if (values.size() == 2)
            appendSeriesLine(
                content, day,
                formatSeriesValue((values[0] + values[1]) / 2 * (day.year() >= 2010 ? 4.0 / 3 : 1)));
    }
    QVERIFY(writeSeriesBytes(paths[0], content));

    FolderWindow* window = openFolderView(folder.path());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    DoubleMassWindow* doubleMass = window->openDoubleMass(moved);
    doubleMass->resize(1100, 700);
    QVERIFY(QTest::qWaitForWindowExposed(doubleMass));
    doubleMass->findChild<QSpinBox*>(QStringLiteral("m_spin_nearest"))->setValue(5);
    // The stand-in's stations lie far apart.
    doubleMass->findChild<QDoubleSpinBox*>(QStringLiteral("m_spin_within"))->setValue(5000);
    QTRY_VERIFY(!doubleMass->isReading());
    QCOMPARE(doubleMass->curve().references.size(), 5);
    QVERIFY(doubleMass->test().significant);
    QCOMPARE(*doubleMass->test().breakYear, 2010);
    // The pointer on the first year after the break.
    QtCharts::QChart* plot = doubleMass->chartView()->chart();
    const DoubleMassRow& row = doubleMass->curve().rows[doubleMass->test().test->t];
    for (QtCharts::QAbstractSeries* curve : plot->series()) {
        if (curve->name() == moved)
            pointerMove(doubleMass->chartView()->viewport(),
                        doubleMass->chartView()->mapFromScene(plot->mapToScene(
                            plot->mapToPosition(QPointF(row.referenceCumulative, row.cumulative), curve))));
    }
    QVERIFY(doubleMass->hoverText().startsWith(QStringLiteral("2010: ")));
    QCoreApplication::processEvents();
    DRIVE(checkTextsFit(doubleMass, locale + QStringLiteral(" double-mass")));
    DRIVE(keep(doubleMass, locale, QStringLiteral("double-mass")));
    // The rules' settings as the folder window's "Rules..." shows them.
    QualityRulesDialog rules(window->qualitySettings());
    rules.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rules));
    DRIVE(checkTextsFit(&rules, locale + QStringLiteral(" quality-rules")));
    DRIVE(keep(&rules, locale, QStringLiteral("quality-rules"), QString()));
    rules.close();
    delete window;
}

void TestScreenshots::folderInUseScreens_data() {
    addLocaleRows();
}

// What a window says when a run of the program on another machine holds the folder: its program
// and process as the lock file records them.
void TestScreenshots::folderInUseScreens() {
    QFETCH(QString, locale);
    QVERIFY(inLanguage(locale));
    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("rainfall-2023"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFileBytes(QDir(folder).filePath(QString::fromLatin1(FolderLock::fileName)),
                           "4711\norvalis\nfield-laptop\n"));
    QWidget window;
    window.resize(600, 420);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!lockFolderForRun(&window, folder, [] {}));
    auto* message = window.findChild<QMessageBox*>(QStringLiteral("m_message_folder_in_use"));
    QVERIFY(message);
    QVERIFY(QTest::qWaitForWindowExposed(message));
    // Named as the command line names it, in the user's language.
    const QString holder = QStringLiteral("(orvalis, ") +
                           translate(view::CONTEXT, view::FOLDER_IN_USE_PROCESS_ON_HOST)
                               .arg(QStringLiteral("4711"), QStringLiteral("field-laptop")) +
                           QLatin1Char(')');
    QVERIFY2(message->text().contains(holder), qPrintable(message->text()));
    // Its buttons in that language too.
    const QString retry = message->button(QMessageBox::Retry)->text();
    QVERIFY2(locale == QLatin1String("en_US") || !retry.contains(QStringLiteral("Retry")), qPrintable(retry));
    DRIVE(keep(message, locale, QStringLiteral("folder-in-use"), QString()));
}

void TestScreenshots::updateWindowScreens_data() {
    addLocaleRows();
}

// "Update a folder" after a run: four stations of the record, one the service does not know.
void TestScreenshots::updateWindowScreens() {
    QFETCH(QString, locale);
    QVERIFY(inLanguage(locale));
    QLocale::setDefault(QLocale(locale));
    m_service.service().clearFaults();
    const auto mend = qScopeGuard([this] { m_service.service().clearFaults(); });
    static const DemoData data(standInHistory(3));
    QTemporaryDir folder;
    const QStringList codes = writeStandInFolder(data, folder.path(), 4, 3);
    QCOMPARE(codes.size(), 4);
    m_service.service().setFault(codes[2].toStdString(), DemoFault::Http404);
    UpdateFolderWindow window(folder.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DRIVE(click(window.findChild<QPushButton*>(QStringLiteral("m_button_update"))));
    auto* save = window.findChild<QPushButton*>(QStringLiteral("m_button_save_report"));
    QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled(), 20000);
    DRIVE(checkTextsFit(&window, locale + QStringLiteral(" update")));
    DRIVE(keep(&window, locale, QStringLiteral("update-window"), QString()));
}

void TestScreenshots::youngFlowFolderScreens_data() {
    folderViewScreens_data();
}

// A flow folder of four years under the filter's defaults (10 complete years, at most 5 % of the days
// missing): why nothing is shown, then every station.
void TestScreenshots::youngFlowFolderScreens() {
    QFETCH(QString, locale);
    QVERIFY(inLanguage(locale));
    QLocale::setDefault(QLocale(locale));
    static const DemoData data(standInHistory(4));
    QTemporaryDir folder;
    QCOMPARE(writeStandInFolder(data, folder.path(), 6, 4, {}, true).size(), 6);
    FolderWindow* window = openFolderView(folder.path());
    const auto close = qScopeGuard([&] { delete window; });
    window->resize(1100, 560);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isReading(), 20000);
    window->findChild<QSpinBox*>(QStringLiteral("m_spin_min_years"))->setValue(10);
    window->findChild<QDoubleSpinBox*>(QStringLiteral("m_spin_max_missing"))->setValue(0.05);
    QVERIFY(window->shownEntries().empty());
    QCoreApplication::processEvents();
    DRIVE(checkTextsFit(window, locale + QStringLiteral(" folder-view-young-flow")));
    DRIVE(keep(window, locale, QStringLiteral("folder-view-young-flow"), QString()));
    DRIVE(click(window->findChild<QPushButton*>(QStringLiteral("m_button_show_all"))));
    QCOMPARE(window->shownEntries().size(), size_t(6));
    QCoreApplication::processEvents();
    DRIVE(keep(window, locale, QStringLiteral("folder-view-young-flow-all"), QString()));
}

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
