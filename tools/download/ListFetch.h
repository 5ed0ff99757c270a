// One list request with its retries, for the commands that print lists and for series, which asks
// the station list once for the names and places it records.
#ifndef ORVALIS_DOWNLOAD_LISTFETCH_H
#define ORVALIS_DOWNLOAD_LISTFETCH_H

#include "Command.h"
#include "net/Answer.h"
#include "net/RetryPolicy.h"
#include "net/WebServiceRequester.h"

#include <QObject>

#include <functional>

class ListFetch : public QObject, private WebServiceRequestListener {
public:
    // The answer's records, or the reason there are none ("cannot get WHAT: REASON").
    using Done = std::function<void(const RecordList& records, const QString& problem)>;

    explicit ListFetch(const CommonOptions& common, QObject* parent = nullptr);

    // Asks for the list; `what` names it in the problem ("the station list"). `done` hears once, from
    // the event loop.
    void start(WebServiceInfo* info, const ParameterMap& parameters, const QString& what, Done done);

private:
    void send();
    void finish(const RecordList& records, const QString& problem);
    void onRequestStarted(WebServiceInfo*) override {}
    void onRequestFinished(WebServiceInfo* info, WebServiceResponse* response) override;

    WebServiceInfo* m_info = nullptr;
    ParameterMap m_parameters;
    QString m_what;
    Done m_done;
    RetryPolicy m_retry;
    int m_tries = 0;
    WebServiceResponse m_response;
    WebServiceRequester m_requester;
};

#endif // ORVALIS_DOWNLOAD_LISTFETCH_H
