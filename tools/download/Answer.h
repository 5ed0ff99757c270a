// Reading an accepted answer into rows, for the list and the series commands alike.
#ifndef ORVALIS_DOWNLOAD_ANSWER_H
#define ORVALIS_DOWNLOAD_ANSWER_H

#include "net/Record.h"

#include <string>

class WebServiceInfo;

// The body's rows that hold every field the description requires. False when the body is not a
// whole, well-formed document: the record parser keeps the rows read before an error, which would
// pass a cut-off answer for a short one, and the tool would rather report it than write it.
bool readAnswer(const WebServiceInfo* info, const std::string& body, RecordList& records);

#endif // ORVALIS_DOWNLOAD_ANSWER_H
