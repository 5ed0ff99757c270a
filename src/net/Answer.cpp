/*
 * Takes a service reply from its status to usable data. The reply checks come first and say
 * whether the body is worth reading; readAnswer then gives complete records, and readSeriesAnswer
 * gives days, either straight from the rows or by way of readAnswer and parseSeries. Problems
 * travel as a Failure inside the result.
 */
#include "net/Answer.h"

#include "model/WebServiceInfo.h"
#include "net/WebServiceRequester.h"
#include "net/XmlParser.h"

#include <memory>

Failure replyFailure(const WebServiceResponse& response) {
    // A failure already recorded goes before the status, so a timeout is not reported as an HTTP
    // error.
    if (response.failure.failed())
        return response.failure;
    if (response.statusCode != 200)
        return Failure::http(response.statusCode);
    return {};
}

Failure listReplyFailure(const WebServiceInfo* info, const WebServiceResponse& response) {
    if (const Failure failure = replyFailure(response); failure.failed())
        return failure;
    if (!info->parser())
        return Failure::of(FailureCause::Unreadable);
    return {};
}

Answer readAnswer(const WebServiceInfo* info, const std::string& body) {
    Answer answer;
    // Starts false so that a description whose parser is missing or not an XmlParser also ends as
    // unreadable.
    bool wellFormed = false;
    if (const auto* xml = dynamic_cast<const XmlParser*>(info->parser()))
        answer.records = xml->parse(body, &wellFormed);
    if (!wellFormed) {
        answer.records.clear();
        answer.failure = Failure::of(FailureCause::Unreadable);
        return answer;
    }
    dropIncompleteRecords(info, answer.records);
    return answer;
}

SeriesAnswer readSeriesAnswer(const WebServiceOutputInfo* output, const std::string& body,
                              LevelChoice levels) {
    SeriesAnswer answer;
    const auto* xml = dynamic_cast<const XmlParser*>(output->parser());
    // Null for an output that can only read whole records; those take the longer way below, where
    // the levels chosen play no part.
    const std::unique_ptr<SeriesRowReader> rows = output->seriesRowReader(levels);
    if (xml && rows) {
        if (!xml->readRows(body, *rows))
            answer.failure = Failure::of(FailureCause::Unreadable);
        else
            answer.days = rows->takeDays(&answer.levels);
        return answer;
    }
    Answer records = readAnswer(output, body);
    answer.failure = records.failure;
    if (!records.readable())
        return answer;
    // parseSeries hands over ownership; null means no value, which leaves a readable answer
    // without days.
    const std::unique_ptr<DateSeries> series(output->parseSeries(records.records));
    if (series) {
        for (const auto& [date, value] : series->values())
            answer.days.push_back({int32_t(date.toJulianDay()), value});
    }
    return answer;
}
