// "series": one request per station, six on the wire at a time; answers are read and written on
// worker threads while the next ones are on the wire.
#ifndef ORVALIS_DOWNLOAD_SERIESDOWNLOAD_H
#define ORVALIS_DOWNLOAD_SERIESDOWNLOAD_H

#include "CommandLine.h"
#include "Progress.h"

#include <QObject>
#include <QThreadPool>

#include <memory>
#include <string>
#include <vector>

class RetryingRequester;
class WebServiceOutputInfo;
struct WebServiceResponse;

class SeriesDownload : public QObject {
public:
    SeriesDownload(const Options& options, WebServiceOutputInfo* output, RetryingRequester& requester);
    ~SeriesDownload() override;

    // Reads the codes, sends the requests and, when every station is settled, reports and ends the
    // event loop with the exit status.
    void start();

private:
    enum class Result { Pending, Written, NoData, Failed };
    struct Station {
        std::string code;
        Result result = Result::Pending;
        QString detail; // the file written, or why not
    };
    struct Outcome {
        Result result;
        QString detail;
    };

    static Outcome readAndWrite(const WebServiceOutputInfo* output, const std::string& body,
                                const QString& folder, const std::string& code);
    std::vector<std::string> stationCodes() const;
    void sendMore();
    void answered(size_t index, WebServiceResponse& response);
    void settle(size_t index, const Outcome& outcome);
    void report();

    Options m_options;
    WebServiceOutputInfo* m_output;
    RetryingRequester& m_requester;
    std::vector<Station> m_stations;
    size_t m_settled = 0;
    size_t m_nextToSend = 0;
    int m_inFlight = 0;       // handed to the requester, not answered yet
    qint64 m_unreadBytes = 0; // answers waiting for a worker or being read
    std::unique_ptr<Progress> m_progress;
    QThreadPool m_workers; // last member: waits for running jobs before the rest goes
};

#endif // ORVALIS_DOWNLOAD_SERIESDOWNLOAD_H
