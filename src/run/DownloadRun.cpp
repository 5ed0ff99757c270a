#include "run/DownloadRun.h"

#include "model/WebServiceInfo.h"
#include "model/YearMonth.h"
#include "net/Answer.h"
#include "net/BackgroundWork.h"
#include "run/FolderRecord.h"
#include "series/SeriesFileWriter.h"
#include "series/SeriesLevels.h"
#include "series/SeriesStatistics.h"
#include "services/ServiceAddress.h"
#include "stations/StationSearch.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <new>

namespace {

// Answers handed to the workers and not yet read. Near a fast service answers arrive faster than
// they are read: sending waits while they pass this, so a run of any length holds a bounded number.
constexpr qint64 unreadBudget = qint64(16) * 1024 * 1024;

// What a worker needs of an item to read its answer and write its file.
struct AnswerJob {
    // Borrowed from the item: the output must outlive the job.
    const WebServiceOutputInfo* output;
    LevelChoice level;
    std::string code;
    QString folder;
    QDate first; // the requested days, if known
    QDate last;
    StationOutcome outcome;
    DownloadRun::Settings::Merge merge;

    // Copies on the run's thread, so that a worker does not reach into the item list while settle
    // changes it.
    static AnswerJob of(const DownloadItem& item, const QString& folder,
                        const DownloadRun::Settings::Merge& merge) {
        return {item.output,      item.level,      item.code,    folder,
                item.periodFirst, item.periodLast, item.outcome, merge};
    }
};

// The days with a value inside the requested period, and the share of that period up to today
// without one: days still to come cannot have a value yet.
void countDays(const std::vector<DayValue>& days, const QDate& first, const QDate& last,
               StationOutcome& result) {
    const SeriesStatistics counted = seriesStatistics(days, SeriesKind::Rainfall, first, last);
    result.daysWithValue = counted.daysWithValue;
    result.first = counted.firstWithValue;
    result.last = counted.lastWithValue;
    if (!first.isValid())
        return;
    // For a period of 1 to 31 March with today the 10th and 8 valued days so far, the share is 1 -
    // 8 / 10 = 0.2 rather than 1 - 8 / 31. A period that ends by today keeps the share already
    // counted, and one that starts after today has nothing missing yet.
    const QDate end = std::min(last, QDate::currentDate());
    if (end == last) {
        result.missingShare = counted.missingShare;
    } else if (end < first) {
        result.missingShare = 0.0;
    } else {
        const auto from = int32_t(first.toJulianDay());
        const auto to = int32_t(end.toJulianDay());
        const auto valued = std::count_if(days.begin(), days.end(),
                                          [&](const DayValue& d) { return d.day >= from && d.day <= to; });
        // Both ends belong to the period, hence the + 1; it also keeps the divisor at 1 or more,
        // as end is not before first here.
        result.missingShare = 1.0 - double(valued) / double(to - from + 1);
    }
}

// Reads the answer, builds its series and writes its file. Never throws: a worker's exception
// would end the program.
StationOutcome writeAnswer(const AnswerJob& job, std::string body, const std::atomic<bool>& stop) {
    // Starts from the item's outcome so that the number of tries survives into the result.
    StationOutcome result = job.outcome;
    try {
        SeriesAnswer answer = readSeriesAnswer(job.output, body, job.level);
        // Swapping with a temporary gives the buffer back at once, where clear() may keep its
        // capacity. The text is not needed after parsing, and several workers may hold large
        // answers at the same time.
        std::string().swap(body);
        if (!answer.readable()) {
            result.kind = StationOutcome::Kind::Failed;
            result.failure = answer.failure;
            return result;
        }
        // A readable answer without days is a result of its own, not a failure: no file is written
        // and an existing one is left alone.
        if (answer.days.empty()) {
            result.kind = StationOutcome::Kind::NoData;
            return result;
        }
        countDays(answer.days, job.first, job.last, result);
        // The last look at the flag before the disk is touched. Pending tells the callback in
        // readAndWrite to drop the result; past this point the write runs to its end.
        if (stop) {
            result.kind = StationOutcome::Kind::Pending;
            return result;
        }
        const QString path = seriesFilePath(job.folder, job.code);
        // The levels are recorded for a chosen level only: the sets' default rows leave the folder
        // as it always was.
        if (job.level == LevelChoice::SetDefault)
            answer.levels.clear();
        // The merge does its own writing and decides the whole outcome. What it throws is caught
        // below like any other error here.
        if (job.merge)
            return job.merge(answer.days, answer.levels, path, job.first, job.last, result);
        QString reason;
        // Built once because the file and its levels record must be given the very same bytes.
        const QByteArray content = seriesFileContent(answer.days);
        if (!path.isEmpty() && writeSeriesBytes(path, content, &reason)) {
            result.kind = StationOutcome::Kind::Saved;
            result.path = path;
            // Beside the file, never instead of it: a record that is not written leaves the levels
            // unknown, as an earlier record no longer matches the file.
            if (answer.levels.size() == answer.days.size())
                writeSeriesLevels(path, content, SeriesLevels::ofDays(answer.days, answer.levels));
            else
                QFile::remove(seriesLevelsPath(path));
        } else {
            result.kind = StationOutcome::Kind::Failed;
            result.failure = Failure::cannotWrite(path.toStdString(), reason.toStdString());
        }
    } catch (const std::bad_alloc&) {
        // Must stand before the general handler, which would otherwise report a lack of memory as
        // an unreadable answer.
        result.kind = StationOutcome::Kind::Failed;
        result.failure = Failure::of(FailureCause::TooLarge);
    } catch (...) {
        result.kind = StationOutcome::Kind::Failed;
        result.failure = Failure::of(FailureCause::Unreadable);
    }
    return result;
}

} // namespace

const char* StationOutcome::kindName(Kind kind) {
    switch (kind) {
    case Kind::Pending:
        return "pending";
    case Kind::Saved:
        return "saved";
    case Kind::NoData:
        return "no data";
    case Kind::Failed:
        return "failed";
    case Kind::Skipped:
        return "skipped";
    }
    return "";
}

// Leads a finished response back to its item. The requester knows only the response pointer, so
// m_responses maps it to the item's index; a response not found there is ignored.
class DownloadRun::Listener : public WebServiceRequestListener {
public:
    explicit Listener(DownloadRun* run)
        : m_run(run) {}
    void onRequestStarted(WebServiceInfo*) override {}
    void onRequestFinished(WebServiceInfo*, WebServiceResponse* response) override {
        const auto found = m_run->m_responses.find(response);
        if (found == m_run->m_responses.end())
            return;
        const int index = found->second;
        // The entry goes before answered runs, because answered takes ownership of the response. A
        // slot called from there may cancel the run, and cancel deletes whatever the map still
        // holds.
        m_run->m_responses.erase(found);
        m_run->answered(index, response);
    }

private:
    DownloadRun* m_run;
};

// The stop flag is shared by pointer: each job keeps its own reference to it.
DownloadRun::DownloadRun(QObject* parent)
    : QObject(parent)
    , m_listener(std::make_unique<Listener>(this))
    , m_stop(std::make_shared<std::atomic<bool>>(false)) {
    // Parsing and writing only; more threads than cores would only share them.
    m_workers.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
}

// Cancelling first lets queued jobs return early; waiting then ensures that no job still uses this
// object to post its result. Results already posted are discarded by Qt along with the object.
DownloadRun::~DownloadRun() {
    cancel();
    m_workers.waitForDone();
}

// Takes the first input field as the start month and the last as the end month: "03/2024" and
// "05/2024" give 1 March to 31 May 2024. An output with a single field uses it for both. Without
// fields, with a month that cannot be read or with the end before the start, both dates are
// invalid.
std::pair<QDate, QDate> DownloadRun::requestedPeriod(const WebServiceOutputInfo* output,
                                                     const ParameterMap& parameters) {
    const std::vector<WebServiceInputField> fields = output->inputFields();
    if (fields.empty())
        return {};
    std::string first;
    std::string last;
    findValue(parameters, fields.front().parameter, first);
    findValue(parameters, fields.back().parameter, last);
    const YearMonth start = YearMonth::fromText(first);
    const YearMonth end = YearMonth::fromText(last);
    if (!start.isValid() || !end.isValid() || end < start)
        return {};
    return {start.firstDay(), end.lastDay()};
}

// Values from the station's record replace those of the same name in the map. The key is entered
// only after all fields were found, so a refused station does not block a later, complete one. An
// item's position in the list is its identity throughout the run.
bool DownloadRun::add(WebServiceOutputInfo* output, const Record& station, const ParameterMap& parameters,
                      LevelChoice level) {
    DownloadItem item;
    item.output = output;
    item.level = level;
    item.station = station;
    item.parameters = parameters;
    for (const auto& [name, field] : output->stationParameters()) {
        std::string value;
        if (!findValue(station, field, value))
            return false;
        item.parameters[name] = value;
    }
    findValue(item.parameters, output->stationParameter(), item.code);
    // A station ticked or named twice is still one file.
    if (!m_keys.emplace(output, item.code).second)
        return false;
    std::tie(item.periodFirst, item.periodLast) = requestedPeriod(output, item.parameters);
    m_items.push_back(std::move(item));
    return true;
}

void DownloadRun::start(const QString& folder) {
    if (m_running)
        return;
    m_folder = folder;
    m_running = true;
    m_requester = std::make_unique<WebServiceRequester>();
    m_requester->setTransferTimeout(m_settings.transferTimeout);

    // Settles what needs no request before anything is sent. These settle calls emit their signals
    // while start is still running, so slots must be ready for that.
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        DownloadItem& item = m_items[index];
        if (!isUsableStationCode(item.code) || item.output->requestKind() != RequestKind::HttpGet) {
            // The values follow the order of StationOutcome's members, so a member inserted there
            // before the last one listed shifts them. Tries is 0, as nothing was sent.
            settle(int(index), {StationOutcome::Kind::Failed,
                                {},
                                0,
                                {},
                                {},
                                0.0,
                                Failure::of(FailureCause::UnusableCode),
                                0});
        } else if (m_settings.skipExisting) {
            const QString path = seriesFilePath(folder, item.code);
            // Only a regular file counts as existing; a folder of that name does not.
            if (QFileInfo(path).isFile()) {
                StationOutcome skipped;
                skipped.kind = StationOutcome::Kind::Skipped;
                skipped.path = path;
                settle(int(index), skipped);
            }
        }
        // Either the last item was just settled, and finishedSignal follows once the record is
        // written, or a slot has cancelled the run. Nothing may be sent in both cases.
        if (!m_running)
            return;
    }
    // With no items settle is never called, so the end has to be reported here.
    if (m_items.empty()) {
        m_running = false;
        m_lock.reset();
        emit finishedSignal();
        return;
    }
    sendMore();
}

void DownloadRun::cancel() {
    if (!m_running) {
        m_lock.reset(); // of a run that never started
        return;
    }
    // Cleared before anything else, so that retry timers and worker results arriving later find
    // the run ended and change no outcome.
    m_running = false;
    m_cancelled = true;
    *m_stop = true;
    if (m_requester)
        m_requester->cancelAll();
    // The requester has let go of them and will not answer.
    for (const auto& entry : m_responses)
        delete entry.first;
    // The pointers were just deleted; a late callback must not find them here.
    m_responses.clear();
    m_recordProblem = recordFolder(m_folder, savedFiles(), bool(m_settings.merge));
    // A file a worker is still writing keeps the folder until it is done.
    if (m_answersInWork == 0)
        m_lock.reset();
}

// Six requests on the wire as long as the answers not yet read stay within the budget; retries whose
// pause is over go before stations not asked yet.
void DownloadRun::sendMore() {
    // The budget is checked before sending, so it is a threshold and not a hard limit: with 15 MiB
    // unread another request still goes out, and the answers then on the wire may carry the sum
    // past 16 MiB. Sending resumes when a worker's result lowers the sum, which is why that
    // callback calls sendMore too.
    while (m_running && m_inFlight < WebServiceRequester::MaxParallelRequests &&
           m_unreadBytes < unreadBudget) {
        int index = -1;
        if (!m_retryQueue.empty()) {
            index = m_retryQueue.front();
            m_retryQueue.erase(m_retryQueue.begin());
        } else {
            // Passes over items that start has settled already. The position only moves forward,
            // so each item gets its first request once; repeats come through the retry queue.
            while (m_nextToSend < m_items.size() &&
                   m_items[m_nextToSend].outcome.kind != StationOutcome::Kind::Pending)
                ++m_nextToSend;
            if (m_nextToSend == m_items.size())
                return;
            index = int(m_nextToSend++);
        }
        send(index);
    }
}

// Ownership of the response lies with m_responses while the request is on the wire. It passes to
// answered with the reply, or is ended by cancel.
void DownloadRun::send(int index) {
    DownloadItem& item = m_items[std::size_t(index)];
    auto response = std::make_unique<WebServiceResponse>();
    response->label = item.code;
    // Counted before sending, so the retry policy sees 1 when the first request fails.
    ++item.outcome.tries;
    ++m_inFlight;
    WebServiceResponse* raw = response.release();
    // Entered before the request is made, as the listener ignores a response it cannot find.
    m_responses.emplace(raw, index);
    // A refused request brings no callback: the entry, the response and the place on the wire are
    // all given back here, and the item is settled without a retry.
    if (!m_requester->request(item.output, raw, m_listener.get(), &item.parameters)) {
        m_responses.erase(raw);
        delete raw;
        --m_inFlight;
        StationOutcome failed = item.outcome;
        failed.kind = StationOutcome::Kind::Failed;
        failed.failure = Failure::of(FailureCause::UnusableCode);
        settle(index, failed);
    }
}

void DownloadRun::answered(int index, WebServiceResponse* raw) {
    // Owns the response from here on, so each way out of the method frees it.
    const std::unique_ptr<WebServiceResponse> response(raw);
    --m_inFlight;
    DownloadItem& item = m_items[std::size_t(index)];
    const Failure reason = replyFailure(*response);
    if (reason.failed()) {
        if (m_settings.retry.shouldRetry(reason, item.outcome.tries)) {
            ++m_waiting;
            // The item stays Pending during the pause and holds no place on the wire, so other
            // stations go on meanwhile. With this as context the timer does not fire after the run
            // is destroyed.
            QTimer::singleShot(m_settings.retry.pause(item.outcome.tries, reason), this, [this, index] {
                --m_waiting;
                if (!m_running)
                    return;
                m_retryQueue.push_back(index);
                sendMore();
            });
        } else {
            StationOutcome failed = item.outcome;
            failed.kind = StationOutcome::Kind::Failed;
            failed.failure = reason;
            settle(index, failed);
        }
        sendMore();
        return;
    }
    readAndWrite(index, std::move(response->body));
    sendMore();
}

// Parsing, building the series and writing go to a worker; the result comes back as an event.
void DownloadRun::readAndWrite(int index, std::string body) {
    const DownloadItem& item = m_items[std::size_t(index)];
    // Noted before the body is moved into the job; the callback must subtract exactly what was
    // added here.
    const qint64 size = qint64(body.size());
    m_unreadBytes += size;
    ++m_answersInWork;
    m_workers.start([this, index, size, body = std::move(body),
                     item = AnswerJob::of(item, m_folder, m_settings.merge), stop = m_stop]() mutable {
        lowerWorkerPriority();
        // A job that starts after a cancel skips the parsing and returns the outcome unchanged,
        // still Pending.
        const StationOutcome result = *stop ? item.outcome : writeAnswer(item, std::move(body), *stop);
        // Queued to the run's thread, which is why the counters and the items need no mutex.
        QMetaObject::invokeMethod(
            this,
            [this, index, size, result] {
                m_unreadBytes -= size;
                // After a cancel the last job to report releases the folder, since cancel leaves
                // the lock in place while answers are in work.
                if (--m_answersInWork == 0 && m_cancelled)
                    m_lock.reset();
                if (m_running && result.kind != StationOutcome::Kind::Pending)
                    settle(index, result);
                sendMore();
            },
            Qt::QueuedConnection);
    });
}

// Must be called once per item: the run ends when the count of calls reaches the number of items.
// Runs on the run's thread.
void DownloadRun::settle(int index, StationOutcome outcome) {
    m_items[std::size_t(index)].outcome = std::move(outcome);
    ++m_settled;
    const bool last = m_settled == int(m_items.size());
    // Cleared before the signals, so a slot told of the last station already sees the run as not
    // running, although the lock is held until the record is written.
    if (last)
        m_running = false;
    emit stationSettledSignal(index);
    emit progressedSignal(m_settled, int(m_items.size()));
    if (!last)
        return;
    // The record is read and written on a worker: for thousands of stations, with its sync to disk,
    // it would hold the window past a frame. The run ends once it is written.
    m_workers.start([this, folder = m_folder, files = savedFiles(), merged = bool(m_settings.merge)] {
        lowerWorkerPriority();
        const QString problem = recordFolder(folder, files, merged);
        QMetaObject::invokeMethod(
            this,
            [this, problem] {
                // The problem is stored and the lock released before the signal, so a slot can
                // read the one and take the folder again.
                m_recordProblem = problem;
                m_lock.reset();
                emit finishedSignal();
            },
            Qt::QueuedConnection);
    });
}

std::vector<DownloadRun::SavedFile> DownloadRun::savedFiles() const {
    std::vector<SavedFile> files;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const DownloadItem& item : m_items) {
        const std::optional<SeriesKind> kind = item.output->seriesKind();
        if (item.outcome.kind != StationOutcome::Kind::Saved || !kind)
            continue;
        const SeriesKindInfo& info = seriesKindInfo(*kind);
        SavedFile saved;
        saved.file = QFileInfo(item.outcome.path).fileName();
        saved.entry.kind = kind;
        saved.entry.output = QString::fromLatin1(info.operation);
        saved.entry.code = QString::fromStdString(item.code);
        saved.entry.level = item.level;
        std::string name;
        if (!m_settings.nameField.empty() && findValue(item.station, m_settings.nameField, name))
            saved.entry.name = QString::fromStdString(name);
        double latitude = 0;
        double longitude = 0;
        if (!m_settings.latitudeField.empty() &&
            stationPlace(item.station, m_settings.latitudeField, m_settings.longitudeField, latitude,
                         longitude)) {
            saved.entry.latitude = latitude;
            saved.entry.longitude = longitude;
        }
        if (double altitude = 0; !m_settings.altitudeField.empty() &&
                                 stationAltitude(item.station, m_settings.altitudeField, altitude))
            saved.entry.altitude = altitude;
        saved.entry.service = QString::fromStdString(serviceBaseAddress());
        saved.entry.written = now;
        saved.entry.from = YearMonth::of(item.periodFirst);
        saved.entry.to = YearMonth::of(item.periodLast);
        files.push_back(std::move(saved));
    }
    return files;
}

QString DownloadRun::recordFolder(const QString& folder, const std::vector<SavedFile>& files, bool merged) {
    if (files.empty())
        return {};
    QString problem;
    try {
        FolderRecord record = FolderRecord::read(folder, &problem);
        for (const SavedFile& saved : files) {
            FolderRecordEntry entry = saved.entry;
            const auto known = record.entries().find(saved.file);
            if (known != record.entries().end()) {
                // A merge adds to what the file held: its months reach back as far as they did.
                if (merged && known->second.from.isValid() && known->second.from < entry.from)
                    entry.from = known->second.from;
                // What the run did not learn of the station (its list not had, or not naming it)
                // stays as the record knew it.
                if (entry.name.isEmpty())
                    entry.name = known->second.name;
                if (!entry.latitude || !entry.longitude) {
                    entry.latitude = known->second.latitude;
                    entry.longitude = known->second.longitude;
                }
                if (!entry.altitude)
                    entry.altitude = known->second.altitude;
            }
            record.set(saved.file, entry);
        }
        QString unwritten;
        if (!record.write(folder, &unwritten))
            problem = unwritten;
    } catch (const std::bad_alloc&) {
        problem = FolderRecord::pathIn(folder) + QStringLiteral(": out of memory");
    }
    return problem;
}
