// Windows that come back where the user left them, between runs.
#ifndef ORVALIS_WINDOWGEOMETRY_H
#define ORVALIS_WINDOWGEOMETRY_H

#include <QString>

#include <functional>

class QWidget;

// Gives a top-level window the size and place remembered under its name, and remembers them again
// whenever the window is hidden or closed. False when nothing usable was remembered: the window
// keeps its own size and place.
bool keepWindowGeometry(QWidget* window, const QString& name);

// Grows the window of a wizard page, within the screen, so that the page needs no scrolling and
// gains the width missingWidth tells once the page is laid out: for a page that just showed more.
void growWindowToFit(QWidget* page, const std::function<int()>& missingWidth);

#endif // ORVALIS_WINDOWGEOMETRY_H
