/*
 * Places bars over fractional years on a Qt chart that supplies the axes, and fills the bars in by
 * hand. setBars derives the value and time limits, and both axes are worked out from them and from
 * the plot's current size, so a resize runs the two axis updates again. An unseen line series
 * attached to both axes turns years and values into positions for drawForeground and barTop, so
 * the painted bars follow the axes.
 */
#include "seriesview/FigureBarsView.h"

#include "widgets/TimeAxisTicks.h"
#include "widgets/ValueTicks.h"

#include <QDate>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace QtCharts;

// The 1st of January gives the whole year, and the fraction stays below 1: the 1st of October 2019
// is day 274, so 2019 + 273/365, about 2019.748.
double yearPosition(int64_t julianDay) {
    const QDate date = QDate::fromJulianDay(julianDay);
    return date.year() + double(date.dayOfYear() - 1) / date.daysInYear();
}

FigureBarsView::FigureBarsView(QWidget* parent)
    : QChartView(parent)
    , m_timeAxis(new QCategoryAxis)
    , m_valueAxis(new QValueAxis)
    , m_frame(new QLineSeries) {
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 8, 12, 4));
    chart->setBackgroundRoundness(0);
    chart->setLocale(QLocale());
    chart->setLocalizeNumbers(true);
    m_timeAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(m_timeAxis, Qt::AlignBottom);
    chart->addAxis(m_valueAxis, Qt::AlignLeft);
    chart->addSeries(m_frame);
    m_frame->attachAxis(m_timeAxis);
    m_frame->attachAxis(m_valueAxis);
    m_frame->setPen(Qt::NoPen);
    // setChart hands the view's former chart back to the caller, so it is held here and deleted
    // when the constructor ends, after its replacement is in place.
    const std::unique_ptr<QChart> madeByView(this->chart());
    setChart(chart);
    // Both updates depend on the plot's size and can themselves change it, which leads back here;
    // their checks for unchanged labels and title let that settle.
    connect(chart, &QChart::plotAreaChanged, this, [this] {
        updateValueAxis();
        updateTimeAxis();
    });
    setRenderHint(QPainter::Antialiasing, false);
    setMinimumSize(300, 200);
}

void FigureBarsView::setBars(std::vector<FigureBar> bars, const QString& valueTitle) {
    m_bars = std::move(bars);
    m_valueTitle = valueTitle;
    // The value range takes in 0 to 1 at the least: bars of -2 and 5 give -2 to 5, bars of 0.2 and
    // 0.4 give 0 to 1. The time range relies on bars in time order, as it reads just the first and
    // the last.
    double first = 0;
    double last = 1;
    double low = 0;
    double high = 1;
    if (!m_bars.empty()) {
        first = m_bars.front().from;
        last = m_bars.back().to;
        for (const FigureBar& bar : m_bars) {
            low = std::min(low, bar.value);
            high = std::max(high, bar.value);
        }
    }
    m_low = low;
    m_high = high;
    m_first = first;
    m_last = last;
    updateValueAxis();
    updateTimeAxis();
    // Set apart from updateTimeAxis, which returns early when the labels and the start are
    // unchanged although the end may have moved within a year.
    m_timeAxis->setRange(first, last);
    m_frame->replace(QVector<QPointF>{{first, low}, {last, high}});
    viewport()->update();
}

// Whole years as ticks, a round step of them, as many as their labels have room for.
void FigureBarsView::updateTimeAxis() {
    const TimeStep step =
        timeStep((m_last - m_first) * TimeStep{0, 0, 1}.length(), std::max(1.0, chart()->plotArea().width()),
                 QFontMetricsF(m_timeAxis->labelsFont()), 24, true);
    std::vector<std::pair<QString, int>> ticks;
    // Bars from 2000.25 to 2010.0 have their ticks sought from 2001 up to and including 2010.
    for (QDate tick = firstTick(QDate(int(std::ceil(m_first)), 1, 1), step);
         tick.isValid() && tick.year() <= int(std::floor(m_last)); tick = nextTick(tick, step))
        ticks.push_back({timeLabel(tick, step), tick.year()});
    QStringList labels;
    for (const auto& tick : ticks)
        labels << tick.first;
    // Only when they change: new labels lay the chart out again.
    if (labels == m_timeAxis->categoriesLabels() && m_timeAxis->startValue() == m_first)
        return;
    for (const QString& label : m_timeAxis->categoriesLabels())
        m_timeAxis->remove(label);
    // The old categories go first: while there are some, the axis refuses a start that is not
    // below the first one's end.
    m_timeAxis->setStartValue(m_first);
    for (const auto& [label, year] : ticks)
        m_timeAxis->append(label, year);
}

// Round steps for the plot's height, and a title of as many lines as the height needs: Qt Charts
// would cut a long one ("Lowest 7-day mea...").
void FigureBarsView::updateValueAxis() {
    const double height = chart()->plotArea().height();
    const ValueTicks ticks = valueTicks(m_low, m_high, true, std::max(2, int(height / 50)));
    m_valueAxis->setLabelFormat(QStringLiteral("%.") + QString::number(ticks.decimals) + QLatin1Char('f'));
    m_valueAxis->setRange(ticks.low, ticks.high);
    // One tick more than there are steps: 0 to 100 by 20 gives 6. Rounding matters, since a
    // quotient such as 0.3 / 0.1 falls just short of 3.
    m_valueAxis->setTickCount(int(std::lround((ticks.high - ticks.low) / ticks.step)) + 1);

    const QFontMetrics metrics(m_valueAxis->titleFont());
    QStringList lines;
    for (const QString& word : m_valueTitle.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = lines.isEmpty() ? word : lines.last() + QLatin1Char(' ') + word;
        // The title runs along the plot's height. A word longer than that gets a line of its own,
        // and before the first layout (height 0) the title stays on one line.
        if (lines.isEmpty() || (metrics.horizontalAdvance(longer) > height && height > 0))
            lines << word;
        else
            lines.last() = longer;
    }
    // The title is drawn as rich text because of its breaks, so its own signs are escaped, after
    // measuring the plain words.
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    const QString title = lines.join(QStringLiteral("<br>"));
    if (title != m_valueAxis->titleText())
        m_valueAxis->setTitleText(title);
}

QString FigureBarsView::valueAxisTitle() const {
    return m_valueAxis->titleText();
}

QPointF FigureBarsView::barTop(size_t index) const {
    const FigureBar& bar = m_bars.at(index);
    const QPointF chartPoint = chart()->mapToPosition(QPointF((bar.from + bar.to) / 2, bar.value), m_frame);
    return mapFromScene(chart()->mapToScene(chartPoint));
}

void FigureBarsView::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    if (m_bars.empty())
        return;
    const QRectF area = chart()->mapToScene(chart()->plotArea()).boundingRect();
    painter->save();
    painter->setClipRect(area);
    const QColor solid = palette().color(QPalette::Highlight);
    QColor pale = solid;
    pale.setAlpha(70);
    const double zero = chart()->mapToScene(chart()->mapToPosition(QPointF(0, 0), m_frame)).y();
    for (const FigureBar& bar : m_bars) {
        const QPointF left =
            chart()->mapToScene(chart()->mapToPosition(QPointF(bar.from, bar.value), m_frame));
        const QPointF right =
            chart()->mapToScene(chart()->mapToPosition(QPointF(bar.to, bar.value), m_frame));
        // A gap of a pixel between bars that are wide enough to show it.
        double width = right.x() - left.x();
        if (width > 3)
            width -= 1;
        // Scene y grows downwards, so the smaller y is the top for bars above and below zero
        // alike. A bar narrower than a pixel is still drawn one pixel wide.
        const QRectF shape(left.x(), std::min(left.y(), zero), std::max(width, 1.0),
                           std::abs(zero - left.y()));
        if (bar.complete) {
            painter->fillRect(shape, solid);
        } else {
            painter->fillRect(shape, pale);
            painter->fillRect(shape, QBrush(solid, Qt::BDiagPattern));
        }
    }
    painter->restore();
}
