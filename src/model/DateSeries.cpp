/*
 * Keeps dated values in a tree with years below the root, then months, then days when the
 * resolution asks for them. addValue() goes down by key and creates the nodes it lacks; values()
 * walks the tree and rebuilds dates from the keys on the way. Nodes are linked by plain pointers
 * and detach themselves from their parent when destroyed, so the series deletes them from the
 * bottom up.
 */
#include "model/DateSeries.h"

#include <utility>
#include <vector>

DateTreeNode::DateTreeNode(int32_t key, double value)
    : m_key(key)
    , m_value(value) {}

// Children are neither deleted nor told, so they must be gone before their parent is.
DateTreeNode::~DateTreeNode() {
    if (m_parent)
        m_parent->removeChild(m_key);
}

DateTreeNode* DateTreeNode::find(int32_t key) const {
    const auto it = m_children.find(key);
    return it == m_children.end() ? nullptr : it->second;
}

bool DateTreeNode::addChild(DateTreeNode* child) {
    // On false nothing has been linked: the child was null, already had a parent, or its key was
    // taken here.
    if (!child || child->m_parent || m_children.count(child->m_key))
        return false;
    m_children.emplace(child->m_key, child);
    child->m_parent = this;
    return true;
}

DateTreeNode* DateTreeNode::removeChild(int32_t key) {
    const auto it = m_children.find(key);
    if (it == m_children.end())
        return nullptr;
    DateTreeNode* child = it->second;
    m_children.erase(it);
    child->m_parent = nullptr;
    return child;
}

namespace {

// Depth-first walk from the root; every node is visited before its children.
template <typename Visit> void walk(DateTreeNode* root, Visit visit) {
    std::vector<std::pair<DateTreeNode*, int>> stack{{root, 0}};
    while (!stack.empty()) {
        // Copied, not referenced: the pop and the pushes below would invalidate a reference.
        const auto [node, depth] = stack.back();
        stack.pop_back();
        visit(node, depth);
        for (const auto& child : node->children())
            stack.emplace_back(child.second, depth + 1);
    }
}

} // namespace

DateSeries::DateSeries(DateResolution resolution)
    : m_root(new DateTreeNode(0, 0.0))
    , m_resolution(Month) {
    setResolution(resolution);
}

DateSeries::~DateSeries() {
    std::vector<DateTreeNode*> nodes;
    // Collected first, since each delete alters the child maps that walk() reads.
    walk(m_root.get(), [&nodes, this](DateTreeNode* node, int) {
        if (node != m_root.get())
            nodes.push_back(node);
    });
    // Children first, so that each one leaves a parent that still exists; the root goes last.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        delete *it;
}

bool DateSeries::setResolution(DateResolution resolution) {
    if (resolution >= m_resolution)
        return false;
    m_resolution = resolution;
    return true;
}

int DateSeries::levels() const {
    return m_resolution == Day ? 3 : (m_resolution == Month ? 2 : 1);
}

void DateSeries::addValue(const QDate& date, double value) {
    const int32_t keys[3] = {date.year(), date.month(), date.day()};
    DateTreeNode* node = m_root.get();
    // In an empty Day series 2020-03-05 creates three nodes, and 2020-03-06 then adds only one.
    for (int level = 0; level < levels(); ++level) {
        DateTreeNode* child = node->find(keys[level]);
        if (!child) {
            child = new DateTreeNode(keys[level], value);
            node->addChild(child);
            ++m_nodeCount;
        }
        node = child;
    }
    node->setValue(value);
}

std::map<QDate, double> DateSeries::values() const {
    std::map<QDate, double> result;
    int path[3] = {0, 0, 0};
    const int depthOfValues = levels();
    walk(m_root.get(), [&](DateTreeNode* node, int depth) {
        // The keys of the nodes above are still in place here, because the walk finishes one
        // child's subtree before it starts the next: 2020, 3 and 5 give 2020-03-05 in a Day
        // series.
        if (depth > 0)
            path[depth - 1] = node->key();
        if (depth == depthOfValues)
            result.emplace(QDate(path[0], path[1], path[2]), node->value());
    });
    return result;
}
