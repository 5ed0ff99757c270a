// The six filter lists of each set. Both sets' classes share one table of values.
#ifndef ORVALIS_VEZFILTERLISTS_H
#define ORVALIS_VEZFILTERLISTS_H

#include "model/WebServiceInfo.h"

#include <string>
#include <vector>

// Gives each filter list its own class while the behaviour stays in one base class driven by data.
// A class made by the macro passes only its kind to VezFilterList, which looks up the matching
// VezFilterListValues and answers the virtual getters from it. Two classes share each kind, one
// with "Flow" in its name and one without, so a change to a row changes both. The text pointers
// are not owned and must outlive the row, as string literals do.
struct VezFilterListValues {
    const char* recordTag;
    // Begins with "/" because it follows the host. Names in angle brackets are places for request
    // parameters and must be spelled as in requestParameters.
    const char* pathTemplate;
    std::vector<const char*> requestParameters;
    std::vector<const char*> requiredFields;
    // Pairs of name and value, in that order.
    std::vector<std::pair<const char*, const char*>> defaultParameters;
    // Names in angle brackets are record fields. Each row also lists them in requiredFields, so a
    // field added here belongs there too.
    const char* displayTemplate;
    std::string nameKey;
    std::string formNameKey;
    std::string allEntryKey; // empty for the lists at the top of a group, which have no "all"
};

// The order is that of the table's rows, which are found by these numbers. A new kind needs its
// row at the same position.
enum class VezFilterListKind { Basin, SubBasin, River, States, Cities, Entities };

const VezFilterListValues& vezFilterListValues(VezFilterListKind kind);

class VezFilterList : public WebServiceListInputInfo {
public:
    VezFilterList(int32_t id, VezFilterListKind kind);

    std::string host() const override;
    std::string pathTemplate() const override { return m_values.pathTemplate; }
    std::string nameKey() const override { return m_values.nameKey; }
    RequestKind requestKind() const override { return RequestKind::HttpGet; }
    std::string formNameKey() const override { return m_values.formNameKey; }
    std::string displayTemplate() const override { return m_values.displayTemplate; }
    std::string allEntryKey() const override { return m_values.allEntryKey; }
    // Does not tell the two sets apart: wsListInputInfoVEZBasin and wsListInputInfoVEZFlowBasin
    // both return Basin.
    VezFilterListKind kind() const { return m_kind; }

private:
    VezFilterListKind m_kind;
    // A reference into the static table, so it stays valid for the object's whole life; it also
    // means a list cannot be assigned to another.
    const VezFilterListValues& m_values;
};

// Kind is written without its enum name, which the macro adds. The closing semicolon is part of
// the macro, so its uses have none.
#define ORVALIS_VEZ_FILTER_LIST(ClassName, Kind)                                                             \
    class ClassName final : public VezFilterList {                                                           \
    public:                                                                                                  \
        explicit ClassName(int32_t id)                                                                       \
            : VezFilterList(id, VezFilterListKind::Kind) {}                                                  \
    };

ORVALIS_VEZ_FILTER_LIST(wsListInputInfoVEZBasin, Basin)
ORVALIS_VEZ_FILTER_LIST(wsListInputInfoVEZSubBasin, SubBasin)
ORVALIS_VEZ_FILTER_LIST(wsListInputInfoVEZRiver, River)
ORVALIS_VEZ_FILTER_LIST(wsListInputInfoVEZStates, States)
ORVALIS_VEZ_FILTER_LIST(wsListInputInfoVEZCities, Cities)
ORVALIS_VEZ_FILTER_LIST(wsListInputInfoVEZEntities, Entities)
ORVALIS_VEZ_FILTER_LIST(wsListInputInfoVEZFlowBasin, Basin)
ORVALIS_VEZ_FILTER_LIST(wsListInputInfoVEZFlowSubBasin, SubBasin)
ORVALIS_VEZ_FILTER_LIST(wsListInputInfoVEZFlowRiver, River)
ORVALIS_VEZ_FILTER_LIST(wsListInputInfoVEZFlowStates, States)
ORVALIS_VEZ_FILTER_LIST(wsListInputInfoVEZFlowCities, Cities)
ORVALIS_VEZ_FILTER_LIST(wsListInputInfoVEZFlowEntities, Entities)

#undef ORVALIS_VEZ_FILTER_LIST

#endif // ORVALIS_VEZFILTERLISTS_H
