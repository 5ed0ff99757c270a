/*
 * Prints the paths of the series files that meet the completeness criteria. parse() fills
 * m_criteria and m_paths, which execute() needs; execute() expands the paths into files, reads
 * their inventory and tests each readable entry. Problems go out through printError() as they are
 * found, while the passing paths are collected and written together at the end.
 */
#include "UsableCommand.h"

#include "Output.h"
#include "inventory/FolderInventory.h"

#include <QCommandLineParser>

#include <cstdio>

const QCommandLineOption UsableCommand::MinYearsOption(
    QStringLiteral("min-years"),
    QStringLiteral("usable: complete years a file needs; frequency: annual values a fit needs (default 10)."),
    QStringLiteral("N"));
// With 0.05, a year of 365 days may lack 18 values (18/365 is 0.049) but not 19 (0.052).
const QCommandLineOption UsableCommand::MaxMissingOption(
    QStringLiteral("max-missing"),
    QStringLiteral(
        "usable: the share of a year's days that may lack a value in a complete year (default 0.05)."),
    QStringLiteral("X"));

QStringList UsableCommand::synopsis() const {
    return {QStringLiteral("usable [--min-years N] [--max-missing X] [--from YYYY] [--to YYYY]"),
            QStringLiteral("FOLDER|FILE...")};
}

QString UsableCommand::description() const {
    return QStringLiteral(
        "  usable       the paths of the files with at least --min-years N (default 10) complete years\n"
        "               between --from and --to (default: each file's first and last year), both\n"
        "               included; one per line, a folder's files in file-name order. A year is complete\n"
        "               when at most --max-missing X (default 0.05) of all its days (366 in a leap\n"
        "               year) lack a value; days not in the file lack one. Unreadable files go to\n"
        "               stderr with their reason.\n");
}

QList<QCommandLineOption> UsableCommand::options() const {
    return {MinYearsOption, MaxMissingOption, FromOption, ToOption};
}

QString UsableCommand::parse(const QCommandLineParser& parser, const QStringList& arguments) {
    if (parser.isSet(MinYearsOption)) {
        bool ok = false;
        // A failed conversion yields 0, which is within the range, so ok has to be tested as well.
        m_criteria.minimumYears = parser.value(MinYearsOption).toInt(&ok);
        if (!ok || m_criteria.minimumYears < 0 || m_criteria.minimumYears > 9999)
            return QStringLiteral("--min-years takes a whole number of years from 0 to 9999");
    }
    if (parser.isSet(MaxMissingOption)) {
        bool ok = false;
        m_criteria.maximumMissing = parser.value(MaxMissingOption).toDouble(&ok);
        if (!ok || !(m_criteria.maximumMissing >= 0 && m_criteria.maximumMissing <= 1))
            return QStringLiteral("--max-missing takes a share from 0 to 1, such as 0.05");
    }
    const QString years = parseYearOptions(parser, name(), m_criteria.fromYear, m_criteria.toYear);
    if (!years.isEmpty())
        return years;
    if (arguments.isEmpty())
        return QStringLiteral("usable needs folders or .srs files");
    m_paths = arguments;
    return {};
}

// The status tells whether everything could be read, not whether a file passed: with no passing
// file and no problem it is 0 and stdout stays empty.
int UsableCommand::execute() {
    const SeriesSources sources = seriesSources(m_paths);
    int status = 0;
    // A problem with one path doesn't stop the others; the files that were found are still
    // examined.
    for (const QString& problem : sources.problems) {
        printError(problem);
        status = 1;
    }
    QByteArray passing;
    for (const InventoryEntry& entry : readInventory(sources.files)) {
        if (!entry.readable) {
            printError(entry.errorText());
            status = 1;
        } else if (entry.availability.isUsable(m_criteria)) {
            // Paths are written in the local 8-bit encoding, one per line, so that other programs
            // on the same system can open them.
            passing += entry.source.path.toLocal8Bit() + '\n';
        }
    }
    std::fwrite(passing.constData(), 1, size_t(passing.size()), stdout);
    std::fflush(stdout);
    return status;
}
