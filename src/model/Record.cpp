/*
 * Fills angle-bracket placeholders in one pass from left to right with what a lookup supplies;
 * expandRecordTemplate() makes a record that lookup through findValue(). The text is built apart
 * and handed over at the end, which is what keeps output untouched on failure.
 */
#include "model/Record.h"

bool findValue(const std::map<std::string, std::string>& map, const std::string& key, std::string& value) {
    const auto it = map.find(key);
    if (it == map.end())
        return false;
    value = it->second;
    return true;
}

bool expandTemplate(const std::string& text,
                    const std::function<bool(const std::string& name, std::string& value)>& lookup,
                    std::string& output) {
    std::string result;
    result.reserve(text.size());
    std::string value;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t open = text.find('<', position);
        if (open == std::string::npos)
            break;
        // The name runs to the first closing bracket, so a second opening bracket before it
        // becomes part of the name.
        const std::size_t close = text.find('>', open + 1);
        if (close == std::string::npos)
            return false;
        result.append(text, position, open - position);
        if (!lookup(text.substr(open + 1, close - open - 1), value))
            return false;
        result += value;
        // Goes on in the template, not in the inserted value, so brackets inside a value are not
        // expanded.
        position = close + 1;
    }
    result.append(text, position, std::string::npos);
    output = std::move(result);
    return true;
}

bool expandRecordTemplate(const std::string& text, const Record& record, std::string& output) {
    return expandTemplate(
        text,
        [&record](const std::string& name, std::string& value) { return findValue(record, name, value); },
        output);
}
