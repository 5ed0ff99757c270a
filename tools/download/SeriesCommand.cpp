/*
 * Checks the command line of "series" and fills the options of a SeriesRun, which does the work.
 * parse() stores each value as it goes and returns at the first one it refuses, so m_options is
 * complete only after an empty answer. execute() adds the common options and starts the run.
 */
#include "SeriesCommand.h"

#include "model/YearMonth.h"

#include <QCommandLineParser>

const QCommandLineOption SeriesCommand::SkipExistingOption(
    QStringLiteral("skip-existing"),
    QStringLiteral("series: does not ask for a station whose file is in the folder already."));

QStringList SeriesCommand::synopsis() const {
    return {QStringLiteral("[--service URL] series [--set rainfall|flow] --from MM/yyyy --to MM/yyyy"),
            QStringLiteral("[--output DIR] [--retries N] [--skip-existing] [--level raw|consisted|best]"),
            QStringLiteral("[--report FILE] [--wait SECONDS]"), QStringLiteral("CODE... | -")};
}

QString SeriesCommand::description() const {
    return QStringLiteral(
        "  series       one .srs file per station with data; the paths written go to stdout, stations\n"
        "               without a file to stderr (\"CODE: no data\", \"CODE: failed: REASON\").\n"
        "               \"-\" reads the codes from stdin, one per line. SIGINT or SIGTERM stops\n"
        "               the run: finished files stay, the summary so far is printed (exit 130/143).\n"
        "               Every run notes what it wrote in the folder's orvalis-downloads.json, with\n"
        "               each station's name, place and altitude from one request of the station list.\n"
        "               While it runs, it holds the folder's lock file orvalis-downloads.lock; a second\n"
        "               run on that folder (series, update, or the program's) waits up to --wait\n"
        "               seconds for it, else says \"the folder FOLDER is locked by another run (PROGRAM,\n"
        "               process PID)\" and exits with 1, writing nothing. A lock left by a process that\n"
        "               is gone is taken over. --level chooses the values' consistency level; each\n"
        "               file's levels are then noted beside it in CODE.levels.\n");
}

QString SeriesCommand::columns() const {
    return QStringLiteral(
        "  --report FILE, CSV, one row per station:\n"
        "    code,outcome,reason,tries,days,first,last,missing_share\n"
        "  outcome: saved, skipped, no data, failed or pending; days, first, last: the requested days\n"
        "  with a value (ISO dates); missing_share: of the requested days up to today, 4 decimals.\n");
}

QList<QCommandLineOption> SeriesCommand::options() const {
    // parse() reads its values through these same option objects, so an option added there belongs
    // in this list as well.
    return {SetOption,          FromOption,  ToOption,     OutputOption,
            SkipExistingOption, LevelOption, ReportOption, WaitOption};
}

QString SeriesCommand::parse(const QCommandLineParser& parser, const QStringList& arguments) {
    m_options.skipExisting = parser.isSet(SkipExistingOption);
    // The helper writes the value into m_options and answers with an error text; empty means that
    // it was accepted.
    if (const QString error = parseWait(parser, m_options.waitSeconds); !error.isEmpty())
        return error;
    if (const QString error = parseLevel(parser, m_options.level); !error.isEmpty())
        return error;
    m_options.reportFile = parser.value(ReportOption);
    // An empty file name otherwise means that no report was asked for, so "--report" with an empty
    // value would be dropped without a word.
    if (parser.isSet(ReportOption) && m_options.reportFile.isEmpty())
        return QStringLiteral("--report needs a file");
    if (!parser.isSet(FromOption) || !parser.isSet(ToOption))
        return QStringLiteral("series needs --from and --to");
    // Text that is not a month gives an invalid YearMonth, so both ends are tested before they are
    // compared or printed.
    m_options.from = YearMonth::fromText(parser.value(FromOption));
    m_options.to = YearMonth::fromText(parser.value(ToOption));
    if (!m_options.from.isValid() || !m_options.to.isValid())
        return QStringLiteral("months are written MM/yyyy, such as 03/2012");
    // Equal months pass and ask for a single month: 03/2012 to 03/2012 is accepted, 05/2012 to
    // 03/2012 is not.
    if (m_options.to < m_options.from)
        return QStringLiteral("--from %1 is after --to %2").arg(m_options.from.text(), m_options.to.text());
    if (arguments.isEmpty())
        return QStringLiteral("series needs station codes, or - to read them from stdin");
    // Kept as typed; a "-" is not replaced by the codes from stdin at this point.
    m_options.codes = arguments;
    // Without --output the current folder is used. An output option given with an empty value is
    // an error and does not fall back to it.
    m_options.outputFolder = parser.isSet(OutputOption) ? parser.value(OutputOption) : QStringLiteral(".");
    if (m_options.outputFolder.isEmpty())
        return QStringLiteral("--output needs a folder");
    return {};
}

int SeriesCommand::execute() {
    // Assigns only the CommonOptions part of m_options; the months, codes and other fields that
    // parse() set stay as they are.
    static_cast<CommonOptions&>(m_options) = m_common;
    return SeriesRun::run(m_options);
}
