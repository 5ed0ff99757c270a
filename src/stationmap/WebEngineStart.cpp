/*
 * Sets up what QtWebEngine needs before the application object exists, and later reports whether
 * that was done. prepareWebEngine() must run first in main; webEngineStartProblem() reads back the
 * same attribute and variable.
 */
#include "stationmap/WebEngineStart.h"

#include <QCoreApplication>

#include <unistd.h>

namespace {

// Uses the effective user, so a program started with raised rights counts as root too.
bool runsAsRoot() {
    return geteuid() == 0;
}

} // namespace

void prepareWebEngine() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (runsAsRoot())
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QString webEngineStartProblem() {
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        return QStringLiteral("the program did not set Qt::AA_ShareOpenGLContexts before its "
                              "QApplication, which QtWebEngine needs");
    // Only the exact value "1" passes, the one prepareWebEngine() sets.
    if (runsAsRoot() && qgetenv("QTWEBENGINE_DISABLE_SANDBOX") != "1")
        return QStringLiteral("the program runs as root but did not turn Chromium's sandbox off "
                              "(QTWEBENGINE_DISABLE_SANDBOX=1), without which it does not start there");
    return {};
}
