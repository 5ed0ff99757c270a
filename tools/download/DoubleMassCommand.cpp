/*
 * Checks the arguments of a double-mass run, then computes the curves or break tests and writes
 * them to stdout as one CSV text. parse() fills the settings and has to succeed before execute()
 * reads them. execute() gathers the files, refuses unknown codes, reads the annual values, finds
 * the references of each chosen station and appends its rows. From there on stations are handled
 * by index, and the list of references shares the indices of the list of stations.
 */
#include "DoubleMassCommand.h"

#include "CheckCommand.h"
#include "Output.h"
#include "QualityRun.h"
#include "SeriesFileRun.h"
#include "StatsCommand.h"
#include "series/SeriesFileReader.h"

#include <QCommandLineParser>
#include <QtConcurrent>

#include <cstdio>

const QCommandLineOption DoubleMassCommand::StationOption(
    QStringLiteral("station"),
    QStringLiteral("doublemass: the station (its file's code) to compute, instead of every one."),
    QStringLiteral("CODE"));
const QCommandLineOption DoubleMassCommand::ReferenceOption(
    QStringLiteral("reference"),
    QStringLiteral("doublemass: the reference stations' codes, separated by commas (default: the nearest)."),
    QStringLiteral("CODES"));
const QCommandLineOption DoubleMassCommand::NearestOption(
    QStringLiteral("nearest"),
    QStringLiteral("doublemass: the references are the N nearest stations of the run (default 5)."),
    QStringLiteral("N"));
const QCommandLineOption DoubleMassCommand::WithinOption(
    QStringLiteral("within"),
    QStringLiteral("doublemass: the nearest references lie within this distance (default 100)."),
    QStringLiteral("KM"));
const QCommandLineOption DoubleMassCommand::BreaksOption(
    QStringLiteral("breaks"),
    QStringLiteral("doublemass: a row per station with Pettitt's test for a break, instead of the curve."));

QStringList DoubleMassCommand::synopsis() const {
    return {QStringLiteral("doublemass [--set rainfall|flow] [--station CODE]"),
            QStringLiteral("[--reference CODES | --nearest N --within KM] [--places FILE] [--breaks]"),
            QStringLiteral("[--year-start MM] [--min-coverage X] FILE...|FOLDER")};
}

// The defaults (5, 100, 0.9) are typed into this text and the option descriptions, so a changed
// default has to be changed here too. By the formula given, n = 10 years split evenly by a perfect
// break give K = 25 and p = 2 exp(-3750 / 1100) = 0.066, not significant; n = 11 split 5 to 6
// gives K = 30 and p = 0.049, significant.
QString DoubleMassCommand::description() const {
    return QStringLiteral(
        "  doublemass   double-mass curves of .srs files (a FOLDER: its .srs files, by name), each\n"
        "               station (or --station CODE) against the mean of its references: --reference\n"
        "               CODES, else its --nearest N (5) stations of the run and set with a place\n"
        "               within --within KM (100), nearest first (places as for check). Annual values\n"
        "               as stats annual (rainfall totals, flow means) of the years complete under\n"
        "               --min-coverage X (0.9), calendar or from --year-start MM; the common years are\n"
        "               those complete in the station and every reference. CSV on stdout with the\n"
        "               columns code,year,value,reference_mean,cumulative,reference_cumulative, a row\n"
        "               per common year ascending (year: the one the period starts in; the last two:\n"
        "               running sums). With --breaks the columns code,references,years,break_year,\n"
        "               pettitt_k,p_value,significant,ratio_before,ratio_after,note, a row per station:\n"
        "               Pettitt's test on the ratios r = value / reference_mean of the n common years,\n"
        "               U(t) = sum over i <= t < j of sgn(r(j) - r(i)) for t = 1..n-1, K = max |U(t)| at\n"
        "               the first t* reaching it, p = min(1, 2 exp(-6 K^2 / (n^3 + n^2))); break_year\n"
        "               is the year of r(t*+1), significant 1 when p < 0.05, the ratios sum(value) /\n"
        "               sum(reference_mean) up to t* and after it. Fewer than 10 common years, no\n"
        "               reference, or a references' mean of 0 in a common year: the break columns\n"
        "               empty, note says why.\n");
}

QString DoubleMassCommand::columns() const {
    return QStringLiteral(
        "  CSV, a header line, then a row per station and common year, ascending:\n"
        "    code,year,value,reference_mean,cumulative,reference_cumulative\n"
        "  with --breaks a row per station:\n"
        "    code,references,years,break_year,pettitt_k,p_value,significant,ratio_before,ratio_after,note\n"
        "  references: the codes used, separated by spaces; years: the common years; without 10 of\n"
        "  them, a reference or a references' mean above 0 each year the break columns are empty\n"
        "  and note says why.\n");
}

QList<QCommandLineOption> DoubleMassCommand::options() const {
    return {SetOption,
            StationOption,
            ReferenceOption,
            NearestOption,
            WithinOption,
            PlacesOption,
            BreaksOption,
            StatsCommand::YearStartOption,
            StatsCommand::MinimumCoverageOption};
}

// Returns an empty string when the arguments are good, else the first problem found. Parse an
// object once: references are appended to the settings, not replaced.
QString DoubleMassCommand::parse(const QCommandLineParser& parser, const QStringList& arguments) {
    if (arguments.isEmpty())
        return QStringLiteral("doublemass needs .srs files or a folder");
    m_paths = arguments;
    m_station = parser.value(StationOption);
    // An empty m_station means every station in execute(), so an empty code given on purpose has
    // to be refused here.
    if (parser.isSet(StationOption) && m_station.isEmpty())
        return QStringLiteral("--station takes a station code");
    // An explicit list leaves nothing to choose by distance, so the two ways of naming references
    // exclude each other. execute() tells them apart by whether m_settings.references is empty.
    if (parser.isSet(ReferenceOption)) {
        if (parser.isSet(NearestOption) || parser.isSet(WithinOption))
            return QStringLiteral("--reference names the references; --nearest and --within choose them");
        for (const QString& code : parser.value(ReferenceOption).split(QLatin1Char(','))) {
            // "A, B" gives the codes A and B, while "A,,B" or a trailing comma leaves an empty
            // field and is refused.
            if (code.trimmed().isEmpty())
                return QStringLiteral("--reference takes station codes separated by commas");
            m_settings.references << code.trimmed();
        }
    }
    if (parser.isSet(NearestOption)) {
        bool ok = false;
        m_settings.nearest = parser.value(NearestOption).toInt(&ok);
        // Text such as "five" or "2.5" clears ok, and 0 or less fails the range. Without the
        // option the settings keep their own default.
        if (!ok || m_settings.nearest < 1)
            return QStringLiteral("--nearest takes a number of stations from 1, not '%1'")
                .arg(parser.value(NearestOption));
    }
    const QString within = parseNumberOption(parser, WithinOption, {0, true}, m_settings.withinKm);
    if (!within.isEmpty())
        return within;
    // frequency reads its year options through the same function, so both commands accept the same
    // values. Like parse(), it answers with an empty string when there is no problem.
    const QString counted = StatsCommand::parseYearsCounted(parser, m_settings.years.yearStartMonth,
                                                            m_settings.years.minimumCoverage);
    if (!counted.isEmpty())
        return counted;
    m_breaks = parser.isSet(BreaksOption);
    m_places = parser.value(PlacesOption);
    return {};
}

int DoubleMassCommand::execute() {
    QualityRun run;
    int exitCode = 0;
    if (!readQualityRun(m_paths, m_common.set, m_places, run, exitCode))
        return exitCode;
    // Compares codes exactly, case included, and returns the first match or -1. The callers below
    // only ask whether the code exists.
    const auto codeIndex = [&](const QString& code) {
        for (size_t i = 0; i < run.stations.size(); ++i) {
            if (run.stations[i].code == code)
                return int(i);
        }
        return -1;
    };
    if (!m_station.isEmpty() && codeIndex(m_station) < 0)
        return seriesUsageError(
            QStringLiteral("--station %1: no such file among those given").arg(m_station));
    // Checked before readQualityFiles(), so a mistyped code ends the run without reading the
    // series. The loop does nothing when the references are to be the nearest ones.
    for (const QString& code : m_settings.references) {
        if (codeIndex(code) < 0)
            return seriesUsageError(
                QStringLiteral("--reference %1: no such file among those given").arg(code));
    }

    const QualityFiles read = readQualityFiles(run.sources, run.stations, nullptr, &m_settings.years);
    int status = run.status;
    // An unreadable file is reported and turns the status to 1, but the others go on. Starting
    // from run.status keeps a problem met while the run was gathered.
    for (size_t i = 0; i < read.files.size(); ++i) {
        if (!read.files[i].readable) {
            printError(seriesReadErrorText(run.sources[i].path, read.files[i].error));
            status = 1;
        }
    }
    const std::vector<DoubleMassStation> stations = doubleMassStations(run.stations, read, nullptr);
    // Positions rather than copies, because the reference and curve functions take the whole list
    // and an index into it. Two files with the code given by --station are both chosen.
    std::vector<size_t> chosen;
    for (size_t i = 0; i < stations.size(); ++i) {
        if (m_station.isEmpty() || stations[i].code == m_station)
            chosen.push_back(i);
    }
    // Places matter only when references are chosen by distance, so --reference brings no such
    // message. Every station is looked at, not just the chosen ones, because one without a place
    // cannot serve as a neighbour either.
    if (m_settings.references.isEmpty()) {
        QStringList placeless;
        for (const DoubleMassStation& station : stations) {
            if (!station.place)
                placeless << station.code;
        }
        printWithoutPlace(placeless, QStringLiteral("the nearest references"));
    }
    // Indexed by station, not by position in chosen. With four stations and --station naming the
    // third, chosen is {2}, references has four entries and only references[2] is filled, which
    // spares the search for the other three.
    std::vector<std::vector<size_t>> references;
    if (m_station.isEmpty()) {
        references = allDoubleMassReferences(stations, m_settings);
    } else {
        references.resize(stations.size());
        for (const size_t i : chosen)
            references[i] = doubleMassReferences(stations, i, m_settings);
    }

    // The header and the rows below must follow the same flag, as the two forms have different
    // columns.
    QByteArray out = m_breaks ? doubleMassBreaksCsvHeader() : doubleMassCsvHeader();
    for (const size_t i : chosen) {
        const DoubleMassCurve curve = doubleMassCurveOf(stations, i, references[i]);
        if (m_breaks)
            appendDoubleMassBreakCsv(out, curve, doubleMassBreak(curve));
        else
            appendDoubleMassCsv(out, curve);
    }
    // Written in one go after every curve is done, so the usage errors above leave stdout empty.
    // stdoutStatus() comes after the write to take its outcome into the exit status.
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return stdoutStatus(status);
}
