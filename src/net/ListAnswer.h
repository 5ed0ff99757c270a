// What the filter lists and the station list make of an answer: its complete records, or why it
// cannot be used.
#ifndef ORVALIS_LISTANSWER_H
#define ORVALIS_LISTANSWER_H

#include "net/Failure.h"
#include "net/Record.h"

#include <string>

class WebServiceInfo;
struct WebServiceResponse;

struct ListAnswer {
    RecordList records; // complete records only, in the answer's order
    Failure failure;
};

// Why a reply brings nothing to read (network, status, a description without parser); no failure
// when its body is to be read.
Failure listReplyFailure(const WebServiceInfo* info, const WebServiceResponse& response);

// Reads a body of an accepted reply. Reads only the description's parser and fields, so it may run
// on any thread. A body that is broken off or not XML is unreadable rather than a shorter list.
ListAnswer readListAnswer(const WebServiceInfo* info, const std::string& body);

#endif // ORVALIS_LISTANSWER_H
