// The command line of orvalis-download, checked in full before anything is sent.
#ifndef ORVALIS_DOWNLOAD_COMMANDLINE_H
#define ORVALIS_DOWNLOAD_COMMANDLINE_H

#include "net/Record.h"

#include <QString>
#include <QStringList>

enum class Command { Lists, Stations, Series };

// The filter lists' ids in both sets.
enum class ListKind { Basins = 1, SubBasins, Rivers, States, Cities, Entities };

struct Options {
    Command command = Command::Series;
    ListKind listKind = ListKind::Basins;
    bool flowSet = false;
    ParameterMap parameters; // request parameter name to value, from the filter options
    QString from;            // "MM/yyyy"
    QString to;
    QString outputFolder;
    QStringList codes; // as given; "-" stands for the codes on stdin
    int retries = 2;
    int timeoutMilliseconds = 120000;
};

enum class ParseOutcome { Run, ExitSuccess, UsageError };

// Prints help, version or the usage error itself; on Run the options are filled in and the
// service address is set.
ParseOutcome parseCommandLine(const QStringList& arguments, Options& options);

#endif // ORVALIS_DOWNLOAD_COMMANDLINE_H
