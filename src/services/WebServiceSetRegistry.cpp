/*
 * Builds the two service sets once, keeps ownership of them and answers lookups by id or by series
 * kind. setOf goes through find, and seriesOutput dereferences what setOf returns without a check,
 * so both sets have to stay in m_sets.
 */
#include "services/WebServiceSetRegistry.h"

#include "services/WebServiceSetVEZ.h"

#include <QtGlobal>

WebServiceSetRegistry::WebServiceSetRegistry() {
    m_owned.push_back(std::make_unique<WebServiceSetVEZ>(RainfallSet));
    m_owned.push_back(std::make_unique<WebServiceSetVEZFlow>(FlowSet));
    for (const auto& set : m_owned)
        m_sets.push_back(set.get());
}

// Defined here because deleting through unique_ptr needs the complete WebServiceSet, which the
// header only declares.
WebServiceSetRegistry::~WebServiceSetRegistry() = default;

WebServiceSet* WebServiceSetRegistry::find(int32_t id) const {
    for (WebServiceSet* set : m_sets) {
        if (set->id() == id)
            return set;
    }
    return nullptr;
}

WebServiceSet* WebServiceSetRegistry::setOf(SeriesKind kind) const {
    return find(kind == SeriesKind::Flow ? FlowSet : RainfallSet);
}

WebServiceOutputInfo* WebServiceSetRegistry::seriesOutput(SeriesKind kind) const {
    for (const auto& [id, output] : setOf(kind)->outputs()) {
        if (output->seriesKind() == kind)
            return output;
    }
    Q_UNREACHABLE();
}
