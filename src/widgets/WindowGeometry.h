// Windows that come back where the user left them, between runs.
#ifndef ORVALIS_WINDOWGEOMETRY_H
#define ORVALIS_WINDOWGEOMETRY_H

#include <QString>

class QWidget;

// Gives a top-level window the size and place remembered under its name, and remembers them again
// whenever the window is hidden or closed. False when nothing usable was remembered: the window
// keeps its own size and place.
bool keepWindowGeometry(QWidget* window, const QString& name);

#endif // ORVALIS_WINDOWGEOMETRY_H
