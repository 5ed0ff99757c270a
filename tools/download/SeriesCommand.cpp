#include "SeriesCommand.h"

#include "Output.h"
#include "model/CsvField.h"
#include "model/WebServiceInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSocketNotifier>

#include <csignal>
#include <set>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// SIGINT and SIGTERM reach the event loop through a socket pair: a handler may only write().
int signalSockets[2] = {-1, -1};

void onSignal(int signal) {
    const char number = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &number, 1);
}

QString isoDate(const QDate& date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

// A CSV field: quoted when it holds a separator, a quote or a line end.
} // namespace

SeriesCommand::SeriesCommand(const Options& options, WebServiceOutputInfo* output)
    : m_options(options)
    , m_output(output) {
    DownloadRun::Settings settings;
    settings.retry.retries = options.retries;
    settings.transferTimeout = options.timeoutMilliseconds;
    settings.skipExisting = options.skipExisting;
    m_run.setSettings(settings);
    connect(&m_run, &DownloadRun::stationSettledSignal, this, &SeriesCommand::settled);
    connect(&m_run, &DownloadRun::finishedSignal, this, [this] { report(0); });
}

SeriesCommand::~SeriesCommand() = default;

std::vector<std::string> SeriesCommand::stationCodes() const {
    std::vector<std::string> codes;
    bool stdinRead = false;
    for (const QString& argument : m_options.codes) {
        if (argument != QLatin1String("-")) {
            codes.push_back(argument.toStdString());
            continue;
        }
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

void SeriesCommand::start() {
    if (!QDir().mkpath(m_options.outputFolder)) {
        printError(QStringLiteral("cannot create the folder %1").arg(m_options.outputFolder));
        QCoreApplication::exit(1);
        return;
    }

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) == 0) {
        m_signals = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
        connect(m_signals, &QSocketNotifier::activated, this, [this] {
            char number = 0;
            if (::read(signalSockets[1], &number, 1) == 1)
                interrupted(number);
        });
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
    }

    // The station's record holds its code under the field the output's station parameter is taken
    // from; the month range goes into the output's first and last month fields.
    const auto stationFields = m_output->stationParameters();
    const auto codeField = stationFields.find(m_output->stationParameter());
    const std::vector<WebServiceInputField> monthFields = m_output->inputFields();
    ParameterMap months;
    if (!monthFields.empty()) {
        months[monthFields.front().parameter] = m_options.from.toStdString();
        months[monthFields.back().parameter] = m_options.to.toStdString();
    }
    for (const std::string& code : stationCodes()) {
        Record station;
        if (codeField != stationFields.end())
            station[codeField->second] = code;
        m_run.add(m_output, station, months);
    }
    m_progress = std::make_unique<Progress>(int(m_run.items().size()));
    m_run.start(m_options.outputFolder);
}

void SeriesCommand::settled(int index) {
    const DownloadItem& item = m_run.items()[std::size_t(index)];
    if (item.outcome.kind == StationOutcome::Kind::Saved)
        printLine(stdout, item.outcome.path);
    m_progress->update(m_run.settledCount());
}

void SeriesCommand::interrupted(int signal) {
    if (!m_run.isRunning())
        return;
    m_run.cancel();
    report(signal);
}

void SeriesCommand::report(int interruptedBy) {
    m_progress->finish();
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
            ++noData;
            printLine(stderr, code + QLatin1String(": no data"));
            break;
        case StationOutcome::Kind::Failed:
            ++failed;
            printLine(stderr,
                      code + QLatin1String(": failed: ") + printable(item.outcome.failure.describe()));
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

    int status = written + skipped == int(m_run.items().size()) ? 0 : 1;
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

// One row per station, written beside its place and moved there when whole.
bool SeriesCommand::writeReport() const {
    QString text = QStringLiteral("code,outcome,reason,tries,days,first,last,missing_share\n");
    for (const DownloadItem& item : m_run.items()) {
        const StationOutcome& outcome = item.outcome;
        const bool hasFigures = outcome.kind == StationOutcome::Kind::Saved;
        QStringList fields;
        fields << csvField(QString::fromStdString(item.code))
               << QString::fromLatin1(StationOutcome::kindName(outcome.kind))
               << csvField(QString::fromStdString(outcome.failure.describe()))
               << QString::number(outcome.tries)
               << (hasFigures ? QString::number(outcome.daysWithValue) : QString())
               << (hasFigures ? isoDate(outcome.first) : QString())
               << (hasFigures ? isoDate(outcome.last) : QString())
               << (hasFigures ? QString::number(outcome.missingShare, 'f', 4) : QString());
        text += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    QSaveFile file(m_options.reportFile);
    const QByteArray bytes = text.toUtf8();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
