// The web-service sets the program offers, in the order the main window lists them.
#ifndef ORVALIS_WEBSERVICESETREGISTRY_H
#define ORVALIS_WEBSERVICESETREGISTRY_H

#include <vector>

class WebServiceSet;

class WebServiceSetRegistry {
public:
    // Creates the rainfall set (id 0), then the flow set (id 1).
    WebServiceSetRegistry();
    ~WebServiceSetRegistry();
    WebServiceSetRegistry(const WebServiceSetRegistry&) = delete;
    WebServiceSetRegistry& operator=(const WebServiceSetRegistry&) = delete;

    std::vector<WebServiceSet*>& sets() { return m_sets; }

private:
    std::vector<WebServiceSet*> m_sets; // owned
};

#endif // ORVALIS_WEBSERVICESETREGISTRY_H
