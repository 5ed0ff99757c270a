// The core requester with a second try: transient failures are sent again after a growing pause.
#ifndef ORVALIS_DOWNLOAD_RETRYINGREQUESTER_H
#define ORVALIS_DOWNLOAD_RETRYINGREQUESTER_H

#include "net/WebServiceRequester.h"

#include <functional>
#include <map>
#include <memory>

class RetryingRequester : public QObject, private WebServiceRequestListener {
public:
    // Called once per request with its last response (a success, or the last failure).
    using Callback = std::function<void(WebServiceResponse& response)>;

    RetryingRequester(int retries, int transferTimeoutMilliseconds);
    ~RetryingRequester() override;

    // False when the URL cannot be built; the callback is then never called.
    bool request(WebServiceInfo* info, const ParameterMap& parameters, Callback done);

private:
    struct Attempt {
        WebServiceInfo* info;
        ParameterMap parameters;
        Callback done;
        int tries = 0;
        WebServiceResponse response;
    };

    bool send(Attempt* attempt);
    void onRequestStarted(WebServiceInfo*) override {}
    void onRequestFinished(WebServiceInfo* info, WebServiceResponse* response) override;

    WebServiceRequester m_requester;
    int m_retries;
    std::map<const WebServiceResponse*, std::unique_ptr<Attempt>> m_attempts;
};

#endif // ORVALIS_DOWNLOAD_RETRYINGREQUESTER_H
