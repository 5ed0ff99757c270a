/*
 * Turns a folder of series files into downloads that bring each one forward. prepare() reads the
 * folder's record, gives the run its merge function, and adds one download for each file whose
 * set, code and level are known; the others end up in m_skipped with a reason. The months to ask
 * for come from the dates at the file's two ends, the recorded first month and the options.
 */
#include "update/FolderUpdate.h"

#include "model/WebServiceSet.h"
#include "model/YearMonth.h"
#include "series/SeriesFileReader.h"
#include "series/SeriesFileWriter.h"
#include "update/SeriesMerge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

FolderUpdate::FolderUpdate() = default;

FolderUpdate::~FolderUpdate() = default;

// With a last day in March 2024, two months to revise and an end of June 2024, this gives January
// to June 2024. An end before the computed start pulls the start back to it, so the range is never
// reversed.
std::pair<YearMonth, YearMonth> FolderUpdate::window(const QDate& lastDay, const Options& options) {
    const YearMonth to = options.to.isValid() ? options.to : YearMonth::of(QDate::currentDate());
    YearMonth from = YearMonth::of(lastDay).addMonths(-std::max(0, options.reviseMonths));
    if (from > to)
        from = to;
    return {from, to};
}

QDate FolderUpdate::firstDayOfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : file.read(256).split('\n')) {
        const QByteArray text = line.trimmed();
        // Only the first line with text counts; if it holds no date, later lines are not tried.
        if (!text.isEmpty())
            return seriesLineDate(text);
    }
    return {};
}

QDate FolderUpdate::lastDayOfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The last line is all that is needed; the merge reads the whole file on a worker.
    const qint64 tail = 256;
    if (file.size() > tail)
        file.seek(file.size() - tail);
    const QList<QByteArray> lines = file.read(tail).split('\n');
    // Read from the end because the tail may begin in the middle of a line. A closing newline
    // leaves an empty last piece, which is skipped.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QByteArray text = line->trimmed();
        if (text.isEmpty())
            continue;
        return seriesLineDate(text);
    }
    return {};
}

void FolderUpdate::prepare(const QString& folder, const Options& options, DownloadRun& run) {
    m_skipped.clear();
    m_recordProblem.clear();
    m_record = FolderRecord::read(folder, &m_recordProblem);

    // Changes a copy of the run's settings, so those made by the caller survive.
    DownloadRun::Settings settings = run.settings();
    settings.merge = mergeSeriesFile;
    settings.nameField = nameField;
    run.setSettings(settings);

    const auto outputOf = [this](std::optional<SeriesKind> kind) {
        return kind ? m_sets.seriesOutput(*kind) : nullptr;
    };
    const auto add = [&](const QString& file, WebServiceOutputInfo* output, const QString& code,
                         const QString& name, YearMonth recordedFrom, LevelChoice recordedLevel) {
        const QDate lastDay = lastDayOfFile(QDir(folder).filePath(file));
        const LevelChoice level = options.level.forFile(recordedLevel);
        // A file gone or unreadable at its end is asked for over the months it was downloaded for;
        // an unreadable one then fails in the merge and stays as it was. So is a file of another
        // level: each of its days is to come from the new one.
        auto [from, to] = window(lastDay, options);
        // Never further back than the file was downloaded from: the update brings a file forward.
        YearMonth start = recordedFrom;
        if (!start.isValid())
            start = YearMonth::of(firstDayOfFile(QDir(folder).filePath(file)));
        // Suppose the window is January to June 2024. A file started in 2020 keeps January, but
        // goes back to 2020 if its level changes or its last day can't be read; one started in
        // February 2024 begins in February. The minimum keeps the start from passing the end.
        if (start.isValid() && (!lastDay.isValid() || level != recordedLevel || start > from))
            from = std::min(start, to);
        Record station{{"Codigo", code.toStdString()}};
        if (!name.isEmpty())
            station[nameField] = name.toStdString();
        const std::vector<WebServiceInputField> fields = output->inputFields();
        ParameterMap months;
        // The first input field takes the start month and the last one the end month.
        if (!fields.empty()) {
            months[fields.front().parameter] = from.text().toStdString();
            months[fields.back().parameter] = to.text().toStdString();
        }
        run.add(output, station, months, level);
    };

    for (const auto& [file, entry] : m_record.entries()) {
        WebServiceOutputInfo* output = outputOf(entry.kind);
        const QString code = entry.code.isEmpty() ? stationCodeOfSeriesFile(file) : entry.code;
        // add() hands over the station but not the file name, so a file whose name differs from
        // the one its code gives is skipped.
        if (!output || QFileInfo(seriesFilePath(folder, code.toStdString())).fileName() != file) {
            m_skipped.push_back({file, QStringLiteral("the folder's record does not say its set and code")});
            continue;
        }
        if (!entry.level) {
            m_skipped.push_back({file, QStringLiteral("the folder's record names an unknown level")});
            continue;
        }
        add(file, output, code, entry.name, entry.from, *entry.level);
    }
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.srs")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // Recorded files were added or skipped above; without this test they would be handled
        // twice.
        if (m_record.entries().count(file))
            continue;
        WebServiceOutputInfo* output = outputOf(options.kindOfUnrecorded);
        if (!output) {
            m_skipped.push_back({file, QStringLiteral("not in the folder's record; give --set")});
            continue;
        }
        // With no recorded month, add() takes the start from the file's first line.
        add(file, output, stationCodeOfSeriesFile(file), {}, {}, LevelChoice::SetDefault);
    }
}
