/*
 * Keeps a small directed graph of filter lists, in which an edge carries a field of one list into
 * a request parameter of another. The constructor sets the members, and link then adds edges
 * between them, so both ends must be members beforehand. Each accepted link is recorded by its
 * pair of ids and in the successor and predecessor sets, which closesCycle reads before the next
 * one is let in.
 */
#include "model/WebServiceListInputGroup.h"

WebServiceListInputGroup::WebServiceListInputGroup(const std::string& titleKey,
                                                   const std::vector<WebServiceListInputInfo*>& lists,
                                                   bool checkable)
    : m_titleKey(titleKey)
    , m_checkable(checkable) {
    // Keyed by id: of two lists with the same id, the later one stays.
    for (WebServiceListInputInfo* list : lists)
        m_members[list->id()] = list;
}

WebServiceListInputGroup::~WebServiceListInputGroup() = default;

bool WebServiceListInputGroup::link(int32_t fromId, const std::string& fromField, int32_t toId,
                                    const std::string& toParameter) {
    const auto from = m_members.find(fromId);
    const auto to = m_members.find(toId);
    if (from == m_members.end() || to == m_members.end())
        return false;
    if (!from->second->requiresField(fromField) && !to->second->acceptsParameter(toParameter))
        return false;
    if (closesCycle(fromId, toId))
        return false;

    // The link lives on the heap, so the plain pointer stored next stays valid when this vector
    // grows.
    m_ownedLinks.push_back(std::make_unique<WebServiceListInputLink>(
        WebServiceListInputLink{fromId, toId, fromField, toParameter}));
    m_links[{fromId, toId}].push_back(m_ownedLinks.back().get());
    // Two lists may be linked through several fields; insert reports true only for the first, and
    // the reverse set is filled along with it.
    if (m_successors[fromId].insert(toId).second)
        m_predecessors[toId].insert(fromId);
    return true;
}

// Groups hold at most three lists, for which looking two edges ahead is a complete test.
bool WebServiceListInputGroup::closesCycle(int32_t fromId, int32_t toId) const {
    // With 1 to 2 and 2 to 3 in place, linking 3 to 1 gives after = {2} and before = {2}; the
    // shared 2 closes the ring.
    const std::set<int32_t> after = successors(toId);
    const std::set<int32_t> before = predecessors(fromId);
    if (after.count(fromId))
        return true;
    for (int32_t id : after) {
        if (before.count(id))
            return true;
    }
    return false;
}

bool WebServiceListInputGroup::exportParameter(int32_t id, const std::string& parameter,
                                               const std::string& field) {
    // The struct takes the field first, the reverse of this method's argument order.
    m_exports[id].push_back(WebServiceListInputExport{field, parameter});
    return true;
}

std::vector<WebServiceListInputLink*> WebServiceListInputGroup::linksBetween(int32_t fromId,
                                                                             int32_t toId) const {
    const auto it = m_links.find({fromId, toId});
    return it == m_links.end() ? std::vector<WebServiceListInputLink*>() : it->second;
}

std::set<int32_t> WebServiceListInputGroup::successors(int32_t id) const {
    const auto it = m_successors.find(id);
    return it == m_successors.end() ? std::set<int32_t>() : it->second;
}

std::set<int32_t> WebServiceListInputGroup::predecessors(int32_t id) const {
    const auto it = m_predecessors.find(id);
    return it == m_predecessors.end() ? std::set<int32_t>() : it->second;
}
