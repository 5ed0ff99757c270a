// The station step's map beside its table: made from the map's plugin the first time it is shown,
// or, where there is none, a message above the table that says why. The window widens for the map
// and narrows again when it goes; where the user leaves the divider is remembered.
#ifndef ORVALIS_STATIONMAPPANE_H
#define ORVALIS_STATIONMAPPANE_H

#include <QObject>

#include <functional>

class QLabel;
class QSplitter;
class QTableView;
class QWidget;
class StationMap;
class StationTableModel;

class StationMapPane : public QObject {
    Q_OBJECT

public:
    // The table stands first in the splitter; the map comes after it. tableWidth gives the table's
    // width with every shown column whole.
    StationMapPane(QWidget* page, QSplitter* splitter, QTableView* table, QLabel* message,
                   std::function<int()> tableWidth);
    ~StationMapPane() override;

    // Shows or hides the map. False when there is no map to show, which the message then says.
    bool show(bool shown);
    // The table's new model, which the map then draws and ticks.
    void setModel(StationTableModel* model);
    // A table beside the map that is too narrow for its names widens, unless the user set its width.
    void fitTable();
    // Widens the window for a map just shown, once the page is laid out with it.
    void growWindow();

private:
    void showUnavailable(bool installed, const QString& failure);
    // Divides the splitter's room: the table as wide as asked where the map keeps a usable width.
    void split(int tableWidth);
    // The row's station in the middle of the table, selected.
    void showRow(int row);

    QWidget* m_page;
    QSplitter* m_splitter;
    QTableView* m_table;
    QLabel* m_message;
    std::function<int()> m_tableWidth;
    StationTableModel* m_model = nullptr;
    StationMap* m_stationMap = nullptr; // from the map's plugin
    QWidget* m_map = nullptr;           // its widget
    int m_growth = 0;                   // how much wider the window became for the map
    int m_tableWidthBefore = 0;         // the table's width before the map came
    int m_movedTableWidth = 0;          // where the user left the divider, to be remembered
};

#endif // ORVALIS_STATIONMAPPANE_H
