#include "TableCommand.h"

#include "Output.h"
#include "series/SeriesFileWriter.h"
#include "series/SeriesTable.h"

#include <QFile>

#include <map>

QStringList TableCommand::synopsis() const {
    return {QStringLiteral("table FILE.srs...")};
}

QString TableCommand::parse(const QCommandLineParser&, const QStringList& arguments) {
    if (arguments.isEmpty())
        return QStringLiteral("table needs .srs files");
    m_files = arguments;
    // Two table columns of one name would leave a script guessing which is which.
    std::map<QString, QString> pathOfCode;
    for (const QString& path : arguments) {
        const auto [known, added] = pathOfCode.emplace(stationCodeOfSeriesFile(path), path);
        if (!added)
            return QStringLiteral("%1 and %2 are both station %3").arg(known->second, path, known->first);
    }
    return {};
}

int TableCommand::execute() {
    std::vector<SeriesFile> files(size_t(m_files.size()));
    int status = 0;
    for (int i = 0; i < m_files.size(); ++i) {
        const QString& path = m_files[i];
        SeriesReadError error;
        if (!readSeriesFile(path, files[size_t(i)], error, SeriesFileTexts::Keep)) {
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
