#include "services/WebServiceSetRegistry.h"

#include "services/WebServiceSetVEZ.h"

WebServiceSetRegistry::WebServiceSetRegistry() {
    m_owned.push_back(std::make_unique<WebServiceSetVEZ>(RainfallSet));
    m_owned.push_back(std::make_unique<WebServiceSetVEZFlow>(FlowSet));
    for (const auto& set : m_owned)
        m_sets.push_back(set.get());
}

WebServiceSetRegistry::~WebServiceSetRegistry() = default;

WebServiceSet* WebServiceSetRegistry::find(int32_t id) const {
    for (WebServiceSet* set : m_sets) {
        if (set->id() == id)
            return set;
    }
    return nullptr;
}
