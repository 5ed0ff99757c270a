// Turns an answer body into records: one per row element, one field per child element.
#ifndef ORVALIS_XMLPARSER_H
#define ORVALIS_XMLPARSER_H

#include "net/Record.h"

#include <QString>

#include <string>

class DataParser {
public:
    virtual ~DataParser() = default;
    virtual RecordList parse(const std::string& body) const = 0;
};

class XmlParser : public DataParser {
public:
    explicit XmlParser(const std::string& recordTag);

    const std::string& recordTag() const { return m_recordTag; }
    RecordList parse(const std::string& body) const override;
    // The same, telling whether the body was a whole, well-formed document (not cut off or broken).
    RecordList parse(const std::string& body, bool* wellFormed) const;

private:
    std::string m_recordTag;
    QString m_recordTagText; // the tag as the reader reports names, compared without conversion
};

#endif // ORVALIS_XMLPARSER_H
