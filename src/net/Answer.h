// What an answer body holds for a call description: its complete records, or why it cannot be used.
// The one reader of answers, for the lists, the series and the command line.
#ifndef ORVALIS_ANSWER_H
#define ORVALIS_ANSWER_H

#include "model/DayValue.h"
#include "model/Record.h"
#include "model/SeriesLevel.h"
#include "net/Failure.h"

#include <string>
#include <vector>

class WebServiceInfo;
class WebServiceOutputInfo;
struct WebServiceResponse;

struct Answer {
    RecordList records; // complete records only, in the answer's order
    Failure failure;

    bool readable() const { return !failure.failed(); }
};

// Why a reply brings nothing to read (network, timeout, a status other than 200); no failure when its
// body is to be read. The one place a reply becomes a Failure.
Failure replyFailure(const WebServiceResponse& response);
// The same, and a description without a parser.
Failure listReplyFailure(const WebServiceInfo* info, const WebServiceResponse& response);

// Reads a body of an accepted reply. Reads only the description's parser and fields, so it may run
// on any thread. A body that is broken off or not XML is unreadable, with no records, rather than a
// shorter list: the parser keeps the rows read before an error.
Answer readAnswer(const WebServiceInfo* info, const std::string& body);

// What a series answer holds: its days with a value, or why it cannot be used.
struct SeriesAnswer {
    std::vector<DayValue> days;   // ascending, one per day; empty when the answer has no value
    std::vector<DayLevel> levels; // the level of each day's value; empty when not known
    Failure failure;

    bool readable() const { return !failure.failed(); }
};

// Reads a body of an accepted series reply as readAnswer and the output's parseSeries together
// would, straight into days where the output can; then from the rows of the levels chosen.
SeriesAnswer readSeriesAnswer(const WebServiceOutputInfo* output, const std::string& body,
                              LevelChoice levels = LevelChoice::SetDefault);

#endif // ORVALIS_ANSWER_H
