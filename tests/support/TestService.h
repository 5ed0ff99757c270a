// The stand-in hydrological service for tests: in-process on a free loopback port (TestService), or
// the orvalis-demo-service executable as a child process (DemoServiceProcess).
#ifndef ORVALIS_TESTSERVICE_H
#define ORVALIS_TESTSERVICE_H

#include "DemoService.h"

#include <QByteArray>
#include <QDate>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <string>
#include <vector>

// Starts a DemoService and points the program at it: setServiceBaseAddress for this process and
// ORVALIS_SERVICE_URL for the processes it starts. Stopping (also by the destructor) puts both back.
class TestService {
public:
    explicit TestService(const DemoServiceOptions& options = {});
    ~TestService();
    TestService(const TestService&) = delete;
    TestService& operator=(const TestService&) = delete;

    // Options apply at the next start(); faults can also change while running (service()).
    DemoServiceOptions& options() { return m_options; }

    bool start();
    void stop();
    // Stops, but leaves the program pointed at the same port, where connections are now refused;
    // start() comes back on that port.
    void takeDown();
    bool isRunning() const;

    QString baseUrl() const;
    // Valid between start() and stop().
    DemoService& service();
    const DemoData& data();

    std::vector<DemoRequest> requests() const;
    std::vector<DemoRequest> requestsFor(const std::string& operation) const;
    void clearRequests();

    // The day values the service serves for that station and months ("MM/yyyy"), read as the
    // program reads them.
    std::map<QDate, double> expectedDailyValues(const QString& stationCode, DemoSeriesKind kind,
                                                const QString& firstMonth, const QString& lastMonth,
                                                DemoLevelRule rule = DemoLevelRule::ProgramDefault,
                                                std::map<QDate, int>* levels = nullptr) const;

private:
    DemoServiceOptions m_options;
    std::unique_ptr<DemoService> m_service;
    std::string m_previousAddress;
    QByteArray m_previousEnvironment;
    bool m_hadEnvironment = false;
};

// Runs $ORVALIS_DEMO_SERVICE with "--port 0" and the given arguments and reads the port it chose.
class DemoServiceProcess {
public:
    explicit DemoServiceProcess(const QStringList& arguments = {});
    ~DemoServiceProcess();

    static QString executable(); // empty when ORVALIS_DEMO_SERVICE is not set
    bool start(int timeoutMs = 10000);
    // SIGTERM, then a kill if it does not end in time. True when it ended by itself with status 0.
    bool stop(int timeoutMs = 10000);

    int port() const { return m_port; }
    QString baseUrl() const;
    // What it printed so far: the "listening on" line and one line per request.
    QByteArray output();

private:
    QStringList m_arguments;
    QProcess m_process;
    QByteArray m_output;
    int m_port = 0;
};

// The stand-in the download tests run against: 40 stations with three years up to December 2020,
// a transient fault failing twice before it answers, and stalls of 10 s where a fault asks for one.
DemoServiceOptions downloadServiceOptions();

#endif // ORVALIS_TESTSERVICE_H
