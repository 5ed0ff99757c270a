// orvalis-demo-service: the stand-in hydrological web service on 127.0.0.1.
#include "DemoService.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <pthread.h>

namespace {

// The value is written only after a successful read, so an absent option returns true and leaves
// the caller's starting number as the default. The parser's own default does not matter here:
// isSet is false for "port" unless it was typed, and the 8089 set in main is what stays. Both
// bounds are inclusive.
bool readInteger(const QCommandLineParser& parser, const QString& name, long long low, long long high,
                 long long& value) {
    if (!parser.isSet(name)) {
        return true;
    }
    bool ok = false;
    const long long read = parser.value(name).toLongLong(&ok);
    // Text that is empty, has trailing letters or overflows a long long clears ok, so "12abc" is
    // refused instead of being read as 12. The range is checked on the wide type, before main
    // narrows the number to int.
    if (!ok || read < low || read > high) {
        std::fprintf(stderr, "orvalis-demo-service: --%s needs a number from %lld to %lld\n",
                     qPrintable(name), low, high);
        return false;
    }
    value = read;
    return true;
}

// "KIND=VALUE": the fault and the text after "=".
bool readFault(const QString& text, DemoFault& fault, QString& rest) {
    // Only the first "=" splits: "500=99999901,op:Bacia" gives equals 3, the kind "500" and the
    // rest "99999901,op:Bacia".
    const int equals = text.indexOf(QLatin1Char('='));
    const auto kind = demoFaultFromName(text.left(equals).toStdString());
    // Without "=", indexOf gives -1 and left(-1) returns the whole text, so a bare "500" would
    // pass as a known kind; the test on equals refuses it, and also a text that starts with "=".
    // The outputs are set only past this point.
    if (equals <= 0 || !kind) {
        std::fprintf(stderr, "orvalis-demo-service: unknown fault in \"%s\"\n", qPrintable(text));
        return false;
    }
    fault = *kind;
    rest = text.mid(equals + 1);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // The application object must exist before parser.process, which takes the arguments from it.
    // No event loop is ever run: the main thread ends up waiting in sigwait.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvalis-demo-service"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVALIS_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Stand-in hydrological web service on 127.0.0.1: answers the operations under "
        "/nereoservices/vez.asmx/ "
        "(Bacia, SubBacia, Rio, Estado, Municipio, Entidade, EstacaoLista, Chuvas, Vazoes) from synthetic "
        "data.\n"
        "Fault kinds: 500, 404, redirect, reset, stall, truncated, malformed, missing-fields, empty, "
        "transient, no-values, busy (503 with Retry-After: 1, counted as transient); hostile ones: endless, "
        "huge, huge-announced, gzip-bomb, deep, laughs, external-entity, redirect-away, trickle, utf16, "
        "bad-utf8, html. A fault key is a station code (Chuvas/Vazoes by iEstacao) or op:<Operation>.\n"
        "Fixture stations: 99999901 (rainfall) and 99999902 (flow) have rows without day values; 99999903 "
        "has a "
        "name that needs XML escaping."));
    parser.addHelpOption();
    parser.addVersionOption();
    // Entries with a third string take a value under that placeholder name; those without one,
    // such as "quiet", are plain switches read with isSet.
    parser.addOptions({
        {QStringLiteral("port"), QStringLiteral("Port to listen on; 0 picks a free one (default 8089)."),
         QStringLiteral("port"), QStringLiteral("8089")},
        {QStringLiteral("seed"), QStringLiteral("Seed of the synthetic data (default 1)."),
         QStringLiteral("n")},
        {QStringLiteral("stations"), QStringLiteral("Number of generated stations (default 500)."),
         QStringLiteral("n")},
        {QStringLiteral("years"), QStringLiteral("Years of history up to this month (default 30)."),
         QStringLiteral("n")},
        {QStringLiteral("last-month"), QStringLiteral("Last month of the history instead of this one."),
         QStringLiteral("MM/yyyy")},
        {QStringLiteral("revision"),
         QStringLiteral("Edition of the data: from 1 on, some 3% of the days are served revised and 1% "
                        "no longer, the same days for the same edition (default 0: none)."),
         QStringLiteral("n")},
        {QStringLiteral("latency"), QStringLiteral("Delay before every answer."), QStringLiteral("ms")},
        {QStringLiteral("fault"), QStringLiteral("Fault these keys (repeatable)."),
         QStringLiteral("KIND=CODE[,CODE...]")},
        {QStringLiteral("fault-share"),
         QStringLiteral("Fault that share of all station codes, chosen by a hash of the code (repeatable)."),
         QStringLiteral("KIND=PERCENT")},
        {QStringLiteral("transient-count"),
         QStringLiteral("Requests per key that a transient fault answers with 500 (default 1)."),
         QStringLiteral("n")},
        {QStringLiteral("stall-seconds"), QStringLiteral("How long a stall lasts (default 60)."),
         QStringLiteral("s")},
        {QStringLiteral("duplicate-station"),
         QStringLiteral("List this station twice in EstacaoLista (repeatable)."), QStringLiteral("code")},
        {QStringLiteral("station-without-place"),
         QStringLiteral("List this station without Latitude and Longitude in EstacaoLista (repeatable)."),
         QStringLiteral("code")},
        {QStringLiteral("empty-days"),
         QStringLiteral("Write days without a reading as empty elements instead of leaving them out.")},
        {QStringLiteral("mixed-levels"),
         QStringLiteral("Serve some consisted months with the level 2 row first, some with the level 2 row "
                        "only, and consisted rows lacking a few days of the raw row.")},
        {QStringLiteral("threads"), QStringLiteral("Worker threads (default 64)."), QStringLiteral("n")},
        {QStringLiteral("entity-file"),
         QStringLiteral("The local file that the external-entity fault names (default /etc/passwd)."),
         QStringLiteral("path")},
        {QStringLiteral("quiet"), QStringLiteral("No line per request.")},
    });
    // Handles --help and --version and ends the process itself on these or on an unknown option,
    // so the code below sees only options declared above.
    parser.process(app);

    DemoServiceOptions options;
    options.logRequests = !parser.isSet(QStringLiteral("quiet"));
    options.emptyDayElements = parser.isSet(QStringLiteral("empty-days"));
    options.mixedLevels = parser.isSet(QStringLiteral("mixed-levels"));
    // These start at the defaults that readInteger keeps for absent options. The port does not
    // come from DemoServiceOptions, whose 0 would pick any free port.
    long long port = 8089;
    long long seed = 1;
    long long stations = options.stations;
    long long years = options.years;
    long long latency = 0;
    long long revision = 0;
    long long transient = options.transientFailures;
    long long stall = options.stallSeconds;
    long long threads = options.threads;
    // The first bad option stops the chain, so one message is printed. Status 2 means a bad
    // command line, 1 that the service could not listen. The limits also make the casts below keep
    // their values: the int ones stay at or below 1000000, and the seed is never negative.
    if (!readInteger(parser, QStringLiteral("port"), 0, 65535, port) ||
        !readInteger(parser, QStringLiteral("seed"), 0, (1LL << 62), seed) ||
        !readInteger(parser, QStringLiteral("stations"), 0, 100000, stations) ||
        !readInteger(parser, QStringLiteral("years"), 1, 200, years) ||
        !readInteger(parser, QStringLiteral("latency"), 0, 600000, latency) ||
        !readInteger(parser, QStringLiteral("revision"), 0, 1000000, revision) ||
        !readInteger(parser, QStringLiteral("transient-count"), 0, 1000000, transient) ||
        !readInteger(parser, QStringLiteral("stall-seconds"), 0, 86400, stall) ||
        !readInteger(parser, QStringLiteral("threads"), 2, 1024, threads)) {
        return 2;
    }
    options.port = int(port);
    options.seed = std::uint64_t(seed);
    options.stations = int(stations);
    options.years = int(years);
    options.latencyMs = int(latency);
    options.revision = int(revision);
    options.transientFailures = int(transient);
    options.stallSeconds = int(stall);
    options.threads = int(threads);
    if (parser.isSet(QStringLiteral("entity-file"))) {
        options.externalEntityFile = parser.value(QStringLiteral("entity-file")).toStdString();
    }
    if (parser.isSet(QStringLiteral("last-month"))) {
        // The index counts months as year * 12 + month - 1, so 03/2020 is 24242. Without the
        // option lastMonthIndex keeps its 0, which stands for the current month.
        const auto month = DemoData::parseMonth(parser.value(QStringLiteral("last-month")).toStdString());
        if (!month) {
            std::fprintf(stderr, "orvalis-demo-service: --last-month needs MM/yyyy\n");
            return 2;
        }
        options.lastMonthIndex = *month;
    }
    for (const QString& text : parser.values(QStringLiteral("fault"))) {
        // Left without a value on purpose: readFault fills both variables when it returns true,
        // and they are read only then.
        DemoFault fault;
        QString keys;
        if (!readFault(text, fault, keys)) {
            return 2;
        }
        // Empty parts are dropped, so "500=A,,B" faults A and B, and "500=" is accepted but adds
        // no key.
        for (const QString& key : keys.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // A key holds one fault and the later option wins: "--fault 500=A --fault empty=A"
            // leaves A with empty.
            options.faults[key.trimmed().toStdString()] = fault;
        }
    }
    for (const QString& text : parser.values(QStringLiteral("fault-share"))) {
        DemoFault fault;
        QString percent;
        bool ok = false;
        if (!readFault(text, fault, percent)) {
            return 2;
        }
        const double share = percent.toDouble(&ok);
        if (!ok || share < 0 || share > 100) {
            std::fprintf(stderr, "orvalis-demo-service: --fault-share needs KIND=PERCENT (0 to 100)\n");
            return 2;
        }
        // Appended and not keyed by kind, since the order of the shares counts; the same kind
        // given twice makes two entries.
        options.faultShares.emplace_back(fault, share);
    }
    // One code per option here and below, taken as typed: no splitting at commas and no trimming
    // as for the fault keys. Being sets, they hold a repeated code once.
    for (const QString& code : parser.values(QStringLiteral("duplicate-station"))) {
        options.duplicateStations.insert(code.toStdString());
    }
    for (const QString& code : parser.values(QStringLiteral("station-without-place"))) {
        options.stationsWithoutPlace.insert(code.toStdString());
    }

    // Every thread inherits the blocked signals, so only sigwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Has to come before the service starts its threads, because a thread copies the mask at its
    // creation. A signal that arrives before sigwait is reached stays pending and is picked up
    // there, not lost.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    DemoService service(options);
    if (!service.start()) {
        std::fprintf(stderr, "orvalis-demo-service: cannot listen on 127.0.0.1:%lld\n", port);
        return 1;
    }
    // Prints the service's own address, not the requested port, because with port 0 the number is
    // known only after start(). The flush matters when stdout is a pipe: the line would otherwise
    // sit in the buffer while sigwait blocks.
    std::printf("listening on %s\n", service.baseUrl().c_str());
    std::fflush(stdout);
    int received = 0;
    // SIGINT and SIGTERM end the service alike, so the number received is not looked at. Both stay
    // blocked afterwards, so a second Ctrl+C does not cut stop() short.
    sigwait(&stopSignals, &received);
    service.stop();
    std::printf("stopped\n");
    std::fflush(stdout);
    return 0;
}
