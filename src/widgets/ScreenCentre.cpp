/*
 * Centres a window on the primary screen, doing nothing without a window or screen.
 */
#include "widgets/ScreenCentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint centredPosition(const QRect& screen, const QRect& window) {
    // A 400x300 window on a 1920x1080 screen at the origin: (959,539) - (199,149) = (760,390).
    return screen.center() - window.center();
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!window || !screen)
        return;
    window->move(centredPosition(screen->geometry(), window->rect()));
}
