// The series view's Frequency page: the annual maxima or N-day minima at their Weibull plotting
// positions i/(n + 1) on a probability axis (the Gumbel reduced variate; mirrored for minima, the
// rarest low flows to the right) marked with return periods, the curves of the distributions ticked
// (the closest fit first), the bootstrap band of one of them, and the table of quantiles with their
// intervals. Its CSV is the one `orvalis-download frequency ... --ci 0.9` writes for the file.
#ifndef ORVALIS_FREQUENCYPAGE_H
#define ORVALIS_FREQUENCYPAGE_H

#include "frequency/FrequencyAnalysis.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class FrequencyPage;
}

namespace QtCharts {
class QChart;
}

class QListWidgetItem;

class FrequencyPage : public QWidget {
    Q_OBJECT

public:
    explicit FrequencyPage(QWidget* parent = nullptr);
    ~FrequencyPage() override;

    // The values stay the caller's while the page shows them. Computed when next drawn.
    void setSeries(const QString& code, const std::vector<DayValue>* values, SeriesKind kind);
    void setYearStartMonth(int month);
    // Maxima, or minima of `days` days (flow only).
    void setAnnualSeries(FrequencySeries series, int days = 7);
    // Computes and draws what changed since it was last drawn.
    void draw();

    const FrequencyOptions& options() const { return m_options; }
    const FrequencyResult& result() const { return m_result; }
    // The distribution whose band is drawn, if any.
    std::optional<Distribution> bandDistribution() const;
    void setBandDistribution(std::optional<Distribution> distribution);
    void setDistributionTicked(Distribution distribution, bool ticked);
    // The distributions drawn, in the legend's order (the list under the chart).
    std::vector<Distribution> drawnDistributions() const;
    QtCharts::QChart* chart() const;
    // The band's limits at the grid's non-exceedance probabilities.
    const Interval& band() const { return m_band; }
    const std::vector<double>& bandProbabilities() const { return m_grid; }

    // The command line's rows for the file, header first.
    QByteArray csv() const;
    // "CODE-frequency-maxima.csv"
    QString exportName() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onSeriesChanged();
    void onBandChanged();
    void onDistributionTicked();

private:
    void compute();
    void fillDistributions();
    void fillTable();
    void showBandSign();
    void fitLegend();
    void drawChart();
    // The probability axis's position of a non-exceedance probability.
    double axisPosition(double nonExceedance) const;
    double nonExceedanceAt(double position) const;

    std::unique_ptr<Ui::FrequencyPage> m_ui;
    QString m_code;
    const std::vector<DayValue>* m_values = nullptr;
    SeriesKind m_kind = SeriesKind::Rainfall;
    FrequencyOptions m_options;
    FrequencyResult m_result;
    bool m_stale = true;
    std::vector<double> m_grid; // non-exceedance probabilities of the curves and the band
    Interval m_band;
    std::optional<Distribution> m_bandOf;
    std::vector<Distribution> m_ticked;
    bool m_filling = false;              // the lists are being filled: their signals are not the user's
    QListWidgetItem* m_points = nullptr; // the legend's sign of the annual values, and of the band
    QListWidgetItem* m_bandSign = nullptr;
};

#endif // ORVALIS_FREQUENCYPAGE_H
