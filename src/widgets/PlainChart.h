// The program's charts of figures: a chart without the rounded frame, numbers as the locale writes
// them, the legend below, drawn smooth.
#ifndef ORVALIS_PLAINCHART_H
#define ORVALIS_PLAINCHART_H

namespace QtCharts {
class QChart;
class QChartView;
} // namespace QtCharts

// Gives the view such a chart (the one it made is deleted) and returns it.
QtCharts::QChart* setPlainChart(QtCharts::QChartView* view);

#endif // ORVALIS_PLAINCHART_H
