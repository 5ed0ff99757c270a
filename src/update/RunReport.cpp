/*
 * Turns the outcomes of a download run into a CSV table and saves it. The items give one row each
 * in their order; with a FolderUpdate at hand, three change columns are added and the files it
 * skipped follow as rows of the same width. The text is built whole in memory before
 * writeRunReport opens its file.
 */
#include "update/RunReport.h"

#include "model/CsvField.h"
#include "series/SeriesFileReader.h"
#include "update/FolderUpdate.h"

#include <QSaveFile>
#include <QStringList>

namespace {

QString isoDate(const QDate& date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

} // namespace

// Saved splits in two for an update: 0 added, 2 revised and 0 removed give "updated", three zeros
// give "unchanged".
QString runOutcomeName(const StationOutcome& outcome, bool update) {
    if (update && outcome.kind == StationOutcome::Kind::Saved)
        return outcome.added + outcome.revised + outcome.removed > 0 ? QStringLiteral("updated")
                                                                     : QStringLiteral("unchanged");
    return QString::fromLatin1(StationOutcome::kindName(outcome.kind));
}

QByteArray runReportCsv(const std::vector<DownloadItem>& items, const FolderUpdate* update) {
    QString text = QStringLiteral("code,outcome,reason,tries,days,first,last,missing_share");
    text += update ? QStringLiteral(",added,revised,removed\n") : QStringLiteral("\n");
    for (const DownloadItem& item : items) {
        const StationOutcome& outcome = item.outcome;
        // Figures of an outcome that was not saved stay empty rather than 0, so a plain row after
        // 2 tries ends in "2,,,,".
        const bool hasFigures = outcome.kind == StationOutcome::Kind::Saved;
        QStringList fields;
        fields << csvField(QString::fromStdString(item.code)) << runOutcomeName(outcome, update)
               << csvField(QString::fromStdString(outcome.failure.describe()))
               << QString::number(outcome.tries)
               << (hasFigures ? QString::number(outcome.daysWithValue) : QString())
               << (hasFigures ? isoDate(outcome.first) : QString())
               << (hasFigures ? isoDate(outcome.last) : QString())
               << (hasFigures ? QString::number(outcome.missingShare, 'f', 4) : QString());
        if (update)
            fields << (hasFigures ? QString::number(outcome.added) : QString())
                   << (hasFigures ? QString::number(outcome.revised) : QString())
                   << (hasFigures ? QString::number(outcome.removed) : QString());
        text += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    if (update) {
        // The literal must match the header's eleven columns: code, outcome, reason and 0 tries,
        // then seven empty fields from days to removed. A column added above needs another comma
        // here.
        for (const FolderUpdate::Skipped& skipped : update->skipped())
            text += csvField(stationCodeOfSeriesFile(skipped.file)) + QStringLiteral(",skipped,") +
                    csvField(skipped.reason) + QStringLiteral(",0,,,,,,,\n");
    }
    return text.toUtf8();
}

bool writeRunReport(const QString& path, const std::vector<DownloadItem>& items, const FolderUpdate* update) {
    QSaveFile file(path);
    const QByteArray bytes = runReportCsv(items, update);
    // The order counts: a failed open or a short write skips commit, and QSaveFile then leaves a
    // report already at that path as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
