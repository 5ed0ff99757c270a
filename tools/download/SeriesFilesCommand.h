// summary and table: what downloaded .srs files hold, without the service.
#ifndef ORVALIS_DOWNLOAD_SERIESFILESCOMMAND_H
#define ORVALIS_DOWNLOAD_SERIESFILESCOMMAND_H

#include "CommandLine.h"

// Runs summary or table over options.files; the exit status: 0, or 1 when a file could not be read.
int runSeriesFilesCommand(const Options& options);

#endif // ORVALIS_DOWNLOAD_SERIESFILESCOMMAND_H
