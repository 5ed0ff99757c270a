/*
 * Carries out one series download or folder update inside the Qt event loop and turns its outcomes
 * into messages and an exit status. The start step locks the folder, routes signals into the loop
 * and fills m_run, at once for an update or after the station list has been asked for a series.
 * From then on the run's own signals drive the work: one call as a station settles and one at the
 * end, where the outcomes are counted and the loop is left. The items of m_run are the shared
 * state; they are added before m_progress is made, because it takes their count, and m_progress
 * must exist before anything is reported.
 */
#include "SeriesRun.h"

#include "ListFetch.h"
#include "Output.h"
#include "model/CsvField.h"
#include "model/WebServiceInfo.h"
#include "model/WebServiceSet.h"
#include "model/YearMonth.h"
#include "series/SeriesFileReader.h"
#include "services/WebServiceSetRegistry.h"
#include "update/FolderUpdate.h"
#include "update/RunReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <map>
#include <set>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// SIGINT and SIGTERM reach the event loop through a socket pair: a handler may only write().
int signalSockets[2] = {-1, -1};

// Sends the signal's number as a single byte, which is enough for the two signals installed
// (SIGINT is 2, SIGTERM is 15). The result of write() is dropped, since a handler has no way to
// deal with a failure.
void onSignal(int signal) {
    const char number = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &number, 1);
}

// A CSV field: quoted when it holds a separator, a quote or a line end.
// "CODE: no data" or "CODE: failed: REASON", as series and update both word them, counted.
void printShortfall(const QString& code, const StationOutcome& outcome, int& noData, int& failed) {
    // Everything other than NoData is worded and counted as a failure, so callers may pass only
    // NoData and Failed outcomes. A Pending one passed here would show up as failed.
    if (outcome.kind == StationOutcome::Kind::NoData) {
        ++noData;
        printLine(stderr, code + QLatin1String(": no data"));
    } else {
        ++failed;
        printLine(stderr, code + QLatin1String(": failed: ") + printable(outcome.failure.describe()));
    }
}

} // namespace

int SeriesRun::run(const Options& options) {
    // Declared before series so that it is destroyed after it: series keeps the raw output and
    // station list pointers taken from this registry's set.
    const WebServiceSetRegistry registry;
    const WebServiceSet* set = registry.setOf(options.kind());
    // Takes the first output of the set.
    SeriesRun series(options, set->outputs().begin()->second, set->listInfo());
    // Started from the event loop, so that a run that ends at once can still end it.
    QTimer::singleShot(0, &series, &SeriesRun::start);
    return QCoreApplication::exec();
}

SeriesRun::SeriesRun(const Options& options, WebServiceOutputInfo* output, WebServiceListInfo* stations)
    : m_options(options)
    , m_output(output)
    , m_stations(stations) {
    DownloadRun::Settings settings;
    // The folder's record names the stations and knows their place, as after the program's downloads.
    if (stations) {
        settings.nameField = stations->nameField();
        settings.latitudeField = stations->latitudeField();
        settings.longitudeField = stations->longitudeField();
        settings.altitudeField = stations->altitudeField();
    }
    settings.retry.retries = options.retries;
    settings.transferTimeout = options.timeoutMilliseconds;
    settings.skipExisting = options.skipExisting;
    // The settings go in before any station is added, because addStations() reads them back from
    // m_run to decide which fields of a listed station to keep.
    m_run.setSettings(settings);
    connect(&m_run, &DownloadRun::stationSettledSignal, this, &SeriesRun::settled);
    // The 0 means that no signal stopped the run, so the summary leaves out "not done" and the
    // status comes from the counts alone.
    connect(&m_run, &DownloadRun::finishedSignal, this, [this] { report(0); });
}

// Defined here and not in the header, where FolderUpdate is only declared: the unique_ptr needs
// the complete type to delete it.
SeriesRun::~SeriesRun() = default;

// Keeps the order of the arguments and puts the codes from stdin where the "-" stood: with A - B
// on the command line and the lines C and D on stdin the result is A, C, D, B. Duplicates stay in.
std::vector<std::string> SeriesRun::stationCodes() const {
    std::vector<std::string> codes;
    bool stdinRead = false;
    for (const QString& argument : m_options.codes) {
        if (argument != QLatin1String("-")) {
            codes.push_back(argument.toStdString());
            continue;
        }
        // Stdin can be read to its end only once, so a second "-" adds nothing.
        if (stdinRead)
            continue;
        stdinRead = true;
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly))
            continue;
        // Blank lines and the spaces or CR around a code are what editors and other tools leave.
        for (const QByteArray& line : input.readAll().split('\n')) {
            const QByteArray code = line.trimmed();
            if (!code.isEmpty())
                codes.push_back(code.toStdString());
        }
    }
    return codes;
}

void SeriesRun::start() {
    // An update works on files that are already there, so a missing folder is an error; a series
    // run creates it below. mkpath() also succeeds when the folder exists.
    if (isUpdate() && !QFileInfo(m_options.outputFolder).isDir()) {
        printError(QStringLiteral("no folder %1").arg(m_options.outputFolder));
        QCoreApplication::exit(1);
        return;
    }
    if (!QDir().mkpath(m_options.outputFolder)) {
        printError(QStringLiteral("cannot create the folder %1").arg(m_options.outputFolder));
        QCoreApplication::exit(1);
        return;
    }
    // One run at a time in a folder, and nothing read or written while another holds it. Before the
    // signal handlers: Ctrl-C while waiting ends the process at once. A folder that takes no lock
    // file takes no series file either: its stations fail to be written as they always did.
    auto lock = std::make_unique<FolderLock>(m_options.outputFolder);
    // The option is in seconds and take() gets it times 1000, so 5 becomes 5000. Only Busy ends
    // the run; with any other state it goes on, even if no lock file could be made.
    if (lock->take(m_options.waitSeconds * 1000) == FolderLock::State::Busy) {
        const QString holder =
            lock->holderText(QStringLiteral("process %1"), QStringLiteral("process %1 on %2"));
        printError(QStringLiteral("the folder %1 is locked by another run (%2)")
                       .arg(m_options.outputFolder, holder));
        QCoreApplication::exit(1);
        return;
    }
    // The run owns the lock from here on, so the folder stays held after start() returns and while
    // the requests are answered in the event loop.
    m_run.holdFolderLock(std::move(lock));

    // The handlers are installed only once the socket pair exists, as onSignal() writes into it.
    // If the pair cannot be made, both signals keep the action they had, and the run goes on
    // without a report on interruption.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) == 0) {
        m_signals = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
        connect(m_signals, &QSocketNotifier::activated, this, [this] {
            char number = 0;
            // One byte is one signal, so a second signal that arrives meanwhile stays in the
            // socket and activates the notifier again.
            if (::read(signalSockets[1], &number, 1) == 1)
                interrupted(number);
        });
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        // System calls that a signal interrupts are restarted where the system allows it, so file
        // and network code does not have to handle EINTR for these two signals.
        action.sa_flags = SA_RESTART;
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
    }

    if (isUpdate()) {
        // An update needs no station list. prepareUpdate() hands m_run to FolderUpdate to be
        // filled, so the item count for the progress is taken only afterwards.
        prepareUpdate();
        m_progress = std::make_unique<Progress>(int(m_run.items().size()));
        m_run.start(m_options.outputFolder);
        return;
    }
    if (!m_stations) {
        // A set without a station list goes straight on: each station's record then holds at most
        // its code.
        addStations({}, 0);
        return;
    }
    // One list for every station of the run: its names and places go into the folder's record.
    m_listFetch = new ListFetch(m_options, this);
    // A failed list does not stop the run. The problem is printed and the stations are added with
    // whatever records came.
    m_listFetch->start(m_stations, m_stations->defaultParameters(), QStringLiteral("the station list"),
                       [this](const RecordList& records, const QString& problem) {
                           if (!m_listFetch)
                               return; // stopped by a signal meanwhile
                           if (!problem.isEmpty())
                               printError(
                                   problem +
                                   QStringLiteral("; names and places stay as the folder's record has them"));
                           addStations(records, 0);
                       });
}

void SeriesRun::addStations(const RecordList& list, int interruptedBy) {
    // Not deleted here: this may be its answer's call.
    if (m_listFetch)
        m_listFetch->deleteLater();
    // Null marks the list phase as over. A late answer sees it and does nothing, so the stations
    // are not added twice, and interrupted() then takes its other path.
    m_listFetch = nullptr;
    // The station's record holds its code under the field the output's station parameter is taken
    // from; the month range goes into the output's first and last month fields.
    const auto stationFields = m_output->stationParameters();
    const auto codeField = stationFields.find(m_output->stationParameter());
    const std::vector<WebServiceInputField> monthFields = m_output->inputFields();
    ParameterMap months;
    // The first input field gets the first month and the last one the last month. With a single
    // field both lines write the same key and the last month wins.
    if (!monthFields.empty()) {
        months[monthFields.front().parameter] = m_options.from.text().toStdString();
        months[monthFields.back().parameter] = m_options.to.text().toStdString();
    }
    // The map points into list and does not copy its records, so it is valid only while the
    // caller's list lives, which covers the loop below.
    std::map<std::string, const Record*> listed; // by code; a station listed twice is its first row
    if (codeField != stationFields.end()) {
        for (const Record& record : list) {
            if (const auto code = record.find(codeField->second); code != record.end())
                listed.emplace(code->second, &record);
        }
    }
    // Of a listed station only what the record keeps: a list has a score of fields per station.
    const DownloadRun::Settings& settings = m_run.settings();
    const std::string* kept[] = {&settings.nameField, &settings.latitudeField, &settings.longitudeField,
                                 &settings.altitudeField};
    for (const std::string& code : stationCodes()) {
        Record station;
        // A code that is not in the list is still downloaded; its record then has no name or
        // place.
        if (const auto found = listed.find(code); found != listed.end()) {
            for (const std::string* field : kept) {
                if (const auto value = found->second->find(*field); value != found->second->end())
                    station.insert(*value);
            }
        }
        // Set after the copied fields, so the code as the user gave it wins if one of them has the
        // same name.
        if (codeField != stationFields.end())
            station[codeField->second] = code;
        m_run.add(m_output, station, months, m_options.level);
    }
    // Made even when a signal came first, since report() calls finish() on it. In that case the
    // items were added but never started, so they are counted as not done.
    m_progress = std::make_unique<Progress>(int(m_run.items().size()));
    if (interruptedBy) {
        report(interruptedBy); // stopped before any series was asked for
        return;
    }
    m_run.start(m_options.outputFolder);
}

bool SeriesRun::prepareUpdate() {
    m_update = std::make_unique<FolderUpdate>();
    FolderUpdate::Options options;
    options.to = m_options.to;
    options.reviseMonths = m_options.reviseMonths;
    options.level = m_options.updateLevel;
    options.kindOfUnrecorded = m_options.set;
    m_update->prepare(m_options.outputFolder, options, m_run);
    // An unreadable record is only a warning; the update goes on with what prepare() found.
    if (!m_update->recordProblem().isEmpty())
        printError(QStringLiteral("cannot read %1; it counts as empty").arg(m_update->recordProblem()));
    for (const FolderUpdate::Skipped& skipped : m_update->skipped())
        printLine(stderr,
                  printable(skipped.file.toStdString()) + QLatin1String(": skipped: ") + skipped.reason);
    return true;
}

void SeriesRun::settled(int index) {
    const DownloadItem& item = m_run.items()[std::size_t(index)];
    const StationOutcome& outcome = item.outcome;
    // An update that merged 31 new days and 2 revised ones gives 33 and counts as changed; 0, 0
    // and 0 means that the answer brought nothing new.
    const bool changed = outcome.added + outcome.revised + outcome.removed > 0;
    // Stdout gets only paths, so that other tools can read it: each saved file of a series run,
    // but of an update only the files whose days changed. Messages and counts go to stderr.
    if (outcome.kind == StationOutcome::Kind::Saved && (!isUpdate() || changed))
        printLine(stdout, outcome.path);
    m_progress->update(m_run.settledCount());
}

void SeriesRun::interrupted(int signal) {
    // While the list is being asked for, no station has been added yet. addStations() adds them
    // with an empty list and goes on to the report, so the summary can still count them as not
    // done.
    if (m_listFetch) {
        addStations({}, signal);
        return;
    }
    // A signal that comes when the run is not running is ignored, so a finished run is not
    // reported a second time.
    if (!m_run.isRunning())
        return;
    m_run.cancel();
    report(signal);
}

void SeriesRun::report(int interruptedBy) {
    m_progress->finish();
    if (!m_run.folderRecordProblem().isEmpty())
        printError(QStringLiteral("cannot keep the folder's record: %1").arg(m_run.folderRecordProblem()));
    if (isUpdate()) {
        reportUpdate(interruptedBy);
        return;
    }
    int written = 0;
    int skipped = 0;
    int noData = 0;
    int failed = 0;
    int notDone = 0;
    for (const DownloadItem& item : m_run.items()) {
        const QString code = printable(item.code);
        switch (item.outcome.kind) {
        case StationOutcome::Kind::Saved:
            ++written;
            break;
        case StationOutcome::Kind::Skipped:
            ++skipped;
            break;
        case StationOutcome::Kind::NoData:
        case StationOutcome::Kind::Failed:
            printShortfall(code, item.outcome, noData, failed);
            break;
        case StationOutcome::Kind::Pending:
            ++notDone;
            break;
        }
    }
    QString summary = QStringLiteral("written: %1").arg(written);
    if (m_options.skipExisting)
        summary += QStringLiteral(", skipped: %1").arg(skipped);
    summary += QStringLiteral(", no data: %1, failed: %2").arg(noData).arg(failed);
    if (interruptedBy)
        summary += QStringLiteral(", not done: %1").arg(notDone);
    printLine(stderr, summary);

    // Status 0 needs every item written or skipped: of 10 items, 7 written and 3 skipped give 0,
    // while 9 written and one without data give 1.
    finish(written + skipped == int(m_run.items().size()) ? 0 : 1, interruptedBy);
}

void SeriesRun::reportUpdate(int interruptedBy) {
    int updated = 0;
    int unchanged = 0;
    int noData = 0;
    int failed = 0;
    int notDone = 0;
    for (const DownloadItem& item : m_run.items()) {
        const QString code = printable(item.code);
        const StationOutcome& outcome = item.outcome;
        switch (outcome.kind) {
        case StationOutcome::Kind::Saved:
            // Saved with no day added, revised or removed is shown as unchanged, the same test by
            // which settled() holds back the path.
            if (outcome.added + outcome.revised + outcome.removed == 0) {
                ++unchanged;
                printLine(stderr, code + QLatin1String(": unchanged"));
            } else {
                ++updated;
                printLine(stderr, code + QStringLiteral(": +%1 days, %2 revised, %3 removed")
                                             .arg(outcome.added)
                                             .arg(outcome.revised)
                                             .arg(outcome.removed));
            }
            break;
        case StationOutcome::Kind::NoData:
        case StationOutcome::Kind::Failed:
            printShortfall(code, outcome, noData, failed);
            break;
        case StationOutcome::Kind::Skipped:
        case StationOutcome::Kind::Pending:
            ++notDone;
            break;
        }
    }
    QString summary = QStringLiteral("updated: %1, unchanged: %2, no data: %3, failed: %4")
                          .arg(updated)
                          .arg(unchanged)
                          .arg(noData)
                          .arg(failed);
    // These are files that prepare() left out. They have no item in m_run, so they appear in the
    // summary but do not affect the status.
    if (!m_update->skipped().empty())
        summary += QStringLiteral(", skipped: %1").arg(m_update->skipped().size());
    if (interruptedBy)
        summary += QStringLiteral(", not done: %1").arg(notDone);
    printLine(stderr, summary);
    // Unchanged files count as success, so an update that finds nothing new ends with 0.
    finish(updated + unchanged == int(m_run.items().size()) ? 0 : 1, interruptedBy);
}

// The order sets which status wins: a report that cannot be written turns 0 into 1, and a signal
// then replaces either with 128 plus its number, 130 for SIGINT and 143 for SIGTERM, as shells do.
// The report file is written for an interrupted run too.
void SeriesRun::finish(int status, int interruptedBy) {
    if (!m_options.reportFile.isEmpty() && !writeReport()) {
        printError(QStringLiteral("cannot write the report %1").arg(m_options.reportFile));
        status = 1;
    }
    if (interruptedBy) {
        printError(QStringLiteral("stopped by %1")
                       .arg(interruptedBy == SIGINT ? QStringLiteral("SIGINT") : QStringLiteral("SIGTERM")));
        status = 128 + interruptedBy;
    }
    QCoreApplication::exit(status);
}

bool SeriesRun::writeReport() const {
    // The null pointer tells writeRunReport() that this was a series run, which has no
    // FolderUpdate.
    return writeRunReport(m_options.reportFile, m_run.items(), isUpdate() ? m_update.get() : nullptr);
}
