// "lists" and "stations": one request, one line per entry on stdout.
#ifndef ORVALIS_DOWNLOAD_LISTCOMMAND_H
#define ORVALIS_DOWNLOAD_LISTCOMMAND_H

#include "CommandLine.h"

class RetryingRequester;
class WebServiceSet;

// Sends the request and, once answered, prints the entries and ends the event loop with the exit
// status: 0 when the list was printed, 1 when it could not be had.
void startListCommand(const Options& options, const WebServiceSet& set, RetryingRequester& requester);

#endif // ORVALIS_DOWNLOAD_LISTCOMMAND_H
