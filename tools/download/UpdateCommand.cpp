/*
 * Turns the update command line into options for SeriesRun, which does the actual work. parse()
 * checks one option after another, writes each into m_options and returns the first error text, or
 * an empty string when all is well. execute() then adds the common options and starts the run, so
 * it relies on a parse() that succeeded.
 */
#include "UpdateCommand.h"

#include "model/YearMonth.h"

#include <QCommandLineParser>

// The default of 12 is only help text here: without the option parse() leaves reviseMonths as
// SeriesRun::Options initialised it, so the two must be kept in step.
const QCommandLineOption UpdateCommand::ReviseOption(
    QStringLiteral("revise"),
    QStringLiteral("update: asks again from N months before each file's last month (default 12)."),
    QStringLiteral("N"));

QStringList UpdateCommand::synopsis() const {
    return {QStringLiteral("[--service URL] update [--to MM/yyyy] [--revise N] [--report FILE]"),
            QStringLiteral("[--set rainfall|flow] [--level raw|consisted|best] [--wait SECONDS] FOLDER")};
}

QString UpdateCommand::description() const {
    return QStringLiteral(
        "  update       brings the .srs files that a folder's orvalis-downloads.json names up to date:\n"
        "               asks each station from --revise months (default 12) before its file's last\n"
        "               month to --to (default: this month). Days before that stay as they are; the\n"
        "               days asked become what the service answers now (new, revised, removed).\n"
        "               One line per station on stderr (\"CODE: +A days, R revised, D removed\",\n"
        "               \"CODE: unchanged\", \"CODE: no data\", \"CODE: failed: REASON\"), then\n"
        "               \"updated: U, unchanged: C, no data: N, failed: F\"; the changed files' paths go\n"
        "               to stdout. A failed station's file stays byte for byte as it was. Other .srs\n"
        "               files of the folder are updated with --set, else listed as skipped. Holds the\n"
        "               folder's lock as series does (--wait). Each file keeps the level it was\n"
        "               downloaded with; --level changes it, and a file whose level changes is asked\n"
        "               again over all the months it was downloaded for.\n");
}

QString UpdateCommand::columns() const {
    return QStringLiteral(
        "  --report FILE, CSV, one row per station, then one per file skipped:\n"
        "    code,outcome,reason,tries,days,first,last,missing_share,added,revised,removed\n"
        "  outcome: updated, unchanged, no data, failed, skipped or pending; added, revised, removed:\n"
        "  the days new to the file, changed and no longer served.\n");
}

QList<QCommandLineOption> UpdateCommand::options() const {
    return {SetOption, ToOption, ReviseOption, LevelOption, ReportOption, WaitOption};
}

QString UpdateCommand::parse(const QCommandLineParser& parser, const QStringList& arguments) {
    m_options.update = true;
    if (const QString error = parseWait(parser, m_options.waitSeconds); !error.isEmpty())
        return error;
    LevelChoice level = LevelChoice::SetDefault;
    if (const QString error = parseLevel(parser, level); !error.isEmpty())
        return error;
    // Set only when --level was given. Otherwise the SetDefault placeholder above would look like
    // a request to change the level of files that should keep theirs.
    if (parser.isSet(LevelOption))
        m_options.updateLevel = UpdateLevel(level);
    // value() is also empty when the option is absent, hence the isSet() test below: it refuses an
    // empty file name but lets a run without a report pass.
    m_options.reportFile = parser.value(ReportOption);
    if (parser.isSet(ReportOption) && m_options.reportFile.isEmpty())
        return QStringLiteral("--report needs a file");
    if (parser.isSet(ToOption)) {
        m_options.to = YearMonth::fromText(parser.value(ToOption));
        if (!m_options.to.isValid())
            return QStringLiteral("months are written MM/yyyy, such as 03/2012");
    }
    if (parser.isSet(ReviseOption)) {
        bool ok = false;
        // toInt() gives 0 for text that is no number, and 0 is an allowed value, so without ok an
        // input such as "abc" would pass as --revise 0.
        m_options.reviseMonths = parser.value(ReviseOption).toInt(&ok);
        if (!ok || m_options.reviseMonths < 0 || m_options.reviseMonths > 1200)
            return QStringLiteral("--revise takes a whole number of months from 0 to 1200");
    }
    // The empty check matters for scripts: a quoted shell variable that is unset still arrives as
    // one argument.
    if (arguments.size() != 1 || arguments.first().isEmpty())
        return QStringLiteral("update takes exactly one FOLDER");
    m_options.outputFolder = arguments.first();
    return {};
}

int UpdateCommand::execute() {
    // Casting to a reference assigns just the CommonOptions part and leaves the members Options
    // itself adds as parse() set them. It must precede the run, and it replaces whatever that base
    // part held before.
    static_cast<CommonOptions&>(m_options) = m_common;
    return SeriesRun::run(m_options);
}
