/*
 * Composes a print run into pages, draws one of them at a time into a picture, and sends the run
 * to a printer or a PDF file. Showing the window, running a command other than closing, and
 * printing the run go through composeOnce, so the book's records are read when first needed and
 * not in the constructor. Paging, zooming and resizing end in drawPreviewPage, which lays out and
 * redraws the whole page from the current page and zoom; scrolling just moves the finished
 * picture. Printing reuses the same composition. Failures from drawing and printing meet in
 * report, which gathers elements left off until showElementsLeftOff tells them in one box.
 */
#include "preview_window.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include <climits>
#include <functional>
#include <utility>
#include <vector>

#include "books/address_book_selection.h"
#include "document/units.h"
#include "headless_print.h"
#include "language_application.h"
#include "margins_dialog.h"
#include "message_box.h"
#include "page_area.h"
#include "preview_command_looks.h"
#include "printer_dialog.h"
#include "printer_page.h"
#include "printer_sink.h"
#include "printing/page_renderer.h"
#include "printing/pdf_file.h"
#include "printing/printing.h"
#include "printing/sheet_geometry.h"
#include "printing/tape.h"
#include "run_input.h"
#include "settings/language_table.h"
#include "settings/messages.h"
#include "settings/settings.h"
#include "wait_window.h"
#include "window_placement.h"

namespace vorendo {

namespace {

// At 1440 twips to the inch this is a twelfth of an inch, 8 pixels on a 96 dpi screen.
constexpr double kShift = 120;  // twips between the window edge, the page and its shadow

// Beyond this a side is more than the raster engine draws reliably; the page
// picture cannot be created and the preview says the memory is full.
constexpr int kLargestPageSide = 32767;

// The "File PDF" target's file: ".pdf" added to a name without an extension.
QString askForPdfFile(QWidget* parent) {
    QFileDialog dialog(parent, QString(), QString(), QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Wide enough for the name, size, type and date columns.
    dialog.resize(820, 520);
    centreOnParent(&dialog);
    // An empty string means the dialog was cancelled; print takes it as no output.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

// Sets up the widgets and the book selection but composes nothing, so setLabelsPerRecord can still
// change the book afterwards. The document and the language table are held by reference and must
// outlive the window; the job is copied.
PreviewWindow::PreviewWindow(LabelDocument& document, const PrintJob& job, const ProgramDirectory& directory,
                             const LanguageTable& table, QWidget* parent)
    : QMainWindow(parent), document_(document), job_(job), directory_(directory), table_(table) {
    setObjectName(QStringLiteral("frmPreview"));
    selection_ = addressBookSelectionOf(document.bookLink, directory);
    book_ = std::make_unique<RunBook>(selection_, LabelsPerRecord{});

    toolBar_ = addToolBar(QStringLiteral("Toolbar"));
    toolBar_->setObjectName(QStringLiteral("Toolbar"));
    toolBar_->setMovable(false);
    const auto runCommand = [this](PreviewCommand command) { run(command); };
    actions_.addToolBar(
        toolBar_, previewToolBar(),
        [this](const CommandLook<PreviewCommand>& look) { return previewCommandIcon(look, *style()); }, runCommand);
    for (const PreviewCommand command : {PreviewCommand::GoToPage, PreviewCommand::Close}) {
        actions_.addKeys(this, command, runCommand);
    }
    statusBar()->setObjectName(QStringLiteral("stbStatus"));
    noteLabel_ = new QLabel(this);
    noteLabel_->setObjectName(QStringLiteral("lblNota"));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("lblPagina"));
    zoomLabel_ = new QLabel(this);
    zoomLabel_->setObjectName(QStringLiteral("lblZoom"));
    for (QLabel* label : {noteLabel_, pageLabel_, zoomLabel_}) label->setContentsMargins(8, 0, 8, 0);
    // The stretch of 1 gives the note the room that the page and zoom labels leave.
    statusBar()->addWidget(noteLabel_, 1);
    statusBar()->addPermanentWidget(pageLabel_);
    statusBar()->addPermanentWidget(zoomLabel_);

    area_ = new PageArea(QStringLiteral("Pic_Sfondo"), QStringLiteral("Pic_Ombra"), this);
    area_->picture()->setAccessibleName(QStringLiteral("Anteprima del foglio"));
    setCentralWidget(area_);
    connect(area_, &PageArea::scrolled, this, &PreviewWindow::applyScroll);
    // Wheel events over the area or its picture reach eventFilter before those widgets can scroll
    // by themselves.
    area_->installEventFilter(this);
    area_->picture()->installEventFilter(this);
    // The layout depends on the area's size, so a resize needs the whole page drawn again. Resizes
    // that come before the run is composed have nothing to draw.
    connect(area_, &PageArea::resized, this, [this] {
        if (composition_) drawPreviewPage(currentPage_);
    });
    applyLanguage(this, table_);
}

PreviewWindow::~PreviewWindow() = default;

// Zero until the run is composed, which makes goToPage refuse any page before then.
qint64 PreviewWindow::pages() const {
    return composition_ ? composition_->pages() : 0;
}

void PreviewWindow::showError(const QString& text) {
    // Placed as the dialogs are: on the window, or on the screen while a print
    // run keeps the window hidden.
    QMessageBox box(QMessageBox::Critical, windowTitle(), text, QMessageBox::Ok, this);
    showAsWritten(box);
    centreOnParent(&box);
    box.exec();
}

// Falls back to a general message when the book holds no failure of its own to explain.
void PreviewWindow::reportBookFailure() {
    const std::optional<SelectionFailure> failure = book_->failure();
    showError(failure ? bookFailureMessage(*failure, selection_, table_)
                      : table_.message(msg::bookCannotBeOpenedFullStop));
}

// A missing book and full memory are told at once, each in its own box. Elements left off are
// gathered instead, and reportedElements_ keeps their messages for the window's life: one told
// after a preview page is not told again when zooming redraws that page or when the run prints.
void PreviewWindow::report(const DrawingFailures& failures) {
    for (const DrawingFailure& failure : failures) {
        switch (failure.kind) {
            case DrawingFailure::Kind::BookUnavailable:
                reportBookFailure();
                break;
            case DrawingFailure::Kind::Element:
            case DrawingFailure::Kind::TapeTooLong:
                // Every redraw repeats it: once is enough.
                if (const QString message = failure.message(table_); !reportedElements_.contains(message)) {
                    reportedElements_.insert(message);
                    elementsLeftOff_ << message;
                }
                break;
            case DrawingFailure::Kind::LabelLeftOut:
                // The element's line names the record; the box says that its label went with it.
                labelsLeftOut_ = true;
                break;
            case DrawingFailure::Kind::OutOfMemory:
                showError(table_.message(msg::memoryFull));
                break;
        }
    }
}

void PreviewWindow::showElementsLeftOff() {
    if (elementsLeftOff_.isEmpty()) {
        // With no new line there is no box, and the flag is dropped so that it does not carry over
        // to a later list about other elements.
        labelsLeftOut_ = false;
        return;
    }
    // The first lines in the box, every line in its details.
    constexpr qsizetype kLinesShown = 12;
    // Fifteen messages give a count of 15, the first twelve lines and an ellipsis, with all
    // fifteen in the details; twelve or fewer are shown in full without details.
    QString text = table_.message(msg::elementsLeftOff).arg(elementsLeftOff_.size()) + QStringLiteral("\n\n") +
                   elementsLeftOff_.mid(0, kLinesShown).join(u'\n');
    if (elementsLeftOff_.size() > kLinesShown) text += QStringLiteral("\n…");
    if (labelsLeftOut_) text += QStringLiteral("\n\n") + table_.message(msg::labelsNotPrinted);
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    showAsWritten(box);
    if (elementsLeftOff_.size() > kLinesShown) box.setDetailedText(elementsLeftOff_.join(u'\n'));
    // Emptied before the box opens, as its event loop can let a resize redraw the page and come
    // back here: the same list would then be told twice. The text is already built by now.
    elementsLeftOff_.clear();
    labelsLeftOut_ = false;
    centreOnParent(&box);
    box.exec();
}

// Ignored once composed: the composition, the renderer and the tape lengths are built on the
// present book's records, and replacing the book would take those away from them.
void PreviewWindow::setLabelsPerRecord(const LabelsPerRecord& perRecord) {
    if (!composition_) book_ = std::make_unique<RunBook>(selection_, perRecord);
}

// Composes without drawing, so it can be asked while the window is still hidden. The composition
// is kept for the preview and the printing that follow.
bool PreviewWindow::printsLabels() {
    compose();
    return composition_->toPrint() > 0;
}

void PreviewWindow::compose() {
    // Made once and then kept: the renderer and the tape lengths are built on this very object.
    if (composition_) return;
    composition_ = PageComposition::compose(document_, job_, book_->records(), [this] { reportBookFailure(); });
    renderer_ = std::make_unique<PageRenderer>(document_, job_, *composition_, book_->records());
    renderer_->setCounterOfEnd(table_.message(msg::counterOfEnd));
    if (isTape(document_.header, document_.format)) {
        tape_.emplace(document_, job_, *composition_, book_->records(), table_.message(msg::counterOfEnd));
        // The renderer gets the address of the window's own tape lengths. Since tape_ is declared
        // before renderer_, it is destroyed after it.
        renderer_->setTape(&*tape_);
    }
    if (composition_->endsBeforeTheRecords()) {
        noteLabel_->setText(
            table_.message(msg::runEndsBeforeRecords).arg(composition_->toPrint()).arg(*composition_->bookRecords()));
    }
}

// Has its own flag, because printsLabels may have composed the run already without a page being
// drawn.
void PreviewWindow::composeOnce() {
    if (firstPageDrawn_) return;
    // Set before composing: a book failure opens a box there, and an event handled meanwhile that
    // leads back here must not start a second composition.
    firstPageDrawn_ = true;
    compose();
    currentPage_ = 1;
    drawPreviewPage(1);
}

// Showing the window again later draws nothing, as composeOnce then returns at once.
void PreviewWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    composeOnce();
}

// Draws the page anew from layout to picture. The caller sets currentPage_ first, since the page
// label and the commands' state are taken from it and not from the argument.
void PreviewWindow::drawPreviewPage(qint64 page) {
    if (!composition_) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Pages on tape can differ in length, so their size is asked for page by page; other formats
    // share one sheet size.
    const QSizeF sheet =
        tape_ ? tape_->pageSize(page) : sheetSize(document_.header, document_.format, PageSizeRule::Sheet);
    layout_ = fitPage(area_->metrics(), sheet, zoom_.factor());
    QSize picture(pictureSide(layout_.picture.width() / twipsPerPixelX(*this), kLargestPageSide + 1),
                  pictureSide(layout_.picture.height() / twipsPerPixelY(*this), kLargestPageSide + 1));
    // An empty size makes a null image below, so a page with too long a side goes the same way as
    // one the memory cannot hold: a white picture of one pixel and an out-of-memory failure.
    if (picture.width() > kLargestPageSide || picture.height() > kLargestPageSide) picture = QSize();
    // Drawn at the screen's own pixel density, shown at its logical size.
    const double pixelRatio = devicePixelRatioF();
    // A picture of 800 by 600 at a ratio of 1.5 takes 1200 by 900 pixels and is still shown as 800
    // by 600.
    page_ = QImage(picture * pixelRatio, QImage::Format_RGB32);
    const bool created = !page_.isNull();
    if (!created) page_ = QImage(1, 1, QImage::Format_RGB32);
    page_.setDevicePixelRatio(created ? pixelRatio : 1.0);
    // The picture measures twips as this window does.
    page_.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    // At 96 dots to the inch, 96 / 0.0254 is 3779.5, rounded to 3780 dots to the metre.
    page_.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    // A new QImage holds whatever its memory held before, so it must be filled before anything is
    // painted.
    page_.fill(Qt::white);
    DrawingFailures failures;
    if (created) {
        // The painter lives in this block alone: painting has ended by the time the picture is
        // handed to the area.
        QPainter painter(&page_);
        painter.setRenderHint(QPainter::Antialiasing);
        PageTarget target = PageTarget::preview(layout_.scale * zoom_.factor());
        if (tape_) target.labelMm = tape_->labelSize(page);
        // Looked up at the first page and then kept, so that redraws do not ask the printer again;
        // print replaces it when a printer is chosen. The printer is found by the document name,
        // which must therefore be set before the first page is drawn.
        if (!printable_)
            printable_ = labelPrintableArea(labelPrinter(documentName_, directory_.settingsFile()), document_);
        target.unprintable = *printable_;
        failures = renderer_->drawPage(painter, target, page);
    } else {
        failures.append({DrawingFailure::Kind::OutOfMemory});
    }

    area_->showPicture(page_);
    showPlace();
    area_->showBars(layout_.horizontalBar, layout_.verticalBar);
    // The layout may have changed without a bar moving, so the picture is placed here and not just
    // on the area's signal.
    applyScroll();
    // Restored before the boxes below, which would otherwise stand under the wait cursor until
    // closed. Qt stacks these cursors, so each one set needs its own restore.
    QApplication::restoreOverrideCursor();
    report(failures);
    showElementsLeftOff();
}

// Brings the commands and the status bar in line with the page and zoom just drawn. Zooming
// changes which commands are enabled as well as paging does, so this runs with each drawing.
void PreviewWindow::showPlace() {
    const PreviewState state{currentPage_, pages(), zoom_.canZoomIn(), zoom_.canZoomOut()};
    for (const CommandLook<PreviewCommand>& look : actions_.looks()) {
        actions_.setEnabled(look.command, previewCommandEnabled(look.command, state));
    }
    pageLabel_->setText(table_.message(msg::pageOfPages).arg(currentPage_).arg(pages()));
    zoomLabel_->setText(table_.message(msg::zoomPercent).arg(qRound(zoom_.factor() * 100)));
}

void PreviewWindow::askForPage() {
    composeOnce();
    bool chosen = false;
    // The dialog works in int while pages are counted in 64 bits, so the upper limit is cut at
    // INT_MAX. A run of 40 pages is offered as "1 - 40".
    const int page = QInputDialog::getInt(this, table_.message(msg::goToPageTitle),
                                          QStringLiteral("1 - %1").arg(pages()), static_cast<int>(currentPage_), 1,
                                          static_cast<int>(qMin<qint64>(pages(), INT_MAX)), 1, &chosen);
    if (chosen) goToPage(page);
}

// Takes over the wheel for the area and its picture; other events go on as usual. Returning true
// stops the event, so the area does not scroll a second time.
bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return QMainWindow::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    // One notch is 120 units: a delta of 240 gives 2, while a fine movement of 60 is divided down
    // to 0 and is swallowed without scrolling.
    const int notches = wheel->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (notches == 0) return true;
    if (wheel->modifiers() & Qt::ControlModifier) {
        // One event zooms one step, however many notches it carries.
        run(notches > 0 ? PreviewCommand::ZoomIn : PreviewCommand::ZoomOut);
        return true;
    }
    // The page moves as a viewer's does: the wheel scrolls down, with Shift across.
    QScrollBar* bar = wheel->modifiers() & Qt::ShiftModifier ? area_->horizontalBar() : area_->verticalBar();
    // A turn away from the user is positive and must lower the bar's value, hence the minus: two
    // notches with a single step of 10 take 20 off it. A hidden bar means there is nothing to
    // scroll that way.
    if (bar->isVisible()) bar->setValue(bar->value() - notches * bar->singleStep());
    return true;
}

void PreviewWindow::showKeptMaximised() {
    // Set before maximising, so that changeEvent already holds the window to it.
    keptMaximised_ = true;
    showMaximized();
}

void PreviewWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !keptMaximised_) return;
    // Minimising is allowed; just a return to the normal state is undone.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        // Put off until the event loop runs again, so the window's state is not changed from
        // inside the handling of its own state change.
        QTimer::singleShot(0, this, &QWidget::showMaximized);
    }
}

// Runs when the area scrolls and after each drawing, and uses the layout of the last page drawn
// without drawing again.
void PreviewWindow::applyScroll() {
    const WindowMetrics m = area_->metrics();
    const QRectF& picture = layout_.picture;
    // The picture starts one shift in from the layout's corner. Its size is enlarged, 1.2 times
    // across and 1.3 times down, before the window and its bar are taken off: a picture 12000
    // twips wide in a window of 9000 with a bar of 300 gives 14400 - 9300 = 5100. A small picture
    // gives a negative figure.
    area_->place(picture.topLeft() + QPointF(kShift, kShift),
                 QSizeF(picture.width() * 1.2 - (m.window.width() + m.verticalBarWidth),
                        picture.height() * 1.3 - (m.window.height() + m.horizontalBarHeight)));
}

void PreviewWindow::goToPage(qint64 page) {
    // Callers need not check the range: PreviousPage on page 1 asks for page 0, NextPage on the
    // last page asks for one too many, and both end here without a redraw.
    if (page == currentPage_ || page < 1 || page > pages()) return;
    currentPage_ = page;
    drawPreviewPage(page);
}

// The way in for commands given as text; a known key does just what its button does, through run.
bool PreviewWindow::command(const QString& key) {
    if (const std::optional<PreviewCommand> known = actions_.commandOfKey(key)) {
        run(*known);
        return true;
    }
    qWarning("VorendoPreview: no command is named %s", qPrintable(key));
    return false;
}

void PreviewWindow::run(PreviewCommand command) {
    // Dealt with ahead of composeOnce, so that closing does not first read the book and draw a
    // page.
    if (command == PreviewCommand::Close) {
        close();
        return;
    }
    composeOnce();
    switch (command) {
        case PreviewCommand::FirstPage:
            goToPage(1);
            break;
        case PreviewCommand::PreviousPage:
            goToPage(currentPage_ - 1);
            break;
        case PreviewCommand::NextPage:
            goToPage(currentPage_ + 1);
            break;
        case PreviewCommand::LastPage:
            goToPage(pages());
            break;
        case PreviewCommand::ZoomIn:
            zoom_.zoomIn();
            drawPreviewPage(currentPage_);
            break;
        case PreviewCommand::ZoomOut:
            zoom_.zoomOut();
            drawPreviewPage(currentPage_);
            break;
        case PreviewCommand::WholePage:
            // The zoom is worked out once from the area's size at this moment. A later resize
            // redraws with the factor as it stands and does not fit the page again.
            zoom_.fit(
                wholePageZoom(area_->metrics(), sheetSize(document_.header, document_.format, PageSizeRule::Sheet)));
            drawPreviewPage(currentPage_);
            break;
        case PreviewCommand::PageWidth:
            zoom_.fit(
                pageWidthZoom(area_->metrics(), sheetSize(document_.header, document_.format, PageSizeRule::Sheet)));
            drawPreviewPage(currentPage_);
            break;
        case PreviewCommand::Print:
            print();
            break;
        case PreviewCommand::Margins:
            showMargins();
            break;
        case PreviewCommand::GoToPage:
            askForPage();
            break;
        // Already handled before the switch; named here because there is no default case.
        case PreviewCommand::Close:
            break;
    }
}

void PreviewWindow::showMargins() {
    // The dialog gets the registration sheet's printing as a callback, so the sheet can be printed
    // while the dialog is still open.
    MarginsDialog margins(
        document_.printOffsets, directory_.settingsFile(), MarginsDialog::Host::Preview, table_,
        [this] { printRegistrationSheet(); }, this);
    centreOnParent(&margins);
    margins.exec();
}

// Page Up and Page Down move within the page, straight to the bar's 0 or 100. Pages are turned
// with Shift and Home or End, or with the keypad's plus and minus.
void PreviewWindow::keyReleaseEvent(QKeyEvent* event) {
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    // Ctrl with the keypad's plus and minus zooms.
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
        case Qt::Key_PageUp:
            area_->verticalBar()->setValue(0);
            break;
        case Qt::Key_PageDown:
            area_->verticalBar()->setValue(100);
            break;
        case Qt::Key_End:
            if (shift) {
                run(PreviewCommand::LastPage);
            } else {
                area_->horizontalBar()->setValue(100);
            }
            break;
        case Qt::Key_Home:
            if (shift) {
                run(PreviewCommand::FirstPage);
            } else {
                area_->horizontalBar()->setValue(0);
            }
            break;
        case Qt::Key_Plus:
            // The main keyboard's plus does nothing here, and with Ctrl the key is left to
            // zooming, so that one press does not zoom and turn the page as well.
            if (keypad && !control) run(PreviewCommand::NextPage);
            break;
        case Qt::Key_Minus:
            if (keypad && !control) run(PreviewCommand::PreviousPage);
            break;
        default:
            QMainWindow::keyReleaseEvent(event);
            return;
    }
}

// Prints without showing the preview. The wait window lives on this stack frame, and wait_ points
// to it for as long as print runs, which keeps print from making one of its own.
bool PreviewWindow::printWithWaitWindow() {
    WaitWindow wait;
    applyLanguage(&wait, table_);
    wait_ = &wait;
    wait.show();
    // Lets the wait window paint itself before composing keeps the event loop busy.
    QApplication::processEvents();
    composeOnce();
    const bool printed = print();
    // Cleared before the window goes out of scope, so that no later run finds a pointer to it.
    wait_ = nullptr;
    wait.allowClose();
    wait.close();
    return printed;
}

// Prints the composition that the preview shows, so the pages on paper are divided as on screen.
bool PreviewWindow::print() {
    composeOnce();
    PrintRun run(document_, job_, book_->records(), *composition_,
                 [this](const DrawingFailure& failure) { report({failure}); });
    return print(run);
}

bool PreviewWindow::printRegistrationSheet() {
    // The mode is changed on a copy: the window's own job and composition stay as they were.
    PrintJob registration = job_;
    registration.setMode(PrintMode::RegistrationSheet);
    PrintRun run(document_, registration, nullptr, [this](const DrawingFailure& failure) { report({failure}); });
    return print(run);
}

// Both kinds of run end here: the dialog picks the output, the run opens it through a callback and
// reports its progress, and the outcome is told at the end.
bool PreviewWindow::print(PrintRun& run) {
    // The first time, the label's saved printer is offered if it is still installed, else the
    // system's default. Afterwards the choice made in this window stands, the PDF target included.
    if (chosenPrinter_.isEmpty()) {
        const QString last = labelPrinter(documentName_, directory_.settingsFile());
        chosenPrinter_ =
            QPrinterInfo::availablePrinterNames().contains(last) ? last : QPrinterInfo::defaultPrinterName();
    }
    run.setCounterOfEnd(table_.message(msg::counterOfEnd));
    // A registration sheet is a single page, so the range ends at 1 there and the composition is
    // not asked.
    PrinterDialog dialog(chosenPrinter_, 1, run.printsRegistrationSheet() ? 1 : run.composition().pages(),
                         run.pageSize(1), isTape(document_.header, document_.format), table_, this);
    centreOnParent(&dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    chosenPrinter_ = dialog.chosenPrinter();
    // The PDF target is no printer: it has no unprintable band and is not saved, so the label
    // keeps the printer it had.
    if (chosenPrinter_ != PrinterDialog::pdfTarget()) {
        printable_ = labelPrintableArea(chosenPrinter_, document_);
        run.setPrintableArea(*printable_);
        // The designer shows this printer's unprintable band on the label from now on.
        saveLabelPrinter(documentName_, chosenPrinter_, directory_.settingsFile());
    }

    // Declared outside the callback, so that the closing message can name the file. It stays empty
    // for a printer.
    QString pdfPath;
    // The run asks for its output through this callback. A cancelled file dialog gives it a null
    // sink.
    const auto open = [&]() -> std::unique_ptr<PageSink> {
        if (chosenPrinter_ != PrinterDialog::pdfTarget()) {
            return std::make_unique<PrinterSink>(chosenPrinter_, documentName_, document_, table_);
        }
        pdfPath = askForPdfFile(this);
        if (pdfPath.isEmpty()) return nullptr;
        return std::make_unique<PdfFile>(pdfPath, document_, table_);
    };
    // A run from the window on screen brings its own wait window: being
    // modal, it alone takes the input the progress lets through.
    std::unique_ptr<WaitWindow> ownWait;
    CancelToken cancel;
    RunControl control;
    control.cancel = &cancel;
    // Remembers whether the wait cursor was set, since a run can end before it starts and there
    // would then be nothing to restore.
    bool started = false;
    control.started = [&] {
        started = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Under printWithWaitWindow a wait window is already up and is used as it is.
        if (wait_) return;
        ownWait = std::make_unique<WaitWindow>(this);
        applyLanguage(ownWait.get(), table_);
        wait_ = ownWait.get();
        wait_->show();
    };
    control.progress = [&](qint64 drawn, qint64 onPage) {
        // Relies on started having run first, which leaves wait_ pointing to a window in both
        // cases.
        wait_->setProgress(drawn, onPage);
        // The run keeps this thread busy; without this the wait window would neither repaint nor
        // take the click that cancels.
        QApplication::processEvents();
        // Qt's CUPS engine cannot abort a job: the pages drawn before the cancel still print.
        if (wait_->cancelled()) cancel.cancel();
    };
    // The callbacks refer to locals of this method, which is sound because the run is over when
    // this call returns.
    const RunOutcome outcome = run.print({dialog.range(), dialog.copies()}, open, control);
    if (started) QApplication::restoreOverrideCursor();
    // Just the wait window made here is closed here; one brought by printWithWaitWindow stays for
    // its owner to close.
    if (ownWait) {
        wait_ = nullptr;
        ownWait->allowClose();
        ownWait->close();
    }
    // Told whatever the outcome, and ahead of any box about it, so a cancelled run still names the
    // elements it left off.
    showElementsLeftOff();
    switch (outcome.status) {
        case RunOutcome::Status::Printed:
            if (!pdfPath.isEmpty()) {
                statusBar()->showMessage(table_.message(msg::pdfWritten).arg(outcome.pages).arg(pdfPath));
            }
            return true;
        case RunOutcome::Status::TooLarge:
            showError(table_.message(msg::runTooLarge).arg(outcome.labels).arg(kMostLabels));
            return false;
        case RunOutcome::Status::OutputFailed:
            showError(outcome.error);
            return false;
        // These outcomes return false without a further box.
        case RunOutcome::Status::NoOutput:
        case RunOutcome::Status::Cancelled:
        case RunOutcome::Status::BookFailed:  // already said
        case RunOutcome::Status::NothingPrinted:
            return false;
    }
    return false;
}

}  // namespace vorendo
