// "lists" and "stations": one request, one line per entry on stdout.
#ifndef ORVALIS_DOWNLOAD_LISTCOMMAND_H
#define ORVALIS_DOWNLOAD_LISTCOMMAND_H

#include "CommandLine.h"

#include <string>

class RetryingRequester;
class WebServiceSet;

// A body that is a whole, well-formed document. The record parser keeps the rows read before an
// error, which would pass a cut-off answer for a short one; the tool refuses such answers.
bool isCompleteDocument(const std::string& body);

// Sends the request and, once answered, prints the entries and ends the event loop with the exit
// status: 0 when the list was printed, 1 when it could not be had.
void startListCommand(const Options& options, const WebServiceSet& set, RetryingRequester& requester);

#endif // ORVALIS_DOWNLOAD_LISTCOMMAND_H
