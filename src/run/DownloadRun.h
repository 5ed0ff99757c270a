// One download of series files: a list of stations for one or more outputs, a month range and a
// folder. The services step and orvalis-download both run their downloads through it.
#ifndef ORVALIS_DOWNLOADRUN_H
#define ORVALIS_DOWNLOADRUN_H

#include "model/DayValue.h"
#include "model/Record.h"
#include "model/SeriesLevel.h"
#include "net/Failure.h"
#include "net/RetryPolicy.h"
#include "net/WebServiceRequester.h"
#include "run/FolderLock.h"
#include "run/FolderRecord.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class WebServiceOutputInfo;

// What became of one station and output.
struct StationOutcome {
    enum class Kind { Pending, Saved, NoData, Failed, Skipped };

    Kind kind = Kind::Pending;
    QString path; // saved, or skipped because it was there already
    // Of the requested days; of the whole file after a merge.
    int daysWithValue = 0;
    QDate first; // first and last day with a value
    QDate last;
    // The share of days without a value (0 to 1), none after today: of the requested days; after a
    // merge, of the file's days from its first to the last requested one.
    double missingShare = 0.0;
    Failure failure; // failed
    int tries = 0;   // requests sent
    // Merged into an existing file: days new to it, days whose value changed, days no longer served.
    int added = 0;
    int revised = 0;
    int removed = 0;

    // "saved", "no data", "failed", "skipped"; for reports and logs.
    static const char* kindName(Kind kind);
};

// One station of one output, as asked for.
struct DownloadItem {
    WebServiceOutputInfo* output = nullptr;
    std::string code; // the value of the output's station parameter: names the file
    Record station;   // the station record it came from
    ParameterMap parameters;
    LevelChoice level = LevelChoice::SetDefault; // the rows its series is made of
    QDate periodFirst;                           // the requested days
    QDate periodLast;
    StationOutcome outcome;
};

class DownloadRun : public QObject {
    Q_OBJECT

public:
    struct Settings {
        RetryPolicy retry;
        int transferTimeout = WebServiceRequester::defaultTransferTimeout(); // ms
        bool skipExisting = false; // a station whose file exists is not asked for
        // When set, an answer's days are merged into the station's file by this, on a worker,
        // instead of replacing it: (series, the level of each day or none, file path, requested
        // days, outcome so far) to outcome.
        using Merge =
            std::function<StationOutcome(const std::vector<DayValue>&, const std::vector<DayLevel>&,
                                         const QString&, const QDate&, const QDate&, StationOutcome)>;
        Merge merge;
        std::string nameField; // the station record's field that names it in the folder's record
        // The station record's fields of its place, kept in the folder's record for maps and NetCDF.
        std::string latitudeField;
        std::string longitudeField;
        std::string altitudeField;
    };

    explicit DownloadRun(QObject* parent = nullptr);
    ~DownloadRun() override;

    void setSettings(const Settings& settings) { m_settings = settings; }
    const Settings& settings() const { return m_settings; }

    // Adds a request of the output for the station: the output's station parameters are taken from
    // the record's fields, the rest (the months) from the map. False, and nothing added, when the
    // record lacks a field or the (output, code) pair is in the run already. The series is made of
    // the rows of the levels chosen.
    bool add(WebServiceOutputInfo* output, const Record& station, const ParameterMap& parameters,
             LevelChoice level = LevelChoice::SetDefault);

    // The folder's lock, held by the run until it has ended and noted its files in the folder's record.
    void holdFolderLock(std::unique_ptr<FolderLock> lock) { m_lock = std::move(lock); }
    // Sends everything added into the folder. Outcomes are reported through stationSettledSignal, on the
    // thread that called start; finishedSignal follows the last one (at once for an empty run).
    void start(const QString& folder);
    // Stops sending and forgets what is on the wire; a file being written is either completed or not
    // left at all. Stations not settled stay Pending; no signal follows.
    void cancel();

    bool isRunning() const { return m_running; }
    bool wasCancelled() const { return m_cancelled; }
    const std::vector<DownloadItem>& items() const { return m_items; }
    int settledCount() const { return m_settled; }
    QString folder() const { return m_folder; }
    // Why the folder's record could not be read or written at the end of the run; empty if it was.
    QString folderRecordProblem() const { return m_recordProblem; }

    // The requested days of an output's month fields ("MM/yyyy" from the first to the last field).
    static std::pair<QDate, QDate> requestedPeriod(const WebServiceOutputInfo* output,
                                                   const ParameterMap& parameters);

signals:
    void stationSettledSignal(int index);
    void progressedSignal(int settled, int total);
    void finishedSignal();

private:
    class Listener;
    struct Result;

    void sendMore();
    void send(int index);
    void answered(int index, WebServiceResponse* response);
    void readAndWrite(int index, std::string body);
    void settle(int index, StationOutcome outcome);
    // A file this run saved, as the folder's record will note it.
    struct SavedFile {
        QString file;
        FolderRecordEntry entry;
    };
    std::vector<SavedFile> savedFiles() const;
    // Notes the saved files in the folder's record (end of the run, or cancel); on any thread.
    // Returns why the record could not be read or written, or nothing.
    static QString recordFolder(const QString& folder, const std::vector<SavedFile>& files, bool merged);

    Settings m_settings;
    std::vector<DownloadItem> m_items;
    std::set<std::pair<WebServiceOutputInfo*, std::string>> m_keys;
    QString m_folder;
    QString m_recordProblem;
    bool m_running = false;
    bool m_cancelled = false;
    int m_settled = 0;
    std::size_t m_nextToSend = 0;
    std::vector<int> m_retryQueue; // items whose pause is over, sent before new ones
    int m_inFlight = 0;            // requests on the wire
    int m_waiting = 0;             // retries waiting for their pause
    qint64 m_unreadBytes = 0;      // answers handed to a worker and not yet read
    int m_answersInWork = 0;       // answers handed to a worker and not yet settled
    std::map<WebServiceResponse*, int> m_responses;
    std::unique_ptr<Listener> m_listener;
    std::unique_ptr<WebServiceRequester> m_requester;
    std::shared_ptr<std::atomic<bool>> m_stop; // seen by the workers
    std::unique_ptr<FolderLock> m_lock;        // goes after the workers, which may still write
    QThreadPool m_workers;                     // last: waits for running jobs before the rest goes
};

#endif // ORVALIS_DOWNLOADRUN_H
