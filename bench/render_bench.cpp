// Draws labels of 20 mixed elements onto a printer-resolution PDF page and
// reports the time per label, so that the cost of a large print run is known.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>

#include "document/units.h"
#include "mixed_label.h"
#include "rendering/element_renderer.h"

using namespace vorendo;

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    // The default of 480 labels fills exactly 20 pages of 24.
    const int labels = app.arguments().size() > 1 ? app.arguments()[1].toInt() : 480;
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("labels.pdf")));
    pdf.setResolution(1200);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&pdf);
    DrawingSurface surface(painter, DrawingSurface::Kind::Printer);
    BarcodeComponent barcode;
    // Built once before the clock starts, so making the elements does not count.
    QVector<LabelElement> elements = mixedLabel();

    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < labels; ++n) {
        const int slot = n % 24;
        if (n > 0 && slot == 0) pdf.newPage();
        // 3 × 8 slots of 70 × 37 mm, in twips.
        const QPointF corner((slot % 3) * 70 * kTwipsPerMm, (slot / 3) * 37 * kTwipsPerMm);
        // The placement carries the slot's corner, so the same elements serve every label with
        // their own coordinates unchanged.
        const ElementPlacement placement = ElementPlacement::printer(1.0, 1.0, QPointF(0, 0), corner);
        // Drawn before the elements, so the fill lies beneath them.
        drawLabelBackground(surface, QRectF(corner, QSizeF(70, 37) * kTwipsPerMm), 0xF0F0F0, placement.target);
        for (const LabelElement& e : elements) {
            // The values change with n, so the labels are not all alike: the first has "Rossi
            // Mario 0" and the number 1.
            const ElementValues values{
                QStringLiteral("Rossi Mario %1").arg(n), QString::number(n + 1), 4, QStringLiteral("%1 di %2"), {}};
            drawElement(surface, barcode, e, placement, values);
        }
    }
    // Ending the painter finishes the PDF, and it comes before the clock is read so that this work
    // counts in the time per label.
    painter.end();
    const double ms = timer.nsecsElapsed() / 1e6;
    QTextStream(stdout) << "Drawing " << labels << " labels of " << elements.size()
                        << " elements onto a 1200 dpi PDF: " << ms << " ms, " << ms / labels << " ms per label"
                        << Qt::endl;
    return 0;
}
