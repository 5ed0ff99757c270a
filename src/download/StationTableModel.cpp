#include "download/StationTableModel.h"

#include "stations/StationSearch.h"

#include <QCollator>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

// Per column: collation keys for texts, values for numbers (NaN when missing or not a number).
struct StationTableModel::SortKeys {
    std::vector<std::vector<QCollatorSortKey>> texts;
    std::vector<std::vector<double>> numbers;
};

namespace {

bool isNumeric(StationDetail::Kind kind) {
    return kind != StationDetail::Kind::Text;
}

} // namespace

StationTableModel::StationTableModel(std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent)
    , m_columns(std::move(columns))
    , m_columnHasValues(m_columns.size(), 0)
    , m_keys(std::make_unique<SortKeys>()) {}

StationTableModel::~StationTableModel() = default;

void StationTableModel::setStations(RecordList stations, const std::string& codeField,
                                    const std::string& nameField) {
    beginResetModel();
    m_stations = std::move(stations);
    const size_t count = m_stations.size();
    m_searchTexts.clear();
    m_searchTexts.reserve(count);
    for (const Record& station : m_stations)
        m_searchTexts.push_back(stationSearchText(station, codeField, nameField));
    m_ticked.assign(count, 0);
    m_matches.assign(count, 1);
    m_tickedCount = 0;
    m_order.resize(count);
    std::iota(m_order.begin(), m_order.end(), 0);
    m_shown = m_order;

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    m_keys->texts.assign(m_columns.size(), {});
    m_keys->numbers.assign(m_columns.size(), {});
    for (size_t column = 0; column < m_columns.size(); ++column) {
        const Column& info = m_columns[column];
        if (isNumeric(info.kind))
            m_keys->numbers[column].reserve(count);
        else
            m_keys->texts[column].reserve(count);
        for (const Record& station : m_stations) {
            const auto value = station.find(info.field);
            const bool present = value != station.end() && !value->second.empty();
            if (present)
                m_columnHasValues[column] = 1;
            if (isNumeric(info.kind)) {
                bool ok = false;
                const double number =
                    present ? QByteArray::fromStdString(value->second).trimmed().toDouble(&ok) : 0;
                m_keys->numbers[column].push_back(
                    ok && std::isfinite(number) ? number : std::numeric_limits<double>::quiet_NaN());
            } else {
                m_keys->texts[column].push_back(
                    collator.sortKey(present ? QString::fromStdString(value->second) : QString()));
            }
        }
    }
    endResetModel();
}

int StationTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_shown.size());
}

int StationTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size()) + 1;
}

const Record* StationTableModel::stationAt(int row) const {
    if (row < 0 || size_t(row) >= m_shown.size())
        return nullptr;
    return &m_stations[size_t(m_shown[size_t(row)])];
}

QVariant StationTableModel::data(const QModelIndex& index, int role) const {
    const Record* station = stationAt(index.row());
    if (!station)
        return {};
    const int column = index.column();
    if (column == 0) {
        if (role == Qt::CheckStateRole)
            return m_ticked[size_t(m_shown[size_t(index.row())])] ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (column > int(m_columns.size()))
        return {};
    const Column& info = m_columns[size_t(column - 1)];
    if (role == Qt::DisplayRole) {
        const auto value = station->find(info.field);
        return value == station->end() ? QString() : QString::fromStdString(value->second);
    }
    if (role == Qt::TextAlignmentRole && isNumeric(info.kind))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool StationTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (index.column() != 0 || role != Qt::CheckStateRole || !stationAt(index.row()))
        return false;
    char& ticked = m_ticked[size_t(m_shown[size_t(index.row())])];
    const char wanted = value.toInt() == Qt::Checked ? 1 : 0;
    if (ticked != wanted) {
        ticked = wanted;
        m_tickedCount += wanted ? 1 : size_t(-1);
        emit dataChanged(index, index, {Qt::CheckStateRole});
        emit ticksChanged();
    }
    return true;
}

Qt::ItemFlags StationTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant StationTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 1 || section > int(m_columns.size()))
        return QString();
    return m_columns[size_t(section - 1)].caption;
}

bool StationTableModel::hasValues(size_t column) const {
    return column < m_columnHasValues.size() && m_columnHasValues[column];
}

void StationTableModel::sort(int column, Qt::SortOrder order) {
    std::iota(m_order.begin(), m_order.end(), 0); // ties keep the service's order
    if (column == 0) {
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            return order == Qt::AscendingOrder ? m_ticked[size_t(a)] > m_ticked[size_t(b)]
                                               : m_ticked[size_t(a)] < m_ticked[size_t(b)];
        });
    } else if (column > 0 && column <= int(m_columns.size())) {
        const size_t at = size_t(column - 1);
        const bool ascending = order == Qt::AscendingOrder;
        if (isNumeric(m_columns[at].kind)) {
            const std::vector<double>& keys = m_keys->numbers[at];
            // Stations without a number come last either way.
            std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
                const double x = keys[size_t(a)];
                const double y = keys[size_t(b)];
                if (std::isnan(x) || std::isnan(y))
                    return !std::isnan(x) && std::isnan(y);
                return ascending ? x < y : y < x;
            });
        } else {
            const std::vector<QCollatorSortKey>& keys = m_keys->texts[at];
            std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
                const int compared = keys[size_t(a)].compare(keys[size_t(b)]);
                return ascending ? compared < 0 : compared > 0;
            });
        }
    }
    showInOrder();
}

void StationTableModel::showInOrder() {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> stationOfPersistent;
    stationOfPersistent.reserve(size_t(before.size()));
    for (const QModelIndex& index : before)
        stationOfPersistent.push_back(m_shown[size_t(index.row())]);

    m_shown.clear();
    for (int station : m_order) {
        if (m_matches[size_t(station)])
            m_shown.push_back(station);
    }

    if (!before.isEmpty()) {
        std::vector<int> rowOfStation(m_stations.size(), -1);
        for (size_t row = 0; row < m_shown.size(); ++row)
            rowOfStation[size_t(m_shown[row])] = int(row);
        QModelIndexList after;
        after.reserve(before.size());
        for (int i = 0; i < before.size(); ++i)
            after << index(rowOfStation[size_t(stationOfPersistent[size_t(i)])], before[i].column());
        changePersistentIndexList(before, after);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void StationTableModel::setSearch(const QString& text) {
    if (text == m_search)
        return;
    m_search = text;
    const StationSearch search(text);
    for (size_t station = 0; station < m_stations.size(); ++station)
        m_matches[station] = search.isEmpty() || search.matches(m_searchTexts[station]) ? 1 : 0;
    beginResetModel();
    m_shown.clear();
    for (int station : m_order) {
        if (m_matches[size_t(station)])
            m_shown.push_back(station);
    }
    endResetModel();
}

void StationTableModel::setShownTicked(bool ticked) {
    const char wanted = ticked ? 1 : 0;
    for (int station : m_shown) {
        char& mark = m_ticked[size_t(station)];
        if (mark != wanted) {
            mark = wanted;
            m_tickedCount += wanted ? 1 : size_t(-1);
        }
    }
    if (!m_shown.empty())
        emit dataChanged(index(0, 0), index(int(m_shown.size()) - 1, 0), {Qt::CheckStateRole});
    emit ticksChanged();
}

std::vector<const Record*> StationTableModel::shownStations() const {
    std::vector<const Record*> stations;
    stations.reserve(m_shown.size());
    for (int station : m_shown)
        stations.push_back(&m_stations[size_t(station)]);
    return stations;
}

std::vector<const Record*> StationTableModel::tickedStations() const {
    std::vector<const Record*> stations;
    stations.reserve(m_tickedCount);
    for (int station : m_order) {
        if (m_ticked[size_t(station)])
            stations.push_back(&m_stations[size_t(station)]);
    }
    return stations;
}
