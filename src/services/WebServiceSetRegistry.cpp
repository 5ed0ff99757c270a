#include "services/WebServiceSetRegistry.h"

#include "services/WebServiceSetVEZ.h"

WebServiceSetRegistry::WebServiceSetRegistry() {
    m_sets.push_back(new WebServiceSetVEZ(int32_t(m_sets.size())));
    m_sets.push_back(new WebServiceSetVEZFlow(int32_t(m_sets.size())));
}

WebServiceSetRegistry::~WebServiceSetRegistry() {
    for (WebServiceSet* set : m_sets)
        delete set;
}
