/*
 * Holds what the commands share: their common options, the station filters, and the functions that
 * read and check option values. Those functions report a usage error as a text and success as an
 * empty one, and print nothing themselves. parseCommon() stores its results in m_common, while the
 * others write to variables of the caller. runCommandLine() calls parseCommon() after the
 * command's own parse(), so parse() still sees the defaults in m_common.
 */
#include "Command.h"

#include "series/SeriesFileReader.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <map>

// Commands are owned as std::unique_ptr<Command>, so they are destroyed through this virtual
// destructor.
Command::~Command() = default;

const QCommandLineOption
    Command::ServiceOption(QStringLiteral("service"),
                           QStringLiteral("Base address of the hydrological web service."),
                           QStringLiteral("URL"));
// Like the options below, it carries no default value: rainfall comes from CommonOptions::kind()
// when set is empty.
const QCommandLineOption Command::SetOption(QStringLiteral("set"),
                                            QStringLiteral("Series family: rainfall (default) or flow."),
                                            QStringLiteral("rainfall|flow"));
const QCommandLineOption
    Command::FromOption(QStringLiteral("from"),
                        QStringLiteral("First month of the series (usable, stats: first year, YYYY)."),
                        QStringLiteral("MM/yyyy"));
const QCommandLineOption Command::ToOption(
    QStringLiteral("to"),
    QStringLiteral("Last month of the series (update: default this month; usable, stats: last year, YYYY)."),
    QStringLiteral("MM/yyyy"));
// One object serves several commands, which is why the text tells where its meaning differs. It
// has two names, so a lookup must compare with all of names() and not just the first.
const QCommandLineOption Command::OutputOption(
    QStringList{QStringLiteral("o"), QStringLiteral("output")},
    QStringLiteral("Folder for the .srs files (default: the current one); netcdf: the file to write."),
    QStringLiteral("DIR"));
// The 2 in this text repeats CommonOptions::retries, as the 120 seconds of --timeout repeat
// timeoutMilliseconds; change them together.
const QCommandLineOption Command::RetriesOption(
    QStringLiteral("retries"),
    QStringLiteral(
        "Sends a request again up to N times after a network error, timeout or HTTP 5xx (default 2)."),
    QStringLiteral("N"));
const QCommandLineOption Command::ReportOption(
    QStringLiteral("report"),
    QStringLiteral("series, update: writes a CSV with every station's outcome, reason, tries and figures."),
    QStringLiteral("FILE"));
const QCommandLineOption Command::LevelOption(
    QStringLiteral("level"),
    QStringLiteral("series, update: the values' consistency level: raw (level 1 rows), consisted (level 2 "
                   "rows only) or best (per month consisted where there is a level 2 row, else raw). "
                   "Default: the set's rows (rainfall level 1, flow every row); update: the level each "
                   "file was downloaded with."),
    QStringLiteral("raw|consisted|best"));
const QCommandLineOption Command::WaitOption(
    QStringLiteral("wait"),
    QStringLiteral("series, update: waits up to this long for another run in the folder to end (default 0: "
                   "says which process holds the folder and exits with 1 at once)."),
    QStringLiteral("SECONDS"));
const QCommandLineOption Command::TimeoutOption(
    QStringLiteral("timeout"),
    QStringLiteral("Gives a request up after this many seconds without data (default 120)."),
    QStringLiteral("SECONDS"));

// The list is built on the first call and kept, so references to it stay valid until the program
// ends. The parameter pointers may be stored as they are because they point to string literals.
const std::vector<Command::Filter>& Command::filters() {
    static const std::vector<Filter> list = [] {
        std::vector<Filter> filters;
        for (const auto& [name, parameter] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"basin", "iBacia"},
                 {"city", "iMunicipio"},
                 {"entity", "iEntidade"},
                 {"river", "iRio"},
                 {"state", "iEstado"},
                 {"sub-basin", "iSubBacia"},
             }) {
            // The name serves as option and as help text: "sub-basin" gives --sub-basin with "Code
            // of the sub-basin to filter by."
            const QString option = QString::fromLatin1(name);
            filters.push_back(
                {QCommandLineOption(option, QStringLiteral("Code of the %1 to filter by.").arg(option),
                                    QStringLiteral("CODE")),
                 parameter});
        }
        return filters;
    }();
    return list;
}

QString Command::parseCommon(const QCommandLineParser& parser) {
    if (parser.isSet(SetOption)) {
        const QString set = parser.value(SetOption);
        // An unknown name leaves set empty, which elsewhere means "not given", so the error must
        // be returned at once.
        m_common.set = seriesKindFromKey(set.toStdString());
        if (!m_common.set)
            return QStringLiteral("--set is rainfall or flow, not '%1'").arg(set);
    }
    if (parser.isSet(RetriesOption)) {
        bool ok = false;
        m_common.retries = parser.value(RetriesOption).toInt(&ok);
        // ok catches text that is no whole number, such as "2.5", for which toInt() returns 0,
        // itself an allowed count.
        if (!ok || m_common.retries < 0 || m_common.retries > 20)
            return QStringLiteral("--retries takes a whole number from 0 to 20");
    }
    if (parser.isSet(TimeoutOption)) {
        bool ok = false;
        const double seconds = parser.value(TimeoutOption).toDouble(&ok);
        if (!ok || !(seconds >= 0.1 && seconds <= 86400))
            return QStringLiteral("--timeout takes seconds from 0.1 to 86400");
        // Cuts off fractions of a millisecond: 2.5 becomes 2500 and 1.0005 becomes 1000. The upper
        // limit gives 86400000, which fits an int.
        m_common.timeoutMilliseconds = int(seconds * 1000);
    }
    return {};
}

// Sets seconds to 0 before anything else, so the caller needs no default; after an error it may
// hold the refused number.
QString Command::parseWait(const QCommandLineParser& parser, int& seconds) {
    seconds = 0;
    if (!parser.isSet(WaitOption))
        return {};
    bool ok = false;
    seconds = parser.value(WaitOption).toInt(&ok);
    if (!ok || seconds < 0 || seconds > 86400)
        return QStringLiteral("--wait takes a whole number of seconds from 0 to 86400");
    return {};
}

// Writes level only once the name is accepted, so the caller's own default survives both an absent
// option and an error.
QString Command::parseLevel(const QCommandLineParser& parser, LevelChoice& level) {
    if (!parser.isSet(LevelOption))
        return {};
    // The set's default has no name to give: it is what no --level asks for.
    const std::optional<LevelChoice> named = levelChoiceFromName(parser.value(LevelOption).toStdString());
    if (!named || *named == LevelChoice::SetDefault)
        return QStringLiteral("--level takes raw, consisted or best");
    level = *named;
    return {};
}

// Both years are optional and 0 stands for "not given", so callers must test for 0 before using
// one as a bound.
QString parseYearOptions(const QCommandLineParser& parser, const QString& command, int& fromYear,
                         int& toYear) {
    static const QRegularExpression yearPattern(QStringLiteral("^\\d{4}$"));
    for (const auto& [option, year] :
         {std::make_pair(&Command::FromOption, &fromYear), std::make_pair(&Command::ToOption, &toYear)}) {
        *year = 0;
        if (!parser.isSet(*option))
            continue;
        const QString text = parser.value(*option);
        *year = text.toInt();
        // The pattern refuses what toInt() alone would take, such as "91" or "+199". "0000" passes
        // the pattern but is refused as below 1, since 0 already means "not given".
        if (!yearPattern.match(text).hasMatch() || *year < 1)
            return QStringLiteral("%1 takes years written YYYY, such as 1991").arg(command);
    }
    // Compared only when both are given. Equal years pass and ask for a single year.
    if (fromYear && toYear && fromYear > toYear)
        return QStringLiteral("--from %1 is after --to %2").arg(fromYear).arg(toYear);
    return {};
}

QString sameStationError(const QStringList& paths) {
    std::map<QString, QString> pathOfCode;
    for (const QString& path : paths) {
        // emplace() does not replace an existing entry: for a second path of the same code, known
        // is the entry of the first, and the error can name both. The same path given twice is
        // reported as well.
        const auto [known, added] = pathOfCode.emplace(stationCodeOfSeriesFile(path), path);
        if (!added)
            return QStringLiteral("%1 and %2 are both station %3").arg(known->second, path, known->first);
    }
    return {};
}

// Stops at the first empty code and names the map's key for it, which is the request parameter.
QString emptyFilterCodeError(const ParameterMap& parameters) {
    for (const auto& parameter : parameters) {
        if (parameter.second.empty())
            return QStringLiteral("an empty code was given for %1")
                .arg(QString::fromStdString(parameter.first));
    }
    return {};
}
