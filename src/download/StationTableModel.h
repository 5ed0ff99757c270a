// The station step's table: every station of an answer, a tick per station, a search that hides
// rows without touching the ticks, and sorting on keys made once, so that each of these stays within
// a frame for tens of thousands of stations.
#ifndef ORVALIS_STATIONTABLEMODEL_H
#define ORVALIS_STATIONTABLEMODEL_H

#include "model/Record.h"
#include "model/WebServiceInfo.h"
#include "stationmap/StationMap.h"

#include <QAbstractTableModel>
#include <QPointF>
#include <QString>

#include <memory>
#include <unordered_set>
#include <vector>

class StationTableModel : public QAbstractTableModel, public StationMapSource {
    Q_OBJECT

public:
    struct Column {
        std::string field;
        QString caption;
        StationDetail::Kind kind = StationDetail::Kind::Text;
        bool optional = false; // a detail the user may show or hide
    };

    // Column 0 holds the ticks, and for the map the station's place and label in these roles; then
    // one column per entry of columns.
    enum Role {
        PlaceRole =
            Qt::UserRole + 40, // QPointF(longitude, latitude) in degrees; nothing without a valid place
        LabelRole,             // "code – name"
    };
    static constexpr StationMapRoles mapRoles{PlaceRole, LabelRole};

    explicit StationTableModel(std::vector<Column> columns, QObject* parent = nullptr);
    ~StationTableModel() override;

    // Takes the stations and makes their search texts and sort keys: the slow part, meant for a
    // worker thread before the model is shown.
    void setStations(RecordList stations, const std::string& codeField, const std::string& nameField);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    const std::vector<Column>& columns() const { return m_columns; }
    // Whether any station has a value for the column (index into columns()).
    bool hasValues(size_t column) const;

    // Shows the stations whose code or name holds the text; the ticks stay as they are.
    void setSearch(const QString& text);
    // Ticks or unticks every shown station.
    void setShownTicked(bool ticked);
    // Ticks or unticks the stations of these rows, as one change.
    void setRowsTicked(const std::vector<int>& rows, bool ticked);
    // Ticks the stations with these codes, shown or not.
    void tickCodes(const std::unordered_set<std::string>& codes);

    size_t stationCount() const { return m_stations.size(); }
    size_t shownCount() const { return m_shown.size(); }
    size_t tickedCount() const { return m_tickedCount; }
    // In the table's order; the ticked ones include those the search hides.
    std::vector<const Record*> shownStations() const;
    std::vector<const Record*> tickedStations() const;
    const Record* stationAt(int row) const;
    // Moves the ticked stations out, in the table's order: copying tens of thousands of them
    // would hold the window up. The model is then only fit to be thrown away.
    RecordList takeTickedStations();

    void mapPlaces(int first, int last, std::vector<QPointF>& places) const override;
    void mapTicks(int first, int last, std::vector<char>& ticked) const override;

signals:
    void ticksChangedSignal();

private:
    struct SortKeys;
    // Sets the shown rows from the order and the search, keeping selections where rows move.
    void showInOrder();

    std::vector<Column> m_columns;
    RecordList m_stations;               // the service's order
    std::vector<QString> m_searchTexts;  // per station
    std::vector<char> m_ticked;          // per station
    std::vector<char> m_matches;         // per station: kept by the search
    std::vector<int> m_order;            // every station, in the sorted order
    std::vector<int> m_shown;            // row to station
    std::vector<char> m_columnHasValues; // per column
    std::vector<QPointF> m_places;       // per station: longitude, latitude; NaN without a valid place
    std::string m_codeField;
    std::string m_nameField;
    std::unique_ptr<SortKeys> m_keys;
    size_t m_tickedCount = 0;
    QString m_search;
};

#endif // ORVALIS_STATIONTABLEMODEL_H
