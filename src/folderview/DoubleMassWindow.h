// A station's double-mass curve against its references (chosen, or the nearest within a distance):
// the cumulative annual values of the station over the cumulative mean of the references', the break
// Pettitt's test finds marked with the slope before and after it, and the test's line; copies and
// exports give orvalis-download doublemass's rows. The stations' years are read on worker threads.
#ifndef ORVALIS_DOUBLEMASSWINDOW_H
#define ORVALIS_DOUBLEMASSWINDOW_H

#include "quality/QualityFiles.h"

#include <QFutureWatcher>
#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>

namespace Ui {
class DoubleMassWindow;
}
namespace QtCharts {
class QChartView;
}

class DoubleMassWindow : public QWidget {
    Q_OBJECT

public:
    // The files of a folder with each one's station (stations[i] of sources[i]: set and place); the
    // station `first` is shown first.
    DoubleMassWindow(const std::vector<SeriesSource>& sources, const std::vector<QualityStation>& stations,
                     const QString& first, QWidget* parent = nullptr);
    ~DoubleMassWindow() override;

    // Until the years under the current choices are read and the curve is shown.
    bool isReading() const { return m_reading.isRunning() || m_pending; }
    QString station() const; // its code
    DoubleMassSettings settings() const;

    const DoubleMassCurve& curve() const { return m_curve; }
    const DoubleMassBreak& test() const { return m_test; }
    // As orvalis-download doublemass --station CODE writes them, and with --breaks.
    QByteArray curveCsv() const;
    QByteArray testCsv() const;
    // The curve's rows; false when the file could not be written.
    bool exportCsv(const QString& path);
    QtCharts::QChartView* chartView() const;
    // What the pointer is on: a year's point, its values and the sums; else a hint.
    QString hoverText() const;

    // As the user last chose them; the command line's defaults where nothing is remembered.
    static DoubleMassSettings remembered();

signals:
    void shownSignal(); // the curve under the current choices is shown

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startReading();
    void onReadingFinished();
    void onChoiceChanged();
    void showCurve();
    void showChart();
    void showTest();
    void remember() const;
    void hoverAt(const QPoint& at);

    std::unique_ptr<Ui::DoubleMassWindow> m_ui;
    std::vector<SeriesSource> m_sources;
    std::vector<QualityStation> m_stations;
    QFutureWatcher<QualityFiles> m_reading;
    std::shared_ptr<std::atomic<bool>> m_stop;
    bool m_pending = true;
    FigureOptions m_readWith;              // the years the stations were read with
    std::vector<DoubleMassStation> m_read; // the readable ones
    std::vector<size_t> m_readIndex;       // of each among the sources
    QStringList m_unreadable;
    DoubleMassCurve m_curve;
    DoubleMassBreak m_test;
};

#endif // ORVALIS_DOUBLEMASSWINDOW_H
