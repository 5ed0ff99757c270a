/*
 * Turns the arguments of the check command into rule settings and paths, then prints the flagged
 * days as CSV. parse() only fills m_settings, m_places and m_paths; execute() reads them, along
 * with m_common.set, which parseCommon() fills between the two calls. Reading and judging the
 * files is left to readQualityRun() and readQualityFiles(), whose results are matched by position
 * when the rows are written. Rows go to stdout and messages to stderr, so a redirected CSV stays
 * free of messages.
 */
#include "CheckCommand.h"

#include "Output.h"
#include "QualityRun.h"
#include "SeriesFileRun.h"
#include "series/SeriesFileReader.h"

#include <QCommandLineParser>
#include <QtConcurrent>

#include <cstdio>

namespace {

// Built from qualityRules, so the list in the error for an unknown rule follows that array and its
// order.
QString ruleNames() {
    QStringList names;
    for (const QualityRule rule : qualityRules)
        names << QString::fromLatin1(qualityRuleName(rule));
    return names.join(QStringLiteral(", "));
}

} // namespace

// An absent option gives an empty text, as a good one does, and leaves value untouched; a caller
// that must tell the two apart has to ask isSet() itself.
QString parseNumberOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                          NumberLimit limit, double& value) {
    if (!parser.isSet(option))
        return {};
    bool ok = false;
    const double given = parser.value(option).toDouble(&ok);
    // The wording follows the limit: with one above 0, '-3' is answered with "takes a number above
    // 0, not '-3'", and with one that includes its lowest number the word is "from".
    if (!ok || !limit.takes(given))
        return QStringLiteral("--%1 takes a number %2 %3, not '%4'")
            .arg(option.names().front(), limit.above ? QStringLiteral("above") : QStringLiteral("from"),
                 QString::number(limit.lowest), parser.value(option));
    value = given;
    return {};
}

// The defaults named in these texts are not given to the options, so isSet() tells what was typed
// and the numbers in force are those of m_settings. The rule names are written out here and in
// description(), unlike in ruleNames(), so a new rule needs both texts changed.
const QCommandLineOption CheckCommand::RulesOption(
    QStringLiteral("rules"),
    QStringLiteral("check: the rules to apply, separated by commas (default all: negative, limit, flat, "
                   "spike, accumulated, isolated)."),
    QStringLiteral("LIST"));
const QCommandLineOption
    CheckCommand::MaxDailyOption(QStringLiteral("max-daily"),
                                 QStringLiteral("check: limit flags rainfall above this (default 500)."),
                                 QStringLiteral("MM"));
const QCommandLineOption CheckCommand::FlatDaysOption(
    QStringLiteral("flat-days"),
    QStringLiteral("check: flat flags runs of one non-zero value this long or longer (default 3 for "
                   "rainfall, 10 for flow)."),
    QStringLiteral("N"));
// By the formula in description(), with F 5 and neighbouring days of 10 and 20, a day is flagged
// above 100 (5 x 20) or below 2 (10 / 5).
const QCommandLineOption CheckCommand::SpikeFactorOption(
    QStringLiteral("spike-factor"),
    QStringLiteral("check: spike flags flow more than F times both neighbouring days, or below a "
                   "F-th of both (default 5)."),
    QStringLiteral("F"));
const QCommandLineOption CheckCommand::IsolatedMmOption(
    QStringLiteral("isolated-mm"),
    QStringLiteral("check: isolated flags rainfall from this much, where every neighbour had 0 "
                   "(default 50)."),
    QStringLiteral("MM"));
const QCommandLineOption CheckCommand::IsolatedKmOption(
    QStringLiteral("isolated-km"),
    QStringLiteral("check: isolated looks for neighbours within this distance (default 30)."),
    QStringLiteral("KM"));

// One entry per line, without indent or line end: synopsisLines() adds both.
QStringList CheckCommand::synopsis() const {
    return {QStringLiteral("check [--set rainfall|flow] [--rules LIST] [--places FILE]"),
            QStringLiteral("[--max-daily MM] [--flat-days N] [--spike-factor F]"),
            QStringLiteral("[--isolated-mm MM] [--isolated-km KM] FILE...|FOLDER")};
}

// Shown in the program's help and in "check --help"; the last line end matters because more text
// is put straight after it.
QString CheckCommand::description() const {
    return QStringLiteral(
        "  check        flags suspicious days of .srs files (a FOLDER: its .srs files, by name) without\n"
        "               changing them: CSV on stdout with the columns code,date,value,rule,detail, a\n"
        "               row per flagged day and rule, by file, date (ISO), then rule name; detail says\n"
        "               what was seen. Missing days are never flagged and break every run. Rules:\n"
        "               negative: below 0. limit (rainfall): above --max-daily MM (500).\n"
        "               flat: a run of consecutive days of one non-zero value, at least --flat-days\n"
        "                 N long (3 rainfall, 10 flow), every day of it.\n"
        "               spike (flow): with a and b the day before and after, above F x max(a, b)\n"
        "                 where max(a, b) > 0, or below min(a, b) / F where both > 0 (--spike-factor\n"
        "                 F, 5).\n"
        "               accumulated (rainfall): the first day with a value after 2 or more missing\n"
        "                 days, above the station's 99th percentile of its values above 0 (numpy's\n"
        "                 default quantile at 0.99).\n"
        "               isolated (rainfall): at least --isolated-mm MM (50), and among the other\n"
        "                 rainfall stations of the run with a place within --isolated-km KM (30;\n"
        "                 haversine on a sphere of 6371.0 km) at least 3 have a value that day, all\n"
        "                 0. A place is the folder record's, else --places FILE's; stations without\n"
        "                 are named on stderr and left out.\n"
        "               --rules LIST applies only those. A file's set is the one its folder's\n"
        "               orvalis-downloads.json names, else --set (default rainfall). Exit 0 when it\n"
        "               ran, days flagged or not; 1 when a file could not be read (the others are\n"
        "               checked); 2 for an unknown rule.\n");
}

// The header line really printed comes from qualityCsvHeader() in execute(), so a change of
// columns has to be made here as well.
QString CheckCommand::columns() const {
    return QStringLiteral(
        "  CSV, a header line, then a row per flagged day and rule, by file, date, then rule name:\n"
        "    code,date,value,rule,detail\n"
        "  date ISO; value as read (shortest form); rule one of accumulated, flat, isolated, limit,\n"
        "  negative, spike; detail what was seen (the run's length, the neighbours' codes, ...).\n");
}

// runCommandLine() refuses an option that is not in this list, except --service, --retries and
// --timeout, which it adds for every command.
QList<QCommandLineOption> CheckCommand::options() const {
    return {SetOption,      RulesOption,       PlacesOption,     MaxDailyOption,
            FlatDaysOption, SpikeFactorOption, IsolatedMmOption, IsolatedKmOption};
}

// Stops at the first error, possibly with m_settings half changed; that does no harm because
// runCommandLine() then ends without calling execute().
QString CheckCommand::parse(const QCommandLineParser& parser, const QStringList& arguments) {
    if (arguments.isEmpty())
        return QStringLiteral("check needs .srs files or a folder");
    // Kept as typed: files and folders are told apart only when execute() runs.
    m_paths = arguments;
    if (parser.isSet(RulesOption)) {
        // Cleared first so that only the listed rules apply: "flat, spike" leaves those two, the
        // space being trimmed. Without --rules the set of rules in m_settings stays as it was.
        m_settings.rules = 0;
        for (const QString& name : parser.value(RulesOption).split(QLatin1Char(','))) {
            const std::optional<QualityRule> rule = qualityRuleFromName(name.trimmed());
            if (!rule)
                return QStringLiteral("unknown rule '%1': the rules are %2").arg(name.trimmed(), ruleNames());
            m_settings.setUsed(*rule, true);
        }
    }
    if (parser.isSet(FlatDaysOption)) {
        bool ok = false;
        const int days = parser.value(FlatDaysOption).toInt(&ok);
        if (!ok || !setQualityNumber(m_settings, QualityNumber::FlatDays, days))
            return QStringLiteral("--flat-days takes a number of days from %1, not '%2'")
                .arg(QString::number(qualityNumberLimit(QualityNumber::FlatDays).lowest),
                     parser.value(FlatDaysOption));
    }
    // Pointers to the options avoid copying them. The order here decides which error is reported
    // when several numbers are wrong.
    for (const auto& [option, number] : {std::pair{&MaxDailyOption, QualityNumber::MaxDaily},
                                         std::pair{&SpikeFactorOption, QualityNumber::SpikeFactor},
                                         std::pair{&IsolatedMmOption, QualityNumber::IsolatedMm},
                                         std::pair{&IsolatedKmOption, QualityNumber::IsolatedKm}}) {
        double value = 0;
        const QString error = parseNumberOption(parser, *option, qualityNumberLimit(number), value);
        if (!error.isEmpty())
            return error;
        // Needed because parseNumberOption() also returns no error for an absent option; without
        // this test the 0 above would replace the default.
        if (parser.isSet(*option))
            setQualityNumber(m_settings, number, value);
    }
    m_places = parser.value(PlacesOption);
    return {};
}

int CheckCommand::execute() {
    QualityRun run;
    int exitCode = 0;
    // The set is passed as an optional and not through kind(), which would turn "not given" into
    // rainfall and hide the difference.
    if (!readQualityRun(m_paths, m_common.set, m_places, run, exitCode))
        return exitCode;

    // Every file is read before the first row is printed, since the isolated rule compares a
    // station with the others of the run.
    const QualityFiles checked = readQualityFiles(run.sources, run.stations, &m_settings, nullptr);
    printWithoutPlace(checked.withoutPlace, QStringLiteral("the isolated rule"));

    int status = run.status;
    // Written even when no day is flagged, so a reader of the CSV finds its columns in an empty
    // result too.
    const QByteArray header = qualityCsvHeader();
    std::fwrite(header.constData(), 1, size_t(header.size()), stdout);
    // The same index names one file in checked.files, run.sources and run.stations, so none of
    // them may be sorted or filtered on its own.
    for (size_t i = 0; i < checked.files.size(); ++i) {
        if (!checked.files[i].readable) {
            // Rows still in the buffer go out first, so that on a shared terminal the message
            // comes after the files before it.
            std::fflush(stdout);
            printError(seriesReadErrorText(run.sources[i].path, checked.files[i].error));
            status = 1;
            continue;
        }
        QByteArray rows;
        appendQualityCsv(rows, run.stations[i].code, checked.files[i].flags);
        std::fwrite(rows.constData(), 1, size_t(rows.size()), stdout);
    }
    // A stdout that refused the output is turned into a failing exit status here, once, after the
    // last write.
    return stdoutStatus(status);
}
