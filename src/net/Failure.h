// Why a request, or a station's download, came to nothing: one cause, described in one place.
#ifndef ORVALIS_FAILURE_H
#define ORVALIS_FAILURE_H

#include <QNetworkReply>
#include <QString>

#include <string>

enum class FailureCause {
    None,
    HttpStatus,   // the service answered with a status other than 200 (httpStatus)
    Network,      // refused, reset, closed early, host not found (networkError and detail)
    Timeout,      // no data, or too little, within the transfer timeout
    TooLarge,     // the answer passed the size limit
    Unreadable,   // not a whole, well-formed document
    UnusableCode, // the station code cannot name a file or go into an address
    CannotWrite,  // the file could not be written (detail: the path; reason: the system's words)
    NotSent, // the request could not be made (a parameter without a value, an address that cannot be built)
};

struct Failure {
    FailureCause cause = FailureCause::None;
    int httpStatus = 0;
    QNetworkReply::NetworkError networkError = QNetworkReply::NoError;
    std::string detail;
    int retryAfter = -1; // seconds the service asked to wait before asking again (Retry-After)
    std::string reason;  // the system's words, apart from the path, so each language can place them

    bool failed() const { return cause != FailureCause::None; }
    // Worth sending again: network errors, timeouts, HTTP 5xx and 429. A 4xx, a redirection or a bad
    // answer would come back the same.
    bool isTransient() const;
    // Plain English for the command line and logs: "HTTP 500", "timeout", "network error: ...".
    std::string describe() const;
    // The same in the user's language, for the windows.
    QString text() const;

    static Failure http(int status) {
        return {FailureCause::HttpStatus, status, QNetworkReply::NoError, {}, -1, {}};
    }
    static Failure of(FailureCause cause, std::string detail = {}) {
        return {cause, 0, QNetworkReply::NoError, std::move(detail), -1, {}};
    }
    static Failure cannotWrite(std::string path, std::string reason) {
        return {FailureCause::CannotWrite, 0, QNetworkReply::NoError, std::move(path), -1, std::move(reason)};
    }
};

#endif // ORVALIS_FAILURE_H
