// Turns an answer body into records: one per row element, one field per child element.
#ifndef ORVALIS_XMLPARSER_H
#define ORVALIS_XMLPARSER_H

#include "model/DataParser.h"

#include <QString>

#include <string>

class XmlParser : public DataParser {
public:
    // Limits that bound what a hostile answer can cost. Real answers nest about ten deep, and their
    // records take three times their size: 44 MB for a list of 20,000 stations.
    static constexpr int MaxDepth = 256;
    static constexpr std::size_t MaxRecordBytes = std::size_t(48) << 20;

    explicit XmlParser(const std::string& recordTag);

    const std::string& recordTag() const { return m_recordTag; }
    RecordList parse(const std::string& body) const override;
    // The same, telling whether the body was a whole, well-formed document (not cut off or broken)
    // within the limits above and without a DTD. Past MaxRecordBytes the result is empty.
    RecordList parse(const std::string& body, bool* wellFormed) const;

private:
    std::string m_recordTag;
    QString m_recordTagText; // the tag as the reader reports names, compared without conversion
};

#endif // ORVALIS_XMLPARSER_H
