// The splash window's picture: the product's name and its line, and the three
// performers at work, each on a card of its own (the Robot in a piece of maze,
// the Drawer on squared paper, the Turtle with its trail), drawn in code with
// the field's own pictures.
#pragma once

#include <QImage>
#include <QSize>

// The picture at its size in pixels (the splash window's client area).
QImage SplashPicture(QSize size);
