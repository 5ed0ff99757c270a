/*
 * Prints tab-separated statistics of series files, one line per file or, with --years, one per
 * file and year. execute() reads each path in turn, computes its statistics and looks up its
 * consistency levels; a Lines buffer collects the rows and is flushed once per file. A file that
 * cannot be read is reported and skipped, and the run goes on with exit status 1.
 */
#include "SummaryCommand.h"

#include "Output.h"
#include "series/SeriesFileWriter.h"
#include "series/SeriesLevels.h"
#include "series/SeriesStatistics.h"

#include <QCommandLineParser>

#include <cstdio>
#include <optional>

namespace {

QByteArray isoDate(const QDate& date) {
    return date.toString(Qt::ISODate).toLatin1();
}

// A missing value becomes an empty field, so the columns after it keep their place.
QByteArray number(const std::optional<double>& value) {
    return value ? formatSeriesValue(*value) : QByteArray();
}

// Fixed at four decimals: 0.5 is written as 0.5000.
QByteArray share(double value) {
    return QByteArray::number(value, 'f', 4);
}

QByteArray share(const std::optional<double>& value) {
    return value ? share(*value) : QByteArray();
}

// Tab-separated lines, written in one go at the end of each file so that the output stays fast.
class Lines {
public:
    // Tabs go between fields only, so {"A", "", "3"} becomes A, two tabs, 3. Fields are not
    // escaped here; a caller must pass text without tabs or line breaks.
    void add(std::initializer_list<QByteArray> fields) {
        bool first = true;
        for (const QByteArray& field : fields) {
            if (!first)
                m_text += '\t';
            m_text += field;
            first = false;
        }
        m_text += '\n';
    }
    void flush() {
        std::fwrite(m_text.constData(), 1, size_t(m_text.size()), stdout);
        std::fflush(stdout);
        m_text.clear();
    }

private:
    // Holds the lines since the last flush(). Nothing writes them on destruction, so they are lost
    // unless flush() is called.
    QByteArray m_text;
};

} // namespace

const QCommandLineOption SummaryCommand::YearsOption(QStringLiteral("years"),
                                                     QStringLiteral("summary: one line per file and year."));

QStringList SummaryCommand::synopsis() const {
    return {QStringLiteral("summary [--years] [--set rainfall|flow] FILE.srs...")};
}

QList<QCommandLineOption> SummaryCommand::options() const {
    return {SetOption, YearsOption};
}

QString SummaryCommand::parse(const QCommandLineParser& parser, const QStringList& arguments) {
    if (arguments.isEmpty())
        return QStringLiteral("summary needs .srs files");
    m_files = arguments;
    m_years = parser.isSet(YearsOption);
    return {};
}

int SummaryCommand::execute() {
    Lines lines;
    if (m_years)
        lines.add({"code", "year", "days_with_value", "missing_share", "total", "mean", "minimum", "maximum",
                   "consisted_share"});
    else
        lines.add({"code", "first", "last", "days_with_value", "missing_share", "maximum", "maximum_date",
                   "consisted_share"});
    int status = 0;
    SeriesFile file;
    for (const QString& path : m_files) {
        SeriesReadError error;
        if (!readSeriesFile(path, file, error)) {
            // Puts out the header, if it is still waiting, before the message goes to stderr.
            lines.flush();
            printError(seriesReadErrorText(path, error));
            status = 1;
            continue;
        }
        // --set applies to all the files; without it the kind is guessed for each file from its
        // values, so one run may mix rainfall and flow.
        const SeriesKind kind = m_common.set ? *m_common.set : guessSeriesKind(file.values);
        const SeriesStatistics statistics = seriesStatistics(file.values, kind);
        const std::optional<SeriesLevels> levels = readSeriesLevels(path);
        // A code from a file name may hold a tab; escaped, it cannot split the line.
        const QByteArray code = printable(file.stationCode.toStdString()).toUtf8();
        if (m_years) {
            // One share per entry of statistics.years, read by the same index below. Without
            // levels the vector has the same length but empty entries, which leaves the last
            // column blank.
            const std::vector<std::optional<double>> shares =
                levels ? levels->consistedShares(file.values, statistics.years)
                       : std::vector<std::optional<double>>(statistics.years.size());
            for (std::size_t i = 0; i < statistics.years.size(); ++i) {
                const YearStatistics& year = statistics.years[i];
                const std::optional<double>& consisted = shares[i];
                lines.add({code, QByteArray::number(year.year), QByteArray::number(year.daysWithValue),
                           share(year.missingShare), number(year.total), number(year.mean),
                           number(year.minimum), number(year.maximum), share(consisted)});
            }
        } else {
            // Here the share covers the file's whole series, and is likewise blank when there are
            // no levels.
            const std::optional<double> consisted =
                levels ? levels->consistedShare(file.values) : std::nullopt;
            lines.add({code, isoDate(statistics.first), isoDate(statistics.last),
                       QByteArray::number(statistics.daysWithValue), share(statistics.missingShare),
                       number(statistics.maximum->value), isoDate(statistics.maximum->date()),
                       share(consisted)});
        }
        lines.flush();
    }
    lines.flush();
    return status;
}
