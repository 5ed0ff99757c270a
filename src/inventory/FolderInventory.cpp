/*
 * Turns folder and file arguments into a list of series files, then reads those files in parallel
 * into inventory entries. seriesSources runs first, on one thread, and pairs each path with what
 * its folder's record says of it. readInventory then hands each source to readInventoryEntry,
 * which works on its own source and entry and shares nothing with the other reads.
 */
#include "inventory/FolderInventory.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent>

#include <map>

namespace {

// Each folder's record, read once however many of its files are named.
class Records {
public:
    explicit Records(QStringList& problems)
        : m_problems(problems) {}

    // A record is kept whatever the outcome of its read, so a folder's problem is reported once
    // and not once per file.
    std::optional<FolderRecordEntry> entryOf(const QString& folder, const QString& fileName) {
        auto found = m_records.find(folder);
        if (found == m_records.end()) {
            QString problem;
            found = m_records.emplace(folder, FolderRecord::read(folder, &problem)).first;
            if (!problem.isEmpty())
                m_problems << problem;
        }
        const auto entry = found->second.entries().find(fileName);
        if (entry == found->second.entries().end())
            return std::nullopt;
        return entry->second;
    }

private:
    QStringList& m_problems;
    std::map<QString, FolderRecord> m_records;
};

} // namespace

SeriesSources seriesSources(const QStringList& arguments) {
    SeriesSources sources;
    // Holds a reference into sources, so sources has to be declared first and outlive it.
    Records records(sources.recordProblems);
    const auto add = [&](const QString& path) {
        const QFileInfo info(path);
        // The absolute path is the record's key, so "data/a.srs" and "./data/b.srs" share one
        // read.
        sources.files.push_back(
            {path, stationCodeOfSeriesFile(path), records.entryOf(info.absolutePath(), info.fileName())});
    };
    for (const QString& argument : arguments) {
        const QFileInfo info(argument);
        if (!info.isDir()) {
            // A missing file is still listed: reading it says why it cannot be read.
            add(argument);
            continue;
        }
        const QDir folder(argument);
        if (!folder.isReadable()) {
            sources.problems << argument + QStringLiteral(": cannot read the folder");
            continue;
        }
        const QStringList names = folder.entryList({QStringLiteral("*.srs")}, QDir::Files, QDir::Name);
        for (const QString& name : names)
            add(folder.filePath(name));
    }
    return sources;
}

// On failure the availability stays empty and entry.error holds the reason.
InventoryEntry readInventoryEntry(const SeriesSource& source) {
    InventoryEntry entry;
    entry.source = source;
    SeriesFile file;
    entry.readable = readSeriesFile(source.path, file, entry.error);
    if (entry.readable)
        entry.availability = Availability(file.values);
    return entry;
}

std::vector<InventoryEntry> readInventory(const std::vector<SeriesSource>& sources) {
    return QtConcurrent::blockingMapped<std::vector<InventoryEntry>>(sources, readInventoryEntry);
}
