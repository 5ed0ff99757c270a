// A downloaded series as a year / month / day tree.
#ifndef ORVALIS_DATESERIES_H
#define ORVALIS_DATESERIES_H

#include <QDate>

#include <cstdint>
#include <map>
#include <memory>

// Finer means smaller: setResolution() accepts only a lower number, so from Month (1) it takes Day
// (0) and refuses Year (2).
enum DateResolution { Day = 0, Month = 1, Year = 2 };

// One year, month or day, or the root with key 0; found in its parent by key, it owns neither
// parent nor children.
class DateTreeNode {
public:
    DateTreeNode(int32_t key, double value);
    virtual ~DateTreeNode();
    DateTreeNode(const DateTreeNode&) = delete;
    DateTreeNode& operator=(const DateTreeNode&) = delete;

    int32_t key() const { return m_key; }
    double value() const { return m_value; }
    void setValue(double value) { m_value = value; }
    DateTreeNode* parent() const { return m_parent; }

    DateTreeNode* find(int32_t key) const;
    bool addChild(DateTreeNode* child);
    DateTreeNode* removeChild(int32_t key);
    const std::map<int32_t, DateTreeNode*>& children() const { return m_children; }
    bool isLeaf() const { return m_children.empty(); }

private:
    int32_t m_key;
    // addValue() sets only the last node of a path again; a year node keeps the value it was
    // created with.
    double m_value;
    DateTreeNode* m_parent = nullptr;
    std::map<int32_t, DateTreeNode*> m_children; // not owned: the series destroys all nodes
};

// Owns the whole tree; not copyable, as the nodes point at each other.
class DateSeries {
public:
    explicit DateSeries(DateResolution resolution);
    ~DateSeries();
    DateSeries(const DateSeries&) = delete;
    DateSeries& operator=(const DateSeries&) = delete;

    bool isEmpty() const { return m_nodeCount == 0; }
    void addValue(const QDate& date, double value);
    std::map<QDate, double> values() const;
    int levels() const;
    DateResolution resolution() const { return m_resolution; }
    bool setResolution(DateResolution resolution);
    int32_t nodeCount() const { return m_nodeCount; }

private:
    std::unique_ptr<DateTreeNode> m_root;
    DateResolution m_resolution;
    // Counts year, month and day nodes but not the root: the first date in a Day series makes it
    // 3.
    int32_t m_nodeCount = 0;
};

#endif // ORVALIS_DATESERIES_H
