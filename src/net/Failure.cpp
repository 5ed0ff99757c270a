/*
 * Turns a recorded cause into a decision on sending again and into two wordings, one in plain
 * English and one translated. Each method switches on the cause, and the cause decides which of
 * the other fields are read: the status for an HTTP failure, the network error and detail for a
 * network one, the path and reason for a file. A new cause needs a branch in all three.
 */
#include "net/Failure.h"

#include "app/Translation.h"
#include "app/ViewKeys.h"

bool Failure::isTransient() const {
    // Without a default, compilers that check enum switches can point out a cause left unhandled;
    // the return after the switch covers values outside the enum.
    switch (cause) {
    case FailureCause::Network:
    case FailureCause::Timeout:
        return true;
    case FailureCause::HttpStatus:
        // So 503 and 429 are worth another try, while 404 and 302 are not.
        return httpStatus >= 500 || httpStatus == 429;
    case FailureCause::None:
    case FailureCause::TooLarge:
    case FailureCause::Unreadable:
    case FailureCause::UnusableCode:
    case FailureCause::CannotWrite:
    case FailureCause::NotSent:
        return false;
    }
    return false;
}

std::string Failure::describe() const {
    switch (cause) {
    case FailureCause::None:
        return {};
    case FailureCause::HttpStatus:
        return "HTTP " + std::to_string(httpStatus);
    case FailureCause::Network:
        // Without a detail the number of the Qt error stands in, so the line still tells one error
        // from another.
        return "network error: " + (detail.empty() ? std::to_string(networkError) : detail);
    case FailureCause::Timeout:
        return "timeout";
    case FailureCause::TooLarge:
        return "answer too large" + (detail.empty() ? std::string() : " (" + detail + ")");
    case FailureCause::Unreadable:
        return "unreadable answer" + (detail.empty() ? std::string() : " (" + detail + ")");
    case FailureCause::UnusableCode:
        return "unusable code";
    case FailureCause::CannotWrite:
        // Gives "cannot write <path>: <reason>", or ends after the path when the system gave no
        // reason.
        return "cannot write " + detail + (reason.empty() ? std::string() : ": " + reason);
    case FailureCause::NotSent:
        return "request not sent";
    }
    return {};
}

QString Failure::text() const {
    using namespace view;
    switch (cause) {
    case FailureCause::None:
        return {};
    case FailureCause::HttpStatus:
        return translate(CONTEXT, FAILURE_HTTP_STATUS).arg(httpStatus);
    case FailureCause::Network:
        // Every branch here returns, default included, so control cannot run on into the timeout
        // case.
        switch (networkError) {
        case QNetworkReply::ConnectionRefusedError:
            return translate(CONTEXT, FAILURE_CONNECTION_REFUSED);
        // These errors differ in origin but share one message: the service could not be reached.
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyNotFoundError:
            return translate(CONTEXT, FAILURE_SERVICE_UNREACHABLE);
        case QNetworkReply::RemoteHostClosedError:
            return translate(CONTEXT, FAILURE_CONNECTION_CLOSED);
        default:
            // Only this general message shows the detail; the specific ones above stand without
            // it.
            return translate(CONTEXT, FAILURE_NETWORK).arg(QString::fromStdString(detail));
        }
    case FailureCause::Timeout:
        return translate(CONTEXT, FAILURE_TIMEOUT);
    case FailureCause::TooLarge:
        return translate(CONTEXT, FAILURE_TOO_LARGE);
    case FailureCause::Unreadable:
        return translate(CONTEXT, FAILURE_UNREADABLE);
    case FailureCause::UnusableCode:
        return translate(CONTEXT, FAILURE_UNUSABLE_CODE);
    case FailureCause::CannotWrite:
        // One arg call: a path holding "%2" stays as it is.
        return translate(CONTEXT, FAILURE_CANNOT_WRITE)
            .arg(QString::fromStdString(detail), reason.empty() ? translate(CONTEXT, FAILURE_UNKNOWN_REASON)
                                                                : QString::fromStdString(reason));
    case FailureCause::NotSent:
        return translate(CONTEXT, FAILURE_NOT_SENT);
    }
    return {};
}
