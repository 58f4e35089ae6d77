#pragma once

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QWidget>

#include "printing/page_fit.h"

class QFrame;
class QLabel;
class QScrollBar;

namespace vorendo {

// The grey area a page picture is shown in, by the designer's canvas and the
// preview window: the picture, its black shadow 120 twips further, two scroll
// bars (0 to 100, steps 5 and 20) along the right and bottom edges and the
// button in the corner between them. The window decides where the picture's
// home is and how far a full scroll moves it; the area places the parts.
// While the picture has the keyboard focus a frame in the highlight colour
// runs round it.
class PageArea : public QWidget {
    Q_OBJECT
public:
    // The picture and its shadow take the given objectNames.
    PageArea(const QString& pictureName, const QString& shadowName, QWidget* parent = nullptr);

    QLabel* picture() const { return picture_; }
    QScrollBar* horizontalBar() const { return horizontal_; }
    QScrollBar* verticalBar() const { return vertical_; }
    QWidget* corner() const { return corner_; }

    // The area in twips for fitting a page, bars included.
    WindowMetrics metrics() const;

    // Shows the picture at its logical size.
    void showPicture(const QImage& picture);
    // Neither picture nor shadow nor bars: nothing to show.
    void clear();
    // A hidden bar goes back to 0; the corner button shows with either bar.
    void showBars(bool horizontal, bool vertical);
    // Places the picture at home (twips in the area) less each bar's share of
    // the distance a full scroll moves it.
    void place(QPointF homeTwips, QSizeF fullScrollTwips);

signals:
    // A bar moved, or the area changed its size.
    void scrolled();
    void resized();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The wheel scrolls down and up, with Shift (or tilted) across, where a bar shows.
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* shadow_;
    QLabel* picture_;
    QFrame* focusFrame_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    QWidget* corner_;
};

}  // namespace vorendo
