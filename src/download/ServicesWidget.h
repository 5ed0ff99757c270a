// The services step: chooses the outputs, the months and the folder, then downloads every series.
#ifndef ORVALIS_SERVICESWIDGET_H
#define ORVALIS_SERVICESWIDGET_H

#include "download/ResponsePool.h"
#include "net/Record.h"
#include "net/WebServiceRequester.h"
#include "wizard/WebServiceSetupChildWidget.h"

#include <QMutex>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

class ServicesWidget;
class WebServiceOutputInfo;
class WebServiceSet;
class WebServiceSetupWidget;
class WsOutputWidget;

namespace Ui {
class ServicesWidget;
}

class ServicesWidgetListener : public WebServiceRequestListener {
public:
    explicit ServicesWidgetListener(ServicesWidget* page)
        : m_page(page) {}
    ~ServicesWidgetListener() override = default;
    void onRequestStarted(WebServiceInfo* info) override;
    void onRequestFinished(WebServiceInfo* info, WebServiceResponse* response) override;

private:
    ServicesWidget* m_page;
};

// One request of a run: which output, for which station.
struct RequestKey {
    WebServiceOutputInfo* output;
    std::string stationCode;

    bool operator<(const RequestKey& other) const {
        return std::tie(output, stationCode) < std::tie(other.output, other.stationCode);
    }
};

struct SeriesRequest {
    ParameterMap parameters;
    WebServiceResponse* response;
    WebServiceOutputInfo* output;
};

class ServicesWidget : public WebServiceSetupChildWidget {
    Q_OBJECT

public:
    ServicesWidget(WebServiceSet* set, RecordList* selectedStations, WebServiceSetupWidget* wizard);
    ~ServicesWidget() override;

    void enterStep() override;
    void leaveStep() override;

    // Handles one answer of the current run: counts it and writes its series, if it has one.
    void onSeriesReceived(WebServiceInfo* info, WebServiceResponse* response);

private slots:
    void onServiceSelected(WebServiceOutputInfo& ws_output_info);
    void onServiceUnselected(WebServiceOutputInfo& ws_output_info);
    void onClickSelectPathButton();
    void onClickRequestButton();

private:
    friend class ServicesWidgetListener;

    void startRun();
    void finishRun();
    void setOutputsEnabled(bool enabled);
    bool writeSeries(WebServiceOutputInfo* output, WebServiceResponse* response);
    void queueAnswer(WebServiceInfo* info, WebServiceResponse* response);
    void handleNextAnswer();

    std::map<int32_t, WsOutputWidget*> m_outputWidgets;
    std::set<int32_t> m_selectedOutputs;
    WebServiceRequester m_requester;
    WebServiceSet* m_set;
    RecordList* m_selectedStations;
    WebServiceSetupWidget* m_wizard;
    std::unique_ptr<Ui::ServicesWidget> m_ui;
    std::unique_ptr<ServicesWidgetListener> m_listener;
    uint32_t m_requestCount = 0;
    bool m_anyFileWritten = false;
    double m_progress = 0.0;
    QMutex m_mutex;
    std::set<RequestKey> m_pendingRequests;
    ResponsePool m_responses;
    // Answers waiting to be handled, one per turn of the event loop: several that arrive together
    // would otherwise keep the window from the user for their parsing and writing all at once.
    std::deque<std::pair<WebServiceInfo*, WebServiceResponse*>> m_answers;
    QTimer m_answerTimer;
};

#endif // ORVALIS_SERVICESWIDGET_H
