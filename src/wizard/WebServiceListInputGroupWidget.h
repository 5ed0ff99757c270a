// One filter group on the filter step: a checkable box with a combo box per filter list,
// loaded from the service as a cascade along the group's links.
#ifndef ORVALIS_WEBSERVICELISTINPUTGROUPWIDGET_H
#define ORVALIS_WEBSERVICELISTINPUTGROUPWIDGET_H

#include "model/Record.h"
#include "net/BackgroundWork.h"
#include "net/Failure.h"
#include "net/ResponsePool.h"
#include "net/WebServiceRequester.h"

#include <QWidget>

#include <map>
#include <memory>
#include <set>
#include <string>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QMovie;
class QToolButton;
class WebServiceInfo;
class WebServiceListInputGroup;
class WebServiceListInputGroupWidget;
class WebServiceListInputInfo;

namespace Ui {
class WebServiceListInputGroupWidget;
}

class WebServiceListInputGroupWidgetListener : public WebServiceRequestListener {
public:
    explicit WebServiceListInputGroupWidgetListener(WebServiceListInputGroupWidget* widget)
        : m_widget(widget) {}
    ~WebServiceListInputGroupWidgetListener() override = default;

    void onRequestStarted(WebServiceInfo* info) override;
    void onRequestFinished(WebServiceInfo* info, WebServiceResponse* response) override;

private:
    WebServiceListInputGroupWidget* m_widget;
};

class WebServiceListInputGroupWidget : public QWidget {
    Q_OBJECT

public:
    WebServiceListInputGroupWidget(WebServiceListInputGroup* group, std::string translationContext,
                                   QWidget* parent = nullptr);
    ~WebServiceListInputGroupWidget() override;

    void setChecked(bool checked);
    // Unchecked, or checked with an entry chosen in each of the group's first lists; the lists below
    // may stop at their "all" entry.
    bool isConfigurationSet() const;
    const ParameterMap& parameters();

    // Called by the listener.
    void startListLoading(WebServiceListInputInfo* list);
    // The answer to the list's latest request: read on the thread pool, then filled in or failed.
    void onAnswered(WebServiceListInputInfo* list, WebServiceResponse* response);
    void fillList(WebServiceListInputInfo* list, WebServiceResponse* response);
    // Shows the warning sign with the reason in place of the loading animation.
    void failList(WebServiceListInputInfo* list, const Failure& failure);
    // An answer to an earlier request of a list that has been asked again since is not used.
    bool isLatestRequest(const WebServiceListInputInfo* list, WebServiceResponse* response) const;
    void releaseResponse(WebServiceResponse* response);

signals:
    void informationSettedSignal();

private slots:
    void onClickDropDownButton();
    void onClickCheckBox(bool checked);
    void onComboBoxChange(int index);
    void onClickRetryButton();

private:
    struct ListRow {
        QWidget* container = nullptr;
        QHBoxLayout* layout = nullptr;
        QLabel* nameLabel = nullptr;
        QLabel* loadingLabel = nullptr;
        QComboBox* comboBox = nullptr;
        std::unique_ptr<QMovie> movie;
        RecordList records;
        QToolButton* retryButton = nullptr; // the warning sign of a failed list; a click asks again
        bool failed = false;
        bool hasAllEntry = false; // item 0 is "all": the list's default, the lists below stay empty
        QString failureText;
        const WebServiceResponse* latest = nullptr; // of the request in flight or being read
    };

    void buildRows();
    void addRow(WebServiceListInputInfo* list);
    bool isReady(const WebServiceListInputInfo* list) const;
    ParameterMap parentParameters(const WebServiceListInputInfo* list) const;
    bool requestList(WebServiceListInputInfo* list);
    void requestReadyChildren(const WebServiceListInputInfo* list);
    void clearRow(ListRow& row);
    // Empties and disables the list and those below it: a list above stands at "all".
    void setAsideBelow(int32_t id);
    bool isAllChosen(int32_t id) const;
    // Some list above stands at "all" or has no entry chosen.
    bool isBelowAll(int32_t id) const;
    // The record behind the row's current entry, or null when there is none.
    const Record* currentRecord(int32_t id) const;
    bool isActive() const;
    // The warning sign's tool tip: the reason, and how to ask again (click, or tick the group first).
    void updateRetryHint(ListRow& row);
    void expand();
    void collapse();

    bool m_expanded;
    WebServiceListInputGroup* m_group; // owned by the set
    WebServiceRequester m_requester;
    std::string m_translationContext;
    ParameterMap m_parameters;
    std::map<int32_t, std::unique_ptr<ListRow>> m_rows;
    std::map<QComboBox*, WebServiceListInputInfo*> m_listByCombo;
    std::set<int32_t> m_loadedLists;
    std::unique_ptr<Ui::WebServiceListInputGroupWidget> m_ui;
    std::unique_ptr<WebServiceListInputGroupWidgetListener> m_listener;
    ResponsePool m_responses;
    BackgroundWork m_work; // last: its destructor waits for reading that uses the group's lists
};

#endif // ORVALIS_WEBSERVICELISTINPUTGROUPWIDGET_H
