/*
 * Sends web requests and repeats those that fail transiently. request() registers an Attempt and
 * send() passes it on; onRequestFinished() finds it again by the address of its response, then
 * either schedules another send or hands the result to the callback.
 */
#include "RetryingRequester.h"

#include <QTimer>

#include <algorithm>

namespace {

// 0.5 s, 1 s, 2 s, ... never more than 8 s.
int pauseBeforeTry(int tries) {
    // tries counts the sends already made, so it is at least 1: 1 gives 500 ms, 3 gives 500 << 2 =
    // 2000, and 5 or more gives 8000.
    return 500 << std::min(tries - 1, 4);
}

} // namespace

RetryingRequester::RetryingRequester(int retries, int transferTimeoutMilliseconds)
    : m_retries(retries) {
    m_requester.setTransferTimeout(transferTimeoutMilliseconds);
}

RetryingRequester::~RetryingRequester() {
    // Cancelled here while m_attempts still exists, since the requester was given pointers into
    // the attempts.
    m_requester.cancelAll();
}

bool RetryingRequester::request(WebServiceInfo* info, const ParameterMap& parameters, Callback done) {
    auto attempt = std::make_unique<Attempt>();
    attempt->info = info;
    attempt->parameters = parameters;
    attempt->done = std::move(done);
    Attempt* sent = attempt.get();
    m_attempts.emplace(&sent->response, std::move(attempt));
    if (!send(sent)) {
        m_attempts.erase(&sent->response);
        return false;
    }
    return true;
}

bool RetryingRequester::send(Attempt* attempt) {
    ++attempt->tries;
    return m_requester.request(attempt->info, &attempt->response, this, &attempt->parameters);
}

void RetryingRequester::onRequestFinished(WebServiceInfo*, WebServiceResponse* response) {
    const auto found = m_attempts.find(response);
    if (found == m_attempts.end())
        return;
    Attempt* attempt = found->second.get();
    // With m_retries at 2, tries of 1 and 2 go again and the third failure is final.
    if (response->failure.isTransient() && attempt->tries <= m_retries) {
        QTimer::singleShot(pauseBeforeTry(attempt->tries), this, [this, attempt] {
            attempt->response = WebServiceResponse();
            if (!send(attempt)) {
                // The URL built before, so this cannot happen; still, never leave a caller waiting.
                attempt->done(attempt->response);
                m_attempts.erase(&attempt->response);
            }
        });
        return;
    }
    // The callback may start new requests, but never touches this attempt again.
    std::unique_ptr<Attempt> finished = std::move(found->second);
    m_attempts.erase(found);
    finished->done(finished->response);
}
