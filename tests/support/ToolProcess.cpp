/*
 * Runs the executable named by the environment and collects its exit code and output; a failed
 * start, a timeout or a crash leaves the result at its defaults, with exit code -1.
 */
#include "ToolProcess.h"

#include <QProcess>

QString downloadTool() {
    return qEnvironmentVariable("ORVALIS_DOWNLOAD");
}

ToolRun runDownloadTool(const QStringList& arguments, int timeoutMs) {
    QProcess process;
    process.start(downloadTool(), arguments);
    ToolRun result;
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}
