/*
 * Builds the designer's window and turns menus, buttons, keys, drops and canvas requests into
 * calls on the file, element, book and print classes. Menu and tool bar commands go through run(),
 * which refuses them during printing, carries them out and then refreshes what is enabled.
 * redraw() brings the window in line with the session: caption and book first, then measuring, the
 * choice of the record, drawing and scrolling. It also follows the history's changed signal, so
 * undo and redo need no redraw of their own. The canvas has to be built before the command
 * classes, which keep addresses into it.
 */
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <utility>

#include "about_dialog.h"
#include "book_commands.h"
#include "books/address_book_selection.h"
#include "books/book_summary.h"
#include "books/column_captions.h"
#include "canvas/canvas_page.h"
#include "canvas_editor.h"
#include "canvas_view.h"
#include "designer_command_looks.h"
#include "document/units.h"
#include "element_commands.h"
#include "help_window.h"
#include "label_file_commands.h"
#include "language_application.h"
#include "named_control.h"
#include "page_area.h"
#include "print_commands.h"
#include "printing/turned_label.h"
#include "settings/messages.h"
#include "settings/settings.h"
#include "settings/window_caption.h"
#include "toolbar_icons.h"

namespace vorendo {

namespace {

// How long a change said in the status bar stays there.
constexpr int kSaidMilliseconds = 5000;

}  // namespace

MainWindow::MainWindow(const ProgramDirectory& directory, LanguageSession& language, const PrintOffsets& startOffsets,
                       QWidget* parent)
    : QMainWindow(parent), directory_(directory), language_(language), session_(startOffsets) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Vorendo"));
    setAcceptDrops(true);
    buildMenus();
    buildToolBar();
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    boundBook_ = plainTextLabel(new QLabel(this));
    boundBook_->setObjectName(QStringLiteral("lblRubrica"));
    boundBook_->setContentsMargins(8, 0, 8, 0);
    statusBar()->addPermanentWidget(boundBook_);
    shownRecord_ = plainTextLabel(new QLabel(this));
    shownRecord_->setObjectName(QStringLiteral("lblRecord"));
    shownRecord_->setContentsMargins(8, 0, 8, 0);
    statusBar()->addWidget(shownRecord_, 1);
    // Read before the first enableCommands(), which ticks the "Show records" command by it.
    recordsShown_ = recordsShown(directory_.settingsFile());
    buildCanvas();
    // Needs area_, canvas_ and editor_ from buildCanvas(): the view made there takes addresses
    // from the first two.
    buildCommands();
    connectCanvas();
    // Connected only now, because enableCommands() reads the canvas's zoom and grid and would find
    // no canvas any earlier.
    connect(&session_.history(), &DocumentHistory::undoRedoChanged, this, &MainWindow::enableCommands);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &MainWindow::enableCommands);
    enableCommands();
    // Comes last, when the menus, the tool bar and the status bar labels exist.
    applyLanguage(this, language_.table);
}

// The session's history outlives the window's own members: it tells nothing more once they go.
MainWindow::~MainWindow() {
    // session_ is declared before canvas_ and so is destroyed after it. Without this, a signal
    // sent while the history goes would run enableCommands() or redraw() on a canvas already gone.
    session_.history().disconnect(this);
}

void MainWindow::buildCanvas() {
    area_ = new PageArea(QStringLiteral("Pic_Sfondo"), QStringLiteral("Lb_Ombra"), this);
    area_->picture()->setAccessibleName(QStringLiteral("Etichetta"));
    setCentralWidget(area_);
    canvas_ = std::make_unique<CanvasView>(*area_);
    connect(area_, &PageArea::scrolled, this, &MainWindow::applyScroll);
    connect(area_, &PageArea::resized, this, &MainWindow::redraw);
    // No scroll bars until redraw() has a label whose layout says which ones are needed.
    area_->showBars(false, false);
    // The editor gets functions instead of values, because the scale, the clipboard and the bound
    // book change after this point; each call asks for the present state. The captions among them
    // are read from the book's file at every call, and there are none without a book.
    editor_ = new CanvasEditor(
        area_->picture(), area_, session_.history(), canvas_->drawn(), language_.table,
        {[this] { return canvas_->layout().scale; }, [this] { redraw(); },
         [this] { return session_.copiedElement().has_value(); }, [this] { return pictureOnClipboard(); },
         [this](const LabelDocument& label) { return canvasLayout(area_->metrics(), label, 1.0).scale.unitsPerMm; },
         [this]() -> std::optional<ColumnCaptions> {
             const AddressBookSelection book = addressBookSelectionOf(session_.document().bookLink, directory_);
             if (!book.hasBook()) return std::nullopt;
             return readColumnCaptions(book.bookDirectory + u'/' + book.bookFile);
         },
         [this](ElementKind kind) { return insertionCaption(kind); }},
        this);
    // An edit that the history announces is drawn through this connection, so the code making it
    // need not call redraw().
    connect(&session_.history(), &DocumentHistory::changed, this, &MainWindow::redraw);
}

void MainWindow::buildCommands() {
    // The four command classes below are all given this view. It holds addresses of the canvas's
    // documents and layout, so a replaced canvas_ would leave them pointing at the old one. The
    // functions reach the window's members at the time they are called.
    const DesignerView view{this,
                            area_,
                            area_->picture(),
                            &canvas_->measured(),
                            &canvas_->layout(),
                            &canvas_->printableArea(),
                            &canvas_->printerDots(),
                            [this] { return newElementPlace(); },
                            [this] { editor_->clearSelection(); },
                            [this] {
                                // An element's index and a point on the page mean nothing on
                                // another label, so both are dropped together.
                                editor_->clearSelection();
                                pointedAt_.reset();
                            },
                            [this] { redraw(); },
                            [this] { updateCaption(); },
                            [this] { enableCommands(); },
                            [this](qint64 label) {
                                // A label chosen from the check is seen with its record.
                                if (!recordsShown_) {
                                    // Must be set before showRunLabel(), because redraw() discards
                                    // a requested label while records are not shown.
                                    recordsShown_ = true;
                                    saveRecordsShown(true, directory_.settingsFile());
                                }
                                showRunLabel(label);
                            },
                            [this] {
                                // Counted, captioned and shown again from the book as it is now.
                                countedSelection_.reset();
                                // The emptied selection above makes showBoundBook() count again
                                // even if the same book is bound, and this has the shown record
                                // read again. redraw() then carries out both, so it comes last.
                                shownLabel_.reread();
                                redraw();
                            },
                            [this](const QString& text) { statusBar()->showMessage(text, kSaidMilliseconds); }};
    files_ = std::make_unique<LabelFileCommands>(session_, directory_, language_.table, view);
    elements_ = std::make_unique<ElementCommands>(session_, directory_, language_.table, view);
    books_ = std::make_unique<BookCommands>(session_, directory_, language_.table, view);
    printing_ = std::make_unique<PrintCommands>(session_, directory_, language_.table, view);
}

// What the canvas editor asks for: an element command, at the place it points to.
void MainWindow::connectCanvas() {
    connect(editor_, &CanvasEditor::textRequested, this, [this](QPointF at) {
        // Stored before the command runs, because newElementPlace() takes the point from here.
        pointedAt_ = at;
        run(Command::InsertText);
    });
    connect(editor_, &CanvasEditor::placePointed, this, [this](QPointF at) { pointedAt_ = at; });
    connect(editor_, &CanvasEditor::editRequested, this, [this](int index) { elements_->edit(index); });
    connect(editor_, &CanvasEditor::copyRequested, this, [this](int index) {
        elements_->copy(index);
        // This copy does not pass through run(), so the paste commands have to be refreshed here.
        enableCommands();
    });
    // A paste from a context menu takes the place that menu pointed at.
    connect(editor_, &CanvasEditor::pasteElementRequested, this, [this](QPointF at) {
        // This paste has its own place. A point left stored would be taken by a later insertion
        // that has nothing to do with it.
        pointedAt_.reset();
        elements_->pasteElement(at);
    });
    connect(editor_, &CanvasEditor::pastePictureRequested, this, [this](QPointF at) {
        pointedAt_.reset();
        elements_->pastePicture(at);
    });
    connect(editor_, &CanvasEditor::menuOpening, this, &MainWindow::enableCommands);
}

void MainWindow::buildMenus() {
    menuBar()->setObjectName(QStringLiteral("MenuBar"));
    for (const DesignerMenu& m : designerMenus()) {
        QMenu* menu = actions_.addMenu(menuBar(), m.look, [this](Command command) { run(command); });
        // Kept so that enableCommands() can switch the whole menu off while there is no label.
        if (m.needsLabel) labelMenus_.append(menu);
    }
}

void MainWindow::buildToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Toolbar"));
    toolBar_->setObjectName(QStringLiteral("Toolbar"));
    toolBar_->setMovable(false);
    // The tool bar is built before the editor, which works because this function touches editor_
    // only when a button is pressed. The selection is cleared after the command and not before,
    // since Copy reads the selected element's index.
    actions_.addToolBar(toolBar_, designerToolBar(), commandIcon, [this](Command command) {
        run(command);
        editor_->clearSelection();
    });
    // The navigator names the label shown between its buttons.
    recordNumber_ = new QLabel(toolBar_);
    recordNumber_->setObjectName(QStringLiteral("lblNumeroRecord"));
    recordNumber_->setContentsMargins(6, 0, 6, 0);
    // Inserts the label in front of the next-record button.
    toolBar_->insertWidget(actions_.button(Command::NextRecord), recordNumber_);
}

// Gathers the state of label, history, clipboard, zoom and records once, then lets
// commandEnabled() judge each command by it. The record part depends on countedSelection_ and
// shownLabel_, so redraw() calls this after bringing both up to date.
void MainWindow::enableCommands() {
    const LabelDocument& document = session_.document();
    CommandState state;
    state.labelLoaded = session_.hasLabel();
    state.hasElements = document.elements.count() >= 1;
    // A book name made only of spaces counts as no book.
    state.bookBound = !document.bookLink.bookName.trimmed().isEmpty();
    state.canUndo = session_.history().canUndo();
    state.canRedo = session_.history().canRedo();
    state.elementCopied = session_.copiedElement().has_value();
    state.pictureCopied = pictureOnClipboard();
    state.canZoomIn = canvas_->zoom().canZoomIn();
    state.canZoomOut = canvas_->zoom().canZoomOut();
    const bool showing = showsRunLabel();
    // Labels count from 1. At 1 of 5 only the later record can be reached, at 5 of 5 only the
    // earlier one, and with no record shown neither.
    state.earlierRecord = showing && shownLabel_.current() > 1;
    state.laterRecord = showing && shownLabel_.current() < shownLabel_.labels();
    for (QMenu* menu : labelMenus_) menu->menuAction()->setEnabled(state.labelLoaded);
    for (const CommandLook<Command>& look : actions_.looks()) {
        actions_.setEnabled(look.command, commandEnabled(look.command, state));
    }
    // The filter follows the label's book, also through undo and redo; the grid the view.
    actions_.setChecked(Command::Filter, state.labelLoaded && state.bookBound && isSet(document.bookLink.filterActive));
    actions_.setChecked(Command::Grid, canvas_->gridVisible());
    // recordsShown_ keeps the person's choice across labels, but the tick appears only where a
    // label with a book can follow it.
    actions_.setChecked(Command::ShowRecords, state.labelLoaded && state.bookBound && recordsShown_);
}

bool MainWindow::pictureOnClipboard() const {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // Qt may return no clipboard data at all, hence the test before it is used.
    return data && data->hasImage();
}

bool MainWindow::command(const QString& key) {
    const std::optional<Command> known = actions_.commandOfKey(key);
    if (!known) {
        qWarning("Vorendo: no command is named %s", qPrintable(key));
        return false;
    }
    return run(*known);
}

QString MainWindow::insertionCaption(ElementKind kind) const {
    const std::optional<Command> command = insertionCommand(kind);
    const QAction* item = command ? actions_.menuItem(*command) : nullptr;
    // Unless an icon text was set, Qt derives it from the menu text without the access key mark
    // and the dots: "&Text..." gives "Text".
    return item ? item->iconText() : QString();
}

// The result tells only whether the command was accepted. A dialog that was cancelled or a save
// that failed still returns true.
bool MainWindow::run(Command command) {
    // While the print program runs, the window is away: a command that reaches it anyway is refused.
    if (printing_->running()) return false;
    switch (command) {
        case Command::New:
            files_->newLabel();
            break;
        case Command::Open:
            files_->openChosen();
            break;
        case Command::Save:
            files_->save();
            break;
        case Command::SaveAs:
            files_->saveAs();
            break;
        case Command::CloseLabel:
            files_->closeLabel();
            break;
        case Command::Close:
            // Leads to closeEvent(), which asks about a modified label and may keep the window
            // open.
            close();
            break;
        case Command::Undo:
            // The canvas follows through the history's changed signal.
            session_.history().undo();
            break;
        case Command::Redo:
            session_.history().redo();
            break;
        case Command::Cut:
            break;
        case Command::Copy:
            elements_->copy(editor_->selection().index());
            break;
        case Command::PasteElement:
            elements_->pasteElement(newElementPlace());
            break;
        case Command::PastePicture:
            elements_->pastePicture(newElementPlace());
            break;
        case Command::InsertPicture:
        case Command::InsertText:
        case Command::InsertBarcode:
        case Command::InsertFigure:
        case Command::InsertCounter:
        case Command::InsertBookField:
            // insertedKind() must know every command listed in the cases above, as its result is
            // used directly. A new insertion command has to be added in both places.
            elements_->insert(*insertedKind(command));
            break;
        case Command::Filter:
            books_->toggleFilter();
            break;
        case Command::Books:
            // Its records and captions may have changed in the record editor, bound or not.
            countedSelection_.reset();
            books_->chooseBook();
            redraw();
            break;
        case Command::ZoomIn:
            // Zoom belongs to the view and not to the label, so the history announces nothing and
            // the redraw is explicit.
            canvas_->zoom().zoomIn();
            redraw();
            break;
        case Command::ZoomOut:
            canvas_->zoom().zoomOut();
            redraw();
            break;
        case Command::ShowRecords:
            recordsShown_ = !recordsShown_;
            saveRecordsShown(recordsShown_, directory_.settingsFile());
            redraw();
            break;
        case Command::FirstRecord:
            showRunLabel(1);
            break;
        case Command::PreviousRecord:
            // The steps to the previous and next record rely on enableCommands() to switch their
            // buttons off at the ends of the run.
            showRunLabel(shownLabel_.current() - 1);
            break;
        case Command::NextRecord:
            showRunLabel(shownLabel_.current() + 1);
            break;
        case Command::LastRecord:
            // Labels are numbered from 1, so their count is also the number of the last one.
            showRunLabel(shownLabel_.labels());
            break;
        case Command::CheckLabels:
            printing_->reviewLabels();
            break;
        case Command::LabelPrinter:
            printing_->chooseLabelPrinter();
            break;
        case Command::Preview:
            printing_->handOff(PrintMode::Preview);
            break;
        case Command::Print:
            printing_->handOff(PrintMode::Print);
            break;
        case Command::Margins:
            printing_->showMargins();
            break;
        case Command::Grid:
            canvas_->setGridVisible(!canvas_->gridVisible());
            redraw();
            break;
        case Command::Language:
            if (runLanguageCommand(language_, this)) {
                // The language orders the records: the one shown is read again.
                countedSelection_.reset();
                shownLabel_.reread();
                redraw();
            }
            break;
        case Command::Contents:
            showHelp();
            break;
        case Command::About: {
            AboutDialog about(language_.table, this);
            about.exec();
            break;
        }
    }
    // A checkable command's action toggles itself; the state it shows is the label's.
    enableCommands();
    return true;
}

void MainWindow::updateCaption() {
    setWindowTitle(session_.hasLabel()
                       ? labelWindowCaption(language_.table, session_.file(), session_.document().format)
                       : programCaption(language_.table));
}

bool MainWindow::showsRunLabel() const {
    // An emptied countedSelection_ also means no, until showBoundBook() fills it again. Code that
    // resets it must therefore redraw before asking here.
    return recordsShown_ && session_.hasLabel() && countedSelection_ && countedSelection_->hasBook();
}

void MainWindow::showRunLabel(qint64 label) {
    // Only noted here. redraw() first brings the run up to date and then shows this label, so the
    // number is applied to the run as it is now.
    requestedLabel_ = label;
    redraw();
}

// The order matters: showBoundBook() settles the selection that showsRunLabel() tests, the record
// is chosen before the commands and names that depend on it, and scrolling comes after the picture
// and its bars.
void MainWindow::redraw() {
    updateCaption();
    showBoundBook();
    // Leaves before the wait cursor is set, so that each set below still meets its restore at the
    // end.
    if (!session_.hasLabel()) {
        enableCommands();
        showRecordNames();
        area_->clear();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    canvas_->showPrinter(printing_->labelPrinter(), session_.document());
    canvas_->measure(session_.document());
    // Stays empty when no record is shown; the drawing then has only the book's captions to go by.
    QVector<ElementValues> values;
    if (showsRunLabel()) {
        shownLabel_.follow(session_.document(), *countedSelection_, canvas_->layout(),
                           language_.table.message(msg::counterOfEnd));
        // Taking the request also clears it, so a later redraw does not jump back to the same
        // label.
        if (requestedLabel_) shownLabel_.show(*std::exchange(requestedLabel_, std::nullopt));
        values = shownLabel_.values();
    } else {
        // Dropped, or the canvas would jump to an old request once records are shown again.
        requestedLabel_.reset();
    }
    enableCommands();
    showRecordNames();
    canvas_->draw(values, boundCaptions_);
    area_->showPicture(canvas_->picture());
    area_->showBars(canvas_->shown().horizontalBar, canvas_->shown().verticalBar);
    applyScroll();
    showTapeCut();
    editor_->redrawn();
    QApplication::restoreOverrideCursor();
}

void MainWindow::showBoundBook() {
    // Without a label an empty selection is compared, which clears the summary and captions of the
    // book shown before.
    const AddressBookSelection selection =
        session_.hasLabel() ? addressBookSelectionOf(session_.document().bookLink, directory_) : AddressBookSelection{};
    // Spares the book file on redraws that do not concern it, such as a zoom. An empty
    // countedSelection_ differs from any selection, which is how a reset forces a new count.
    if (countedSelection_ == selection) return;
    countedSelection_ = selection;
    boundBook_->setText(bookSummaryText(language_.table, selection));
    boundCaptions_ = selection.hasBook() ? readColumnCaptions(selection.bookDirectory + u'/' + selection.bookFile)
                                         : ColumnCaptions{};
}

void MainWindow::showRecordNames() {
    const bool showing = showsRunLabel() && shownLabel_.current() > 0;
    // The default locale groups the digits: 12345 reads "12,345" in English and "12.345" in
    // German.
    const QString number =
        showing ? language_.table.message(msg::shownRecord)
                      .arg(QLocale().toString(shownLabel_.current()), QLocale().toString(shownLabel_.labels()))
                : QString();
    recordNumber_->setText(number);
    const QString record = showing ? shownLabel_.recordText() : QString();
    // A record without text leaves the number alone, with no dash after it.
    shownRecord_->setText(record.isEmpty() ? number : number + QStringLiteral(" \u2014 ") + record);
}

// Also runs on every scroll signal of the page area, so it places the picture and neither measures
// nor draws.
void MainWindow::applyScroll() {
    const CanvasLayout& layout = canvas_->shown();
    area_->place(layout.picture.topLeft() + QPointF(kPictureShiftTwips, kPictureShiftTwips), layout.scrollReach);
}

// The cut is remembered at each call, even when there is none. From 40 to 40 nothing moves and
// from 40 to 55 the bar follows; a cut of 55 that vanishes and returns counts as moved, because
// none was remembered in between.
void MainWindow::showTapeCut() {
    const std::optional<double> cut = canvas_->tapeCut();
    // Only when the cut moved: the person may have scrolled away from where it stays.
    if (const std::optional<double> before = std::exchange(shownTapeCut_, cut); !cut || cut == before) return;
    // On a turned label the cut is followed along the horizontal bar, otherwise along the vertical
    // one.
    const bool lying = isTurned(session_.document().header);
    QScrollBar* bar = lying ? area_->horizontalBar() : area_->verticalBar();
    // The bar's move places the picture again.
    bar->setValue(barShowingTapeCut(canvas_->shown(), area_->metrics(), lying, *cut, bar->value()));
}

bool MainWindow::openLabel(const QString& path) {
    // Asks nothing about a modified label; a caller who wants the question has to put it first.
    return files_->open(path);
}

bool MainWindow::saveLabel(const QString& path) {
    return files_->saveTo(path);
}

bool MainWindow::handingOff() const {
    return printing_->running();
}

QPointF MainWindow::newElementPlace() {
    // The pointed place serves one insertion. The next one passes none and leaves the choice to
    // insertionPlace().
    return insertionPlace(session_.document(), canvas_->layout().scale.unitsPerMm,
                          std::exchange(pointedAt_, std::nullopt));
}

void MainWindow::showHelp() {
    showUserGuide(directory_.userGuide(language_.table.code()), this);
}

void MainWindow::openOnFirstActivation(const QString& path) {
    pendingLabel_ = path;
}

// The label opens once the window is on screen: at its first activation, or
// at its first showing where no window manager activates it.
void MainWindow::showEvent(QShowEvent* event) {
    // The window's own handling comes first, then the label that waits for it.
    QMainWindow::showEvent(event);
    openPendingLabel();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // This event also comes when the window loses activation, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) openPendingLabel();
}

void MainWindow::openPendingLabel() {
    if (pendingLabel_.isEmpty()) return;
    // Emptied before the timer starts, so a showing followed by an activation opens the label
    // once. An empty path means nothing is waiting.
    const QString path = std::exchange(pendingLabel_, QString());
    // Returns to the event loop for 100 milliseconds before opening. The path is captured by value
    // because the member is empty by then, and giving the window as context cancels the call if
    // the window is destroyed first.
    QTimer::singleShot(100, this, [this, path] { files_->open(path); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // An ignored close event keeps the window open. This covers Cancel as well as a save that
    // failed.
    if (!files_->mayLeaveLabel()) {
        event->ignore();
        return;
    }
    saveFontTable(FontTable{}, directory_.settingsFile());
    event->accept();
}

namespace {

// The first label file among the dropped ones.
std::optional<QString> droppedLabel(const QMimeData* data) {
    if (!data || !data->hasUrls()) return std::nullopt;
    // The order of the drop decides and later labels are ignored: "photo.png", "box.LBL" and
    // "tag.glabels" give "box.LBL". Addresses that are not local files are passed over.
    for (const QUrl& url : data->urls()) {
        const QString file = url.toLocalFile();
        if (url.isLocalFile() && (file.endsWith(QStringLiteral(".lbl"), Qt::CaseInsensitive) ||
                                  file.endsWith(QStringLiteral(".glabels"), Qt::CaseInsensitive))) {
            return url.toLocalFile();
        }
    }
    return std::nullopt;
}

}  // namespace

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // The editor has the first say; only keys it does not use reach the window's default handling.
    if (!editor_->keyPressed(event->key(), event->modifiers())) QMainWindow::keyPressEvent(event);
}

// A key held down repeats its press; the element follows once, when it is let go.
void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    // A screen shot may have put a picture on the clipboard.
    if (event->key() == Qt::Key_Print) enableCommands();
    editor_->keyReleased(event->key());
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Uses the same test as dropEvent(), so the pointer promises a drop only for something that
    // can be opened. Qt sends no drop for a drag that was not accepted.
    if (droppedLabel(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const std::optional<QString> path = droppedLabel(event->mimeData());
    if (!path) return;
    // Accepted before the question opens, so the drop counts as taken even if the person then
    // decides to stay with the current label.
    event->acceptProposedAction();
    // open() replaces the label without asking, so the question has to come first here.
    if (files_->mayLeaveLabel()) files_->open(*path);
}

}  // namespace vorendo
