/*
 * Fits distributions to a series' annual maxima or minima and shows them as curves over a
 * probability axis, with a bootstrap band, a legend to tick and a table of quantiles. setSeries
 * and setYearStartMonth mark the result stale; draw then runs compute, which fits, sets the grid,
 * and fills legend, band choice and table, before drawChart reads them. Ticking a curve or
 * choosing another band reuses the fits and redraws the chart. While the widgets are being filled,
 * m_filling keeps their signals from being taken for the user's choices.
 */
#include "seriesview/FrequencyPage.h"

#include "app/SeriesViewKeys.h"
#include "app/Translation.h"
#include "series/SeriesFormat.h"
#include "ui_FrequencyPage.h"
#include "widgets/TableRows.h"
#include "widgets/ValueTicks.h"

#include <QHeaderView>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QStandardItemModel>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

using namespace series_view;
using namespace QtCharts;

namespace {

QString text(const std::string& key) {
    return translate(CONTEXT, key);
}

// The page's intervals: 90 %, 1,000 samples, seed 1, as `frequency --ci 0.9` gives them.
const double bandLevel = 0.9;
// Points of each curve and of the band along the probability axis.
const int gridPoints = 40;

// There is no default case, so a compiler can warn of an enumerator without a name; Weibull leaves
// the switch and shares the final return.
QString distributionName(Distribution distribution) {
    switch (distribution) {
    case Distribution::Gumbel:
        return text(SERIES_VIEW_FREQUENCY_GUMBEL);
    case Distribution::Gev:
        return text(SERIES_VIEW_FREQUENCY_GEV);
    case Distribution::Lognormal:
        return text(SERIES_VIEW_FREQUENCY_LOGNORMAL);
    case Distribution::Pearson3:
        return text(SERIES_VIEW_FREQUENCY_PEARSON3);
    case Distribution::LogPearson3:
        return text(SERIES_VIEW_FREQUENCY_LOGPEARSON3);
    case Distribution::Weibull:
        break;
    }
    return text(SERIES_VIEW_FREQUENCY_WEIBULL);
}

// Each distribution keeps its colour whichever others are ticked.
QColor distributionColour(Distribution distribution) {
    static const QColor colours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28),
                                     QColor(0x2c, 0xa0, 0x2c), QColor(0x94, 0x67, 0xbd),
                                     QColor(0xff, 0x7f, 0x0e), QColor(0x8c, 0x56, 0x4b)};
    // The enumerator's number is the index, so the array must keep the enum's order and have a
    // colour for each of its members.
    return colours[int(distribution)];
}

QString failureText(FitFailure failure, const FrequencyOptions& options) {
    switch (failure) {
    case FitFailure::None:
        return {};
    case FitFailure::TooFewYears:
        return text(SERIES_VIEW_FREQUENCY_TOO_FEW_YEARS).arg(options.minimumYears);
    case FitFailure::TooFewValues:
        return text(SERIES_VIEW_FREQUENCY_TOO_FEW_VALUES);
    case FitFailure::NotPositive:
        return text(SERIES_VIEW_FREQUENCY_NOT_POSITIVE);
    case FitFailure::AllEqual:
        return text(SERIES_VIEW_FREQUENCY_ALL_EQUAL);
    case FitFailure::OutOfRange:
        break;
    }
    return text(SERIES_VIEW_FREQUENCY_OUT_OF_RANGE);
}

// A legend's sign: a line in the colour, a dot, or a swatch.
QIcon legendSign(const QColor& colour, char shape) {
    QPixmap picture(18, 12);
    // A new pixmap's contents are undefined, so it is cleared before the sign is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (shape == '-') {
        painter.setPen(QPen(colour, 2.5));
        painter.drawLine(QPointF(1, 6), QPointF(17, 6));
    } else if (shape == 'o') {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(9, 6), 3.5, 3.5);
    } else {
        painter.fillRect(QRectF(1, 1, 16, 10), colour);
    }
    return QIcon(picture);
}

const QColor pointColour(0x33, 0x33, 0x33);

QStandardItem* cell(const QString& shown, Qt::Alignment alignment = Qt::AlignRight) {
    auto* item = new QStandardItem(shown);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

QString share(double value) {
    return QLocale().toString(value, 'f', 4);
}

} // namespace

FrequencyPage::FrequencyPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::FrequencyPage) {
    m_ui->setupUi(this);
    m_ui->m_label_series->setText(withSuffix(text(SERIES_VIEW_FREQUENCY_SERIES), ":"));
    // The order counts: elsewhere index 0 is read as maxima and index 1 as minima.
    m_ui->m_combo_series->addItem(text(SERIES_VIEW_FREQUENCY_MAXIMA));
    m_ui->m_combo_series->addItem(text(SERIES_VIEW_FREQUENCY_MINIMA));
    m_ui->m_label_window_days->setText(withSuffix(text(SERIES_VIEW_FREQUENCY_DAYS), ":"));
    m_ui->m_label_band->setText(
        withSuffix(text(SERIES_VIEW_FREQUENCY_BAND).arg(QLocale().toString(bandLevel * 100, 'f', 0)), ":"));
    m_ui->m_list_distributions->setToolTip(text(SERIES_VIEW_FREQUENCY_DISTRIBUTIONS));
    m_ui->m_list_distributions->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fitRowsToText(m_ui->m_table_frequency);
    QHeaderView* header = m_ui->m_table_frequency->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);

    auto* chart = new QChart;
    chart->setMargins(QMargins(4, 4, 12, 4));
    chart->setBackgroundRoundness(0);
    chart->setLocale(QLocale());
    chart->setLocalizeNumbers(true);
    // The list under the chart is its legend: there the curves are ticked.
    chart->legend()->hide();
    // setChart leaves the former chart to the caller; the pointer deletes it at the end of the
    // constructor.
    const std::unique_ptr<QChart> madeByView(m_ui->m_chart_frequency->chart());
    m_ui->m_chart_frequency->setChart(chart);
    m_ui->m_chart_frequency->setRenderHint(QPainter::Antialiasing, true);

    m_options.confidence = bandLevel;
    // Connected after the combo box is filled, since adding its first item already changes the
    // current index and would call onSeriesChanged.
    connect(m_ui->m_combo_series, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FrequencyPage::onSeriesChanged);
    connect(m_ui->m_spin_window_days, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FrequencyPage::onSeriesChanged);
    connect(m_ui->m_combo_band, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FrequencyPage::onBandChanged);
    connect(m_ui->m_list_distributions, &QListWidget::itemChanged, this,
            &FrequencyPage::onDistributionTicked);
    m_ui->m_spin_window_days->setEnabled(false);
}

FrequencyPage::~FrequencyPage() = default;

QChart* FrequencyPage::chart() const {
    return m_ui->m_chart_frequency->chart();
}

// Keeps the pointer, not a copy, so the values must outlive their use here; with null, draw does
// nothing. Nothing is fitted yet: the caller follows with draw. Ticks and band are forgotten, so
// compute ticks what fits the new series and puts the band on the closest fit.
void FrequencyPage::setSeries(const QString& code, const std::vector<DayValue>* values, SeriesKind kind) {
    m_code = code;
    m_values = values;
    m_kind = kind;
    // Minima are low flows: a rainfall series has maxima only.
    const bool flow = kind == SeriesKind::Flow;
    auto* model = qobject_cast<QStandardItemModel*>(m_ui->m_combo_series->model());
    model->item(1)->setEnabled(flow);
    // When this changes the index, onSeriesChanged runs at once and draws if the page is visible,
    // which is why code, values and kind are set before it.
    if (!flow && m_ui->m_combo_series->currentIndex() == 1)
        m_ui->m_combo_series->setCurrentIndex(0);
    m_stale = true;
    m_ticked.clear();
    m_bandOf.reset();
}

// Unlike a new series, another year start keeps the ticks and the band's distribution. It shows at
// the next draw.
void FrequencyPage::setYearStartMonth(int month) {
    if (m_options.yearStartMonth == month)
        return;
    m_options.yearStartMonth = month;
    m_stale = true;
}

void FrequencyPage::setAnnualSeries(FrequencySeries series, int days) {
    m_ui->m_spin_window_days->setValue(days);
    m_ui->m_combo_series->setCurrentIndex(series == FrequencySeries::Minima ? 1 : 0);
    // The setters above report a change just when the widget's value differs. This call also
    // covers options that still differ from widgets that did not change; otherwise it returns
    // early.
    onSeriesChanged();
}

void FrequencyPage::onSeriesChanged() {
    const FrequencySeries series =
        m_ui->m_combo_series->currentIndex() == 1 ? FrequencySeries::Minima : FrequencySeries::Maxima;
    m_ui->m_spin_window_days->setEnabled(series == FrequencySeries::Minima);
    // Keeps a repeated call from throwing away the ticks, the band and a costly result.
    if (series == m_options.series && m_ui->m_spin_window_days->value() == m_options.days)
        return;
    m_options.series = series;
    m_options.days = m_ui->m_spin_window_days->value();
    m_stale = true;
    m_ticked.clear();
    m_bandOf.reset();
    // A hidden page stays stale and is computed when draw is next called.
    if (isVisible())
        draw();
}

void FrequencyPage::draw() {
    if (!m_values || !m_stale)
        return;
    compute();
    drawChart();
}

double FrequencyPage::axisPosition(double nonExceedance) const {
    const double f = m_options.series == FrequencySeries::Maxima ? nonExceedance : 1 - nonExceedance;
    return -std::log(-std::log(f));
}

// The inverse of axisPosition: 4.60 gives back about 0.99 for maxima and 0.01 for minima.
double FrequencyPage::nonExceedanceAt(double position) const {
    const double f = std::exp(-std::exp(-position));
    return m_options.series == FrequencySeries::Maxima ? f : 1 - f;
}

void FrequencyPage::compute() {
    m_stale = false;
    m_result = frequencyAnalysis(*m_values, m_kind, m_options);
    // From below the smallest plotting position to past the longest return period.
    const size_t n = m_result.sample.values.size();
    // With 30 years of maxima the smallest value lies at F = 1/31, position -1.23, so the -1.5
    // below decides. Without values the position is plus infinity here and minus infinity for the
    // other end, and min and max then leave the finite limits.
    double from = axisPosition(m_options.series == FrequencySeries::Maxima ? 1.0 / double(n + 1)
                                                                           : double(n) / double(n + 1));
    // Takes the last return period as the longest, so the list must be ascending and not empty.
    // For 100 years this is 4.60, and with the margin added below the axis ends at 4.90 unless the
    // largest annual value lies further out.
    double to = -std::log(-std::log(1 - 1 / m_options.returnPeriods.back()));
    from = std::min(from, -1.5);
    to = std::max(to, axisPosition(m_options.series == FrequencySeries::Maxima ? double(n) / double(n + 1)
                                                                               : 1.0 / double(n + 1))) +
         0.3;
    m_grid.clear();
    // Evenly spaced along the axis, not in probability, with a point on both ends: 40 points make
    // 39 steps. The grid holds probabilities, which drawChart turns back into positions.
    for (int i = 0; i < gridPoints; ++i)
        m_grid.push_back(nonExceedanceAt(from + (to - from) * i / (gridPoints - 1)));
    // The closest fits first.
    std::vector<const DistributionResult*> fitted;
    // The pointers lead into m_result and hold while its distributions are not replaced.
    for (const DistributionResult& entry : m_result.distributions)
        if (entry.fit.ok())
            fitted.push_back(&entry);
    std::stable_sort(fitted.begin(), fitted.end(),
                     [](const DistributionResult* a, const DistributionResult* b) { return a->ks < b->ks; });
    // An empty list counts as no choice yet, so every fitted distribution is ticked. Ticks that
    // are there, as after a new year start, are kept.
    if (m_ticked.empty())
        for (const DistributionResult* entry : fitted)
            m_ticked.push_back(entry->distribution);
    if (!m_bandOf && !fitted.empty())
        m_bandOf = fitted.front()->distribution;
    m_band = {};
    if (m_bandOf) {
        std::vector<double> values;
        for (const AnnualValue& value : m_result.sample.values)
            values.push_back(value.value);
        // One distribution goes in, so its band is the first result. Its limits belong to the
        // grid's points index by index, which drawChart relies on; a new grid therefore needs a
        // new band.
        m_band = bootstrapIntervals(values, {*m_bandOf}, m_grid, m_options).front();
    }
    // Has to come before drawChart, which reads the curves to draw from the ticks in the list.
    fillDistributions();
    fillTable();
}

void FrequencyPage::fillDistributions() {
    // Clearing and filling the list and the combo box sends the signals of a user's choice.
    // Without this, onBandChanged would take the emptied box for no band, and onDistributionTicked
    // would collect the ticks of a half-filled list.
    m_filling = true;
    QListWidget* list = m_ui->m_list_distributions;
    list->clear();
    m_ui->m_combo_band->clear();
    // Carries no data, which onBandChanged reads as no band, and stays at index 0, where
    // setBandDistribution looks for it.
    m_ui->m_combo_band->addItem(text(SERIES_VIEW_FREQUENCY_NO_BAND));
    std::vector<const DistributionResult*> entries;
    for (const DistributionResult& entry : m_result.distributions)
        entries.push_back(&entry);
    // Fitted ones by ks, then those not fitted.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DistributionResult* a, const DistributionResult* b) {
                         // Two distributions without a fit compare as equal, so their ks is not
                         // consulted and the stable sort keeps their order.
                         if (a->fit.ok() != b->fit.ok())
                             return a->fit.ok();
                         return a->fit.ok() && a->ks < b->ks;
                     });
    for (const DistributionResult* entry : entries) {
        auto* item = new QListWidgetItem(list);
        item->setData(Qt::UserRole, int(entry->distribution));
        if (!entry->fit.ok()) {
            item->setText(
                text(SERIES_VIEW_FREQUENCY_NOT_FITTED)
                    .arg(distributionName(entry->distribution), failureText(entry->fit.failure, m_options)));
            // Without the enabled flag the row is greyed, and without the checkable one the loops
            // over ticks pass it by. It is not offered for the band either.
            item->setFlags(Qt::ItemIsSelectable);
            continue;
        }
        item->setText(
            text(SERIES_VIEW_FREQUENCY_LEGEND).arg(distributionName(entry->distribution), share(entry->ks)));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        const bool ticked =
            std::find(m_ticked.begin(), m_ticked.end(), entry->distribution) != m_ticked.end();
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        item->setIcon(legendSign(distributionColour(entry->distribution), '-'));
        m_ui->m_combo_band->addItem(distributionName(entry->distribution), int(entry->distribution));
        if (m_bandOf == entry->distribution)
            m_ui->m_combo_band->setCurrentIndex(m_ui->m_combo_band->count() - 1);
    }
    // The signs of the points and of the band, below the curves.
    m_points =
        new QListWidgetItem(legendSign(pointColour, 'o'), text(SERIES_VIEW_FREQUENCY_ANNUAL_VALUES), list);
    m_points->setFlags(Qt::ItemIsEnabled);
    m_bandSign = new QListWidgetItem(list);
    m_bandSign->setFlags(Qt::ItemIsEnabled);
    showBandSign();
    m_filling = false;
    // After the texts, icons and the band's visibility are set, since the rows' widths follow from
    // them.
    fitLegend();

    QStringList excluded;
    for (const int year : m_result.sample.excludedYears)
        excluded << QString::number(year);
    const QString none = text(SERIES_VIEW_FREQUENCY_NONE);
    QString line =
        text(SERIES_VIEW_FREQUENCY_SAMPLE)
            .arg(QLocale().toString(qlonglong(m_result.sample.values.size())),
                 QLocale().toString(m_options.minimumCoverage * 100, 'f', 0) + QStringLiteral(" %"),
                 excluded.isEmpty() ? none : excluded.join(QStringLiteral(", "))) +
        QLatin1Char('.');
    if (m_options.series == FrequencySeries::Minima)
        line += QLatin1Char(' ') +
                text(SERIES_VIEW_FREQUENCY_ZERO_YEARS)
                    .arg(m_result.sample.zeroYears ? QLocale().toString(m_result.sample.zeroYears) : none) +
                QLatin1Char('.');
    m_ui->m_label_sample->setText(line);
}

// The legend's rows as they flow at the list's width, all in sight.
void FrequencyPage::fitLegend() {
    QListWidget* list = m_ui->m_list_distributions;
    // Before the page is laid out the list is a sliver: count on the page's least width then.
    const int width = std::max(list->viewport()->width(), minimumSizeHint().width() - 40);
    // Places the items one after the other as the list does. With no spacing and a width of 300,
    // three items of 120 need two rows, as the third would reach 360. Hidden items take no room,
    // and the tallest item sets the height of all rows.
    int rows = 1;
    int used = 0;
    int rowHeight = list->fontMetrics().height() + 4;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isHidden())
            continue;
        const QSize size = list->sizeHintForIndex(list->model()->index(row, 0));
        rowHeight = std::max(rowHeight, size.height());
        const int itemWidth = size.width() + 2 * list->spacing();
        // An item wider than the list starts no further row when it is the first in its own, so no
        // empty row is counted.
        if (used > 0 && used + itemWidth > width) {
            ++rows;
            used = 0;
        }
        used += itemWidth;
    }
    list->setFixedHeight(rows * (rowHeight + 2 * list->spacing()) + 2 * list->frameWidth() + 2);
}

void FrequencyPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitLegend();
}

void FrequencyPage::showBandSign() {
    // A hidden sign changes how the legend flows, so the callers run fitLegend afterwards.
    m_bandSign->setHidden(!m_bandOf);
    if (!m_bandOf)
        return;
    QColor colour = distributionColour(*m_bandOf);
    colour.setAlpha(60);
    m_bandSign->setIcon(legendSign(colour, '#'));
    m_bandSign->setText(text(SERIES_VIEW_FREQUENCY_BAND_LEGEND)
                            .arg(distributionName(*m_bandOf),
                                 QLocale().toString(bandLevel * 100, 'f', 0) + QStringLiteral(" %")));
}

void FrequencyPage::fillTable() {
    const QString inUnit = QStringLiteral(" (") + seriesUnit(m_kind) + QLatin1Char(')');
    const QString level = QLocale().toString(bandLevel * 100, 'f', 0) + QStringLiteral(" %");
    auto* model = new QStandardItemModel(this);
    model->setHorizontalHeaderLabels({text(SERIES_VIEW_FREQUENCY_COLUMN_DISTRIBUTION),
                                      text(SERIES_VIEW_FREQUENCY_COLUMN_RETURN_PERIOD), QStringLiteral("F"),
                                      text(SERIES_VIEW_FREQUENCY_COLUMN_QUANTILE) + inUnit,
                                      text(SERIES_VIEW_FREQUENCY_COLUMN_LOWER).arg(level),
                                      text(SERIES_VIEW_FREQUENCY_COLUMN_UPPER).arg(level),
                                      QStringLiteral("ks"), text(SERIES_VIEW_FREQUENCY_COLUMN_NOTE)});
    const QLocale locale;
    // A quantile or limit that could not be had leaves its cell empty.
    const auto value = [&](const std::optional<double>& number) {
        return cell(number ? formatShownValue(*number, m_kind) : QString());
    };
    for (const DistributionResult& entry : m_result.distributions) {
        const QString name = distributionName(entry.distribution);
        if (!entry.fit.ok()) {
            // A distribution without a fit keeps one row, with the reason in the note column, so
            // the table accounts for each distribution in the result.
            model->appendRow({cell(name, Qt::AlignLeft), cell({}), cell({}), cell({}), cell({}), cell({}),
                              cell({}), cell(failureText(entry.fit.failure, m_options), Qt::AlignLeft)});
            continue;
        }
        const QString note = entry.failedSamples ? text(SERIES_VIEW_FREQUENCY_FAILED_SAMPLES)
                                                       .arg(locale.toString(entry.failedSamples),
                                                            locale.toString(m_options.samples))
                                                 : QString();
        for (const FrequencyQuantile& quantile : entry.quantiles)
            model->appendRow({cell(name, Qt::AlignLeft), cell(locale.toString(quantile.returnPeriod)),
                              cell(share(quantile.nonExceedance)), value(quantile.value),
                              value(quantile.lower), value(quantile.upper), cell(share(entry.ks)),
                              cell(note, Qt::AlignLeft)});
    }
    QAbstractItemModel* old = m_ui->m_table_frequency->model();
    // The view does not delete a model it is given in place of another. The old one would stay as
    // a child of the page at each computation, so it is deleted, once the view has let go of it;
    // at the first filling it is null.
    m_ui->m_table_frequency->setModel(model);
    delete old;
}

std::optional<Distribution> FrequencyPage::bandDistribution() const {
    return m_bandOf;
}

void FrequencyPage::setBandDistribution(std::optional<Distribution> distribution) {
    // A distribution that was not fitted is not in the box: findData gives -1 and the band stays
    // as it is. A changed index goes on through onBandChanged.
    const int index = distribution ? m_ui->m_combo_band->findData(int(*distribution)) : 0;
    if (index >= 0)
        m_ui->m_combo_band->setCurrentIndex(index);
}

void FrequencyPage::onBandChanged() {
    if (m_filling)
        return;
    const QVariant data = m_ui->m_combo_band->currentData();
    const std::optional<Distribution> chosen =
        data.isValid() ? std::optional<Distribution>(Distribution(data.toInt())) : std::nullopt;
    if (chosen == m_bandOf)
        return;
    m_bandOf = chosen;
    // Emptied first, so that choosing no band leaves no limits behind. The sample and the grid are
    // those of the last compute; nothing is fitted again to them except the bootstrap's samples.
    m_band = {};
    if (m_bandOf) {
        std::vector<double> values;
        for (const AnnualValue& value : m_result.sample.values)
            values.push_back(value.value);
        m_band = bootstrapIntervals(values, {*m_bandOf}, m_grid, m_options).front();
    }
    // New text or a new icon on the sign is an item change too and can run onDistributionTicked,
    // which redraws. So m_bandOf and m_band must already belong together here.
    showBandSign();
    fitLegend();
    drawChart();
}

void FrequencyPage::setDistributionTicked(Distribution distribution, bool ticked) {
    QListWidget* list = m_ui->m_list_distributions;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        // The rows of the points and the band have no data, which reads as 0 and could pass for a
        // distribution's number; the checkable flag tells them apart. A changed tick redraws
        // through onDistributionTicked.
        if (item->data(Qt::UserRole).toInt() == int(distribution) &&
            (item->flags() & Qt::ItemIsUserCheckable))
            item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

void FrequencyPage::onDistributionTicked() {
    if (m_filling)
        return;
    // Kept beside the list's own ticks so that the next compute can restore them when it fills the
    // list anew.
    m_ticked.clear();
    QListWidget* list = m_ui->m_list_distributions;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState() == Qt::Checked)
            m_ticked.push_back(Distribution(item->data(Qt::UserRole).toInt()));
    }
    drawChart();
}

std::vector<Distribution> FrequencyPage::drawnDistributions() const {
    std::vector<Distribution> drawn;
    QListWidget* list = m_ui->m_list_distributions;
    // The list is in ks order; what is ticked is drawn in that order.
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState() == Qt::Checked)
            drawn.push_back(Distribution(item->data(Qt::UserRole).toInt()));
    }
    return drawn;
}

void FrequencyPage::drawChart() {
    QChart* chart = this->chart();
    // Deletes the series before their axes. removeAxis hands an axis back to the caller, hence the
    // delete.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    const bool maxima = m_options.series == FrequencySeries::Maxima;
    const QString inUnit = QStringLiteral(" (") + seriesUnit(m_kind) + QLatin1Char(')');
    // Needs the grid, so compute must have run before.
    const double from = axisPosition(m_grid.front());
    const double to = axisPosition(m_grid.back());
    auto* positionAxis = new QValueAxis;
    positionAxis->setTitleText(
        text(maxima ? SERIES_VIEW_FREQUENCY_AXIS_MAXIMA : SERIES_VIEW_FREQUENCY_AXIS_MINIMA));
    positionAxis->setRange(from, to);
    // Ticks count from the anchor in steps of 1 rather than from the axis's start, so they fall on
    // whole numbers: from -1.5 to 4.9 they run from -1 to 4.
    positionAxis->setTickType(QValueAxis::TicksDynamic);
    positionAxis->setTickAnchor(0);
    positionAxis->setTickInterval(1);
    positionAxis->setLabelFormat(QStringLiteral("%.0f"));
    auto* periodAxis = new QCategoryAxis;
    periodAxis->setTitleText(text(SERIES_VIEW_FREQUENCY_AXIS_RETURN_PERIOD));
    periodAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    periodAxis->setStartValue(from);
    const QLocale locale;
    // A period T lies at F = 1 - 1/T: 2 years at 0.37, 10 at 2.25, 100 at 4.60. For minima F is
    // 1/T, which axisPosition puts at the same place. Periods must exceed 1 and ascend, as the
    // axis takes categories in rising order.
    for (const double period : m_options.returnPeriods)
        periodAxis->append(locale.toString(period), -std::log(-std::log(1 - 1 / period)));
    periodAxis->setRange(from, to);
    periodAxis->setGridLinePen(QPen(QColor(0, 0, 0, 60), 1, Qt::DashLine));
    periodAxis->setGridLineVisible(true);
    auto* valueAxis = new QValueAxis;
    valueAxis->setTitleText(text(SERIES_VIEW_FIGURES_COLUMN_VALUE) + inUnit);
    chart->addAxis(positionAxis, Qt::AlignBottom);
    chart->addAxis(periodAxis, Qt::AlignTop);
    chart->addAxis(valueAxis, Qt::AlignLeft);

    // From 0, or the lowest annual value below it, to the highest of all drawn: curves and band
    // may fall below the values' range where their fit allows it, and are cut there.
    double low = 0;
    double high = 0;
    const auto extend = [&](double value) {
        // One infinite quantile would otherwise stretch the value axis beyond use.
        if (std::isfinite(value))
            high = std::max(high, value);
    };
    const auto attach = [&](QAbstractSeries* series) {
        // The series must be in the chart before an axis can be attached to it.
        chart->addSeries(series);
        series->attachAxis(positionAxis);
        series->attachAxis(valueAxis);
    };

    // The band first, beneath the rest.
    if (m_bandOf && !m_band.lower.empty()) {
        auto* area = new QAreaSeries;
        // Both edges are children of the area, so they are deleted with it when the chart is
        // cleared.
        auto* upper = new QLineSeries(area);
        auto* lower = new QLineSeries(area);
        for (size_t i = 0; i < m_grid.size(); ++i) {
            // Both limits are left out together, so the two edges keep the same positions.
            if (std::isnan(m_band.lower[i]) || std::isnan(m_band.upper[i]))
                continue;
            upper->append(axisPosition(m_grid[i]), m_band.upper[i]);
            lower->append(axisPosition(m_grid[i]), m_band.lower[i]);
            extend(m_band.lower[i]);
            extend(m_band.upper[i]);
        }
        area->setUpperSeries(upper);
        area->setLowerSeries(lower);
        QColor colour = distributionColour(*m_bandOf);
        colour.setAlpha(50);
        area->setBrush(colour);
        area->setPen(Qt::NoPen);
        area->setName(text(SERIES_VIEW_FREQUENCY_BAND_LEGEND)
                          .arg(distributionName(*m_bandOf),
                               locale.toString(bandLevel * 100, 'f', 0) + QStringLiteral(" %")));
        attach(area);
    }
    for (const Distribution distribution : drawnDistributions()) {
        const auto entry =
            std::find_if(m_result.distributions.begin(), m_result.distributions.end(),
                         [&](const DistributionResult& e) { return e.distribution == distribution; });
        if (entry == m_result.distributions.end() || !entry->fit.ok())
            continue;
        auto* curve = new QLineSeries;
        curve->setName(
            text(SERIES_VIEW_FREQUENCY_LEGEND).arg(distributionName(distribution), share(entry->ks)));
        curve->setPen(QPen(distributionColour(distribution), 2));
        for (const double f : m_grid) {
            const double quantile = entry->fit.quantile(f);
            if (std::isfinite(quantile)) {
                curve->append(axisPosition(f), quantile);
                extend(quantile);
            }
        }
        attach(curve);
    }
    // The annual values at i/(n + 1), ascending.
    std::vector<double> ascending;
    for (const AnnualValue& value : m_result.sample.values)
        ascending.push_back(value.value);
    std::sort(ascending.begin(), ascending.end());
    auto* points = new QScatterSeries;
    points->setName(text(SERIES_VIEW_FREQUENCY_ANNUAL_VALUES));
    points->setMarkerSize(7);
    points->setColor(pointColour);
    points->setBorderColor(pointColour);
    for (size_t i = 0; i < ascending.size(); ++i) {
        // Dividing by n + 1 keeps F off 0 and 1, whose positions are infinite. For minima the
        // order turns round: of 30 values the smallest, at F = 1/31, lies rightmost at about 3.42.
        points->append(axisPosition(double(i + 1) / double(ascending.size() + 1)), ascending[i]);
        extend(ascending[i]);
        low = std::min(low, ascending[i]);
    }
    attach(points);
    // The return periods' axis spans the same positions.
    auto* frame = new QLineSeries;
    frame->setPen(Qt::NoPen);
    frame->append(from, 0);
    frame->append(to, 0);
    chart->addSeries(frame);
    frame->attachAxis(periodAxis);
    frame->attachAxis(valueAxis);

    // With nothing above the lowest value, as for a sample without values, the axis still gets a
    // span of 1.
    const ValueTicks ticks = valueTicks(low, high > low ? high : low + 1, true, 6);
    valueAxis->setRange(ticks.low, ticks.high);
    valueAxis->setTickCount(int(std::lround((ticks.high - ticks.low) / ticks.step)) + 1);
    valueAxis->setLabelFormat(QStringLiteral("%.") + QString::number(ticks.decimals) + QLatin1Char('f'));
}

// Gives the result of the last compute under the present code, so draw must have run since the
// last setSeries.
QByteArray FrequencyPage::csv() const {
    QByteArray rows = frequencyCsvHeader();
    appendFrequencyCsv(rows, m_code, m_result, m_options);
    return rows;
}

QString FrequencyPage::exportName() const {
    return m_code + QStringLiteral("-frequency-") + QString::fromLatin1(frequencySeriesName(m_options)) +
           QStringLiteral(".csv");
}
