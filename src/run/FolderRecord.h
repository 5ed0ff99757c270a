// The folder's own account of the series files it holds: one small JSON file beside them, kept by
// every download, so that the folder can later be brought up to date without asking the user again.
#ifndef ORVALIS_FOLDERRECORD_H
#define ORVALIS_FOLDERRECORD_H

#include "model/SeriesKind.h"
#include "model/SeriesLevel.h"
#include "model/YearMonth.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <map>
#include <optional>

// One series file of the folder, as the last run that wrote it asked for it.
struct FolderRecordEntry {
    std::optional<SeriesKind> kind; // the set; none when the record names no set this program knows
    QString output;                 // the service's operation ("Chuvas", "Vazoes")
    QString code;
    QString name; // the station's name, when the run knew it
    // The station's place in degrees, when the run knew it.
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<double> altitude; // metres above sea level, when the service gave it
    QString service;                // the service's base address the run asked, when known
    // The consistency level asked; none when the record names a level this program does not know.
    std::optional<LevelChoice> level = LevelChoice::SetDefault;
    YearMonth from; // the months asked; invalid when the record does not say them
    YearMonth to;
    QDateTime written; // UTC
    // The record's texts of set, level, from and to that could not be read: written back as they
    // were, so that an entry another program wrote is not changed by a run that leaves it alone.
    QJsonObject unreadTexts;
};

class FolderRecord {
public:
    // The record's file name: a user listing the folder sees what it is.
    static QString fileName();
    static QString pathIn(const QString& folder);

    // Reads the folder's record. A missing record is an empty one; one that cannot be read counts
    // as empty too, and *problem says why ("PATH: REASON").
    static FolderRecord read(const QString& folder, QString* problem = nullptr);
    // Writes it atomically. An unreadable record found in its place is kept aside (".unreadable"),
    // never silently lost. False with *problem set when the folder will not take it.
    bool write(const QString& folder, QString* problem = nullptr) const;

    // Entries by file name ("02751025.srs").
    const std::map<QString, FolderRecordEntry>& entries() const { return m_entries; }
    void set(const QString& file, const FolderRecordEntry& entry) { m_entries[file] = entry; }
    bool isEmpty() const { return m_entries.empty(); }

private:
    std::map<QString, FolderRecordEntry> m_entries;
};

#endif // ORVALIS_FOLDERRECORD_H
