// The station list ("EstacaoLista") of each set; they differ only in the station type sent.
#ifndef ORVALIS_VEZSTATIONLISTS_H
#define ORVALIS_VEZSTATIONLISTS_H

#include "model/WebServiceInfo.h"

class VezStationList : public WebServiceListInfo {
public:
    VezStationList(int32_t id, const char* stationType);

    std::string host() const override;
    std::string pathTemplate() const override;
    std::string nameKey() const override;
    RequestKind requestKind() const override { return RequestKind::HttpGet; }
};

// Rainfall stations (type 2).
class WsListInfoVEZ final : public VezStationList {
public:
    explicit WsListInfoVEZ(int32_t id)
        : VezStationList(id, "2") {}
};

// Flow stations (type 1).
class WsListInfoVEZFlow final : public VezStationList {
public:
    explicit WsListInfoVEZFlow(int32_t id)
        : VezStationList(id, "1") {}
};

#endif // ORVALIS_VEZSTATIONLISTS_H
