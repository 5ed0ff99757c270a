// The station step: lists the stations matching the filters and lets the user tick the wanted ones.
#ifndef ORVALIS_LISTSTATIONSWIDGET_H
#define ORVALIS_LISTSTATIONSWIDGET_H

#include "download/StationTableModel.h"
#include "model/Record.h"
#include "net/BackgroundWork.h"
#include "net/Failure.h"
#include "net/ResponsePool.h"
#include "net/WebServiceRequester.h"
#include "wizard/WebServiceSetupChildWidget.h"

#include <QStringList>

#include <memory>
#include <vector>

class ListStationsWidget;
class QMovie;
class StationMapPane;
class StationTableModel;
class WebServiceSet;
class WebServiceSetupWidget;

namespace Ui {
class ListStationsWidget;
}

class ListStationsWidgetListener : public WebServiceRequestListener {
public:
    explicit ListStationsWidgetListener(ListStationsWidget* page)
        : m_page(page) {}
    ~ListStationsWidgetListener() override = default;
    void onRequestStarted(WebServiceInfo* info) override;
    void onRequestFinished(WebServiceInfo* info, WebServiceResponse* response) override;

private:
    ListStationsWidget* m_page;
};

class ListStationsWidget : public WebServiceSetupChildWidget {
    Q_OBJECT

public:
    ListStationsWidget(WebServiceSet* set, RecordList* selectedStations, ParameterMap* filterValues,
                       WebServiceSetupWidget* wizard);
    ~ListStationsWidget() override;

    void enterStep() override;
    void leaveStep() override;

    void disableNext();

    // Writes the shown or the ticked stations as CSV or GeoJSON to a file the user chooses.
    void exportStations(bool tickedOnly);

    // The page takes the room the wizard gives it, its wrapped texts inside: asked for a height to
    // its width, it would offer the table's height of every row and the wizard would scroll the page.
    bool hasHeightForWidth() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onTicksChanged();
    void onClickUnselectAll();
    void onClickSelectAll();
    void onClickRetry();

private:
    friend class ListStationsWidgetListener;
    struct StationTable;

    // Called by the listener with an accepted answer: parsed and made into a table off this thread.
    void onStationsAnswered(WebServiceResponse* response);
    void onStationsReceived(const std::shared_ptr<StationTable>& table);
    // The status line names the reason and offers to ask again.
    void showFailure(const Failure& failure);
    void requestStations();
    void clearTable();
    // The ticks and the code and name columns, then the station's details the service may send.
    std::vector<StationTableModel::Column> tableColumns() const;
    // Shows the optional columns the user chose (remembered) that this answer has.
    void applyColumnChoice();
    void showColumnMenu(const QPoint& position);
    // Numbers and short texts as wide as they are, the name as wide as the longest of the first
    // rows; then the name fills what is left.
    void sizeColumns();
    void fitNameColumn();
    int nameColumn() const;
    // The table's width with every shown column whole, scroll bar included.
    int tableContentWidth() const;
    void updateCount();
    // Puts a new model behind the view and lets the old one go on another thread.
    void replaceTable(std::shared_ptr<StationTable> table);
    void showLoadingState();
    void setAllChecked(bool checked);
    void updateNext();

    ParameterMap* m_filterValues;
    RecordList* m_selectedStations;
    WebServiceSet* m_set;
    WebServiceRequester m_requester;
    WebServiceSetupWidget* m_wizard;
    std::unique_ptr<ListStationsWidgetListener> m_listener;
    std::unique_ptr<Ui::ListStationsWidget> m_ui;
    StationTableModel* m_model;
    StationMapPane* m_mapPane;
    int m_nameWidth = 0;      // the name column's width for its contents
    bool m_listShown = false; // the table holds the service's list, not an empty stand-in
    std::unique_ptr<QMovie> m_loadingMovie;
    ResponsePool m_responses;
    BackgroundWork m_work; // last: its destructor waits for parsing that reads the set
};

#endif // ORVALIS_LISTSTATIONSWIDGET_H
