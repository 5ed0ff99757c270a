// The station map's widget brings up QtWebEngine, which asks things of a program before its
// application object exists, and whose Chromium will not start as root with its sandbox on. The
// program does them in main without linking QtWebEngine; the map's plugin checks them.
#ifndef ORVALIS_WEBENGINESTART_H
#define ORVALIS_WEBENGINESTART_H

#include <QString>

// Before the application object: shared OpenGL contexts, and Chromium's sandbox off for root only
// (it refuses to run there otherwise); an ordinary user keeps it.
void prepareWebEngine();

// What of that was not done, in a sentence; empty when all was.
QString webEngineStartProblem();

#endif // ORVALIS_WEBENGINESTART_H
