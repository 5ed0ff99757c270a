// The plot of one daily series: rainfall as bars, flow as a line, missing days as shaded gaps.
// The wheel zooms the time axis around the pointer, dragging pans, hovering tells date and value.
// With the days' levels known, a band under the time axis shows each day's level.
#ifndef ORVALIS_SERIESCHARTVIEW_H
#define ORVALIS_SERIESCHARTVIEW_H

#include "model/SeriesLevel.h"
#include "quality/QualityRules.h"
#include "series/SeriesFormat.h"
#include "series/SeriesStatistics.h"
#include "widgets/TimeAxisZoom.h"

#include <QColor>
#include <QtCharts/QChartView>

#include <optional>
#include <vector>

namespace QtCharts {
class QCategoryAxis;
class QValueAxis;
} // namespace QtCharts

class SeriesPlotItem;
struct PlotColumn;

class SeriesChartView : public QtCharts::QChartView {
    Q_OBJECT

public:
    explicit SeriesChartView(QWidget* parent = nullptr);
    ~SeriesChartView() override;

    // Shows the values (ascending, one per day) as the whole series, zoomed out.
    void setSeries(const std::vector<DayValue>& values, SeriesKind kind);
    void setValueAxisTitle(const QString& title);
    // The level of each day from the first of the values on (0: not known), drawn as a band under
    // the time axis; none, no band. setSeries takes the band away.
    void setDayLevels(std::vector<DayLevel> levels);
    bool hasLevels() const { return !m_levels.empty(); }
    DayLevel levelOf(int64_t day) const;
    // Where the band is drawn in the view (empty without one), and the colour of a level in it.
    QRectF levelBandRect() const;
    static QColor levelColour(DayLevel level);

    // The flagged days, by day; each day marked on the plot in the colour of its first rule.
    // setSeries takes them away.
    void setDayFlags(std::vector<DayFlag> flags);
    const std::vector<DayFlag>& dayFlags() const { return m_flags; }
    static QColor ruleColour(QualityRule rule);
    // Where the mark of a flagged day is drawn in the view, when it is within the days shown.
    std::optional<QPointF> flagMarkAt(int32_t day) const;

    // The days shown, as Julian day numbers (fractional: the view need not end on a day).
    double firstVisibleDay() const { return m_axis->first(); }
    double lastVisibleDay() const { return m_axis->last(); }
    void showDays(double first, double last);
    void showWholeSeries();
    // Zooms by `factor` (< 1 zooms in) around the day at `anchorX` in the view.
    void zoom(double factor, double anchorX);

    // The day under a point of the view, and the point where a day's middle is drawn.
    double dayAt(double viewX) const;
    double viewX(double day) const;
    QRectF plotArea() const;

    // The first and last day of the values (last < first when there are none).
    int64_t firstDay() const { return m_firstDay; }
    int64_t lastDay() const { return m_firstDay + int64_t(m_values.size()) - 1; }
    // The value of a day, or NaN when it has none.
    double valueOf(int64_t day) const;
    // The text the hover shows for the day under the pointer ("" outside the plot).
    QString hoverText() const { return m_hoverText; }
    // The day the hover marker stands on (NaN when none): under the pointer, or where a pixel holds
    // several days, the day of their maximum.
    double hoverDay() const;
    // The days of the plot's column under the pointer (a pixel's or a day's), last < first when none.
    int64_t hoverFirstDay() const { return m_hoverFirst; }
    int64_t hoverLastDay() const { return m_hoverLast; }

signals:
    void hoverTextChangedSignal(const QString& text);
    // After every paint of the plot, for the time to the first frame.
    void paintedSignal();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateAxes();
    void setHover(double viewX);
    QString columnHoverText(const PlotColumn& column) const;
    // "day: value", or that the day has none (value NaN).
    QString dayHoverText(int64_t day, double value) const;

    QtCharts::QCategoryAxis* m_timeAxis;
    QtCharts::QValueAxis* m_valueAxis;
    SeriesPlotItem* m_plot;
    int32_t m_firstDay = 0; // of the values; m_values[i] is day m_firstDay + i, NaN when missing
    std::vector<double> m_values;
    std::vector<DayLevel> m_levels; // as m_values, or empty
    std::vector<DayFlag> m_flags;
    int64_t m_hoverFirst = 0;
    int64_t m_hoverLast = -1;
    SeriesKind m_kind = SeriesKind::Rainfall;
    TimeAxisZoom* m_axis;
    QString m_hoverText;
};

#endif // ORVALIS_SERIESCHARTVIEW_H
