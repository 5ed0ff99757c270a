/*
 * Prepares QtWebEngine's start: shared OpenGL contexts, and an environment variable that is set
 * only for root.
 */
#include "map/WebEngineStart.h"

#include <QCoreApplication>

#include <unistd.h>

void prepareWebEngine() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    allowWebEngineAsRoot();
}

void allowWebEngineAsRoot() {
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
