// "series": reads the station codes, runs the download and reports every station on stderr.
#ifndef ORVALIS_DOWNLOAD_SERIESCOMMAND_H
#define ORVALIS_DOWNLOAD_SERIESCOMMAND_H

#include "CommandLine.h"
#include "Progress.h"
#include "download/DownloadRun.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;
class WebServiceOutputInfo;

class SeriesCommand : public QObject {
public:
    SeriesCommand(const Options& options, WebServiceOutputInfo* output);
    ~SeriesCommand() override;

    // Sends the requests; when every station is settled, or SIGINT or SIGTERM stops the run, reports
    // and ends the event loop with the exit status.
    void start();

private:
    std::vector<std::string> stationCodes() const;
    void settled(int index);
    void interrupted(int signal);
    void report(int interruptedBy);
    bool writeReport() const;

    Options m_options;
    WebServiceOutputInfo* m_output;
    DownloadRun m_run;
    std::unique_ptr<Progress> m_progress;
    QSocketNotifier* m_signals = nullptr;
};

#endif // ORVALIS_DOWNLOAD_SERIESCOMMAND_H
