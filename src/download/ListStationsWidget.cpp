/*
 * Runs the station step: asks the service for the stations that match the filters, builds their
 * table on another thread, and hands the ticked ones to the next step. The path is enterStep,
 * requestStations, the listener, onStationsAnswered on a worker, then onStationsReceived and
 * replaceTable back on the page's thread. Each list gets a new model that takes the place of the
 * last, so the view, the map pane and the tick connection are attached again every time. The flag
 * m_listShown tells a received list from an empty one, and leaveStep relies on it to decide
 * whether to change the shared selection.
 */
#include "download/ListStationsWidget.h"
#include "ui_ListStationsWidget.h"

#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "download/StationMapPane.h"
#include "model/WebServiceSet.h"
#include "net/Answer.h"
#include "settings/UserSettings.h"
#include "stations/StationExport.h"
#include "widgets/FolderDialog.h"
#include "wizard/WebServiceSetupWidget.h"

#include <QHeaderView>
#include <QMenu>
#include <QMovie>
#include <QSaveFile>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <unordered_set>

// A whole table built away from the page.
struct ListStationsWidget::StationTable {
    // Owned here until replaceTable releases it to the page. A table that is not shown frees its
    // model with itself.
    std::unique_ptr<StationTableModel> model;
    Failure failure;
};

void ListStationsWidgetListener::onRequestStarted(WebServiceInfo*) {
    m_page->disableNext();
}

void ListStationsWidgetListener::onRequestFinished(WebServiceInfo* info, WebServiceResponse* response) {
    // requestStations and leaveStep empty the pool, so a response that is no longer in it belongs
    // to a request the page has given up, and is ignored.
    if (!m_page->m_responses.contains(response))
        return;
    const Failure failure = listReplyFailure(info, *response);
    if (failure.failed())
        m_page->showFailure(failure);
    else
        m_page->onStationsAnswered(response);
    // Released last: onStationsAnswered has moved the body out by now, so the parsing that is
    // still running does not need the response.
    m_page->m_responses.release(response);
}

ListStationsWidget::ListStationsWidget(WebServiceSet* set, RecordList* selectedStations,
                                       ParameterMap* filterValues, WebServiceSetupWidget* wizard)
    : WebServiceSetupChildWidget(wizard)
    , m_filterValues(filterValues)
    , m_selectedStations(selectedStations)
    , m_set(set)
    , m_wizard(wizard)
    , m_ui(new Ui::ListStationsWidget) {
    m_ui->setupUi(this);

    m_wizard->setNextEnabled(false);

    m_listener = std::make_unique<ListStationsWidgetListener>(this);
    m_loadingMovie = std::make_unique<QMovie>(QStringLiteral(":/image/icon_loading.gif"));

    setWindowTitle(QString());
    m_ui->m_label_status->clear();
    m_ui->m_label_select_all->setText(translate(view::CONTEXT, view::LIST_STATIONS_LINK_SELECT_ALL));
    m_ui->m_label_unselect_all->setText(translate(view::CONTEXT, view::LIST_STATIONS_LINK_UNSELECT_ALL));
    connect(m_ui->m_label_select_all, &QPushButton::clicked, this, &ListStationsWidget::onClickSelectAll);
    connect(m_ui->m_label_unselect_all, &QPushButton::clicked, this, &ListStationsWidget::onClickUnselectAll);
    // A failed request leaves its reason and a link to ask again in the status line, which wraps
    // rather than widen the page.
    m_ui->m_label_status->setWordWrap(true);
    QSizePolicy statusPolicy = m_ui->m_label_status->sizePolicy();
    statusPolicy.setHorizontalStretch(1);
    m_ui->m_label_status->setSizePolicy(statusPolicy);
    m_ui->m_label_status->setTextFormat(Qt::AutoText);
    m_ui->m_label_status->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(m_ui->m_label_status, &QLabel::linkActivated, this, &ListStationsWidget::onClickRetry);

    QLineEdit* search = m_ui->m_line_edit_search;
    search->setPlaceholderText(translate(view::CONTEXT, view::LIST_STATIONS_SEARCH_PLACEHOLDER));
    // The placeholder is short, to fit the field at the window's first size in every language (a minimum
    // width would widen the page where the row is full); the tool tip says it in full.
    search->setToolTip(translate(view::CONTEXT, view::LIST_STATIONS_SEARCH_TOOLTIP));
    // The search only changes which rows are shown, so the count is brought up to date but the
    // Next button is left alone.
    connect(m_ui->m_line_edit_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_model->setSearch(text);
        updateCount();
    });
    m_ui->m_button_export->setText(
        withSuffix(translate(view::CONTEXT, view::LIST_STATIONS_EXPORT_BUTTON), "..."));
    auto* exportMenu = new QMenu(m_ui->m_button_export);
    QAction* exportShown =
        exportMenu->addAction(withSuffix(translate(view::CONTEXT, view::LIST_STATIONS_EXPORT_SHOWN), "..."));
    exportShown->setObjectName(QStringLiteral("m_action_export_shown"));
    QAction* exportTicked =
        exportMenu->addAction(withSuffix(translate(view::CONTEXT, view::LIST_STATIONS_EXPORT_TICKED), "..."));
    exportTicked->setObjectName(QStringLiteral("m_action_export_ticked"));
    connect(exportShown, &QAction::triggered, this, [this] { exportStations(false); });
    connect(exportTicked, &QAction::triggered, this, [this] { exportStations(true); });
    m_ui->m_button_export->setMenu(exportMenu);

    m_ui->m_button_map->setText(translate(view::CONTEXT, view::LIST_STATIONS_MAP_BUTTON));
    m_mapPane = new StationMapPane(this, m_ui->m_splitter_stations, m_ui->m_table_view,
                                   m_ui->m_label_map_unavailable, [this] { return tableContentWidth(); });
    connect(m_ui->m_button_map, &QToolButton::toggled, this, [this](bool shown) {
        if (!m_mapPane->show(shown)) {
            // Unchecking the button would run this handler again and store the map as hidden. With
            // the signals blocked, the remembered choice stays as it was when the map could not be
            // shown.
            const QSignalBlocker still(m_ui->m_button_map);
            m_ui->m_button_map->setChecked(false);
            return;
        }
        UserSettings().setStationMapShown(shown);
    });

    // An empty model stands in until the first list comes, so m_model can be used from here on
    // without a null check.
    m_model = new StationTableModel(tableColumns(), this);
    connect(m_model, &StationTableModel::ticksChangedSignal, this, &ListStationsWidget::onTicksChanged);
    QHeaderView* header = m_ui->m_table_view->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::customContextMenuRequested, this, &ListStationsWidget::showColumnMenu);
    // Rows come in the service's order; no column is sorted until the user asks.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    m_ui->m_table_view->setModel(m_model);
    m_mapPane->setModel(m_model);
    // Column widths measured on the first few hundred rows: every row would hold up large lists.
    header->setResizeContentsPrecision(500);
    // The viewport is watched rather than the page because its width is what the columns share,
    // and that also changes when a scroll bar appears or the map takes room.
    m_ui->m_table_view->viewport()->installEventFilter(this);
    // The name column is left out so that the user can drag it: fitting it in answer to its own
    // resize would undo the drag at once. The dragged width lasts until another column or the
    // viewport changes size.
    connect(header, &QHeaderView::sectionResized, this, [this](int section) {
        if (section != nameColumn())
            fitNameColumn();
    });
    applyColumnChoice();
    updateCount();
    // Comes last because checking the button runs the toggled handler above, which needs the map
    // pane to have its model and the columns their widths.
    m_ui->m_button_map->setChecked(UserSettings().stationMapShown());
}

bool ListStationsWidget::hasHeightForWidth() const {
    return false;
}

// The resize is only observed: the event goes on to the base class, so the view still handles it.
bool ListStationsWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->m_table_view->viewport() && event->type() == QEvent::Resize)
        fitNameColumn();
    return WebServiceSetupChildWidget::eventFilter(watched, event);
}

// Table column 0 holds the ticks, so entry n of the model's columns is table column n + 1: a name
// field at index 1 gives 2. The result is -1 when no column carries the name field.
int ListStationsWidget::nameColumn() const {
    const auto& columns = m_model->columns();
    for (size_t column = 0; column < columns.size(); ++column) {
        if (columns[column].field == m_set->listInfo()->nameField())
            return int(column) + 1;
    }
    return -1;
}

// The other columns are sized first, as the name takes what they leave. Each of those resizes
// already fits the name through sectionResized, still with the old m_nameWidth, so the closing
// call settles it with the new one.
void ListStationsWidget::sizeColumns() {
    QTableView* table = m_ui->m_table_view;
    const int name = nameColumn();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (column != name && !table->isColumnHidden(column))
            table->resizeColumnToContents(column);
    }
    if (name > 0) {
        // Before the stations come, room for a name of a usual length.
        const int usual = table->fontMetrics().horizontalAdvance(QString(24, QLatin1Char('N')));
        // QTableView hides what QAbstractItemView offers.
        const QAbstractItemView* view = table;
        // The header's own hint is a lower bound, so the caption is not cut off when all the names
        // are short.
        m_nameWidth = std::max(m_model->rowCount() > 0 ? view->sizeHintForColumn(name) : usual,
                               table->horizontalHeader()->sectionSizeHint(name));
    }
    fitNameColumn();
}

void ListStationsWidget::fitNameColumn() {
    QHeaderView* header = m_ui->m_table_view->horizontalHeader();
    const int name = nameColumn();
    if (name < 0 || header->isSectionHidden(name))
        return;
    int others = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (column != name && !header->isSectionHidden(column))
            others += header->sectionSize(column);
    }
    // With m_nameWidth 200 and 250 taken by the others, a viewport of 600 gives the name 350. A
    // viewport of 400 would leave 150, so the name keeps its 200 and the table scrolls sideways.
    const int width = std::max(m_nameWidth, m_ui->m_table_view->viewport()->width() - others);
    if (header->sectionSize(name) != width)
        header->resizeSection(name, width);
}

// Counts m_nameWidth for the name, not its current section width, which may be stretched to fill
// the viewport. Otherwise a wide window would report its own width as the width needed. The scroll
// bar is counted even while it is hidden.
int ListStationsWidget::tableContentWidth() const {
    const QTableView* table = m_ui->m_table_view;
    const QHeaderView* header = table->horizontalHeader();
    const int name = nameColumn();
    int width = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
    if (!table->verticalHeader()->isHidden())
        width += table->verticalHeader()->sizeHint().width();
    for (int column = 0; column < header->count(); ++column) {
        if (!header->isSectionHidden(column))
            width += column == name ? m_nameWidth : header->sectionSize(column);
    }
    return width;
}

std::vector<StationTableModel::Column> ListStationsWidget::tableColumns() const {
    const WebServiceListInfo* listInfo = m_set->listInfo();
    const auto captions = listInfo->columnCaptions();
    std::vector<StationTableModel::Column> columns;
    for (const std::string& field : listInfo->requiredFieldNames()) {
        std::string key;
        // A required field without a caption key still gets its column, with an empty caption. The
        // closing false marks it as not optional; the details below pass true and can be hidden.
        columns.push_back(
            {field, findValue(captions, field, key) ? translate(m_set->translationContext(), key) : QString(),
             StationDetail::Kind::Text, false});
    }
    for (const StationDetail& detail : listInfo->details())
        columns.push_back(
            {detail.field, translate(m_set->translationContext(), detail.captionKey), detail.kind, true});
    return columns;
}

void ListStationsWidget::applyColumnChoice() {
    const QStringList chosen = UserSettings().stationColumns();
    QHeaderView* header = m_ui->m_table_view->horizontalHeader();
    const auto& columns = m_model->columns();
    for (size_t column = 0; column < columns.size(); ++column) {
        // A detail the user chose is shown only if this list has values for it. When it has none,
        // the column is hidden but the stored choice stays, so it returns with a list that does
        // have them. Column 0, the ticks, is not touched here.
        const bool shown =
            !columns[column].optional ||
            (m_model->hasValues(column) && chosen.contains(QString::fromStdString(columns[column].field)));
        header->setSectionHidden(int(column) + 1, !shown);
    }
    sizeColumns();
}

void ListStationsWidget::showColumnMenu(const QPoint& position) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("m_menu_columns"));
    QStringList chosen = UserSettings().stationColumns();
    const auto& columns = m_model->columns();
    for (size_t column = 0; column < columns.size(); ++column) {
        if (!columns[column].optional || !m_model->hasValues(column))
            continue;
        const QString field = QString::fromStdString(columns[column].field);
        QAction* action = menu.addAction(columns[column].caption);
        action->setCheckable(true);
        action->setChecked(chosen.contains(field));
        connect(action, &QAction::toggled, this, [this, field](bool shown) {
            // The stored list is read again at the moment of the change. Removing the field before
            // adding it keeps it from being listed twice, and a newly shown field goes to the end.
            UserSettings settings;
            QStringList fields = settings.stationColumns();
            fields.removeAll(field);
            if (shown)
                fields << field;
            settings.setStationColumns(fields);
            applyColumnChoice();
        });
    }
    // exec() returns only when the menu closes, so the local menu outlives its use. With no
    // optional column to offer, nothing opens.
    if (!menu.isEmpty())
        menu.exec(m_ui->m_table_view->horizontalHeader()->mapToGlobal(position));
}

ListStationsWidget::~ListStationsWidget() {
    // The listener is declared after the requester and so is destroyed before it. Requests are
    // cancelled here while both still exist, as they hold a plain pointer to the listener.
    m_requester.cancelAll();
}

void ListStationsWidget::clearTable() {
    auto empty = std::make_shared<StationTable>();
    empty->model = std::make_unique<StationTableModel>(tableColumns());
    replaceTable(std::move(empty));
}

void ListStationsWidget::replaceTable(std::shared_ptr<StationTable> table) {
    // Cleared for every replacement, the empty one included; onStationsReceived sets it again
    // after this call.
    m_listShown = false;
    std::unique_ptr<StationTableModel> old(m_model);
    m_model = table->model.release();
    m_model->setParent(this);
    connect(m_model, &StationTableModel::ticksChangedSignal, this, &ListStationsWidget::onTicksChanged);
    // A new list shows in the service's order, as the first one did.
    m_ui->m_table_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    QItemSelectionModel* oldSelection = m_ui->m_table_view->selectionModel();
    m_ui->m_table_view->setModel(m_model);
    delete oldSelection; // the view does not free it
    m_mapPane->setModel(m_model);
    // The new model knows nothing of the text in the search field, so it is applied here, before
    // the count is written.
    m_model->setSearch(m_ui->m_line_edit_search->text());
    applyColumnChoice();
    updateCount();
    // The names came with the stations.
    m_mapPane->fitTable();

    // Freeing tens of thousands of stations takes longer than a frame.
    old->disconnect(this);
    // A QObject with a parent cannot change threads, and the move must be made from the thread the
    // object lives in, so both steps come before the work starts. Bound to no thread, the model
    // can then be deleted by a worker.
    old->setParent(nullptr);
    old->moveToThread(nullptr);
    m_work.start([old = std::shared_ptr<StationTableModel>(std::move(old))]() mutable {
        old.reset();
        return BackgroundWork::Finish();
    });
}

void ListStationsWidget::showLoadingState() {
    m_ui->m_table_view->setEnabled(false);
    m_wizard->setNextEnabled(false);
    m_ui->m_label_status->show();
    m_ui->m_label_status->setText(
        withSuffix(translate(view::CONTEXT, view::LIST_STATIONS_LOADING_ACTION), "..."));
    m_ui->m_label_status->setMovie(m_loadingMovie.get());
    m_loadingMovie->start();
}

void ListStationsWidget::enterStep() {
    clearTable();
    // Waits for the next turn of the event loop, after enterStep has returned. The pane is the
    // timer's context, so the call is dropped if the pane is destroyed first.
    requestStations();
    // A map remembered as shown comes with the step.
    QTimer::singleShot(0, m_mapPane, &StationMapPane::growWindow);
}

void ListStationsWidget::requestStations() {
    // An answer to an earlier request must not fill the table of this one.
    m_requester.cancelAll();
    // Three stages are stopped in turn: requests on their way, responses the listener would still
    // accept, and tables being built from an answer that has already come.
    m_responses.clear();
    m_work.dropAll();

    showLoadingState();

    WebServiceListInfo* listInfo = m_set->listInfo();
    WebServiceResponse* response = m_responses.create();
    const auto names = listInfo->requestParameterNames();
    bool sent;
    if (names.empty()) {
        sent = m_requester.request(listInfo, response, m_listener.get(), nullptr);
    } else {
        ParameterMap parameters;
        for (const std::string& name : names) {
            std::string value;
            // The user's filter value goes first, then the list's default. If a parameter has
            // neither, nothing is sent, and the response created above is given back because no
            // answer will come to release it.
            if (!findValue(*m_filterValues, name, value) && !listInfo->defaultParameter(name, value)) {
                m_responses.release(response);
                showFailure(Failure::of(FailureCause::NotSent));
                return;
            }
            parameters[name] = value;
        }
        sent = m_requester.request(listInfo, response, m_listener.get(), &parameters);
    }
    if (!sent) {
        m_responses.release(response);
        showFailure(Failure::of(FailureCause::NotSent));
    }
}

void ListStationsWidget::leaveStep() {
    m_requester.cancelAll();
    m_responses.clear();
    m_work.dropAll();

    // Left before the list came (or with it failed): the stations handed on last time still stand.
    if (!m_listShown) {
        clearTable();
        return;
    }
    // Handed on in the table's current order, which is what the user saw; ticked stations the
    // search hides are still wanted.
    // Entering the step again asks for a fresh list, so the stations move on instead of being copied.
    // The stations handed on last time go on the thread pool too, like a replaced table.
    auto previous = std::make_shared<RecordList>(m_model->takeTickedStations());
    // The swap fills the shared container in place, as other steps hold the same pointer. If A and
    // B were handed on last time and A and D are ticked now, the container ends with A and D, and
    // "previous" holds the old A and B to be freed.
    previous->swap(*m_selectedStations);
    m_work.start([previous = std::move(previous)]() mutable {
        previous.reset();
        return BackgroundWork::Finish();
    });
    // The ticked stations have been moved out of the model, so it must not stay in view.
    clearTable();
}

void ListStationsWidget::disableNext() {
    m_wizard->setNextEnabled(false);
}

void ListStationsWidget::onStationsAnswered(WebServiceResponse* response) {
    // Everything the work reads belongs to the set, which outlives the page, or is its own copy.
    const WebServiceListInfo* listInfo = m_set->listInfo();
    QThread* pageThread = thread();
    // The stations handed on last time come back ticked where the new list still has them.
    std::unordered_set<std::string> ticked;
    // Stations are matched by code alone; one without a code cannot be recognised in the new list
    // and is passed over.
    for (const Record& station : *m_selectedStations) {
        const auto code = station.find(listInfo->codeField());
        if (code != station.end())
            ticked.insert(code->second);
    }
    // The captions are translated and the ticked codes collected here, on the page's thread; the
    // worker gets its own copies. The body is moved, not copied, as the listener releases the
    // response right after this call.
    m_work.start([listInfo, pageThread, columns = tableColumns(), ticked = std::move(ticked),
                  body = std::make_shared<std::string>(std::move(response->body)), this]() mutable {
        auto table = std::make_shared<StationTable>();
        Answer answer = readAnswer(listInfo, *body);
        body.reset(); // the answer's bytes go before the table's keys come
        table->failure = answer.failure;
        auto model = std::make_unique<StationTableModel>(std::move(columns));
        model->setStations(std::move(answer.records), listInfo->codeField(), listInfo->nameField());
        // Ticks are set by code, so the stations have to be in the model first.
        model->tickCodes(ticked);
        // Only the thread that owns the model can give it away, so this is done on the worker.
        // Without it the page could not become the model's parent in replaceTable.
        model->moveToThread(pageThread);
        table->model = std::move(model);
        return [this, table] { onStationsReceived(table); };
    });
}

void ListStationsWidget::onStationsReceived(const std::shared_ptr<StationTable>& table) {
    if (table->failure.failed()) {
        showFailure(table->failure);
        return;
    }
    m_loadingMovie->stop();
    m_ui->m_label_status->setMovie(nullptr);
    // An empty list does not replace the table, so m_listShown stays false and leaving the step
    // keeps the stations handed on before.
    if (table->model->stationCount() == 0) {
        m_ui->m_table_view->setEnabled(false);
        m_wizard->setNextEnabled(false);
        m_ui->m_label_status->show();
        m_ui->m_label_status->setText(
            withSuffix(translate(view::CONTEXT, view::LIST_STATIONS_NO_REGISTERS_FOUND_ACTION), "."));
        return;
    }
    replaceTable(table);
    // Set after replaceTable, which clears it.
    m_listShown = true;
    m_ui->m_table_view->setEnabled(true);
    m_ui->m_label_status->hide();
    // Stations ticked again from the last visit enable Next at once, without a click.
    updateNext();
}

void ListStationsWidget::showFailure(const Failure& failure) {
    m_ui->m_table_view->setEnabled(false);
    m_wizard->setNextEnabled(false);
    m_loadingMovie->stop();
    m_ui->m_label_status->setMovie(nullptr);
    m_ui->m_label_status->show();
    const QString reason = translate(view::CONTEXT, view::LIST_STATIONS_LOAD_FAILED_ACTION) +
                           QStringLiteral(": ") + failure.text() + QStringLiteral(".");
    // The link is kept on one line.
    const QString link = translate(view::CONTEXT, view::LIST_RETRY_LINK)
                             .toHtmlEscaped()
                             .replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    // The reason is escaped so that a "<" in it shows as text beside the real link. The link's
    // target is only a marker: activating it calls onClickRetry, which asks for the stations
    // again.
    m_ui->m_label_status->setText(reason.toHtmlEscaped() + QStringLiteral(" <a href=\"retry\">") + link +
                                  QStringLiteral("</a>"));
}

void ListStationsWidget::onClickRetry() {
    requestStations();
}

void ListStationsWidget::onTicksChanged() {
    updateNext();
    updateCount();
}

void ListStationsWidget::setAllChecked(bool checked) {
    m_model->setShownTicked(checked);
}

void ListStationsWidget::onClickSelectAll() {
    setAllChecked(true);
}

void ListStationsWidget::onClickUnselectAll() {
    setAllChecked(false);
}

void ListStationsWidget::updateNext() {
    m_wizard->setNextEnabled(m_model->tickedCount() > 0);
}

// Ticked stations that the search hides still count, so the first number can exceed the second, as
// with 12 ticked and 3 shown.
void ListStationsWidget::updateCount() {
    m_ui->m_label_count->setText(
        translate(view::CONTEXT, view::LIST_STATIONS_COUNT_TICKED, int(m_model->tickedCount())) +
        QStringLiteral(", ") +
        translate(view::CONTEXT, view::LIST_STATIONS_COUNT_SHOWN, int(m_model->shownCount())));
    // A longer count takes its room at once, not a turn later.
    if (layout())
        layout()->activate();
}

void ListStationsWidget::exportStations(bool tickedOnly) {
    const QString csvFilter =
        translate(view::CONTEXT, view::LIST_STATIONS_EXPORT_CSV_FILTER) + QStringLiteral(" (*.csv)");
    const QString geoJsonFilter =
        translate(view::CONTEXT, view::LIST_STATIONS_EXPORT_GEOJSON_FILTER) + QStringLiteral(" (*.geojson)");
    QString chosenFilter = csvFilter;
    QString path = FolderDialog::getSaveFileName(
        this, translate(view::CONTEXT, view::LIST_STATIONS_EXPORT_TITLE), UserSettings().outputFolder(),
        csvFilter + QStringLiteral(";;") + geoJsonFilter, &chosenFilter);
    if (path.isEmpty())
        return;
    // A known ending wins over the chosen filter: "a.csv" is written as CSV even under the GeoJSON
    // filter, and "a.json" as GeoJSON under the CSV one. For any other name, such as "a" or
    // "a.txt", the filter decides.
    const bool geoJson =
        path.endsWith(QStringLiteral(".geojson"), Qt::CaseInsensitive) ||
        path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) ||
        (chosenFilter == geoJsonFilter && !path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive));
    // Only a dot after the last slash counts as an ending. In "/data.v2/stations" the last dot is
    // at 5 and the last slash at 8, so the ending is added; "/data/stations.v2" is kept as it is.
    if (!path.contains(QLatin1Char('.')) ||
        path.lastIndexOf(QLatin1Char('.')) < path.lastIndexOf(QLatin1Char('/')))
        path += geoJson ? QStringLiteral(".geojson") : QStringLiteral(".csv");
    const std::vector<const Record*> stations =
        tickedOnly ? m_model->tickedStations() : m_model->shownStations();
    const WebServiceListInfo* listInfo = m_set->listInfo();
    const QByteArray bytes =
        geoJson ? stationsGeoJson(stations, listInfo->latitudeField(), listInfo->longitudeField())
                : stationsCsv(stations);
    QSaveFile file(path);
    // The bytes go to a temporary file, which commit() puts in place of the target only after a
    // full write. If a step fails, the later ones are skipped and a file already at that path
    // keeps its contents.
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    // The line was hidden when the list arrived, so it has to be shown again for the result.
    m_ui->m_label_status->show();
    m_ui->m_label_status->setText(
        written
            ? QString(translate(view::CONTEXT, view::LIST_STATIONS_EXPORT_DONE_ACTION, int(stations.size())) +
                      QStringLiteral(": ") + path)
            : QString(translate(view::CONTEXT, view::LIST_STATIONS_EXPORT_FAILED_ACTION) +
                      QStringLiteral(" ") + path + QStringLiteral(": ") + file.errorString()));
}
