#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "about_dialog.h"
#include "book_chooser.h"
#include "books/book_assignment.h"
#include "canvas/canvas_page.h"
#include "canvas/picture_element.h"
#include "canvas_editor.h"
#include "document/label_file.h"
#include "document/units.h"
#include "element_commands.h"
#include "filter_dialog.h"
#include "help_window.h"
#include "label_chooser.h"
#include "language_application.h"
#include "margins_dialog.h"
#include "new_label_dialog.h"
#include "page_area.h"
#include "preview_launch.h"
#include "print_start_dialog.h"
#include "printing/page_composition.h"
#include "printing/run_shortfall.h"
#include "record_editor.h"
#include "rendering/element_renderer.h"
#include "settings/messages.h"
#include "settings/window_caption.h"
#include "toolbar_icons.h"

namespace {

constexpr double kShift = 120;  // twips between the window edge, the page and its shadow

// The label's name for the save dialog: a name without a directory goes into LABEL.
bool namesADirectory(const QString& path) {
    return path.contains(u'/');
}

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
    area_ = new PageArea(QStringLiteral("Pic_Sfondo"), QStringLiteral("Lb_Ombra"), this);
    area_->corner()->setEnabled(false);
    setCentralWidget(area_);
    connect(area_, &PageArea::scrolled, this, &MainWindow::applyScroll);
    connect(area_, &PageArea::resized, this, [this] {
        if (labelLoaded_) redraw();
    });
    area_->showBars(false, false);
    editor_ = new CanvasEditor(
        area_->picture(), area_, session_.history(), shown_, language_.table,
        {[this] { return zoom_.factor(); }, [this] { return layout_.scale; }, [this] { redraw(); },
         [this] { return session_.copiedElement().has_value(); }, [this] { return pictureOnClipboard(); }},
        this);

    connect(editor_, &CanvasEditor::textRequested, this, [this](QPointF at) {
        pointedAt_ = at;
        run(Command::InsertText);
    });
    connect(editor_, &CanvasEditor::placePointed, this, [this](QPointF at) { pointedAt_ = at; });
    elements_ = std::make_unique<ElementCommands>(
        session_, directory_, language_.table,
        ElementCommands::Canvas{this, area_, area_->picture(), &shown_, [this] { return layout_.scale; },
                                [this] { return newElementPlace(); }, [this] { editor_->clearSelection(); }});
    connect(editor_, &CanvasEditor::editRequested, this, [this](int index) { elements_->edit(index); });
    connect(editor_, &CanvasEditor::copyRequested, this, [this](int index) {
        elements_->copy(index);
        enableCommands();
    });
    // A paste from a context menu takes the place that menu pointed at.
    connect(editor_, &CanvasEditor::pasteElementRequested, this, [this](QPointF at) {
        pointedAt_.reset();
        elements_->pasteElement(at);
    });
    connect(editor_, &CanvasEditor::pastePictureRequested, this, [this](QPointF at) {
        pointedAt_.reset();
        elements_->pastePicture(at);
    });
    connect(editor_, &CanvasEditor::menuOpening, this, &MainWindow::enableCommands);
    connect(&session_.history(), &DocumentHistory::changed, this, [this] {
        if (labelLoaded_) redraw();
    });
    QUndoStack& steps = session_.history().stack();
    connect(&steps, &QUndoStack::canUndoChanged, this, &MainWindow::enableCommands);
    connect(&steps, &QUndoStack::canRedoChanged, this, &MainWindow::enableCommands);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &MainWindow::enableCommands);

    enableCommands();
    applyLanguage(this, language_.table);
}

// The session's history outlives the window's own members: it tells nothing more once they go.
MainWindow::~MainWindow() {
    session_.history().stack().disconnect(this);
    session_.history().disconnect(this);
}

void MainWindow::buildMenus() {
    menuBar()->setObjectName(QStringLiteral("MenuBar"));
    for (const CommandMenu& m : designerMenus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        if (m.needsLabel) labelMenus_.append(menu);
        for (const std::optional<Command>& item : m.items) {
            if (!item) {
                menu->addSeparator();
                continue;
            }
            const CommandEntry& entry = commandEntry(*item);
            QAction* action = menu->addAction(QString::fromUtf8(entry.caption));
            action->setObjectName(QString::fromLatin1(entry.menuItem));
            action->setShortcuts(entry.shortcuts);
            action->setCheckable(entry.checkable);
            connect(action, &QAction::triggered, this, [this, command = *item] { run(command); });
            menuItems_[*item] = action;
        }
    }
}

void MainWindow::buildToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Toolbar"));
    toolBar_->setObjectName(QStringLiteral("Toolbar"));
    toolBar_->setMovable(false);
    for (const std::optional<Command>& item : designerToolBar()) {
        if (!item) {
            toolBar_->addSeparator();
            continue;
        }
        const CommandEntry& entry = commandEntry(*item);
        const QString tip = QString::fromUtf8(entry.toolTip);
        QAction* button = toolBar_->addAction(commandIcon(entry), tip);
        button->setToolTip(tip);
        button->setProperty(kToolBarButtonKey, QString::fromLatin1(entry.key));
        button->setCheckable(entry.checkable);
        connect(button, &QAction::triggered, this, [this, command = *item] {
            run(command);
            editor_->clearSelection();
        });
        buttons_[*item] = button;
    }
}

void MainWindow::enableCommands() {
    const LabelDocument& document = session_.document();
    CommandState state;
    state.labelLoaded = labelLoaded_;
    state.hasElements = document.nObj >= 1;
    state.bookBound = !document.bookLink.bookName.trimmed().isEmpty();
    state.canUndo = session_.history().stack().canUndo();
    state.canRedo = session_.history().stack().canRedo();
    state.elementCopied = session_.copiedElement().has_value();
    state.pictureCopied = pictureOnClipboard();
    state.canZoomIn = zoom_.canZoomIn();
    state.canZoomOut = zoom_.canZoomOut();
    for (QMenu* menu : labelMenus_) menu->menuAction()->setEnabled(labelLoaded_);
    for (const CommandEntry& entry : designerCommands()) {
        const bool enabled = ::isEnabled(entry.enabling, state);
        for (QAction* action : {menuItems_.value(entry.command), buttons_.value(entry.command)}) {
            if (action) action->setEnabled(enabled);
        }
    }
    // The filter follows the label's book, also through undo and redo; the grid the view.
    setChecked(Command::Filter, labelLoaded_ && state.bookBound && isSet(document.bookLink.filterActive));
    setChecked(Command::Grid, gridVisible_);
}

void MainWindow::setChecked(Command command, bool checked) {
    for (QAction* action : {menuItems_.value(command), buttons_.value(command)}) {
        if (action) action->setChecked(checked);
    }
}

bool MainWindow::pictureOnClipboard() const {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

bool MainWindow::command(const QString& key) {
    const std::optional<Command> known = commandOfKey(key);
    if (!known) {
        qWarning("Vorendo: no command is named %s", qPrintable(key));
        return false;
    }
    return run(*known);
}

bool MainWindow::run(Command command) {
    // While the print program runs, the window is away: a command that reaches it anyway is refused.
    if (printProgram_) return false;
    switch (command) {
        case Command::New:
            newLabel();
            break;
        case Command::Open:
            openChosenLabel();
            break;
        case Command::Save:
            save();
            break;
        case Command::SaveAs:
            saveAs();
            break;
        case Command::Close:
            close();
            break;
        case Command::Undo:
            session_.history().stack().undo();
            break;
        case Command::Redo:
            session_.history().stack().redo();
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
            elements_->insert(ElementKind::Image);
            break;
        case Command::InsertText:
            elements_->insert(ElementKind::Text);
            break;
        case Command::InsertBarcode:
            elements_->insert(ElementKind::Barcode);
            break;
        case Command::InsertFigure:
            elements_->insert(ElementKind::Figure);
            break;
        case Command::InsertCounter:
            elements_->insert(ElementKind::Counter);
            break;
        case Command::InsertBookField:
            elements_->insert(ElementKind::BookField);
            break;
        case Command::Filter:
            toggleFilter();
            break;
        case Command::Books:
            chooseBook();
            break;
        case Command::ZoomIn:
            zoom_.zoomIn();
            redraw();
            break;
        case Command::ZoomOut:
            zoom_.zoomOut();
            redraw();
            break;
        case Command::Preview:
            handOff(PrintMode::Preview);
            break;
        case Command::Print:
            handOff(PrintMode::Print);
            break;
        case Command::Margins:
            showMargins();
            break;
        case Command::Grid:
            gridVisible_ = !gridVisible_;
            redraw();
            break;
        case Command::Language:
            if (runLanguageCommand(language_, this)) updateCaption();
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
    setWindowTitle(labelWindowCaption(language_.table, session_.file(), session_.document().format));
}

void MainWindow::redraw() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    labelLoaded_ = true;
    updateCaption();
    enableCommands();

    shown_ = session_.document();
    layout_ = canvasLayout(area_->metrics(), shown_, zoom_.factor());
    measureCanvasElements(shown_, *area_, zoom_.factor());
    const QSize pixels(qMax(1, qRound(layout_.picture.width() / twipsPerPixelX(*area_))),
                       qMax(1, qRound(layout_.picture.height() / twipsPerPixelY(*area_))));
    // Drawn at the screen's own pixel density, shown at its logical size.
    const double pixelRatio = devicePixelRatioF();
    page_ = QImage(pixels * pixelRatio, QImage::Format_RGB32);
    if (page_.isNull()) page_ = QImage(1, 1, QImage::Format_RGB32);
    page_.setDevicePixelRatio(page_.width() > 1 ? pixelRatio : 1.0);
    page_.setDotsPerMeterX(qRound(area_->logicalDpiX() / 0.0254));
    page_.setDotsPerMeterY(qRound(area_->logicalDpiY() / 0.0254));
    {
        QPainter painter(&page_);
        drawCanvasPage(painter, shown_, layout_, CanvasView{gridVisible_}, barcode_);
    }
    area_->showPicture(page_);
    area_->showBars(layout_.horizontalBar, layout_.verticalBar);
    applyScroll();
    editor_->redrawn();
    QApplication::restoreOverrideCursor();
}

void MainWindow::applyScroll() {
    const WindowMetrics m = area_->metrics();
    area_->place(layout_.picture.topLeft() + QPointF(kShift, kShift),
                 QSizeF(layout_.labelRightExtent * 1.2 - (m.window.width() + m.verticalBarWidth),
                        layout_.labelBottomExtent * 1.3 - (m.window.height() + m.horizontalBarHeight)));
}

void MainWindow::newLabel() {
    if (session_.isModified() && requestSaveLabel()) return;
    LabelDocument chosen = session_.document();
    if (!NewLabelDialog::choose(chosen, directory_, language_.table, this)) return;
    editor_->clearSelection();
    pointedAt_.reset();
    session_.startNewLabel(std::move(chosen));
    redraw();
}

void MainWindow::openChosenLabel() {
    if (session_.isModified() && requestSaveLabel()) return;
    if (const std::optional<QString> path = LabelChooser::choose(directory_, language_.table, this)) openLabel(*path);
}

bool MainWindow::openLabel(const QString& path) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Read beside the label on screen, so that a damaged file cannot leave half a label to be saved.
    LabelDocument read;
    const std::optional<ErrorInfo> error = readLabelFile(path, read, LabelReaderMode::Designer);
    QApplication::restoreOverrideCursor();
    if (error) {
        reportError(language_.table.message(msg::cannotReadFile).arg(path, error->message()));
        return false;
    }
    editor_->clearSelection();
    // A label drawn on another screen is fitted to this one as it opens.
    const CanvasLayout canvas = canvasLayout(area_->metrics(), read, zoom_.factor());
    const QScreen* screen = QGuiApplication::primaryScreen();
    rescaleToScreen(read, canvas.picture.size() / canvas.zoom, screen ? screen->geometry().size() : QSize(1024, 768));
    pointedAt_.reset();
    session_.openLabel(std::move(read), path);
    redraw();
    // A stored file may hold values no drawing can take: those elements stay off the canvas, said once.
    const LabelDocument& opened = session_.document();
    QStringList undrawable;
    for (int i = 1; i <= opened.nObj; ++i) {
        if (!hasDrawableGeometry(opened.elements[i])) undrawable << QString::number(i);
    }
    if (!undrawable.isEmpty()) {
        QMessageBox::warning(this, windowTitle(),
                             language_.table.message(msg::elementsNotDrawn).arg(undrawable.join(QStringLiteral(", "))));
    }
    return true;
}

bool MainWindow::saveLabel(const QString& path) {
    LabelDocument asShown = shown_;
    setReferenceSize(asShown, layout_.picture.size().toSize(), layout_.zoom);
    if (const std::optional<ErrorInfo> error = session_.save(path, std::move(asShown))) {
        reportError(language_.table.message(msg::cannotWriteFile).arg(path, error->message()));
        return false;
    }
    updateCaption();
    return true;
}

void MainWindow::save() {
    if (namesADirectory(session_.file())) {
        saveLabel(session_.file());
        return;
    }
    saveAs();
}

void MainWindow::saveAs() {
    if (const std::optional<QString> target = chooseSaveTarget()) saveLabel(*target);
}

std::optional<QString> MainWindow::chooseSaveTarget() {
    const QString& file = session_.file();
    const QString suggested = namesADirectory(file) ? file : directory_.label() + u'/' + file;
    QFileDialog dialog(this, language_.table.message(msg::saveAsTitle), suggested,
                       language_.table.message(msg::labelFileFilter));
    dialog.setObjectName(QStringLiteral("dlgSalva"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("lbl"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return withLabelExtension(dialog.selectedFiles().first());
}

bool MainWindow::requestSaveLabel() {
    QMessageBox question(QMessageBox::Question, language_.table.message(msg::saveCurrentLabelTitle),
                         language_.table.message(msg::saveCurrentLabel),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    switch (question.exec()) {
        case QMessageBox::No:
            return false;
        case QMessageBox::Yes: {
            const std::optional<QString> target =
                namesADirectory(session_.file()) ? std::optional<QString>(session_.file()) : chooseSaveTarget();
            // A label that could not be saved is not given up.
            return !target || !saveLabel(*target);
        }
        default:
            return true;
    }
}

QPointF MainWindow::newElementPlace() {
    return insertionPlace(session_.document(), layout_.scale, std::exchange(pointedAt_, std::nullopt));
}

void MainWindow::edit(const QString& text, const std::function<void(LabelDocument&)>& change) {
    session_.edit(text, change);
}

void MainWindow::chooseBook() {
    QString book = session_.bookFile();
    BookChooser chooser(
        directory_, book, language_.table, [this, &book] { editRecords(book); }, this);
    const bool chosen = chooser.exec() == QDialog::Accepted;
    session_.setBookFile(book);
    if (!chosen) return;
    const bool filterOn = buttons_.value(Command::Filter)->isChecked();
    edit(QStringLiteral("Rubrica"), [book, filterOn](LabelDocument& d) { assignBook(d, book, filterOn); });
}

void MainWindow::toggleFilter() {
    const LabelDocument& document = session_.document();
    if (document.bookLink.bookName.trimmed().isEmpty()) return;
    if (isSet(document.bookLink.filterActive)) {
        edit(QStringLiteral("Filtro"), [](LabelDocument& d) { d.bookLink.filterActive = 0; });
        return;
    }
    const QString book = document.bookLink.bookName.trimmed();
    // The label file names the book: a name that leaves DATABASE opens nothing.
    if (!isPlainBookFileName(book)) {
        reportError(language_.table.message(msg::bookNameNotPlain).arg(book));
        return;
    }
    FilterDialog dialog(directory_.database() + u'/' + book, document, language_.table, this);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // Switched on however the dialog ended: a cancel keeps the selection stored before.
    edit(QStringLiteral("Filtro"), [&dialog, confirmed](LabelDocument& d) {
        if (confirmed) {
            d.filters = dialog.filters();
            d.orders = dialog.orders();
            d.bookLink.selectionSql = dialog.statement().left(kSelectionLength);
        }
        d.bookLink.filterActive = storedFlag(true);
    });
}

void MainWindow::editRecords(const QString& book) {
    RecordEditor editor(directory_, book, currentRecordId_, language_.table, this);
    editor.exec();
}

void MainWindow::handOff(PrintMode mode) {
    if (!PrintStartDialog::choose(shown_, printStart_, language_.table, this)) return;
    redraw();
    const PrintJob job = labelPrintJob(mode, printStart_, shown_, layout_);
    if (!printsWhatWasAsked(job)) return;
    runHandOff(job, this);
}

bool MainWindow::printsWhatWasAsked(const PrintJob& job) {
    // The book's records are the print program's to read; a counter or a progression is known here.
    const PageComposition composition = PageComposition::compose(shown_, job, nullptr, [] {});
    const QString shortfall = runShortfallMessage(language_.table, shown_, composition);
    if (shortfall.isEmpty()) return true;
    QMessageBox question(QMessageBox::Question, windowTitle(),
                         shortfall + u'\n' + language_.table.message(msg::printAnyway),
                         QMessageBox::Ok | QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("msgEtichetteRichieste"));
    return question.exec() == QMessageBox::Ok;
}

void MainWindow::showMargins() {
    PrintOffsets offsets = session_.document().printOffsets;
    MarginsDialog* shown = nullptr;
    MarginsDialog dialog(
        offsets, directory_.settingsFile(), MarginsDialog::Host::Designer, language_.table,
        [this, &shown, &offsets] { runHandOff(registrationSheetJob(printStart_, offsets), shown); }, this);
    shown = &dialog;
    dialog.exec();
    // The dialog keeps what it saved, loaded or printed with even when cancelled.
    if (offsets != session_.document().printOffsets) {
        edit(QStringLiteral("Margini"), [offsets](LabelDocument& d) { d.printOffsets = offsets; });
    }
}

void MainWindow::runHandOff(const PrintJob& job, QWidget* caller) {
    if (printProgram_) return;
    if (const std::optional<ErrorInfo> error = writeHandOff(shown_, layout_, job, directory_)) {
        // The print program would print what an earlier run left there.
        reportError(language_.table.message(msg::cannotWriteFile).arg(directory_.temp(), error->message()));
        return;
    }
    auto program = std::make_unique<PrintProgramRun>(directory_, session_.file(), caller, language_.table);
    if (!program->start()) return;
    connect(program.get(), &PrintProgramRun::ended, this, [this] {
        printProgram_.release()->deleteLater();
        enableCommands();
    });
    printProgram_ = std::move(program);
}

void MainWindow::showHelp() {
    showUserGuide(directory_.userGuide(language_.table.code()), this);
}

void MainWindow::reportError(const QString& message) {
    QMessageBox::critical(this, windowTitle(), message);
}

void MainWindow::openOnFirstActivation(const QString& path) {
    pendingLabel_ = path;
}

// The label opens once the window is on screen: at its first activation, or
// at its first showing where no window manager activates it.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    openPendingLabel();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) openPendingLabel();
}

void MainWindow::openPendingLabel() {
    if (pendingLabel_.isEmpty()) return;
    const QString path = std::exchange(pendingLabel_, QString());
    QTimer::singleShot(100, this, [this, path] { openLabel(path); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (session_.isModified() && requestSaveLabel()) {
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
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".lbl"), Qt::CaseInsensitive)) {
            return url.toLocalFile();
        }
    }
    return std::nullopt;
}

}  // namespace

void MainWindow::keyPressEvent(QKeyEvent* event) {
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
    if (droppedLabel(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const std::optional<QString> path = droppedLabel(event->mimeData());
    if (!path) return;
    event->acceptProposedAction();
    if (session_.isModified() && requestSaveLabel()) return;
    openLabel(*path);
}
