#include "net/WebServiceRequester.h"

#include "model/WebServiceInfo.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <new>

namespace {

int transferTimeoutOfNewRequesters = WebServiceRequester::DefaultTransferTimeout;

// Body bytes reserved by all requesters of the process.
std::atomic<qint64> bodyBytesReserved{0};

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
    // Nothing else can be sent: the caller must hear that nothing was, or its page would wait forever.
    if (info->requestKind() != RequestKind::HttpGet)
        return false;
    std::string text;
    if (!expandUrlTemplate(info->host() + info->pathTemplate(), parameters, text))
        return false;
    m_queue.push_back(QueuedRequest{
        QUrl(QString::fromStdString(text), QUrl::TolerantMode), {info, response, 0, 0, {}}, listener});
    startQueued();
    listener->onRequestStarted(info);
    return true;
}

qint64 WebServiceRequester::bodyBytesInFlight() {
    return bodyBytesReserved.load();
}

// Qt starts a request's transfer timer when it is queued, not when it is sent; handing the network
// layer no more than it sends at once keeps waiting requests from timing out unsent.
void WebServiceRequester::startQueued() {
    while (!m_queue.empty() && m_pending.size() < std::size_t(MaxParallelRequests)) {
        const QueuedRequest queued = std::move(m_queue.front());
        m_queue.pop_front();
        QNetworkRequest request(queued.url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // Qt would inflate a compressed body without limit before we see a byte of it.
        request.setRawHeader("Accept-Encoding", "identity");
        QNetworkReply* reply = m_manager->get(request);
        reply->setReadBufferSize(ReadBufferSize);
        m_pending.emplace(reply, queued.pending);
        m_listeners.emplace(reply, queued.listener);
        watch(reply);
    }
}

void WebServiceRequester::watch(QNetworkReply* reply) {
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { checkHeaders(reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { readBody(reply); });
    // Counts what arrives per window, so that a trickle fails like silence does (curl's speed limit).
    auto* window = new QTimer(reply);
    connect(window, &QTimer::timeout, this, [this, reply] { checkWindow(reply); });
    window->start(m_transferTimeout);
}

void WebServiceRequester::checkHeaders(QNetworkReply* reply) {
    const auto found = m_pending.find(reply);
    if (found == m_pending.end())
        return;
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity") {
        abortWith(reply, Failure::of(FailureCause::Unreadable, "compressed: " + encoding.toStdString()));
        return;
    }
    bool announced = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
    if (announced && length > MaxBodySize) {
        abortWith(reply, Failure::of(FailureCause::TooLarge));
        return;
    }
    // The announced size at once, so that the body never moves while it grows.
    if (announced && length > 0) {
        const Failure reason = reserveBody(found->second, length);
        if (reason.failed())
            abortWith(reply, reason);
    }
}

// Straight from Qt's small read buffer into the response: the body is held once.
void WebServiceRequester::readBody(QNetworkReply* reply) {
    const auto found = m_pending.find(reply);
    if (found == m_pending.end() || found->second.abortReason.failed())
        return;
    PendingRequest& pending = found->second;
    std::string& body = pending.response->body;
    for (qint64 available = reply->bytesAvailable(); available > 0; available = reply->bytesAvailable()) {
        const qint64 size = qint64(body.size());
        Failure reason = size + available > MaxBodySize ? Failure::of(FailureCause::TooLarge)
                                                        : reserveBody(pending, size + available);
        if (reason.failed()) {
            abortWith(reply, reason);
            return;
        }
        // Qt hands over its own block when that is all it holds, as it is after each arrival; appended
        // within the capacity, the bytes are copied once and never zeroed first.
        const QByteArray chunk = reply->read(available);
        body.append(chunk.constData(), std::size_t(chunk.size()));
        pending.windowBytes += chunk.size();
        if (chunk.isEmpty())
            break;
    }
}

// Makes room for `needed` body bytes, counted against the shared budget. Growth by half keeps copies
// rare and the capacity within the limit; an allocation failure fails the request, never the program.
Failure WebServiceRequester::reserveBody(PendingRequest& pending, qint64 needed) {
    std::string& body = pending.response->body;
    if (needed <= qint64(body.capacity()))
        return {};
    const qint64 size = qint64(body.size());
    const qint64 capacity = std::min(MaxBodySize, std::max({needed, size + size / 2, qint64(64) << 10}));
    const qint64 more = capacity - pending.reserved;
    if (bodyBytesReserved.fetch_add(more) + more > BodyBudget) {
        bodyBytesReserved.fetch_sub(more);
        return Failure::of(FailureCause::TooLarge,
                           "answers in flight over " + std::to_string(BodyBudget >> 20) + " MiB together");
    }
    pending.reserved = capacity;
    try {
        body.reserve(std::size_t(capacity));
    } catch (const std::exception&) {
        return Failure::of(FailureCause::TooLarge, "no memory for the answer");
    }
    return {};
}

void WebServiceRequester::checkWindow(QNetworkReply* reply) {
    const auto found = m_pending.find(reply);
    if (found == m_pending.end())
        return;
    if (found->second.windowBytes < StallBytes) {
        abortWith(reply, Failure::of(FailureCause::Timeout));
        return;
    }
    found->second.windowBytes = 0;
}

// abort() reports the end at once, from inside: the reason must be set before.
void WebServiceRequester::abortWith(QNetworkReply* reply, const Failure& reason) {
    const auto found = m_pending.find(reply);
    if (found == m_pending.end() || found->second.abortReason.failed())
        return;
    found->second.abortReason = reason;
    if (reply->isRunning())
        reply->abort();
}

// The body leaves the budget: kept for the listener, or dropped with a failed answer.
void WebServiceRequester::release(PendingRequest& pending, bool keepBody) {
    bodyBytesReserved.fetch_sub(pending.reserved);
    pending.reserved = 0;
    if (!keepBody)
        std::string().swap(pending.response->body);
}

void WebServiceRequester::handleServerReply(QNetworkReply* reply) {
    const auto found = m_pending.find(reply);
    if (found == m_pending.end()) {
        reply->deleteLater();
        return;
    }
    if (reply->error() == QNetworkReply::NoError)
        readBody(reply); // whatever came with the end
    PendingRequest request = found->second;
    WebServiceRequestListener* listener = m_listeners[reply];
    m_pending.erase(found);
    m_listeners.erase(reply);
    reply->deleteLater();

    WebServiceResponse* response = request.response;
    try {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (request.abortReason.failed()) {
            response->failure = request.abortReason;
        } else if (reply->error() == QNetworkReply::NoError) {
            response->statusCode = status;
            if (status != 200)
                response->failure = Failure::http(status);
        } else if (reply->error() == QNetworkReply::OperationCanceledError) {
            // Our own aborts carry their reason, and cancelled requests are never reported.
            response->failure = Failure::of(FailureCause::Timeout);
        } else if (status != 0 && status != 200) {
            response->failure = Failure::http(status);
        } else {
            response->failure = {
                FailureCause::Network, 0, reply->error(), reply->errorString().toStdString(), -1, {}};
        }
        if (response->failure.cause == FailureCause::HttpStatus)
            response->failure.retryAfter = retryAfterSeconds(reply->rawHeader("Retry-After"));
    } catch (const std::exception&) {
        response->failure = Failure::of(FailureCause::TooLarge, "no memory for the answer");
    }
    // A redirection's body stays for the listener; the body of a failure is no answer.
    release(request, response->statusCode != 0);

    startQueued();
    listener->onRequestFinished(request.info, response);
}

void WebServiceRequester::cancelAll() {
    m_queue.clear();
    // Forget first, then abort: an aborted reply reports its end at once and must arrive as unknown.
    std::map<QNetworkReply*, PendingRequest> running;
    running.swap(m_pending);
    m_listeners.clear();
    for (auto& [reply, pending] : running) {
        release(pending, false);
        if (reply->isRunning())
            reply->abort();
    }
}
