#include "Answer.h"

#include "model/WebServiceInfo.h"

#include <QXmlStreamReader>

namespace {

bool isCompleteDocument(const std::string& body) {
    QXmlStreamReader reader(QByteArray::fromRawData(body.data(), int(body.size())));
    // As the record parser reads: prefixes are part of the names, not looked up.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

} // namespace

bool readAnswer(const WebServiceInfo* info, const std::string& body, RecordList& records) {
    if (!isCompleteDocument(body))
        return false;
    records = info->parser()->parse(body);
    dropIncompleteRecords(info, records);
    return true;
}
