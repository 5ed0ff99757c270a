// The series view's figures: monthly and annual bars and tables, the annual maxima, for flow the
// duration curve and the 7-day low flows, and the Frequency page. Each table is copied or exported
// as the CSV that `orvalis-download stats` (or `frequency`) writes for the file. The year's first
// month is remembered.
#ifndef ORVALIS_SERIESFIGURESWIDGET_H
#define ORVALIS_SERIESFIGURESWIDGET_H

#include "figures/SeriesFigures.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class FrequencyPage;
class QStandardItemModel;
class QTableView;

namespace Ui {
class SeriesFiguresWidget;
}

namespace QtCharts {
class QChart;
}

class SeriesFiguresWidget : public QWidget {
    Q_OBJECT

public:
    explicit SeriesFiguresWidget(QWidget* parent = nullptr);
    ~SeriesFiguresWidget() override;

    // Figures of the values of the file at `path` (kept by the caller while the widget shows them).
    void setSeries(const QString& path, const QString& code, const std::vector<DayValue>* values,
                   SeriesKind kind);
    void setYearStartMonth(int month);
    int yearStartMonth() const { return m_options.yearStartMonth; }

    // The figure of the tab shown, and its CSV as `orvalis-download stats` writes it.
    FigureKind currentFigure() const;
    void showFigure(FigureKind figure);
    // The Frequency page: whether it is the tab shown; showing it.
    bool frequencyShown() const;
    void showFrequency();
    FrequencyPage* frequencyPage() const { return m_frequency; }
    QByteArray figureCsv(FigureKind figure) const;
    // False when the file could not be written.
    bool exportFigure(FigureKind figure, const QString& path) const;

    const std::vector<PeriodFigures>& months() const { return m_months; }
    const std::vector<PeriodFigures>& years() const { return m_years; }
    const DurationCurve& durationTable() const { return m_duration; }
    // The duration curve's chart, with its marks Q50, Q90 and Q95.
    QtCharts::QChart* durationChart() const;

signals:
    void statusSignal(const QString& text);

private slots:
    void onYearStartChanged(int index);
    void onClickCopyButton();
    void onClickExportButton();
    void showCurrentFigure();

private:
    void compute();
    void showPeriods(FigureKind figure, const std::vector<PeriodFigures>& periods);
    void showDuration();
    QTableView* tableOf(FigureKind figure) const;
    void setTableModel(FigureKind figure, QStandardItemModel* model);

    std::unique_ptr<Ui::SeriesFiguresWidget> m_ui;
    FrequencyPage* m_frequency;    // a tab of m_ui->m_tabs
    std::array<bool, 5> m_shown{}; // by FigureKind: its table and plot are filled
    QString m_folder;              // where exports are offered
    QString m_code;
    const std::vector<DayValue>* m_values = nullptr;
    SeriesKind m_kind = SeriesKind::Rainfall;
    FigureOptions m_options;
    std::vector<PeriodFigures> m_months;
    std::vector<PeriodFigures> m_years;
    DurationCurve m_duration;
    DurationCurve m_durationPlot; // finely spaced, for the curve
};

#endif // ORVALIS_SERIESFIGURESWIDGET_H
