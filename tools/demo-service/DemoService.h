// The stand-in hydrological web service: an HTTP/1.1 server on 127.0.0.1 that answers the nine
// operations under "/nereoservices/vez.asmx/" from a DemoData world, with faults on demand.
//
// Faults (DemoFault, names as on the command line) are chosen per key: a station code (the iEstacao
// of Chuvas and Vazoes) or "op:<Operation>" for a whole operation (e.g. "op:Bacia"); for series,
// shares of all station codes can be faulted too, picked by a hash of the code, so the same codes
// always fail. What each kind answers:
//   500             HTTP 500 with a short text
//   404             HTTP 404 with a short HTML page
//   redirect        HTTP 302 to the very same address (following it loops) with a small HTML body
//   reset           200, Content-Length of the whole answer, the connection closed in the middle row
//   stall           200 headers, then not a byte for stallSeconds (stop() ends it at once)
//   truncated       200, the answer cut in the middle row, Content-Length of what is sent
//   malformed       200, the whole answer with a mismatched element inserted in the middle row
//   missing-fields  200, rows 3, 6, 9, ... each lack one key field (see DemoRows in DemoDocument.h)
//   empty           200, a valid answer without rows
//   transient       the first transientFailures requests of that key answer 500, later ones succeed
//   no-values       200, series rows without day fields (lists answer normally)
// and the hostile ones, for series only, that a broken proxy or an attacker could send:
//   endless         200, a chunked body of rows that never ends, as fast as it is read
//   huge            200, an endless body without a length, ended by closing the connection
//   huge-announced  200, Content-Length of 1 GiB, and rows as long as the client reads
//   gzip-bomb       200, Content-Encoding: gzip, 10 MiB that inflate to 10 GiB of zeros
//   deep            200, elements nested a million deep, never closed
//   laughs          200, "billion laughs": entities that expand to gigabytes, used in a row
//   external-entity 200, the answer with an external entity naming externalEntityFile, used in a row
//   redirect-away   HTTP 302 to another host (127.0.0.2)
//   trickle         200, the answer chunked at one byte per second
//   utf16           200, the whole answer in UTF-16 with a byte order mark, declared so
//   bad-utf8        200, the answer with bytes that are not UTF-8 in the middle row
//   html            200, an HTML page (what a captive portal or a proxy answers)
// Requests the service cannot read (unknown operation: 404; a missing or non-numeric parameter, an
// unreadable month: 500, as ASP.NET does) are refused before any fault applies.
#ifndef ORVALIS_DEMOSERVICE_H
#define ORVALIS_DEMOSERVICE_H

#include "DemoData.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

enum class DemoFault {
    None,
    Http500,
    Http404,
    Redirect,
    Reset,
    Stall,
    Truncated,
    Malformed,
    MissingFields,
    Empty,
    Transient,
    NoValues,
    Busy, // 503 with "Retry-After: 1" for the first requests, as Transient counts them
    Endless,
    Huge,
    HugeAnnounced,
    GzipBomb,
    Deep,
    Laughs,
    ExternalEntity,
    RedirectAway,
    Trickle,
    Utf16,
    BadUtf8,
    Html
};

std::optional<DemoFault> demoFaultFromName(const std::string& name);
std::string demoFaultName(DemoFault fault);

struct DemoServiceOptions {
    int port = 0; // 0: any free port
    std::uint64_t seed = 1;
    int stations = 500;
    int years = 30;
    int lastMonthIndex = 0;        // year * 12 + month - 1 of the history's last month; 0: this month
    bool emptyDayElements = false; // days without a reading as <Chuva05 /> instead of no element
    int revision = 0;              // edition of the data (DemoDataConfig::revision)
    bool mixedLevels = false;      // DemoDataConfig::mixedLevels
    int latencyMs = 0;             // wait before every answer
    int transientFailures = 1;
    int stallSeconds = 60;
    int threads = 64;                                      // idle keep-alive connections each hold one
    std::string externalEntityFile = "/etc/passwd";        // named by the external-entity fault
    bool logRequests = false;                              // one line per request on stdout
    std::map<std::string, DemoFault> faults;               // station code or "op:<Operation>"
    std::vector<std::pair<DemoFault, double>> faultShares; // percent of station codes, in this order
    std::set<std::string> duplicateStations;               // listed twice by EstacaoLista
    std::set<std::string> stationsWithoutPlace;            // listed without Latitude and Longitude
};

struct DemoRequest {
    std::string method;
    std::string target; // path and query exactly as received
    std::string path;
    std::string operation;                              // the part after "/nereoservices/vez.asmx/"
    std::multimap<std::string, std::string> parameters; // decoded query parameters
    int status = 0;
    DemoFault fault = DemoFault::None;

    std::string parameter(const std::string& name) const;
};

class DemoService {
public:
    explicit DemoService(const DemoServiceOptions& options = {});
    ~DemoService();
    DemoService(const DemoService&) = delete;
    DemoService& operator=(const DemoService&) = delete;

    // Listens on 127.0.0.1 and answers in background threads; false when the port cannot be had.
    bool start();
    // Ends every answer in progress (stalls included) and closes all connections.
    void stop();
    bool isRunning() const;

    int port() const;
    std::string baseUrl() const; // "http://127.0.0.1:<port>"
    const DemoData& data() const;
    const DemoServiceOptions& options() const;

    // Faults may change while the service runs; they apply from the next request on.
    void setFault(const std::string& key, DemoFault fault);
    void setFaultShare(DemoFault fault, double percent);
    void clearFaults();
    // The fault a series request for that station code would get (transient counts aside).
    DemoFault faultFor(const std::string& stationCode) const;

    std::vector<DemoRequest> receivedRequests() const;
    void clearReceivedRequests();

    // The exact day values the service serves, read by the program's rules (DemoData); nothing for
    // a station whose fault is empty or no-values. Other faults are not taken into account.
    std::map<QDate, double> expectedDailyValues(const std::string& stationCode, DemoSeriesKind kind,
                                                const QString& firstMonth, const QString& lastMonth,
                                                DemoLevelRule rule = DemoLevelRule::ProgramDefault,
                                                std::map<QDate, int>* levels = nullptr) const;

private:
    class Impl;
    std::unique_ptr<Impl> d;
};

#endif // ORVALIS_DEMOSERVICE_H
