// The web-service sets the program offers, in the order the main window lists them.
#ifndef ORVALIS_WEBSERVICESETREGISTRY_H
#define ORVALIS_WEBSERVICESETREGISTRY_H

#include "model/SeriesKind.h"

#include <cstdint>
#include <memory>
#include <vector>

class WebServiceSet;
class WebServiceOutputInfo;

class WebServiceSetRegistry {
public:
    // The sets' ids, which are also their places in the list.
    static constexpr int32_t RainfallSet = 0;
    static constexpr int32_t FlowSet = 1;

    // Creates the rainfall set, then the flow set.
    WebServiceSetRegistry();
    ~WebServiceSetRegistry();
    WebServiceSetRegistry(const WebServiceSetRegistry&) = delete;
    WebServiceSetRegistry& operator=(const WebServiceSetRegistry&) = delete;

    std::vector<WebServiceSet*>& sets() { return m_sets; }
    // The set with that id; null for none.
    WebServiceSet* find(int32_t id) const;
    // The set whose output gives series of that kind.
    WebServiceSet* setOf(SeriesKind kind) const;
    // That output; never null.
    WebServiceOutputInfo* seriesOutput(SeriesKind kind) const;

private:
    std::vector<std::unique_ptr<WebServiceSet>> m_owned;
    std::vector<WebServiceSet*> m_sets; // the same sets, as the main window walks them
};

#endif // ORVALIS_WEBSERVICESETREGISTRY_H
