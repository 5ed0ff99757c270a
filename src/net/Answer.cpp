#include "net/Answer.h"

#include "model/WebServiceInfo.h"
#include "net/WebServiceRequester.h"
#include "net/XmlParser.h"

Failure listReplyFailure(const WebServiceInfo* info, const WebServiceResponse& response) {
    if (response.failure.failed())
        return response.failure;
    if (response.statusCode != 200)
        return Failure::http(response.statusCode);
    if (!info->parser())
        return Failure::of(FailureCause::Unreadable);
    return {};
}

Answer readAnswer(const WebServiceInfo* info, const std::string& body) {
    Answer answer;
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
