/*
 * Sets up the station list request as data: the constructor fills the inherited tables with the
 * parameters to send, the record fields to read and their captions, while host() and
 * pathTemplate() supply the address. Both station types share all of it except the iTipo default.
 */
#include "services/VezStationLists.h"

#include "app/ServicesVezKeys.h"
#include "net/XmlParser.h"

#include "services/ServiceAddress.h"

VezStationList::VezStationList(int32_t id, const char* stationType)
    : WebServiceListInfo(id) {
    m_parser = std::make_unique<XmlParser>("EstacaoLista");
    m_requiredFields = {"Codigo", "Nome"};
    m_requestParameters = {"iBacia", "iEntidade", "iEstado", "iMunicipio", "iRio", "iSubBacia", "iTipo"};
    // Six filters default to "0" and only iTipo varies: for rainfall stations the defaults amount
    // to iBacia=0 through iMunicipio=0 with iTipo=2.
    m_defaultParameters = {{"iBacia", "0"},  {"iSubBacia", "0"},  {"iEntidade", "0"},    {"iRio", "0"},
                           {"iEstado", "0"}, {"iMunicipio", "0"}, {"iTipo", stationType}};
    m_columnCaptions = {{"Codigo", services_vez::VEZ_LIST_INFO_COL_CODE},
                        {"Nome", services_vez::VEZ_LIST_INFO_COL_NAME}};
    m_codeField = "Codigo";
    m_nameField = "Nome";
    // Sent by the service beside code and name; shown on request.
    using Kind = StationDetail::Kind;
    // None of these fields is in m_requiredFields, which names only the code and the name.
    m_details = {
        {"RioNome", services_vez::VEZ_LIST_INFO_COL_RIVER, Kind::Text},
        {"EstadoSigla", services_vez::VEZ_LIST_INFO_COL_STATE, Kind::Text},
        {"MunicipioNome", services_vez::VEZ_LIST_INFO_COL_CITY, Kind::Text},
        {"ResponsavelSigla", services_vez::VEZ_LIST_INFO_COL_OPERATOR, Kind::Text},
        {"Latitude", services_vez::VEZ_LIST_INFO_COL_LATITUDE, Kind::Latitude},
        {"Longitude", services_vez::VEZ_LIST_INFO_COL_LONGITUDE, Kind::Longitude},
        {"Altitude", services_vez::VEZ_LIST_INFO_COL_ALTITUDE, Kind::Altitude},
        {"AreaDrenagem", services_vez::VEZ_LIST_INFO_COL_DRAINAGE_AREA, Kind::Number},
    };
}

// Asked anew on each call, so an address set after construction still takes effect.
std::string VezStationList::host() const {
    return serviceBaseAddress();
}

std::string VezStationList::pathTemplate() const {
    // Each <name> is spelled as in m_requestParameters and m_defaultParameters; keep the three in
    // step when adding or renaming a filter.
    return "/nereoservices/vez.asmx/EstacaoLista?iBacia=<iBacia>&iSubBacia=<iSubBacia>&iEntidade=<iEntidade>"
           "&iRio=<iRio>&iEstado=<iEstado>&iMunicipio=<iMunicipio>&iTipo=<iTipo>";
}

std::string VezStationList::nameKey() const {
    return services_vez::VEZ_LIST_INFO_NAME;
}
