// One filter group on the filter step: a checkable box with a combo box per filter list,
// loaded from the service as a cascade along the group's links.
#ifndef ORVALIS_WEBSERVICELISTINPUTGROUPWIDGET_H
#define ORVALIS_WEBSERVICELISTINPUTGROUPWIDGET_H

#include "download/ResponsePool.h"
#include "net/Record.h"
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
    // Unchecked, or checked with every list loaded and holding a chosen entry.
    bool isConfigurationSet() const;
    const ParameterMap& parameters();

    // Called by the listener.
    void startListLoading(WebServiceListInputInfo* list);
    void fillList(WebServiceListInputInfo* list, WebServiceResponse* response);
    void releaseResponse(WebServiceResponse* response);

signals:
    void informationSettedSignal();

private slots:
    void onClickDropDownButton();
    void onClickCheckBox(bool checked);
    void onComboBoxChange(int index);

private:
    struct ListRow {
        QWidget* container = nullptr;
        QHBoxLayout* layout = nullptr;
        QLabel* nameLabel = nullptr;
        QLabel* loadingLabel = nullptr;
        QComboBox* comboBox = nullptr;
        std::unique_ptr<QMovie> movie;
        RecordList records;
    };

    void buildRows();
    void addRow(WebServiceListInputInfo* list);
    bool isReady(const WebServiceListInputInfo* list) const;
    ParameterMap parentParameters(const WebServiceListInputInfo* list) const;
    bool requestList(WebServiceListInputInfo* list);
    void requestReadyChildren(const WebServiceListInputInfo* list);
    void clearRow(ListRow& row);
    // The record behind the row's current entry, or null when there is none.
    const Record* currentRecord(int32_t id) const;
    bool isActive() const;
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
};

#endif // ORVALIS_WEBSERVICELISTINPUTGROUPWIDGET_H
