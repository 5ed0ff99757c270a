// What turns an answer body into records; a call description owns one.
#ifndef ORVALIS_DATAPARSER_H
#define ORVALIS_DATAPARSER_H

#include "model/Record.h"

#include <string>
#include <string_view>
#include <vector>

class DataParser {
public:
    virtual ~DataParser() = default;
    virtual RecordList parse(const std::string& body) const = 0;
};

// One field of a row as read, pointing into the body or the reader's buffer: valid during row() only.
struct FieldText {
    std::string_view name;
    std::string_view text;
};

// Takes an answer's rows one by one, without a record per row. Of two fields of one name in a row
// the later counts, as in a record.
class RowReader {
public:
    virtual ~RowReader() = default;
    // A complete row, its fields in the answer's order.
    virtual void row(const std::vector<FieldText>& fields) = 0;
    // Forgets the rows handed so far: they come again from the first.
    virtual void restart() = 0;
};

#endif // ORVALIS_DATAPARSER_H
