/*
 * Keeps one visible range, m_first to m_last, and maps it to and from pixels with x() and
 * unitAt(). The wheel, a drag and showWhole() change the range through show(), which clamps it and
 * emits the signal when it really moved. A drag runs through press(), move() and release(),
 * sharing m_pressed and m_dragging. Call setWhole() first, as show() clamps against its values.
 */
#include "widgets/TimeAxisZoom.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

TimeAxisZoom::TimeAxisZoom(double fewest, int dragThreshold, QWidget* cursorWidget)
    : QObject(cursorWidget)
    , m_fewest(fewest)
    , m_dragThreshold(dragThreshold)
    , m_cursorWidget(cursorWidget) {}

void TimeAxisZoom::setWhole(double first, double units) {
    m_wholeFirst = first;
    m_wholeUnits = units;
}

void TimeAxisZoom::showWhole() {
    const double units = std::max(m_wholeUnits, m_fewest);
    // Half a percent on either side adds up to the factor 1.01 in show(), so the clamp there lets
    // this range through.
    const double margin = units * 0.005;
    show(m_wholeFirst - margin, m_wholeFirst + units + margin);
}

void TimeAxisZoom::show(double first, double last) {
    // Within the whole and a little around it.
    const double whole = std::max(m_wholeUnits, m_fewest) * 1.01;
    const double span = std::clamp(last - first, m_fewest, whole);
    const double middle = m_wholeFirst + m_wholeUnits / 2;
    // With a whole of 0 to 100 the limits are -0.5 and 100.5: asking for 90 to 110 keeps the span
    // of 20 and shifts it to 80.5 to 100.5.
    first = std::clamp(first, middle - whole / 2, middle + whole / 2 - span);
    if (first == m_first && first + span == m_last)
        return;
    m_first = first;
    m_last = first + span;
    emit visibleChangedSignal();
}

void TimeAxisZoom::zoom(double factor, double anchor) {
    show(anchor - (anchor - m_first) * factor, anchor + (m_last - anchor) * factor);
}

double TimeAxisZoom::unitAt(double x, const QRectF& plot) const {
    return m_first + (x - plot.left()) / plot.width() * (m_last - m_first);
}

double TimeAxisZoom::x(double unit, const QRectF& plot) const {
    return plot.left() + (unit - m_first) / (m_last - m_first) * plot.width();
}

bool TimeAxisZoom::wheel(QWheelEvent* event, const QRectF& plot) {
    // A usual wheel notch is 120, so one notch forward shows 0.8 of the span and one back 1.25 of
    // it.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0)
        return false;
    zoom(std::pow(0.8, steps), unitAt(event->position().x(), plot));
    return true;
}

bool TimeAxisZoom::press(QMouseEvent* event, const QRectF& plot) {
    m_pressed = event->button() == Qt::LeftButton && plot.contains(event->localPos());
    if (!m_pressed)
        return false;
    m_dragging = m_dragThreshold == 0;
    m_pressAt = event->localPos();
    m_pressFirst = m_first;
    if (m_dragging)
        m_cursorWidget->setCursor(Qt::ClosedHandCursor);
    return true;
}

bool TimeAxisZoom::move(QMouseEvent* event, const QRectF& plot) {
    if (!m_pressed)
        return false;
    if (!m_dragging) {
        if ((event->localPos() - m_pressAt).manhattanLength() <= m_dragThreshold)
            return false;
        m_dragging = true;
        m_cursorWidget->setCursor(Qt::ClosedHandCursor);
    }
    const double span = m_last - m_first;
    // Counted from the press, not from the previous move, so clamped moves at the edge add up to
    // no drift.
    const double first = m_pressFirst - (event->localPos().x() - m_pressAt.x()) / plot.width() * span;
    show(first, first + span);
    return true;
}

TimeAxisZoom::Release TimeAxisZoom::release(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed)
        return Release::NotPressed;
    m_pressed = false;
    if (!m_dragging)
        return Release::Click;
    m_dragging = false;
    m_cursorWidget->unsetCursor();
    return Release::Drag;
}
