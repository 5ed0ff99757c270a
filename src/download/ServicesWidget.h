// The services step: chooses the outputs, the months and the folder, then downloads every series
// and shows what became of each station.
#ifndef ORVALIS_SERVICESWIDGET_H
#define ORVALIS_SERVICESWIDGET_H

#include "model/Record.h"
#include "wizard/WebServiceSetupChildWidget.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class DownloadResultsModel;
class DownloadRun;
class QModelIndex;
class QSortFilterProxyModel;
class UserSettings;
class WebServiceOutputInfo;
class WebServiceSet;
class WebServiceSetupWidget;
class WsOutputWidget;

namespace Ui {
class ServicesWidget;
}

class ServicesWidget : public WebServiceSetupChildWidget {
    Q_OBJECT

public:
    ServicesWidget(WebServiceSet* set, RecordList* selectedStations, WebServiceSetupWidget* wizard);
    ~ServicesWidget() override;

    void enterStep() override;
    void leaveStep() override;

signals:
    // A saved row of the results list was double-clicked (or Enter pressed on it): the file and
    // the output it holds a series of.
    void seriesViewRequestedSignal(const QString& path, WebServiceOutputInfo* output);

private slots:
    void onServiceSelected(WebServiceOutputInfo& ws_output_info);
    void onServiceUnselected(WebServiceOutputInfo& ws_output_info);
    void onClickSelectPathButton();
    void onFolderEdited();
    void onDatesChanged();
    void onClickRequestButton();
    void onClickRetryButton();
    void onClickOpenFolderButton();
    void onToggleResults(bool shown);
    void onResultActivated(const QModelIndex& index);
    void onStationSettled(int index);
    void onRunProgressed(int settled, int total);
    void onRunFinished();

private:
    // The constructor's parts: the form's texts, one box per output with its remembered months,
    // the results list, and the controls' connections.
    void translateForm();
    void buildOutputBoxes(const UserSettings& settings);
    void buildResultsList();
    void connectControls();
    std::unique_ptr<DownloadRun> newRun() const;
    // Shows the run's stations as waiting and sends them.
    void startRun(std::unique_ptr<DownloadRun> run);
    void setOutputsEnabled(bool enabled);
    // The outputs, months and folder can be changed only outside a run, and while no file was written.
    void setInputsEnabled(bool enabled);
    // At least one output ticked, and each ticked one with its months in order.
    bool canRequest() const;
    // Says at once why the folder cannot take the files, or hides the message; true when it can.
    bool checkFolder(const QString& folder);
    // Back to the waiting state: no run, no results, nothing counted.
    void showWaiting();
    // The codes of the ticked stations, in order.
    std::vector<std::string> stationCodes() const;
    // Makes the window tall enough for the page as it is (results list open, a message shown), as far
    // as the screen allows.
    void growWindowToFit();

    std::map<int32_t, WsOutputWidget*> m_outputWidgets;
    std::set<int32_t> m_selectedOutputs;
    WebServiceSet* m_set;
    RecordList* m_selectedStations;
    WebServiceSetupWidget* m_wizard;
    std::unique_ptr<Ui::ServicesWidget> m_ui;
    bool m_anyFileWritten = false;          // by the runs whose rows the results list shows
    double m_progress = 0.0;                // of the current run, in percent
    std::string m_nameField;                // of the station records, shown in the results list
    std::string m_codeField;                // of the station records, the outputs' station parameter
    std::vector<std::string> m_runStations; // the stations of the last run, to tell a new choice
    DownloadResultsModel* m_results;
    QSortFilterProxyModel* m_resultsProxy;
    // The current or last run; kept until the next one, since it must not go inside its own signals.
    std::unique_ptr<DownloadRun> m_run;
};

#endif // ORVALIS_SERVICESWIDGET_H
