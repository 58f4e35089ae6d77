#pragma once

#include <QImage>
#include <QMainWindow>
#include <QSet>

#include <memory>
#include <optional>

#include "books/address_book_selection.h"
#include "books/book_records.h"
#include "document/label_document.h"
#include "document/print_job.h"
#include "preview_command_looks.h"
#include "printing/page_composition.h"
#include "printing/page_fit.h"
#include "printing/page_renderer.h"
#include "printing/preview_commands.h"
#include "printing/printable_area.h"
#include "printing/tape.h"
#include "settings/program_directory.h"

class QLabel;
class QPainter;
class QToolBar;

namespace vorendo {

class LanguageTable;
class PageArea;
class PrintRun;
class WaitWindow;

// The preview window: one page of the run at a time, as it will print, on a
// grey background with a shadow; paging, zoom, scrolling, the margins dialog
// and printing.
class PreviewWindow : public QMainWindow {
    Q_OBJECT
public:
    PreviewWindow(LabelDocument& document, const PrintJob& job, const ProgramDirectory& directory,
                  const LanguageTable& table, QWidget* parent = nullptr);
    // The window keeps the table: a temporary would not outlive it.
    PreviewWindow(LabelDocument&, const PrintJob&, const ProgramDirectory&, LanguageTable&&,
                  QWidget* = nullptr) = delete;
    ~PreviewWindow() override;

    // The name the printer's queue shows for the jobs printed here.
    void setDocumentName(const QString& name) { documentName_ = name; }
    // How many labels each record prints (one by default); heeded until the first page is composed.
    void setLabelsPerRecord(const LabelsPerRecord& perRecord);
    // Whether the run has any label to print: a selection of no records has none.
    bool printsLabels();

    void run(PreviewCommand command);
    // Runs a command by its key: "Margini", "Stampa", "Primo", "Precedente",
    // "Successivo", "Ultimo", "Zoom+", "Zoom-", "PaginaIntera",
    // "LarghezzaPagina", "VaiAPagina", "Chiudi"; false, with a warning, for a
    // key no command has.
    bool command(const QString& key);
    // Asks for a page number and shows that page (Ctrl+G).
    void askForPage();
    // Print modes 0 and 2: the window stays hidden while the wait window shows
    // the run composing and printing. True when anything was printed.
    bool printWithWaitWindow();
    // Mode 1: maximised, and maximised again whenever it is restored.
    void showKeptMaximised();

    qint64 currentPage() const { return currentPage_; }
    qint64 pages() const;
    double zoomFactor() const { return zoom_.factor(); }
    const FittedPage& pageLayout() const { return layout_; }
    // The page as last drawn, at screen resolution.
    const QImage& pagePicture() const { return page_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showMargins();
    void compose();
    bool firstPageDrawn_ = false;
    // The elements listed since the last box left their labels out whole.
    bool labelsLeftOut_ = false;
    // Composed and its first page drawn.
    void composeOnce();
    void drawPreviewPage(qint64 page);
    void goToPage(qint64 page);
    void applyScroll();
    bool print();
    bool printRegistrationSheet();
    // The printer dialog, then the run onto the chosen output, with a wait
    // window; what failed is shown. True when anything was printed.
    bool print(PrintRun& run);
    void showError(const QString& text);
    void reportBookFailure();
    void showPlace();
    // Failures are kept as they come; the elements left off are told in one list once the page or the run is done.
    void report(const DrawingFailures& failures);
    void showElementsLeftOff();

    LabelDocument& document_;
    PrintJob job_;
    ProgramDirectory directory_;
    const LanguageTable& table_;
    AddressBookSelection selection_;
    std::unique_ptr<RunBook> book_;
    std::optional<PageComposition> composition_;
    // Each label on tape is shown as long as it prints.
    std::optional<TapeLengths> tape_;
    std::unique_ptr<PageRenderer> renderer_;
    qint64 currentPage_ = 1;
    ZoomLevel zoom_;
    FittedPage layout_;
    QImage page_;
    QString chosenPrinter_;
    // What the label's printer leaves unprinted, which the pages mark; read at the first page drawn.
    std::optional<PrintableArea> printable_;
    QString documentName_;
    // The elements that could not be drawn, told once per window, and those not yet told.
    QSet<QString> reportedElements_;
    QStringList elementsLeftOff_;
    WaitWindow* wait_ = nullptr;
    bool keptMaximised_ = false;

    CommandActions<PreviewCommand> actions_{previewCommandLooks()};
    QToolBar* toolBar_;
    PageArea* area_;
    QLabel* pageLabel_;
    QLabel* zoomLabel_;
    QLabel* noteLabel_;
};

}  // namespace vorendo
