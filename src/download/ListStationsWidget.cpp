#include "download/ListStationsWidget.h"
#include "ui_ListStationsWidget.h"

#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "model/WebServiceSet.h"
#include "wizard/WebServiceSetupWidget.h"

#include <QMovie>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

// Filling or ticking thousands of rows one signal at a time keeps the window busy for seconds;
// this model lets the page change many items silently and tell the views once.
class StationTableModel : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;

    template <typename Change> void resetWith(Change change) {
        beginResetModel();
        {
            const QSignalBlocker blocker(this);
            change();
        }
        endResetModel();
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

void ListStationsWidgetListener::onRequestStarted(WebServiceInfo*) {
    m_page->disableNext();
}

void ListStationsWidgetListener::onRequestFinished(WebServiceInfo* info, WebServiceResponse* response) {
    if (!m_page->m_responses.contains(response))
        return;
    if (info->parser() && response->statusCode == 200) {
        response->records = info->parser()->parse(response->body);
        dropIncompleteRecords(info, response->records);
        m_page->onStationsReceived(response);
    }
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
    m_model = new StationTableModel(this);

    m_wizard->setNextEnabled(false);

    m_listener = std::make_unique<ListStationsWidgetListener>(this);
    m_loadingMovie = std::make_unique<QMovie>(QStringLiteral(":/image/icon_loading.gif"));

    setWindowTitle(QString());
    m_ui->m_label_status->clear();
    m_ui->m_label_select_all->setText(translate(view::CONTEXT, view::LIST_STATIONS_LINK_SELECT_ALL));
    m_ui->m_label_unselect_all->setText(translate(view::CONTEXT, view::LIST_STATIONS_LINK_UNSELECT_ALL));
    connect(m_ui->m_label_select_all, &QPushButton::clicked, this, &ListStationsWidget::onClickSelectAll);
    connect(m_ui->m_label_unselect_all, &QPushButton::clicked, this, &ListStationsWidget::onClickUnselectAll);

    const WebServiceListInfo* listInfo = m_set->listInfo();
    const auto fields = listInfo->requiredFieldNames();
    const auto captions = listInfo->columnCaptions();
    m_model->setColumnCount(int(fields.size()) + 1);
    m_model->setHorizontalHeaderItem(0, new QStandardItem());
    int column = 1;
    for (const std::string& field : fields) {
        std::string key;
        const QString caption =
            findValue(captions, field, key) ? translate(m_set->translationContext(), key) : QString();
        m_model->setHorizontalHeaderItem(column++, new QStandardItem(caption));
    }
    connect(m_model, &QStandardItemModel::itemChanged, this, &ListStationsWidget::onCheckChanged);
    // The view sorts through a proxy: the model's own rows never move, so its items keep finding
    // their row at once (after sorting the model itself every item lookup becomes a search).
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    // Rows come in the service's order; no column is sorted until the user asks.
    m_ui->m_table_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_ui->m_table_view->setModel(m_proxy);
}

ListStationsWidget::~ListStationsWidget() {
    m_requester.cancelAll();
}

void ListStationsWidget::clearTable() {
    stationModel(m_model)->resetWith([this] { m_model->removeRows(0, m_model->rowCount()); });
    m_tickedRecords.clear();
    m_rowRecords.clear();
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
    // An answer to an earlier visit must not fill the table of this one.
    m_requester.cancelAll();
    m_responses.clear();

    clearTable();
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
                return;
            }
            parameters[name] = value;
        }
        sent = m_requester.request(listInfo, response, m_listener.get(), &parameters);
    }
    if (!sent)
        m_responses.release(response);
}

void ListStationsWidget::leaveStep() {
    m_requester.cancelAll();
    m_responses.clear();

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

void ListStationsWidget::onStationsReceived(WebServiceResponse* response) {
    RecordList& records = response->records;
    if (records.empty()) {
        m_ui->m_table_view->setEnabled(false);
        m_wizard->setNextEnabled(false);
        m_loadingMovie->stop();
        m_ui->m_label_status->setMovie(nullptr);
        m_ui->m_label_status->show();
        m_ui->m_label_status->setText(
            withSuffix(translate(view::CONTEXT, view::LIST_STATIONS_NO_REGISTERS_FOUND_ACTION), "."));
        return;
    }

    m_tickedRecords.clear();
    m_rowRecords.clear();
    const auto fields = m_set->listInfo()->requiredFieldNames();
    stationModel(m_model)->resetWith([&] {
        m_model->removeRows(0, m_model->rowCount());
        m_model->setRowCount(int(records.size()));
        for (int row = 0; row < int(records.size()); ++row) {
            Record& record = records[std::size_t(row)];
            auto* box = new QStandardItem();
            box->setCheckable(true);
            box->setEditable(false);
            m_model->setItem(row, 0, box);
            int column = 1;
            for (const std::string& field : fields) {
                auto value = record.find(field);
                if (value == record.end())
                    continue;
                auto* cell = new QStandardItem(QString::fromStdString(value->second));
                cell->setEditable(false);
                m_model->setItem(row, column++, cell);
            }
            // The response dies right after this call, so its records can move.
            m_rowRecords.emplace(box, std::move(record));
        }
    });

    m_ui->m_table_view->setEnabled(true);
    m_loadingMovie->stop();
    m_ui->m_label_status->setMovie(nullptr);
    m_ui->m_label_status->hide();
    updateNext();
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
