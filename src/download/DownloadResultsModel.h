// What became of every station of the services step's download: one row per station and output,
// filled in as the answers are read, for the page's results list.
#ifndef ORVALIS_DOWNLOADRESULTSMODEL_H
#define ORVALIS_DOWNLOADRESULTSMODEL_H

#include "run/DownloadRun.h"

#include <QAbstractTableModel>

class QTableView;

#include <map>
#include <string>
#include <utility>
#include <vector>

class DownloadResultsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { CodeColumn, NameColumn, OutcomeColumn, DaysColumn, FirstColumn, LastColumn, ReasonColumn };
    static constexpr int ColumnCount = ReasonColumn + 1;
    // An update's list has three more: the days added, revised and removed.
    enum ChangeColumn { AddedColumn = ColumnCount, RevisedColumn, RemovedColumn };
    // Numbers, dates and the outcome's order, so that a sorted column sorts by value, not by text.
    static constexpr int SortRole = Qt::UserRole;

    // The name shown is the station record's field nameField; the code and name columns carry the
    // station list's own captions.
    DownloadResultsModel(std::string nameField, QString codeCaption, QString nameCaption,
                         QObject* parent = nullptr);
    // Rows of merged files: "updated" or "unchanged", and the change columns.
    void showChanges() { m_changes = true; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void clear();
    // Shows the item's outcome in its row: the row of the same output and code, or a new one.
    void show(const DownloadItem& item);
    // The same for a whole run at its start, new rows added at once.
    void show(const std::vector<DownloadItem>& items);
    const DownloadItem& item(int row) const { return m_rows[std::size_t(row)]; }
    // Every row's latest outcome, in the order the rows came.
    const std::vector<DownloadItem>& items() const { return m_rows; }

    int count(StationOutcome::Kind kind) const;
    // The run's outcome in a line: the files saved (or, with showChanges(), updated and unchanged),
    // the stations without data and those that failed.
    QString summary() const;
    std::vector<DownloadItem> failedItems() const;

    static QString outcomeText(StationOutcome::Kind kind);

private:
    std::vector<DownloadItem> m_rows;
    std::map<std::pair<WebServiceOutputInfo*, std::string>, int> m_rowOf;
    std::string m_nameField;
    QString m_codeCaption;
    QString m_nameCaption;
    bool m_changes = false;
};

// Gives the results list's columns widths from the texts they hold, measured once a run: measuring
// the rows would cost a pass over all of them on every answer. Reason comes last and takes what is
// left. Returns the width the list needs to show every column and a readable reason.
int sizeResultColumns(QTableView* table, const DownloadResultsModel& results);

#endif // ORVALIS_DOWNLOADRESULTSMODEL_H
