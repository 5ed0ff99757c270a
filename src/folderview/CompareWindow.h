// Two to twelve stations' series in one plot on a shared time axis, with their legend; the plot
// exported as PNG or SVG, the shown days as a wide CSV (a date column, a column per station, as
// orvalis-download table writes).
#ifndef ORVALIS_COMPAREWINDOW_H
#define ORVALIS_COMPAREWINDOW_H

#include "inventory/FolderInventory.h"
#include "model/SeriesKind.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class CompareWindow;
}
class CompareChart;

class CompareWindow : public QWidget {
    Q_OBJECT

public:
    // Reads the entries' files at once, on the thread pool; a file that cannot be read any more is
    // named in the window and left out.
    CompareWindow(const std::vector<const InventoryEntry*>& entries, SeriesKind kind,
                  QWidget* parent = nullptr);
    ~CompareWindow() override;

    CompareChart* chart() const;
    // PNG, or SVG when the name ends in ".svg", at the size chosen in the window, the days shown with a
    // title naming the stations and the days; false when the file could not be written.
    bool exportPlot(const QString& path);
    QSize exportSize() const;
    // The days shown, from the first to the last visible day with a value in any station.
    bool exportTable(const QString& path);

private:
    void onClickExportPlot();
    void onClickExportTable();
    void showSaved(bool saved, const QString& path);
    // The first and last day shown, as Julian day numbers.
    std::pair<int32_t, int32_t> shownDays() const;

    std::unique_ptr<Ui::CompareWindow> m_ui;
    std::vector<SeriesFile> m_files; // with the values' texts, for the table
};

#endif // ORVALIS_COMPAREWINDOW_H
