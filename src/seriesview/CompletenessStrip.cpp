/*
 * Draws the years as a row of coloured cells, with labels beneath where they fit, and answers
 * tooltips and clicks for the cell under the mouse. setYears replaces the data and asks for a new
 * layout and repaint. Painting, tooltips and clicks all take their geometry from cellRect, so what
 * is drawn and what reacts stay in step.
 */
#include "seriesview/CompletenessStrip.h"

#include "app/SeriesViewKeys.h"
#include "app/Translation.h"

#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {
const int cellHeight = 18;
} // namespace

CompletenessStrip::CompletenessStrip(QWidget* parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(true);
}

void CompletenessStrip::setYears(const std::vector<YearStatistics>& years,
                                 const std::vector<std::optional<double>>& consisted) {
    m_years = years;
    m_consisted = consisted;
    // The size hint depends on the number of years, so the layout has to ask for it again.
    updateGeometry();
    update();
}

QSize CompletenessStrip::sizeHint() const {
    // Fourteen pixels a year, at least 200: 50 years ask for 700.
    return QSize(std::max<int>(200, int(m_years.size()) * 14), cellHeight + fontMetrics().height() + 4);
}

QSize CompletenessStrip::minimumSizeHint() const {
    return QSize(100, sizeHint().height());
}

QRect CompletenessStrip::cellRect(int index) const {
    if (index < 0 || index >= int(m_years.size()))
        return {};
    const double width = double(this->width()) / double(m_years.size());
    // Both edges are rounded from the index, so each cell begins where the one before ends and no
    // rounding error builds up. At 12.5 pixels a year the edges are 0, 12, 25 and 37, giving
    // widths of 12, 13 and 12.
    const int left = int(index * width);
    return QRect(left, 0, int((index + 1) * width) - left, cellHeight);
}

QColor CompletenessStrip::cellColour(int index) const {
    // The index must be valid here, as it is not checked. A year with half its days missing gets
    // hue 1/6, which is 60 degrees, yellow.
    const YearStatistics& year = m_years[size_t(index)];
    // Red through yellow to green: hue 0 to 120 degrees by the share of days with a value.
    return QColor::fromHsvF((1.0 - year.missingShare) / 3.0, 0.7, 0.9);
}

QString CompletenessStrip::cellToolTip(int index) const {
    if (index < 0 || index >= int(m_years.size()))
        return {};
    const YearStatistics& year = m_years[size_t(index)];
    const QLocale locale;
    QString tip =
        translate(series_view::CONTEXT, series_view::SERIES_VIEW_COMPLETENESS_TOOLTIP)
            .arg(QString::number(year.year), locale.toString((1.0 - year.missingShare) * 100, 'f', 1),
                 locale.toString(year.daysWithValue), locale.toString(year.days));
    // Without shares from setYears nothing is said of levels; a share that is present but empty is
    // reported as unknown. A year without values has no share to report.
    if (size_t(index) < m_consisted.size() && year.daysWithValue > 0)
        tip +=
            QStringLiteral(", ") +
            (m_consisted[size_t(index)]
                 ? translate(series_view::CONTEXT, series_view::SERIES_VIEW_COMPLETENESS_CONSISTED)
                       .arg(locale.toString(*m_consisted[size_t(index)] * 100, 'f', 1))
                 : translate(series_view::CONTEXT, series_view::SERIES_VIEW_COMPLETENESS_CONSISTED_UNKNOWN));
    return tip;
}

int CompletenessStrip::cellAt(const QPoint& point) const {
    for (int i = 0; i < int(m_years.size()); ++i) {
        if (cellRect(i).contains(point))
            return i;
    }
    return -1;
}

bool CompletenessStrip::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int cell = cellAt(help->pos());
        // Passing the cell's rectangle lets Qt hide the tooltip once the mouse leaves that cell.
        if (cell >= 0)
            QToolTip::showText(help->globalPos(), cellToolTip(cell), this, cellRect(cell));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void CompletenessStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // A year label under every cell that leaves room for it.
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("0000")) + 8;
    // Starts far enough left for the first cell to pass the overlap test.
    int lastLabelRight = -labelWidth;
    for (int i = 0; i < int(m_years.size()); ++i) {
        const QRect cell = cellRect(i);
        painter.fillRect(cell.adjusted(0, 0, cell.width() > 3 ? -1 : 0, 0), cellColour(i));
        const int year = m_years[size_t(i)].year;
        // Narrow cells are labelled only for the first year and multiples of five, and only clear
        // of the previous label and the right edge. With 14-pixel cells from 1998 and labels 40
        // wide, 2000 at 28 is skipped and 2005 at 98 is drawn.
        if (cell.left() >= lastLabelRight && (year % 5 == 0 || cell.width() >= labelWidth || i == 0) &&
            cell.left() + labelWidth <= width()) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(QRect(cell.left(), cellHeight + 2, labelWidth, metrics.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, QString::number(year));
            lastLabelRight = cell.left() + labelWidth;
        }
    }
}

void CompletenessStrip::mouseReleaseEvent(QMouseEvent* event) {
    const int cell = cellAt(event->pos());
    // The cell under the release decides, and -1 must be ruled out before it is used as an index.
    if (event->button() == Qt::LeftButton && cell >= 0)
        emit yearClickedSignal(m_years[size_t(cell)].year);
}
