/*
 * Keeps a download's items as table rows and turns each outcome into texts, sort values, colours
 * and tool tips. The show functions find an item's row through m_rowOf, which maps output and
 * station code to an index in m_rows; the two containers change together, and rows are appended or
 * cleared as a whole, so the indexes stay right. The m_changes flag switches the columns, the
 * outcome texts and the summary from a plain download to an update. sizeResultColumns then fits a
 * view's columns to the model's texts.
 */
#include "download/DownloadResultsModel.h"

#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "model/Record.h"
#include "series/SeriesFormat.h"

#include <QBrush>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace {

// Failures first when sorted by outcome: they are what the user looks for.
int outcomeOrder(StationOutcome::Kind kind) {
    switch (kind) {
    case StationOutcome::Kind::Failed:
        return 0;
    case StationOutcome::Kind::NoData:
        return 1;
    case StationOutcome::Kind::Saved:
        return 2;
    case StationOutcome::Kind::Skipped:
        return 3;
    case StationOutcome::Kind::Pending:
        return 4;
    }
    // Reached only by a value outside the enumerators, which sorts last.
    return 5;
}

} // namespace

DownloadResultsModel::DownloadResultsModel(std::string nameField, QString codeCaption, QString nameCaption,
                                           QObject* parent)
    : QAbstractTableModel(parent)
    , m_nameField(std::move(nameField))
    , m_codeCaption(std::move(codeCaption))
    , m_nameCaption(std::move(nameCaption)) {}

// A table has no children, so a valid parent has no rows; the same holds for the columns below.
int DownloadResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

// Seven columns for a download, numbered 0 to 6. With changes shown, AddedColumn is 7 and
// RemovedColumn 9, which gives ten.
int DownloadResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_changes ? RemovedColumn + 1 : ColumnCount;
}

QString DownloadResultsModel::outcomeText(StationOutcome::Kind kind) {
    using namespace view;
    switch (kind) {
    case StationOutcome::Kind::Pending:
        return translate(CONTEXT, SERVICES_RESULT_WAITING);
    case StationOutcome::Kind::Saved:
        return translate(CONTEXT, SERVICES_RESULT_SAVED);
    case StationOutcome::Kind::NoData:
        return translate(CONTEXT, SERVICES_RESULT_NO_DATA);
    case StationOutcome::Kind::Failed:
        return translate(CONTEXT, SERVICES_RESULT_FAILED);
    case StationOutcome::Kind::Skipped:
        return translate(CONTEXT, SERVICES_RESULT_SKIPPED);
    }
    return {};
}

QVariant DownloadResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const DownloadItem& row = m_rows[std::size_t(index.row())];
    const StationOutcome& outcome = row.outcome;
    const bool saved = outcome.kind == StationOutcome::Kind::Saved;
    const bool failed = outcome.kind == StationOutcome::Kind::Failed;

    if (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == SortRole) {
        // The change columns lie outside the Column enum and must be handled before the cast in
        // the switch below. A row that is not saved sorts as -1, so it stays apart from a saved
        // one with 0 changes.
        if (index.column() >= ColumnCount) {
            const int count = index.column() == AddedColumn     ? outcome.added
                              : index.column() == RevisedColumn ? outcome.revised
                                                                : outcome.removed;
            return saved ? QVariant(count) : role == SortRole ? QVariant(-1) : QVariant();
        }
        switch (Column(index.column())) {
        case CodeColumn:
            return QString::fromStdString(row.code);
        case NameColumn: {
            std::string name;
            findValue(row.station, m_nameField, name);
            return QString::fromStdString(name);
        }
        case OutcomeColumn:
            if (role == SortRole)
                return outcomeOrder(outcome.kind);
            // The tool tip of a saved row gives the file's path, with a hint on the next line;
            // other rows repeat their outcome text.
            if (role == Qt::ToolTipRole && saved)
                return QString(outcome.path + QLatin1Char('\n') +
                               translate(view::CONTEXT, view::SERVICES_RESULTS_VIEW_HINT));
            // An update tells a file that changed from one that did not: 2 added, 0 revised and 1
            // removed make 3, so "updated"; three zeros make "unchanged". Both have the kind Saved
            // and so sort as equals.
            if (m_changes && saved)
                return translate(view::CONTEXT, outcome.added + outcome.revised + outcome.removed > 0
                                                    ? view::UPDATE_RESULT_UPDATED
                                                    : view::UPDATE_RESULT_UNCHANGED);
            return outcomeText(outcome.kind);
        case DaysColumn:
            // -1 puts rows without a file before a saved file with 0 days.
            if (role == SortRole)
                return saved ? outcome.daysWithValue : -1;
            return saved ? QVariant(outcome.daysWithValue) : QVariant();
        case FirstColumn:
        case LastColumn: {
            // Sorting uses the date itself, since formatted text need not sort by time. An invalid
            // QDate compares as earlier than a valid one, so rows without a file come together at
            // the start.
            const QDate day = index.column() == FirstColumn ? outcome.first : outcome.last;
            if (!saved)
                return role == SortRole ? QVariant(QDate()) : QVariant();
            return role == SortRole ? QVariant(day) : QVariant(formatDay(day));
        }
        case ReasonColumn:
            return failed ? outcome.failure.text() : QString();
        }
        return {};
    }
    // Day and change counts are right-aligned, so that their digits line up by place value.
    if (role == Qt::TextAlignmentRole && (index.column() == DaysColumn || index.column() >= ColumnCount))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ForegroundRole && failed &&
        (index.column() == OutcomeColumn || index.column() == ReasonColumn))
        return QBrush(Qt::darkRed);
    return {};
}

QVariant DownloadResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The base class numbers the rows from 1 in the vertical header and answers the other roles.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    using namespace view;
    // As in data(), the change columns are taken out before the cast to Column.
    if (section >= ColumnCount)
        return translate(CONTEXT, section == AddedColumn     ? UPDATE_RESULTS_COL_ADDED
                                  : section == RevisedColumn ? UPDATE_RESULTS_COL_REVISED
                                                             : UPDATE_RESULTS_COL_REMOVED);
    switch (Column(section)) {
    case CodeColumn:
        return m_codeCaption;
    case NameColumn:
        return m_nameCaption;
    case OutcomeColumn:
        return translate(CONTEXT, SERVICES_RESULTS_COL_OUTCOME);
    case DaysColumn:
        return translate(CONTEXT, SERVICES_RESULTS_COL_DAYS);
    case FirstColumn:
        return translate(CONTEXT, SERVICES_RESULTS_COL_FIRST);
    case LastColumn:
        return translate(CONTEXT, SERVICES_RESULTS_COL_LAST);
    case ReasonColumn:
        return translate(CONTEXT, SERVICES_RESULTS_COL_REASON);
    }
    return {};
}

// Both containers are emptied between the reset signals: an index left in m_rowOf would point past
// the end of m_rows at the next show().
void DownloadResultsModel::clear() {
    beginResetModel();
    m_rows.clear();
    m_rowOf.clear();
    endResetModel();
}

void DownloadResultsModel::show(const DownloadItem& item) {
    show(std::vector<DownloadItem>{item});
}

// Items already listed are overwritten in place, so their row number and the views' selection
// hold. New ones are collected first and appended together; the collected pointers refer to the
// caller's vector, which is not changed during the call.
void DownloadResultsModel::show(const std::vector<DownloadItem>& items) {
    std::vector<const DownloadItem*> added;
    for (const DownloadItem& item : items) {
        const auto found = m_rowOf.find(std::make_pair(item.output, item.code));
        if (found == m_rowOf.end()) {
            added.push_back(&item);
            continue;
        }
        m_rows[std::size_t(found->second)] = item;
        emit dataChanged(index(found->second, 0), index(found->second, ColumnCount - 1));
    }
    if (added.empty())
        return;
    // One insertion: row by row, the views would redo their bookkeeping for every row.
    const int first = int(m_rows.size());
    // The last row is inclusive: with 5 rows present and 3 new ones, rows 5 to 7 are announced.
    beginInsertRows(QModelIndex(), first, first + int(added.size()) - 1);
    for (const DownloadItem* item : added) {
        // The size before push_back is the index the new row is about to get, so the map entry has
        // to be made first.
        m_rowOf.emplace(std::make_pair(item->output, item->code), int(m_rows.size()));
        m_rows.push_back(*item);
    }
    endInsertRows();
}

// Counts by a pass over the rows; no running totals are kept that show() would have to correct
// when an outcome changes.
int DownloadResultsModel::count(StationOutcome::Kind kind) const {
    int n = 0;
    for (const DownloadItem& row : m_rows)
        n += row.outcome.kind == kind ? 1 : 0;
    return n;
}

// Builds the line from the parts whose count is above zero, joined by commas. For a download with
// 12 saved, 3 without data and 1 failed that makes three parts; in an update the saved ones are
// split into updated and unchanged. Pending and skipped rows are not mentioned, so an update with
// nothing but those gives an empty text.
QString DownloadResultsModel::summary() const {
    using namespace view;
    int updated = 0;
    int unchanged = 0;
    for (const DownloadItem& row : m_rows) {
        const StationOutcome& outcome = row.outcome;
        if (outcome.kind == StationOutcome::Kind::Saved)
            ++(outcome.added + outcome.revised + outcome.removed > 0 ? updated : unchanged);
    }
    const int saved = updated + unchanged;
    const int noData = count(StationOutcome::Kind::NoData);
    const int failed = count(StationOutcome::Kind::Failed);
    // A download that neither saved nor failed anything gets a sentence of its own instead of a
    // count.
    if (!m_changes && saved == 0 && failed == 0)
        return withSuffix(translate(CONTEXT, SERVICES_STATUS_LABEL_NO_DATA_FOUND), "...");
    QStringList parts;
    if (!m_changes && saved > 0)
        parts << translate(CONTEXT, SERVICES_STATUS_COUNT_SAVED, saved);
    if (m_changes && updated > 0)
        parts << translate(CONTEXT, UPDATE_STATUS_COUNT_UPDATED, updated);
    if (m_changes && unchanged > 0)
        parts << translate(CONTEXT, UPDATE_STATUS_COUNT_UNCHANGED, unchanged);
    if (noData > 0)
        parts << translate(CONTEXT, SERVICES_STATUS_COUNT_NO_DATA, noData);
    if (failed > 0)
        parts << translate(CONTEXT, SERVICES_STATUS_COUNT_FAILED, failed);
    return parts.join(QStringLiteral(", "));
}

// Returns copies in row order, so the list stays valid when the model is cleared or its rows are
// overwritten.
std::vector<DownloadItem> DownloadResultsModel::failedItems() const {
    std::vector<DownloadItem> failed;
    for (const DownloadItem& row : m_rows) {
        if (row.outcome.kind == StationOutcome::Kind::Failed)
            failed.push_back(row);
    }
    return failed;
}

int sizeResultColumns(QTableView* table, const DownloadResultsModel& results) {
    const QFontMetrics metrics = table->fontMetrics();
    int total = 0;
    QHeaderView* header = table->horizontalHeader();
    // Sets one column to the wider of its header and a sample text with 12 pixels of margin, and
    // adds it to the total. Text width is measured in the table's font.
    const auto width = [&](int column, const QString& sample) {
        const int size = std::max(header->sectionSizeHint(column), metrics.horizontalAdvance(sample) + 12);
        table->setColumnWidth(column, size);
        total += size;
    };
    width(DownloadResultsModel::CodeColumn, QStringLiteral("00000000"));
    // The longest names are the widest but for a few letters: measuring those few is enough.
    std::vector<QString> names;
    for (int row = 0; row < results.rowCount(); ++row)
        names.push_back(results.index(row, DownloadResultsModel::NameColumn).data().toString());
    const std::size_t measured = std::min<std::size_t>(names.size(), 64);
    // Only the front of the list gets sorted, by number of characters; with 10000 names, the 64
    // longest are then measured in pixels and the rest are passed over.
    std::partial_sort(names.begin(), names.begin() + std::ptrdiff_t(measured), names.end(),
                      [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // Ten letters are the least width, for a list that is empty or has short names only.
    QString widestName = QStringLiteral("xxxxxxxxxx");
    for (std::size_t i = 0; i < measured; ++i) {
        if (metrics.horizontalAdvance(names[i]) > metrics.horizontalAdvance(widestName))
            widestName = names[i];
    }
    width(DownloadResultsModel::NameColumn, widestName);
    QString longestOutcome;
    for (auto kind : {StationOutcome::Kind::Pending, StationOutcome::Kind::Saved,
                      StationOutcome::Kind::NoData, StationOutcome::Kind::Failed}) {
        const QString text = DownloadResultsModel::outcomeText(kind);
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(longestOutcome))
            longestOutcome = text;
    }
    width(DownloadResultsModel::OutcomeColumn, longestOutcome);
    width(DownloadResultsModel::DaysColumn, QStringLiteral("00000"));
    // The sample date has two digits in both day and month, which makes it as long as a numeric
    // short date gets; the two zeros add some slack.
    const QString day = QLocale().toString(QDate(2024, 12, 28), QLocale::ShortFormat) + QStringLiteral("00");
    width(DownloadResultsModel::FirstColumn, day);
    width(DownloadResultsModel::LastColumn, day);
    // True only after showChanges(), so the view needs its model, with that flag set, before it is
    // measured.
    if (results.columnCount() > DownloadResultsModel::ColumnCount) {
        for (int column : {DownloadResultsModel::AddedColumn, DownloadResultsModel::RevisedColumn,
                           DownloadResultsModel::RemovedColumn})
            width(column, QStringLiteral("00000"));
        // The changes beside the days, the reason last, where it may take the rest.
        header->moveSection(header->visualIndex(DownloadResultsModel::ReasonColumn), header->count() - 1);
    }
    // Room for a reason such as "connection refused" or "HTTP 500".
    const int reason =
        std::max(metrics.horizontalAdvance(translate(view::CONTEXT, view::FAILURE_CONNECTION_REFUSED)) + 12,
                 header->sectionSizeHint(DownloadResultsModel::ReasonColumn));
    // The reason column is counted in the result but given no width here. Frame, scroll bar and
    // row numbers are added because they take room from the columns.
    return total + reason + 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width() +
           (table->verticalHeader()->isVisible() ? table->verticalHeader()->width() : 0);
}
