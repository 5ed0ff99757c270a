/*
 * Prints one of the service's lists as lines of code, tab and text. listingFor() settles what to
 * request and which fields to print, and startListCommand() sends that request and leaves the
 * printing to a callback. Each outcome ends the event loop with its exit status.
 */
#include "ListCommand.h"

#include "Answer.h"
#include "Output.h"
#include "RetryingRequester.h"
#include "model/WebServiceSet.h"

#include <QCoreApplication>

namespace {

// Does not own the info, which comes from the set, so the set has to outlive the request.
struct Listing {
    WebServiceInfo* info;
    ParameterMap parameters;
    std::string codeField;
    std::string textTemplate; // a display template over the entry's fields
    QString what;             // for messages
};

Listing listingFor(const Options& options, const WebServiceSet& set) {
    if (options.command == Command::Stations) {
        WebServiceListInfo* stations = set.listInfo();
        ParameterMap parameters = stations->defaultParameters();
        // Given filters replace defaults of the same name and add to the others.
        for (const auto& given : options.parameters)
            parameters[given.first] = given.second;
        return {stations, parameters, "Codigo", "<Nome>", QStringLiteral("the station list")};
    }
    // The kind's number serves as the key here, so the enumeration and the set's numbering must
    // agree.
    WebServiceListInputInfo* list = set.listInputs().at(int32_t(options.listKind));
    const bool byIbgeCode = options.listKind == ListKind::States || options.listKind == ListKind::Cities;
    return {list, options.parameters, byIbgeCode ? "CodigoIBGE" : "Codigo", list->displayTemplate(),
            QStringLiteral("the list")};
}

} // namespace

void startListCommand(const Options& options, const WebServiceSet& set, RetryingRequester& requester) {
    const Listing listing = listingFor(options, set);
    // The callback takes its own copy of the listing, because the local one is gone once this
    // function returns.
    const bool sent =
        requester.request(listing.info, listing.parameters, [listing](WebServiceResponse& response) {
            if (response.statusCode != 200) {
                printError(QStringLiteral("cannot get %1: %2")
                               .arg(listing.what, QString::fromStdString(response.failure.describe())));
                QCoreApplication::exit(1);
                return;
            }
            RecordList records;
            if (!readAnswer(listing.info, response.body, records)) {
                printError(QStringLiteral("cannot get %1: unreadable answer").arg(listing.what));
                QCoreApplication::exit(1);
                return;
            }
            for (const Record& record : records) {
                std::string code;
                std::string text;
                findValue(record, listing.codeField, code);
                expandRecordTemplate(listing.textTemplate, record, text);
                printLine(stdout, printable(code) + QLatin1Char('\t') + printable(text));
            }
            QCoreApplication::exit(0);
        });
    // exit() acts only on a running event loop, so this function has to be called from within one
    // for the status to count.
    if (!sent) {
        printError(QStringLiteral("cannot build the address of %1").arg(listing.what));
        QCoreApplication::exit(1);
    }
}
