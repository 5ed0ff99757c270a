/*
 * Joins several series files into one CSV on stdout. parse() keeps the paths and the level flag,
 * and execute() works from them, so parse() has to come first. execute() reads the whole list
 * before it opens the output, because one unreadable file means no table at all.
 */
#include "TableCommand.h"

#include "Output.h"
#include "series/SeriesFileWriter.h"
#include "series/SeriesLevels.h"
#include "series/SeriesTable.h"

#include <QCommandLineParser>
#include <QFile>

const QCommandLineOption TableCommand::LevelsOption(
    QStringLiteral("levels"),
    QStringLiteral(
        "table: a CODE_level column after each station's: 1 raw, 2 consisted, empty when not known."));

QStringList TableCommand::synopsis() const {
    return {QStringLiteral("table [--levels] FILE.srs...")};
}

QString TableCommand::description() const {
    return QStringLiteral(
        "  table        the values of .srs files side by side as one CSV: a row per day from the first\n"
        "               to the last day of all files, a column per station; --levels adds each day's\n"
        "               level. Two files of one station code are refused; no table is written when a\n"
        "               file cannot be read.\n");
}

QString TableCommand::columns() const {
    return QStringLiteral(
        "  CSV, one row per day from the first to the last day of all files:\n"
        "    date,CODE,CODE,...      (with --levels: date,CODE,CODE_level,CODE,CODE_level,...)\n"
        "  date ISO; each station's values as its file writes them, empty on days without one.\n");
}

QString TableCommand::parse(const QCommandLineParser& parser, const QStringList& arguments) {
    if (arguments.isEmpty())
        return QStringLiteral("table needs .srs files");
    m_files = arguments;
    m_levels = parser.isSet(LevelsOption);
    // The last check supplies the result: an empty string accepts the command line, any other text
    // is the error.
    return sameStationError(arguments);
}

int TableCommand::execute() {
    // Sized up front so that files[i] belongs to m_files[i].
    std::vector<SeriesFile> files(size_t(m_files.size()));
    int status = 0;
    for (int i = 0; i < m_files.size(); ++i) {
        const QString& path = m_files[i];
        SeriesReadError error;
        // A failure doesn't end the loop, so one run names all unreadable files: if the second of
        // three fails, the third is still read, and only then does status 1 stop the command.
        if (!readSeriesFile(path, files[size_t(i)], error, SeriesFileTexts::Keep)) {
            printError(seriesReadErrorText(path, error));
            status = 1;
        }
    }
    if (status != 0)
        return status; // no table rather than one lacking a column
    // Filled in the order of m_files, so that an entry has the same index as its file; an entry
    // can be empty.
    std::vector<std::optional<SeriesLevels>> levels;
    if (m_levels) {
        for (const QString& path : m_files)
            levels.push_back(readSeriesLevels(path));
    }
    QFile out;
    // The writer runs only if stdout could be opened, and a null pointer tells it that no levels
    // were asked for.
    if (!out.open(stdout, QIODevice::WriteOnly) ||
        !writeSeriesTable(files, out, m_levels ? &levels : nullptr)) {
        printError(QStringLiteral("cannot write the table: %1").arg(out.errorString()));
        return 1;
    }
    return 0;
}
