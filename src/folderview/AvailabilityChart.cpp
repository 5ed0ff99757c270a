/*
 * Draws one row per station with a cell per month, or per year when zoomed out, shaded by the
 * share of days with a value, and handles scrolling, zooming, ticking, hovering and clicking.
 * setEntries comes first and setRows then picks the entries to show, as indices into them; the
 * entries are held by pointer and must outlive their use here. Ticks, flag counts and the click
 * signal go by entry index, not by row. Horizontal places come from m_axis, in month indices,
 * mapped onto timeArea; vertical ones from the row height and the scroll bar's value. Painting and
 * hit testing share these helpers, so a change to one moves both.
 */
#include "folderview/AvailabilityChart.h"

#include "app/Translation.h"
#include "folderview/FolderViewKeys.h"
#include "model/YearMonth.h"
#include "widgets/TimeAxisTicks.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using namespace folder_view;

namespace {

// Heights in pixels, used alike for painting, hit testing and the scroll range, so that a row is
// found where it is drawn.
constexpr int rowHeight = 18;
constexpr int axisHeight = 22;
// The labels are as wide as the longest asks, within these bounds (the upper one a share of the width).
constexpr int narrowestLabels = 160;
constexpr double widestLabelsShare = 0.4;
constexpr int tickSize = 12;
constexpr double fewestMonthsShown = 12;
// Below this many pixels a month, a cell stands for a year.
constexpr double narrowestMonth = 4;

} // namespace

AvailabilityChart::AvailabilityChart(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_axis(new TimeAxisZoom(fewestMonthsShown, 3, viewport())) {
    // A year of months to start with, until setRows sets the range of the data. setWhole takes a
    // start and a length, show takes two ends.
    m_axis->setWhole(0, 12);
    m_axis->show(0, 12);
    connect(m_axis, &TimeAxisZoom::visibleChangedSignal, this, [this] {
        viewport()->update();
        emit visibleMonthsChangedSignal();
    });
    setMouseTracking(true);
    // Without tracking, moves would arrive only while a button is held and there would be no hover
    // text.
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One step of the scroll bar is one row.
    verticalScrollBar()->setSingleStep(rowHeight);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
    setMinimumSize(480, 200);
}

QColor AvailabilityChart::shareColour(int daysWithValue, int days) {
    // Five classes of one hue, light to dark: told apart without telling colours apart.
    if (daysWithValue <= 0)
        return QColor(0xee, 0xee, 0xee);
    // Tested before the share, so that the darkest colour means no day is missing: 364 of 365 days
    // already falls to the class below.
    if (daysWithValue >= days)
        return QColor(0x08, 0x30, 0x6b);
    // `days` is at least 2 here, being more than a daysWithValue of at least 1, so the division is
    // defined. Of 31 days, 14 give 0.45 and the lightest blue, 16 give 0.52 and the middle one, 28
    // give 0.903 and the next darker.
    const double share = double(daysWithValue) / days;
    if (share < 0.5)
        return QColor(0xc6, 0xdb, 0xef);
    if (share < 0.9)
        return QColor(0x6b, 0xae, 0xd6);
    return QColor(0x21, 0x71, 0xb5);
}

// Null stands for no entries. The chart stays without rows until setRows is called again.
void AvailabilityChart::setEntries(const std::vector<InventoryEntry>* entries) {
    m_entries = entries;
    // Over every station, so that the labels keep their width while the filter changes.
    m_widestLabel = 0;
    for (const InventoryEntry& entry : entries ? *entries : std::vector<InventoryEntry>())
        m_widestLabel = std::max(m_widestLabel, fontMetrics().horizontalAdvance(labelOf(entry)));
    m_widestLabel += 4; // eliding asks for a little more than the advance
    // Ticks and rows are indices into the previous entries and mean nothing for the new ones. No
    // tickedChangedSignal goes out for this, and the flag counts stay until setFlagCounts replaces
    // them.
    m_ticked.clear();
    m_rows.clear();
    updateScrollBar();
    viewport()->update();
}

// Each row is an index into the entries, in the order to be shown. The axis is fitted to the years
// these rows have data for.
void AvailabilityChart::setRows(const std::vector<int>& rows) {
    m_rows = rows;
    int first = 0;
    int last = 0;
    for (int index : rows) {
        const Availability& availability = (*m_entries)[size_t(index)].availability;
        if (availability.isEmpty())
            continue;
        // The range is widened to whole years and `last` is exclusive: data from 1990 to 1992 make
        // 36 months.
        const int from = YearMonth(availability.firstYear(), 1).index();
        const int to = YearMonth(availability.lastYear(), 12).index() + 1;
        // first == last means that no station has counted yet. Taking the minimum with the initial
        // 0 would stretch the axis back to month index 0.
        first = first == last ? from : std::min(first, from);
        last = std::max(last, to);
    }
    // The zoom is given up only when the range really changes, so a filter that leaves it alone
    // keeps the visible months. Rows without any data leave the former range in place.
    const bool changed = first != int(m_axis->wholeFirst()) || last != int(m_axis->wholeLast());
    if (first < last && changed) {
        m_axis->setWhole(first, last - first);
        showWhole();
    }
    updateScrollBar();
    viewport()->update();
}

void AvailabilityChart::setTicked(int entry, bool ticked) {
    // insert reports whether the entry was new and erase how many it removed, so setting a state
    // that already holds neither repaints nor signals. A listener may therefore set the same state
    // back without starting a loop.
    if (ticked ? !m_ticked.insert(entry).second : m_ticked.erase(entry) == 0)
        return;
    viewport()->update();
    emit tickedChangedSignal();
}

void AvailabilityChart::showWhole() {
    m_axis->showWhole();
}

void AvailabilityChart::showMonths(double first, double last) {
    m_axis->show(first, last);
}

void AvailabilityChart::zoom(double factor, double anchorX) {
    // The anchor arrives as a viewport x and is passed on as the month at that place.
    m_axis->zoom(factor, monthAt(anchorX));
}

int AvailabilityChart::flagWidth() const {
    return m_flagWidth;
}

// Both lists go by entry index, not by row. Empty counts take the column away: its width becomes 0
// and the time area moves up to the labels.
void AvailabilityChart::setFlagCounts(const std::vector<int>& counts, const QStringList& hovers) {
    m_flagCounts = counts;
    m_flagHovers = hovers;
    // Measured once: every cell's place depends on it.
    m_flagWidth =
        counts.empty()
            ? 0
            : std::max(fontMetrics().horizontalAdvance(translate(CONTEXT, FOLDER_VIEW_FLAGS_COLUMN)),
                       fontMetrics().horizontalAdvance(QStringLiteral("000000"))) +
                  12;
    viewport()->update();
}

QRect AvailabilityChart::flagRect(int row) const {
    if (m_flagCounts.empty())
        return QRect();
    const int top = axisHeight + row * rowHeight - verticalScrollBar()->value();
    // Eight pixels less than the column, which keeps the right-aligned numbers off the first cell.
    return QRect(labelWidth(), top, flagWidth() - 8, rowHeight);
}

QString AvailabilityChart::flagText(int row) const {
    const size_t index = size_t(m_rows[size_t(row)]);
    // An entry beyond the end of the counts gets no text, while a negative count is shown as dots.
    if (index >= m_flagCounts.size())
        return {};
    return m_flagCounts[index] < 0 ? QStringLiteral("...") : QLocale().toString(m_flagCounts[index]);
}

QRect AvailabilityChart::timeArea() const {
    const QRect all = viewport()->rect();
    const int labels = labelWidth() + flagWidth();
    // At least one pixel each way, however small the widget gets, so that the rectangle is never
    // empty. Four pixels stay free at the right.
    return QRect(labels, axisHeight, std::max(1, all.width() - labels - 4),
                 std::max(1, all.height() - axisHeight));
}

bool AvailabilityChart::showsYears() const {
    // 800 pixels for 240 months are 3.3 a month, so cells stand for years; for 200 months they are
    // exactly 4 and cells stay months.
    return timeArea().width() / (m_axis->last() - m_axis->first()) < narrowestMonth;
}

double AvailabilityChart::monthAt(double x) const {
    return m_axis->unitAt(x, timeArea());
}

double AvailabilityChart::xOfMonth(double month) const {
    return m_axis->x(month, timeArea());
}

// Gives -1 over the axis and below the last row, and callers must test for it before indexing
// m_rows. With the bar at 36, y = 50 gives (50 - 22 + 36) / 18 = row 3.
int AvailabilityChart::rowAt(int y) const {
    if (y < axisHeight)
        return -1;
    const int row = (y - axisHeight + verticalScrollBar()->value()) / rowHeight;
    return row < int(m_rows.size()) ? row : -1;
}

QRect AvailabilityChart::tickRect(int row) const {
    const int top = axisHeight + row * rowHeight - verticalScrollBar()->value();
    // Centred in the row: (18 - 12) / 2 leaves 3 pixels above and below.
    return QRect(4, top + (rowHeight - tickSize) / 2, tickSize, tickSize);
}

int AvailabilityChart::labelWidth() const {
    // std::clamp needs its upper bound to be no less than the lower, which a narrow viewport would
    // break without this maximum. At 1000 pixels the bounds are 160 and 400.
    const int widest = std::max(narrowestLabels, int(viewport()->width() * widestLabelsShare));
    // The 14 is the same margin that labelRect takes off again, so an unclamped width leaves
    // exactly m_widestLabel for the text.
    return std::clamp(tickSize + 14 + m_widestLabel, narrowestLabels, widest);
}

QString AvailabilityChart::labelOf(const InventoryEntry& entry) {
    return entry.source.code + (entry.name().isEmpty() ? QString() : QStringLiteral("  ") + entry.name());
}

QString AvailabilityChart::labelText(int row) const {
    return labelOf((*m_entries)[size_t(m_rows[size_t(row)])]);
}

QRect AvailabilityChart::labelRect(int row) const {
    const int top = axisHeight + row * rowHeight - verticalScrollBar()->value();
    // Starts 10 pixels past the tick box's size and ends 4 before the flag column or the cells.
    return QRect(tickSize + 10, top, labelWidth() - tickSize - 14, rowHeight);
}

// The visible part of a cell in viewport pixels, empty when it is scrolled or zoomed out of the
// time area's range. While cells stand for years, `month` is ignored.
QRect AvailabilityChart::cellRect(int row, int year, int month) const {
    const int top = axisHeight + row * rowHeight - verticalScrollBar()->value();
    const bool years = showsYears();
    const double from = YearMonth(year, years ? 1 : month).index();
    const double to = from + (years ? 12 : 1);
    const QRect area = timeArea();
    // Both edges are rounded down from month boundaries, so one cell's right edge is the next
    // one's left, without gap or overlap.
    const int left = int(std::floor(xOfMonth(from)));
    const int right = int(std::floor(xOfMonth(to)));
    const QRect cell = QRect(left, top + 1, std::max(1, right - left), rowHeight - 2);
    return cell.intersects(area) ? cell.intersected(area) : QRect();
}

// Has to run whenever the number of rows or the height changes. 100 rows are 1800 pixels; with 400
// pixels below the axis the bar goes from 0 to 1400, and to 0 alone when all rows fit.
void AvailabilityChart::updateScrollBar() {
    const int content = int(m_rows.size()) * rowHeight;
    const int page = std::max(0, viewport()->height() - axisHeight);
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setRange(0, std::max(0, content - page));
}

void AvailabilityChart::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

void AvailabilityChart::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
    // No station shown, no time axis (it would be one of year 0).
    if (!m_entries || m_rows.empty())
        return;
    const QRect area = timeArea();
    const bool years = showsYears();
    // Rounded outwards, so that months only partly in view at either edge are drawn too.
    const int firstMonth = int(std::floor(m_axis->first()));
    const int lastMonth = int(std::ceil(m_axis->last()));
    // Month indices count from January of year 0, so a twelfth of one is its year.
    const int firstYear = int(std::floor(m_axis->first() / 12));
    const int lastYear = int(std::floor(m_axis->last() / 12));

    // The filter's period behind the cells, and as a band over the axis.
    const QRect period = periodRect();
    QColor shade = palette().highlight().color();
    if (!period.isEmpty()) {
        shade.setAlpha(45);
        painter.fillRect(QRect(period.left(), 0, period.width(), viewport()->height()), shade);
        shade.setAlpha(110);
        painter.fillRect(QRect(period.left(), axisHeight - 5, period.width(), 4), shade);
    }

    if (!m_flagCounts.empty()) {
        const QRect header(labelWidth(), 0, flagWidth() - 8, axisHeight - 2);
        painter.setPen(palette().text().color());
        painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter,
                         fontMetrics().elidedText(translate(CONTEXT, FOLDER_VIEW_FLAGS_COLUMN),
                                                  Qt::ElideRight, header.width()));
    }

    // The axis: years, spaced so that their labels do not touch.
    painter.save();
    // Keeps the year lines out of the labels and flags; it starts at 0 so that the axis strip is
    // included.
    painter.setClipRect(QRect(area.left(), 0, area.width(), viewport()->height()));
    for (const auto& [year, label] : yearLabels()) {
        // yearLabels puts the text 2 pixels right of the year's start; the line goes back onto
        // that start.
        const int x = label.left() - 2;
        painter.setPen(palette().mid().color());
        painter.drawLine(x, axisHeight - 4, x, viewport()->height());
        painter.setPen(palette().text().color());
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, QString::number(year));
    }
    painter.restore();

    const int scroll = verticalScrollBar()->value();
    const int firstRow = scroll / rowHeight;
    // Only rows that reach into the viewport are drawn, so the cost of a repaint does not grow
    // with the number of stations.
    const int lastRow = std::min(int(m_rows.size()) - 1, (scroll + area.height()) / rowHeight);
    for (int row = firstRow; row <= lastRow; ++row) {
        const int index = m_rows[size_t(row)];
        const InventoryEntry& entry = (*m_entries)[size_t(index)];
        const int top = axisHeight + row * rowHeight - scroll;
        // The label: tick box, code, name.
        QStyleOptionButton box;
        box.rect = tickRect(row);
        box.state = QStyle::State_Enabled | (m_ticked.count(index) ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);
        const QRect labelArea = labelRect(row);
        painter.setPen(palette().text().color());
        painter.drawText(labelArea, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(labelText(row), Qt::ElideRight, labelArea.width()));
        if (!m_flagCounts.empty())
            painter.drawText(flagRect(row), Qt::AlignRight | Qt::AlignVCenter, flagText(row));

        const Availability& availability = entry.availability;
        // The row keeps its label and has no cells. Leaving before save() keeps save and restore
        // in pairs.
        if (availability.isEmpty())
            continue;
        painter.save();
        // A month partly in view starts left of the time area and would otherwise run into the
        // flags or labels.
        painter.setClipRect(QRect(area.left(), top, area.width(), rowHeight));
        if (years) {
            // Only years both in view and within the station's data get a cell. A year inside them
            // without values is painted grey, one outside them is left as background.
            for (int year = std::max(firstYear, availability.firstYear());
                 year <= std::min(lastYear, availability.lastYear()); ++year) {
                const int left = int(std::floor(xOfMonth(YearMonth(year, 1).index())));
                const int right = int(std::floor(xOfMonth(YearMonth(year, 12).index() + 1.0)));
                painter.fillRect(QRect(left, top + 1, std::max(1, right - left), rowHeight - 2),
                                 shareColour(availability.daysWithValue(year), daysInYear(year)));
            }
        } else {
            const int from = std::max(firstMonth, YearMonth(availability.firstYear(), 1).index());
            const int to = std::min(lastMonth, YearMonth(availability.lastYear(), 12).index());
            for (int month = from; month <= to; ++month) {
                const YearMonth shown = YearMonth::fromIndex(month);
                const int left = int(std::floor(xOfMonth(month)));
                const int right = int(std::floor(xOfMonth(month + 1.0)));
                // One pixel narrower than the month's place, which sets months apart; year cells
                // have no such gap.
                painter.fillRect(QRect(left, top + 1, std::max(1, right - left - 1), rowHeight - 2),
                                 shareColour(availability.daysWithValue(shown.year(), shown.month()),
                                             shown.firstDay().daysInMonth()));
            }
        }
        painter.restore();
    }
}

// Each labelled year with the rectangle of its text; paintEvent derives the year's line from it.
std::vector<std::pair<int, QRect>> AvailabilityChart::yearLabels() const {
    std::vector<std::pair<int, QRect>> labels;
    const QRect area = timeArea();
    // The axis counts months; a year of them as long in days as the steps count a year.
    const double span = (m_axis->last() - m_axis->first()) * TimeStep{0, 0, 1}.length() / 12;
    const TimeStep step = timeStep(span, area.width(), QFontMetricsF(font()), 12, true);
    const int firstYear = int(std::floor(m_axis->first() / 12));
    const int lastYear = int(std::floor(m_axis->last() / 12));
    // Runs up to a year past the visible end, and the edge test below drops what does not fit. An
    // invalid date also ends the loop.
    for (QDate tick = firstTick(QDate(firstYear, 1, 1), step); tick.isValid() && tick.year() <= lastYear + 1;
         tick = nextTick(tick, step)) {
        const int year = tick.year();
        const int x = int(xOfMonth(YearMonth(year, 1).index()));
        const QRect label(x + 2, 0, fontMetrics().horizontalAdvance(timeLabel(tick, step)), axisHeight - 2);
        // A year whose label either edge would cut goes unlabelled, without its line.
        if (x >= area.left() && label.right() <= area.right())
            labels.push_back({year, label});
    }
    return labels;
}

// A year of 0 leaves that side of the period open, and two zeros mean no period.
void AvailabilityChart::setPeriod(int fromYear, int toYear) {
    if (fromYear == m_periodFrom && toYear == m_periodTo)
        return;
    m_periodFrom = fromYear;
    m_periodTo = toYear;
    viewport()->update();
}

QRect AvailabilityChart::periodRect() const {
    if ((!m_periodFrom && !m_periodTo) || m_rows.empty())
        return QRect();
    const QRect area = timeArea();
    const double from = m_periodFrom ? YearMonth(m_periodFrom, 1).index() : m_axis->wholeFirst();
    // The end is exclusive: 2000 to 2001 runs from January 2000 up to the start of January 2002,
    // 24 months.
    const double to = m_periodTo ? YearMonth(m_periodTo, 12).index() + 1 : m_axis->wholeLast();
    const int left = std::max(area.left(), int(std::floor(xOfMonth(from))));
    // QRect::right() is the last pixel inside, whereas `right` here is one past it, hence the + 1.
    const int right = std::min(area.right() + 1, int(std::floor(xOfMonth(to))));
    return right > left ? QRect(left, area.top(), right - left, area.height()) : QRect();
}

// Picks the text by where the pointer is: the entry's flag hover over the flag column, station,
// time and share over the cells, nothing elsewhere.
void AvailabilityChart::setHover(const QPoint& at) {
    QString text;
    const int row = rowAt(at.y());
    const QRect area = timeArea();
    // The 0 for no row is never used as an index, since each branch tests the row again.
    const size_t flagIndex = row >= 0 ? size_t(m_rows[size_t(row)]) : 0;
    if (row >= 0 && at.x() >= labelWidth() && at.x() < area.left() &&
        flagIndex < size_t(m_flagHovers.size())) {
        text = m_flagHovers[int(flagIndex)];
    } else if (m_entries && row >= 0 && at.x() >= area.left() && at.x() <= area.right()) {
        const InventoryEntry& entry = (*m_entries)[size_t(m_rows[size_t(row)])];
        const YearMonth month = YearMonth::fromIndex(int(std::floor(monthAt(at.x()))));
        const int year = month.year();
        const bool years = showsYears();
        const QDate first = month.firstDay();
        // Has to follow showsYears just as the painting does, so that the text describes the cell
        // under the pointer.
        const int days = years ? daysInYear(year) : first.daysInMonth();
        const int withValue = years ? entry.availability.daysWithValue(year)
                                    : entry.availability.daysWithValue(year, month.month());
        if (first.isValid()) {
            const QString when =
                years ? QString::number(year) : QLocale().toString(first, QStringLiteral("MMMM yyyy"));
            // Rounded to whole percents, so 364 of 365 days reads 100 %; the two counts passed
            // along show the difference.
            const QString share = QLocale().toString(100.0 * withValue / days, 'f', 0) + QStringLiteral(" %");
            const QString station = entry.name().isEmpty()
                                        ? entry.source.code
                                        : entry.source.code + QLatin1Char(' ') + entry.name();
            // One arg call with all the texts replaces the markers in a single pass, so a percent
            // sign and digit in a station's name are left alone.
            text = translate(CONTEXT, FOLDER_VIEW_HOVER)
                       .arg(station, when, share, QString::number(withValue), QString::number(days));
        }
    }
    // Moves arrive in quick succession, so the signal goes out only when the text differs. An
    // empty text tells listeners to clear theirs.
    if (text != m_hoverText) {
        m_hoverText = text;
        emit hoverTextChangedSignal(text);
    }
}

void AvailabilityChart::wheelEvent(QWheelEvent* event) {
    // Over the labels, or when the axis does not take the event, the wheel is left to the base
    // class.
    if (event->position().x() < labelWidth() || !m_axis->wheel(event, timeArea())) {
        QAbstractScrollArea::wheelEvent(event); // scrolls the rows
        return;
    }
    // Zooming changes the month under a pointer that has not moved, and no move event follows to
    // renew the text.
    setHover(event->position().toPoint());
    event->accept();
}

void AvailabilityChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int row = rowAt(event->pos().y());
    // The whole label ticks the station, not just the box. The axis is not told of this press.
    if (row >= 0 && event->pos().x() < labelWidth()) {
        const int index = m_rows[size_t(row)];
        setTicked(index, !m_ticked.count(index));
        return;
    }
    m_axis->press(event, timeArea());
}

void AvailabilityChart::mouseMoveEvent(QMouseEvent* event) {
    // The axis goes first, so that the hover text is read from the months as they are after a
    // drag.
    m_axis->move(event, timeArea());
    setHover(event->pos());
}

void AvailabilityChart::mouseReleaseEvent(QMouseEvent* event) {
    // Anything the axis does not report as a click, such as the end of a drag, must not select a
    // station.
    if (m_axis->release(event) != TimeAxisZoom::Release::Click)
        return;
    const int row = rowAt(event->pos().y());
    const QRect area = timeArea();
    if (row < 0 || event->pos().x() < area.left() || event->pos().x() > area.right())
        return;
    // The month under the pointer, or the whole year where a cell stands for one.
    const YearMonth month = YearMonth::fromIndex(int(std::floor(monthAt(event->pos().x()))));
    const QDate first = showsYears() ? QDate(month.year(), 1, 1) : month.firstDay();
    const QDate last = showsYears() ? QDate(month.year(), 12, 31) : month.lastDay();
    // Sends the entry's index rather than the row, so that it holds whatever the filter shows.
    emit stationClickedSignal(m_rows[size_t(row)], first, last);
}

void AvailabilityChart::mouseDoubleClickEvent(QMouseEvent* event) {
    // Clicks on the labels are for ticking, so the zoom is reset only from the right of them.
    if (event->pos().x() >= labelWidth())
        showWhole();
}

void AvailabilityChart::leaveEvent(QEvent* event) {
    // A point above the axis's end lies in no row, so this clears the hover text, and signals only
    // if there was one.
    setHover(QPoint(-1, -1));
    QAbstractScrollArea::leaveEvent(event);
}
