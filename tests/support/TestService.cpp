#include "support/TestService.h"

#include "services/ServiceAddress.h"

#include <QElapsedTimer>
#include <QRegularExpression>

TestService::TestService(const DemoServiceOptions& options)
    : m_options(options) {}

TestService::~TestService() {
    stop();
}

bool TestService::start() {
    // A second start changes nothing, so the saved address is not overwritten with the service's
    // own.
    if (m_service) {
        return true;
    }
    m_service = std::make_unique<DemoService>(m_options);
    if (!m_service->start()) {
        m_service.reset();
        return false;
    }
    // Saved once the service runs: a failed start has changed nothing that stop() would have to
    // restore.
    m_previousAddress = serviceBaseAddress();
    // qgetenv gives an empty array both for an unset and for an empty variable; this flag tells
    // stop() whether to set or unset it.
    m_hadEnvironment = qEnvironmentVariableIsSet("ORVALIS_SERVICE_URL");
    m_previousEnvironment = qgetenv("ORVALIS_SERVICE_URL");
    const QString url = baseUrl();
    setServiceBaseAddress(url);
    qputenv("ORVALIS_SERVICE_URL", url.toUtf8());
    return true;
}

void TestService::stop() {
    if (!m_service) {
        return;
    }
    m_service->stop();
    m_service.reset();
    setServiceBaseAddress(QString::fromStdString(m_previousAddress));
    if (m_hadEnvironment) {
        qputenv("ORVALIS_SERVICE_URL", m_previousEnvironment);
    } else {
        qunsetenv("ORVALIS_SERVICE_URL");
    }
}

void TestService::takeDown() {
    if (!m_service) {
        return;
    }
    // Read before stop(), after which baseUrl() is empty.
    const QString url = baseUrl();
    // Pins the port for the next start(), in place of the one first asked for.
    m_options.port = m_service->port();
    stop();
    setServiceBaseAddress(url);
}

bool TestService::isRunning() const {
    return m_service && m_service->isRunning();
}

QString TestService::baseUrl() const {
    return m_service ? QString::fromStdString(m_service->baseUrl()) : QString();
}

DemoService& TestService::service() {
    Q_ASSERT(m_service);
    return *m_service;
}

const DemoData& TestService::data() {
    return service().data();
}

std::vector<DemoRequest> TestService::requests() const {
    return m_service ? m_service->receivedRequests() : std::vector<DemoRequest>();
}

std::vector<DemoRequest> TestService::requestsFor(const std::string& operation) const {
    std::vector<DemoRequest> matching;
    // requests() returns a copy, so moving entries out of it leaves the service's log intact.
    for (DemoRequest& request : requests()) {
        if (request.operation == operation) {
            matching.push_back(std::move(request));
        }
    }
    return matching;
}

void TestService::clearRequests() {
    if (m_service) {
        m_service->clearReceivedRequests();
    }
}

std::map<QDate, double> TestService::expectedDailyValues(const QString& stationCode, DemoSeriesKind kind,
                                                         const QString& firstMonth, const QString& lastMonth,
                                                         DemoLevelRule rule,
                                                         std::map<QDate, int>* levels) const {
    if (m_service) {
        return m_service->expectedDailyValues(stationCode.toStdString(), kind, firstMonth, lastMonth, rule,
                                              levels);
    }
    // Without a running service the values are computed from the same options, passed by position,
    // so their order must follow DemoDataConfig.
    return DemoData(DemoDataConfig{m_options.seed, m_options.stations, m_options.years,
                                   m_options.lastMonthIndex, m_options.emptyDayElements, QDate(),
                                   m_options.revision, m_options.mixedLevels})
        .expectedDailyValues(stationCode.toStdString(), kind, firstMonth, lastMonth, rule, levels);
}

DemoServiceProcess::DemoServiceProcess(const QStringList& arguments)
    : m_arguments(arguments) {
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

DemoServiceProcess::~DemoServiceProcess() {
    stop();
}

QString DemoServiceProcess::executable() {
    return qEnvironmentVariable("ORVALIS_DEMO_SERVICE");
}

bool DemoServiceProcess::start(int timeoutMs) {
    if (executable().isEmpty()) {
        return false;
    }
    m_process.start(executable(), QStringList{QStringLiteral("--port"), QStringLiteral("0")} + m_arguments);
    if (!m_process.waitForStarted(timeoutMs)) {
        return false;
    }
    // Multiline mode lets the anchors match one line amid the other merged output.
    static const QRegularExpression listening(QStringLiteral("^listening on http://127\\.0\\.0\\.1:(\\d+)$"),
                                              QRegularExpression::MultilineOption);
    QElapsedTimer timer;
    timer.start();
    // Output accumulates over waits of at most 100 ms, so a line split between two reads still
    // matches; the loop also ends when the child exits.
    while (timer.elapsed() < timeoutMs && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(100);
        m_output += m_process.readAll();
        const QRegularExpressionMatch match = listening.match(QString::fromUtf8(m_output));
        if (match.hasMatch()) {
            m_port = match.captured(1).toInt();
            return true;
        }
    }
    return false;
}

bool DemoServiceProcess::stop(int timeoutMs) {
    if (m_process.state() == QProcess::NotRunning) {
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    m_process.terminate();
    // A child that had to be killed counts as a failure, whatever its status.
    if (!m_process.waitForFinished(timeoutMs)) {
        m_process.kill();
        m_process.waitForFinished(timeoutMs);
        return false;
    }
    m_output += m_process.readAll();
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

QString DemoServiceProcess::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QByteArray DemoServiceProcess::output() {
    m_output += m_process.readAll();
    return m_output;
}

DemoServiceOptions downloadServiceOptions() {
    DemoServiceOptions options;
    options.stations = 40;
    options.years = 3;
    // Months are counted from 0: December 2020 is 24251.
    options.lastMonthIndex = 2020 * 12 + 11;
    options.transientFailures = 2;
    options.stallSeconds = 10;
    return options;
}
