/*
 * Reads one file of daily values and shows it as a plot, a strip and table of years, figures and
 * flags. The constructor sets up the widgets, reads the file and calls setKind, which computes the
 * statistics for rainfall or flow and hands the data to each part; a choice in the combo box runs
 * setKind again. The file, its levels and the statistics are shared by the methods, so setKind
 * must fill the statistics before showFlags and showStatistics read them. For an unreadable file
 * the window shows the error and setKind is not run. Hovering, clicks and chosen flags come back
 * as signals from the child widgets.
 */
#include "seriesview/SeriesViewWindow.h"

#include "app/SeriesViewKeys.h"
#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "quality/RememberedRules.h"
#include "run/FolderRecord.h"
#include "series/SeriesFormat.h"
#include "series/SeriesTable.h"
#include "seriesview/SeriesFiguresWidget.h"
#include "seriesview/SeriesFlagsWidget.h"
#include "ui_SeriesViewWindow.h"
#include "widgets/FolderDialog.h"
#include "widgets/TableRows.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <QStandardItemModel>
#include <QSvgGenerator>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace series_view;

namespace {

QString text(const std::string& key) {
    return translate(CONTEXT, key);
}

QString caption(const std::string& key) {
    return withSuffix(translate(CONTEXT, key), ":");
}

// Takes a share of 1, not a percentage: 0.125 shows as 12.5 with the locale's decimal mark.
QString formatPercent(double share) {
    return QLocale().toString(share * 100, 'f', 1) + QStringLiteral(" %");
}

// A cell that shows its text and sorts by its number; a cell without a number sorts first.
QStandardItem* cell(const QString& shown, double sortValue) {
    // The number goes under Qt::UserRole, which the constructor makes the model's sort role.
    // Sorted by the shown text, 1000 would come before 200. The item belongs to the model once its
    // row is appended.
    auto* item = new QStandardItem(shown);
    item->setData(sortValue, Qt::UserRole);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// A missing value gives a blank cell, not a null item, so that each column of a row has one.
// lowest() is the most negative double; min() would be the smallest positive one and sort after
// zero.
QStandardItem* cell(const std::optional<double>& value, SeriesKind kind) {
    return value ? cell(formatShownValue(*value, kind), *value)
                 : cell(QString(), std::numeric_limits<double>::lowest());
}

// The station's code, and its name when the folder's record knows it.
QString stationTitle(const QString& path, const QString& code) {
    // The record is read from the file's own folder, and its entries are looked up by file name
    // without the path.
    const QFileInfo file(path);
    const FolderRecord record = FolderRecord::read(file.absolutePath());
    const auto entry = record.entries().find(file.fileName());
    // A name of one line, whatever the record holds.
    const QString name = entry == record.entries().end() ? QString() : entry->second.name.simplified();
    return name.isEmpty() ? code : code + QLatin1Char(' ') + name;
}

// The colours of the band under the plot, each with its level's name.
QString levelLegend() {
    // The legend is HTML, so the translated texts are escaped before they go in: a "<" or "&" in
    // one would otherwise be taken as markup.
    QString legend = caption(SERIES_VIEW_LEVEL_BAND).toHtmlEscaped();
    for (const auto& [level, key] : {std::pair<DayLevel, std::string>{2, SERIES_VIEW_LEVEL_CONSISTED},
                                     {1, SERIES_VIEW_LEVEL_RAW},
                                     {0, SERIES_VIEW_LEVEL_UNKNOWN}})
        legend += QStringLiteral("&nbsp;&nbsp;<span style=\"color:%1\">&#9632;</span>&nbsp;%2")
                      .arg(SeriesChartView::levelColour(level).name(), text(key).toHtmlEscaped());
    return legend;
}

} // namespace

// The switch has no default, so that a compiler can warn of a new kind of error without a text.
// None has no message and ends at the last return, with the bare path.
QString seriesReadErrorDisplayText(const QString& path, const SeriesReadError& error) {
    const QString name = QDir::toNativeSeparators(path);
    // Every argument in one arg call: a name holding "%2" must not take the line's place.
    const QString line = QString::number(error.line);
    switch (error.kind) {
    case SeriesReadError::None:
        break;
    case SeriesReadError::CannotOpen:
        return text(SERIES_VIEW_ERROR_CANNOT_OPEN).arg(name, error.detail);
    case SeriesReadError::TooLarge:
        return text(SERIES_VIEW_ERROR_TOO_LARGE).arg(name);
    case SeriesReadError::BadDate:
        return text(SERIES_VIEW_ERROR_BAD_DATE).arg(name, line);
    case SeriesReadError::BadValue:
        return text(SERIES_VIEW_ERROR_BAD_VALUE).arg(name, line);
    case SeriesReadError::DuplicateDate:
        return text(SERIES_VIEW_ERROR_DUPLICATE_DATE).arg(name, line, QString::number(error.otherLine));
    case SeriesReadError::NoValues:
        return text(SERIES_VIEW_ERROR_NO_VALUES).arg(name);
    }
    return name;
}

// A kind given by the caller wins over the guess from the values. Widgets are set up before the
// file is read, because an unreadable file ends the constructor early with the error already in
// its place.
SeriesViewWindow::SeriesViewWindow(const QString& path, std::optional<SeriesKind> kind, QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::SeriesViewWindow)
    , m_yearModel(new QStandardItemModel(this)) {
    m_ui->setupUi(this);
    // Makes it a window of its own even when it has a parent; otherwise it would be drawn inside
    // the parent.
    setWindowFlag(Qt::Window);
    m_ui->m_label_kind->setText(caption(SERIES_VIEW_KIND_LABEL));
    // The order of these two items is relied on: setKind and onKindChanged take index 0 as
    // rainfall and 1 as flow.
    m_ui->m_combo_kind->addItem(seriesKindName(SeriesKind::Rainfall));
    m_ui->m_combo_kind->addItem(seriesKindName(SeriesKind::Flow));
    m_ui->m_button_whole_series->setText(text(SERIES_VIEW_BUTTON_WHOLE_SERIES));
    m_ui->m_button_export_plot->setText(withSuffix(text(SERIES_VIEW_BUTTON_EXPORT_PLOT), "..."));
    m_ui->m_button_export_values->setText(withSuffix(text(SERIES_VIEW_BUTTON_EXPORT_VALUES), "..."));
    m_ui->m_button_copy_table->setText(text(SERIES_VIEW_BUTTON_COPY_TABLE));
    m_ui->m_label_completeness->setText(caption(SERIES_VIEW_COMPLETENESS_LABEL));
    m_ui->m_group_summary->setTitle(text(SERIES_VIEW_SUMMARY_TITLE));
    m_ui->m_tabs_side->setTabText(0, text(SERIES_VIEW_FIGURES_TITLE));
    m_ui->m_tabs_side->setTabText(1, text(SERIES_VIEW_FLAGS_TITLE));
    // These factors share out later changes of width. The widths at first showing are set in
    // showEvent.
    m_ui->m_splitter_figures->setStretchFactor(0, 3);
    m_ui->m_splitter_figures->setStretchFactor(1, 2);
    // Opened large, within the screen: the plot and the rows of the tables need the room.
    if (const QScreen* shown = screen())
        resize(QSize(1440, 960).boundedTo(shown->availableGeometry().size() * 0.9));
    m_ui->m_label_first_caption->setText(caption(SERIES_VIEW_FIRST_DAY));
    m_ui->m_label_last_caption->setText(caption(SERIES_VIEW_LAST_DAY));
    m_ui->m_label_days_caption->setText(caption(SERIES_VIEW_DAYS_WITH_VALUE));
    m_ui->m_label_missing_caption->setText(caption(SERIES_VIEW_MISSING));
    m_ui->m_label_maximum_caption->setText(caption(SERIES_VIEW_MAXIMUM));
    m_ui->m_label_consisted_caption->setText(caption(SERIES_VIEW_CONSISTED_CAPTION));
    m_ui->m_label_status->clear();
    m_ui->m_label_hover->setText(text(SERIES_VIEW_HINT));
    // Room for two lines: a long hover wraps beside the figures without moving the plot.
    m_ui->m_label_hover->setMinimumHeight(2 * m_ui->m_label_hover->fontMetrics().lineSpacing());
    // The role under which cell() stores its numbers; the default role would compare the shown
    // texts.
    m_yearModel->setSortRole(Qt::UserRole);
    m_ui->m_table_years->setModel(m_yearModel);
    fitRowsToText(m_ui->m_table_years);
    // The resize events of the viewport lead eventFilter to fit the columns again. The viewport is
    // watched, not the table, as its width is what the columns have to fill.
    m_ui->m_table_years->viewport()->installEventFilter(this);
    // Sets the header's sort indicator on the years, the oldest first. showStatistics reads the
    // indicator each time it fills the table again.
    m_ui->m_table_years->sortByColumn(0, Qt::AscendingOrder);

    connect(m_ui->m_button_whole_series, &QPushButton::clicked, m_ui->m_chart_view,
            &SeriesChartView::showWholeSeries);
    connect(m_ui->m_button_export_plot, &QAbstractButton::clicked, this,
            &SeriesViewWindow::onClickExportPlotButton);
    connect(m_ui->m_button_export_values, &QAbstractButton::clicked, this,
            &SeriesViewWindow::onClickExportValuesButton);
    connect(m_ui->m_button_copy_table, &QAbstractButton::clicked, this,
            &SeriesViewWindow::onClickCopyTableButton);
    connect(m_ui->m_chart_view, &SeriesChartView::hoverTextChangedSignal, this,
            &SeriesViewWindow::onHoverTextChanged);
    connect(m_ui->m_completeness_strip, &CompletenessStrip::yearClickedSignal, this,
            &SeriesViewWindow::onYearClicked);
    // A flag chosen in the table: its day and a fortnight around it.
    connect(m_ui->m_flags, &SeriesFlagsWidget::dayChosenSignal, this,
            [this](int32_t day) { showDays(QDate::fromJulianDay(day - 7), QDate::fromJulianDay(day + 7)); });
    // The table's own Ctrl+C copies one cell; here it copies the table.
    m_ui->m_table_years->installEventFilter(this);

    SeriesReadError error;
    m_readable = readSeriesFile(path, m_file, error, SeriesFileTexts::Keep);
    if (m_readable)
        m_levels = readSeriesLevels(path);
    m_station = stationTitle(path, m_file.stationCode);
    setWindowTitle(m_station);
    m_ui->m_label_level_legend->setVisible(m_levels.has_value());
    if (m_levels) {
        m_ui->m_label_level_legend->setText(levelLegend());
        m_ui->m_label_level_legend->setToolTip(
            withSuffix(translate(view::CONTEXT, view::SERVICES_LEVEL_TOOLTIP), "."));
    }
    m_ui->m_label_error->setVisible(!m_readable);
    // Without values there is nothing to plot or export: the parts are hidden, the controls
    // disabled, and the window shrinks from its large size to what is left. Returning here also
    // leaves the combo box unconnected, so setKind cannot be reached through it.
    if (!m_readable) {
        m_ui->m_label_error->setText(seriesReadErrorDisplayText(path, error));
        const QList<QWidget*> parts{m_ui->m_splitter_figures,   m_ui->m_label_hover,
                                    m_ui->m_label_completeness, m_ui->m_completeness_strip,
                                    m_ui->m_group_summary,      m_ui->m_table_years,
                                    m_ui->m_button_copy_table};
        for (QWidget* part : parts)
            part->hide();
        const QList<QWidget*> controls{m_ui->m_combo_kind, m_ui->m_button_whole_series,
                                       m_ui->m_button_export_plot, m_ui->m_button_export_values};
        for (QWidget* control : controls)
            control->setEnabled(false);
        adjustSize();
        return;
    }
    // The first setKind fills every part. The combo box is connected only after it, and QOverload
    // picks the signal's form that carries the index.
    setKind(kind.value_or(guessSeriesKind(m_file.values)));
    connect(m_ui->m_combo_kind, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SeriesViewWindow::onKindChanged);
}

SeriesViewWindow::~SeriesViewWindow() {
    // The tip of a flagged day is of no widget: it goes with the window.
    if (QToolTip::isVisible())
        QToolTip::hideText();
}

SeriesFiguresWidget* SeriesViewWindow::figures() const {
    return m_ui->m_figures;
}

SeriesFlagsWidget* SeriesViewWindow::flags() const {
    return m_ui->m_flags;
}

// The indexes are those of the tabs titled in the constructor: 0 for the figures, 1 for the flags.
void SeriesViewWindow::showFlagsPage(bool flags) {
    m_ui->m_tabs_side->setCurrentIndex(flags ? 1 : 0);
}

// Shows the whole file as this kind. The order matters: the statistics come first, as the
// consisted shares need their years and showFlags and showStatistics take the kind from them.
void SeriesViewWindow::setKind(SeriesKind kind) {
    // Changing the index would emit currentIndexChanged, and onKindChanged would call setKind
    // again from within itself. Blocked, the box only shows the kind.
    m_ui->m_combo_kind->blockSignals(true);
    m_ui->m_combo_kind->setCurrentIndex(kind == SeriesKind::Rainfall ? 0 : 1);
    m_ui->m_combo_kind->blockSignals(false);
    setWindowTitle(m_station + QString::fromUtf8(" \u2013 ") + seriesKindName(kind));
    m_statistics = seriesStatistics(m_file.values, kind);
    // The shares go by the position of the year in m_statistics.years, and showStatistics looks
    // them up that way. Without levels the list is empty and must not be indexed.
    m_consisted = m_levels ? m_levels->consistedShares(m_file.values, m_statistics.years)
                           : std::vector<std::optional<double>>();
    m_ui->m_chart_view->setValueAxisTitle(seriesValueAxisTitle(kind));
    m_ui->m_chart_view->setSeries(m_file.values, kind);
    std::vector<DayLevel> dayLevels;
    if (m_levels && !m_file.values.empty()) {
        const int32_t first = m_file.values.front().day;
        // One entry for each calendar day from the first value to the last, at index day minus
        // first. With values on days 100, 101 and 104 there are 5 entries; 104 is at index 4, and
        // the gap at 2 and 3 keeps 0, unknown. This needs the values sorted by day and at least
        // one of them, hence the test above.
        dayLevels.assign(size_t(m_file.values.back().day - first + 1), 0);
        for (const DayValue& value : m_file.values)
            dayLevels[size_t(value.day - first)] = m_levels->levelOf(value.day);
    }
    m_ui->m_chart_view->setDayLevels(std::move(dayLevels));
    m_ui->m_completeness_strip->setYears(m_statistics.years, m_consisted);
    // The figures get a pointer to the values, not a copy: m_file.values must not be replaced or
    // changed while they are shown without calling setSeries again.
    m_ui->m_figures->setSeries(m_file.path, m_file.stationCode, &m_file.values, kind);
    showFlags();
    showStatistics();
}

// Keeps a copy of flags found over the folder. They are stored even for an unreadable file, but
// shown only when there is something to show them on.
void SeriesViewWindow::setFolderFlags(SeriesKind kind, const std::vector<DayFlag>& flags,
                                      const QStringList& options) {
    m_folderFlags = FolderFlags{kind, flags, options};
    if (m_readable)
        showFlags();
}

void SeriesViewWindow::showFlags() {
    const SeriesKind kind = m_statistics.kind;
    // Folder flags count only for the kind they were found for. Switching to the other kind falls
    // back on the rules of the file alone, and switching back brings the folder's flags up again.
    const bool ofFolder = m_folderFlags && m_folderFlags->kind == kind;
    QStringList options;
    if (ofFolder) {
        m_flags = m_folderFlags->flags;
        options = m_folderFlags->options;
    } else {
        // The rules of the file alone: isolated, which needs its neighbours, flags nothing here.
        const QualitySettings settings = rememberedQualitySettings();
        // The remembered settings are asked for on each call, and the same settings give both the
        // flags and the options shown as a command, so that the two match.
        m_flags = stationFlags(m_file.values, kind, settings);
        options = qualityCheckOptions(settings, QString());
    }
    // The plot and the table get the same list, and the hover text searches it too.
    m_ui->m_chart_view->setDayFlags(m_flags);
    m_ui->m_flags->setFlags(m_file.path, m_file.stationCode, kind, m_flags, options, ofFolder);
    int flaggedDays = 0;
    // The tab counts flagged days, not flags. The list is sorted by day, so a day repeated by a
    // second rule directly follows itself: three flags on two days show as (2).
    for (size_t i = 0; i < m_flags.size(); ++i)
        flaggedDays += i == 0 || m_flags[i].day != m_flags[i - 1].day;
    m_ui->m_tabs_side->setTabText(1, text(SERIES_VIEW_FLAGS_TITLE) + QStringLiteral(" (") +
                                         QLocale().toString(flaggedDays) + QLatin1Char(')'));
}

void SeriesViewWindow::showStatistics() {
    const SeriesStatistics& s = m_statistics;
    const QString unit = seriesUnit(s.kind);
    const QLocale locale;
    m_ui->m_label_first->setText(formatDay(s.first));
    m_ui->m_label_last->setText(formatDay(s.last));
    m_ui->m_label_days->setText(
        text(SERIES_VIEW_DAYS_OF).arg(locale.toString(s.daysWithValue), locale.toString(s.days)));
    m_ui->m_label_missing->setText(formatPercent(s.missingShare));
    // A series without a maximum leaves the label blank.
    m_ui->m_label_maximum->setText(
        s.maximum ? text(SERIES_VIEW_VALUE_ON_DATE)
                        .arg(formatShownValueInUnit(s.maximum->value, s.kind), formatDay(s.maximum->date()))
                  : QString());
    showLevels();

    const QString inUnit = QStringLiteral(" (") + unit + QLatin1Char(')');
    // The headers must follow the order of the cells appended below: year, days and missing, then
    // one column for rainfall or three for flow, then consisted when levels are known.
    QStringList headers{text(SERIES_VIEW_COLUMN_YEAR), text(SERIES_VIEW_COLUMN_DAYS),
                        text(SERIES_VIEW_COLUMN_MISSING) + QStringLiteral(" (%)")};
    if (s.kind == SeriesKind::Rainfall)
        headers << text(SERIES_VIEW_COLUMN_TOTAL) + inUnit;
    else
        headers << text(SERIES_VIEW_COLUMN_MEAN) + inUnit << text(SERIES_VIEW_COLUMN_MINIMUM) + inUnit
                << text(SERIES_VIEW_COLUMN_MAXIMUM) + inUnit;
    if (m_levels)
        headers << text(SERIES_VIEW_COLUMN_CONSISTED) + QStringLiteral(" (%)");
    // clear() drops the headers along with the rows, so they are set again each time. The number
    // of columns may also differ between the kinds.
    m_yearModel->clear();
    m_yearModel->setHorizontalHeaderLabels(headers);
    // The short headers in full.
    m_yearModel->setHeaderData(1, Qt::Horizontal, text(SERIES_VIEW_DAYS_WITH_VALUE), Qt::ToolTipRole);
    m_yearModel->setHeaderData(2, Qt::Horizontal, text(SERIES_VIEW_MISSING), Qt::ToolTipRole);
    for (const YearStatistics& year : s.years) {
        QStandardItem* yearCell = cell(QString::number(year.year), year.year);
        yearCell->setTextAlignment(Qt::AlignCenter);
        QList<QStandardItem*> row{yearCell, cell(locale.toString(year.daysWithValue), year.daysWithValue),
                                  cell(locale.toString(year.missingShare * 100, 'f', 1), year.missingShare)};
        if (s.kind == SeriesKind::Rainfall)
            row << cell(year.total, s.kind);
        else
            row << cell(year.mean, s.kind) << cell(year.minimum, s.kind) << cell(year.maximum, s.kind);
        if (m_levels) {
            // Before the row is appended, the row count is the index of this year in s.years: 0
            // for the first. This holds only while rows are in the order of the years, which is
            // why sorting waits until the loop is done.
            const std::optional<double> consisted = m_consisted[size_t(m_yearModel->rowCount())];
            // A year without a value has no share to know.
            const QString unknown = year.daysWithValue > 0 ? text(SERIES_VIEW_CONSISTED_UNKNOWN) : QString();
            row << (consisted ? cell(locale.toString(*consisted * 100, 'f', 1), *consisted)
                              : cell(unknown, std::numeric_limits<double>::lowest()));
        }
        m_yearModel->appendRow(row);
    }
    const QHeaderView* header = m_ui->m_table_years->horizontalHeader();
    // The rows were just added by year; this puts them back in the order the user last chose on
    // the header.
    m_yearModel->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    fitYearColumns();
}

// Each column as wide as its header asks and the room left shared out evenly: the headers differ
// in width, and an even stretch would cut the widest first.
void SeriesViewWindow::fitYearColumns() {
    QHeaderView* header = m_ui->m_table_years->horizontalHeader();
    const int count = header->count();
    int needed = 0;
    for (int column = 0; column < count; ++column)
        needed += header->sectionSizeHint(column);
    // The viewport's width leaves out the frame and a vertical scroll bar, so columns that fill it
    // need no sideways scrolling.
    const int room = m_ui->m_table_years->viewport()->width();
    // Both are divisors below.
    if (count == 0 || needed == 0)
        return;
    const int extra = room - needed;
    for (int column = 0; column < count; ++column) {
        // With room to spare, the shares are differences of running totals, so no pixel is lost to
        // rounding: 10 spare pixels over 3 columns give 3, 3 and 4. When too narrow, each column
        // shrinks in proportion: hints of 60 and 40 in a room of 50 become 30 and 20.
        const int hint = header->sectionSizeHint(column);
        header->resizeSection(column, extra >= 0
                                          ? hint + extra * (column + 1) / count - extra * column / count
                                          : hint * room / needed);
    }
}

void SeriesViewWindow::showLevels() {
    QLabel* shown = m_ui->m_label_consisted;
    shown->setToolTip(QString());
    if (!m_levels) {
        // A blank would read as "none consisted": say that the levels are not known, and why.
        shown->setText(text(SERIES_VIEW_LEVELS_NO_RECORD));
        shown->setToolTip(withSuffix(text(SERIES_VIEW_LEVELS_NO_RECORD_TOOLTIP), ".")
                              .arg(QFileInfo(seriesLevelsPath(m_file.path)).fileName()));
        return;
    }
    const SeriesLevels::DayCounts counts = m_levels->dayCounts(m_file.values);
    const QLocale locale;
    // A single day of unknown level is enough to show counts in place of a percentage, which would
    // pass that day off as not consisted. With all levels known, 750 consisted of 1000 values show
    // as 75.0 %.
    if (counts.unknown > 0)
        shown->setText(text(SERIES_VIEW_LEVELS_SOME_UNKNOWN)
                           .arg(locale.toString(qulonglong(counts.unknown)),
                                locale.toString(qulonglong(m_file.values.size()))));
    else
        shown->setText(formatPercent(double(counts.consisted) / double(m_file.values.size())));
}

// The table as shown, in its present sort order, with tabs between fields and a newline after each
// line, so that it pastes into a spreadsheet. item() is used unchecked: showStatistics puts an
// item in every column, blank or not.
QString SeriesViewWindow::yearTableText() const {
    QStringList lines;
    QStringList fields;
    for (int column = 0; column < m_yearModel->columnCount(); ++column)
        fields << m_yearModel->headerData(column, Qt::Horizontal).toString();
    lines << fields.join(QLatin1Char('\t'));
    for (int row = 0; row < m_yearModel->rowCount(); ++row) {
        fields.clear();
        for (int column = 0; column < m_yearModel->columnCount(); ++column)
            fields << m_yearModel->item(row, column)->text();
        lines << fields.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Draws what the viewport shows now, at its present zoom and size, not the whole series. The name
// decides the format: SVG for a name ending in .svg in any case, PNG for everything else.
bool SeriesViewWindow::exportPlot(const QString& path) {
    SeriesChartView* view = m_ui->m_chart_view;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QRect area = view->viewport()->rect();
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        // The painter and generator live in this block only. The painter ends with it, and that
        // finishes the drawing in the file before commit() below.
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(area.size());
        svg.setViewBox(area);
        svg.setTitle(windowTitle());
        QPainter painter(&svg);
        view->render(&painter, area, area);
    } else {
        // Keeps the sharpness of the screen: at a ratio of 2, an area of 800 by 400 becomes an
        // image of 1600 by 800 pixels, while the drawing keeps its own coordinates.
        const qreal ratio = view->devicePixelRatioF();
        QImage image(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        // A new QImage holds undefined pixels, so the background is filled before drawing.
        image.fill(Qt::white);
        QPainter painter(&image);
        view->render(&painter, area, area);
        painter.end();
        // Leaving without commit() drops what was written, and a file already at the path is kept.
        if (!image.save(&file, "PNG"))
            return false;
    }
    return file.commit();
}

bool SeriesViewWindow::exportValues(const QString& path) {
    QSaveFile file(path);
    // The level of each day as a column of its own, when the levels are known.
    const std::vector<std::optional<SeriesLevels>> levels{m_levels};
    // The table writer takes lists of series and of levels; here each holds one, at the same
    // position. A null pointer means no level column. The file is replaced only if opening and
    // writing both succeed.
    return file.open(QIODevice::WriteOnly) &&
           writeSeriesTable({m_file}, file, m_levels ? &levels : nullptr, QStringLiteral("level")) &&
           file.commit();
}

// Proposes a name beside the series file: the station's code followed by the suffix, which brings
// its own dot.
QString SeriesViewWindow::defaultExportPath(const char* suffix) const {
    return QFileInfo(m_file.path).dir().filePath(m_file.stationCode + QLatin1String(suffix));
}

void SeriesViewWindow::showSaved(bool saved, const QString& path) {
    m_ui->m_label_status->setText(
        text(saved ? SERIES_VIEW_SAVED : SERIES_VIEW_NOT_SAVED).arg(QDir::toNativeSeparators(path)));
}

void SeriesViewWindow::onClickExportPlotButton() {
    const QString png = text(SERIES_VIEW_FILTER_PNG) + QStringLiteral(" (*.png)");
    const QString svg = text(SERIES_VIEW_FILTER_SVG) + QStringLiteral(" (*.svg)");
    // Passed in as the filter first selected and read back as the one the user chose, which
    // settles the suffix below.
    QString filter = png;
    QString path =
        FolderDialog::getSaveFileName(this, text(SERIES_VIEW_EXPORT_PLOT_DIALOG), defaultExportPath(".png"),
                                      png + QStringLiteral(";;") + svg, &filter);
    if (path.isEmpty())
        return;
    // The filter matters only for a name without a suffix: "plot" with the SVG filter becomes
    // "plot.svg", but "plot.png" is kept and exported as PNG whatever the filter.
    if (QFileInfo(path).suffix().isEmpty())
        path += filter == svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    showSaved(exportPlot(path), path);
}

void SeriesViewWindow::onClickExportValuesButton() {
    QString filter = text(SERIES_VIEW_FILTER_CSV) + QStringLiteral(" (*.csv)");
    QString path = FolderDialog::getSaveFileName(this, text(SERIES_VIEW_EXPORT_VALUES_DIALOG),
                                                 defaultExportPath(".csv"), filter, &filter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    showSaved(exportValues(path), path);
}

bool SeriesViewWindow::eventFilter(QObject* watched, QEvent* event) {
    // The event is not consumed: it goes on to the viewport after the columns are fitted.
    if (watched == m_ui->m_table_years->viewport() && event->type() == QEvent::Resize)
        fitYearColumns();
    // Returning true ends the key press here, so that the table's own copy does not replace the
    // clipboard's text with one cell.
    if (watched == m_ui->m_table_years && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        onClickCopyTableButton();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The plot, with the strip of the years under it, takes the larger part of the width at first; the
// figures beside it have the height of both, for rows of their tables.
void SeriesViewWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing sets the widths; after that, a width the user dragged survives hiding
    // and showing the window.
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    // Laid out first: the splitter shares out the width it has.
    layout()->activate();
    const int width = m_ui->m_splitter_figures->width();
    // The second width is the remainder, so that the two add up to the whole despite rounding:
    // 1001 gives 550 and 451.
    m_ui->m_splitter_figures->setSizes({width * 55 / 100, width - width * 55 / 100});
}

void SeriesViewWindow::onClickCopyTableButton() {
    QGuiApplication::clipboard()->setText(yearTableText());
    m_ui->m_label_status->setText(text(SERIES_VIEW_TABLE_COPIED));
}

void SeriesViewWindow::onKindChanged(int index) {
    setKind(index == 0 ? SeriesKind::Rainfall : SeriesKind::Flow);
}

// An empty text means that the pointer is over nothing to describe: the hint returns and any tip
// of flags goes.
void SeriesViewWindow::onHoverTextChanged(const QString& hover) {
    if (hover.isEmpty()) {
        m_ui->m_label_hover->setText(text(SERIES_VIEW_HINT));
        QToolTip::hideText();
        return;
    }
    // The level of the day whose value is shown; unknown where the file has no levels record.
    const double day = m_ui->m_chart_view->hoverDay();
    // A binary search, which needs the values sorted by day. It finds the first value on or after
    // the day under the pointer.
    const auto valued = std::lower_bound(m_file.values.begin(), m_file.values.end(), day,
                                         [](const DayValue& value, double d) { return value.day < d; });
    // The end is tested before the iterator is read. Where no value falls exactly on the day, as
    // in a gap, no level is named, but flags under the pointer are still told.
    if (std::isnan(day) || valued == m_file.values.end() || valued->day != day) {
        m_ui->m_label_hover->setText(hover + hoverFlagsText());
        return;
    }
    const DayLevel level = m_levels ? m_levels->levelOf(valued->day) : 0;
    const std::string& key = level == 2   ? SERIES_VIEW_LEVEL_CONSISTED
                             : level == 1 ? SERIES_VIEW_LEVEL_RAW
                                          : SERIES_VIEW_LEVEL_UNKNOWN;
    m_ui->m_label_hover->setText(hover + QStringLiteral(" (") + text(key) + QLatin1Char(')') +
                                 hoverFlagsText());
}

// The flags of the days under the pointer: the first flagged day's rules on the hover line (and how
// many other days there are flagged), their details in a tool tip at its mark.
QString SeriesViewWindow::hoverFlagsText() const {
    const SeriesChartView* chart = m_ui->m_chart_view;
    const auto before = [](const DayFlag& flag, int64_t day) { return flag.day < day; };
    // Flags are sorted by day, so this is the first one on or after the first day under the
    // pointer. If it lies past the last day there, none is under the pointer, and a tip left from
    // an earlier place is hidden.
    auto flag = std::lower_bound(m_flags.begin(), m_flags.end(), chart->hoverFirstDay(), before);
    if (flag == m_flags.end() || flag->day > chart->hoverLastDay()) {
        QToolTip::hideText();
        return {};
    }
    const int32_t day = flag->day;
    const QString date = formatDay(QDate::fromJulianDay(day));
    QStringList rules;
    QStringList details{date};
    // A day flagged by several rules has its flags side by side; the loop takes them all and
    // leaves the iterator at the next flagged day.
    for (; flag != m_flags.end() && flag->day == day; ++flag) {
        rules << qualityRuleDisplayName(flag->rule);
        details << rules.back() + QStringLiteral(": ") + flagDetailDisplayText(*flag, m_statistics.kind);
    }
    // Counts further days, not flags. With flags on days 100, 100, 101, 101 and 105 and a pointer
    // spanning 100 to 103, day 100 is described and one more is counted: 101 once, 105 not at all.
    int more = 0;
    for (int32_t last = day; flag != m_flags.end() && flag->day <= chart->hoverLastDay(); ++flag) {
        more += flag->day != last;
        last = flag->day;
    }
    QString shown =
        QStringLiteral(" \u2014 ") + text(SERIES_VIEW_HOVER_FLAGS).arg(rules.join(QStringLiteral(", ")));
    if (more > 0) {
        shown += QLatin1Char(' ') + text(SERIES_VIEW_HOVER_MORE_FLAGS).arg(QLocale().toString(more));
        details << text(SERIES_VIEW_HOVER_MORE_FLAGS).arg(QLocale().toString(more));
    }
    // The chart may have no mark for the day; the rules still appear on the hover line then. The
    // mark is in the viewport's coordinates and the tip needs the screen's; the 8 pixels keep it
    // off the mark.
    if (const std::optional<QPointF> mark = chart->flagMarkAt(day))
        // A tip of no widget's: one of the plot's would go with the window, under whoever still
        // holds the list of windows.
        QToolTip::showText(chart->viewport()->mapToGlobal(mark->toPoint() + QPoint(8, 8)),
                           details.join(QLatin1Char('\n')));
    return shown;
}

void SeriesViewWindow::onYearClicked(int year) {
    showDays(QDate(year, 1, 1), QDate(year, 12, 31));
}

// A day is centred on its Julian day number, so half a day is added at each end to show the outer
// days whole: days 100 to 102 span 99.5 to 102.5, three days wide.
void SeriesViewWindow::showDays(const QDate& first, const QDate& last) {
    m_ui->m_chart_view->showDays(double(first.toJulianDay()) - 0.5, double(last.toJulianDay()) + 0.5);
}

QString seriesKindName(SeriesKind kind) {
    return text(kind == SeriesKind::Rainfall ? SERIES_VIEW_KIND_RAINFALL : SERIES_VIEW_KIND_FLOW);
}

QString seriesValueAxisTitle(SeriesKind kind) {
    return seriesKindName(kind) + QStringLiteral(" (") + seriesUnit(kind) + QLatin1Char(')');
}

// The window deletes itself when closed, with or without a parent. A caller must not use the
// returned pointer after that, unless it is kept in something that notices the deletion, such as
// QPointer.
SeriesViewWindow* openSeriesView(const QString& path, std::optional<SeriesKind> kind, QWidget* parent) {
    auto* window = new SeriesViewWindow(path, kind, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}
