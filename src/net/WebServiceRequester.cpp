#include "net/WebServiceRequester.h"

#include "model/WebServiceInfo.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <algorithm>

namespace {

int transferTimeoutOfNewRequesters = WebServiceRequester::DefaultTransferTimeout;

const char* const oversizedProperty = "orvalisOversized";

// "Retry-After": a number of seconds or an HTTP date; -1 when absent or unreadable.
int retryAfterSeconds(const QByteArray& value) {
    const QByteArray text = value.trimmed();
    if (text.isEmpty())
        return -1;
    bool number = false;
    const qint64 seconds = text.toLongLong(&number);
    if (number)
        return seconds < 0 ? -1 : int(std::min<qint64>(seconds, 86400));
    const QDateTime date = QDateTime::fromString(QString::fromLatin1(text), Qt::RFC2822Date);
    if (!date.isValid())
        return -1;
    return int(std::clamp<qint64>(QDateTime::currentDateTimeUtc().secsTo(date), 0, 86400));
}

} // namespace

bool expandUrlTemplate(const std::string& text, const ParameterMap* parameters, std::string& output) {
    if (!parameters) {
        output = text;
        return true;
    }
    // Values come from the service's answers and from the user: encoded, they can never add
    // parameters or cut the query, and ordinary values ("12", "01/2012") go out unchanged.
    return expandTemplate(
        text,
        [parameters](const std::string& name, std::string& value) {
            std::string raw;
            if (!findValue(*parameters, name, raw))
                return false;
            value = QByteArray::fromStdString(raw).toPercentEncoding("/").toStdString();
            return true;
        },
        output);
}

WebServiceRequester::WebServiceRequester()
    : m_manager(new QNetworkAccessManager(this))
    , m_transferTimeout(transferTimeoutOfNewRequesters) {
    connect(m_manager, &QNetworkAccessManager::finished, this, &WebServiceRequester::handleServerReply);
}

WebServiceRequester::~WebServiceRequester() {
    cancelAll();
}

void WebServiceRequester::setDefaultTransferTimeout(int milliseconds) {
    transferTimeoutOfNewRequesters = milliseconds;
}

int WebServiceRequester::defaultTransferTimeout() {
    return transferTimeoutOfNewRequesters;
}

bool WebServiceRequester::request(WebServiceInfo* info, WebServiceResponse* response,
                                  WebServiceRequestListener* listener, const ParameterMap* parameters) {
    if (info->requestKind() != 1)
        return true;
    std::string text;
    if (!expandUrlTemplate(info->host() + info->pathTemplate(), parameters, text))
        return false;
    m_queue.push_back(
        QueuedRequest{QUrl(QString::fromStdString(text), QUrl::TolerantMode), {info, response}, listener});
    startQueued();
    listener->onRequestStarted(info);
    return true;
}

// Qt starts a request's transfer timer when it is queued, not when it is sent; handing the network
// layer no more than it sends at once keeps waiting requests from timing out unsent.
void WebServiceRequester::startQueued() {
    while (!m_queue.empty() && m_pending.size() < std::size_t(MaxParallelRequests)) {
        const QueuedRequest queued = std::move(m_queue.front());
        m_queue.pop_front();
        QNetworkRequest request(queued.url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(m_transferTimeout);
        QNetworkReply* reply = m_manager->get(request);
        m_pending.emplace(reply, queued.pending);
        m_listeners.emplace(reply, queued.listener);
        watchBodySize(reply);
    }
}

// A broken or hostile server must not fill the memory.
void WebServiceRequester::watchBodySize(QNetworkReply* reply) {
    const auto abortWhenTooLarge = [reply](qint64 size) {
        if (size > MaxBodySize && reply->isRunning()) {
            reply->setProperty(oversizedProperty, true);
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, abortWhenTooLarge] {
        abortWhenTooLarge(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [abortWhenTooLarge](qint64 received, qint64) { abortWhenTooLarge(received); });
}

void WebServiceRequester::handleServerReply(QNetworkReply* reply) {
    const auto pending = m_pending.find(reply);
    if (pending == m_pending.end()) {
        reply->deleteLater();
        return;
    }
    const PendingRequest request = pending->second;
    WebServiceRequestListener* listener = m_listeners[reply];
    m_pending.erase(pending);
    m_listeners.erase(reply);

    WebServiceResponse* response = request.response;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError) {
        response->statusCode = status;
        if (reply->isReadable())
            response->body = reply->readAll().toStdString();
        if (status != 200)
            response->failure = Failure::http(status);
    } else if (reply->property(oversizedProperty).toBool()) {
        response->failure = Failure::of(FailureCause::TooLarge);
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        // Our own aborts are cancellations (never reported) or oversized bodies; any other
        // cancellation is the transfer timeout.
        response->failure = Failure::of(FailureCause::Timeout);
    } else if (status != 0 && status != 200) {
        response->failure = Failure::http(status);
    } else {
        response->failure = {FailureCause::Network, 0, reply->error(), reply->errorString().toStdString(),
                             -1};
    }
    if (response->failure.cause == FailureCause::HttpStatus)
        response->failure.retryAfter = retryAfterSeconds(reply->rawHeader("Retry-After"));
    reply->deleteLater();

    startQueued();
    listener->onRequestFinished(request.info, response);
}

void WebServiceRequester::cancelAll() {
    m_queue.clear();
    // Forget first, then abort: an aborted reply reports its end at once and must arrive as unknown.
    std::map<QNetworkReply*, PendingRequest> running;
    running.swap(m_pending);
    m_listeners.clear();
    for (const auto& entry : running) {
        if (entry.first->isRunning())
            entry.first->abort();
    }
}
