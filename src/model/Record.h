// One answer row and the rows of one answer; texts are UTF-8 byte strings.
#ifndef ORVALIS_RECORD_H
#define ORVALIS_RECORD_H

#include <functional>
#include <map>
#include <string>
#include <vector>

using Record = std::map<std::string, std::string>;
using RecordList = std::vector<Record>;

// Request parameter name to value.
using ParameterMap = std::map<std::string, std::string>;

// Copies the text mapped to key into value; false (value untouched) when the key is absent.
bool findValue(const std::map<std::string, std::string>& map, const std::string& key, std::string& value);

// Replaces every "<name>" of text with what lookup gives for the name. Fails, leaving output as it
// was, when a "<" has no ">" after it or lookup knows no value for a name.
bool expandTemplate(const std::string& text,
                    const std::function<bool(const std::string& name, std::string& value)>& lookup,
                    std::string& output);

// Fills "<name>" placeholders of a template from a record; output untouched on failure
// (a "<" without ">" or a name the record lacks).
bool expandRecordTemplate(const std::string& text, const Record& record, std::string& output);

#endif // ORVALIS_RECORD_H
