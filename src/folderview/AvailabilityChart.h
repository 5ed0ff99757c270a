// The folder's stations at a glance: a row per station (a tick box, code and name, the days the quality
// rules flag), time across, a
// cell per month, or per year when zoomed out, coloured by the share of its days with a value. The
// wheel zooms the time axis around the pointer, dragging pans it, hovering tells station, month and
// share; a click on a cell asks for the station's series at that month (or year). The filter's
// period is shaded.
#ifndef ORVALIS_AVAILABILITYCHART_H
#define ORVALIS_AVAILABILITYCHART_H

#include "inventory/FolderInventory.h"
#include "widgets/TimeAxisZoom.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QDate>
#include <QStringList>

#include <set>
#include <vector>

class AvailabilityChart : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit AvailabilityChart(QWidget* parent = nullptr);

    // The stations (not owned: they live as long as the chart shows them) and which of them are
    // shown, in that order. The time axis spans every shown station's years.
    void setEntries(const std::vector<InventoryEntry>* entries);
    void setRows(const std::vector<int>& rows);
    const std::vector<int>& rows() const { return m_rows; }

    // The ticked stations (by index into the entries), for comparing them.
    const std::set<int>& ticked() const { return m_ticked; }
    void setTicked(int entry, bool ticked);

    // Months shown as a count from January of year 0 (year * 12 + month - 1), fractional.
    double firstVisibleMonth() const { return m_axis->first(); }
    double lastVisibleMonth() const { return m_axis->last(); }
    void showMonths(double first, double last);
    void showWhole();
    void zoom(double factor, double anchorX);
    // True when a cell stands for a year rather than a month.
    bool showsYears() const;

    // Where things are, for the window and its tests: the rectangle of a station's cell for that month
    // (or year) in viewport coordinates, empty when it is not in view; the tick box of a row.
    QRect cellRect(int row, int year, int month) const;
    QRect tickRect(int row) const;
    // A row's label (code and name) and where it is drawn; the labels are as wide as the longest of
    // the stations asks, up to a share of the chart's width.
    QString labelText(int row) const;
    QRect labelRect(int row) const;
    // The years labelled on the time axis (a line each) and where their labels stand; a year whose
    // label the chart's edges would cut is left out.
    std::vector<std::pair<int, QRect>> yearLabels() const;
    // The column of flagged days between the labels and the time axis: a count per entry (-1 while
    // not known) and what hovering a row's count tells. Without counts there is no column.
    void setFlagCounts(const std::vector<int>& counts, const QStringList& hovers);
    QRect flagRect(int row) const;
    QString flagText(int row) const;
    // The filter's From and To years (0: the stations' own first or last), shaded in the chart; where
    // the shade is, empty when neither is set or it is out of view.
    void setPeriod(int fromYear, int toYear);
    QRect periodRect() const;
    QString hoverText() const { return m_hoverText; }
    // The colour a share is drawn in, and the legend's classes: their colour and upper bound.
    static QColor shareColour(int daysWithValue, int days);

signals:
    void hoverTextChangedSignal(const QString& text);
    // A click on a cell: the station and the days of the month (or year) clicked.
    void stationClickedSignal(int entry, const QDate& first, const QDate& last);
    void tickedChangedSignal();
    void visibleMonthsChangedSignal();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRect timeArea() const;
    int labelWidth() const;
    int flagWidth() const;
    static QString labelOf(const InventoryEntry& entry);
    double monthAt(double x) const;
    double xOfMonth(double month) const;
    int rowAt(int y) const;
    void setHover(const QPoint& at);
    void updateScrollBar();

    const std::vector<InventoryEntry>* m_entries = nullptr;
    std::vector<int> m_rows;
    std::set<int> m_ticked;
    TimeAxisZoom* m_axis; // the whole is the shown stations' months
    QString m_hoverText;
    int m_widestLabel = 0;
    int m_periodFrom = 0;
    int m_periodTo = 0;
    std::vector<int> m_flagCounts; // by entry
    QStringList m_flagHovers;
    int m_flagWidth = 0;
};

#endif // ORVALIS_AVAILABILITYCHART_H
