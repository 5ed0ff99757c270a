/*
 * Shows the flagged days of a series in a table and writes the same list as CSV to the clipboard
 * or a file. setFlags hands the flags to the table model, which keeps its own copy; the cells, the
 * CSV and the day sent out when the current row changes are read back from that copy, so they
 * agree. The folder and code kept by setFlags serve the proposed file name, and the code also goes
 * into the CSV rows. Two free functions word a rule and its detail, both for the table and for the
 * window around it.
 */
#include "seriesview/SeriesFlagsWidget.h"

#include "app/SeriesViewKeys.h"
#include "app/Translation.h"
#include "series/SeriesFormat.h"
#include "seriesview/SeriesChartView.h"
#include "ui_SeriesFlagsWidget.h"
#include "widgets/FolderDialog.h"
#include "widgets/TableRows.h"

#include <QAbstractTableModel>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QSaveFile>

using namespace series_view;

namespace {

QString text(const std::string& key) {
    return translate(CONTEXT, key);
}

// Up to 15 significant digits without trailing zeros: 2.5 stays 2.5, and 0.1 does not show its
// binary tail. The decimal mark is the locale's.
QString number(double value) {
    return QLocale().toString(value, 'g', 15);
}

} // namespace

// The flags as the table shows them: a row a flag, its cells made when drawn (a century of a stuck
// gauge may have thousands).
class FlagTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // List and kind change inside one reset, as the header's unit and the cells depend on the
    // kind. Without the reset the view would go on asking for the rows of the former list.
    void setFlags(const std::vector<DayFlag>& flags, SeriesKind kind) {
        beginResetModel();
        m_flags = flags;
        m_kind = kind;
        endResetModel();
    }
    const std::vector<DayFlag>& flags() const { return m_flags; }

    // A valid parent is a cell, and a cell of a table has no rows beneath it.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_flags.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // The detail is often wider than the view: its title stands where it starts, as its cells do,
        // rather than centred out of sight.
        if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && section == 3)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case 0:
            return text(SERIES_VIEW_FLAGS_COLUMN_DATE);
        case 1:
            return QString(text(SERIES_VIEW_FLAGS_COLUMN_VALUE) + QStringLiteral(" (") + seriesUnit(m_kind) +
                           QLatin1Char(')'));
        case 2:
            return text(SERIES_VIEW_FLAGS_COLUMN_RULE);
        default:
            return text(SERIES_VIEW_FLAGS_COLUMN_DETAIL);
        }
    }
    // Cells are worded anew on each request and nothing is cached. A role not handled here gets an
    // empty variant, which leaves the view to its default.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= int(m_flags.size()))
            return {};
        const DayFlag& flag = m_flags[size_t(index.row())];
        if (role == Qt::DisplayRole) {
            switch (index.column()) {
            case 0:
                return formatDay(QDate::fromJulianDay(flag.day));
            case 1:
                return formatShownValue(flag.value, m_kind);
            case 2:
                return qualityRuleDisplayName(flag.rule);
            default:
                return flagDetailDisplayText(flag, m_kind);
            }
        }
        // The detail again as a tip, since its column may run past the edge of the view.
        if (role == Qt::ToolTipRole && index.column() == 3)
            return flagDetailDisplayText(flag, m_kind);
        // The colour is asked of the chart view rather than listed here, so there is one place to
        // change it.
        if (role == Qt::DecorationRole && index.column() == 2)
            return SeriesChartView::ruleColour(flag.rule);
        if (role == Qt::TextAlignmentRole && index.column() < 2)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }

private:
    std::vector<DayFlag> m_flags;
    SeriesKind m_kind = SeriesKind::Rainfall;
};

// The switch has no default, so that a compiler can warn when a rule is added and not named here.
// Isolated leaves the switch for the last return, which gives every path a result.
QString qualityRuleDisplayName(QualityRule rule) {
    switch (rule) {
    case QualityRule::Negative:
        return text(SERIES_VIEW_RULE_NEGATIVE);
    case QualityRule::Limit:
        return text(SERIES_VIEW_RULE_LIMIT);
    case QualityRule::Flat:
        return text(SERIES_VIEW_RULE_FLAT);
    case QualityRule::Spike:
        return text(SERIES_VIEW_RULE_SPIKE);
    case QualityRule::Accumulated:
        return text(SERIES_VIEW_RULE_ACCUMULATED);
    case QualityRule::Isolated:
        break;
    }
    return text(SERIES_VIEW_RULE_ISOLATED);
}

// Which fields of the flag are read depends on its rule: a threshold may be worded as a value with
// its unit (limit, accumulated) or as a plain number (spike, isolated).
QString flagDetailDisplayText(const DayFlag& flag, SeriesKind kind) {
    const auto value = [kind](double v) { return formatShownValueInUnit(v, kind); };
    switch (flag.rule) {
    case QualityRule::Negative:
        return text(SERIES_VIEW_FLAG_NEGATIVE);
    case QualityRule::Limit:
        return text(SERIES_VIEW_FLAG_LIMIT).arg(value(flag.threshold));
    case QualityRule::Flat:
        return text(SERIES_VIEW_FLAG_FLAT)
            .arg(QLocale().toString(flag.days), formatDay(QDate::fromJulianDay(flag.runStart)));
    case QualityRule::Spike:
        // Above means higher than both neighbours: with 10 before and 12 after, a value of 50 is
        // worded as above and a value of 1 as below.
        if (flag.value > std::max(flag.before, flag.after))
            return text(SERIES_VIEW_FLAG_SPIKE_ABOVE)
                .arg(value(flag.before), value(flag.after), number(flag.threshold));
        return text(SERIES_VIEW_FLAG_SPIKE_BELOW)
            .arg(value(flag.before), value(flag.after), number(flag.threshold));
    case QualityRule::Accumulated:
        return text(SERIES_VIEW_FLAG_ACCUMULATED).arg(QLocale().toString(flag.days), value(flag.threshold));
    case QualityRule::Isolated:
        break;
    }
    return text(SERIES_VIEW_FLAG_ISOLATED)
        .arg(QLocale().toString(flag.neighbours.size()), number(flag.threshold),
             flag.neighbours.join(QStringLiteral(", ")));
}

SeriesFlagsWidget::SeriesFlagsWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::SeriesFlagsWidget)
    , m_model(new FlagTableModel(this)) {
    m_ui->setupUi(this);
    // The model is set before the connection to selectionModel() below: setModel gives the view a
    // new selection model, and a connection made to an earlier one would not follow.
    m_ui->m_table_flags->setModel(m_model);
    fitRowsToText(m_ui->m_table_flags);
    QHeaderView* header = m_ui->m_table_flags->horizontalHeader();
    // Every cell whole: a long detail scrolls the table rather than lose its end.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A stretched last column would be held to the width of the view, and a long detail cut
    // instead of scrolled.
    header->setStretchLastSection(false);
    // Columns sized from the first rows, however many there are.
    header->setResizeContentsPrecision(60);
    m_ui->m_label_summary->clear();
    m_ui->m_label_flags_status->clear();
    m_ui->m_button_copy_flags->setText(text(SERIES_VIEW_FIGURES_BUTTON_COPY));
    m_ui->m_button_export_flags->setText(withSuffix(text(SERIES_VIEW_FIGURES_BUTTON_EXPORT), "..."));
    connect(m_ui->m_button_copy_flags, &QAbstractButton::clicked, this,
            &SeriesFlagsWidget::onClickCopyButton);
    connect(m_ui->m_button_export_flags, &QAbstractButton::clicked, this,
            &SeriesFlagsWidget::onClickExportButton);
    // The current row changes with the keyboard as well as the mouse. The index is invalid when no
    // row is current, and then there is no day to send.
    connect(m_ui->m_table_flags->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    emit dayChosenSignal(m_model->flags()[size_t(current.row())].day);
            });
}

// Defined here, where the Ui class is complete: the header only declares it, and unique_ptr needs
// the whole type to delete it.
SeriesFlagsWidget::~SeriesFlagsWidget() = default;

void SeriesFlagsWidget::setFlags(const QString& path, const QString& code, SeriesKind kind,
                                 const std::vector<DayFlag>& flags, const QStringList& options,
                                 bool ofFolder) {
    m_folder = QFileInfo(path).absolutePath();
    m_code = code;
    m_model->setFlags(flags, kind);
    // Counts days, not flags: two rules may flag one day. Flags must come sorted by day, as each
    // is compared only with the one before: days 100, 100, 103 count as 2.
    int days = 0;
    for (size_t i = 0; i < flags.size(); ++i)
        days += i == 0 || flags[i].day != flags[i - 1].day;
    // The command as a user would type it: an argument with a space quoted.
    QStringList arguments;
    for (const QString& option : options)
        arguments << (option.contains(QLatin1Char(' ')) ? QLatin1Char('"') + option + QLatin1Char('"')
                                                        : option);
    arguments << text(ofFolder ? SERIES_VIEW_FLAGS_FOLDER : SERIES_VIEW_FLAGS_FILE);
    m_ui->m_label_summary->setText(
        withSuffix(text(ofFolder ? SERIES_VIEW_FLAGS_SUMMARY_FOLDER : SERIES_VIEW_FLAGS_SUMMARY)
                       .arg(QLocale().toString(days), arguments.join(QLatin1Char(' '))),
                   "."));
    m_ui->m_label_flags_status->clear();
    // With no flags there is nothing to copy or export, so both buttons are off.
    m_ui->m_button_copy_flags->setEnabled(!flags.empty());
    m_ui->m_button_export_flags->setEnabled(!flags.empty());
}

// Built from the model on each call, so the clipboard and the exported file get the same rows.
QByteArray SeriesFlagsWidget::flagsCsv() const {
    QByteArray csv = qualityCsvHeader();
    appendQualityCsv(csv, m_code, m_model->flags());
    return csv;
}

// QSaveFile writes beside the target and replaces it only on commit. A failed open or a short
// write stops the chain before that, and a file already there stays as it was.
bool SeriesFlagsWidget::exportFlags(const QString& path) const {
    QSaveFile file(path);
    const QByteArray csv = flagsCsv();
    return file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit();
}

void SeriesFlagsWidget::onClickCopyButton() {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(flagsCsv()));
    m_ui->m_label_flags_status->setText(text(SERIES_VIEW_FIGURES_COPIED) + QLatin1Char('.'));
}

void SeriesFlagsWidget::onClickExportButton() {
    QString filter = text(SERIES_VIEW_FILTER_CSV) + QStringLiteral(" (*.csv)");
    QString path = FolderDialog::getSaveFileName(
        this, text(SERIES_VIEW_FLAGS_EXPORT_DIALOG),
        QDir(m_folder).filePath(m_code + QStringLiteral("-flags.csv")), filter, &filter);
    // An empty path means that the dialog was cancelled; the status line is left alone.
    if (path.isEmpty())
        return;
    // Only a name without a suffix gets one: "flags" becomes "flags.csv", while "flags.txt" is
    // kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    m_ui->m_label_flags_status->setText(text(exportFlags(path) ? SERIES_VIEW_SAVED : SERIES_VIEW_NOT_SAVED)
                                            .arg(QDir::toNativeSeparators(path)));
}
