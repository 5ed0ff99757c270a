// Small helpers for driving widgets the way a user does in the GUI tests.
#ifndef ORVALIS_GUIDRIVING_H
#define ORVALIS_GUIDRIVING_H

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include "widgets/ScreenCentre.h"

// Clicks the check box in a group box's title.
void clickGroupCheckBox(QGroupBox* box);

// Clicks the first link of a rich-text label where the label draws it (left-aligned, centred vertically).
void clickLabelLink(QLabel* label);

// Ticks or unticks the check box of a view's row as a user does with the space bar.
void toggleRowCheck(QAbstractItemView* view, int row, int column = 0);

// Moves the pointer over a widget, buttons held or not, as the window system would report it. Unlike
// QTest::mouseMove, which moves the X server's one pointer, it reaches this widget even when a window
// of another test running beside it lies on top.
void pointerMove(QWidget* widget, const QPoint& position, Qt::MouseButtons buttons = Qt::NoButton);

// Where screenshots go (not part of the tree).
QString shotPath(const QString& name);

// Where a window stands when it is centred on the default screen.
QPoint centredOnDefaultScreen(const QWidget& window);

// One row per translation package: a "locale" column.
void addLocaleRows();

#endif // ORVALIS_GUIDRIVING_H
