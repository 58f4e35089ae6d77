#include "printing/page_fit.h"

FittedPage fitPage(const WindowMetrics& m, QSizeF pageMm, double zoom) {
    FittedPage layout;
    double width = 0;
    double height = 0;
    if (pageMm.width() > pageMm.height()) {
        height = m.window.height() - m.toolBarHeight - m.statusBarHeight - m.horizontalBarHeight - 1200;
        layout.scale = height / pageMm.height();
        width = layout.scale * pageMm.width();
    } else {
        width = m.window.width() - m.verticalBarWidth - 1200;
        layout.scale = width / pageMm.width();
        height = layout.scale * pageMm.height();
    }
    width *= zoom;
    height *= zoom;
    double left = 0;
    double top = m.toolBarHeight;
    if (m.window.width() - m.verticalBarWidth > width) left = m.window.width() / 2 - width / 2;
    if (height < m.window.height() - m.toolBarHeight - m.statusBarHeight) top = m.window.height() / 2 - height / 2;
    layout.picture = QRectF(left, top, width, height);
    layout.horizontalBar = width > m.window.width() - m.verticalBarWidth;
    layout.verticalBar = height > m.window.height() - (m.toolBarHeight + m.statusBarHeight + m.horizontalBarHeight);
    return layout;
}
