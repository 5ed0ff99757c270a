// orvalis-download ($ORVALIS_DOWNLOAD) run as a user runs it, for the tests of its commands.
#ifndef ORVALIS_TOOLPROCESS_H
#define ORVALIS_TOOLPROCESS_H

#include <QByteArray>
#include <QString>
#include <QStringList>

struct ToolRun {
    int exitCode = -1; // -1 when it did not end by itself in time
    QByteArray out;
    QByteArray err;
};

// The executable the tests run; empty when ORVALIS_DOWNLOAD is not set.
QString downloadTool();
ToolRun runDownloadTool(const QStringList& arguments, int timeoutMs = 60000);

#endif // ORVALIS_TOOLPROCESS_H
