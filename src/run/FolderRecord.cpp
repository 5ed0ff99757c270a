/*
 * Turns the folder's JSON record into entries by file name and back. read() judges the document as
 * a whole, then each entry by itself, so one unusable entry does not cost the others. Texts it
 * cannot interpret travel in the entry's unreadTexts, from which write() puts them back. write()
 * replaces the whole file with the entries in hand, so a caller that wants to keep the existing
 * ones reads the record first, changes it with set() and writes that.
 */
#include "run/FolderRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>

namespace {

// A record is a few hundred bytes per station; anything far larger is not one of ours.
constexpr qint64 maximumRecordSize = 64 * 1024 * 1024;
// read() accepts this number alone: after a change, records with the old number count as
// unreadable and write() moves them aside.
constexpr int recordFormat = 1;

// A missing key and a value that is not a string both give an empty text.
QString text(const QJsonObject& object, const char* key) {
    return object.value(QLatin1String(key)).toString();
}

// The month of the record's key; a text that is not one is kept among the entry's unread texts.
YearMonth month(const QJsonObject& object, const char* key, FolderRecordEntry& entry) {
    const QString written = text(object, key);
    const YearMonth month = YearMonth::fromText(written);
    // A missing or empty month is just invalid and leaves nothing to write back.
    if (!month.isValid() && !written.isEmpty())
        entry.unreadTexts.insert(QLatin1String(key), written);
    return month;
}

QString unread(const FolderRecordEntry& entry, const char* key) {
    return entry.unreadTexts.value(QLatin1String(key)).toString();
}

// A valid month wins over a kept text, so an entry given new months does not fall back to the old
// words.
QString monthText(const FolderRecordEntry& entry, const char* key, YearMonth month) {
    return month.isValid() ? month.text() : unread(entry, key);
}

} // namespace

QString FolderRecord::fileName() {
    return QStringLiteral("orvalis-downloads.json");
}

QString FolderRecord::pathIn(const QString& folder) {
    return QDir(folder).filePath(fileName());
}

FolderRecord FolderRecord::read(const QString& folder, QString* problem) {
    FolderRecord record;
    const QString path = pathIn(folder);
    QFile file(path);
    // *problem stays untouched here, which is how write() tells a missing record from an
    // unreadable one.
    if (!file.exists())
        return record;
    const auto fail = [&](const QString& reason) {
        if (problem)
            *problem = path + QStringLiteral(": ") + reason;
        return FolderRecord();
    };
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    // Checked before readAll(), which would take the whole file into memory.
    if (file.size() > maximumRecordSize)
        return fail(QStringLiteral("too large"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isNull())
        return fail(error.errorString());
    const QJsonObject root = document.object();
    // A missing or non-numeric format reads as 0 and is refused too.
    if (!document.isObject() || root.value(QLatin1String("format")).toInt() != recordFormat ||
        !root.value(QLatin1String("files")).isArray())
        return fail(QStringLiteral("not a folder record"));
    for (const QJsonValue& value : root.value(QLatin1String("files")).toArray()) {
        // An element that is not an object becomes an empty one, so it has no file name and is
        // skipped below.
        const QJsonObject object = value.toObject();
        const QString name = text(object, "file");
        // A name with a path in it would point the update at a file outside the folder.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
            !name.endsWith(QLatin1String(".srs")))
            continue;
        FolderRecordEntry entry;
        const QString set = text(object, "set");
        entry.kind = seriesKindFromKey(set.toStdString());
        if (!entry.kind && !set.isEmpty())
            entry.unreadTexts.insert(QStringLiteral("set"), set);
        entry.output = text(object, "output");
        entry.code = text(object, "code");
        entry.name = text(object, "name");
        const QJsonValue latitude = object.value(QLatin1String("latitude"));
        const QJsonValue longitude = object.value(QLatin1String("longitude"));
        // The place is taken whole or not at all: latitude -15.5 with longitude 200 sets neither.
        if (latitude.isDouble() && longitude.isDouble() && std::abs(latitude.toDouble()) <= 90 &&
            std::abs(longitude.toDouble()) <= 180) {
            entry.latitude = latitude.toDouble();
            entry.longitude = longitude.toDouble();
        }
        if (const QJsonValue altitude = object.value(QLatin1String("altitude")); altitude.isDouble())
            entry.altitude = altitude.toDouble();
        entry.service = text(object, "service");
        // No level is the set's default rows, as a download without a choice records it.
        const QString level = text(object, "level");
        entry.level = levelChoiceFromName(level.toStdString());
        if (!entry.level)
            entry.unreadTexts.insert(QStringLiteral("level"), level);
        entry.from = month(object, "from", entry);
        entry.to = month(object, "to", entry);
        entry.written = QDateTime::fromString(text(object, "written"), Qt::ISODate);
        // Of two entries with the same file name the later one stays.
        record.m_entries[name] = entry;
    }
    return record;
}

bool FolderRecord::write(const QString& folder, QString* problem) const {
    QJsonArray files;
    for (const auto& [name, entry] : m_entries) {
        const QString set =
            entry.kind ? QString::fromLatin1(seriesKindInfo(*entry.kind).key) : unread(entry, "set");
        // The time goes out in UTC and whole seconds; an invalid one becomes an empty text, which
        // reads back as invalid.
        QJsonObject file{
            {QStringLiteral("file"), name},
            {QStringLiteral("set"), set},
            {QStringLiteral("output"), entry.output},
            {QStringLiteral("code"), entry.code},
            {QStringLiteral("name"), entry.name},
            {QStringLiteral("from"), monthText(entry, "from", entry.from)},
            {QStringLiteral("to"), monthText(entry, "to", entry.to)},
            {QStringLiteral("written"), entry.written.toUTC().toString(Qt::ISODate)},
        };
        // Only when chosen: a download with the sets' default rows is recorded as it always was.
        const QString level =
            entry.level ? QString::fromLatin1(levelChoiceName(*entry.level)) : unread(entry, "level");
        if (!level.isEmpty())
            file.insert(QStringLiteral("level"), level);
        // Half a place is not written, as read() would not take it.
        if (entry.latitude && entry.longitude) {
            file.insert(QStringLiteral("latitude"), *entry.latitude);
            file.insert(QStringLiteral("longitude"), *entry.longitude);
        }
        if (entry.altitude)
            file.insert(QStringLiteral("altitude"), *entry.altitude);
        if (!entry.service.isEmpty())
            file.insert(QStringLiteral("service"), entry.service);
        files.append(file);
    }
    const QJsonObject root{{QStringLiteral("format"), recordFormat}, {QStringLiteral("files"), files}};
    const QString path = pathIn(folder);
    QString unreadable;
    // Called only for its verdict; the entries it finds are dropped.
    read(folder, &unreadable);
    if (!unreadable.isEmpty()) {
        const QString aside = path + QStringLiteral(".unreadable");
        // QFile::rename() does not replace an existing file, so an earlier one set aside has to go
        // first; only the latest is kept.
        QFile::remove(aside);
        QFile::rename(path, aside);
    }
    QSaveFile file(path);
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    // QSaveFile writes to a temporary file that takes the record's place in commit(); when a step
    // before that fails, commit() is not reached and the temporary file is discarded.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (problem)
        *problem = path + QStringLiteral(": ") + file.errorString();
    return false;
}
