/*
 * Draws a daily series of rainfall or flow with the value and time axes of Qt Charts, but paints
 * the values with a graphics item laid over the plot area. Values, levels and flags are set on the
 * view, which keeps them by day; the item reads them back through the view when it paints. A day d
 * covers d - 0.5 to d + 0.5 on the time axis. A change of the visible range or of the plot area
 * leads to updateAxes, which renews the labels, fits the value axis and gives the item the same
 * range. Hovering cuts the plot into the columns that painting uses, so text and drawing agree. A
 * series has to be set before its levels and flags, because setting it clears both.
 */
#include "seriesview/SeriesChartView.h"

#include "app/SeriesViewKeys.h"
#include "app/Translation.h"
#include "widgets/DayColumn.h"
#include "widgets/TimeAxisTicks.h"
#include "widgets/ValueTicks.h"

#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>

#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

using namespace QtCharts;

namespace {

const QColor rainfallColour(31, 119, 180);
const QColor flowColour(0, 84, 166);
const QColor gapColour(128, 128, 128);
const QColor hoverColour(214, 39, 40);
const QColor bandFrameColour(190, 190, 190);
const double fewestDaysShown = 7;
// The level band under the time axis: its height and the room it takes below the chart's margin.
const int bandHeight = 6;
// Joins bandHeight in the widened bottom margin: 4 + 6 + 3 = 13 pixels when the levels are known.
const int bandGap = 3;
// The margins without a band. bandRect measures from this bottom margin, not from the widened one,
// and so lands in the room that setDayLevels adds.
const QMargins chartMargins(4, 8, 12, 4);

} // namespace

// One column of the plot: a pixel wide, or a day wide when a day takes more than a pixel; its days are
// those of the series.
struct PlotColumn : DayColumn {
    // Horizontal pixel positions; left belongs to the column and right to the next one.
    double left = 0, right = 0;
    // Levels 2 and 1 are counted here as consisted and raw; what remains of the count is of
    // unknown level.
    int raw = 0, consisted = 0; // of the days with a value, when the levels are known
};

// Draws the values inside the chart's plot area. At most one column of the values per pixel: where
// a pixel holds several days, their range (flow) or their highest value (rainfall); a column is
// joined to the next only when their neighbouring days both have a value.
class SeriesPlotItem : public QGraphicsItem {
public:
    // As a child of the chart the item is deleted with it and shares its coordinates, in which
    // plotArea is given.
    SeriesPlotItem(const SeriesChartView& view, QChart* chart)
        : QGraphicsItem(chart)
        , m_view(view)
        , m_chart(chart) {}

    // High must be above low: y divides by their difference, and paint draws nothing otherwise.
    void setValueRange(double low, double high) {
        m_low = low;
        m_high = high;
        update();
    }
    // NaN takes the marker away.
    void setHoverDay(double day) {
        m_hoverDay = day;
        update();
    }
    double hoverDay() const { return m_hoverDay; }
    // The column under that point of the view, if the plot has one there.
    std::optional<PlotColumn> columnAt(double x) const {
        // Cuts the columns afresh from the present range and plot area, so no stale copy can
        // disagree with what is painted.
        for (const PlotColumn& column : columns(m_chart->plotArea())) {
            if (x >= column.left && x < column.right)
                return column;
        }
        return std::nullopt;
    }

    // The band under the time axis, when the levels are known.
    QRectF bandRect() const {
        // The empty rectangle is what tells paintLevelBand to draw nothing, and it adds nothing to
        // boundingRect.
        if (!m_view.hasLevels())
            return {};
        const QRectF area = m_chart->plotArea();
        // Inside the chart's background, which the chart's layout insets by its own margins.
        qreal left = 0, top = 0, right = 0, bottom = 0;
        m_chart->layout()->getContentsMargins(&left, &top, &right, &bottom);
        // Measured up from the chart's bottom edge: in a chart 300 pixels high with no layout
        // inset the band's top is at 300 - 4 - 6 = 290.
        return QRectF(area.left(), m_chart->size().height() - bottom - chartMargins.bottom() - bandHeight,
                      area.width(), bandHeight);
    }
    // Follows the plot area and the band, so a change of either needs prepareGeometryChange, made
    // public below for the view to call.
    QRectF boundingRect() const override { return m_chart->plotArea().united(bandRect()); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    using QGraphicsItem::prepareGeometryChange;

    SeriesKind kind = SeriesKind::Rainfall;

private:
    // The plot's columns from left to right over the visible days.
    std::vector<PlotColumn> columns(const QRectF& area) const;
    void paintGaps(QPainter* painter, const std::vector<PlotColumn>& columns, const QRectF& area);
    void paintRainfall(QPainter* painter, const std::vector<PlotColumn>& columns, const QRectF& area,
                       bool byDay);
    void paintFlow(QPainter* painter, const std::vector<PlotColumn>& columns, const QRectF& area, bool byDay);
    void paintHover(QPainter* painter, const QRectF& area);
    void paintFlags(QPainter* painter, const QRectF& area);
    void paintLevelBand(QPainter* painter, const std::vector<PlotColumn>& columns);

public:
    // Linear, with low at the bottom edge: for a range of 0 to 50 and an area 200 pixels high
    // ending at 210, the value 25 lies at 210 - 0.5 * 200 = 110. Values outside the range give
    // positions outside the area.
    double y(double value, const QRectF& area) const {
        return area.bottom() - (value - m_low) / (m_high - m_low) * area.height();
    }

private:
    const SeriesChartView& m_view;
    QChart* m_chart;
    double m_low = 0;
    double m_high = 1;
    double m_hoverDay = std::numeric_limits<double>::quiet_NaN();
};

// Two ways to cut the range. With 500 days on 1000 pixels a pixel holds half a day, so columns are
// one day and 2 pixels wide; with 10000 days on 1000 pixels they are one pixel wide and hold 10
// days.
std::vector<PlotColumn> SeriesPlotItem::columns(const QRectF& area) const {
    const double first = m_view.firstVisibleDay();
    const double daysPerPixel = (m_view.lastVisibleDay() - first) / area.width();
    const int64_t firstDay = m_view.firstDay();
    const int64_t lastDay = m_view.lastDay();
    std::vector<PlotColumn> columns;
    const bool byDay = daysPerPixel < 1;
    const double columnDays = byDay ? 1.0 : daysPerPixel;
    // The day cut by the left edge comes first: from 99.7 it is day 100, which covers 99.5 to
    // 100.5. Its column may begin left of the area, where the painter's clip cuts it.
    int64_t day = int64_t(std::ceil(first - 0.5));
    // The day counter is read here only for the first start; afterwards start and day advance side
    // by side.
    for (double start = byDay ? day - 0.5 : first; start < m_view.lastVisibleDay(); start += columnDays) {
        PlotColumn column;
        column.left = area.left() + (start - first) / daysPerPixel;
        column.right = column.left + columnDays / daysPerPixel;
        // The days whose middle lies in the column.
        const int64_t end = byDay ? day + 1 : int64_t(std::ceil(start + columnDays));
        // The counter runs on from column to column, so no day is counted twice. Days outside the
        // series are passed over without being added: they are not missing, and get no gap
        // shading.
        for (; day < end; ++day) {
            if (day < firstDay || day > lastDay)
                continue;
            // NaN is added too, for that is how a column learns of its missing days; only the
            // level counts leave such days out.
            const double value = m_view.valueOf(day);
            column.add(day, value);
            if (std::isnan(value))
                continue;
            const DayLevel level = m_view.levelOf(day);
            column.raw += level == 1 ? 1 : 0;
            column.consisted += level == 2 ? 1 : 0;
        }
        columns.push_back(column);
    }
    return columns;
}

void SeriesPlotItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF area = m_chart->plotArea();
    // An empty series, a plot area not yet laid out or a range without height would lead to
    // divisions by zero or have nothing to show.
    if (m_view.lastDay() < m_view.firstDay() || area.width() < 2 || m_high <= m_low)
        return;
    painter->save();
    painter->setClipRect(area);
    // The same test as in columns, so that the drawing style suits the way the columns were cut.
    const bool byDay = (m_view.lastVisibleDay() - m_view.firstVisibleDay()) / area.width() < 1;
    const std::vector<PlotColumn> all = columns(area);
    // Order matters from here on: the gap shading lies beneath the values, the flags above them
    // and the hover marker on top.
    paintGaps(painter, all, area);
    // Smooth lines only where days are drawn one by one: a pixel's column needs none, and the
    // thousand columns of a whole series repaint much faster without.
    painter->setRenderHint(QPainter::Antialiasing, kind == SeriesKind::Flow && byDay);
    if (kind == SeriesKind::Rainfall)
        paintRainfall(painter, all, area, byDay);
    else
        paintFlow(painter, all, area, byDay);
    paintFlags(painter, area);
    paintHover(painter, area);
    painter->restore();
    // After restore, because the band lies below the plot area and the clip set above would hide
    // it.
    paintLevelBand(painter, all);
}

// Each column in the colour of the level most of its days with a value came from; without a value,
// nothing.
void SeriesPlotItem::paintLevelBand(QPainter* painter, const std::vector<PlotColumn>& columns) {
    const QRectF band = bandRect();
    if (band.isEmpty())
        return;
    painter->save();
    painter->setClipRect(band);
    for (const PlotColumn& column : columns) {
        if (column.count == 0)
            continue;
        const int unknown = column.count - column.raw - column.consisted;
        // Ties go to the higher level: 4 raw and 4 unknown days against 2 consisted give 1, while
        // 5 consisted and 5 raw give 2. With 3 consisted, 3 raw and 4 unknown the answer is 0.
        const DayLevel level = column.consisted >= std::max(column.raw, unknown) ? 2
                               : column.raw >= unknown                           ? 1
                                                                                 : 0;
        painter->fillRect(QRectF(column.left, band.top(), column.right - column.left, band.height()),
                          SeriesChartView::levelColour(level));
    }
    painter->restore();
    // The frame runs half a pixel outside the band, so it is drawn once the clip to the band is
    // gone.
    painter->setPen(QPen(bandFrameColour, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(band.adjusted(-0.5, -0.5, 0.5, 0.5));
}

// Missing days shaded by their share of the column.
void SeriesPlotItem::paintGaps(QPainter* painter, const std::vector<PlotColumn>& columns,
                               const QRectF& area) {
    for (const PlotColumn& column : columns) {
        if (column.missing == 0)
            continue;
        QColor shade = gapColour;
        // A column with 3 days missing of 4 gets 0.35 * 3 / 4 = 0.2625, one without values the
        // full 0.35. Multiplying by 0.35 first keeps the division from being one of whole numbers.
        shade.setAlphaF(0.35 * column.missing / (column.missing + column.count));
        painter->fillRect(QRectF(column.left, area.top(), column.right - column.left, area.height()), shade);
    }
}

// Bars when a day is wide enough to tell them apart, one line per pixel otherwise.
void SeriesPlotItem::paintRainfall(QPainter* painter, const std::vector<PlotColumn>& columns,
                                   const QRectF& area, bool byDay) {
    // Bars stand on zero, or on the bottom of the axis when that lies above zero.
    const double base = y(std::max(0.0, m_low), area);
    // The columns are equally wide, so the first speaks for the rest.
    const bool bars = byDay && !columns.empty() && columns.front().right - columns.front().left >= 3;
    QVector<QLineF> lines;
    for (const PlotColumn& column : columns) {
        if (column.count == 0)
            continue;
        const double top = y(column.high, area);
        if (bars) {
            // The bar takes the middle 70 % of the day, leaving 15 % free on either side to part
            // it from its neighbours.
            const double width = column.right - column.left;
            painter->fillRect(QRectF(column.left + width * 0.15, top, width * 0.7, base - top),
                              rainfallColour);
        } else {
            // The middle of a pixel, so that a line one pixel wide fills one pixel column and does
            // not straddle two.
            const double x = std::floor((column.left + column.right) / 2) + 0.5;
            // At least one pixel high, so that a small amount beside a large peak does not vanish.
            lines.append(QLineF(x, base, x, std::min(top, base - 1)));
        }
    }
    painter->setPen(QPen(rainfallColour, 1));
    painter->drawLines(lines);
}

// A line through the days, each pixel's column spanning its lowest to its highest value; a day
// between two gaps is a dot.
void SeriesPlotItem::paintFlow(QPainter* painter, const std::vector<PlotColumn>& columns, const QRectF& area,
                               bool byDay) {
    // Between pixel columns the x is set to the middle of a pixel, as lines are drawn there
    // without smoothing; a day's column keeps its exact middle.
    const auto middle = [byDay](const PlotColumn& column) {
        return byDay ? (column.left + column.right) / 2 : std::floor((column.left + column.right) / 2) + 0.5;
    };
    QVector<QLineF> lines;
    QVector<QPointF> alone;
    // The last column with a value, or null after one without: this is what breaks the line at a
    // gap.
    const PlotColumn* previous = nullptr;
    for (const PlotColumn& column : columns) {
        if (column.count == 0) {
            previous = nullptr;
            continue;
        }
        const double x = middle(column);
        // Also catches gaps at the edges of two columns that both have values: if the previous one
        // ends on day 104 and this one begins on 106, day 105 is missing and no line is drawn.
        const bool joined = previous && previous->lastDay + 1 == column.firstDay;
        if (joined)
            lines.append(
                QLineF(middle(*previous), y(previous->lastValue, area), x, y(column.firstValue, area)));
        // A column of differing values becomes a vertical stroke. One of a single value needs no
        // stroke, and gets a dot if no line reaches it from the left; a line to the next column
        // then starts at that dot.
        if (column.high > column.low)
            lines.append(QLineF(x, y(column.low, area), x, y(column.high, area)));
        else if (!joined)
            alone.append(QPointF(x, y(column.low, area)));
        previous = &column;
    }
    painter->setPen(QPen(flowColour, byDay ? 1.5 : 1, Qt::SolidLine, Qt::RoundCap));
    painter->drawLines(lines);
    // A point drawn with a round cap three pixels wide comes out as a dot.
    painter->setPen(QPen(flowColour, 3, Qt::SolidLine, Qt::RoundCap));
    painter->drawPoints(alone);
}

// A dot per flagged day at its value, in its first rule's colour; where a pixel holds several
// flagged days, one dot per rule there.
void SeriesPlotItem::paintFlags(QPainter* painter, const QRectF& area) {
    const std::vector<DayFlag>& flags = m_view.dayFlags();
    if (flags.empty())
        return;
    // The binary search skips the flags left of the visible range and relies on their being in
    // order of day.
    const auto before = [](const DayFlag& flag, double day) { return flag.day < day; };
    auto flag = std::lower_bound(flags.begin(), flags.end(), m_view.firstVisibleDay(), before);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(Qt::white, 1));
    // NaN equals nothing, so the first flag is drawn whatever its position.
    double lastX = std::nan("");
    // One bit per rule, which requires the rules' numbers to stay below the bits of an unsigned.
    unsigned drawnRules = 0; // at lastX
    for (; flag != flags.end() && flag->day <= m_view.lastVisibleDay(); ++flag) {
        // Only a day's first flag: its rules share one dot.
        if (flag != flags.begin() && std::prev(flag)->day == flag->day)
            continue;
        // Rounded only to tell which dots share a pixel. A Spike at 340.2 and a Flat at 340.4 both
        // count as 340 and are both drawn, but a second Spike there is skipped. As days ascend,
        // remembering the last pixel is enough.
        const double x = std::round(m_view.viewX(flag->day));
        const unsigned rule = 1u << unsigned(flag->rule);
        if (x == lastX && (drawnRules & rule))
            continue;
        drawnRules = x == lastX ? drawnRules | rule : rule;
        lastX = x;
        // Four pixels is the dot's radius: a value at the top or bottom edge still shows a whole
        // dot inside the clip.
        const double at = std::clamp(y(flag->value, area), area.top() + 4, area.bottom() - 4);
        painter->setBrush(SeriesChartView::ruleColour(flag->rule));
        painter->drawEllipse(QPointF(m_view.viewX(flag->day), at), 4, 4);
    }
}

void SeriesPlotItem::paintHover(QPainter* painter, const QRectF& area) {
    if (std::isnan(m_hoverDay))
        return;
    const double x = m_view.viewX(m_hoverDay);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(hoverColour, 1, Qt::DashLine));
    painter->drawLine(QLineF(x, area.top(), x, area.bottom()));
    // The cast loses nothing, as setHover passes whole days. On a missing day the line stands
    // without a dot.
    const double value = m_view.valueOf(int64_t(m_hoverDay));
    if (!std::isnan(value)) {
        painter->setBrush(hoverColour);
        painter->setPen(Qt::NoPen);
        painter->drawEllipse(QPointF(x, y(value, area)), 3.5, 3.5);
    }
}

// The chart, its axes and the plot item must exist before the connections at the end, whose slots
// use them.
SeriesChartView::SeriesChartView(QWidget* parent)
    : QChartView(parent)
    , m_timeAxis(new QCategoryAxis)
    , m_valueAxis(new QValueAxis)
    , m_axis(new TimeAxisZoom(fewestDaysShown, 0, viewport())) {
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(chartMargins);
    chart->setBackgroundRoundness(0);
    chart->setLocale(QLocale());
    chart->setLocalizeNumbers(true);
    // updateAxes gives each label the position of its tick; by default the label would be centred
    // between two ticks.
    m_timeAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(m_timeAxis, Qt::AlignBottom);
    chart->addAxis(m_valueAxis, Qt::AlignLeft);
    // setChart gives up the chart that QChartView made for itself without deleting it.
    const std::unique_ptr<QChart> madeByView(this->chart());
    // The former chart had to be fetched before this call, since chart() returns the new one from
    // here on. It is deleted when the constructor ends, no longer in use.
    setChart(chart);
    m_plot = new SeriesPlotItem(*this, chart);
    // Above the grid lines that the chart draws in the same area.
    m_plot->setZValue(10);
    connect(m_axis, &TimeAxisZoom::visibleChangedSignal, this, &SeriesChartView::updateAxes);
    // A new plot area moves the item's bounds and changes how many labels fit, so both are
    // renewed.
    connect(chart, &QChart::plotAreaChanged, this, [this] {
        m_plot->prepareGeometryChange();
        updateAxes();
    });
    // Off by default for speed; the item turns smoothing on for the parts that need it.
    setRenderHint(QPainter::Antialiasing, false);
    setMouseTracking(true);
    // The viewport is the widget that receives the mouse; without tracking, moves would arrive
    // only while a button is held.
    viewport()->setMouseTracking(true);
    setMinimumSize(320, 200);
}

SeriesChartView::~SeriesChartView() = default;

// Spreads the values over an array with one slot per day: days 100, 101 and 103 give four slots,
// the third NaN. The values must be in ascending order of day, because the first and last set the
// array's size and a day outside them would be written out of bounds. Of two values for one day
// the later stays. The values are copied, so the caller's vector need not outlive the call.
void SeriesChartView::setSeries(const std::vector<DayValue>& values, SeriesKind kind) {
    m_kind = kind;
    m_plot->kind = kind;
    m_values.clear();
    if (!values.empty()) {
        m_firstDay = values.front().day;
        m_values.assign(size_t(values.back().day - m_firstDay + 1), std::nan(""));
        for (const DayValue& value : values)
            m_values[size_t(value.day - m_firstDay)] = value.value;
    }
    // Starts half a day early so that the first day is shown in full; the second number is the
    // length in days, missing ones included.
    m_axis->setWhole(m_firstDay - 0.5, double(m_values.size()));
    m_flags.clear();
    // Levels of the former series would be read against the wrong days. This also gives back the
    // band's margin.
    setDayLevels({});
    showWholeSeries();
}

// Expects one level per day from the first to the last, missing days included. A list of another
// length cannot be matched to days and counts as none, which also hides the band.
void SeriesChartView::setDayLevels(std::vector<DayLevel> levels) {
    if (levels.size() != m_values.size())
        levels.clear();
    const bool band = !levels.empty();
    m_levels = std::move(levels);
    m_plot->prepareGeometryChange();
    // Starts from the plain margins at each call, so repeated calls do not add up.
    QMargins margins = chartMargins;
    if (band)
        margins.setBottom(margins.bottom() + bandHeight + bandGap);
    chart()->setMargins(margins);
    // Needed when new levels replace old ones: the margins stay the same then, and no change of
    // the plot area brings a repaint.
    m_plot->update();
}

// 0, the unknown level, also stands for days outside the series and for levels not set.
DayLevel SeriesChartView::levelOf(int64_t day) const {
    const int64_t index = day - m_firstDay;
    return index < 0 || index >= int64_t(m_levels.size()) ? 0 : m_levels[size_t(index)];
}

QColor SeriesChartView::levelColour(DayLevel level) {
    // Told apart with the most common colour blindnesses too.
    switch (level) {
    case 1:
        return QColor(230, 159, 0);
    case 2:
        return QColor(0, 158, 115);
    default:
        return QColor(150, 150, 150);
    }
}

// The flags must be in ascending order of day: painting searches them by halves and compares
// neighbours to find flags of the same day. Of a day's flags the first gives the dot its colour,
// so their order matters too.
void SeriesChartView::setDayFlags(std::vector<DayFlag> flags) {
    m_flags = std::move(flags);
    m_plot->update();
}

// Has no default case, so that a compiler can warn of a rule without a colour; Isolated takes the
// colour after the switch.
QColor SeriesChartView::ruleColour(QualityRule rule) {
    // Apart from the bars' and the line's blue, and from each other with the common colour blindnesses.
    switch (rule) {
    case QualityRule::Negative:
        return QColor(213, 94, 0);
    case QualityRule::Limit:
        return QColor(204, 121, 167);
    case QualityRule::Flat:
        return QColor(0, 158, 115);
    case QualityRule::Spike:
        return QColor(230, 159, 0);
    case QualityRule::Accumulated:
        return QColor(40, 40, 40);
    case QualityRule::Isolated:
        break;
    }
    return QColor(117, 68, 173);
}

// Gives the centre of the dot as paintFlags places it, with the same clamping, so the two must
// change together. It does not check that the day is flagged; the height comes from the series'
// value there.
std::optional<QPointF> SeriesChartView::flagMarkAt(int32_t day) const {
    if (day < firstVisibleDay() || day > lastVisibleDay())
        return std::nullopt;
    const QRectF area = plotArea();
    const double value = valueOf(day);
    if (std::isnan(value))
        return std::nullopt;
    return QPointF(viewX(day), std::clamp(m_plot->y(value, area), area.top() + 4, area.bottom() - 4));
}

QRectF SeriesChartView::levelBandRect() const {
    return m_plot->bandRect();
}

void SeriesChartView::setValueAxisTitle(const QString& title) {
    m_valueAxis->setTitleText(title);
}

void SeriesChartView::showWholeSeries() {
    m_axis->showWhole();
}

void SeriesChartView::showDays(double first, double last) {
    m_axis->show(first, last);
}

// The anchor is a position in the view, turned into a day while the old range still holds.
void SeriesChartView::zoom(double factor, double anchorX) {
    m_axis->zoom(factor, dayAt(anchorX));
}

QRectF SeriesChartView::plotArea() const {
    return chart()->plotArea();
}

// The result has a fraction: day 100 spans 99.5 to 100.5, so adding 0.5 and rounding down gives
// the day itself.
double SeriesChartView::dayAt(double x) const {
    return m_axis->unitAt(x, plotArea());
}

double SeriesChartView::viewX(double day) const {
    return m_axis->x(day, plotArea());
}

// NaN for a missing day and for one outside the series alike; a caller that must tell them apart
// checks the range itself.
double SeriesChartView::valueOf(int64_t day) const {
    const int64_t index = day - m_firstDay;
    return index < 0 || index >= int64_t(m_values.size()) ? std::nan("") : m_values[size_t(index)];
}

// Runs on a change of the visible range and of the plot area, as the labels depend on the width
// and the value axis on the days in view.
void SeriesChartView::updateAxes() {
    // Labels on whole years, months or days, as many as fit.
    const double width = std::max(1.0, plotArea().width());
    const double span = m_axis->last() - m_axis->first();
    const QFontMetricsF metrics(m_timeAxis->labelsFont());
    const TimeStep step = timeStep(span, width, metrics, 24);
    for (const QString& label : m_timeAxis->categoriesLabels())
        m_timeAxis->remove(label);
    // The old labels must be gone by now: a category axis accepts a label only if it is new and
    // lies beyond the last one.
    m_timeAxis->setRange(m_axis->first(), m_axis->last());
    m_timeAxis->setStartValue(m_axis->first());
    // Ticks stand at the start of a day, half a day before its number. From 99.7 the first
    // candidate is day 101, at 100.5, since day 100 starts at 99.5, left of the view.
    const QDate last = QDate::fromJulianDay(int64_t(std::floor(m_axis->last() + 0.5)));
    for (QDate tick = firstTick(QDate::fromJulianDay(int64_t(std::ceil(m_axis->first() + 0.5))), step);
         tick.isValid() && tick <= last; tick = nextTick(tick, step)) {
        const QString label = timeLabel(tick, step);
        const double position = double(tick.toJulianDay()) - 0.5;
        // A label centred on a tick near the right end would stick out of the chart.
        if ((position - m_axis->first()) / span * width + metrics.horizontalAdvance(label) / 2 > width + 8)
            break;
        m_timeAxis->append(label, position);
    }

    // The value axis fits the values shown.
    double low = std::numeric_limits<double>::infinity();
    // If no value is in view the two stay infinite and the wrong way round, and reach valueTicks
    // like that.
    double high = -low;
    // Limited to the array: the view may reach past the series, and for an empty one the loop does
    // not run.
    const int64_t from = std::max<int64_t>(0, int64_t(std::floor(m_axis->first() + 0.5)) - m_firstDay);
    const int64_t to = std::min<int64_t>(int64_t(m_values.size()) - 1,
                                         int64_t(std::floor(m_axis->last() + 0.5)) - m_firstDay);
    for (int64_t i = from; i <= to; ++i) {
        const double value = m_values[size_t(i)];
        if (!std::isnan(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    // About one step per 70 pixels.
    const ValueTicks ticks =
        valueTicks(low, high, m_kind == SeriesKind::Rainfall, std::max(2, int(plotArea().height() / 70)));
    m_valueAxis->setLabelFormat(QStringLiteral("%.") + QString::number(ticks.decimals) + QLatin1Char('f'));
    m_valueAxis->setRange(ticks.low, ticks.high);
    // Counts both ends: 0 to 50 in steps of 10 makes 6 ticks. Rounding guards against a quotient
    // such as 4.9999, which a plain cast would turn into 4.
    m_valueAxis->setTickCount(int(std::lround((ticks.high - ticks.low) / ticks.step)) + 1);
    // The item must have the axis's own range, or the values would not line up with the labels.
    m_plot->setValueRange(ticks.low, ticks.high);
}

double SeriesChartView::hoverDay() const {
    return m_plot->hoverDay();
}

// Where a pixel holds several days, the range, its maximum with its day (the marker's day) and,
// for flow, its minimum: the peak must show however far out the plot is zoomed.
QString SeriesChartView::dayHoverText(int64_t day, double value) const {
    const QString shown = std::isnan(value)
                              ? ::translate(series_view::CONTEXT, series_view::SERIES_VIEW_NO_VALUE)
                              : formatShownValueInUnit(value, m_kind);
    return formatDay(QDate::fromJulianDay(day)) + QStringLiteral(": ") + shown;
}

QString SeriesChartView::columnHoverText(const PlotColumn& column) const {
    using namespace series_view;
    const auto value = [this](double v) -> QString { return formatShownValueInUnit(v, m_kind); };
    // A column of one day is that day, as where days are wider than a pixel.
    if (column.fromDay == column.toDay)
        return dayHoverText(column.fromDay, column.count > 0 ? column.high : std::nan(""));
    const QString range = ::translate(CONTEXT, SERIES_VIEW_DAYS_RANGE)
                              .arg(formatDay(QDate::fromJulianDay(column.fromDay)),
                                   formatDay(QDate::fromJulianDay(column.toDay)));
    if (column.count == 0)
        return range + QStringLiteral(": ") + ::translate(CONTEXT, SERIES_VIEW_NO_VALUE);
    QStringList parts{::translate(CONTEXT, SERIES_VIEW_HOVER_MAXIMUM)
                          .arg(value(column.high), formatDay(QDate::fromJulianDay(column.highDay)))};
    // Rainfall gets its maximum only.
    if (m_kind == SeriesKind::Flow)
        parts << ::translate(CONTEXT, SERIES_VIEW_HOVER_MINIMUM).arg(value(column.low));
    return range + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

// Finds the days under x, moves the marker there and announces the text. Any x outside the plot
// area clears the hover, which leaveEvent makes use of.
void SeriesChartView::setHover(double x) {
    QString text;
    double hovered = std::nan("");
    m_hoverFirst = 0;
    // A last day before the first stands for no days hovered.
    m_hoverLast = -1;
    const bool severalDaysAPixel =
        (m_axis->last() - m_axis->first()) / std::max(1.0, plotArea().width()) >= 1;
    if (!m_values.empty() && x >= plotArea().left() && x <= plotArea().right() && severalDaysAPixel) {
        if (const std::optional<PlotColumn> column = m_plot->columnAt(x);
            column && column->toDay >= column->fromDay) {
            // The marker goes to the day of the maximum. In a column without values it takes the
            // middle day: for 100 to 105, whole-number division gives 102.
            hovered = double(column->count > 0 ? column->highDay : (column->fromDay + column->toDay) / 2);
            text = columnHoverText(*column);
            m_hoverFirst = column->fromDay;
            m_hoverLast = column->toDay;
        }
    } else if (!m_values.empty() && x >= plotArea().left() && x <= plotArea().right()) {
        const int64_t day = int64_t(std::floor(dayAt(x) + 0.5));
        const double value = valueOf(day);
        // The right edge of the plot can fall on the day after the last one, which must not be
        // shown as a missing day.
        if (day >= m_firstDay && day < m_firstDay + int64_t(m_values.size())) {
            hovered = double(day);
            text = dayHoverText(day, value);
            m_hoverFirst = m_hoverLast = day;
        }
    }
    // NaN is not equal to itself, so two cleared hovers need their own test; without it, moves
    // outside the plot would repaint each time.
    const bool same = std::isnan(hovered) ? std::isnan(m_plot->hoverDay()) : hovered == m_plot->hoverDay();
    if (!same)
        m_plot->setHoverDay(hovered);
    // Several pixels can give the same text, and listeners hear only of a change.
    if (text != m_hoverText) {
        m_hoverText = text;
        emit hoverTextChangedSignal(text);
    }
}

void SeriesChartView::wheelEvent(QWheelEvent* event) {
    if (!m_axis->wheel(event, plotArea())) {
        event->ignore();
        return;
    }
    // The pointer has not moved, but after the wheel another day may lie beneath it.
    setHover(event->position().x());
    event->accept();
}

void SeriesChartView::mousePressEvent(QMouseEvent* event) {
    if (!m_axis->press(event, plotArea())) {
        QChartView::mousePressEvent(event);
        return;
    }
    event->accept();
}

void SeriesChartView::mouseMoveEvent(QMouseEvent* event) {
    m_axis->move(event, plotArea());
    // After the move, because a drag shifts the days under the pointer.
    setHover(event->localPos().x());
    event->accept();
}

void SeriesChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_axis->release(event) == TimeAxisZoom::Release::NotPressed)
        QChartView::mouseReleaseEvent(event);
    else
        event->accept();
}

void SeriesChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        showWholeSeries();
        event->accept();
    }
}

void SeriesChartView::leaveEvent(QEvent* event) {
    // A position left of the plot area, which clears the marker and the text.
    setHover(-1);
    QChartView::leaveEvent(event);
}

void SeriesChartView::paintEvent(QPaintEvent* event) {
    QChartView::paintEvent(event);
    // Comes after the base class has painted. A slot that repaints this view would set it off
    // again.
    emit paintedSignal();
}
