/*
 * Reads series files and prints either statistics per file or one combined table to stdout, with
 * problems on stderr. summary() prints as it goes and passes over files it cannot read, while
 * table() reads everything first and prints no table if one file fails. Either way an unreadable
 * file makes the exit status 1.
 */
#include "SeriesFilesCommand.h"

#include "Output.h"
#include "download/SeriesFile.h"
#include "series/SeriesStatistics.h"
#include "series/SeriesTable.h"

#include <QFile>

#include <cstdio>
#include <optional>

namespace {

QByteArray isoDate(const QDate& date) {
    return date.toString(Qt::ISODate).toLatin1();
}

QByteArray number(const std::optional<double>& value) {
    // A missing value becomes an empty field, so the columns after it keep their place.
    return value ? formatSeriesValue(*value) : QByteArray();
}

QByteArray share(double value) {
    // Four decimals: a share of 0.25 reads 0.2500.
    return QByteArray::number(value, 'f', 4);
}

// Tab-separated lines, written in one go at the end of each file so that the output stays fast.
class Lines {
public:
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
    QByteArray m_text;
};

int summary(const Options& options) {
    Lines lines;
    if (options.years)
        lines.add(
            {"code", "year", "days_with_value", "missing_share", "total", "mean", "minimum", "maximum"});
    else
        lines.add({"code", "first", "last", "days_with_value", "missing_share", "maximum", "maximum_date"});
    int status = 0;
    SeriesFile file;
    for (const QString& path : options.files) {
        SeriesReadError error;
        if (!readSeriesFile(path, file, error)) {
            // The header may still be waiting in the buffer; written first, it stays ahead of the
            // error message.
            lines.flush();
            printError(seriesReadErrorText(path, error));
            status = 1;
            continue;
        }
        // A set named in the options decides the kind; without one it is guessed from the values.
        const SeriesKind kind = options.setGiven ? (options.flowSet ? SeriesKind::Flow : SeriesKind::Rainfall)
                                                 : guessSeriesKind(file.values);
        const SeriesStatistics statistics = seriesStatistics(file.values, kind);
        // A code from a file name may hold a tab; escaped, it cannot split the line.
        const QByteArray code = printable(file.stationCode.toStdString()).toUtf8();
        if (options.years) {
            for (const YearStatistics& year : statistics.years) {
                lines.add({code, QByteArray::number(year.year), QByteArray::number(year.daysWithValue),
                           share(year.missingShare), number(year.total), number(year.mean),
                           number(year.minimum), number(year.maximum)});
            }
        } else {
            lines.add({code, isoDate(statistics.first), isoDate(statistics.last),
                       QByteArray::number(statistics.daysWithValue), share(statistics.missingShare),
                       number(statistics.maximum->value), isoDate(statistics.maximum->date())});
        }
        lines.flush();
    }
    // With no files the loop never flushes, and this writes the header alone; otherwise the buffer
    // is empty by now.
    lines.flush();
    return status;
}

int table(const Options& options) {
    // Sized up front, so that each file is read straight into the slot with the index of its
    // argument.
    std::vector<SeriesFile> files(size_t(options.files.size()));
    int status = 0;
    for (int i = 0; i < options.files.size(); ++i) {
        const QString& path = options.files[i];
        SeriesReadError error;
        if (!readSeriesFile(path, files[size_t(i)], error, SeriesFileTexts::Keep)) {
            // Reading goes on after a failure, so that one run names every unreadable file.
            printError(seriesReadErrorText(path, error));
            status = 1;
        }
    }
    if (status != 0)
        return status; // no table rather than one lacking a column
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || !writeSeriesTable(files, out)) {
        printError(QStringLiteral("cannot write the table: %1").arg(out.errorString()));
        return 1;
    }
    return 0;
}

} // namespace

int runSeriesFilesCommand(const Options& options) {
    // Any command other than Summary runs table(), so callers pass only these two.
    return options.command == Command::Summary ? summary(options) : table(options);
}
