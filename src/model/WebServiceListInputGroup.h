// A filter group: lists whose choices feed each other, and the values they give the station search.
#ifndef ORVALIS_WEBSERVICELISTINPUTGROUP_H
#define ORVALIS_WEBSERVICELISTINPUTGROUP_H

#include "model/WebServiceInfo.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// One edge: the value of fromField in list fromId is meant for the request parameter toParameter
// of list toId.
struct WebServiceListInputLink {
    int32_t fromId;
    int32_t toId;
    std::string fromField;
    std::string toParameter;
};

// A value that leaves the group: the list's field and the parameter it is given under.
struct WebServiceListInputExport {
    std::string field;
    std::string parameter;
};

class WebServiceListInputGroup {
public:
    WebServiceListInputGroup(const std::string& titleKey, const std::vector<WebServiceListInputInfo*>& lists,
                             bool checkable);
    ~WebServiceListInputGroup();
    // m_links points into m_ownedLinks, so a copied group would refer to the links of another.
    WebServiceListInputGroup(const WebServiceListInputGroup&) = delete;
    WebServiceListInputGroup& operator=(const WebServiceListInputGroup&) = delete;

    std::string titleKey() const { return m_titleKey; }
    bool isCheckable() const { return m_checkable; }
    const std::map<int32_t, WebServiceListInputInfo*>& members() const { return m_members; }

    // Returns false and leaves the group unchanged when an id is not a member or the link would
    // close a cycle.
    bool link(int32_t fromId, const std::string& fromField, int32_t toId, const std::string& toParameter);
    bool exportParameter(int32_t id, const std::string& parameter, const std::string& field);
    std::map<int32_t, std::vector<WebServiceListInputExport>> exports() const { return m_exports; }
    // The pointers stay owned by the group and must not outlive it; empty when the two are not
    // linked in this direction.
    std::vector<WebServiceListInputLink*> linksBetween(int32_t fromId, int32_t toId) const;
    std::set<int32_t> successors(int32_t id) const;
    std::set<int32_t> predecessors(int32_t id) const;

private:
    bool closesCycle(int32_t fromId, int32_t toId) const;

    std::string m_titleKey;
    bool m_checkable;
    std::map<int32_t, WebServiceListInputInfo*> m_members; // owned by the set
    std::map<int32_t, std::vector<WebServiceListInputExport>> m_exports;
    // Keyed by (fromId, toId), so direction counts; the links of a pair stay in the order they
    // were added.
    std::map<std::pair<int32_t, int32_t>, std::vector<WebServiceListInputLink*>> m_links;
    std::vector<std::unique_ptr<WebServiceListInputLink>> m_ownedLinks;
    // Derived from the links, as is its mirror below: change both together, since closesCycle
    // compares them.
    std::map<int32_t, std::set<int32_t>> m_successors;
    std::map<int32_t, std::set<int32_t>> m_predecessors;
};

#endif // ORVALIS_WEBSERVICELISTINPUTGROUP_H
