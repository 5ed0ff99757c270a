#include "Answer.h"

#include "model/WebServiceInfo.h"
#include "net/XmlParser.h"

bool readAnswer(const WebServiceInfo* info, const std::string& body, RecordList& records) {
    // A cut-off or broken answer is reported, not half-read into a file.
    bool wellFormed = false;
    const auto* parser = dynamic_cast<const XmlParser*>(info->parser());
    if (!parser)
        return false;
    records = parser->parse(body, &wellFormed);
    if (!wellFormed) {
        records.clear();
        return false;
    }
    dropIncompleteRecords(info, records);
    return true;
}
