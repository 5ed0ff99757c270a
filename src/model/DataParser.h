// What turns an answer body into records; a call description owns one.
#ifndef ORVALIS_DATAPARSER_H
#define ORVALIS_DATAPARSER_H

#include "model/Record.h"

#include <string>

class DataParser {
public:
    virtual ~DataParser() = default;
    virtual RecordList parse(const std::string& body) const = 0;
};

#endif // ORVALIS_DATAPARSER_H
