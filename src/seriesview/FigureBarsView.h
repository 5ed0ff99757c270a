// Bars over time, one per month or year: a complete period solid, an incomplete one pale and
// hatched. Painted by the view itself, since a century of months is more bars than Qt Charts' bar
// series draws quickly.
#ifndef ORVALIS_FIGUREBARSVIEW_H
#define ORVALIS_FIGUREBARSVIEW_H

#include <QtCharts/QChartView>

#include <vector>

namespace QtCharts {
class QCategoryAxis;
class QLineSeries;
class QValueAxis;
} // namespace QtCharts

struct FigureBar {
    double from = 0; // in years, such as 2019.75 for the 1st of October 2019
    double to = 0;
    double value = 0;
    bool complete = true;
};

class FigureBarsView : public QtCharts::QChartView {
    Q_OBJECT

public:
    explicit FigureBarsView(QWidget* parent = nullptr);

    void setBars(std::vector<FigureBar> bars, const QString& valueTitle);
    const std::vector<FigureBar>& bars() const { return m_bars; }
    // The value axis's title as drawn: broken into lines where one line is longer than the plot is high.
    QString valueAxisTitle() const;
    // Where a bar's middle is drawn, in the view's coordinates (for tests and hovering).
    QPointF barTop(size_t index) const;

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    void updateValueAxis();
    void updateTimeAxis();

    QtCharts::QCategoryAxis* m_timeAxis; // labelled with whole years, written as years ("2019", not "2,019")
    QtCharts::QValueAxis* m_valueAxis;
    QtCharts::QLineSeries* m_frame; // invisible: spans the axes for mapping values to the plot
    std::vector<FigureBar> m_bars;
    QString m_valueTitle; // plain text
    double m_low = 0;
    double m_high = 1;
    double m_first = 0; // the bars' first and last year, fractional
    double m_last = 1;
};

// The day (a Julian day number) as a fractional year for the time axis.
double yearPosition(int64_t julianDay);

#endif // ORVALIS_FIGUREBARSVIEW_H
