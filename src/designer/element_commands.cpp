#include "element_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>

#include "barcode_dialog.h"
#include "canvas/canvas_page.h"
#include "canvas/picture_element.h"
#include "counter_dialog.h"
#include "document/raster_picture.h"
#include "document/units.h"
#include "figure_dialog.h"
#include "rendering/element_font.h"
#include "settings/language_table.h"
#include "settings/messages.h"
#include "text_dialog.h"

ElementCommands::ElementCommands(LabelSession& session, const ProgramDirectory& directory, const LanguageTable& table,
                                 Canvas canvas)
    : session_(session), directory_(directory), table_(table), canvas_(std::move(canvas)) {}

LabelElement& ElementCommands::insertionRecord(ElementKind kind) {
    return session_.insertionRecords().of(kind, canvas_.unitsPerMm());
}

LabelElement ElementCommands::newElement(ElementKind kind) {
    LabelElement element = insertionRecord(kind);
    element.kind = kindCode(kind);
    element.deleted = 0;
    return element;
}

void ElementCommands::placeText(LabelElement& element, QPointF place) const {
    element.left = static_cast<float>(place.x());
    element.top = static_cast<float>(place.y());
    const QSizeF extent = measuredTextExtent(element, *canvas_.area);
    element.width = element.extentWidth = static_cast<float>(extent.width());
    element.height = element.extentHeight = static_cast<float>(extent.height());
}

void ElementCommands::append(const QString& undoText, const LabelElement& element) {
    session_.edit(undoText, [element](LabelDocument& d) { d.appendElement(element); });
}

void ElementCommands::insert(ElementKind kind) {
    QWidget* parent = canvas_.window;
    switch (kind) {
        case ElementKind::Text: {
            LabelElement& record = insertionRecord(kind);
            record.text.clear();
            if (!runElementDialog<TextDialog>(record, table_, parent, TextDialog::Content::FixedText)) return;
            LabelElement text = newElement(kind);
            placeText(text, canvas_.newElementPlace());
            append(QStringLiteral("Testo"), text);
            return;
        }
        case ElementKind::BookField: {
            if (!runElementDialog<TextDialog>(insertionRecord(kind), table_, parent, TextDialog::Content::BookField)) {
                return;
            }
            LabelElement field = newElement(kind);
            placeText(field, canvas_.newElementPlace());
            append(QStringLiteral("Rubrica"), field);
            return;
        }
        case ElementKind::Barcode: {
            LabelElement& record = insertionRecord(kind);
            record.text.clear();
            if (!runElementDialog<BarcodeDialog>(record, table_, parent)) return;
            LabelElement barcode = newElement(kind);
            const QPointF place = canvas_.newElementPlace();
            barcode.left = static_cast<float>(place.x());
            barcode.top = static_cast<float>(place.y());
            barcode.width = barcode.height = 2000;
            append(QStringLiteral("Barcode"), barcode);
            return;
        }
        case ElementKind::Figure: {
            if (!runElementDialog<FigureDialog>(insertionRecord(kind), table_, parent, canvas_.unitsPerMm())) return;
            LabelElement figure = newElement(kind);
            const QPointF place = canvas_.newElementPlace();
            figure.left = static_cast<float>(place.x());
            figure.top = static_cast<float>(place.y());
            figure.text.clear();
            setElementFont(figure, canvas_.picture->font());
            figure.startValue = figure.endValue = QStringLiteral("0");
            figure.step = 0;
            append(QStringLiteral("Figura"), figure);
            return;
        }
        case ElementKind::Counter: {
            if (!runElementDialog<CounterDialog>(insertionRecord(kind), table_, parent)) return;
            LabelElement counter = newElement(kind);
            placeText(counter, canvas_.newElementPlace());
            append(QStringLiteral("Contatore"), counter);
            return;
        }
        case ElementKind::Image: {
            const std::optional<PictureFile> file = choosePictureFile();
            if (!file) return;
            const QSizeF twipsPerPixel(twipsPerPixelX(*canvas_.area), twipsPerPixelY(*canvas_.area));
            LabelElement picture = pictureElement(file->picture, canvas_.newElementPlace(), twipsPerPixel);
            const QSizeF size = limitedPictureSize(QSizeF(picture.width, picture.height));
            picture.width = static_cast<float>(size.width());
            picture.height = static_cast<float>(size.height());
            append(QStringLiteral("Immagine"), picture);
            return;
        }
        case ElementKind::Unknown:
            return;
    }
}

void ElementCommands::edit(int index) {
    const LabelDocument& shown = *canvas_.shown;
    if (index < 1 || index > shown.nObj) return;
    const LabelElement before = shown.elements[index];
    LabelElement edited = before;
    QWidget* parent = canvas_.window;
    bool confirmed = false;
    switch (before.elementKind()) {
        case ElementKind::Text:
            confirmed = runElementDialog<TextDialog>(edited, table_, parent, TextDialog::Content::FixedText);
            break;
        case ElementKind::BookField:
            confirmed = runElementDialog<TextDialog>(edited, table_, parent, TextDialog::Content::BookField);
            break;
        case ElementKind::Counter:
            confirmed = runElementDialog<CounterDialog>(edited, table_, parent);
            break;
        case ElementKind::Barcode:
            confirmed = runElementDialog<BarcodeDialog>(edited, table_, parent);
            break;
        case ElementKind::Figure:
            confirmed = runElementDialog<FigureDialog>(edited, table_, parent, canvas_.unitsPerMm());
            break;
        case ElementKind::Image:
            if (const std::optional<PictureFile> file = choosePictureFile()) {
                edited.picture = file->picture;
                edited.text = file->path;
                edited.width = static_cast<float>(file->picture.width() * twipsPerPixelX(*canvas_.area));
                edited.height = static_cast<float>(file->picture.height() * twipsPerPixelY(*canvas_.area));
                confirmed = true;
            }
            break;
        case ElementKind::Unknown:
            break;
    }
    if (!confirmed) return;
    const ElementKind kind = edited.elementKind();
    if (kind == ElementKind::Text || kind == ElementKind::BookField || kind == ElementKind::Counter) {
        if (edited.rotation == 0) edited.rotation = 3600;
        fitText(edited, editedTextStart(before, edited.rotation), measuredTextExtent(edited, *canvas_.area));
    }
    canvas_.clearSelection();
    session_.edit(QStringLiteral("Modifica"), [index, edited](LabelDocument& d) { d.elements[index] = edited; });
}

void ElementCommands::copy(int index) {
    const LabelDocument& shown = *canvas_.shown;
    if (index < 1 || index > shown.nObj) return;
    session_.copyElement(shown.elements[index]);
}

void ElementCommands::pasteElement(QPointF at) {
    if (!session_.copiedElement()) return;
    LabelElement pasted = *session_.copiedElement();
    pasted.left = static_cast<float>(at.x());
    pasted.top = static_cast<float>(at.y());
    append(QStringLiteral("Incolla elemento"), pasted);
}

void ElementCommands::pastePicture(QPointF at) {
    const QImage picture = QApplication::clipboard()->image();
    // Text or nothing on the clipboard adds no empty picture.
    if (picture.isNull()) return;
    const QSizeF twipsPerPixel(twipsPerPixelX(*canvas_.area), twipsPerPixelY(*canvas_.area));
    append(QStringLiteral("Incolla immagine"), pictureElement(picture, at, twipsPerPixel));
}

std::optional<ElementCommands::PictureFile> ElementCommands::choosePictureFile() {
    QFileDialog dialog(canvas_.window, table_.message(msg::loadPictureTitle), directory_.path(),
                       table_.message(msg::pictureFileFilter));
    dialog.setObjectName(QStringLiteral("dlgImmagine"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().first();
    const QImage picture = readRasterPicture(path);
    if (picture.isNull()) {
        QApplication::beep();
        QMessageBox::critical(canvas_.window, canvas_.window->windowTitle(), table_.message(msg::invalidPicture));
        return std::nullopt;
    }
    return PictureFile{path, picture};
}
