// The daily rainfall set and the daily flow set.
#ifndef ORVALIS_WEBSERVICESETVEZ_H
#define ORVALIS_WEBSERVICESETVEZ_H

#include "app/ServicesVezFlowKeys.h"
#include "app/ServicesVezKeys.h"
#include "model/WebServiceSet.h"

// Both sets are wired the same way; only their classes, context and station type differ.
class VezServiceSet : public WebServiceSet {
public:
    std::string nameKey() const override { return services_vez::VEZ_SET_NAME; }
    std::string descriptionKey() const override { return services_vez::VEZ_SET_DESCRIPTION; }
    std::string resourceName() const override { return "services_vez"; }
    std::string iconPath() const override { return "image/icon.jpg"; }

protected:
    using WebServiceSet::WebServiceSet;
    // lists: the six filter lists with the ids 1 to 6, in that order.
    void build(WebServiceListInfo* stationList, const std::vector<WebServiceListInputInfo*>& lists,
               WebServiceOutputInfo* output);
};

class WebServiceSetVEZ final : public VezServiceSet {
public:
    explicit WebServiceSetVEZ(int32_t id);
    std::string translationContext() const override { return services_vez::CONTEXT; }
};

class WebServiceSetVEZFlow final : public VezServiceSet {
public:
    explicit WebServiceSetVEZFlow(int32_t id);
    std::string translationContext() const override { return services_vez_flow::CONTEXT; }
    // Its own picture, so that the two rows of the main window tell the sets apart at a glance.
    std::string iconPath() const override { return "image/icon_flow.jpg"; }
};

#endif // ORVALIS_WEBSERVICESETVEZ_H
