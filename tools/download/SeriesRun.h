// "series": reads the station codes, runs the download and reports every station on stderr.
// "update": the same run over the files a folder's record names, merging the answers into them.
#ifndef ORVALIS_DOWNLOAD_SERIESRUN_H
#define ORVALIS_DOWNLOAD_SERIESRUN_H

#include "Command.h"
#include "Progress.h"
#include "model/YearMonth.h"
#include "run/DownloadRun.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class FolderUpdate;
class ListFetch;
class QSocketNotifier;
class WebServiceListInfo;
class WebServiceOutputInfo;

class SeriesRun : public QObject {
public:
    struct Options : CommonOptions {
        bool update = false;
        YearMonth from; // series
        YearMonth to;   // update: invalid for the current month
        QString outputFolder;
        QStringList codes;                           // series: as given; "-" stands for the codes on stdin
        bool skipExisting = false;                   // series: stations whose file exists are not asked for
        QString reportFile;                          // a CSV of every station's outcome
        int reviseMonths = 12;                       // update: months before a file's last month asked again
        int waitSeconds = 0;                         // for another run to let go of the folder
        LevelChoice level = LevelChoice::SetDefault; // series: the rows the series are made of
        UpdateLevel updateLevel;
    };

    // Runs it in the event loop; the exit status.
    static int run(const Options& options);

    // output: the series output asked for; unused by update, which takes each file's from the record.
    // stations: the set's station list, asked once by series for the names and places it records.
    SeriesRun(const Options& options, WebServiceOutputInfo* output, WebServiceListInfo* stations);
    ~SeriesRun() override;

    // Sends the requests; when every station is settled, or SIGINT or SIGTERM stops the run, reports
    // and ends the event loop with the exit status.
    void start();

private:
    std::vector<std::string> stationCodes() const;
    // Adds a download of every code given, each with its record from the station list when it is
    // there; starts the run unless a signal came first.
    void addStations(const RecordList& list, int interruptedBy);
    bool prepareUpdate();
    void settled(int index);
    void reportUpdate(int interruptedBy);
    // Writes the report if asked and ends the event loop with the status (or the signal's).
    void finish(int status, int interruptedBy);
    void interrupted(int signal);
    void report(int interruptedBy);
    bool writeReport() const;
    bool isUpdate() const { return m_options.update; }

    Options m_options;
    WebServiceOutputInfo* m_output;
    WebServiceListInfo* m_stations;
    ListFetch* m_listFetch = nullptr; // a child, while the station list is asked for
    DownloadRun m_run;
    std::unique_ptr<Progress> m_progress;
    std::unique_ptr<FolderUpdate> m_update;
    QSocketNotifier* m_signals = nullptr;
};

#endif // ORVALIS_DOWNLOAD_SERIESRUN_H
