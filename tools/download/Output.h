// Lines on stdout and stderr, written at once so that pipes and logs see them as they happen.
#ifndef ORVALIS_DOWNLOAD_OUTPUT_H
#define ORVALIS_DOWNLOAD_OUTPUT_H

#include <QString>

#include <cstdio>
#include <string>

void printLine(std::FILE* stream, const QString& line);
// "orvalis-download: <message>" on stderr.
void printError(const QString& message);
// A command's end after its rows on stdout: `status`, or 1 when stdout did not take them all
// ("cannot write to stdout" on stderr).
int stdoutStatus(int status);

// A text from the command line or the service, safe to put on one line of a terminal:
// tabs, line ends, other control characters and bytes that are not UTF-8 become "\xNN".
QString printable(const std::string& text);

#endif // ORVALIS_DOWNLOAD_OUTPUT_H
