/*
 * Builds a chart with the common look and puts it into a view in place of the view's own.
 */
#include "widgets/PlainChart.h"

#include <QLocale>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>

#include <memory>

QtCharts::QChart* setPlainChart(QtCharts::QChartView* view) {
    auto* chart = new QtCharts::QChart;
    chart->setMargins(QMargins(4, 8, 12, 4));
    chart->setBackgroundRoundness(0);
    chart->setLocale(QLocale());
    chart->setLocalizeNumbers(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // setChart hands the previous chart to the caller, so it is fetched first and deleted on
    // return.
    const std::unique_ptr<QtCharts::QChart> madeByView(view->chart());
    view->setChart(chart);
    view->setRenderHint(QPainter::Antialiasing, true);
    return chart;
}
