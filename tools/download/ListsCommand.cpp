/*
 * Turns "lists KIND" and its filter options into one ListRequest. parse() settles the kind,
 * gathers the request parameters it needs and sets m_parsed; from then on options() names only
 * that kind's filters. execute() hands the kind and parameters over and returns the request's exit
 * status, so it depends on a parse() that succeeded.
 */
#include "ListsCommand.h"

#include "ListRequest.h"

#include <QCommandLineParser>

#include <algorithm>

namespace {

// The command line's names of the filter lists; what each needs comes from the sets.
const std::pair<const char*, VezFilterListKind> listKinds[] = {
    {"basins", VezFilterListKind::Basin},  {"sub-basins", VezFilterListKind::SubBasin},
    {"rivers", VezFilterListKind::River},  {"states", VezFilterListKind::States},
    {"cities", VezFilterListKind::Cities}, {"entities", VezFilterListKind::Entities},
};

} // namespace

QStringList ListsCommand::synopsis() const {
    return {QStringLiteral("[--service URL] lists KIND [--basin CODE] [--sub-basin CODE] [--state CODE]")};
}

QString ListsCommand::description() const {
    return QStringLiteral(
        "  lists KIND   one line per entry: code, tab, text. KIND: basins, sub-basins (needs --basin),\n"
        "               rivers (needs --sub-basin), states, cities (needs --state), entities.\n");
}

QList<QCommandLineOption> ListsCommand::options() const {
    if (m_parsed)
        return QList<QCommandLineOption>{SetOption} + m_filters;
    // Before a KIND is known (the command's help): every filter some list needs.
    QList<QCommandLineOption> options{SetOption};
    for (const Filter& filter : filters()) {
        // A filter is offered when at least one kind lists its parameter. The names are C strings,
        // so qstrcmp compares their text and not their addresses.
        const bool needed = std::any_of(std::begin(listKinds), std::end(listKinds), [&](const auto& kind) {
            const std::vector<const char*>& parameters = vezFilterListValues(kind.second).requestParameters;
            return std::any_of(parameters.begin(), parameters.end(), [&](const char* parameter) {
                return qstrcmp(filter.parameter, parameter) == 0;
            });
        });
        if (needed)
            options << filter.option;
    }
    return options;
}

QString ListsCommand::parse(const QCommandLineParser& parser, const QStringList& arguments) {
    if (arguments.size() != 1)
        return QStringLiteral("lists takes exactly one KIND");
    const auto found = std::find_if(std::begin(listKinds), std::end(listKinds), [&](const auto& kind) {
        return arguments.first() == QLatin1String(kind.first);
    });
    if (found == std::end(listKinds))
        return QStringLiteral("unknown list '%1'").arg(arguments.first());
    // Set only once the KIND is known to be valid, so a refused command line leaves options()
    // answering with the full set.
    m_kind = found->second;
    m_parsed = true;
    // A list that depends on another takes that one's code, under the station filter's name.
    for (const char* parameter : vezFilterListValues(m_kind).requestParameters) {
        const auto filter =
            std::find_if(filters().begin(), filters().end(), [parameter](const Filter& entry) {
                return qstrcmp(entry.parameter, parameter) == 0;
            });
        // A parameter that no station filter carries has no option to take it from, so it is
        // passed over without an error.
        if (filter == filters().end())
            continue;
        // Asks only whether the option was given: "lists cities" without it ends in "cities needs
        // --state". An empty code passes here and is left to checkValues().
        if (!parser.isSet(filter->option))
            return QStringLiteral("%1 needs --%2").arg(arguments.first(), filter->option.names().front());
        m_filters << filter->option;
        m_parameters[parameter] = parser.value(filter->option).toStdString();
    }
    return {};
}

int ListsCommand::execute() {
    // The name and format keep their defaults, since they matter to the station list only.
    ListRequest::Options options;
    options.common = m_common;
    options.listKind = m_kind;
    options.parameters = m_parameters;
    return ListRequest::run(options);
}
