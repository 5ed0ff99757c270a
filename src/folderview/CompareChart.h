// Several stations' daily series on one time axis: a line each, broken where days lack a value, told
// apart by colour and, past eight stations, by dashes. Zoom, pan and hover as in the series view; the
// hover names every station's value on the day under the pointer.
#ifndef ORVALIS_COMPARECHART_H
#define ORVALIS_COMPARECHART_H

#include "model/DayValue.h"
#include "model/SeriesKind.h"
#include "widgets/TimeAxisZoom.h"
#include "widgets/ValueTicks.h"

#include <QPen>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <vector>

struct ComparedSeries {
    QString code;
    QString name;
    std::vector<DayValue> values; // ascending, one per day
};

class CompareChart : public QWidget {
    Q_OBJECT

public:
    explicit CompareChart(QWidget* parent = nullptr);

    void setSeries(const std::vector<ComparedSeries>& series, SeriesKind kind);
    const std::vector<ComparedSeries>& series() const { return m_series; }

    // The days shown, as Julian day numbers (fractional).
    double firstVisibleDay() const { return m_axis->first(); }
    double lastVisibleDay() const { return m_axis->last(); }
    void showDays(double first, double last);
    void showWhole();
    void zoom(double factor, double anchorX);
    double viewX(double day) const;
    QRect plotArea() const;

    // The value of station i on a day, NaN when it has none.
    double valueOf(size_t station, int32_t day) const;
    QString hoverText() const { return m_hoverText; }
    // On screen the lines are drawn in two halves at once (on by default); off, in one go, as into a file.
    void setDrawnInParts(bool parts);
    // A station's line: colour-blind-safe colours (Okabe and Ito), then the same dashed.
    static QPen stationPen(size_t station);
    SeriesKind kind() const { return m_kind; }
    // Beside the value axis (the kind and its unit), and above the plot (none on screen: the window's
    // title says it).
    void setValueAxisTitle(const QString& title);
    QString valueAxisTitle() const { return m_valueAxisTitle; }
    void setTitle(const QString& title);
    QString titleText() const { return m_title; }
    QRect titleRect() const;
    // The plot as it stands at the chart's size, without the hover's marks: for a file.
    void drawPlot(QPainter& painter);

signals:
    void hoverTextChangedSignal(const QString& text);
    void visibleDaysChangedSignal();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintPlot(QPainter& painter);
    // The stations' lines within columns [fromColumn, toColumn) of the plot area; reads the chart only,
    // so that two parts can be drawn at once.
    void paintLines(QPainter& painter, const QRect& area, int fromColumn, int toColumn) const;
    void paintHover(QPainter& painter);
    double dayAt(double x) const;
    double y(double value) const;
    void updateValueRange();
    void setHover(double x);
    int legendHeight() const;
    int leftMargin() const;
    QFont titleFont() const;

    std::vector<ComparedSeries> m_series;
    std::vector<std::vector<double>> m_dense; // per station from m_firstDay, NaN without a value
    SeriesKind m_kind = SeriesKind::Rainfall;
    int32_t m_firstDay = 0;
    int32_t m_lastDay = 0;
    bool m_drawnInParts = true;
    TimeAxisZoom* m_axis;
    ValueTicks m_ticks;
    double m_hoverDay = -1;
    QString m_hoverText;
    QPixmap m_plot; // all but the hover's marks, drawn again when the view changes
    bool m_plotStale = true;
    QString m_valueAxisTitle;
    QString m_title;
};

#endif // ORVALIS_COMPARECHART_H
