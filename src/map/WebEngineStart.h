// Marble's widget brings up QtWebEngine, whose Chromium will not start as root with its sandbox on.
#ifndef ORVALIS_WEBENGINESTART_H
#define ORVALIS_WEBENGINESTART_H

// Before the application object: what QtWebEngine asks of a program that uses it.
void prepareWebEngine();

// Turns Chromium's sandbox off for root only (it refuses to run there otherwise); an ordinary user
// keeps it. Must come before the first map.
void allowWebEngineAsRoot();

#endif // ORVALIS_WEBENGINESTART_H
