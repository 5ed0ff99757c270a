/*
 * Shows the figures derived from one daily series as tables with charts, a tab for each kind of
 * figure, followed by a tab for the frequency page. A new series or a new first month of the year
 * leads to compute, which works out the monthly, yearly and duration figures together and marks
 * each table as out of date. A tab's table and chart are then filled only when that tab comes into
 * view, with m_shown recording which are done. Copy and export build their CSV from the computed
 * figures, not from the tables, so they don't depend on a tab having been filled. The daily values
 * are held by pointer and read again later, so they must outlive their use here.
 */
#include "seriesview/SeriesFiguresWidget.h"

#include "app/SeriesViewKeys.h"
#include "app/Translation.h"
#include "series/SeriesFormat.h"
#include "seriesview/FrequencyPage.h"
#include "settings/UserSettings.h"
#include "ui_SeriesFiguresWidget.h"
#include "widgets/FolderDialog.h"
#include "widgets/PlainChart.h"
#include "widgets/TableRows.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QSaveFile>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTabBar>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <cmath>

using namespace series_view;
using namespace QtCharts;

namespace {

QString text(const std::string& key) {
    return translate(CONTEXT, key);
}

// The tabs in the order of the form; the Frequency page follows them.
const FigureKind tabFigures[] = {FigureKind::Monthly, FigureKind::Annual, FigureKind::Maxima,
                                 FigureKind::Duration, FigureKind::Low7};
// Also the number of entries in tabFigures: currentFigure clamps to frequencyTab - 1 before
// indexing the array, so the two have to change together.
const int frequencyTab = 5;

// The duration curve's named points.
const double markedPercents[] = {50, 90, 95};

// Gives the part of the suggested file name that tells the figure. Duration leaves the switch for
// the return after it, so every path returns a string; without a default, a compiler can still
// warn about a kind that has no case.
const char* figureName(FigureKind figure) {
    switch (figure) {
    case FigureKind::Monthly:
        return "monthly";
    case FigureKind::Annual:
        return "annual";
    case FigureKind::Maxima:
        return "maxima";
    case FigureKind::Low7:
        return "low7";
    case FigureKind::Duration:
        break;
    }
    return "duration";
}

// The item has no owner until it is put into a model by setItem or appendRow, which takes it over.
QStandardItem* cell(const QString& shown) {
    auto* item = new QStandardItem(shown);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// A figure that is absent gives a blank cell, so it can't be mistaken for a real zero.
QStandardItem* cell(const std::optional<double>& value, SeriesKind kind) {
    return cell(value ? formatShownValue(*value, kind) : QString());
}

// Days are held as Julian day numbers and turned into dates only here, for display; a period
// without such a day gets a blank cell.
QStandardItem* dayCell(const std::optional<int32_t>& day) {
    return cell(day ? formatDay(QDate::fromJulianDay(*day)) : QString());
}

// QSaveFile writes to a temporary file and replaces the target only on commit. If opening or
// writing fails, the chain stops before commit, so a file already at the path keeps its old
// content and the result is false.
bool saveCsv(const QString& path, const QByteArray& csv) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit();
}

// Takes a share from 0 to 1: 0.985 reads as 98.5 %, with the decimal sign of the user's locale.
QString coverageText(double share) {
    return QLocale().toString(share * 100, 'f', 1) + QStringLiteral(" %");
}

} // namespace

SeriesFiguresWidget::SeriesFiguresWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::SeriesFiguresWidget)
    , m_frequency(new FrequencyPage) {
    m_ui->setupUi(this);
    // The page scrolls where the window is too low for it, rather than holding the window up.
    auto* frequencyScroll = new QScrollArea;
    // The scroll area takes ownership of the page, which was created without a parent, and addTab
    // below does the same for the scroll area.
    frequencyScroll->setWidget(m_frequency);
    frequencyScroll->setWidgetResizable(true);
    frequencyScroll->setFrameShape(QFrame::NoFrame);
    m_ui->m_tabs->addTab(frequencyScroll, text(SERIES_VIEW_FIGURES_FREQUENCY));
    m_ui->m_label_year_start->setText(withSuffix(text(SERIES_VIEW_FIGURES_YEAR_START), ":"));
    const QLocale locale;
    // January is item 0, so an item's index is its month less one; the conversions between index
    // and month elsewhere rest on this order.
    for (int month = 1; month <= 12; ++month)
        m_ui->m_combo_year_start->addItem(locale.standaloneMonthName(month), month);
    // In the order of tabFigures, since the loop below names the tabs by position.
    const std::string* tabNames[] = {&SERIES_VIEW_FIGURES_MONTHLY, &SERIES_VIEW_FIGURES_ANNUAL,
                                     &SERIES_VIEW_FIGURES_MAXIMA, &SERIES_VIEW_FIGURES_DURATION,
                                     &SERIES_VIEW_FIGURES_LOW7};
    for (int tab = 0; tab < 5; ++tab)
        m_ui->m_tabs->setTabText(tab, text(*tabNames[tab]));
    m_ui->m_tabs->setUsesScrollButtons(true);
    m_ui->m_button_copy->setText(text(SERIES_VIEW_FIGURES_BUTTON_COPY));
    m_ui->m_button_export->setText(withSuffix(text(SERIES_VIEW_FIGURES_BUTTON_EXPORT), "..."));
    m_ui->m_label_threshold->setText(
        text(SERIES_VIEW_FIGURES_THRESHOLD)
            .arg(QLocale().toString(m_options.minimumCoverage * 100, 'f', 0) + QStringLiteral(" %")) +
        QLatin1Char('.'));
    for (const FigureKind figure : tabFigures) {
        fitRowsToText(tableOf(figure));
        QHeaderView* header = tableOf(figure)->horizontalHeader();
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Columns sized from the first rows: a century of months need not all be measured.
        header->setResizeContentsPrecision(60);
    }
    connect(m_ui->m_tabs, &QTabWidget::currentChanged, this, &SeriesFiguresWidget::showCurrentFigure);

    setPlainChart(m_ui->m_chart_duration);

    m_options.yearStartMonth = UserSettings().figuresYearStartMonth();
    // Set before the signal is connected, so that restoring the stored month neither saves it
    // again nor starts a computation. For the same reason the frequency page has to be told the
    // month directly in the next line.
    m_ui->m_combo_year_start->setCurrentIndex(m_options.yearStartMonth - 1);
    m_frequency->setYearStartMonth(m_options.yearStartMonth);
    connect(m_ui->m_combo_year_start, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SeriesFiguresWidget::onYearStartChanged);
    connect(m_ui->m_button_copy, &QAbstractButton::clicked, this, &SeriesFiguresWidget::onClickCopyButton);
    connect(m_ui->m_button_export, &QAbstractButton::clicked, this,
            &SeriesFiguresWidget::onClickExportButton);
    connect(this, &SeriesFiguresWidget::statusSignal, m_ui->m_label_status, &QLabel::setText);
}

SeriesFiguresWidget::~SeriesFiguresWidget() = default;

QTableView* SeriesFiguresWidget::tableOf(FigureKind figure) const {
    switch (figure) {
    case FigureKind::Monthly:
        return m_ui->m_table_monthly;
    case FigureKind::Annual:
        return m_ui->m_table_annual;
    case FigureKind::Maxima:
        return m_ui->m_table_maxima;
    case FigureKind::Low7:
        return m_ui->m_table_low7;
    case FigureKind::Duration:
        break;
    }
    return m_ui->m_table_duration;
}

QChart* SeriesFiguresWidget::durationChart() const {
    return m_ui->m_chart_duration->chart();
}

// Keeps the pointer to the values: a change of the first month or the first look at the duration
// tab reads them again, so they must stay alive and in place until another series is set. The
// folder of the path serves only as the starting place of the export dialog.
void SeriesFiguresWidget::setSeries(const QString& path, const QString& code,
                                    const std::vector<DayValue>* values, SeriesKind kind) {
    m_folder = QFileInfo(path).path();
    m_code = code;
    m_values = values;
    m_kind = kind;
    const bool flow = kind == SeriesKind::Flow;
    // Positions 3 and 4 are Duration and Low7 in tabFigures, offered for flow only. Hiding the tab
    // in sight makes the tab widget move to another, which can call showCurrentFigure while the
    // figures are still those of the previous series; compute at the end clears the marks and
    // fills the tab again.
    m_ui->m_tabs->setTabVisible(3, flow);
    m_ui->m_tabs->setTabVisible(4, flow);
    // Before compute, because that may draw the frequency page at once if its tab is in sight.
    m_frequency->setSeries(code, values, kind);
    // Every tab in sight: the plot beside takes only what the figures leave.
    m_ui->m_tabs->setMinimumWidth(m_ui->m_tabs->tabBar()->sizeHint().width());
    compute();
}

// Takes a month from 1 to 12 and goes through the combo box, whose change signal runs
// onYearStartChanged. Choosing the month already set therefore does nothing.
void SeriesFiguresWidget::setYearStartMonth(int month) {
    m_ui->m_combo_year_start->setCurrentIndex(month - 1);
}

// Index 9 is October, month 10. The frequency page gets the month before compute, which may draw
// that page straight away.
void SeriesFiguresWidget::onYearStartChanged(int index) {
    m_options.yearStartMonth = index + 1;
    UserSettings().setFiguresYearStartMonth(m_options.yearStartMonth);
    m_frequency->setYearStartMonth(m_options.yearStartMonth);
    compute();
}

// Works out the figures for all the tables, even those not in sight, so that figureCsv can serve
// any of them. Only the filling of tables and charts waits for the tab. Rainfall gets an empty
// duration curve.
void SeriesFiguresWidget::compute() {
    if (!m_values)
        return;
    m_months = monthFigures(*m_values, m_kind, m_options);
    m_years = yearFigures(*m_values, m_kind, m_options);
    m_duration = m_kind == SeriesKind::Flow ? durationCurve(*m_values, m_options) : DurationCurve();
    // Has to come before showCurrentFigure, which returns early for a figure still marked as shown
    // and would leave the old numbers in sight.
    m_shown.fill(false);
    showCurrentFigure();
}

// Runs on each change of tab and at the end of compute. The frequency page is tested first because
// currentFigure would clamp its index to the last table's figure.
void SeriesFiguresWidget::showCurrentFigure() {
    // Only the tab in sight is filled; the others when they are shown.
    if (frequencyShown()) {
        m_frequency->draw();
        return;
    }
    const FigureKind figure = currentFigure();
    // The mark is indexed by the kind of figure, not by the position of its tab.
    if (!m_values || m_shown[size_t(figure)])
        return;
    m_shown[size_t(figure)] = true;
    if (figure == FigureKind::Duration)
        showDuration();
    else
        showPeriods(figure, figure == FigureKind::Monthly ? m_months : m_years);
}

// A model filled before any view sees it, then handed to the table in one go.
void SeriesFiguresWidget::setTableModel(FigureKind figure, QStandardItemModel* model) {
    QTableView* table = tableOf(figure);
    // Fetched before the switch, since a view doesn't delete the model it gives up. It is deleted
    // only after the new one is in place, so the table never points to a dead model; on the first
    // fill it is null, which delete accepts.
    QAbstractItemModel* old = table->model();
    model->setParent(this);
    table->setModel(model);
    delete old;
}

// Fills the table of a monthly or yearly figure, a row per period, and gathers the bars of its
// chart on the way. Annual, Maxima and Low7 share the same yearly periods and differ only in the
// columns taken from them.
void SeriesFiguresWidget::showPeriods(FigureKind figure, const std::vector<PeriodFigures>& periods) {
    const bool rainfall = m_kind == SeriesKind::Rainfall;
    const QString inUnit = QStringLiteral(" (") + seriesUnit(m_kind) + QLatin1Char(')');
    // The period's values next to it, where the figures' part is too narrow for every column: its
    // days, coverage and completeness after them (the CSV keeps the command line's order).
    QStringList headers{text(SERIES_VIEW_FIGURES_COLUMN_START), text(SERIES_VIEW_FIGURES_COLUMN_END)};
    // These branches must match those in the loop over the periods below, in order and number of
    // columns, or headers would stand over the wrong values.
    if (figure == FigureKind::Maxima)
        headers << text(SERIES_VIEW_COLUMN_MAXIMUM) + inUnit << text(SERIES_VIEW_FIGURES_COLUMN_DATE);
    else if (figure == FigureKind::Low7)
        headers << text(SERIES_VIEW_FIGURES_COLUMN_LOW7) + inUnit << text(SERIES_VIEW_FIGURES_COLUMN_DATE);
    else if (rainfall)
        headers << text(SERIES_VIEW_COLUMN_TOTAL) + inUnit << text(SERIES_VIEW_FIGURES_COLUMN_RAINY_DAYS);
    else
        headers << text(SERIES_VIEW_COLUMN_MEAN) + inUnit << text(SERIES_VIEW_COLUMN_MINIMUM) + inUnit
                << text(SERIES_VIEW_COLUMN_MAXIMUM) + inUnit;
    headers << text(SERIES_VIEW_FIGURES_COLUMN_DAYS) << text(SERIES_VIEW_FIGURES_COLUMN_COVERAGE)
            << text(SERIES_VIEW_FIGURES_COLUMN_COMPLETE);

    auto* model = new QStandardItemModel(int(periods.size()), headers.size());
    model->setHorizontalHeaderLabels(headers);
    model->setRowCount(int(periods.size()));
    const QLocale locale;
    const QString yes = text(SERIES_VIEW_FIGURES_YES);
    const QString no = text(SERIES_VIEW_FIGURES_NO);
    std::vector<FigureBar> bars;
    bars.reserve(periods.size());
    int row = 0;
    for (const PeriodFigures& period : periods) {
        QList<QStandardItem*> cells{dayCell(period.start), dayCell(period.end)};
        // Stays empty for Maxima, which has no bar chart, and for a period without the figure,
        // which then keeps its table row but gets no bar.
        std::optional<double> shown;
        if (figure == FigureKind::Maxima) {
            cells << cell(period.maximum, m_kind) << dayCell(period.maximumDay);
        } else if (figure == FigureKind::Low7) {
            cells << cell(period.lowestWindowMean, m_kind) << dayCell(period.lowestWindowEnd);
            shown = period.lowestWindowMean;
        } else if (rainfall) {
            cells << cell(period.total, m_kind)
                  << cell(period.rainyDays ? locale.toString(*period.rainyDays) : QString());
            shown = period.total;
        } else {
            cells << cell(period.mean, m_kind) << cell(period.minimum, m_kind)
                  << cell(period.maximum, m_kind);
            shown = period.mean;
        }
        cells << cell(locale.toString(period.days)) << cell(coverageText(period.coverage))
              << cell(period.complete ? yes : no);
        for (int column = 0; column < cells.size(); ++column)
            model->setItem(row, column, cells[column]);
        ++row;
        // The bar ends at the day after the period's last day, so a period ending on 31 December
        // meets one starting on 1 January without a gap. The sum is made in 64 bits so that adding
        // the day can't overflow.
        if (shown)
            bars.push_back(
                {yearPosition(period.start), yearPosition(int64_t(period.end) + 1), *shown, period.complete});
    }
    setTableModel(figure, model);
    // Columns 0 and 1 are the period's start and end, so 2 is the first value column, the one the
    // bars are drawn from: total, mean or lowest window mean.
    const QString valueTitle = headers[2];
    if (figure == FigureKind::Monthly)
        m_ui->m_bars_monthly->setBars(std::move(bars), valueTitle);
    else if (figure == FigureKind::Annual)
        m_ui->m_bars_annual->setBars(std::move(bars), valueTitle);
    else if (figure == FigureKind::Low7)
        m_ui->m_bars_low7->setBars(std::move(bars), valueTitle);
}

// Uses two curves: the table shows m_duration at the percents of m_options, while the plot gets
// its own, finer one. It reads m_values without a check, relying on showCurrentFigure having ruled
// out null.
void SeriesFiguresWidget::showDuration() {
    const QString inUnit = QStringLiteral(" (") + seriesUnit(m_kind) + QLatin1Char(')');
    auto* model = new QStandardItemModel;
    model->setHorizontalHeaderLabels(
        {text(SERIES_VIEW_FIGURES_COLUMN_PERCENT), text(SERIES_VIEW_FIGURES_COLUMN_VALUE) + inUnit});
    const QLocale locale;
    for (const DurationPoint& point : m_duration.points)
        model->appendRow({cell(locale.toString(point.percent)), cell(point.value, m_kind)});
    setTableModel(FigureKind::Duration, model);

    // The curve from 0 to 100 % by half a percent; a logarithmic axis has no place for 0 and below.
    FigureOptions plotOptions = m_options;
    // The plot's percents are 0, 0.5 and so on to 100, at indexes 0 to 200, then the marked ones
    // from 201 on. 50, 90 and 95 thus occur twice, once in the line and once as marks. The loops
    // below tell the two groups apart by index alone, so the order must hold.
    plotOptions.percents.clear();
    for (int step = 0; step <= 200; ++step)
        plotOptions.percents.push_back(step / 2.0);
    plotOptions.percents.insert(plotOptions.percents.end(), std::begin(markedPercents),
                                std::end(markedPercents));
    m_durationPlot = durationCurve(*m_values, plotOptions);

    QChart* chart = durationChart();
    chart->removeAllSeries();
    // removeAxis hands the axis back to the caller, so it has to be deleted here, or each new
    // series would leave a pair behind.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    auto* percentAxis = new QValueAxis;
    percentAxis->setRange(0, 100);
    percentAxis->setTickCount(11);
    percentAxis->setLabelFormat(QStringLiteral("%.0f"));
    percentAxis->setTitleText(text(SERIES_VIEW_FIGURES_EXCEEDED));
    auto* valueAxis = new QLogValueAxis;
    valueAxis->setBase(10);
    valueAxis->setMinorTickCount(-1);
    valueAxis->setLabelFormat(QStringLiteral("%.0f"));
    valueAxis->setTitleText(text(SERIES_VIEW_FIGURES_COLUMN_VALUE) + inUnit);
    chart->addAxis(percentAxis, Qt::AlignBottom);
    chart->addAxis(valueAxis, Qt::AlignLeft);

    auto* curve = new QLineSeries;
    curve->setName(text(SERIES_VIEW_FIGURES_DURATION));
    // Starting values that the first positive value replaces; high still 0 after the loop means
    // there was nothing to plot.
    double low = INFINITY;
    double high = 0;
    // The steps 0 to 200 above, both ends included.
    const size_t curvePoints = 201;
    for (size_t i = 0; i < curvePoints && i < m_durationPlot.points.size(); ++i) {
        const DurationPoint& point = m_durationPlot.points[i];
        if (point.value && *point.value > 0) {
            curve->append(point.percent, *point.value);
            low = std::min(low, *point.value);
            high = std::max(high, *point.value);
        }
    }
    // The series must be in the chart, and the axes too, before attachAxis can join them; its
    // legend marker also exists only from here on.
    chart->addSeries(curve);
    curve->attachAxis(percentAxis);
    curve->attachAxis(valueAxis);
    // The legend names the marks only, so that their values fit beside the plot.
    for (QLegendMarker* marker : chart->legend()->markers(curve))
        marker->setVisible(false);
    for (size_t i = curvePoints; i < m_durationPlot.points.size(); ++i) {
        const DurationPoint& point = m_durationPlot.points[i];
        // A mark without a value, or with one of 0 or below, is left out of both plot and legend,
        // as the logarithmic axis can't place it.
        if (!point.value || *point.value <= 0)
            continue;
        const QString name = QStringLiteral("Q") + locale.toString(point.percent);
        auto* mark = new QScatterSeries;
        // Named with its value in the legend: labels beside points as close as Q90 and Q95 would overlap.
        mark->setName(text(SERIES_VIEW_FIGURES_MARK).arg(name, formatShownValueInUnit(*point.value, m_kind)));
        mark->setMarkerSize(10);
        mark->append(point.percent, *point.value);
        chart->addSeries(mark);
        mark->attachAxis(percentAxis);
        mark->attachAxis(valueAxis);
    }
    // Values from 0.3 to 42 give an axis from 0.1 to 100: the logarithms, about -0.5 and 1.6, are
    // rounded outwards to -1 and 2. Below 1 the label format has to change, as "%.0f" would print
    // 0.1 as 0. The marks need no share in low and high, since their percents are in the line as
    // well.
    if (high > 0) {
        if (low < 1)
            valueAxis->setLabelFormat(QStringLiteral("%.3g"));
        // Whole powers of ten around the values, so that the axis has labels.
        valueAxis->setRange(std::pow(10, std::floor(std::log10(low))),
                            std::pow(10, std::ceil(std::log10(high))));
    }
}

// The clamp keeps the array access in range: -1, for no tab, gives Monthly, and the frequency tab
// gives Low7. The result therefore means something only when frequencyShown is false.
FigureKind SeriesFiguresWidget::currentFigure() const {
    return tabFigures[std::clamp(m_ui->m_tabs->currentIndex(), 0, frequencyTab - 1)];
}

bool SeriesFiguresWidget::frequencyShown() const {
    return m_ui->m_tabs->currentIndex() == frequencyTab;
}

void SeriesFiguresWidget::showFrequency() {
    m_ui->m_tabs->setCurrentIndex(frequencyTab);
}

// Looks up the tab by its figure, so callers don't depend on the order of the tabs; the change of
// tab then fills the table if needed.
void SeriesFiguresWidget::showFigure(FigureKind figure) {
    for (int tab = 0; tab < 5; ++tab) {
        if (tabFigures[tab] == figure)
            m_ui->m_tabs->setCurrentIndex(tab);
    }
}

// Built from the figures compute left, so a tab that was never opened gives its full CSV too.
QByteArray SeriesFiguresWidget::figureCsv(FigureKind figure) const {
    QByteArray csv = figuresCsvHeader(figure, m_kind);
    const QByteArray code = figuresCsvCode(m_code);
    if (figure == FigureKind::Duration)
        appendDurationCsv(csv, code, m_duration);
    else
        appendPeriodsCsv(csv, figure, code, figure == FigureKind::Monthly ? m_months : m_years, m_kind);
    return csv;
}

bool SeriesFiguresWidget::exportFigure(FigureKind figure, const QString& path) const {
    return saveCsv(path, figureCsv(figure));
}

void SeriesFiguresWidget::onClickCopyButton() {
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(frequencyShown() ? m_frequency->csv() : figureCsv(currentFigure())));
    emit statusSignal(text(SERIES_VIEW_FIGURES_COPIED) + QLatin1Char('.'));
}

// The tab is read before the dialog opens, so the suggested name and the saved content belong to
// the same figure. An empty path means the dialog was cancelled, and the status text stays as it
// was.
void SeriesFiguresWidget::onClickExportButton() {
    const FigureKind figure = currentFigure();
    QString filter = text(SERIES_VIEW_FILTER_CSV) + QStringLiteral(" (*.csv)");
    const bool frequency = frequencyShown();
    const QString suggested =
        frequency ? m_frequency->exportName()
                  : m_code + QLatin1Char('-') + QLatin1String(figureName(figure)) + QStringLiteral(".csv");
    QString path = FolderDialog::getSaveFileName(this, text(SERIES_VIEW_FIGURES_EXPORT_DIALOG),
                                                 QDir(m_folder).filePath(suggested), filter, &filter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    const bool saved = saveCsv(path, frequency ? m_frequency->csv() : figureCsv(figure));
    emit statusSignal(
        text(saved ? SERIES_VIEW_SAVED : SERIES_VIEW_NOT_SAVED).arg(QDir::toNativeSeparators(path)));
}
