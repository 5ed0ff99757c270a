/*
 * Turns the options of the station listing into a ListRequest and runs it. options() tells the
 * parser which options exist, parse() checks them and gathers the request in m_options, and
 * execute() adds the common settings and hands the whole to ListRequest::run, whose result is the
 * exit status. parse() has to come before execute(), since m_options is all that passes between
 * them.
 */
#include "StationsCommand.h"

#include <QCommandLineParser>

const QCommandLineOption StationsCommand::NameOption(
    QStringLiteral("name"),
    QStringLiteral("stations: only those whose code or name holds TEXT, ignoring case and accents."),
    QStringLiteral("TEXT"));
const QCommandLineOption StationsCommand::FormatOption(
    QStringLiteral("format"),
    QStringLiteral("stations: text (default: code, tab, name), csv (every field) or geojson (points)."),
    QStringLiteral("text|csv|geojson"));

QStringList StationsCommand::synopsis() const {
    return {QStringLiteral("[--service URL] stations [--set rainfall|flow] [--basin C] [--sub-basin C]"),
            QStringLiteral("[--river C] [--state C] [--city C] [--entity C]"),
            QStringLiteral("[--name TEXT] [--format text|csv|geojson]")};
}

QString StationsCommand::description() const {
    return QStringLiteral(
        "  stations     one line per station matching the filters: code, tab, name. --name keeps the\n"
        "               stations whose code or name holds TEXT (case and accents ignored). --format csv:\n"
        "               a header of every field, one row per station; --format geojson: a\n"
        "               FeatureCollection of points [longitude, latitude], every field a property.\n");
}

// The filter options come from the same filters() table that parse() walks, so an entry added
// there is both accepted and read.
QList<QCommandLineOption> StationsCommand::options() const {
    QList<QCommandLineOption> options{SetOption, NameOption, FormatOption};
    for (const Filter& filter : filters())
        options << filter.option;
    return options;
}

// Returns the usage error to show, or an empty string when the options are accepted.
QString StationsCommand::parse(const QCommandLineParser& parser, const QStringList& arguments) {
    if (!arguments.isEmpty())
        return QStringLiteral("stations takes no arguments, only options");
    m_options.name = parser.value(NameOption);
    // Without --format the answer is text. The comparison is exact, so "CSV" is refused rather
    // than taken as "csv".
    const QString format = parser.isSet(FormatOption) ? parser.value(FormatOption) : QStringLiteral("text");
    if (format == QLatin1String("text"))
        m_options.format = StationFormat::Text;
    else if (format == QLatin1String("csv"))
        m_options.format = StationFormat::Csv;
    else if (format == QLatin1String("geojson"))
        m_options.format = StationFormat::GeoJson;
    else
        return QStringLiteral("--format is text, csv or geojson, not '%1'").arg(format);
    for (const Filter& filter : filters()) {
        // Only filters given on the command line get an entry, even one with an empty value, which
        // checkValues() then gets to see.
        if (parser.isSet(filter.option))
            m_options.parameters[filter.parameter] = parser.value(filter.option).toStdString();
    }
    return {};
}

int StationsCommand::execute() {
    m_options.common = m_common;
    return ListRequest::run(m_options);
}
