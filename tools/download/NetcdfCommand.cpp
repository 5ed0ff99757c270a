/*
 * Gathers the series of folders and files and has them written as one NetCDF file. parse() already
 * looks up the sources, because two files of one station must be refused as a command line error,
 * and keeps them in m_sources for execute(). execute() then reads the inventory, prints the
 * problems it finds and writes only when there were none. The command line itself is passed along
 * as the file's history.
 */
#include "NetcdfCommand.h"

#include "Output.h"
#include "netcdf/NetcdfExport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The command line as a shell takes it back, for the file's history.
QString commandLine() {
    // An empty argument does not match, because of the "+", and so is quoted as '' and not lost
    // between two blanks.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:=,@%+-]+$"));
    QStringList words{QCoreApplication::applicationName()};
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        // Within single quotes a shell takes everything literally except the quote itself, so that
        // one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
        words << (plain.match(argument).hasMatch()
                      ? argument
                      : QLatin1Char('\'') +
                            QString(argument).replace(QLatin1String("'"), QLatin1String("'\\''")) +
                            QLatin1Char('\''));
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

QStringList NetcdfCommand::synopsis() const {
    return {QStringLiteral("netcdf --output FILE [--set rainfall|flow] FOLDER|FILE...")};
}

QString NetcdfCommand::description() const {
    return QStringLiteral(
        "  netcdf       writes the files' series as one CF-1.8 NetCDF file (featureType timeSeries,\n"
        "               orthogonal multidimensional: station x time, a day each from the first to the\n"
        "               last day of any file, NaN where a file has no value). Each file's set comes from\n"
        "               its folder's orvalis-downloads.json, else from --set; rainfall and flow together\n"
        "               are refused, and so are two files of one station code. Where the records\n"
        "               say, each station has its name, place and altitude; where CODE.levels files\n"
        "               are there, a level variable says which days are raw (1) and consisted (2).\n"
        "               No file is written when a series cannot be read.\n");
}

QList<QCommandLineOption> NetcdfCommand::options() const {
    return {OutputOption, SetOption};
}

QString NetcdfCommand::parse(const QCommandLineParser& parser, const QStringList& arguments) {
    m_output = parser.value(OutputOption);
    if (m_output.isEmpty())
        return QStringLiteral("netcdf needs --output FILE");
    if (arguments.isEmpty())
        return QStringLiteral("netcdf needs folders or .srs files");
    m_paths = arguments;
    // One row per station: a code twice would repeat station_id.
    m_sources = seriesSources(m_paths);
    QStringList files;
    for (const SeriesSource& source : m_sources.files)
        files << source.path;
    // An empty text lets the command go on, as with the other returns here.
    return sameStationError(files);
}

int NetcdfCommand::execute() {
    const SeriesSources& sources = m_sources;
    // Collects failures without returning at once, so that one run names every bad folder, record
    // and file.
    int status = 0;
    // Without its record a folder's sets are unknown: a flow file could go out as rainfall.
    for (const QString& problem : sources.problems + sources.recordProblems) {
        printError(problem);
        status = 1;
    }
    const std::vector<InventoryEntry> entries = readInventory(sources.files);
    for (const InventoryEntry& entry : entries) {
        if (!entry.readable) {
            printError(entry.errorText());
            status = 1;
        }
    }
    // Said only when nothing else was: if a folder problem left the list empty, that message has
    // already explained it.
    if (entries.empty() && status == 0) {
        printError(QStringLiteral("no .srs files in %1").arg(m_paths.join(QStringLiteral(", "))));
        status = 1;
    }
    if (status != 0)
        return status; // no file rather than one lacking a station
    QString problem;
    const auto kind = sharedSeriesKind(entries, m_common.kind(), &problem);
    // Without a shared kind the || stops before the writer is called, so `problem` still holds the
    // reason from sharedSeriesKind.
    if (!kind || !writeSeriesNetcdf(m_output, entries, *kind, &problem, {}, commandLine())) {
        printError(problem);
        return 1;
    }
    return 0;
}
