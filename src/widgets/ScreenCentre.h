// Placing a window in the middle of the default screen.
#ifndef ORVALIS_SCREENCENTRE_H
#define ORVALIS_SCREENCENTRE_H

#include <QPoint>
#include <QRect>

class QWidget;

// The position that puts the window's centre on the screen's centre (integer centres, as QRect::center).
QPoint centredPosition(const QRect& screen, const QRect& window);

// Moves the window there on the default screen; its frame is not counted.
void centreOnScreen(QWidget* window);

#endif // ORVALIS_SCREENCENTRE_H
