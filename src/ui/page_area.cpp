/*
 * Shows a page picture with its shadow and focus frame, and two scroll bars with a filler between
 * them, all direct children of one widget. A window asks metrics() for the room, hands over an
 * image through showPicture(), chooses the bars with showBars() and then calls place(), which
 * turns the bars' values into positions. Bar moves and size changes only emit scrolled() and
 * resized(); nothing here moves the picture in answer, so the window has to call place() again.
 * The focus frame looks after itself by watching the picture's events.
 */
#include "page_area.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

#include "document/units.h"

namespace vorendo {

namespace {

// The shift is kept in twips so that it follows the screen's resolution: 120 twips are 8 pixels at
// 96 dpi.
constexpr double kShadowShift = 120;  // twips
// The bars count the way from the page's home to its far edge in percent: an
// arrow moves a twentieth, a page a fifth, a notch of the wheel a tenth.
constexpr int kScrollPercent = 100;
constexpr int kScrollStepPercent = 5;
constexpr int kScrollPagePercent = 20;
constexpr int kWheelNotchPercent = 10;
constexpr int kFocusFrameWidth = 2;  // pixels

}  // namespace

PageArea::PageArea(const QString& pictureName, const QString& shadowName, QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(grey);
    shadow_ = new QLabel(this);
    shadow_->setObjectName(shadowName);
    shadow_->setStyleSheet(QStringLiteral("background: black"));
    picture_ = new QLabel(this);
    picture_->setObjectName(pictureName);
    picture_->setFocusPolicy(Qt::StrongFocus);
    // Focus, move and visibility events go to the label itself, so the area sees them only through
    // this filter.
    picture_->installEventFilter(this);
    focusFrame_ = new QFrame(this);
    focusFrame_->setObjectName(QStringLiteral("focusFrame"));
    focusFrame_->setFrameStyle(QFrame::Box | QFrame::Plain);
    focusFrame_->setLineWidth(kFocusFrameWidth);
    focusFrame_->setForegroundRole(QPalette::Highlight);
    focusFrame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    focusFrame_->hide();
    horizontal_ = new QScrollBar(Qt::Horizontal, this);
    horizontal_->setObjectName(QStringLiteral("HScroll"));
    horizontal_->setAccessibleName(QStringLiteral("Scorrimento orizzontale"));
    vertical_ = new QScrollBar(Qt::Vertical, this);
    vertical_->setObjectName(QStringLiteral("VScroll"));
    vertical_->setAccessibleName(QStringLiteral("Scorrimento verticale"));
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        bar->setRange(0, kScrollPercent);
        bar->setSingleStep(kScrollStepPercent);
        bar->setPageStep(kScrollPagePercent);
        connect(bar, &QScrollBar::valueChanged, this, &PageArea::scrolled);
    }
    // Nothing shows until there is a picture.
    shadow_->hide();
    picture_->hide();
    // Only a filler: a person neither presses it nor hears of it.
    corner_ = new QWidget(this);
    corner_->setObjectName(QStringLiteral("cmdButton"));
    corner_->setAutoFillBackground(true);
    corner_->setBackgroundRole(QPalette::Button);
}

WindowMetrics PageArea::metrics() const {
    WindowMetrics m;
    // The bars are measured by their size hints, not their geometry, so the figures hold before
    // the first resize and while the bars are hidden.
    m.window = QSizeF(pixelsToTwipsX(width(), *this), pixelsToTwipsY(height(), *this));
    m.horizontalBarHeight = pixelsToTwipsY(horizontal_->sizeHint().height(), *this);
    m.verticalBarWidth = pixelsToTwipsX(vertical_->sizeHint().width(), *this);
    return m;
}

void PageArea::showPicture(const QImage& picture) {
    picture_->setPixmap(QPixmap::fromImage(picture));
    // An image with a device pixel ratio above 1 has more pixels than it covers: 800 pixels at a
    // ratio of 2 are shown 400 wide.
    const QSize shown = picture.deviceIndependentSize().toSize();
    picture_->resize(shown);
    shadow_->resize(shown);
    shadow_->show();
    picture_->show();
}

void PageArea::clear() {
    picture_->clear();
    picture_->hide();
    shadow_->hide();
    showBars(false, false);
}

void PageArea::showBars(bool horizontal, bool vertical) {
    horizontal_->setVisible(horizontal);
    vertical_->setVisible(vertical);
    corner_->setVisible(horizontal || vertical);
    // Setting a bar back from another value emits scrolled() from within this call, so whoever
    // listens must cope with being called before showBars() has returned.
    if (!horizontal) horizontal_->setValue(0);
    if (!vertical) vertical_->setValue(0);
}

void PageArea::place(QPointF homeTwips, QSizeF fullScrollTwips) {
    // The values are percentages: with a full scroll of 3000 twips and the bar at 25, the picture
    // lies 750 twips left of its home.
    const QPointF corner(homeTwips.x() - fullScrollTwips.width() * horizontal_->value() / double(kScrollPercent),
                         homeTwips.y() - fullScrollTwips.height() * vertical_->value() / double(kScrollPercent));
    const QPointF picture = twipsToPixels(corner, *this);
    const QPointF shadow = twipsToPixels(corner + QPointF(kShadowShift, kShadowShift), *this);
    picture_->move(qRound(picture.x()), qRound(picture.y()));
    shadow_->move(qRound(shadow.x()), qRound(shadow.y()));
    // Each placing gives a visible picture the keyboard focus, taking it from whichever widget of
    // the window had it.
    if (picture_->isVisible()) picture_->setFocus();
    // A scrolled picture may reach under the right and bottom edges; the bars and the corner have
    // to stay above it.
    horizontal_->raise();
    vertical_->raise();
    corner_->raise();
}

bool PageArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture_) {
        switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                // Picture and frame share a parent, so the picture's geometry serves as it is,
                // widened by the frame's line on each side: a picture 100 wide gets a frame 104
                // wide.
                focusFrame_->setGeometry(picture_->geometry().adjusted(-kFocusFrameWidth, -kFocusFrameWidth,
                                                                       kFocusFrameWidth, kFocusFrameWidth));
                focusFrame_->setVisible(picture_->isVisible() && picture_->hasFocus());
                // Directly beneath the picture the frame shows just its rim, and it still covers
                // the shadow, which was created earlier and is never raised.
                focusFrame_->stackUnder(picture_);
                break;
            default:
                break;
        }
    }
    // The filter only watches: the events still reach the picture.
    return QWidget::eventFilter(watched, event);
}

void PageArea::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    const bool across = (event->modifiers() & Qt::ShiftModifier) || (delta.y() == 0 && delta.x() != 0);
    QScrollBar* bar = across ? horizontal_ : vertical_;
    // The vertical turn counts first even when scrolling across, since Shift with an ordinary
    // wheel still reports y; x is taken when y is 0.
    const int turned = delta.y() != 0 ? delta.y() : delta.x();
    // An ignored event goes on to the parent widget, which may scroll instead.
    if (!bar->isVisible() || turned == 0) {
        event->ignore();
        return;
    }
    // A step of the wheel is 120 units, so one notch gives 120 * 10 / 120 = 10 percent. Turning
    // away from the person is positive and must lower the value; the bar itself keeps it within 0
    // to 100.
    bar->setValue(bar->value() - qRound(turned * kWheelNotchPercent / double(QWheelEvent::DefaultDeltasPerStep)));
    event->accept();
}

void PageArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int barHeight = horizontal_->sizeHint().height();
    const int barWidth = vertical_->sizeHint().width();
    // Hidden bars are laid out too, so showBars() needs only to switch their visibility. Each bar
    // stops short of the other's thickness, which leaves the corner free.
    horizontal_->setGeometry(0, height() - barHeight, width() - barWidth, barHeight);
    vertical_->setGeometry(width() - barWidth, 0, barWidth, height() - barHeight);
    corner_->setGeometry(width() - barWidth, height() - barHeight, barWidth, barHeight);
    // Emitted last, so that listeners find the bars already in place.
    emit resized();
}

}  // namespace vorendo
