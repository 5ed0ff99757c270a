// One cell per year, coloured from red (no day with a value) to green (every day); the figures in
// the cell's tooltip. A click on a cell asks for that year.
#ifndef ORVALIS_COMPLETENESSSTRIP_H
#define ORVALIS_COMPLETENESSSTRIP_H

#include "series/SeriesStatistics.h"

#include <QWidget>

#include <optional>
#include <vector>

class CompletenessStrip : public QWidget {
    Q_OBJECT

public:
    explicit CompletenessStrip(QWidget* parent = nullptr);

    // With the years' consisted shares when the file's levels are known (one per year), said in
    // the tooltips too.
    void setYears(const std::vector<YearStatistics>& years,
                  const std::vector<std::optional<double>>& consisted = {});
    int yearCount() const { return int(m_years.size()); }
    // The cell of a year in the widget (empty when the year is not shown), and its tooltip.
    QRect cellRect(int index) const;
    QString cellToolTip(int index) const;
    QColor cellColour(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void yearClickedSignal(int year);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int cellAt(const QPoint& point) const;

    std::vector<YearStatistics> m_years;
    std::vector<std::optional<double>> m_consisted;
};

#endif // ORVALIS_COMPLETENESSSTRIP_H
