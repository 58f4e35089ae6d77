// The tool bars' icons as a person sees them: in a light and a dark palette
// each stands out from the tool bar behind it, and at any scale the icon is
// drawn at the screen's own density, not enlarged.
#include <QApplication>
#include <QPainter>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "designer_command_looks.h"
#include "preview_command_looks.h"
#include "toolbar_icons.h"

using namespace vorendo;

namespace {

// The dark palette people give Fusion.
QPalette darkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor text(230, 230, 230);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

double luminance(QColor colour) {
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The contrast ratio of two colours, 1 (the same) to 21 (black and white).
double contrast(QColor a, QColor b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The share of an icon's area drawn in colours a person tells from the
// background at a glance. The desktop's full-colour icons draw their shapes in
// soft shades with darker edges, so the bar is set where ink on a tool bar of
// almost its own colour fails and every theme icon passes.
double standingOut(const QIcon& icon, QSize size, double pixelRatio, QColor background) {
    QImage shown(size * pixelRatio, QImage::Format_ARGB32);
    shown.setDevicePixelRatio(pixelRatio);
    shown.fill(background);
    {
        QPainter painter(&shown);
        painter.drawPixmap(0, 0, icon.pixmap(size, pixelRatio));
    }
    int clear = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (contrast(shown.pixelColor(x, y), background) >= 1.5) ++clear;
        }
    }
    return double(clear) / (shown.width() * shown.height());
}

struct NamedIcon {
    QString key;
    QIcon icon;
};

QList<NamedIcon> toolBarIcons() {
    QList<NamedIcon> icons;
    for (const CommandLook<Command>& look : designerCommandLooks()) {
        if (*look.toolTip) icons.append({QString::fromLatin1(look.key), commandIcon(look)});
    }
    for (const CommandLook<PreviewCommand>& look : previewCommandLooks()) {
        if (*look.toolTip) icons.append({QString::fromLatin1(look.key), previewCommandIcon(look, *qApp->style())});
    }
    return icons;
}

}  // namespace

class TestToolbarIcons : public QObject {
    Q_OBJECT

private slots:
    // The icon theme a desktop gives; without one every icon is drawn here.
    void initTestCase() {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QIcon::setThemeSearchPaths(QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                             QStringLiteral("icons"), QStandardPaths::LocateDirectory));
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    }

    void iconsStandOutFromTheToolBar_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << darkPalette();
    }
    void iconsStandOutFromTheToolBar() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        const int side = QApplication::style()->pixelMetric(QStyle::PM_ToolBarIconSize);
        const double pixelRatio = qApp->devicePixelRatio();
        const QColor background = palette.color(QPalette::Window);
        QStringList faint;
        QStringList enlarged;
        for (const auto& [key, icon] : toolBarIcons()) {
            // A few strokes are enough for a person to tell an icon; none is too few.
            const double share = standingOut(icon, QSize(side, side), pixelRatio, background);
            if (share < 0.04) faint << key + u' ' + QString::number(share, 'f', 3);
            const QSize drawn =
                icon.pixmap(QSize(side, side), pixelRatio).deviceIndependentSize().toSize() * pixelRatio;
            if (drawn.width() < side * pixelRatio) enlarged << key;
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
        QVERIFY2(enlarged.isEmpty(), qPrintable(enlarged.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestToolbarIcons)
#include "toolbar_icons_test.moc"
