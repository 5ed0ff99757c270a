/*
 * Answers questions about a call description from the members it holds. Records are checked
 * against its required fields, and the station list's three place getters share one search through
 * its details by kind.
 */
#include "model/WebServiceInfo.h"

#include <algorithm>

WebServiceInfo::WebServiceInfo(int32_t id)
    : m_id(id) {}

WebServiceInfo::~WebServiceInfo() = default;

bool WebServiceInfo::defaultParameter(const std::string& name, std::string& value) const {
    return findValue(m_defaultParameters, name, value);
}

void dropIncompleteRecords(const WebServiceInfo* description, RecordList& records) {
    const std::set<std::string> required = description->requiredFieldNames();
    // With nothing required, no record can be incomplete, so the list stays as it is.
    if (required.empty())
        return;
    // Only a missing key counts: a field present with an empty text keeps its record.
    const auto incomplete = [&required](const Record& record) {
        return std::any_of(required.begin(), required.end(),
                           [&record](const std::string& name) { return record.count(name) == 0; });
    };
    // remove_if moves the kept records forward in order; erase then cuts off the leftover tail.
    records.erase(std::remove_if(records.begin(), records.end(), incomplete), records.end());
}

namespace {

// The first detail of that kind wins if several share it.
std::string detailField(const std::vector<StationDetail>& details, StationDetail::Kind kind) {
    for (const StationDetail& detail : details) {
        if (detail.kind == kind)
            return detail.field;
    }
    return {};
}

} // namespace

std::string WebServiceListInfo::latitudeField() const {
    return detailField(m_details, StationDetail::Kind::Latitude);
}

std::string WebServiceListInfo::longitudeField() const {
    return detailField(m_details, StationDetail::Kind::Longitude);
}

std::string WebServiceListInfo::altitudeField() const {
    return detailField(m_details, StationDetail::Kind::Altitude);
}
