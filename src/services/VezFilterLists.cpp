/*
 * Keeps what sets the six filter lists apart in one table and turns a row of it into a working
 * list. The constructor finds the row by kind, then fills the parser, the required fields and the
 * parameters kept by the base class from it. The remaining values are not copied: the getters in
 * the header read them from the row when asked.
 */
#include "services/VezFilterLists.h"

#include "app/ServicesVezKeys.h"
#include "net/XmlParser.h"
#include "services/ServiceAddress.h"

namespace {

// One row per list kind; both sets use the same values.
const VezFilterListValues filterLists[] = {
    {"Bacia",
     "/nereoservices/vez.asmx/Bacia?",
     {},
     {"Codigo", "Nome"},
     {{"Codigo", "0"}, {"Nome", ""}},
     "<Nome> (<Codigo>)",
     services_vez::VEZ_LIST_INPUT_INFO_BASIN_NAME,
     services_vez::VEZ_LIST_INPUT_INFO_BASIN_FORM_NAME,
     {}},
    {"SubBacia",
     "/nereoservices/vez.asmx/SubBacia?iBacia=<iBacia>",
     {"iBacia"},
     {"Codigo", "Nome"},
     {{"Codigo", "0"}},
     "<Nome>",
     services_vez::VEZ_LIST_INPUT_INFO_SUB_BASIN_NAME,
     services_vez::VEZ_LIST_INPUT_INFO_SUB_BASIN_FORM_NAME,
     services_vez::VEZ_LIST_INPUT_INFO_SUB_BASIN_ALL},
    {"Rio",
     "/nereoservices/vez.asmx/Rio?iSubBacia=<iSubBacia>",
     {"iSubBacia"},
     {"Codigo", "Jurisdicao", "Nome"},
     {{"Codigo", "0"}},
     "<Nome> [<Jurisdicao>]",
     services_vez::VEZ_LIST_INPUT_INFO_RIVER_NAME,
     services_vez::VEZ_LIST_INPUT_INFO_RIVER_FORM_NAME,
     services_vez::VEZ_LIST_INPUT_INFO_RIVER_ALL},
    {"Estado",
     "/nereoservices/vez.asmx/Estado?",
     {},
     {"CodigoIBGE", "Nome", "Sigla"},
     {},
     "<Nome> (<Sigla>)",
     services_vez::VEZ_LIST_INPUT_INFO_STATES_NAME,
     services_vez::VEZ_LIST_INPUT_INFO_STATES_FORM_NAME,
     {}},
    {"Municipio",
     "/nereoservices/vez.asmx/Municipio?iEstado=<iEstado>",
     {"iEstado"},
     {"CodigoIBGE", "Nome"},
     {{"iEstado", "0"}},
     "<Nome>",
     services_vez::VEZ_LIST_INPUT_INFO_CITIES_NAME,
     services_vez::VEZ_LIST_INPUT_INFO_CITIES_FORM_NAME,
     services_vez::VEZ_LIST_INPUT_INFO_CITIES_ALL},
    {"Entidade",
     "/nereoservices/vez.asmx/Entidade",
     {},
     {"Codigo", "Nome", "Sigla"},
     {{"Codigo", "0"}},
     "<Sigla> (<Nome>)",
     services_vez::VEZ_LIST_INPUT_INFO_ENTITIES_NAME,
     services_vez::VEZ_LIST_INPUT_INFO_ENTITIES_FORM_NAME,
     {}},
};

} // namespace

// The kind's number is the row's index, so the rows must stand in the order of the enum: SubBasin
// is 1 and gets the "SubBacia" row. Reordering either one alone would give lists the wrong path
// and captions without a compile error. The reference stays valid until the program ends, as the
// table is static.
const VezFilterListValues& vezFilterListValues(VezFilterListKind kind) {
    return filterLists[static_cast<int>(kind)];
}

VezFilterList::VezFilterList(int32_t id, VezFilterListKind kind)
    : WebServiceListInputInfo(id)
    , m_kind(kind)
    , m_values(vezFilterListValues(kind)) {
    // The parser gets the row's record tag, for example "Rio" for the river list.
    m_parser = std::make_unique<XmlParser>(m_values.recordTag);
    for (const char* name : m_values.requiredFields)
        m_requiredFields.insert(name);
    // These names match the placeholders in the row's path: the "Rio" path has one for iSubBacia,
    // and so does this set. Rows without placeholders add nothing.
    for (const char* name : m_values.requestParameters)
        m_requestParameters.insert(name);
    // Stored by name, so if a row gave a name twice, the later value would stay.
    for (const auto& [name, value] : m_values.defaultParameters)
        m_defaultParameters[name] = value;
}

// Asked anew on each call, so an address set after the list was built still reaches it.
std::string VezFilterList::host() const {
    return serviceBaseAddress();
}
