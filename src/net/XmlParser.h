// Turns an answer body into records: one per row element, one field per child element. Bodies in the
// service's plain shape are read by a quick reader, everything else by QXmlStreamReader; both give
// the same records.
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
    // What a record and a field take in memory, roughly: map nodes, strings and the allocator's share.
    static constexpr std::size_t RecordCost = 80;
    static constexpr std::size_t FieldCost = 112;

    explicit XmlParser(const std::string& recordTag);

    const std::string& recordTag() const { return m_recordTag; }
    RecordList parse(const std::string& body) const override;
    // The same, telling whether the body was a whole, well-formed document (not cut off or broken)
    // within the limits above and without a DTD. Past MaxRecordBytes the result is empty.
    RecordList parse(const std::string& body, bool* wellFormed) const;
    // The same rows handed one by one; true when the body was well-formed. Cheaper than records
    // when only some fields matter.
    bool readRows(const std::string& body, RowReader& rows) const;
    // Reads with QXmlStreamReader only: what parse() gives, the measure of the quick reader.
    RecordList parseWithStreamReader(const std::string& body, bool* wellFormed) const;

private:
    std::string m_recordTag;
    QString m_recordTagText; // the tag as the reader reports names, compared without conversion
};

#endif // ORVALIS_XMLPARSER_H
