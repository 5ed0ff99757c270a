// The station map, loaded from its plugin as the program loads it: which stations it draws and
// counts as without a place, and what a user does on it in the wizard: click, drag an area, hover,
// double-click, select rows, turn it on and off.
#include "WizardDriver.h"

#include "download/StationTableModel.h"
#include "services/WebServiceSetVEZ.h"
#include "settings/UserSettings.h"
#include "stationmap/StationMapLoader.h"
#include "support/TestService.h"

#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

#include <unistd.h>

using namespace driver;

namespace {

QToolButton* mapButton(QWidget* wizard) {
    return child<QToolButton>(wizard, "m_button_map");
}

std::vector<Record> fixtureStations() {
    std::vector<Record> stations;
    // A grid over the centre-west of Brazil, then stations whose place cannot be drawn.
    for (int i = 0; i < 12; ++i) {
        stations.push_back(
            {{"Codigo", QStringLiteral("0150%1").arg(i, 4, 10, QLatin1Char('0')).toStdString()},
             {"Nome", "POSTO " + std::to_string(i)},
             {"Latitude", std::to_string(-10 - (i / 4) * 2.5)},
             {"Longitude", std::to_string(-55 + (i % 4) * 2.5)}});
    }
    stations.push_back({{"Codigo", "09000001"}, {"Nome", "SEM LATITUDE"}, {"Longitude", "-50"}});
    stations.push_back(
        {{"Codigo", "09000002"}, {"Nome", "TEXTO"}, {"Latitude", "abc"}, {"Longitude", "-50"}});
    stations.push_back({{"Codigo", "09000003"}, {"Nome", "FORA"}, {"Latitude", "95"}, {"Longitude", "-50"}});
    stations.push_back({{"Codigo", "09000004"}, {"Nome", "VAZIO"}, {"Latitude", ""}, {"Longitude", ""}});
    return stations;
}

std::vector<StationTableModel::Column> fixtureColumns() {
    return {{"Codigo", QStringLiteral("Code")},
            {"Nome", QStringLiteral("Name")},
            {"Latitude", QStringLiteral("Latitude"), StationDetail::Kind::Latitude, true},
            {"Longitude", QStringLiteral("Longitude"), StationDetail::Kind::Longitude, true}};
}

QColor colourAt(StationMap* map, const QPoint& at) {
    return map->surface()->grab().toImage().pixelColor(at);
}

} // namespace

class TestStationMap : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void drawsOnlyValidPlaces_data();
    void drawsOnlyValidPlaces();
    void clickAndAreaTickInTheWizard();
    void hoverSelectionAndDoubleClick();
    void shownStateIsRemembered();
    void scaleBarHidesTheMapBeneath();
    void tableBesideTheMapShowsNamesAndKeepsItsWidth();
    void sandboxIsOffOnlyForRoot();
    void startNeedsAreChecked();
    void browserFilesStayOutOfTheDataFolder();

private:
    // Opens the station step with the map shown and drawn.
    void openMap();
    QStringList tickedCodes() const;

    TestService m_service;
    WebServiceSetVEZ m_set{0};
    QPointer<WebServiceSetupWidget> m_wizard;
    std::unique_ptr<QTemporaryDir> m_settingsFolder;
};

void TestStationMap::initTestCase() {
    QVERIFY(loadTranslationPackage(QStringLiteral("en_US")));
    DRIVE(startStandIn(m_service, 60, 2));
    m_settingsFolder = std::make_unique<QTemporaryDir>();
    UserSettings::setFile(m_settingsFolder->filePath(QStringLiteral("orvalis.conf")));
    // The user's data and cache folders, for what QtWebEngine may keep there.
    qputenv("XDG_DATA_HOME", m_settingsFolder->filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", m_settingsFolder->filePath(QStringLiteral("cache")).toLocal8Bit());
}

void TestStationMap::cleanupTestCase() {
    delete m_wizard;
    UserSettings::setFile(QString());
}

void TestStationMap::cleanup() {
    // A map left alive until the end keeps a QtWebEngine page past its profile, which crashes.
    delete m_wizard;
    // Marble hands its finished loader threads to deleteLater: let them go before the next test
    // (and before the application ends).
    QTest::qWait(200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestStationMap::drawsOnlyValidPlaces_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<bool>("throughProxy"); // a model the map reads role by role
    QTest::newRow("pt_BR") << "pt_BR"
                           << "4 estações não têm coordenadas" << false;
    QTest::newRow("en_US") << "en_US"
                           << "4 stations have no coordinates" << false;
    QTest::newRow("de_DE") << "de_DE"
                           << "4 Messstellen haben keine Koordinaten" << false;
    QTest::newRow("en_US proxy") << "en_US"
                                 << "4 stations have no coordinates" << true;
}

void TestStationMap::drawsOnlyValidPlaces() {
    QFETCH(QString, locale);
    QFETCH(QString, missing);
    QFETCH(bool, throughProxy);
    QVERIFY(loadTranslationPackage(locale));
    StationTableModel model(fixtureColumns());
    model.setStations(fixtureStations(), "Codigo", "Nome");
    QIdentityProxyModel proxy;
    proxy.setSourceModel(&model);
    const StationMapLoad load = createStationMap(nullptr);
    QVERIFY2(load.map, qPrintable(load.failure));
    std::unique_ptr<QWidget> owner(load.map->widget());
    StationMap& map = *load.map;
    owner->resize(640, 480);
    if (throughProxy)
        map.setStations(&proxy, nullptr, nullptr, StationTableModel::mapRoles);
    else
        map.setStations(&model, nullptr, &model, StationTableModel::mapRoles);
    owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
    // The view is fitted to the stations, so all twelve with a place are on screen.
    QTRY_COMPARE(map.drawnCount(), 12);
    QCOMPARE(map.missingCount(), 4);
    auto* label = owner->findChild<QLabel*>(QStringLiteral("m_label_map_missing"));
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), missing);
    for (int row = 12; row < 16; ++row) {
        QPoint at;
        QVERIFY2(!map.stationPosition(row, at), qPrintable(QString::number(row)));
    }
    // A search that leaves only stations with a place: nothing is counted missing.
    model.setSearch(QStringLiteral("posto"));
    QTRY_COMPARE(map.missingCount(), 0); // read on the next turn, drawn on the next frame
    QTRY_COMPARE(map.drawnCount(), 12);
    QVERIFY(!label->isVisible());
    model.setSearch(QStringLiteral("posto 1"));
    QTRY_COMPARE(map.drawnCount(), 3); // POSTO 1, 10, 11
    // A tick shows: the dot takes the ticked colour.
    QPoint at;
    QVERIFY(map.stationPosition(0, at));
    const QColor unticked = colourAt(&map, at);
    model.setRowsTicked({0}, true);
    QTRY_VERIFY(colourAt(&map, at) != unticked);
    QTRY_VERIFY(map.isComplete());
    QVERIFY(loadTranslationPackage(QStringLiteral("en_US")));
}

void TestStationMap::openMap() {
    m_wizard = showWizard(&m_set);
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard));
    DRIVE(goToStations(m_wizard));
    if (!mapButton(m_wizard)->isChecked())
        DRIVE(click(mapButton(m_wizard)));
    QVERIFY(stationMap(m_wizard));
    QTRY_VERIFY(stationMap(m_wizard)->widget()->isVisible());
    QTRY_VERIFY(stationMap(m_wizard)->drawnCount() > 0);
    // Where the dots are once the window has grown for the map and the theme is loaded.
    QTest::qWait(100);
    QTRY_VERIFY(stationMap(m_wizard)->isComplete());
}

QStringList TestStationMap::tickedCodes() const {
    QStringList codes;
    QAbstractItemModel* model = stationTable(m_wizard)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            codes << model->index(row, 1).data().toString();
    }
    codes.sort();
    return codes;
}

void TestStationMap::clickAndAreaTickInTheWizard() {
    DRIVE(openMap());
    StationMap* map = stationMap(m_wizard);
    QWidget* surface = map->surface();
    QAbstractItemModel* model = stationTable(m_wizard)->model();
    QCOMPARE(map->missingCount(), 0);
    QCOMPARE(map->drawnCount(), model->rowCount());

    // Shift+drag over the left half ticks exactly the stations drawn there.
    const QRect area(QPoint(1, 1), QPoint(surface->width() / 2, surface->height() - 2));
    QStringList inside;
    for (int row = 0; row < model->rowCount(); ++row) {
        QPoint at;
        if (map->stationPosition(row, at) && area.contains(at))
            inside << model->index(row, 1).data().toString();
    }
    inside.sort();
    QVERIFY(!inside.isEmpty());
    QVERIFY(inside.size() < model->rowCount());
    QTest::mousePress(surface, Qt::LeftButton, Qt::ShiftModifier, area.topLeft());
    QTest::mouseMove(surface, area.center());
    QTest::mouseMove(surface, area.bottomRight());
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::ShiftModifier, area.bottomRight());
    QCOMPARE(tickedCodes(), inside);
    QVERIFY(nextButton(m_wizard)->isEnabled());
    QCOMPARE(child<QLabel>(m_wizard, "m_label_count")->text(),
             QStringLiteral("%1 ticked, %2 shown").arg(inside.size()).arg(model->rowCount()));

    // Ctrl+Shift+drag over the same area unticks them again.
    QTest::mousePress(surface, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, area.topLeft());
    QTest::mouseMove(surface, area.bottomRight());
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, area.bottomRight());
    QVERIFY(tickedCodes().isEmpty());
    QVERIFY(!nextButton(m_wizard)->isEnabled());

    // A click ticks one station, a second click unticks it; the dot shows which.
    int row = -1;
    QPoint at;
    for (int candidate = 0; candidate < model->rowCount() && row < 0; ++candidate) {
        if (map->stationPosition(candidate, at) && surface->rect().adjusted(10, 10, -10, -10).contains(at))
            row = candidate;
    }
    QVERIFY(row >= 0);
    const QString code = model->index(row, 1).data().toString();
    const QColor untickedDot = colourAt(map, at);
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(tickedCodes(), QStringList{code});
    QTRY_VERIFY(colourAt(map, at) != untickedDot);
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(tickedCodes().isEmpty());

    // What the map ticked goes on to the download.
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, at);
    DRIVE(click(nextButton(m_wizard)));
    QTRY_VERIFY(servicesPage(m_wizard)->isVisible());
    delete m_wizard;
}

void TestStationMap::hoverSelectionAndDoubleClick() {
    DRIVE(openMap());
    StationMap* map = stationMap(m_wizard);
    QWidget* surface = map->surface();
    QTableView* table = stationTable(m_wizard);
    QAbstractItemModel* model = table->model();

    // Pick the last row with a dot well inside the map, above the scale bar's band at the foot: the
    // table must scroll to find it.
    int row = -1;
    QPoint at;
    for (int candidate = model->rowCount() - 1; candidate >= 0 && row < 0; --candidate) {
        if (map->stationPosition(candidate, at) && surface->rect().adjusted(10, 10, -10, -60).contains(at))
            row = candidate;
    }
    QVERIFY(row >= 0);
    const QString code = model->index(row, 1).data().toString();
    const QString name = model->index(row, 2).data().toString();

    pointerMove(surface, at); // reaches the map even under another test's window
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), code + QStringLiteral(" – ") + name);

    // A row selected in the table is ringed on the map.
    const QColor before = colourAt(map, at + QPoint(5, 0));
    table->selectRow(row);
    QTRY_VERIFY(colourAt(map, at + QPoint(5, 0)) != before);
    table->clearSelection();

    // Double-clicking a dot brings its row into the table, selected, without changing its tick.
    table->scrollToTop();
    QTest::mouseDClick(surface, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(tickedCodes().isEmpty());
    const QModelIndexList selected = table->selectionModel()->selectedRows(1);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().data().toString(), code);
    QVERIFY(table->viewport()->rect().contains(table->visualRect(selected.first()).center()));
    delete m_wizard;
}

void TestStationMap::shownStateIsRemembered() {
    DRIVE(openMap());
    delete m_wizard;
    // Shown last time: shown at once.
    m_wizard = showWizard(&m_set);
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard));
    DRIVE(goToStations(m_wizard));
    QVERIFY(mapButton(m_wizard)->isChecked());
    QTRY_VERIFY(stationMap(m_wizard) && stationMap(m_wizard)->widget()->isVisible());
    QCOMPARE(mapButton(m_wizard)->text(), QStringLiteral("Map"));
    DRIVE(click(mapButton(m_wizard)));
    QVERIFY(!stationMap(m_wizard)->widget()->isVisible());
    delete m_wizard;
    // Hidden last time: not even made.
    m_wizard = showWizard(&m_set);
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard));
    DRIVE(goToStations(m_wizard));
    QVERIFY(!mapButton(m_wizard)->isChecked());
    QVERIFY(!stationMap(m_wizard));
    delete m_wizard;
}

// The scale bar stands on an opaque ground in its grey frame: no land, sea or place name shows
// through it, only its own black-on-white figures (grey where their edges are smoothed).
void TestStationMap::scaleBarHidesTheMapBeneath() {
    DRIVE(openMap());
    const QImage image = stationMap(m_wizard)->surface()->grab().toImage();
    const QColor frame(160, 160, 160);
    // The frame's top and bottom edges: long runs of its grey in the lower left, where the bar
    // stands. Single pixels of that grey on smoothed coasts or rivers are no edge.
    QRect box;
    for (int y = image.height() / 2; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width() * 3 / 4; ++x) {
            run = image.pixelColor(x, y) == frame ? run + 1 : 0;
            if (run == 100)
                box |= QRect(x - run + 1, y, run, 1);
            else if (run > 100)
                box |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(box.width() > 100 && box.height() > 20,
             qPrintable(QStringLiteral("frame %1x%2").arg(box.width()).arg(box.height())));
    int white = 0;
    const QRect inside = box.adjusted(2, 2, -2, -2);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            QVERIFY2(std::abs(colour.red() - colour.green()) <= 8 &&
                         std::abs(colour.green() - colour.blue()) <= 8,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(colour.name()).arg(x).arg(y)));
            white += colour == Qt::white;
        }
    }
    QVERIFY(white > inside.width() * inside.height() / 2);
}

// As a first start meets it with the map remembered as shown: the table beside the map shows every
// name whole; a divider the user moves stays where it was left, the next time too.
void TestStationMap::tableBesideTheMapShowsNamesAndKeepsItsWidth() {
    QTemporaryDir settingsFolder;
    UserSettings::setFile(settingsFolder.filePath(QStringLiteral("orvalis.conf")));
    const auto restore = qScopeGuard(
        [this] { UserSettings::setFile(m_settingsFolder->filePath(QStringLiteral("orvalis.conf"))); });
    UserSettings().setStationMapShown(true);
    m_wizard = showWizard(&m_set);
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard));
    DRIVE(goToStations(m_wizard));
    QTRY_VERIFY(stationMap(m_wizard) && stationMap(m_wizard)->widget()->isVisible());
    QTest::qWait(100); // the window grows for the map on the next turn
    QTableView* table = stationTable(m_wizard);
    QHeaderView* header = table->horizontalHeader();
    const int name = 2;
    // What is cut, if anything.
    const auto namesCut = [&] {
        const int right = header->sectionViewportPosition(name) + header->sectionSize(name);
        if (right > table->viewport()->width())
            return QStringLiteral("names end at %1 of %2 px; window %3, panes %4 %5, columns %6 %7 %8 %9")
                .arg(right)
                .arg(table->viewport()->width())
                .arg(m_wizard->width())
                .arg(child<QSplitter>(m_wizard, "m_splitter_stations")->sizes().value(0))
                .arg(child<QSplitter>(m_wizard, "m_splitter_stations")->sizes().value(1))
                .arg(header->sectionSize(0))
                .arg(header->sectionSize(1))
                .arg(header->sectionSize(2))
                .arg(table->verticalScrollBar()->width());
        for (const QString& text : shownColumn(table, name)) {
            if (table->fontMetrics().horizontalAdvance(text) + 6 > header->sectionSize(name))
                return QStringLiteral("%1 needs %2 px, has %3")
                    .arg(text)
                    .arg(table->fontMetrics().horizontalAdvance(text) + 6)
                    .arg(header->sectionSize(name));
        }
        return QString();
    };
    QTRY_COMPARE(namesCut(), QString());
    QVERIFY(stationMap(m_wizard)->widget()->width() >= 240);

    auto* splitter = child<QSplitter>(m_wizard, "m_splitter_stations");
    const int before = splitter->sizes().value(0);
    QSplitterHandle* handle = splitter->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    pointerMove(handle, grip + QPoint(60, 0), Qt::LeftButton);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(60, 0));
    const int moved = splitter->sizes().value(0);
    QVERIFY2(moved > before + 30, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(moved)));
    QCOMPARE(namesCut(), QString());
    delete m_wizard;
    QCOMPARE(UserSettings().stationTableWidth(), moved);

    m_wizard = showWizard(&m_set);
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard));
    DRIVE(goToStations(m_wizard));
    QTRY_VERIFY(stationMap(m_wizard) && stationMap(m_wizard)->widget()->isVisible());
    splitter = child<QSplitter>(m_wizard, "m_splitter_stations");
    QTRY_COMPARE(splitter->sizes().value(0), moved);
    delete m_wizard;
}

void TestStationMap::sandboxIsOffOnlyForRoot() {
    // Chromium refuses root with its sandbox; everyone else keeps it. The tests start as the
    // program does (prepareWebEngine).
    QCOMPARE(qgetenv("QTWEBENGINE_DISABLE_SANDBOX") == "1", geteuid() == 0);
}

void TestStationMap::startNeedsAreChecked() {
    // A program that did not prepare QtWebEngine gets no map but the reason.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
    StationMapLoad load = createStationMap(nullptr);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
    QVERIFY(!load.map);
    QVERIFY(load.installed);
    QVERIFY2(load.failure.contains(QStringLiteral("Qt::AA_ShareOpenGLContexts")), qPrintable(load.failure));
    if (geteuid() == 0) {
        const QByteArray sandbox = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        load = createStationMap(nullptr);
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", sandbox);
        QVERIFY(!load.map);
        QVERIFY2(load.failure.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")),
                 qPrintable(load.failure));
    }
}

void TestStationMap::browserFilesStayOutOfTheDataFolder() {
    // Every map made so far has brought QtWebEngine up: nothing of it under the user's data folder.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(data.startsWith(m_settingsFolder->path()));
    QVERIFY(!QFileInfo::exists(data + QStringLiteral("/QtWebEngine")));
}

QTEST_MAIN(TestStationMap)
#include "tst_stationmap.moc"
