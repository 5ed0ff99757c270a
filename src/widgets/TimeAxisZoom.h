// The visible part of a chart's time axis (days or months) and the wheel zoom, drag and show-whole that
// move it. The charts forward their mouse events here and repaint on visibleChangedSignal.
#ifndef ORVALIS_TIMEAXISZOOM_H
#define ORVALIS_TIMEAXISZOOM_H

#include <QObject>
#include <QPointF>
#include <QRectF>

class QMouseEvent;
class QWheelEvent;
class QWidget;

class TimeAxisZoom : public QObject {
    Q_OBJECT

public:
    // Never fewer than `fewest` units shown. A drag starts once the pointer moved more than
    // `dragThreshold` pixels (0: at the press), and shows a closed hand on `cursorWidget`.
    TimeAxisZoom(double fewest, int dragThreshold, QWidget* cursorWidget);

    // What there is to show: `units` units from `first`. Shows no other span until asked.
    void setWhole(double first, double units);

    double wholeFirst() const { return m_wholeFirst; }
    double wholeLast() const { return m_wholeFirst + m_wholeUnits; }
    double first() const { return m_first; }
    double last() const { return m_last; }
    // Shows first to last, kept within the whole with a margin and no narrower than the fewest.
    void show(double first, double last);
    void showWhole();
    // Zooms by `factor` (< 1 zooms in) around `anchor`, which stays where it is.
    void zoom(double factor, double anchor);

    // The unit at an x of the plot, and the x of a unit.
    double unitAt(double x, const QRectF& plot) const;
    double x(double unit, const QRectF& plot) const;

    // The mouse: each returns whether it used the event. The wheel zooms around the pointer, a left
    // press in the plot starts a drag that pans the axis.
    bool wheel(QWheelEvent* event, const QRectF& plot);
    bool press(QMouseEvent* event, const QRectF& plot);
    bool move(QMouseEvent* event, const QRectF& plot);
    enum class Release { NotPressed, Click, Drag };
    Release release(QMouseEvent* event);

signals:
    void visibleChangedSignal();

private:
    double m_fewest;
    int m_dragThreshold;
    QWidget* m_cursorWidget;
    double m_wholeFirst = 0;
    double m_wholeUnits = 0;
    double m_first = 0;
    double m_last = 1;
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressAt;
    double m_pressFirst = 0;
};

#endif // ORVALIS_TIMEAXISZOOM_H
