#include "download/ListStationsWidget.h"
#include "ui_ListStationsWidget.h"

#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "model/WebServiceSet.h"
#include "net/Answer.h"
#include "wizard/WebServiceSetupWidget.h"

#include <QHeaderView>
#include <QMovie>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QThread>

namespace {

// Ticking thousands of rows one signal at a time keeps the window busy for seconds; this model lets
// the page change many items silently and tell the views once.
class StationTableModel : public QStandardItemModel {
public:
    explicit StationTableModel(const QStringList& headers) {
        setColumnCount(headers.size() + 1);
        setHorizontalHeaderItem(0, new QStandardItem());
        for (int column = 0; column < headers.size(); ++column)
            setHorizontalHeaderItem(column + 1, new QStandardItem(headers[column]));
    }

    template <typename Change> void changeColumnWith(int column, Change change) {
        {
            const QSignalBlocker blocker(this);
            change();
        }
        if (rowCount() > 0)
            emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::CheckStateRole});
    }
};

StationTableModel* stationModel(QStandardItemModel* model) {
    return static_cast<StationTableModel*>(model);
}

} // namespace

// A whole table built away from the page: the model with its rows and the record behind each row.
struct ListStationsWidget::StationTable {
    std::unique_ptr<QStandardItemModel> model;
    std::map<QStandardItem*, Record> rowRecords;
    Failure failure;
};

void ListStationsWidgetListener::onRequestStarted(WebServiceInfo*) {
    m_page->disableNext();
}

void ListStationsWidgetListener::onRequestFinished(WebServiceInfo* info, WebServiceResponse* response) {
    if (!m_page->m_responses.contains(response))
        return;
    const Failure failure = listReplyFailure(info, *response);
    if (failure.failed())
        m_page->showFailure(failure);
    else
        m_page->onStationsAnswered(response);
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

    m_model = new StationTableModel(columnHeaders());
    m_model->setParent(this);
    connect(m_model, &QStandardItemModel::itemChanged, this, &ListStationsWidget::onCheckChanged);
    // The view sorts through a proxy: the model's own rows never move, so its items keep finding
    // their row at once (after sorting the model itself every item lookup becomes a search).
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    // Rows come in the service's order; no column is sorted until the user asks.
    m_ui->m_table_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_ui->m_table_view->setModel(m_proxy);
}

// The translated caption of each field column, in the order of the description's fields.
QStringList ListStationsWidget::columnHeaders() const {
    const WebServiceListInfo* listInfo = m_set->listInfo();
    const auto captions = listInfo->columnCaptions();
    QStringList headers;
    for (const std::string& field : listInfo->requiredFieldNames()) {
        std::string key;
        headers << (findValue(captions, field, key) ? translate(m_set->translationContext(), key)
                                                    : QString());
    }
    return headers;
}

ListStationsWidget::~ListStationsWidget() {
    m_requester.cancelAll();
}

void ListStationsWidget::clearTable() {
    auto empty = std::make_shared<StationTable>();
    empty->model = std::make_unique<StationTableModel>(columnHeaders());
    replaceTable(std::move(empty));
}

void ListStationsWidget::replaceTable(std::shared_ptr<StationTable> table) {
    auto old = std::make_shared<StationTable>();
    old->model.reset(m_model);
    old->rowRecords.swap(m_rowRecords);
    m_tickedRecords.clear();

    m_model = table->model.release();
    m_model->setParent(this);
    m_rowRecords.swap(table->rowRecords);
    connect(m_model, &QStandardItemModel::itemChanged, this, &ListStationsWidget::onCheckChanged);
    // A new list shows in the service's order, as the first one did; sorting tens of thousands of
    // rows here would hold the window up. The header's indicator sorts the proxy through the view.
    QHeaderView* header = m_ui->m_table_view->horizontalHeader();
    if (header->sortIndicatorSection() >= 0 && header->sortIndicatorSection() < m_proxy->columnCount()) {
        m_proxy->setSourceModel(nullptr);
        header->setSortIndicator(-1, Qt::AscendingOrder);
    }
    m_proxy->setSourceModel(m_model);

    // Freeing tens of thousands of items takes longer than a frame.
    old->model->disconnect(this);
    old->model->setParent(nullptr);
    old->model->moveToThread(nullptr);
    // Moved, so that the work holds the only reference and the table goes on its thread.
    m_work.start([old = std::move(old)]() mutable {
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
    requestStations();
}

void ListStationsWidget::requestStations() {
    // An answer to an earlier request must not fill the table of this one.
    m_requester.cancelAll();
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

    // Handed on in the table's current order, which is what the user saw.
    m_selectedStations->clear();
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        QStandardItem* item = m_model->itemFromIndex(m_proxy->mapToSource(m_proxy->index(row, 0)));
        auto found = m_rowRecords.find(item);
        if (found != m_rowRecords.end() && m_tickedRecords.count(&found->second) > 0)
            m_selectedStations->push_back(found->second);
    }
}

void ListStationsWidget::disableNext() {
    m_wizard->setNextEnabled(false);
}

void ListStationsWidget::onStationsAnswered(WebServiceResponse* response) {
    // Everything the work reads belongs to the set, which outlives the page, or is its own copy.
    const WebServiceListInfo* listInfo = m_set->listInfo();
    QThread* pageThread = thread();
    m_work.start([listInfo, pageThread, headers = columnHeaders(),
                  body = std::make_shared<std::string>(std::move(response->body)), this]() mutable {
        auto table = std::make_shared<StationTable>();
        Answer answer = readAnswer(listInfo, *body);
        body.reset(); // the answer's bytes go before the table's items come
        table->failure = answer.failure;
        RecordList& records = answer.records;

        const auto fields = listInfo->requiredFieldNames();
        auto model = std::make_unique<StationTableModel>(headers);
        model->setRowCount(int(records.size()));
        for (int row = 0; row < int(records.size()); ++row) {
            Record& record = records[std::size_t(row)];
            auto* box = new QStandardItem();
            box->setCheckable(true);
            box->setEditable(false);
            model->setItem(row, 0, box);
            int column = 1;
            for (const std::string& field : fields) {
                auto value = record.find(field);
                if (value == record.end())
                    continue;
                auto* cell = new QStandardItem(QString::fromStdString(value->second));
                cell->setEditable(false);
                model->setItem(row, column++, cell);
            }
            table->rowRecords.emplace(box, std::move(record));
        }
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
    if (table->rowRecords.empty()) {
        m_ui->m_table_view->setEnabled(false);
        m_wizard->setNextEnabled(false);
        m_ui->m_label_status->show();
        m_ui->m_label_status->setText(
            withSuffix(translate(view::CONTEXT, view::LIST_STATIONS_NO_REGISTERS_FOUND_ACTION), "."));
        return;
    }
    replaceTable(table);
    m_ui->m_table_view->setEnabled(true);
    m_ui->m_label_status->hide();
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
    m_ui->m_label_status->setText(reason.toHtmlEscaped() + QStringLiteral(" <a href=\"retry\">") + link +
                                  QStringLiteral("</a>"));
}

void ListStationsWidget::onClickRetry() {
    requestStations();
}

void ListStationsWidget::onCheckChanged(QStandardItem* item) {
    auto found = m_rowRecords.find(item);
    if (found == m_rowRecords.end())
        return;
    if (item->checkState() == Qt::Checked)
        m_tickedRecords.insert(&found->second);
    else
        m_tickedRecords.erase(&found->second);
    updateNext();
}

void ListStationsWidget::setAllChecked(bool checked) {
    m_tickedRecords.clear();
    stationModel(m_model)->changeColumnWith(0, [&] {
        for (auto& [item, record] : m_rowRecords) {
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
            if (checked)
                m_tickedRecords.insert(m_tickedRecords.end(), &record);
        }
    });
    updateNext();
}

void ListStationsWidget::onClickSelectAll() {
    setAllChecked(true);
}

void ListStationsWidget::onClickUnselectAll() {
    setAllChecked(false);
}

void ListStationsWidget::updateNext() {
    m_wizard->setNextEnabled(!m_tickedRecords.empty());
}
