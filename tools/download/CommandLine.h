// The command line of orvalis-download, checked in full before anything is sent.
#ifndef ORVALIS_DOWNLOAD_COMMANDLINE_H
#define ORVALIS_DOWNLOAD_COMMANDLINE_H

#include "model/Record.h"
#include "services/VezFilterLists.h"

#include <QString>
#include <QStringList>

enum class Command { Lists, Stations, Series, Update, Summary, Table };
enum class StationFormat { Text, Csv, GeoJson };

struct Options {
    Command command = Command::Series;
    VezFilterListKind listKind = VezFilterListKind::Basin;
    bool flowSet = false;
    bool setGiven = false;   // summary guesses each file's kind unless told
    ParameterMap parameters; // request parameter name to value, from the filter options
    QString from;            // "MM/yyyy"
    QString to;              // update: empty for the current month
    QString outputFolder;
    QStringList codes;  // as given; "-" stands for the codes on stdin
    QStringList files;  // summary and table
    bool years = false; // summary: a line per file and year
    int retries = 2;
    int timeoutMilliseconds = 120000;
    bool skipExisting = false; // series: stations whose file exists are not asked for
    QString reportFile;        // series and update: a CSV of every station's outcome
    int reviseMonths = 12;     // update: months before a file's last month asked again
    QString name;              // stations: the search text
    StationFormat format = StationFormat::Text;
};

enum class ParseOutcome { Run, ExitSuccess, UsageError };

// Prints help, version or the usage error itself; on Run the options are filled in and the
// service address is set.
ParseOutcome parseCommandLine(const QStringList& arguments, Options& options);

#endif // ORVALIS_DOWNLOAD_COMMANDLINE_H
