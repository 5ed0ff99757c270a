/*
 * Assembles the rainfall and flow sets from a station list, six filter lists and one output each.
 * The constructors create the parts with fixed ids, and the shared build() registers them and then
 * wires the filters into groups from one table. That table refers to filters by id alone, so the
 * ids in the constructors and in the table have to change together.
 */
#include "services/WebServiceSetVEZ.h"

#include "app/ServicesVezKeys.h"

#include "services/VezFilterLists.h"
#include "services/VezOutputs.h"
#include "services/VezStationLists.h"

namespace {

// Passes a choice in one list on to another: {1, "Codigo", 2, "iBacia"} takes the Codigo of list 1
// as parameter iBacia of list 2.
struct GroupLink {
    int32_t fromId;
    const char* fromField;
    int32_t toId;
    const char* toParameter;
};

// Names the parameter a list's choice leaves the group under: {3, "iRio", "Codigo"} gives the
// Codigo of list 3 as iRio.
struct GroupExport {
    int32_t id;
    const char* parameter;
    const char* field;
};

struct GroupValues {
    std::string titleKey;
    std::vector<int32_t> members;
    std::vector<GroupLink> links;
    std::vector<GroupExport> exports;
};

// The three filter groups, in the order the filter step shows them.
const GroupValues groupTable[] = {
    {services_vez::VEZ_LIST_INPUT_INFO_GROUP_BASIN_TITLE,
     {1, 2, 3},
     {{1, "Codigo", 2, "iBacia"}, {2, "Codigo", 3, "iSubBacia"}},
     {{1, "iBacia", "Codigo"}, {2, "iSubBacia", "Codigo"}, {3, "iRio", "Codigo"}}},
    {services_vez::VEZ_LIST_INPUT_INFO_GROUP_STATES_TITLE,
     {4, 5},
     {{4, "CodigoIBGE", 5, "iEstado"}},
     {{4, "iEstado", "CodigoIBGE"}, {5, "iMunicipio", "CodigoIBGE"}}},
    {services_vez::VEZ_LIST_INPUT_INFO_GROUP_ENTITIES_TITLE, {6}, {}, {{6, "iEntidade", "Codigo"}}},
};

} // namespace

void VezServiceSet::build(WebServiceListInfo* stationList, const std::vector<WebServiceListInputInfo*>& lists,
                          WebServiceOutputInfo* output) {
    setListInfo(stationList);
    for (WebServiceListInputInfo* list : lists)
        addListInput(list);

    m_groups.clear();
    for (const GroupValues& values : groupTable) {
        std::vector<WebServiceListInputInfo*> members;
        // The lists have to be added before this point: at() throws for an id that was not
        // registered.
        for (int32_t id : values.members)
            members.push_back(m_listInputs.at(id));
        auto* group = new WebServiceListInputGroup(values.titleKey, members, true);
        for (const GroupLink& link : values.links)
            group->link(link.fromId, link.fromField, link.toId, link.toParameter);
        for (const GroupExport& exported : values.exports)
            group->exportParameter(exported.id, exported.parameter, exported.field);
        addGroup(group);
    }

    m_outputs.clear();
    addOutput(output);
}

WebServiceSetVEZ::WebServiceSetVEZ(int32_t id)
    : VezServiceSet(id) {
    build(new WsListInfoVEZ(0),
          {new wsListInputInfoVEZBasin(1), new wsListInputInfoVEZSubBasin(2), new wsListInputInfoVEZRiver(3),
           new wsListInputInfoVEZStates(4), new wsListInputInfoVEZCities(5),
           new wsListInputInfoVEZEntities(6)},
          new WsVezOutputRainfall(7));
}

WebServiceSetVEZFlow::WebServiceSetVEZFlow(int32_t id)
    : VezServiceSet(id) {
    // The filter ids repeat those of the rainfall set because both use the same group table. The
    // output id, 8 here and 7 there, is part of the keys UserSettings stores an output's choices
    // under, so a new number loses what was remembered.
    build(new WsListInfoVEZFlow(0),
          {new wsListInputInfoVEZFlowBasin(1), new wsListInputInfoVEZFlowSubBasin(2),
           new wsListInputInfoVEZFlowRiver(3), new wsListInputInfoVEZFlowStates(4),
           new wsListInputInfoVEZFlowCities(5), new wsListInputInfoVEZFlowEntities(6)},
          new WsVezFlowOutputFlow(8));
}
