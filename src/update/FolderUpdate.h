// Bringing a folder of series files up to date: which files to ask for, over which months, and
// the download run set up to merge the answers into them.
#ifndef ORVALIS_FOLDERUPDATE_H
#define ORVALIS_FOLDERUPDATE_H

#include "model/YearMonth.h"
#include "run/DownloadRun.h"
#include "run/FolderRecord.h"
#include "services/WebServiceSetRegistry.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class FolderUpdate {
public:
    struct Options {
        YearMonth to;          // the last month asked for; invalid: this month
        int reviseMonths = 12; // the window starts this many months before a file's last month
        std::optional<SeriesKind> kindOfUnrecorded; // for .srs files the record does not name
        UpdateLevel level;
    };

    // One file the update leaves alone, and why.
    struct Skipped {
        QString file;
        QString reason;
    };

    // The record's name field in the run's station records.
    static constexpr const char* nameField = "name";
    static constexpr int defaultReviseMonths = 12;

    FolderUpdate();
    ~FolderUpdate();

    // Reads the folder's record and series files and adds one request per file to the run, with
    // the merge and the record's name field in its settings. The run is not started.
    void prepare(const QString& folder, const Options& options, DownloadRun& run);

    const std::vector<Skipped>& skipped() const { return m_skipped; }
    // The record could not be read (and counts as empty); empty when it could.
    QString recordProblem() const { return m_recordProblem; }
    const FolderRecord& record() const { return m_record; }

    // The months asked for a file whose last day is lastDay: from and to.
    static std::pair<YearMonth, YearMonth> window(const QDate& lastDay, const Options& options);
    // The last day of a series file, read from its end; invalid when its last line is no day.
    static QDate lastDayOfFile(const QString& path);
    static QDate firstDayOfFile(const QString& path);

private:
    WebServiceSetRegistry m_sets;
    FolderRecord m_record;
    QString m_recordProblem;
    std::vector<Skipped> m_skipped;
};

#endif // ORVALIS_FOLDERUPDATE_H
