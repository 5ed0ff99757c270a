#include "download/StationMapPane.h"

#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "download/StationTableModel.h"
#include "settings/UserSettings.h"
#include "stationmap/StationMap.h"
#include "stationmap/StationMapLoader.h"
#include "widgets/WindowGeometry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QSplitter>
#include <QTableView>
#include <QTimer>

namespace {

constexpr QChar nonBreakingHyphen(0x2011);

} // namespace

StationMapPane::StationMapPane(QWidget* page, QSplitter* splitter, QTableView* table, QLabel* message,
                               std::function<int()> tableWidth)
    : QObject(page)
    , m_page(page)
    , m_splitter(splitter)
    , m_table(table)
    , m_message(message)
    , m_tableWidth(std::move(tableWidth)) {
    m_message->hide();
    // Copied from the message (or selected, on X11), the package name is the one apt knows, with
    // the plain hyphen rather than the non-breaking one drawn.
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        const QString copied = clipboard->text(mode);
        if (m_message->hasSelectedText() && copied.contains(nonBreakingHyphen))
            clipboard->setText(QString(copied).replace(nonBreakingHyphen, QLatin1Char('-')), mode);
    });
    // A divider the user moved stays where it was left, the next time too; written once, not at
    // every step of the drag.
    connect(m_splitter, &QSplitter::splitterMoved, this,
            [this] { m_movedTableWidth = m_splitter->sizes().value(0); });
}

StationMapPane::~StationMapPane() {
    if (m_movedTableWidth > 0)
        UserSettings().setStationTableWidth(m_movedTableWidth);
}

void StationMapPane::split(int tableWidth) {
    // Narrower than this, the map shows too little of a state to pick stations on.
    constexpr int mapMinimum = 240;
    const int room = m_splitter->width() - m_splitter->handleWidth();
    const int table = std::min(tableWidth, std::max(room - mapMinimum, room / 2));
    m_splitter->setSizes({table, room - table});
}

bool StationMapPane::show(bool shown) {
    if (shown && !m_map) {
        const StationMapLoad load = createStationMap(m_splitter);
        if (!load.map) {
            showUnavailable(load.installed, load.failure);
            return false;
        }
        m_message->hide();
        m_stationMap = load.map;
        m_map = load.map->widget();
        m_map->setObjectName(QStringLiteral("m_station_map"));
        m_map->hide();
        m_splitter->addWidget(m_map);
        m_splitter->setStretchFactor(1, 1);
        setModel(m_model);
        m_stationMap->setRequests(
            [this](const std::vector<int>& rows, bool ticked) { m_model->setRowsTicked(rows, ticked); },
            [this](int row) { showRow(row); });
    }
    if (!m_map || m_map->isVisibleTo(m_page) == shown)
        return true;
    if (!shown) {
        // Back to the width the window had before the map came.
        m_map->hide();
        QWidget* top = m_page->window();
        if (m_growth > 0 && top->isVisible())
            top->resize(top->width() - m_growth, top->height());
        m_growth = 0;
        return true;
    }
    m_tableWidthBefore = m_table->isVisible() ? m_table->width() : 0;
    m_map->show();
    // Once the page is laid out with the map in it.
    QTimer::singleShot(0, this, &StationMapPane::growWindow);
    return true;
}

void StationMapPane::showUnavailable(bool installed, const QString& failure) {
    QString text;
    if (installed) {
        text = translate(view::CONTEXT, view::LIST_STATIONS_MAP_FAILED).arg(failure);
        qWarning("orvalis: the station map could not be loaded: %s", qUtf8Printable(failure));
    } else {
        text = withSuffix(translate(view::CONTEXT, view::LIST_STATIONS_MAP_NOT_INSTALLED), ".");
        qInfo("orvalis: the station map is not installed (package orvalis-map), none in %s",
              qUtf8Printable(stationMapPluginFolders().join(QStringLiteral(", "))));
    }
    // The package name, which the user types to install it, is never broken at its hyphen: a
    // non-breaking one is drawn instead.
    m_message->setText(text.replace(QStringLiteral("orvalis-map"),
                                    QStringLiteral("orvalis") + nonBreakingHyphen + QStringLiteral("map")));
    m_message->show();
}

void StationMapPane::setModel(StationTableModel* model) {
    m_model = model;
    if (m_stationMap)
        m_stationMap->setStations(m_model, m_table->selectionModel(), m_model, StationTableModel::mapRoles);
}

void StationMapPane::fitTable() {
    if (m_map && m_map->isVisible() && UserSettings().stationTableWidth() == 0 &&
        m_splitter->sizes().value(0) < m_tableWidth())
        split(m_tableWidth());
}

void StationMapPane::growWindow() {
    QWidget* top = m_page->window();
    if (!m_map || !m_map->isVisible() || !top->isVisible() || m_growth > 0)
        return;
    // The map comes beside the table, which keeps its width, or the width the user left it at, and
    // shows at least its names whole: the window grows instead.
    constexpr int mapWidth = 480;
    const int remembered = UserSettings().stationTableWidth();
    const int tableWidth = remembered > 0 ? remembered : std::max(m_tableWidthBefore, m_tableWidth());
    const int before = top->width();
    growWindowToFit(m_page,
                    [&] { return tableWidth + m_splitter->handleWidth() + mapWidth - m_splitter->width(); });
    m_growth = top->width() - before;
    split(tableWidth);
}

void StationMapPane::showRow(int row) {
    const QModelIndex index = m_model->index(row, 1);
    m_table->scrollTo(index, QAbstractItemView::PositionAtCenter);
    m_table->selectRow(row);
}
