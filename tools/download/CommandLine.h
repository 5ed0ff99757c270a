// The command line of orvalis-download, checked in full before anything is sent.
#ifndef ORVALIS_DOWNLOAD_COMMANDLINE_H
#define ORVALIS_DOWNLOAD_COMMANDLINE_H

#include <QStringList>

// Prints help, version or a usage error (exit status 0, 0 and 2), or runs the command given; the exit
// status. Options may stand before or after the command word.
int runCommandLine(const QStringList& arguments);

#endif // ORVALIS_DOWNLOAD_COMMANDLINE_H
