// Sends call descriptions as HTTP GET requests and hands each answer to the listener that asked.
#ifndef ORVALIS_WEBSERVICEREQUESTER_H
#define ORVALIS_WEBSERVICEREQUESTER_H

#include "model/Record.h"
#include "net/Failure.h"

#include <QNetworkReply>
#include <QObject>
#include <QUrl>

#include <cstdint>
#include <deque>
#include <map>
#include <string>

class QNetworkAccessManager;
class WebServiceInfo;

// The outcome of one request; created by the page that asks, destroyed by its listener.
struct WebServiceResponse {
    int32_t statusCode = 0; // written only when the reply ended without a network error
    bool hasRecords = false;
    std::string label;
    std::string body;
    RecordList records;

    // Why the reply brought no answer to read; a status other than 200 is an HTTP failure.
    Failure failure;
};

class WebServiceRequestListener {
public:
    virtual ~WebServiceRequestListener() = default;
    virtual void onRequestStarted(WebServiceInfo* info) = 0;
    virtual void onRequestFinished(WebServiceInfo* info, WebServiceResponse* response) = 0;
};

// Fills "<name>" placeholders from the map, percent-encoding each value (UTF-8; all but the unreserved
// characters and "/"). A null map leaves the text as it is. Output untouched on failure.
bool expandUrlTemplate(const std::string& text, const ParameterMap* parameters, std::string& output);

class WebServiceRequester : public QObject {
    Q_OBJECT

public:
    static constexpr int MaxParallelRequests = 6;
    // Memory is bounded by construction: answers are read into their response as the bytes arrive,
    // through a small read buffer, and never held twice. One answer may hold MaxBodySize (the largest
    // real ones, a 20,000-station list or a 100-year series, are under 17 MB); all answers in flight,
    // of every requester of the process, BodyBudget together. Bodies are asked for uncompressed, so
    // the bytes counted are the bytes held.
    static constexpr qint64 MaxBodySize = qint64(32) << 20;
    static constexpr qint64 BodyBudget = qint64(64) << 20;
    static constexpr qint64 ReadBufferSize = qint64(1) << 20;
    // A request that receives less than StallBytes in a window of the transfer timeout has stalled.
    static constexpr qint64 StallBytes = 1024;
    static constexpr int DefaultTransferTimeout = 120000; // ms

    WebServiceRequester();
    ~WebServiceRequester() override;

    // False when the request cannot be made (a kind other than HTTP GET, or a URL that cannot be
    // built): nothing is sent and the listener is not told.
    // Otherwise the request is queued at once and the listener's onRequestStarted runs before returning.
    bool request(WebServiceInfo* info, WebServiceResponse* response, WebServiceRequestListener* listener,
                 const ParameterMap* parameters);
    // Forgets every queued and running request; their listeners hear nothing more.
    void cancelAll();

    void setTransferTimeout(int milliseconds) { m_transferTimeout = milliseconds; }
    int transferTimeout() const { return m_transferTimeout; }
    // The timeout new requesters start with (tests shorten it for pages that own a requester).
    static void setDefaultTransferTimeout(int milliseconds);
    static int defaultTransferTimeout();

    // Requests queued or on the wire.
    int pendingCount() const { return int(m_pending.size() + m_queue.size()); }
    // Bytes reserved for the bodies of all answers in flight, of every requester.
    static qint64 bodyBytesInFlight();

private slots:
    void handleServerReply(QNetworkReply* reply);

private:
    struct PendingRequest {
        WebServiceInfo* info;
        WebServiceResponse* response;
        qint64 reserved = 0;    // body capacity counted against the budget
        qint64 windowBytes = 0; // received in the current window of the transfer timeout
        Failure abortReason;    // why we aborted it ourselves
    };
    struct QueuedRequest {
        QUrl url;
        PendingRequest pending;
        WebServiceRequestListener* listener;
    };

    void startQueued();
    void watch(QNetworkReply* reply);
    void checkHeaders(QNetworkReply* reply);
    void readBody(QNetworkReply* reply);
    Failure reserveBody(PendingRequest& pending, qint64 needed);
    void checkWindow(QNetworkReply* reply);
    void abortWith(QNetworkReply* reply, const Failure& reason);
    void release(PendingRequest& pending, bool keepBody);

    std::map<QNetworkReply*, PendingRequest> m_pending;
    std::map<QNetworkReply*, WebServiceRequestListener*> m_listeners;
    QNetworkAccessManager* m_manager;
    std::deque<QueuedRequest> m_queue; // waiting for one of the parallel slots
    int m_transferTimeout;
};

#endif // ORVALIS_WEBSERVICEREQUESTER_H
