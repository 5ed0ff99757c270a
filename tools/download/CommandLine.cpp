#include "CommandLine.h"

#include "Output.h"
#include "series/SeriesFileReader.h"
#include "services/ServiceAddress.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace {

const char* const usageText =
    "Usage: orvalis-download [--service URL] lists KIND [--basin CODE] [--sub-basin CODE] [--state CODE]\n"
    "       orvalis-download [--service URL] stations [--set rainfall|flow] [--basin C] [--sub-basin C]\n"
    "                        [--river C] [--state C] [--city C] [--entity C]\n"
    "                        [--name TEXT] [--format text|csv|geojson]\n"
    "       orvalis-download [--service URL] series [--set rainfall|flow] --from MM/yyyy --to MM/yyyy\n"
    "                        [--output DIR] [--retries N] [--skip-existing] [--report FILE] CODE... | -\n"
    "       orvalis-download [--service URL] update [--to MM/yyyy] [--revise N] [--report FILE]\n"
    "                        [--set rainfall|flow] FOLDER\n"
    "       orvalis-download summary [--years] [--set rainfall|flow] FILE.srs...\n"
    "       orvalis-download table FILE.srs...\n";

const char* const descriptionText =
    "Downloads daily rainfall and flow series of hydrological stations without the wizard.\n"
    "\n"
    "Commands:\n"
    "  lists KIND   one line per entry: code, tab, text. KIND: basins, sub-basins (needs --basin),\n"
    "               rivers (needs --sub-basin), states, cities (needs --state), entities.\n"
    "  stations     one line per station matching the filters: code, tab, name. --name keeps the\n"
    "               stations whose code or name holds TEXT (case and accents ignored). --format csv:\n"
    "               a header of every field, one row per station; --format geojson: a\n"
    "               FeatureCollection of points [longitude, latitude], every field a property.\n"
    "  series       one .srs file per station with data; the paths written go to stdout, stations\n"
    "               without a file to stderr (\"CODE: no data\", \"CODE: failed: REASON\").\n"
    "               \"-\" reads the codes from stdin, one per line. SIGINT or SIGTERM stops\n"
    "               the run: finished files stay, the summary so far is printed (exit 130/143).\n"
    "               Every run notes what it wrote in the folder's orvalis-downloads.json.\n"
    "  update       brings the .srs files that a folder's orvalis-downloads.json names up to date:\n"
    "               asks each station from --revise months (default 12) before its file's last\n"
    "               month to --to (default: this month). Days before that stay as they are; the\n"
    "               days asked become what the service answers now (new, revised, removed).\n"
    "               One line per station on stderr (\"CODE: +A days, R revised, D removed\",\n"
    "               \"CODE: unchanged\", \"CODE: no data\", \"CODE: failed: REASON\"), then\n"
    "               \"updated: U, unchanged: C, no data: N, failed: F\"; the changed files' paths go\n"
    "               to stdout. A failed station's file stays byte for byte as it was. Other .srs\n"
    "               files of the folder are updated with --set, else listed as skipped.\n"
    "\n"
    "Nightly, from a systemd user timer or cron:\n"
    "  orvalis-download update --report ~/data/update.csv ~/data\n"
    "\n"
    "Station lists for other programs:\n"
    "  orvalis-download stations --state 43 --format csv > stations.csv\n"
    "  orvalis-download stations --basin 8 --name sao --format geojson > stations.geojson\n"
    "  ogr2ogr -f GPKG stations.gpkg stations.geojson    (GDAL; in QGIS: Layer, Add Layer,\n"
    "               Add Vector Layer, then the .geojson file). Stations without a valid latitude\n"
    "               and longitude have a null geometry.\n"
    "\n"
    "Exit status: 0 when every station got a file (or the list was printed), 1 when one did not\n"
    "(or the list could not be had, or a file could not be read), 2 on a usage error.\n"
    "The service address is --service, else ORVALIS_SERVICE_URL, else the built-in default.";

// Filter option to the station list's request parameter.
const std::map<QString, std::string> stationFilters = {
    {QStringLiteral("basin"), "iBacia"},    {QStringLiteral("sub-basin"), "iSubBacia"},
    {QStringLiteral("river"), "iRio"},      {QStringLiteral("state"), "iEstado"},
    {QStringLiteral("city"), "iMunicipio"}, {QStringLiteral("entity"), "iEntidade"},
};

// The command line's names of the filter lists; what each needs comes from the sets.
const std::pair<const char*, VezFilterListKind> listKinds[] = {
    {"basins", VezFilterListKind::Basin},  {"sub-basins", VezFilterListKind::SubBasin},
    {"rivers", VezFilterListKind::River},  {"states", VezFilterListKind::States},
    {"cities", VezFilterListKind::Cities}, {"entities", VezFilterListKind::Entities},
};

ParseOutcome usageError(const QString& message) {
    printError(message);
    std::fputs(usageText, stderr);
    printLine(
        stderr,
        QStringLiteral("Try '%1 --help' for more information.").arg(QCoreApplication::applicationName()));
    return ParseOutcome::UsageError;
}

// "MM/yyyy" with a month 01 to 12; the month's first day, or an invalid date.
QDate parseMonth(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2})/(\\d{4})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    return QDate(match.captured(2).toInt(), match.captured(1).toInt(), 1);
}

} // namespace

ParseOutcome parseCommandLine(const QStringList& arguments, Options& options) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(descriptionText));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("lists, stations, series, update, summary or table"));
    parser.addPositionalArgument(
        QStringLiteral("arguments"),
        QStringLiteral(
            "KIND for lists, CODE... or - for series, FOLDER for update, FILE... for summary and table"),
        QStringLiteral("[arguments...]"));

    const QCommandLineOption serviceOption(QStringLiteral("service"),
                                           QStringLiteral("Base address of the hydrological web service."),
                                           QStringLiteral("URL"));
    const QCommandLineOption setOption(QStringLiteral("set"),
                                       QStringLiteral("Series family: rainfall (default) or flow."),
                                       QStringLiteral("rainfall|flow"));
    const QCommandLineOption fromOption(QStringLiteral("from"), QStringLiteral("First month of the series."),
                                        QStringLiteral("MM/yyyy"));
    const QCommandLineOption toOption(
        QStringLiteral("to"), QStringLiteral("Last month of the series (update: default this month)."),
        QStringLiteral("MM/yyyy"));
    const QCommandLineOption reviseOption(
        QStringLiteral("revise"),
        QStringLiteral("update: asks again from N months before each file's last month (default 12)."),
        QStringLiteral("N"));
    const QCommandLineOption outputOption(
        QStringList{QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Folder for the .srs files (default: the current one)."), QStringLiteral("DIR"));
    const QCommandLineOption retriesOption(
        QStringLiteral("retries"),
        QStringLiteral(
            "Sends a request again up to N times after a network error, timeout or HTTP 5xx (default 2)."),
        QStringLiteral("N"));
    const QCommandLineOption timeoutOption(
        QStringLiteral("timeout"),
        QStringLiteral("Gives a request up after this many seconds without data (default 120)."),
        QStringLiteral("SECONDS"));
    const QCommandLineOption yearsOption(QStringLiteral("years"),
                                         QStringLiteral("summary: one line per file and year."));
    parser.addOption(serviceOption);
    parser.addOption(setOption);
    parser.addOption(yearsOption);
    std::map<QString, QCommandLineOption> filterOptions;
    for (const auto& filter : stationFilters) {
        const QCommandLineOption option(filter.first,
                                        QStringLiteral("Code of the %1 to filter by.").arg(filter.first),
                                        QStringLiteral("CODE"));
        parser.addOption(option);
        filterOptions.emplace(filter.first, option);
    }
    parser.addOption(fromOption);
    parser.addOption(toOption);
    parser.addOption(outputOption);
    const QCommandLineOption skipExistingOption(
        QStringLiteral("skip-existing"),
        QStringLiteral("series: does not ask for a station whose file is in the folder already."));
    const QCommandLineOption reportOption(
        QStringLiteral("report"),
        QStringLiteral(
            "series, update: writes a CSV with every station's outcome, reason, tries and figures."),
        QStringLiteral("FILE"));
    const QCommandLineOption nameOption(
        QStringLiteral("name"),
        QStringLiteral("stations: only those whose code or name holds TEXT, ignoring case and accents."),
        QStringLiteral("TEXT"));
    const QCommandLineOption formatOption(
        QStringLiteral("format"),
        QStringLiteral("stations: text (default: code, tab, name), csv (every field) or geojson (points)."),
        QStringLiteral("text|csv|geojson"));
    parser.addOption(nameOption);
    parser.addOption(formatOption);
    parser.addOption(retriesOption);
    parser.addOption(skipExistingOption);
    parser.addOption(reportOption);
    parser.addOption(reviseOption);
    parser.addOption(timeoutOption);

    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(helpOption)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return ParseOutcome::ExitSuccess;
    }
    if (parser.isSet(versionOption)) {
        printLine(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                              QCoreApplication::applicationVersion());
        return ParseOutcome::ExitSuccess;
    }

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(QStringLiteral("no command given"));
    const QString command = positional.takeFirst();

    // Options each command takes besides --service, --timeout and --retries.
    std::set<QString> allowed;
    if (command == QLatin1String("lists")) {
        options.command = Command::Lists;
        if (positional.size() != 1)
            return usageError(QStringLiteral("lists takes exactly one KIND"));
        const auto found = std::find_if(std::begin(listKinds), std::end(listKinds), [&](const auto& kind) {
            return positional.first() == QLatin1String(kind.first);
        });
        if (found == std::end(listKinds))
            return usageError(QStringLiteral("unknown list '%1'").arg(positional.first()));
        options.listKind = found->second;
        allowed.insert(QStringLiteral("set"));
        // A list that depends on another takes that one's code, under the station filter's name.
        for (const char* parameter : vezFilterListValues(found->second).requestParameters) {
            const auto filter =
                std::find_if(stationFilters.begin(), stationFilters.end(),
                             [parameter](const auto& entry) { return entry.second == parameter; });
            if (filter == stationFilters.end())
                continue;
            const QString& option = filter->first;
            if (!parser.isSet(option))
                return usageError(QStringLiteral("%1 needs --%2").arg(positional.first(), option));
            allowed.insert(option);
            options.parameters[parameter] = parser.value(option).toStdString();
        }
    } else if (command == QLatin1String("stations")) {
        options.command = Command::Stations;
        if (!positional.isEmpty())
            return usageError(QStringLiteral("stations takes no arguments, only options"));
        allowed.insert(QStringLiteral("set"));
        allowed.insert(QStringLiteral("name"));
        allowed.insert(QStringLiteral("format"));
        options.name = parser.value(nameOption);
        const QString format =
            parser.isSet(formatOption) ? parser.value(formatOption) : QStringLiteral("text");
        if (format == QLatin1String("text"))
            options.format = StationFormat::Text;
        else if (format == QLatin1String("csv"))
            options.format = StationFormat::Csv;
        else if (format == QLatin1String("geojson"))
            options.format = StationFormat::GeoJson;
        else
            return usageError(QStringLiteral("--format is text, csv or geojson, not '%1'").arg(format));
        for (const auto& filter : stationFilters) {
            allowed.insert(filter.first);
            if (parser.isSet(filter.first))
                options.parameters[filter.second] = parser.value(filter.first).toStdString();
        }
    } else if (command == QLatin1String("series")) {
        options.command = Command::Series;
        for (const char* name : {"set", "from", "to", "o", "skip-existing", "report"})
            allowed.insert(QString::fromLatin1(name));
        options.skipExisting = parser.isSet(skipExistingOption);
        options.reportFile = parser.value(reportOption);
        if (parser.isSet(reportOption) && options.reportFile.isEmpty())
            return usageError(QStringLiteral("--report needs a file"));
        if (!parser.isSet(fromOption) || !parser.isSet(toOption))
            return usageError(QStringLiteral("series needs --from and --to"));
        options.from = parser.value(fromOption);
        options.to = parser.value(toOption);
        const QDate from = parseMonth(options.from);
        const QDate to = parseMonth(options.to);
        if (!from.isValid() || !to.isValid())
            return usageError(QStringLiteral("months are written MM/yyyy, such as 03/2012"));
        if (from > to)
            return usageError(QStringLiteral("--from %1 is after --to %2").arg(options.from, options.to));
        if (positional.isEmpty())
            return usageError(QStringLiteral("series needs station codes, or - to read them from stdin"));
        options.codes = positional;
        options.outputFolder = parser.isSet(outputOption) ? parser.value(outputOption) : QStringLiteral(".");
        if (options.outputFolder.isEmpty())
            return usageError(QStringLiteral("--output needs a folder"));
    } else if (command == QLatin1String("update")) {
        options.command = Command::Update;
        for (const char* name : {"set", "to", "revise", "report"})
            allowed.insert(QString::fromLatin1(name));
        options.reportFile = parser.value(reportOption);
        if (parser.isSet(reportOption) && options.reportFile.isEmpty())
            return usageError(QStringLiteral("--report needs a file"));
        if (parser.isSet(toOption)) {
            options.to = parser.value(toOption);
            if (!parseMonth(options.to).isValid())
                return usageError(QStringLiteral("months are written MM/yyyy, such as 03/2012"));
        }
        if (parser.isSet(reviseOption)) {
            bool ok = false;
            options.reviseMonths = parser.value(reviseOption).toInt(&ok);
            if (!ok || options.reviseMonths < 0 || options.reviseMonths > 1200)
                return usageError(QStringLiteral("--revise takes a whole number of months from 0 to 1200"));
        }
        if (positional.size() != 1 || positional.first().isEmpty())
            return usageError(QStringLiteral("update takes exactly one FOLDER"));
        options.outputFolder = positional.first();
    } else if (command == QLatin1String("summary") || command == QLatin1String("table")) {
        const bool summary = command == QLatin1String("summary");
        options.command = summary ? Command::Summary : Command::Table;
        if (summary)
            allowed = {QStringLiteral("set"), QStringLiteral("years")};
        if (positional.isEmpty())
            return usageError(QStringLiteral("%1 needs .srs files").arg(command));
        options.files = positional;
        options.years = parser.isSet(yearsOption);
        // Two table columns of one name would leave a script guessing which is which.
        std::map<QString, QString> pathOfCode;
        for (const QString& path : positional) {
            const auto [known, added] = pathOfCode.emplace(stationCodeOfSeriesFile(path), path);
            if (!added && !summary)
                return usageError(
                    QStringLiteral("%1 and %2 are both station %3").arg(known->second, path, known->first));
        }
    } else {
        return usageError(QStringLiteral("unknown command '%1'").arg(command));
    }

    for (const QString& name : parser.optionNames()) {
        const bool common = name == QLatin1String("service") || name == QLatin1String("retries") ||
                            name == QLatin1String("timeout");
        const bool outputAlias = name == QLatin1String("output") && allowed.count(QStringLiteral("o"));
        if (!common && !outputAlias && !allowed.count(name))
            return usageError(QStringLiteral("%1 does not take --%2").arg(command, name));
    }
    for (const auto& parameter : options.parameters) {
        if (parameter.second.empty())
            return usageError(QStringLiteral("an empty code was given for %1")
                                  .arg(QString::fromStdString(parameter.first)));
    }

    if (parser.isSet(setOption)) {
        const QString set = parser.value(setOption);
        if (set != QLatin1String("rainfall") && set != QLatin1String("flow"))
            return usageError(QStringLiteral("--set is rainfall or flow, not '%1'").arg(set));
        options.flowSet = set == QLatin1String("flow");
        options.setGiven = true;
    }
    if (parser.isSet(retriesOption)) {
        bool ok = false;
        options.retries = parser.value(retriesOption).toInt(&ok);
        if (!ok || options.retries < 0 || options.retries > 20)
            return usageError(QStringLiteral("--retries takes a whole number from 0 to 20"));
    }
    if (parser.isSet(timeoutOption)) {
        bool ok = false;
        const double seconds = parser.value(timeoutOption).toDouble(&ok);
        if (!ok || !(seconds >= 0.1 && seconds <= 86400))
            return usageError(QStringLiteral("--timeout takes seconds from 0.1 to 86400"));
        options.timeoutMilliseconds = int(seconds * 1000);
    }

    // The program's own checks; a bad address given in the environment is refused here rather than
    // silently replaced by the default, since an unattended run would then ask another service.
    QString address = parser.value(serviceOption);
    QString source = QStringLiteral("--service");
    if (!parser.isSet(serviceOption)) {
        address = qEnvironmentVariable("ORVALIS_SERVICE_URL");
        source = QStringLiteral("ORVALIS_SERVICE_URL");
    }
    if ((parser.isSet(serviceOption) || !address.isEmpty()) && !setServiceBaseAddress(address))
        return usageError(QStringLiteral("%1 is not an http or https address: %2").arg(source, address));
    return ParseOutcome::Run;
}
