// Draws labels of 20 mixed elements onto a printer-resolution PDF page and
// reports the time per label, so that the cost of a large print run is known.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>

#include "document/units.h"
#include "rendering/element_renderer.h"

namespace {

LabelElement element(const char* kind, float left, float top) {
    LabelElement e;
    e.kind = QString::fromLatin1(kind);
    e.left = left;
    e.top = top;
    e.width = 1200;
    e.height = 300;
    e.fontName = QStringLiteral("Arial");
    e.fontSize = 9;
    e.color = 0x202020;
    return e;
}

// Twenty elements as an address label with a product code might hold.
QVector<LabelElement> mixedLabel() {
    QVector<LabelElement> elements;
    const char* texts[] = {"Spett.le", "Via Roma 1", "20100 Milano", "Italia", "Ordine", "Lotto", "Scadenza"};
    for (int i = 0; i < 7; ++i) {
        LabelElement e = element("TXT", 100, 100 + i * 250);
        e.text = QString::fromLatin1(texts[i]);
        e.rotation = i == 6 ? 900 : 0;
        elements << e;
    }
    for (int i = 0; i < 4; ++i) {
        LabelElement e = element("RUB", 1500, 100 + i * 250);
        e.text = QStringLiteral("Campo%1").arg(i + 1, 2, 10, QChar(u'0'));
        elements << e;
    }
    for (int i = 0; i < 2; ++i) {
        LabelElement e = element("CNT", 2800, 100 + i * 250);
        e.mode = static_cast<qint16>(i);
        e.endValue = QStringLiteral("1000");
        elements << e;
    }
    for (int i = 0; i < 4; ++i) {
        LabelElement e = element("FGR", 100 + i * 300, 1900);
        e.mode = static_cast<qint16>(i);
        e.base = 250;
        e.extentHeight = 150;
        e.extentWidth = 15;
        elements << e;
    }
    LabelElement line = element("FGR", 100, 2150);
    line.mode = static_cast<qint16>(FigureKind::Line);
    line.base = 3000;
    line.extentWidth = 10;
    elements << line;
    LabelElement code = element("BRC", 1500, 1300);
    code.width = 1800;
    code.height = 500;
    code.text = QStringLiteral("VOR");
    code.startValue = QStringLiteral("1");
    code.endValue = QStringLiteral("1000");
    code.fontStrikethru = static_cast<qint16>(BarcodeSymbology::Code39);
    code.fontUnderline = -1;
    elements << code;
    LabelElement picture = element("IMG", 2800, 1300);
    QImage logo(64, 64, QImage::Format_RGB32);
    logo.fill(QColor(30, 90, 160));
    picture.picture = logo;
    elements << picture;
    return elements;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const int labels = app.arguments().size() > 1 ? app.arguments()[1].toInt() : 480;
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("labels.pdf")));
    pdf.setResolution(1200);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&pdf);
    DrawingSurface surface(painter, DrawingSurface::Kind::Printer);
    BarcodeComponent barcode;
    QVector<LabelElement> elements = mixedLabel();

    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < labels; ++n) {
        const int slot = n % 24;
        if (n > 0 && slot == 0) pdf.newPage();
        // 3 × 8 slots of 70 × 37 mm, in twips.
        const QPointF corner((slot % 3) * 70 * kTwipsPerMm, (slot / 3) * 37 * kTwipsPerMm);
        const ElementPlacement placement = ElementPlacement::printer(1.0, 1.0, QPointF(0, 0), corner);
        drawLabelBackground(surface, QRectF(corner, QSizeF(70, 37) * kTwipsPerMm), 0xF0F0F0, placement.target);
        for (const LabelElement& e : elements) {
            const ElementValues values{QStringLiteral("Rossi Mario %1").arg(n), QString::number(n + 1), 4};
            drawElement(surface, barcode, e, placement, values);
        }
    }
    painter.end();
    const double ms = timer.nsecsElapsed() / 1e6;
    QTextStream(stdout) << "Drawing " << labels << " labels of " << elements.size()
                        << " elements onto a 1200 dpi PDF: " << ms << " ms, " << ms / labels << " ms per label"
                        << Qt::endl;
    return 0;
}
