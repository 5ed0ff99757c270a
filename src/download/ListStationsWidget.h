// The station step: lists the stations matching the filters and lets the user tick the wanted ones.
#ifndef ORVALIS_LISTSTATIONSWIDGET_H
#define ORVALIS_LISTSTATIONSWIDGET_H

#include "model/Record.h"
#include "net/BackgroundWork.h"
#include "net/Failure.h"
#include "net/ResponsePool.h"
#include "net/WebServiceRequester.h"
#include "wizard/WebServiceSetupChildWidget.h"

#include <QStringList>

#include <map>
#include <memory>
#include <set>

class ListStationsWidget;
class QMovie;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class WebServiceSet;
class WebServiceSetupWidget;

namespace Ui {
class ListStationsWidget;
}

class ListStationsWidgetListener : public WebServiceRequestListener {
public:
    explicit ListStationsWidgetListener(ListStationsWidget* page)
        : m_page(page) {}
    ~ListStationsWidgetListener() override = default;
    void onRequestStarted(WebServiceInfo* info) override;
    void onRequestFinished(WebServiceInfo* info, WebServiceResponse* response) override;

private:
    ListStationsWidget* m_page;
};

class ListStationsWidget : public WebServiceSetupChildWidget {
    Q_OBJECT

public:
    ListStationsWidget(WebServiceSet* set, RecordList* selectedStations, ParameterMap* filterValues,
                       WebServiceSetupWidget* wizard);
    ~ListStationsWidget() override;

    void enterStep() override;
    void leaveStep() override;

    void disableNext();

private slots:
    void onCheckChanged(QStandardItem* item);
    void onClickUnselectAll();
    void onClickSelectAll();
    void onClickRetry();

private:
    friend class ListStationsWidgetListener;
    struct StationTable;

    // Called by the listener with an accepted answer: parsed and made into a table off this thread.
    void onStationsAnswered(WebServiceResponse* response);
    void onStationsReceived(const std::shared_ptr<StationTable>& table);
    // The status line names the reason and offers to ask again.
    void showFailure(const Failure& failure);
    void requestStations();
    void clearTable();
    // Puts a new model behind the view and lets the old one go on another thread.
    void replaceTable(std::shared_ptr<StationTable> table);
    QStringList columnHeaders() const;
    void showLoadingState();
    void setAllChecked(bool checked);
    void updateNext();

    ParameterMap* m_filterValues;
    std::map<QStandardItem*, Record> m_rowRecords;
    std::set<const Record*> m_tickedRecords;
    RecordList* m_selectedStations;
    WebServiceSet* m_set;
    WebServiceRequester m_requester;
    WebServiceSetupWidget* m_wizard;
    std::unique_ptr<ListStationsWidgetListener> m_listener;
    std::unique_ptr<Ui::ListStationsWidget> m_ui;
    QStandardItemModel* m_model;
    QSortFilterProxyModel* m_proxy;
    std::unique_ptr<QMovie> m_loadingMovie;
    ResponsePool m_responses;
    BackgroundWork m_work; // last: its destructor waits for parsing that reads the set
};

#endif // ORVALIS_LISTSTATIONSWIDGET_H
