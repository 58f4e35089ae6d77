/*
 * Carries out the designer's file commands on the session's label. The commands that replace the
 * label first ask mayLeaveLabel(), then let the view forget its places, change the session and
 * redraw, in that order. open() and saveTo() ask nothing themselves, so a caller that may lose
 * changes has to ask before. A file is read into a document of its own, fitted to the screen and
 * only then moved into the session, while a save writes a copy of the label the view shows.
 */
#include "label_file_commands.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "canvas/canvas_page.h"
#include "document/label_file.h"
#include "glabels/glabels_import.h"
#include "label_chooser.h"
#include "message_box.h"
#include "new_label_dialog.h"
#include "page_area.h"
#include "printing/glabels_library_cache.h"
#include "rendering/element_renderer.h"
#include "settings/error_text.h"
#include "settings/language_table.h"
#include "settings/messages.h"
#include "settings/settings.h"
#include "settings/window_caption.h"

namespace vorendo {

namespace {

// A label's name without a directory has never been saved: it goes into LABEL.
bool namesADirectory(const QString& path) {
    // Only a forward slash counts: "labels/box.lbl" names a directory, "box.lbl" does not.
    return path.contains(u'/');
}

}  // namespace

LabelFileCommands::LabelFileCommands(LabelSession& session, const ProgramDirectory& directory,
                                     const LanguageTable& table, DesignerView view)
    : session_(session), directory_(directory), table_(table), view_(std::move(view)) {}

void LabelFileCommands::newLabel() {
    if (!mayLeaveLabel()) return;
    // The dialog works on a copy of the current label, so cancelling it leaves the session and the
    // canvas as they were.
    LabelDocument chosen = session_.document();
    if (!NewLabelDialog::choose(chosen, directory_, table_, view_.window)) return;
    // The selection and the pointed place belong to the old label, so they go before the session
    // gets the new one.
    view_.forgetPlaces();
    session_.startNewLabel(std::move(chosen));
    view_.redraw();
}

void LabelFileCommands::closeLabel() {
    if (!mayLeaveLabel()) return;
    view_.forgetPlaces();
    session_.closeLabel();
    view_.redraw();
}

void LabelFileCommands::openChosen() {
    if (!mayLeaveLabel()) return;
    // The question was asked above, before the chooser, because open() replaces the label without
    // asking.
    if (const std::optional<QString> path = LabelChooser::choose(directory_, table_, view_.window)) open(*path);
}

bool LabelFileCommands::open(const QString& path) {
    // gLabels files take their own path, because they become a new unsaved label and not an opened
    // file.
    if (path.endsWith(QStringLiteral(".glabels"), Qt::CaseInsensitive)) return openGlabels(path);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Read beside the label on screen, so that a damaged file cannot leave half a label to be saved.
    LabelDocument read;
    const std::optional<ErrorInfo> error = readLabelFile(path, read, LabelReaderMode::Designer);
    // Qt stacks override cursors, so each set needs its restore. It stands before the error test
    // so that the message box does not open under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (error) {
        reportError(table_.message(msg::cannotReadFile, {path, errorText(table_, *error, FileKind::Label)}));
        return false;
    }
    fitToCanvas(read);
    view_.forgetPlaces();
    // The document is moved away here, so the check for undrawable elements below reads the
    // session's label and no longer this one.
    session_.openLabel(std::move(read), path);
    // The folder is remembered only after a successful read. chooseSaveTarget() offers it for a
    // label that has no directory yet.
    saveLabelFolder(QFileInfo(path).absolutePath(), directory_.settingsFile());
    view_.redraw();
    // A stored file may hold values no drawing can take: those elements stay off the canvas, said once.
    const LabelDocument& opened = session_.document();
    QStringList undrawable;
    // Elements count from 1, so the index is also the number told to the person: if the second and
    // fifth cannot be drawn, the message lists "2, 5".
    for (int i = 1; i <= opened.elements.count(); ++i) {
        if (!hasDrawableGeometry(opened.elements[i])) undrawable << QString::number(i);
    }
    if (!undrawable.isEmpty()) {
        showMessage(view_.window, QMessageBox::Warning, view_.window->windowTitle(),
                    table_.message(msg::elementsNotDrawn).arg(undrawable.join(QStringLiteral(", "))));
    }
    return true;
}

void LabelFileCommands::fitToCanvas(LabelDocument& label) const {
    // A label drawn on another screen is fitted to this one as it opens.
    const CanvasLayout canvas = canvasLayout(view_.area->metrics(), label, view_.layout->scale.zoom);
    // Qt gives no primary screen when none is connected; 1024 by 768 stands in then.
    const QScreen* screen = QGuiApplication::primaryScreen();
    rescaleToScreen(label, canvas.scale.toCanvas(canvas.picture.size()),
                    screen ? screen->geometry().size() : QSize(1024, 768));
}

bool LabelFileCommands::openGlabels(const QString& path) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto imported =
        importGlabelsLabel(path, GlabelsImportPlace{directory_.database(), installedGlabelsTemplates(), {}, table_});
    QApplication::restoreOverrideCursor();
    // The import yields either a text with the reason it failed or the label with its report, so
    // this test must come before the label is taken out.
    if (const QString* reason = std::get_if<QString>(&imported)) {
        reportError(table_.message(msg::cannotReadFile).arg(path, *reason));
        return false;
    }
    GlabelsLabelImport& label = std::get<GlabelsLabelImport>(imported);
    fitToCanvas(label.document);
    view_.forgetPlaces();
    // Only the document is moved out, so the report fields of the import can still be read below.
    // The name is passed without its directory, which makes the next save() ask where to put the
    // label.
    session_.takeLabel(std::move(label.document), withLabelExtension(QFileInfo(path).fileName()));
    view_.redraw();
    QStringList said;
    if (!label.bookFile.isEmpty()) {
        // Drops the last four characters, a dot and a three-letter extension: "Clients.abc" is
        // told as "Clients". The name must have at least four characters.
        said << table_.message(msg::glabelsBookMade).arg(label.bookFile.chopped(4)).arg(label.bookRecords);
    }
    if (!label.losses.isEmpty()) said << table_.message(msg::convertedFromGlabels) + u'\n' + label.losses.join(u'\n');
    // The book made and the losses share one message, parted by a blank line; with neither to
    // tell, no box appears.
    if (!said.isEmpty()) {
        showMessage(view_.window, QMessageBox::Information, view_.window->windowTitle(),
                    said.join(QStringLiteral("\n\n")));
    }
    return true;
}

bool LabelFileCommands::saveTo(const QString& path) {
    LabelDocument asShown = *view_.shown;
    // The picture size and zoom are set on the copy, so the document behind the view is not
    // touched by saving.
    setReferenceSize(asShown, view_.layout->picture.size().toSize(), view_.layout->scale.zoom);
    if (const std::optional<ErrorInfo> error = session_.save(path, std::move(asShown))) {
        reportError(table_.message(msg::cannotWriteFile, {path, errorText(table_, *error)}));
        // mayLeaveLabel() relies on this false to keep a label whose save failed.
        return false;
    }
    // The label may now have another file name, which the caption shows.
    view_.captionChanged();
    saveLabelFolder(QFileInfo(path).absolutePath(), directory_.settingsFile());
    return true;
}

void LabelFileCommands::save() {
    if (namesADirectory(session_.file())) {
        saveTo(session_.file());
        return;
    }
    saveAs();
}

void LabelFileCommands::saveAs() {
    if (const std::optional<QString> target = chooseSaveTarget()) saveTo(*target);
}

std::optional<QString> LabelFileCommands::chooseSaveTarget() {
    const QString& file = session_.file();
    // A label never saved goes where the last one went, LABEL before that.
    const QString lastFolder = labelFolder(directory_.settingsFile());
    // With "box.lbl" unsaved and "/data" as the last folder, this suggests "/data/box.lbl". A
    // label that already has a directory suggests its own path.
    const QString suggested =
        namesADirectory(file) ? file : (lastFolder.isEmpty() ? directory_.label() : lastFolder) + u'/' + file;
    QFileDialog dialog(view_.window, table_.message(msg::saveAsTitle), suggested, table_.message(msg::labelFileFilter));
    dialog.setObjectName(QStringLiteral("dlgSalva"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("lbl"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return withLabelExtension(dialog.selectedFiles().first());
}

bool LabelFileCommands::mayLeaveLabel() {
    if (!session_.isModified()) return true;
    QMessageBox question(QMessageBox::Question, programCaption(table_), table_.message(msg::saveCurrentLabel),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, view_.window);
    showAsWritten(question);
    switch (question.exec()) {
        case QMessageBox::No:
            return true;
        case QMessageBox::Yes: {
            // A label without a directory needs a place first. Cancelling that dialog leaves no
            // target, so the result below is false and the label stays.
            const std::optional<QString> target =
                namesADirectory(session_.file()) ? std::optional<QString>(session_.file()) : chooseSaveTarget();
            // A label that could not be saved is not given up.
            return target && saveTo(*target);
        }
        // Cancel, which Escape also stands for, keeps the label.
        default:
            return false;
    }
}

void LabelFileCommands::reportError(const QString& message) {
    showMessage(view_.window, QMessageBox::Critical, view_.window->windowTitle(), message);
}

}  // namespace vorendo
