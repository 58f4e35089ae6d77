/*
 * Carries out the insertion, editing, copying and pasting of a label's elements. An insertion runs
 * the kind's dialog straight on the session's insertion record, then copies that record, places
 * the copy and appends it. An edit runs the same dialog on a copy of the shown element and writes
 * it back only when confirmed. Pictures have no row in the dialog table and come from a file or
 * the clipboard. Places and sizes come from the view, while changes to the label go through the
 * session.
 */
#include "element_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>

#include "barcode_dialog.h"
#include "books/book_summary.h"
#include "canvas/canvas_page.h"
#include "canvas/picture_element.h"
#include "counter_dialog.h"
#include "document/element_kinds.h"
#include "document/raster_picture.h"
#include "document/units.h"
#include "figure_dialog.h"
#include "message_box.h"
#include "page_area.h"
#include "rendering/element_font.h"
#include "rendering/element_renderer.h"
#include "settings/language_table.h"
#include "settings/messages.h"
#include "text_dialog.h"

namespace vorendo {

// The session, the table and what the view points to are referred to, not copied, so they must
// outlive this object; the directory is kept as a copy.
ElementCommands::ElementCommands(LabelSession& session, const ProgramDirectory& directory, const LanguageTable& table,
                                 DesignerView view)
    : session_(session), directory_(directory), table_(table), view_(std::move(view)) {}

// Gives a reference to the session's own record, so what a dialog writes into it is the start of
// the next insertion of that kind.
LabelElement& ElementCommands::insertionRecord(ElementKind kind) {
    return session_.insertionRecords().of(kind, view_.layout->scale.unitsPerMm);
}

// Works on a copy, so placing the new element leaves the insertion record as the dialog left it.
// Kind and deleted mark are set here whatever the record holds.
LabelElement ElementCommands::newElement(ElementKind kind) {
    LabelElement element = insertionRecord(kind);
    element.setKind(kind);
    element.setDeleted(false);
    return element;
}

// One measurement fills width, height and text extent, so the three agree apart from the rounding
// to float.
void ElementCommands::placeText(LabelElement& element, QPointF place) const {
    element.setLeft(static_cast<float>(place.x()));
    element.setTop(static_cast<float>(place.y()));
    const QSizeF extent = measuredTextExtent(element, *view_.area);
    element.setWidth(static_cast<float>(extent.width()));
    element.setHeight(static_cast<float>(extent.height()));
    element.setTextExtent(extent);
}

// The edit holds its own copy of the element and does not depend on the caller's variable.
void ElementCommands::append(const QString& undoText, const LabelElement& element) {
    session_.edit(undoText, [element](LabelDocument& d) { d.appendElement(element); });
}

namespace {

// How a new element of a kind takes its place on the label.
enum class Placement {
    MeasuredText,  // its text measured from the place
    Square,        // a square box at the place
    Figure,        // the dialog's sizes at the place, in the canvas's font
};

// Built afresh for each run of a dialog, so it carries the zoom, paper factor and printer dots of
// that moment. The columns are a function because the counter and figure dialogs never ask for
// them, and the book is then not read.
struct DialogContext {
    const LanguageTable& table;
    QWidget* parent;
    double unitsPerMm;
    double paperFactor;  // paper points per stored font point
    // The bound book's columns as the dialogs offer them, read when one opens.
    std::function<BoundColumns()> bookColumns;
    std::optional<int> printerDots;  // of the label's printer, when known
};

// One row per kind that a dialog makes and changes: insertion and editing go through the same dialog.
struct KindDialog {
    ElementKind kind;
    const char* insertionStep;  // the undo text of an insertion
    Placement placement;
    bool startsEmpty;  // the insertion record's text is not offered again
    // A plain function pointer, so the lambdas in the table can capture nothing and get all they
    // need through the context. The record is overwritten even when the result is false.
    bool (*run)(LabelElement& record, const DialogContext& context);
};

// Null for a kind without a row, pictures among them; insert and edit deal with pictures before
// they look here. The table is static, so the returned pointer stays valid.
const KindDialog* kindDialog(ElementKind kind) {
    static const KindDialog dialogs[] = {
        {ElementKind::Text, "Testo", Placement::MeasuredText, true,
         [](LabelElement& r, const DialogContext& c) {
             return runElementDialog<TextDialog>(r, c.table, c.parent, TextDialog::Content::FixedText, c.bookColumns(),
                                                 c.paperFactor);
         }},
        {ElementKind::BookField, "Rubrica", Placement::MeasuredText, false,
         [](LabelElement& r, const DialogContext& c) {
             return runElementDialog<TextDialog>(r, c.table, c.parent, TextDialog::Content::BookField, c.bookColumns(),
                                                 c.paperFactor);
         }},
        {ElementKind::Counter, "Contatore", Placement::MeasuredText, false,
         [](LabelElement& r, const DialogContext& c) {
             return runElementDialog<CounterDialog>(r, c.table, c.parent, c.paperFactor);
         }},
        {ElementKind::Barcode, "Barcode", Placement::Square, true,
         [](LabelElement& r, const DialogContext& c) {
             return runElementDialog<BarcodeDialog>(r, c.table, c.parent, c.bookColumns(), c.unitsPerMm,
                                                    c.printerDots);
         }},
        {ElementKind::Figure, "Figura", Placement::Figure, false,
         [](LabelElement& r, const DialogContext& c) {
             return runElementDialog<FigureDialog>(r, c.table, c.parent, c.unitsPerMm);
         }},
    };
    for (const KindDialog& dialog : dialogs) {
        if (dialog.kind == kind) return &dialog;
    }
    return nullptr;
}

}  // namespace

// The book link is looked up at each call, not when the function is made. It captures this object,
// so it must not be kept longer than the object lives.
std::function<BoundColumns()> ElementCommands::bookColumns() const {
    return [this] { return boundColumns(addressBookSelectionOf(session_.document().bookLink, directory_)); };
}

// A cancelled dialog appends nothing, yet what was entered stays in the insertion record, since
// runElementDialog copies it back either way.
void ElementCommands::insert(ElementKind kind) {
    if (kind == ElementKind::Image) {
        insertPicture();
        return;
    }
    const KindDialog* dialog = kindDialog(kind);
    if (!dialog) return;
    LabelElement& record = insertionRecord(kind);
    // Must come before the dialog, which takes its own copy of the record as it opens.
    if (dialog->startsEmpty) record.setText(QString());
    if (!dialog->run(record, {table_, view_.window, view_.layout->scale.unitsPerMm,
                              paperFactor(session_.document(), *view_.layout), bookColumns(), *view_.printerDots}))
        return;
    // Copied only now, because the record holds the dialog's values only once it has run.
    LabelElement element = newElement(kind);
    // Asking for the place also uses it up, so it is asked for once and only after confirmation; a
    // cancelled dialog leaves it for the next insertion.
    const QPointF place = view_.newElementPlace();
    switch (dialog->placement) {
        case Placement::MeasuredText:
            placeText(element, place);
            break;
        case Placement::Square:
            element.setLeft(static_cast<float>(place.x()));
            // In the box the dialog gave it.
            element.setTop(static_cast<float>(place.y()));
            break;
        case Placement::Figure:
            element.setLeft(static_cast<float>(place.x()));
            element.setTop(static_cast<float>(place.y()));
            // Text, font and counter values mean nothing the dialog has set for a figure, so they
            // get fixed values here instead of whatever the record held.
            element.setText(QString());
            setElementFont(element, view_.picture->font());
            element.setStartValue(QStringLiteral("0"));
            element.setEndValue(QStringLiteral("0"));
            element.setStep(0);
            break;
    }
    append(QString::fromLatin1(dialog->insertionStep), element);
}

void ElementCommands::insertPicture() {
    const std::optional<PictureFile> file = choosePictureFile();
    // Leaves before the place is asked for, so a cancelled choice does not use it up.
    if (!file) return;
    const QSizeF twipsPerPixel(twipsPerPixelX(*view_.area), twipsPerPixelY(*view_.area));
    LabelElement picture = pictureElement(file->picture, view_.newElementPlace(), twipsPerPixel);
    const QSizeF size = limitedPictureSize(QSizeF(picture.width(), picture.height()));
    picture.setWidth(static_cast<float>(size.width()));
    picture.setHeight(static_cast<float>(size.height()));
    append(QStringLiteral("Immagine"), picture);
}

// Elements are numbered from 1: with three elements, 1 to 3 are taken, while 0 and 4 do nothing.
// The element is read from the shown label and written to the session under the same index.
void ElementCommands::edit(int index) {
    const LabelDocument& shown = *view_.shown;
    if (index < 1 || index > shown.elements.count()) return;
    // Kept unchanged beside the edited copy, because the new start of a text is worked out from
    // the old element.
    const LabelElement before = shown.elements[index];
    LabelElement edited = before;
    bool confirmed = false;
    if (before.elementKind() == ElementKind::Image) {
        confirmed = replacePicture(edited);
    } else if (const KindDialog* dialog = kindDialog(before.elementKind())) {
        confirmed = dialog->run(edited, {table_, view_.window, view_.layout->scale.unitsPerMm,
                                         paperFactor(session_.document(), *view_.layout), bookColumns(), *view_.printerDots});
    }
    // Also the way out for a kind with neither picture nor dialog, as confirmed is then still
    // false. The selection is kept and no edit is made.
    if (!confirmed) return;
    // A new text, font or turn can change the extent, so the box is measured again and fitted from
    // a start found with the old element and the new turn. Kinds without the text trait keep the
    // box the dialog gave them.
    if (kindTraits(edited).text) {
        edited.storeTextTurn();
        fitText(edited, editedTextStart(before, edited.turn()), measuredTextExtent(edited, *view_.area));
    }
    view_.clearSelection();
    session_.editElement(QStringLiteral("Modifica"), index, [edited](LabelElement& e) { e = edited; });
}

// Changes nothing unless a picture was loaded. Place and turn stay, while the size follows the new
// pixels: at 15 twips per pixel, a picture 200 pixels wide becomes 3000 wide.
bool ElementCommands::replacePicture(LabelElement& element) {
    const std::optional<PictureFile> file = choosePictureFile();
    if (!file) return false;
    element.setPicture(file->picture);
    element.setText(file->path);
    element.setWidth(static_cast<float>(file->picture.width() * twipsPerPixelX(*view_.area)));
    element.setHeight(static_cast<float>(file->picture.height() * twipsPerPixelY(*view_.area)));
    return true;
}

// Takes the element as the canvas shows it. An index out of range leaves the element copied
// earlier in place.
void ElementCommands::copy(int index) {
    const LabelDocument& shown = *view_.shown;
    if (index < 1 || index > shown.elements.count()) return;
    session_.copyElement(shown.elements[index]);
}

// Changes only the place, on a copy, so the same element can be pasted again elsewhere.
void ElementCommands::pasteElement(QPointF at) {
    if (!session_.copiedElement()) return;
    LabelElement pasted = *session_.copiedElement();
    pasted.setLeft(static_cast<float>(at.x()));
    pasted.setTop(static_cast<float>(at.y()));
    append(QStringLiteral("Incolla elemento"), pasted);
}

void ElementCommands::pastePicture(QPointF at) {
    const QImage picture = QApplication::clipboard()->image();
    // Text or nothing on the clipboard adds no empty picture.
    if (picture.isNull()) return;
    // Each direction has its own factor, as a screen's dots may be spaced differently across and
    // down.
    const QSizeF twipsPerPixel(twipsPerPixelX(*view_.area), twipsPerPixelY(*view_.area));
    append(QStringLiteral("Incolla immagine"), pictureElement(picture, at, twipsPerPixel));
}

// A cancelled choice and an unreadable file both give none, so callers need only one check; the
// message for the unreadable file has been shown by then. The path is returned too because
// replacePicture stores it as the element's text.
std::optional<ElementCommands::PictureFile> ElementCommands::choosePictureFile() {
    QFileDialog dialog(view_.window, table_.message(msg::loadPictureTitle), directory_.path(),
                       table_.message(msg::pictureFileFilter));
    dialog.setObjectName(QStringLiteral("dlgImmagine"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().first();
    const QImage picture = readRasterPicture(path);
    if (picture.isNull()) {
        QApplication::beep();
        showMessage(view_.window, QMessageBox::Critical, view_.window->windowTitle(),
                    table_.message(msg::invalidPicture));
        return std::nullopt;
    }
    return PictureFile{path, picture};
}

}  // namespace vorendo
