#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace vorendo {

// A dialog opens centred on its parent window when that is on screen, else on
// the screen (a print run without a window of its own). Call before exec().
void centreOnParent(QWidget* dialog);

// Where a window goes so as not to hide the window it would cover: centred
// below it, or above it when below leaves the screen.
QPoint placeClearOf(const QRect& window, const QRect& covered, const QRect& screen);

}  // namespace vorendo
