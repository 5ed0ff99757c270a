/*
 * Fetches the series of many stations, writes each to a file and ends the event loop with the exit
 * status. start() lists the stations and sendMore() sends requests; answered() passes each good
 * answer to a worker thread, which parses and writes it and queues the outcome back. settle()
 * records an outcome and either sends more or, after the last station, calls report(). The workers
 * touch none of the counters, so these need no lock. start() has to run inside the event loop,
 * since exit() has no effect before it.
 */
#include "SeriesDownload.h"

#include "Answer.h"
#include "Output.h"
#include "RetryingRequester.h"
#include "download/SeriesFile.h"
#include "model/WebServiceInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <set>

SeriesDownload::SeriesDownload(const Options& options, WebServiceOutputInfo* output,
                               RetryingRequester& requester)
    : m_options(options)
    , m_output(output)
    , m_requester(requester) {}

SeriesDownload::~SeriesDownload() {
    // The jobs use m_output and this, so none may still run when the object goes.
    m_workers.waitForDone();
}

std::vector<std::string> SeriesDownload::stationCodes() const {
    std::vector<std::string> codes;
    std::set<std::string> seen;
    const auto add = [&](const std::string& code) {
        // A repeated code is dropped and its first place kept: 12, 7, 12 gives 12, 7. Two equal
        // codes would otherwise let two workers write the same file.
        if (seen.insert(code).second)
            codes.push_back(code);
    };
    bool stdinRead = false;
    for (const QString& argument : m_options.codes) {
        if (argument != QLatin1String("-")) {
            add(argument.toStdString());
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
                add(code.toStdString());
        }
    }
    return codes;
}

void SeriesDownload::start() {
    if (!QDir().mkpath(m_options.outputFolder)) {
        printError(QStringLiteral("cannot create the folder %1").arg(m_options.outputFolder));
        QCoreApplication::exit(1);
        return;
    }
    for (const std::string& code : stationCodes())
        m_stations.push_back({code, Result::Pending, {}});
    // Needed before the loop below, as settle() updates it.
    m_progress = std::make_unique<Progress>(int(m_stations.size()));

    // settle() may already send requests from within this loop; sendMore() tests the codes itself,
    // so it passes over unusable ones that are not settled yet.
    for (size_t index = 0; index < m_stations.size(); ++index) {
        if (!isUsableStationCode(m_stations[index].code))
            settle(index, {Result::Failed, QStringLiteral("unusable code")});
    }
    // With no stations nothing would ever call settle(), so the report comes straight from here.
    if (m_stations.empty())
        report();
    else
        sendMore();
}

// Near a fast service, answers arrive faster than they are read. Six requests stay on the wire as
// long as the answers not yet read stay within a budget, so a run of any length holds a bounded
// number of answers in memory, and a slow service still always has six requests to answer.
void SeriesDownload::sendMore() {
    constexpr qint64 unreadBudget = qint64(64) * 1024 * 1024;
    while (m_inFlight < WebServiceRequester::MaxParallelRequests && m_unreadBytes < unreadBudget &&
           m_nextToSend < m_stations.size()) {
        const size_t index = m_nextToSend++;
        const std::string& code = m_stations[index].code;
        if (!isUsableStationCode(code))
            continue;
        const ParameterMap parameters = {{m_output->stationParameter(), code},
                                         {"strDataInicial", m_options.from.toStdString()},
                                         {"strDataFinal", m_options.to.toStdString()}};
        ++m_inFlight;
        const bool sent = m_requester.request(
            m_output, parameters, [this, index](WebServiceResponse& response) { answered(index, response); });
        // settle() can call sendMore() again from inside this loop. That works because the loop
        // reads its limits from the members at each turn, and m_inFlight is lowered first.
        if (!sent) {
            --m_inFlight;
            settle(index, {Result::Failed, QStringLiteral("cannot build the address")});
        }
    }
}

void SeriesDownload::answered(size_t index, WebServiceResponse& response) {
    --m_inFlight;
    if (response.statusCode != 200) {
        settle(index, {Result::Failed, QString::fromStdString(response.failure.describe())});
        return;
    }
    // Taken before the body is moved into the job; the same figure is subtracted when the job's
    // outcome arrives.
    const qint64 size = qint64(response.body.size());
    m_unreadBytes += size;
    m_workers.start([this, index, size, body = std::move(response.body), folder = m_options.outputFolder,
                     code = m_stations[index].code] {
        const Outcome outcome = readAndWrite(m_output, body, folder, code);
        QMetaObject::invokeMethod(
            this,
            [this, index, size, outcome] {
                // Lowered before settle(), whose call of sendMore() tests the budget and may be
                // what restarts sending.
                m_unreadBytes -= size;
                settle(index, outcome);
            },
            Qt::QueuedConnection);
    });
    sendMore();
}

// Runs on a worker thread: the descriptions are not changed by reading, and each file is its own.
SeriesDownload::Outcome SeriesDownload::readAndWrite(const WebServiceOutputInfo* output,
                                                     const std::string& body, const QString& folder,
                                                     const std::string& code) {
    RecordList records;
    if (!readAnswer(output, body, records))
        return {Result::Failed, QStringLiteral("unreadable answer")};
    const std::unique_ptr<DateSeries> series(output->parseSeries(records));
    if (!series)
        return {Result::NoData, {}};
    const QString path = seriesFilePath(folder, code);
    if (!writeSeriesFile({series.get(), code}, folder))
        return {Result::Failed, QStringLiteral("cannot write %1").arg(path)};
    return {Result::Written, path};
}

void SeriesDownload::settle(size_t index, const Outcome& outcome) {
    Station& station = m_stations[index];
    station.result = outcome.result;
    station.detail = outcome.detail;
    if (outcome.result == Result::Written)
        printLine(stdout, outcome.detail);
    ++m_settled;
    m_progress->update(int(m_settled));
    // Each station is settled once, so the counts meet once and report() runs a single time.
    if (m_settled == m_stations.size())
        report();
    else
        sendMore();
}

void SeriesDownload::report() {
    m_progress->finish();
    int written = 0;
    int noData = 0;
    int failed = 0;
    for (const Station& station : m_stations) {
        const QString code = printable(station.code);
        switch (station.result) {
        case Result::Written:
            ++written;
            break;
        case Result::NoData:
            ++noData;
            printLine(stderr, code + QLatin1String(": no data"));
            break;
        case Result::Failed:
        case Result::Pending:
            ++failed;
            printLine(stderr, code + QLatin1String(": failed: ") + station.detail);
            break;
        }
    }
    printLine(stderr,
              QStringLiteral("written: %1, no data: %2, failed: %3").arg(written).arg(noData).arg(failed));
    // A station without data also makes the status 1: of 3 stations, 2 written and 1 without data
    // exit with 1. An empty list exits with 0.
    QCoreApplication::exit(written == int(m_stations.size()) ? 0 : 1);
}
