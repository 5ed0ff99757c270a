/*
 * Draws several stations' daily values as lines over one time axis, with titles, value ticks, a
 * legend and marks for the day under the pointer. setSeries lays the values out as one array per
 * station with a slot per day, and the value range, the lines and the hover all index it by day
 * minus m_firstDay. The axis object holds the visible span; when it reports a change, the ticks
 * are worked out again for the days in view, the kept picture is marked stale and a repaint is
 * requested. On a raster screen that picture is redrawn only when stale or of another size, and
 * the hover goes over it; other paint engines get the plot directly. The ticks depend on the
 * plot's height, so whatever changes that height has to refresh them before painting.
 */
#include "folderview/CompareChart.h"

#include "app/Translation.h"
#include "folderview/FolderViewKeys.h"
#include "series/SeriesFormat.h"
#include "widgets/DayColumn.h"
#include "widgets/TimeAxisTicks.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QWheelEvent>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace folder_view;

namespace {

constexpr double fewestDaysShown = 7;
// Room for the tick values left of the plot; leftMargin adds a text line's height when the axis
// has a title.
constexpr int valueLabelsWidth = 64;
constexpr int rightMargin = 12;
constexpr int topSpace = 8;
// Room for the time labels below the plot. They start 4 pixels under it, which leaves them 20 of
// these 24.
constexpr int axisHeight = 24;
constexpr int legendRow = 20;

// Okabe and Ito's colours, the yellow left out: too pale on white.
const QColor stationColours[] = {QColor(0, 0, 0),      QColor(230, 159, 0), QColor(86, 180, 233),
                                 QColor(0, 158, 115),  QColor(0, 114, 178), QColor(213, 94, 0),
                                 QColor(204, 121, 167)};

// A line cut to `area` by hand (Liang and Barsky's way), for painters that do not clip: Qt's SVG output
// keeps every line whole. Nothing when it runs outside.
std::optional<QLineF> clippedLine(const QLineF& line, const QRectF& area) {
    // The part of the line still kept, as fractions of the way from its first point to its second.
    // Each side can only raise enter or lower leave.
    double enter = 0;
    double leave = 1;
    // For left, right, top and bottom: how far the line runs toward the outside of that side, and
    // how much room its first point has before it. A line from x 0 to 10 against a left edge at 4
    // has toward -10 and room -4, so it enters at 0.4.
    const double toward[] = {-line.dx(), line.dx(), -line.dy(), line.dy()};
    const double room[] = {line.x1() - area.left(), area.right() - line.x1(), line.y1() - area.top(),
                           area.bottom() - line.y1()};
    for (int side = 0; side < 4; ++side) {
        // Parallel to this side, the line is either wholly beyond it or not limited by it, and
        // dividing by toward would be a division by zero.
        if (toward[side] == 0) {
            if (room[side] < 0)
                return std::nullopt;
            continue;
        }
        const double at = room[side] / toward[side];
        // Running inward, the line comes in at this crossing; running outward, it goes out there.
        if (toward[side] < 0)
            enter = std::max(enter, at);
        else
            leave = std::min(leave, at);
        // It would leave by one side before coming in by another, so it passes the area by.
        if (enter > leave)
            return std::nullopt;
    }
    return QLineF(line.pointAt(enter), line.pointAt(leave));
}

} // namespace

CompareChart::CompareChart(QWidget* parent)
    : QWidget(parent)
    , m_axis(new TimeAxisZoom(fewestDaysShown, 0, this)) {
    // showDays, showWhole and zoom refresh nothing themselves: ticks, picture and repaint follow
    // from this signal. The chart's own signal goes last, so that its receivers find the ticks
    // already matching the new view.
    connect(m_axis, &TimeAxisZoom::visibleChangedSignal, this, [this] {
        updateValueRange();
        m_plotStale = true;
        update();
        emit visibleDaysChangedSignal();
    });
    // Without tracking, Qt sends move events only while a button is held, and the hover needs them
    // without one.
    setMouseTracking(true);
    setMinimumSize(480, 260);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

// With seven colours, stations 0 to 6 are solid, 7 to 13 dashed and those from 14 on dotted; from
// 21 on the pens repeat, 21 looking like 14. The style also decides how paintLines draws a column:
// only solid pens become filled rectangles.
QPen CompareChart::stationPen(size_t station) {
    const size_t colours = std::size(stationColours);
    QPen pen(stationColours[station % colours], 1.5);
    if (station >= colours)
        pen.setStyle(station / colours == 1 ? Qt::DashLine : Qt::DotLine);
    return pen;
}

// Each station's values must ascend by day: the span is read off the first and last of each list,
// and a day outside it would be written outside the array. Days without a value stay NaN.
void CompareChart::setSeries(const std::vector<ComparedSeries>& series, SeriesKind kind) {
    m_series = series;
    m_kind = kind;
    m_dense.clear();
    m_plotStale = true;
    // Starts as an impossible range, so that the first station with values sets both ends. If none
    // has any, first stays above last, which the check below turns into the single day 0.
    m_firstDay = std::numeric_limits<int32_t>::max();
    m_lastDay = std::numeric_limits<int32_t>::min();
    for (const ComparedSeries& one : series) {
        if (!one.values.empty()) {
            m_firstDay = std::min(m_firstDay, one.values.front().day);
            m_lastDay = std::max(m_lastDay, one.values.back().day);
        }
    }
    if (m_firstDay > m_lastDay)
        m_firstDay = m_lastDay = 0;
    const size_t days = size_t(m_lastDay - m_firstDay) + 1;
    for (const ComparedSeries& one : series) {
        // Each array covers the whole shared span, even where the station's own values cover less,
        // so that one index means the same day for all stations.
        std::vector<double> dense(days, std::numeric_limits<double>::quiet_NaN());
        for (const DayValue& value : one.values)
            dense[size_t(value.day - m_firstDay)] = value.value;
        m_dense.push_back(std::move(dense));
    }
    // A day's value stands at its Julian day number and its slot reaches half a day to either
    // side. Days 100 to 109 give a start of 99.5 and a length of 10.
    m_axis->setWhole(m_firstDay - 0.5, m_lastDay - m_firstDay + 1);
    updateGeometry();
    showWhole();
}

void CompareChart::showWhole() {
    m_axis->showWhole();
}

void CompareChart::showDays(double first, double last) {
    m_axis->show(first, last);
}

void CompareChart::setDrawnInParts(bool parts) {
    m_drawnInParts = parts;
    m_plotStale = true;
    update();
}

void CompareChart::zoom(double factor, double anchorX) {
    m_axis->zoom(factor, dayAt(anchorX));
}

// Rounded up: five stations take three lines, 3 * 20 + 6 = 66 pixels.
int CompareChart::legendHeight() const {
    // Two stations a line.
    return int((m_series.size() + 1) / 2) * legendRow + 6;
}

// The axis title is drawn turned, so the height of its text, not its length, widens the margin.
int CompareChart::leftMargin() const {
    return valueLabelsWidth + (m_valueAxisTitle.isEmpty() ? 0 : fontMetrics().height() + 4);
}

QFont CompareChart::titleFont() const {
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

// The title is wrapped to the plot's width, so its height depends on the widget's width as well as
// on its text. It uses leftMargin rather than plotArea, which itself calls this method.
QRect CompareChart::titleRect() const {
    if (m_title.isEmpty())
        return QRect(0, 0, width(), 0);
    const QRect room(leftMargin(), topSpace, std::max(1, width() - leftMargin() - rightMargin), height());
    const QRect needed =
        QFontMetrics(titleFont()).boundingRect(room, Qt::TextWordWrap | Qt::AlignHCenter, m_title);
    return QRect(room.left(), room.top(), room.width(), needed.height() + 6);
}

// Worked out afresh at each call from size, titles and number of stations. Width and height are
// held to at least 1, as the drawing code divides by the width.
QRect CompareChart::plotArea() const {
    // A QRect's bottom() is top plus height less 1, hence the + 1. Without a title this is -1 + 1
    // + 8 = 8; with a title text 16 pixels high it is 29 + 1 + 8 = 38.
    const int top = titleRect().bottom() + 1 + topSpace;
    return QRect(leftMargin(), top, std::max(1, width() - leftMargin() - rightMargin),
                 std::max(1, height() - top - axisHeight - legendHeight()));
}

// The title takes its height from the plot, and the number of value ticks follows the plot's
// height.
void CompareChart::setTitle(const QString& title) {
    m_title = title;
    updateValueRange();
    m_plotStale = true;
    update();
}

// This title narrows the plot, which can wrap the plot's title onto another line and so change the
// height the ticks are chosen for.
void CompareChart::setValueAxisTitle(const QString& title) {
    m_valueAxisTitle = title;
    updateValueRange();
    m_plotStale = true;
    update();
}

// Bypasses the kept picture. The ticks are refreshed first because a widget resized while hidden
// gets its resize event only once it is shown.
void CompareChart::drawPlot(QPainter& painter) {
    updateValueRange();
    paintPlot(painter);
}

double CompareChart::dayAt(double x) const {
    return m_axis->unitAt(x, plotArea());
}

double CompareChart::viewX(double day) const {
    return m_axis->x(day, plotArea());
}

// The range of the ticks, not of the values, fills the height: with ticks from 0 to 20 and a plot
// 200 pixels high, the value 5 stands 50 pixels above the bottom. The ticks' high must differ from
// their low, as their difference is the divisor.
double CompareChart::y(double value) const {
    const QRect area = plotArea();
    return area.bottom() - (value - m_ticks.low) / (m_ticks.high - m_ticks.low) * area.height();
}

// A day outside the span or an unknown station gives NaN just as a missing value does, so callers
// need only one test.
double CompareChart::valueOf(size_t station, int32_t day) const {
    if (station >= m_dense.size() || day < m_firstDay || day > m_lastDay)
        return std::numeric_limits<double>::quiet_NaN();
    return m_dense[station][size_t(day - m_firstDay)];
}

// Only the days in view count, so the value axis follows zoom and pan. With no value in view, low
// reaches valueTicks as plus infinity and high as minus infinity.
void CompareChart::updateValueRange() {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    // Adding half a day and rounding down finds the day whose slot holds a position: 99.5 gives
    // day 100. A view that ends at 109.5 gives 110, which the limit to the last day brings back to
    // 109; without these limits the index would leave the arrays.
    const int32_t from = std::max(m_firstDay, int32_t(std::floor(m_axis->first() + 0.5)));
    const int32_t to = std::min(m_lastDay, int32_t(std::floor(m_axis->last() + 0.5)));
    for (const std::vector<double>& dense : m_dense) {
        for (int32_t day = from; day <= to; ++day) {
            const double value = dense[size_t(day - m_firstDay)];
            if (!std::isnan(value)) {
                low = std::min(low, value);
                high = std::max(high, value);
            }
        }
    }
    // About one step per 60 pixels.
    m_ticks = valueTicks(low, high, m_kind == SeriesKind::Rainfall, std::max(2, plotArea().height() / 60));
}

void CompareChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn into an SVG file, every line stays a line; on screen the plot is kept as a picture, so
    // that the hover only draws its marks over it.
    if (painter.paintEngine() && painter.paintEngine()->type() != QPaintEngine::Raster) {
        paintPlot(painter);
        paintHover(painter);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // The picture is kept in device pixels: a widget of 800 by 400 at a ratio of 1.5 needs 1200 by
    // 600. A change of ratio alone therefore also calls for a new one.
    if (m_plotStale || m_plot.size() != size() * ratio) {
        // Drawn again into the same picture while the size stands: a new one is megabytes of fresh
        // memory, the first touch of each page a fault.
        if (m_plot.size() != size() * ratio) {
            m_plot = QPixmap(size() * ratio);
            m_plot.setDevicePixelRatio(ratio);
        }
        QPainter plotPainter(&m_plot);
        // paintPlot fills the whole widget's rectangle first, so the old picture needs no
        // clearing.
        paintPlot(plotPainter);
        m_plotStale = false;
    }
    painter.drawPixmap(0, 0, m_plot);
    paintHover(painter);
}

void CompareChart::paintHover(QPainter& painter) {
    // setHover stores -1 when no day is under the pointer.
    if (m_hoverDay < 0)
        return;
    const QRect area = plotArea();
    painter.save();
    painter.setClipRect(area);
    const double x = viewX(m_hoverDay);
    painter.setPen(QPen(palette().text().color(), 1, Qt::DashLine));
    painter.drawLine(QLineF(x, area.top(), x, area.bottom()));
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A station without a value on this day gets no mark, though the hover text still names it.
    for (size_t station = 0; station < m_dense.size(); ++station) {
        const double value = valueOf(station, int32_t(m_hoverDay));
        if (std::isnan(value))
            continue;
        painter.setPen(Qt::NoPen);
        painter.setBrush(stationPen(station).color());
        painter.drawEllipse(QPointF(x, y(value)), 3.5, 3.5);
    }
    painter.restore();
}

// Draws from back to front: the grid comes before the lines so that they run over it. It relies on
// ticks already worked out for the present height and view.
void CompareChart::paintPlot(QPainter& painter) {
    const QRect area = plotArea();
    painter.fillRect(rect(), palette().base());
    const QColor text = palette().text().color();
    const QColor grid = palette().mid().color();

    // Value axis.
    painter.setPen(text);
    // The half step of slack keeps the top tick in spite of rounding errors that add up: three
    // steps of 0.1 from 0 come to 0.30000000000000004, just past a high of 0.3.
    for (double value = m_ticks.low; value <= m_ticks.high + m_ticks.step / 2; value += m_ticks.step) {
        const int at = int(std::lround(y(value)));
        painter.setPen(grid);
        painter.drawLine(area.left() - 4, at, area.right(), at);
        painter.setPen(text);
        painter.drawText(QRect(0, at - 10, leftMargin() - 8, 20), Qt::AlignRight | Qt::AlignVCenter,
                         QLocale().toString(value, 'f', m_ticks.decimals));
    }
    // Its title, turned along it, and the plot's title above.
    if (!m_valueAxisTitle.isEmpty()) {
        painter.save();
        // After the turn, x runs up the plot and y to the right, from a point halfway up its
        // height; a rectangle that starts at minus half its length is therefore centred on the
        // plot.
        painter.translate(2, area.center().y());
        painter.rotate(-90);
        const int along = area.height();
        painter.drawText(QRect(-along / 2, 0, along, fontMetrics().height()), Qt::AlignCenter,
                         fontMetrics().elidedText(m_valueAxisTitle, Qt::ElideRight, along));
        painter.restore();
    }
    if (!m_title.isEmpty()) {
        painter.save();
        painter.setFont(titleFont());
        painter.drawText(titleRect(), Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop, m_title);
        painter.restore();
    }
    // Time axis: years, months or days, as many as fit.
    const double span = m_axis->last() - m_axis->first();
    const double pixelsPerDay = area.width() / span;
    const TimeStep step = timeStep(span, area.width(), QFontMetricsF(font()), 16);
    // One width for the labels of any step, measured on a full date.
    const int labelWidth = fontMetrics().horizontalAdvance(formatDay(QDate(2000, 12, 28))) + 16;
    painter.save();
    // Wider than the plot by 40 pixels on either side, since a label is centred on its tick and
    // may reach past the edge.
    painter.setClipRect(QRect(area.left() - 40, 0, area.width() + 80, height()));
    for (QDate tick = firstTick(QDate::fromJulianDay(int64_t(std::ceil(m_axis->first()))), step);
         tick.isValid() && tick.toJulianDay() <= m_axis->last(); tick = nextTick(tick, step)) {
        // A tick marks the start of its day, half a day before the day's value: day 100 is ticked
        // at 99.5.
        const int x = int(viewX(double(tick.toJulianDay()) - 0.5));
        // A view from 99.7 takes day 100 as its first, whose start at 99.5 lies left of the plot.
        if (x < area.left())
            continue;
        painter.setPen(grid);
        painter.drawLine(x, area.top(), x, area.bottom() + 4);
        if (x + labelWidth / 2 - 8 > width())
            continue; // its label would run off the picture
        painter.setPen(text);
        painter.drawText(QRect(x - labelWidth / 2, area.bottom() + 4, labelWidth, axisHeight - 4),
                         Qt::AlignCenter, timeLabel(tick, step));
    }
    painter.restore();
    painter.setPen(text);
    painter.drawRect(area.adjusted(0, 0, -1, -1));

    // The lines, most of a frame's work with a dozen stations over decades: on screen the plot's right
    // half is drawn on the thread pool while this thread draws the left. Only where a pixel holds
    // days, drawn as runs within columns: a line cut at the halves' edge would not be drawn with the
    // same pixels, and with days wider than a pixel there are few lines.
    const int middle = area.width() / 2;
    // The limit of one pixel per day matches the one in paintLines where it turns from lines
    // between days to columns. A plot one pixel wide has no left half, hence the test of middle.
    if (m_drawnInParts && painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
        middle > 0 && pixelsPerDay <= 1) {
        const QRect right(area.left() + middle, area.top(), area.width() - middle, area.height());
        // The ratio comes from the device painted on, which may be a picture rather than this
        // widget.
        const qreal ratio = painter.device()->devicePixelRatioF();
        QImage rightImage(right.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        rightImage.setDevicePixelRatio(ratio);
        // Transparent, so that the grid and frame drawn before stay visible between the lines.
        rightImage.fill(Qt::transparent);
        // The task holds references to locals of this call, so it must be waited for before they
        // go and before the image is read. Series, ticks and axis must not change until then; both
        // halves only read them.
        QFuture<void> rightDone = QtConcurrent::run([&] {
            QPainter rightPainter(&rightImage);
            // Shifts the plot's coordinates so that the right half starts at the image's corner;
            // paintLines can then take the same area for both halves.
            rightPainter.translate(-right.topLeft());
            paintLines(rightPainter, area, middle, area.width());
        });
        paintLines(painter, area, 0, middle);
        rightDone.waitForFinished();
        painter.drawImage(right.topLeft(), rightImage);
    } else {
        paintLines(painter, area, 0, area.width());
    }

    // The legend: a sample of each line, code and name.
    const int legendTop = area.bottom() + axisHeight + 4;
    const int columnWidth = (width() - leftMargin()) / 2;
    for (size_t station = 0; station < m_series.size(); ++station) {
        // Filled line by line: station 3 is in the second column of the second line.
        const int left = leftMargin() + int(station % 2) * columnWidth;
        const int top = legendTop + int(station / 2) * legendRow;
        QPen pen = stationPen(station);
        pen.setWidthF(2.5);
        painter.setPen(pen);
        painter.drawLine(left, top + legendRow / 2, left + 28, top + legendRow / 2);
        painter.setPen(text);
        const ComparedSeries& one = m_series[station];
        const QString label = one.name.isEmpty() ? one.code : one.code + QStringLiteral("  ") + one.name;
        painter.drawText(QRect(left + 34, top, columnWidth - 40, legendRow), Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(label, Qt::ElideRight, columnWidth - 40));
    }
}

void CompareChart::paintLines(QPainter& painter, const QRect& area, int fromColumn, int toColumn) const {
    // The lines: at most a column per pixel, from its lowest to its highest value, joined to the
    // next only where both neighbouring days have a value.
    painter.save();
    painter.setClipRect(QRect(area.left() + fromColumn, area.top(), toColumn - fromColumn, area.height()));
    // On screen and into pictures the painter clips; into an SVG file the lines are cut here.
    const bool clips = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    const double span = m_axis->last() - m_axis->first();
    const double daysPerPixel = span / area.width();
    // These take the area handed in. The members of the same names call plotArea(), which measures
    // the title's text again for each point.
    const auto viewX = [&](double day) { return m_axis->x(day, area); };
    const auto y = [&](double value) {
        return area.bottom() - (value - m_ticks.low) / (m_ticks.high - m_ticks.low) * area.height();
    };
    // Columns and days either side of the part: what crosses its edges is drawn too, cut. The column two
    // before it is only read, for whether the next joins it.
    const int firstColumn = std::max(0, fromColumn - 2);
    // In a plot 800 pixels wide, the part from 0 to 400 goes through columns 0 to 400 and the part
    // from 400 to 800 through columns 398 to 799.
    const int lastColumn = std::min(area.width(), toColumn + 1);
    for (size_t station = 0; station < m_dense.size(); ++station) {
        const std::vector<double>& dense = m_dense[station];
        QPen pen = stationPen(station);
        // A pixel's column is a hairline: wide pens are stroked as shapes, far too slow for thousands.
        // So are days under four pixels wide, which are about as many lines.
        if (daysPerPixel >= 0.25)
            pen.setWidth(1);
        // Strokes, filled columns of solid pens, and values to be shown as dots because no line
        // would make them visible.
        QVector<QLineF> lines;
        QVector<QRect> spans;
        QVector<QPointF> alone;
        // Days wider than a pixel: each day with a value draws the line to the next, so a missing
        // day breaks it. A day with a value only before it needs nothing, as that day drew the
        // line; one with no neighbour becomes a dot.
        if (daysPerPixel < 1) {
            // One day more on either side, so that a line crossing the part's edge is drawn from
            // its outer end.
            const int32_t from =
                std::max(m_firstDay, int32_t(std::floor(m_axis->first() + firstColumn * daysPerPixel)) - 1);
            const int32_t to =
                std::min(m_lastDay, int32_t(std::ceil(m_axis->first() + lastColumn * daysPerPixel)) + 1);
            for (int32_t day = from; day <= to; ++day) {
                const double value = dense[size_t(day - m_firstDay)];
                if (std::isnan(value))
                    continue;
                const QPointF point(viewX(day), y(value));
                const double next = day < m_lastDay ? dense[size_t(day + 1 - m_firstDay)]
                                                    : std::numeric_limits<double>::quiet_NaN();
                const double previous = day > m_firstDay ? dense[size_t(day - 1 - m_firstDay)]
                                                         : std::numeric_limits<double>::quiet_NaN();
                if (!std::isnan(next))
                    lines.append(QLineF(point, QPointF(viewX(day + 1), y(next))));
                else if (std::isnan(previous))
                    alone.append(point);
            }
        } else {
            // A pixel holds a day or more. These three carry over the column before: whether its
            // last day had a value, its x and that value.
            bool havePrevious = false;
            double previousX = 0;
            double previousLast = 0;
            for (int column = firstColumn; column < lastColumn; ++column) {
                // Each column takes the days from its left edge up to, but not including, its
                // right edge, so no day is counted twice. For a view from 99.5 at 2.5 days a
                // pixel, column 0 takes days 100 and 101, and column 1 days 102 to 104.
                const int32_t from =
                    std::max(m_firstDay, int32_t(std::ceil(m_axis->first() + column * daysPerPixel)));
                const int32_t to = std::min(
                    m_lastDay, int32_t(std::ceil(m_axis->first() + (column + 1) * daysPerPixel)) - 1);
                DayColumn days;
                for (int32_t day = from; day <= to; ++day)
                    days.add(day, dense[size_t(day - m_firstDay)]);
                double low = days.low;
                double high = days.high;
                const double firstValue = days.valueOfFirstDay();
                const double lastValue = days.valueOfLastDay();
                const double x = area.left() + column + 0.5;
                // A missing day on either side of the border between two columns breaks the line.
                // One inside a column does not show, since only the column's lowest and highest
                // values are drawn.
                const bool joined = havePrevious && !std::isnan(firstValue);
                if (days.count > 0 && column + 1 >= fromColumn && pen.style() == Qt::SolidLine) {
                    // A solid line's join to the column before is a run in this column: one rectangle
                    // a column, from the lowest to the highest of its values and the joined one.
                    if (joined) {
                        low = std::min(low, previousLast);
                        high = std::max(high, previousLast);
                    }
                    // Pixels count downward, so the highest value gives the top. Both ends belong
                    // to the run: from 50 to 60 it is 11 pixels high, and a level join is 1.
                    const int top = int(std::lround(y(high)));
                    const int bottom = int(std::lround(y(low)));
                    if (joined || high > low)
                        spans.append(QRect(int(x), top, 1, bottom - top + 1));
                    else
                        alone.append(QPointF(x, y(low)));
                } else if (days.count > 0 && column + 1 >= fromColumn) {
                    // Dashed and dotted pens need real strokes, as a filled rectangle would lose
                    // the pattern: one for the join and one upright for the column's range.
                    if (joined)
                        lines.append(QLineF(previousX, y(previousLast), x, y(firstValue)));
                    if (high > low)
                        lines.append(QLineF(x, y(low), x, y(high)));
                    else if (!havePrevious || std::isnan(firstValue))
                        alone.append(QPointF(x, y(low)));
                }
                // Set after undrawn columns too, so that no join is made across a column whose
                // last day gave NaN.
                havePrevious = !std::isnan(lastValue);
                previousX = x;
                previousLast = lastValue;
            }
        }
        // Any engine other than raster is taken not to clip: strokes are cut at the part's edges,
        // rectangles reduced to it and dots outside it dropped.
        if (!clips) {
            const QRectF part(area.left() + fromColumn, area.top(), toColumn - fromColumn, area.height());
            QVector<QLineF> cut;
            for (const QLineF& line : lines) {
                if (const std::optional<QLineF> inside = clippedLine(line, part))
                    cut.append(*inside);
            }
            lines.swap(cut);
            for (QRect& span : spans)
                span = span.intersected(part.toRect());
            alone.erase(std::remove_if(alone.begin(), alone.end(),
                                       [&](const QPointF& point) { return !part.contains(point); }),
                        alone.end());
        }
        painter.setPen(pen);
        painter.drawLines(lines);
        for (const QRect& span : spans)
            painter.fillRect(span, pen.color());
        // Round caps make each point a disc 3 wide. The pen is set to solid because a later
        // station's may be dashed or dotted.
        pen.setWidthF(3);
        pen.setStyle(Qt::SolidLine);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawPoints(alone);
    }
    painter.restore();
}

void CompareChart::setHover(double x) {
    QString text;
    double day = -1;
    const QRect area = plotArea();
    if (!m_series.empty() && x >= area.left() && x <= area.right()) {
        // The nearest day: 99.6 and 100.4 both give day 100.
        const int32_t hovered = int32_t(std::floor(dayAt(x) + 0.5));
        if (hovered >= m_firstDay && hovered <= m_lastDay) {
            day = hovered;
            QStringList parts;
            for (size_t station = 0; station < m_series.size(); ++station) {
                const double value = valueOf(station, hovered);
                parts << m_series[station].code + QLatin1Char(' ') +
                             (std::isnan(value) ? translate(CONTEXT, COMPARE_NO_VALUE)
                                                : formatShownValueInUnit(value, m_kind));
            }
            text = formatDay(QDate::fromJulianDay(hovered)) + QStringLiteral(": ") +
                   parts.join(QStringLiteral("; "));
        }
    }
    // Day and text are compared separately: the same day can read differently once setSeries has
    // brought other values. Moving within one day neither repaints nor signals.
    if (day != m_hoverDay) {
        m_hoverDay = day;
        update();
    }
    if (text != m_hoverText) {
        m_hoverText = text;
        emit hoverTextChangedSignal(text);
    }
}

void CompareChart::wheelEvent(QWheelEvent* event) {
    if (!m_axis->wheel(event, plotArea())) {
        event->ignore();
        return;
    }
    // Zooming moves the days under a pointer that stands still, so the hover is read again without
    // waiting for a move.
    setHover(event->position().x());
    event->accept();
}

void CompareChart::mousePressEvent(QMouseEvent* event) {
    m_axis->press(event, plotArea());
}

void CompareChart::mouseMoveEvent(QMouseEvent* event) {
    // The axis goes first: a drag shifts the days, and the hover has to be read from the shifted
    // view.
    m_axis->move(event, plotArea());
    setHover(event->localPos().x());
}

void CompareChart::mouseReleaseEvent(QMouseEvent* event) {
    m_axis->release(event);
}

void CompareChart::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        showWhole();
}

void CompareChart::resizeEvent(QResizeEvent* event) {
    // The number of ticks follows the plot's height, which a new width can change too, by wrapping
    // the title differently.
    updateValueRange();
    m_plotStale = true;
    QWidget::resizeEvent(event);
}

void CompareChart::changeEvent(QEvent* event) {
    // A new palette or font arrives here; the size stays the same, so without the mark the kept
    // picture would show the old one.
    m_plotStale = true;
    QWidget::changeEvent(event);
}

void CompareChart::leaveEvent(QEvent* event) {
    // The left margin is at least 64 pixels, so -1 is outside the plot and clears both marks and
    // text.
    setHover(-1);
    QWidget::leaveEvent(event);
}
