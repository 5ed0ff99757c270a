/*
 * Builds a row per list of a group and loads the lists from the top down. requestList() sends a
 * request, the listener reports its start and end, onAnswered() has the body parsed in the
 * background, and fillList() shows the records and asks for the lists below. A changed selection
 * enters the same path through requestReadyChildren(). The rows' latest pointers tell a wanted
 * answer from an outdated one, and m_loadedLists tells which lists their successors can build on.
 * parameters() turns the current selections into request parameters.
 */
#include "wizard/WebServiceListInputGroupWidget.h"

#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "model/WebServiceListInputGroup.h"
#include "net/Answer.h"
#include "ui_WebServiceListInputGroupWidget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QSignalBlocker>
#include <QToolButton>

void WebServiceListInputGroupWidgetListener::onRequestStarted(WebServiceInfo* info) {
    if (auto* list = dynamic_cast<WebServiceListInputInfo*>(info))
        m_widget->startListLoading(list);
}

// The response goes back to the pool on each path: here when it is outdated or failed, otherwise
// in the steps that follow onAnswered(). An outdated answer leaves the row untouched, because the
// row now belongs to a newer request or has been set aside.
void WebServiceListInputGroupWidgetListener::onRequestFinished(WebServiceInfo* info,
                                                               WebServiceResponse* response) {
    auto* list = dynamic_cast<WebServiceListInputInfo*>(info);
    if (!list || !m_widget->isLatestRequest(list, response)) {
        m_widget->releaseResponse(response);
        return;
    }
    const Failure failure = listReplyFailure(list, *response);
    if (failure.failed()) {
        m_widget->failList(list, failure);
        m_widget->releaseResponse(response);
        return;
    }
    m_widget->onAnswered(list, response);
}

WebServiceListInputGroupWidget::WebServiceListInputGroupWidget(WebServiceListInputGroup* group,
                                                               std::string translationContext,
                                                               QWidget* parent)
    : QWidget(parent)
    , m_expanded(true)
    , m_group(group)
    , m_translationContext(std::move(translationContext))
    , m_ui(new Ui::WebServiceListInputGroupWidget) {
    m_ui->setupUi(this);
    // Needed before buildRows(), which already sends the first requests with this listener.
    m_listener = std::make_unique<WebServiceListInputGroupWidgetListener>(this);
    if (m_group->isCheckable()) {
        m_ui->m_group_box->setCheckable(true);
        m_ui->m_group_box->setChecked(true);
        // clicked comes from the user alone, while toggled also follows setChecked(). Ticking the
        // box from code therefore refreshes the hints but does not ask for failed lists again.
        connect(m_ui->m_group_box, &QGroupBox::clicked, this,
                &WebServiceListInputGroupWidget::onClickCheckBox);
        // Ticked by the user or by the filter step: the warning signs' hints follow.
        connect(m_ui->m_group_box, &QGroupBox::toggled, this, [this] {
            for (auto& entry : m_rows) {
                if (entry.second->failed)
                    updateRetryHint(*entry.second);
            }
        });
    }
    m_ui->m_group_box->setTitle(translate(m_translationContext, m_group->titleKey()));
    buildRows();
    connect(m_ui->m_button_drop_down, &QAbstractButton::clicked, this,
            &WebServiceListInputGroupWidget::onClickDropDownButton);
    if (m_expanded)
        expand();
    else
        collapse();
}

WebServiceListInputGroupWidget::~WebServiceListInputGroupWidget() {
    // Nothing may reach this widget once it is being torn down.
    m_requester.cancelAll();
    m_work.dropAll();
    // The combo boxes are Qt children, destroyed after the members of this class. A late index
    // change would otherwise reach onComboBoxChange() when m_listByCombo is gone.
    for (auto& entry : m_rows)
        entry.second->comboBox->blockSignals(true);
}

void WebServiceListInputGroupWidget::setChecked(bool checked) {
    m_ui->m_group_box->setChecked(checked);
}

bool WebServiceListInputGroupWidget::isActive() const {
    return !m_ui->m_group_box->isCheckable() || m_ui->m_group_box->isChecked();
}

bool WebServiceListInputGroupWidget::isConfigurationSet() const {
    if (!isActive())
        return true;
    // The lists below the first ones may stop at "all" (or not be in yet): the first ones need a choice.
    for (const auto& member : m_group->members()) {
        if (m_group->predecessors(member.first).empty() && !currentRecord(member.first))
            return false;
    }
    return true;
}

// An emptied combo box has index -1, so a list that is still loading does not count as standing at
// "all".
bool WebServiceListInputGroupWidget::isAllChosen(int32_t id) const {
    const auto row = m_rows.find(id);
    return row != m_rows.end() && row->second->hasAllEntry && row->second->comboBox->currentIndex() == 0;
}

const Record* WebServiceListInputGroupWidget::currentRecord(int32_t id) const {
    const auto row = m_rows.find(id);
    if (row == m_rows.end())
        return nullptr;
    // The "all" entry shifts the items by one against the records: item 3 is records[2], and item
    // 0 becomes -1 and yields null. An empty combo box yields null too. The pointer leads into the
    // row's records and is valid until clearRow() empties them.
    const int index = row->second->comboBox->currentIndex() - (row->second->hasAllEntry ? 1 : 0);
    if (index < 0 || size_t(index) >= row->second->records.size())
        return nullptr;
    return &row->second->records[size_t(index)];
}

// Rebuilds the map on each call and returns a reference to the member, so a later call changes
// what the caller holds. It is empty while a first list lacks a choice. A list with a usable
// record exports that record's fields, and a field the record lacks is left out rather than
// replaced by its default. Defaults are for lists without a usable record.
const ParameterMap& WebServiceListInputGroupWidget::parameters() {
    m_parameters.clear();
    if (!isConfigurationSet())
        return m_parameters;
    const bool checked = isActive();
    for (const auto& entry : m_group->exports()) {
        // A list at "all", below one, or not in yet stands aside as in an unchecked group.
        const Record* record = checked && !isBelowAll(entry.first) ? currentRecord(entry.first) : nullptr;
        const auto member = m_group->members().find(entry.first);
        for (const WebServiceListInputExport& exported : entry.second) {
            std::string value;
            if (record) {
                if (findValue(*record, exported.field, value))
                    m_parameters[exported.parameter] = value;
            } else if (member != m_group->members().end() &&
                       member->second->defaultParameter(exported.field, value)) {
                m_parameters[exported.parameter] = value;
            }
        }
    }
    return m_parameters;
}

// Climbs the links recursively up to the first lists, which have no predecessors and give false.
// This ends only if the links form no cycle.
bool WebServiceListInputGroupWidget::isBelowAll(int32_t id) const {
    for (int32_t predecessor : m_group->predecessors(id)) {
        if (isAllChosen(predecessor) || !currentRecord(predecessor) || isBelowAll(predecessor))
            return true;
    }
    return false;
}

void WebServiceListInputGroupWidget::buildRows() {
    // Rows for all lists come before the first request, since requestList() looks up both the
    // list's own row and the rows of its successors.
    for (const auto& member : m_group->members())
        addRow(member.second);
    for (const auto& member : m_group->members()) {
        if (m_group->predecessors(member.first).empty())
            requestList(member.second);
    }
}

void WebServiceListInputGroupWidget::addRow(WebServiceListInputInfo* list) {
    auto row = std::make_unique<ListRow>();
    row->container = new QWidget(this);
    row->layout = new QHBoxLayout;
    row->layout->setAlignment(Qt::AlignLeft);
    // Tight rows, so that all built-in groups fit the wizard's smallest size without scrolling.
    row->layout->setContentsMargins(0, 2, 0, 2);
    row->nameLabel = new QLabel(withSuffix(translate(m_translationContext, list->formNameKey()), ":"), this);
    row->comboBox = new QComboBox(this);
    row->loadingLabel = new QLabel(this);
    row->movie = std::make_unique<QMovie>(QStringLiteral(":/image/icon_loading.gif"));
    row->loadingLabel->setMovie(row->movie.get());
    row->retryButton = new QToolButton(this);
    row->retryButton->setAutoRaise(true);
    row->retryButton->setIcon(QIcon(QStringLiteral(":/image/icon_warning.png")));
    row->retryButton->setIconSize(QSize(16, 16));
    row->retryButton->setCursor(Qt::PointingHandCursor);
    row->retryButton->hide();
    // First lists get no "all" entry, so their first record is selected once they are filled, and
    // the lists below can load without a click.
    row->hasAllEntry = !m_group->predecessors(list->id()).empty();
    const QString suffix = QString::number(list->id());
    row->container->setObjectName(QStringLiteral("m_widget_row_") + suffix);
    row->nameLabel->setObjectName(QStringLiteral("m_label_name_") + suffix);
    row->comboBox->setObjectName(QStringLiteral("m_combo_box_") + suffix);
    row->loadingLabel->setObjectName(QStringLiteral("m_label_loading_") + suffix);
    row->retryButton->setObjectName(QStringLiteral("m_button_retry_") + suffix);

    connect(row->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WebServiceListInputGroupWidget::onComboBoxChange);
    connect(row->retryButton, &QAbstractButton::clicked, this,
            &WebServiceListInputGroupWidget::onClickRetryButton);

    row->layout->addWidget(row->nameLabel, 0);
    row->layout->addWidget(row->comboBox, 1);
    row->layout->addWidget(row->loadingLabel, 0);
    row->layout->addWidget(row->retryButton, 0);
    row->container->setLayout(row->layout);
    row->container->setMinimumSize(row->container->sizeHint());
    m_ui->m_vertical_layout_group_box->addWidget(row->container);

    // Has to come before the move below, which leaves row null.
    m_listByCombo[row->comboBox] = list;
    m_rows[list->id()] = std::move(row);
}

// A list with two predecessors waits until both are loaded and neither stands at "all". A first
// list has nothing to wait for and is ready at once.
bool WebServiceListInputGroupWidget::isReady(const WebServiceListInputInfo* list) const {
    for (int32_t id : m_group->predecessors(list->id())) {
        if (m_loadedLists.count(id) == 0 || isAllChosen(id))
            return false;
    }
    return true;
}

// Takes the linked fields from the selected record of each predecessor. If one predecessor has no
// selected record the result is empty, even when others have already contributed, so a request
// does not go out with half of its parents' values. A field missing from a record is skipped.
ParameterMap WebServiceListInputGroupWidget::parentParameters(const WebServiceListInputInfo* list) const {
    ParameterMap parameters;
    for (int32_t id : m_group->predecessors(list->id())) {
        const Record* record = currentRecord(id);
        if (!record)
            return {};
        for (const WebServiceListInputLink* link : m_group->linksBetween(id, list->id())) {
            std::string value;
            if (findValue(*record, link->fromField, value))
                parameters[link->toParameter] = value;
        }
    }
    return parameters;
}

// Returns false only when the list is not ready; a request that could not be sent still returns
// true and shows up as a failed row.
bool WebServiceListInputGroupWidget::requestList(WebServiceListInputInfo* list) {
    if (!isReady(list))
        return false;
    WebServiceResponse* response = m_responses.create();
    const bool hasPredecessors = !m_group->predecessors(list->id()).empty();
    const ParameterMap parameters = hasPredecessors ? parentParameters(list) : ParameterMap();
    if (m_requester.request(list, response, m_listener.get(), hasPredecessors ? &parameters : nullptr)) {
        // From here on an answer to an earlier request of this list no longer matches and is
        // dropped by isLatestRequest().
        if (const auto row = m_rows.find(list->id()); row != m_rows.end())
            row->second->latest = response;
    } else {
        releaseResponse(response);
        failList(list, Failure::of(FailureCause::NotSent));
    }
    for (int32_t id : m_group->successors(list->id())) {
        const auto row = m_rows.find(id);
        if (row == m_rows.end())
            continue;
        clearRow(*row->second);
        // Asked for again once this list is in; until then it has nothing to show or retry.
        row->second->failed = false;
        row->second->retryButton->hide();
    }
    return true;
}

// Runs after a list was filled and after its selection changed. Say A leads to B and B to C:
// filling A selects its first record, so B is requested. B then starts at its "all" entry, so C is
// set aside until the user picks an entry in B.
void WebServiceListInputGroupWidget::requestReadyChildren(const WebServiceListInputInfo* list) {
    for (int32_t id : m_group->successors(list->id())) {
        const auto member = m_group->members().find(id);
        if (member == m_group->members().end())
            continue;
        if (isAllChosen(list->id()))
            setAsideBelow(id);
        else if (isReady(member->second))
            requestList(member->second);
    }
}

// Also takes each list out of m_loadedLists, so that isReady() stays false for whatever depends on
// it. The recursion goes down through all successors and, like isBelowAll(), needs links without a
// cycle.
void WebServiceListInputGroupWidget::setAsideBelow(int32_t id) {
    const auto found = m_rows.find(id);
    if (found == m_rows.end())
        return;
    ListRow& row = *found->second;
    clearRow(row);
    row.comboBox->setEnabled(false);
    row.latest = nullptr; // an answer still on its way is not wanted any more
    row.failed = false;
    row.retryButton->hide();
    row.movie->stop();
    row.loadingLabel->hide();
    m_loadedLists.erase(id);
    for (int32_t below : m_group->successors(id))
        setAsideBelow(below);
}

// Empties items and records together, because currentRecord() finds a record by the item's index.
// Signals are blocked so that the emptying does not count as a selection by the user.
void WebServiceListInputGroupWidget::clearRow(ListRow& row) {
    const QSignalBlocker blocker(row.comboBox);
    row.comboBox->clear();
    row.records.clear();
}

void WebServiceListInputGroupWidget::releaseResponse(WebServiceResponse* response) {
    m_responses.release(response);
}

void WebServiceListInputGroupWidget::startListLoading(WebServiceListInputInfo* list) {
    const auto found = m_rows.find(list->id());
    if (found == m_rows.end())
        return;
    ListRow& row = *found->second;
    clearRow(row);
    row.comboBox->setEnabled(false);
    // Lists below must not be requested with the old selection while this one is being reloaded.
    m_loadedLists.erase(list->id());
    row.failed = false;
    row.retryButton->hide();
    row.loadingLabel->show();
    row.movie->start();
    emit informationSettedSignal();
}

// False as well once failList(), fillList() or setAsideBelow() has reset latest, which is how a
// list that was set aside ignores its late answer.
bool WebServiceListInputGroupWidget::isLatestRequest(const WebServiceListInputInfo* list,
                                                     WebServiceResponse* response) const {
    const auto found = m_rows.find(list->id());
    return found != m_rows.end() && found->second->latest == response && m_responses.contains(response);
}

void WebServiceListInputGroupWidget::onAnswered(WebServiceListInputInfo* list, WebServiceResponse* response) {
    // The set, and with it the list, outlives this widget, whose destructor waits for the reading.
    m_work.start([this, list, response, body = std::make_shared<std::string>(std::move(response->body))] {
        auto answer = std::make_shared<Answer>(readAnswer(list, *body));
        return [this, list, response, answer] {
            // Checked a second time, as the list may have been requested again or set aside while
            // the body was being parsed.
            if (!isLatestRequest(list, response)) {
                releaseResponse(response);
                return;
            }
            if (answer->failure.failed()) {
                failList(list, answer->failure);
                releaseResponse(response);
                return;
            }
            response->records = std::move(answer->records);
            fillList(list, response);
        };
    });
}

// Leaves the response to the caller, which releases it. The list is not added to m_loadedLists, so
// the lists below are not requested from it.
void WebServiceListInputGroupWidget::failList(WebServiceListInputInfo* list, const Failure& failure) {
    const auto found = m_rows.find(list->id());
    if (found == m_rows.end())
        return;
    ListRow& row = *found->second;
    row.latest = nullptr;
    row.failed = true;
    row.movie->stop();
    row.loadingLabel->hide();
    row.failureText = failure.text();
    updateRetryHint(row);
    row.retryButton->setAccessibleName(translate(view::CONTEXT, view::LIST_RETRY_LINK));
    row.retryButton->show();
    emit informationSettedSignal();
}

// The text depends on whether the box is ticked, so it is built anew at each failure and, for rows
// already failed, whenever the box is toggled.
void WebServiceListInputGroupWidget::updateRetryHint(ListRow& row) {
    const std::string& hint = isActive() ? view::LIST_RETRY_TOOLTIP : view::LIST_RETRY_CHECK_TOOLTIP;
    row.retryButton->setToolTip(translate(view::CONTEXT, view::LIST_LOAD_FAILED_ACTION) +
                                QStringLiteral(": ") + row.failureText + QStringLiteral(".\n") +
                                withSuffix(translate(view::CONTEXT, hint), "."));
}

void WebServiceListInputGroupWidget::onClickRetryButton() {
    for (const auto& [id, row] : m_rows) {
        // One slot serves the buttons of all rows; the sender tells which list to ask for.
        if (row->retryButton != sender())
            continue;
        const auto member = m_group->members().find(id);
        if (member != m_group->members().end())
            requestList(member->second);
        return;
    }
}

// Takes over the response and releases it on both paths, after the records have been copied into
// the row.
void WebServiceListInputGroupWidget::fillList(WebServiceListInputInfo* list, WebServiceResponse* response) {
    const auto found = m_rows.find(list->id());
    if (found == m_rows.end()) {
        releaseResponse(response);
        return;
    }
    ListRow& row = *found->second;
    clearRow(row);
    {
        // Adding the first item selects it. With signals on, that would start the lists below
        // before this one is marked as loaded.
        const QSignalBlocker blocker(row.comboBox);
        const std::string displayTemplate = list->displayTemplate();
        if (row.hasAllEntry)
            row.comboBox->addItem(translate(m_translationContext, list->allEntryKey()));
        for (const Record& record : response->records) {
            std::string text;
            expandRecordTemplate(displayTemplate, record, text);
            row.comboBox->insertItem(row.comboBox->count(), QString::fromStdString(text), QVariant());
            // One record per item keeps the order aligned: with an "all" entry, three records make
            // four items.
            row.records.push_back(record);
        }
    }
    releaseResponse(response);
    row.latest = nullptr;
    // Has to precede requestReadyChildren(), whose isReady() check looks for this list among the
    // loaded ones.
    m_loadedLists.insert(list->id());
    row.comboBox->setEnabled(true);
    row.loadingLabel->hide();
    row.movie->stop();
    requestReadyChildren(list);
    emit informationSettedSignal();
}

void WebServiceListInputGroupWidget::onComboBoxChange(int index) {
    // An index of -1 means no selection, so there is nothing to load from.
    if (index < 0)
        return;
    auto* comboBox = qobject_cast<QComboBox*>(sender());
    if (!comboBox)
        return;
    const auto found = m_listByCombo.find(comboBox);
    if (found != m_listByCombo.end())
        requestReadyChildren(found->second);
}

void WebServiceListInputGroupWidget::onClickCheckBox(bool checked) {
    // Inside an unchecked box the warning signs cannot be clicked; whoever turns the filter on
    // wants its lists, so the failed ones are asked for again.
    if (checked) {
        for (const auto& [id, row] : m_rows) {
            const auto member = m_group->members().find(id);
            // requestList() clears the failed mark of the direct successors, so a successor
            // visited later in this loop is skipped and gets its request once its parent is
            // filled. A failed list that is not ready stays as it is.
            if (row->failed && member != m_group->members().end())
                requestList(member->second);
        }
    }
    emit informationSettedSignal();
}

void WebServiceListInputGroupWidget::onClickDropDownButton() {
    const bool wasExpanded = m_expanded;
    m_expanded = !m_expanded;
    if (wasExpanded)
        collapse();
    else
        expand();
}

void WebServiceListInputGroupWidget::expand() {
    // Direct children only: a retry button or loading label nested in a row keeps the visibility
    // its loading state gave it.
    for (QWidget* child : m_ui->m_group_box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->show();
    m_ui->m_button_drop_down->setArrowType(Qt::DownArrow);
    m_ui->m_group_box->updateGeometry();
    adjustSize();
}

void WebServiceListInputGroupWidget::collapse() {
    for (QWidget* child : m_ui->m_group_box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->hide();
    // The box's size must be asked afresh, or the group keeps the size of its shown rows.
    m_ui->m_group_box->updateGeometry();
    adjustSize();
    m_ui->m_button_drop_down->setArrowType(Qt::RightArrow);
}
