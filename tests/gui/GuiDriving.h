// Small helpers for driving widgets the way a user does in the GUI tests.
#ifndef ORVALIS_GUIDRIVING_H
#define ORVALIS_GUIDRIVING_H

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include "wizard/ScreenCentre.h"

// Clicks the check box in a group box's title.
inline void clickGroupCheckBox(QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
    option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    option.state |= box->isChecked() ? QStyle::State_On : QStyle::State_Off;
    const QRect rect =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, rect.center());
}

// Ticks or unticks the check box of a view's row as a user does with the space bar.
inline void toggleRowCheck(QAbstractItemView* view, int row, int column = 0) {
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row, column));
    QTest::keyClick(view, Qt::Key_Space);
}

// Moves the pointer over a widget, buttons held or not, as the window system would report it. Unlike
// QTest::mouseMove, which moves the X server's one pointer, it reaches this widget even when a window
// of another test running beside it lies on top.
inline void pointerMove(QWidget* widget, const QPoint& position, Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent event(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Where screenshots go (not part of the tree).
inline QString shotPath(const QString& name) {
    QDir().mkpath(QStringLiteral("/tmp/orvalis-shots"));
    return QStringLiteral("/tmp/orvalis-shots/") + name + QStringLiteral(".png");
}

// Where a window stands when it is centred on the default screen.
inline QPoint centredOnDefaultScreen(const QWidget& window) {
    return centredPosition(QGuiApplication::primaryScreen()->geometry(), window.rect());
}

// One row per translation package: a "locale" column.
inline void addLocaleRows() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("Brazilian Portuguese") << QStringLiteral("pt_BR");
    QTest::newRow("English") << QStringLiteral("en_US");
    QTest::newRow("German") << QStringLiteral("de_DE");
}

#endif // ORVALIS_GUIDRIVING_H
