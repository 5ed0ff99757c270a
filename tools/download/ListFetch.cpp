/*
 * Makes one list request, repeats it after failures the retry policy lets through, and hands the
 * records or a problem to a callback. start() stores the request, send() makes a try, and
 * onRequestFinished() either schedules another send() or ends in finish(). The members hold a
 * single request, so run one at a time.
 */
#include "ListFetch.h"

#include <QTimer>

ListFetch::ListFetch(const CommonOptions& common, QObject* parent)
    : QObject(parent) {
    m_retry.retries = common.retries;
    m_requester.setTransferTimeout(common.timeoutMilliseconds);
}

void ListFetch::start(WebServiceInfo* info, const ParameterMap& parameters, const QString& what, Done done) {
    m_info = info;
    m_parameters = parameters;
    m_what = what;
    m_done = std::move(done);
    m_tries = 0;
    send();
}

void ListFetch::send() {
    ++m_tries;
    // Every try reuses m_response, so what a failed one left is cleared first.
    m_response = WebServiceResponse();
    if (!m_info || !m_requester.request(m_info, &m_response, this, &m_parameters)) {
        // Heard from the event loop, as every other outcome.
        QTimer::singleShot(
            0, this, [this] { finish({}, QStringLiteral("cannot build the address of %1").arg(m_what)); });
    }
}

// The callback is moved out before it runs, so it may call start() again without its new callback
// being wiped.
void ListFetch::finish(const RecordList& records, const QString& problem) {
    const Done done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(records, problem);
}

void ListFetch::onRequestFinished(WebServiceInfo*, WebServiceResponse* response) {
    if (const Failure failure = replyFailure(*response); failure.failed()) {
        if (m_retry.shouldRetry(failure, m_tries)) {
            QTimer::singleShot(m_retry.pause(m_tries, failure), this, [this] { send(); });
            return;
        }
        finish({},
               QStringLiteral("cannot get %1: %2").arg(m_what, QString::fromStdString(failure.describe())));
        return;
    }
    const Answer answer = readAnswer(m_info, response->body);
    if (!answer.readable()) {
        finish({}, QStringLiteral("cannot get %1: unreadable answer").arg(m_what));
        return;
    }
    finish(answer.records, {});
}
