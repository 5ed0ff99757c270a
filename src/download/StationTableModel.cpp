/*
 * Holds the station list in the order it arrived and shows it through index vectors: m_order is a
 * permutation of every station, m_shown the part of it that the search keeps, and a view's row
 * leads through m_shown to a station number. Ticks, search marks, places and search texts are
 * stored by station number, so sorting and searching leave them where they are. setStations has to
 * run first, since it sizes these vectors and computes the ranks that sort compares. A new order
 * goes out as a layout change, a new search as a model reset, and ticks as dataChanged on the
 * shown rows.
 */
#include "download/StationTableModel.h"

#include "stations/StationSearch.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

// Per column, each station's place in the column's ascending order (equal values share one);
// stations without a value (or without a number in a number column) have NoValue.
struct StationTableModel::SortKeys {
    // Real ranks stay below the number of stations, so the largest int cannot be mistaken for one.
    static constexpr int NoValue = std::numeric_limits<int>::max();
    // Indexed by column, without the tick column, and then by station number, not by row.
    std::vector<std::vector<int>> ranks;
};

namespace {

bool isNumeric(StationDetail::Kind kind) {
    return kind != StationDetail::Kind::Text;
}

// The service's number ("-8.9125") in the user's locale ("-8,9125"), with as many decimals as the
// service gave; what is not a number stays as it came.
QString localNumber(const QString& text) {
    // Trimmed as setStations trims before ranking, so that a text shown as a number is also sorted
    // as one.
    const QString trimmed = text.trimmed();
    bool ok = false;
    const double number = trimmed.toDouble(&ok); // as sorting reads it
    if (!ok || !std::isfinite(number))
        return text;
    const int point = trimmed.indexOf(QLatin1Char('.'));
    const int exponent = trimmed.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    // With an exponent, counting characters after the point would count the exponent too, so up to
    // 15 significant digits are written instead.
    if (exponent >= 0)
        return QLocale().toString(number, 'g', 15);
    // The decimals are the characters after the point: "-8.9125" has 7 characters and its point at
    // 2, so 7 - 2 - 1 = 4. A text without a point gets none.
    return QLocale().toString(number, 'f', point < 0 ? 0 : trimmed.size() - point - 1);
}

} // namespace

// The flags are sized from m_columns, not from the parameter, which has been moved from by then;
// this relies on m_columns being declared before m_columnHasValues.
StationTableModel::StationTableModel(std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent)
    , m_columns(std::move(columns))
    , m_columnHasValues(m_columns.size(), 0)
    , m_keys(std::make_unique<SortKeys>()) {}

// Defined here because the header only declares SortKeys, and unique_ptr needs the complete type
// to delete it.
StationTableModel::~StationTableModel() = default;

// Replaces everything kept per station, and drops all ticks and any effect of an earlier search.
// The vectors must all end up with one entry per station, because the other methods index them by
// station number without checking.
void StationTableModel::setStations(RecordList stations, const std::string& codeField,
                                    const std::string& nameField) {
    beginResetModel();
    m_stations = std::move(stations);
    const size_t count = m_stations.size();
    m_searchTexts.clear();
    m_searchTexts.reserve(count);
    for (const Record& station : m_stations)
        m_searchTexts.push_back(stationSearchText(station, codeField, nameField));
    m_codeField = codeField;
    m_nameField = nameField;
    std::string latitudeField;
    std::string longitudeField;
    for (const Column& column : m_columns) {
        if (column.kind == StationDetail::Kind::Latitude)
            latitudeField = column.field;
        else if (column.kind == StationDetail::Kind::Longitude)
            longitudeField = column.field;
    }
    // A station without a valid place still gets an entry, so that m_places stays in step with the
    // station numbers. NaN marks it, since 0, 0 is a real position.
    m_places.clear();
    m_places.reserve(count);
    for (const Record& station : m_stations) {
        double latitude = 0;
        double longitude = 0;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        m_places.push_back(!latitudeField.empty() && !longitudeField.empty() &&
                                   stationPlace(station, latitudeField, longitudeField, latitude, longitude)
                               ? QPointF(longitude, latitude)
                               : QPointF(nan, nan));
    }
    // Nothing is ticked and everything matches, so the first rows are simply all stations in the
    // order they came.
    m_ticked.assign(count, 0);
    m_matches.assign(count, 1);
    m_tickedCount = 0;
    m_order.resize(count);
    std::iota(m_order.begin(), m_order.end(), 0);
    m_shown = m_order;

    // Ranked here, off the window's thread: sorting then only compares integers.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Numeric mode compares runs of digits by value, so "Station 9" comes before "Station 10".
    collator.setNumericMode(true);
    m_keys->ranks.assign(m_columns.size(), std::vector<int>(count, SortKeys::NoValue));
    std::vector<int> order(count);
    for (size_t column = 0; column < m_columns.size(); ++column) {
        const Column& info = m_columns[column];
        std::vector<int>& ranks = m_keys->ranks[column];
        std::vector<double> numbers;
        std::vector<QCollatorSortKey> texts;
        // Only stations with a usable value enter order; the others keep the NoValue that ranks
        // was filled with.
        order.clear();
        for (size_t station = 0; station < count; ++station) {
            const Record& record = m_stations[station];
            const auto value = record.find(info.field);
            const bool present = value != record.end() && !value->second.empty();
            if (present)
                m_columnHasValues[column] = 1;
            if (isNumeric(info.kind)) {
                bool ok = false;
                const double number =
                    present ? QByteArray::fromStdString(value->second).trimmed().toDouble(&ok) : 0;
                // Every station adds an entry, even a useless one, because the comparison looks
                // numbers up by station number. The NaN entries are never compared, as their
                // stations stay out of order; NaN in the comparison would break the strict
                // ordering std::sort requires.
                numbers.push_back(ok && std::isfinite(number) ? number
                                                              : std::numeric_limits<double>::quiet_NaN());
                if (ok && std::isfinite(number))
                    order.push_back(int(station));
            } else {
                // A collator key is made once per station, which spares a full locale comparison
                // at each step of the sort.
                texts.push_back(
                    collator.sortKey(present ? QString::fromStdString(value->second) : QString()));
                if (present)
                    order.push_back(int(station));
            }
        }
        const auto less = [&](int a, int b) {
            return isNumeric(info.kind) ? numbers[size_t(a)] < numbers[size_t(b)]
                                        : texts[size_t(a)].compare(texts[size_t(b)]) < 0;
        };
        std::sort(order.begin(), order.end(), less);
        int rank = 0;
        for (size_t i = 0; i < order.size(); ++i) {
            // The rank rises only where the value does. For the values 3, 1, 3 and an empty one,
            // the sorted stations are 1, 0, 2 or 1, 2, 0, and the ranks become 1, 0, 1 and
            // NoValue. Equal ranks let a later sort keep such stations in the service's order.
            if (i > 0 && less(order[i - 1], order[i]))
                ++rank;
            ranks[size_t(order[i])] = rank;
        }
    }
    endResetModel();
}

int StationTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_shown.size());
}

// One more than the given columns, for the ticks in column 0. So table column c belongs to
// m_columns[c - 1], here and in data, headerData and sort.
int StationTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size()) + 1;
}

// The bounds check for rows that data and setData rely on; null means that there is no such row.
// The pointer leads into m_stations and is good until the stations are replaced.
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
        const size_t at = size_t(m_shown[size_t(index.row())]);
        if (role == Qt::CheckStateRole)
            return m_ticked[at] ? Qt::Checked : Qt::Unchecked;
        // Both coordinates are set to NaN together, so testing one is enough. An empty answer
        // tells the caller that the station has no place.
        if (role == PlaceRole && !std::isnan(m_places[at].x()))
            return m_places[at];
        if (role == LabelRole) {
            const auto code = station->find(m_codeField);
            const auto name = station->find(m_nameField);
            return QString(QString::fromStdString(code == station->end() ? std::string() : code->second) +
                           QStringLiteral(" – ") +
                           QString::fromStdString(name == station->end() ? std::string() : name->second));
        }
        return {};
    }
    if (column > int(m_columns.size()))
        return {};
    const Column& info = m_columns[size_t(column - 1)];
    if (role == Qt::DisplayRole) {
        const auto value = station->find(info.field);
        if (value == station->end())
            return QString();
        const QString text = QString::fromStdString(value->second);
        return isNumeric(info.kind) ? localNumber(text) : text;
    }
    if (role == Qt::TextAlignmentRole && isNumeric(info.kind))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

// Only the check state of column 0 can be changed. True is also returned when the tick already had
// the wanted value, but then no signal goes out.
bool StationTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (index.column() != 0 || role != Qt::CheckStateRole || !stationAt(index.row()))
        return false;
    char& ticked = m_ticked[size_t(m_shown[size_t(index.row())])];
    const char wanted = value.toInt() == Qt::Checked ? 1 : 0;
    if (ticked != wanted) {
        ticked = wanted;
        // Adding size_t(-1) subtracts one, because unsigned arithmetic wraps: 5 + size_t(-1) is 4.
        m_tickedCount += wanted ? 1 : size_t(-1);
        emit dataChanged(index, index, {Qt::CheckStateRole});
        emit ticksChangedSignal();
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

// Each sort starts again from the service's order, so earlier sorts leave no trace and a column
// outside the table, such as -1, restores that order. All stations are sorted, hidden ones
// included, so that a later search can show them without sorting again.
void StationTableModel::sort(int column, Qt::SortOrder order) {
    std::iota(m_order.begin(), m_order.end(), 0); // ties keep the service's order
    if (column == 0) {
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            // Ascending puts the ticked stations first. The order is that of the ticks at this
            // moment; ticking a row afterwards does not move it.
            return order == Qt::AscendingOrder ? m_ticked[size_t(a)] > m_ticked[size_t(b)]
                                               : m_ticked[size_t(a)] < m_ticked[size_t(b)];
        });
    } else if (column > 0 && column <= int(m_columns.size())) {
        const std::vector<int>& ranks = m_keys->ranks[size_t(column - 1)];
        const bool ascending = order == Qt::AscendingOrder;
        // Stations without a value come last either way.
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            const int x = ranks[size_t(a)];
            const int y = ranks[size_t(b)];
            // A station with a value precedes one without, whatever the direction, and two without
            // count as equal. Ranks 1, NoValue, 0 become 0, 1, NoValue ascending and 1, 0, NoValue
            // descending.
            if (x == SortKeys::NoValue || y == SortKeys::NoValue)
                return x != SortKeys::NoValue && y == SortKeys::NoValue;
            return ascending ? x < y : y < x;
        });
    }
    showInOrder();
}

void StationTableModel::showInOrder() {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Views keep selections and the current cell as persistent indexes. Their stations must be
    // noted before m_shown is rebuilt, since the old rows mean nothing afterwards.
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
        // The reverse of m_shown, built once so that each persistent index finds its new row
        // directly. A station that is no longer shown keeps -1, for which index() gives an invalid
        // index, and so its persistent index is dropped.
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

// Filters m_order again, so the current sorting holds. The reset discards the views' selections,
// unlike showInOrder, while the ticks survive because they belong to stations.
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
    // One range over all shown rows instead of a signal per row, which would be slow for a long
    // table.
    if (!m_shown.empty())
        emit dataChanged(index(0, 0), index(int(m_shown.size()) - 1, 0), {Qt::CheckStateRole});
    emit ticksChangedSignal();
}

void StationTableModel::setRowsTicked(const std::vector<int>& rows, bool ticked) {
    const char wanted = ticked ? 1 : 0;
    // Starts as an empty range, past the end and before the beginning, so the first changed row
    // sets both ends.
    int first = int(m_shown.size());
    int last = -1;
    for (int row : rows) {
        if (row < 0 || size_t(row) >= m_shown.size())
            continue;
        char& mark = m_ticked[size_t(m_shown[size_t(row)])];
        // A row listed twice is counted once, as its mark already has the wanted value the second
        // time.
        if (mark != wanted) {
            mark = wanted;
            m_tickedCount += wanted ? 1 : size_t(-1);
            first = std::min(first, row);
            last = std::max(last, row);
        }
    }
    if (last < 0)
        return;
    // Spans the changed rows: if 7 and 9 changed, row 8 is announced as well, which only makes the
    // views read it again.
    emit dataChanged(index(first, 0), index(last, 0), {Qt::CheckStateRole});
    emit ticksChangedSignal();
}

// Only adds ticks; stations whose codes are not in the set keep theirs. An empty set ends the loop
// at once.
void StationTableModel::tickCodes(const std::unordered_set<std::string>& codes) {
    bool changed = false;
    for (size_t station = 0; station < m_stations.size() && !codes.empty(); ++station) {
        const auto code = m_stations[station].find(m_codeField);
        if (!m_ticked[station] && code != m_stations[station].end() && codes.count(code->second)) {
            m_ticked[station] = 1;
            ++m_tickedCount;
            changed = true;
        }
    }
    if (!changed)
        return;
    if (!m_shown.empty())
        emit dataChanged(index(0, 0), index(int(m_shown.size()) - 1, 0), {Qt::CheckStateRole});
    emit ticksChangedSignal();
}

// The pointers lead into m_stations, so they must not be used after setStations or
// takeTickedStations.
std::vector<const Record*> StationTableModel::shownStations() const {
    std::vector<const Record*> stations;
    stations.reserve(m_shown.size());
    for (int station : m_shown)
        stations.push_back(&m_stations[size_t(station)]);
    return stations;
}

RecordList StationTableModel::takeTickedStations() {
    RecordList stations;
    stations.reserve(m_tickedCount);
    // Goes through m_order rather than m_shown, so that ticked stations hidden by the search are
    // taken too.
    for (int station : m_order) {
        if (m_ticked[size_t(station)])
            stations.push_back(std::move(m_stations[size_t(station)]));
    }
    return stations;
}

// The range is inclusive and is cut to the rows there are: -2 to 5 with three rows shown gives
// rows 0 to 2. Stations without a place stay in as NaN, so that entry i belongs to row max(first,
// 0) + i.
void StationTableModel::mapPlaces(int first, int last, std::vector<QPointF>& places) const {
    places.clear();
    for (int row = std::max(first, 0); row <= last && size_t(row) < m_shown.size(); ++row)
        places.push_back(m_places[size_t(m_shown[size_t(row)])]);
}

// Cuts the range exactly as mapPlaces does, so that for the same range the two results match entry
// by entry.
void StationTableModel::mapTicks(int first, int last, std::vector<char>& ticked) const {
    ticked.clear();
    for (int row = std::max(first, 0); row <= last && size_t(row) < m_shown.size(); ++row)
        ticked.push_back(m_ticked[size_t(m_shown[size_t(row)])]);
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
