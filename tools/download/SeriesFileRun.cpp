/*
 * Expands paths to .srs files, gives each file its set and writes rows for them in order. The
 * callers' path goes from seriesFilesOf() through setSeriesKinds() to writeSeriesRows(), with
 * rainfall as the set until the second step. In the last, worker threads read files and make rows
 * while the calling thread alone writes them, so the output does not depend on which worker ends
 * first.
 */
#include "SeriesFileRun.h"

#include "Output.h"
#include "run/FolderRecord.h"
#include "series/SeriesFileReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

namespace {

// What a worker leaves for the writer: rows, or an error when the file could not be read. `done`
// tells a finished file without rows from one still being worked on.
struct Outcome {
    bool done = false;
    QByteArray rows;
    QString error; // the file could not be read
};

} // namespace

std::vector<KindedFile> seriesFilesOf(const QStringList& paths, bool& missing) {
    std::vector<KindedFile> files;
    for (const QString& path : paths) {
        // Anything that is not a folder is taken as a file, even a path that does not exist; the
        // failure shows when it is read.
        if (!QFileInfo(path).isDir()) {
            files.push_back({path, SeriesKind::Rainfall});
            continue;
        }
        const QDir folder(path);
        // Unreadable files are filtered out here, so a folder holding nothing else counts as one
        // without .srs files.
        const QStringList names = folder.entryList({QStringLiteral("*.srs")},
                                                   QDir::Files | QDir::Readable | QDir::Hidden, QDir::Name);
        if (names.isEmpty()) {
            printError(QStringLiteral("%1: no .srs files").arg(path));
            missing = true;
        }
        for (const QString& name : names)
            files.push_back({folder.filePath(name), SeriesKind::Rainfall});
    }
    return files;
}

void setSeriesKinds(std::vector<KindedFile>& files, std::optional<SeriesKind> given) {
    std::map<QString, FolderRecord> records;
    for (KindedFile& file : files) {
        const QFileInfo info(file.path);
        const QString folder = info.absolutePath();
        auto record = records.find(folder);
        if (record == records.end()) {
            QString problem;
            // Kept even when reading it failed, so each folder's record is read once and its
            // problem printed once, however many files it has.
            record = records.emplace(folder, FolderRecord::read(folder, &problem)).first;
            if (!problem.isEmpty())
                printError(problem);
        }
        // Stands when the record has no entry for the file, or an entry without a kind; a kind in
        // the record wins over the one given.
        file.kind = given.value_or(SeriesKind::Rainfall);
        const auto entry = record->second.entries().find(info.fileName());
        if (entry == record->second.entries().end())
            continue;
        file.kind = entry->second.kind.value_or(file.kind);
    }
}

const KindedFile* firstRainfallFile(const std::vector<KindedFile>& files) {
    const auto rainfall = std::find_if(files.begin(), files.end(), [](const KindedFile& file) {
        const QFileInfo info(file.path);
        return file.kind == SeriesKind::Rainfall && info.isFile() && info.isReadable();
    });
    // Points into `files`, so it holds only as long as the vector is not changed.
    return rainfall == files.end() ? nullptr : &*rainfall;
}

int seriesUsageError(const QString& message) {
    printError(message);
    printLine(
        stderr,
        QStringLiteral("Try '%1 --help' for more information.").arg(QCoreApplication::applicationName()));
    return 2;
}

int writeSeriesRows(const std::vector<KindedFile>& files, const QByteArray& header, bool missing,
                    const std::function<QByteArray(const KindedFile&, const SeriesFile&)>& rowsOf) {
    std::fwrite(header.constData(), 1, size_t(header.size()), stdout);
    // Workers stay within a window of the writer, so that memory does not grow with the number of
    // files.
    const size_t window = 64;
    std::vector<Outcome> outcomes(files.size());
    // Guards outcomes, nextFile and written. `files` is read without it, as nothing changes it
    // during the run.
    std::mutex mutex;
    std::condition_variable changed;
    size_t nextFile = 0;
    size_t written = 0;
    const auto work = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        while (true) {
            // With nothing written, files 0 to 63 may be started; file 64 has to wait until the
            // writer has taken file 0.
            changed.wait(lock, [&] { return nextFile >= files.size() || nextFile < written + window; });
            if (nextFile >= files.size())
                return;
            const size_t index = nextFile++;
            // Reading and rowsOf run unlocked, or the workers would take turns. rowsOf is
            // therefore called from several threads at once and must not change shared state
            // unguarded.
            lock.unlock();
            Outcome outcome;
            SeriesFile series;
            SeriesReadError error;
            if (readSeriesFile(files[index].path, series, error))
                outcome.rows = rowsOf(files[index], series);
            else
                outcome.error = seriesReadErrorText(files[index].path, error);
            lock.lock();
            outcomes[index] = std::move(outcome);
            outcomes[index].done = true;
            changed.notify_all();
        }
    };
    // With no files this still gives one worker, which finds nothing to do and returns.
    const int threads = std::max(1, std::min(QThread::idealThreadCount(), int(files.size())));
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i)
        workers.emplace_back(work);

    int status = missing ? 1 : 0;
    for (size_t index = 0; index < files.size(); ++index) {
        Outcome outcome;
        {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [&] { return outcomes[index].done; });
            // Moving the rows out frees their slot's memory, and raising `written` lets a waiting
            // worker start the next file. The slow write to stdout then happens without the lock.
            outcome = std::move(outcomes[index]);
            written = index + 1;
            changed.notify_all();
        }
        if (!outcome.error.isEmpty()) {
            // Sends out the rows of earlier files first, so that the message appears after them
            // where both streams share a terminal.
            std::fflush(stdout);
            printError(outcome.error);
            status = 1;
            continue;
        }
        std::fwrite(outcome.rows.constData(), 1, size_t(outcome.rows.size()), stdout);
    }
    // The workers use this function's locals by reference, so they must have ended before it
    // returns; a std::thread destroyed unjoined would also end the program.
    for (std::thread& worker : workers)
        worker.join();
    return stdoutStatus(status);
}
