/*
 * Computes window positions from frame rectangles, so title bars and borders count: one function
 * centres a dialog, the other keeps a second window off the first.
 */
#include "window_placement.h"

#include <QScreen>
#include <QWidget>

namespace vorendo {

void centreOnParent(QWidget* dialog) {
    // Centring needs the final size, so a dialog without an explicit size takes its layout's
    // first.
    if (!dialog->testAttribute(Qt::WA_Resized)) dialog->adjustSize();
    const QWidget* parent = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    const QRect area = parent && parent->isVisible() ? parent->frameGeometry() : dialog->screen()->availableGeometry();
    QRect frame = dialog->frameGeometry();
    frame.moveCenter(area.center());
    dialog->move(frame.topLeft());
}

QPoint placeClearOf(const QRect& window, const QRect& covered, const QRect& screen) {
    constexpr int kGap = 12;
    const int left = covered.center().x() - window.width() / 2;
    // QRect::bottom() is the last row inside: top 100, height 200 gives 299, so below is 312.
    const int below = covered.bottom() + 1 + kGap;
    if (below + window.height() <= screen.bottom() + 1) return {left, below};
    return {left, covered.top() - kGap - window.height()};
}

}  // namespace vorendo
