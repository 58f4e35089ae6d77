#pragma once

#include <QImage>
#include <QList>
#include <QMainWindow>

#include <memory>
#include <optional>

#include "books/address_book_selection.h"
#include "books/column_captions.h"
#include "canvas/canvas_layout.h"
#include "canvas/designer_commands.h"
#include "canvas/label_session.h"
#include "canvas/shown_run_label.h"
#include "canvas_view.h"
#include "designer_command_looks.h"
#include "document/label_document.h"
#include "language_command.h"
#include "settings/program_directory.h"

class QLabel;
class QMenu;
class QToolBar;

namespace vorendo {

class BookCommands;
class CanvasEditor;
class ElementCommands;
class LabelFileCommands;
class PageArea;
class PrintCommands;

// The designer's main window: the menus, the tool bar and the canvas that
// shows the whole sheet with the first label and its elements. It wires the
// label session, the canvas and the command table; the commands themselves
// live in their classes (files, elements, books, printing). Every command
// goes through run(); the label is the session's, changed by its edits.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // startOffsets: the printer offsets the settings file keeps, for the labels made here.
    MainWindow(const ProgramDirectory& directory, LanguageSession& language, const PrintOffsets& startOffsets = {},
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs a command; false when it was refused, as while the print program runs.
    bool run(Command command);
    // Runs a command by its key ("Nuovo", "Apri", "Salva", "Zoom+", ...); false,
    // with a warning, for a key no command has.
    bool command(const QString& key);
    // The print program runs on this label; the window is hidden meanwhile.
    bool handingOff() const;

    // A label named on the command line, opened when the window is first activated.
    void openOnFirstActivation(const QString& path);
    // Replaces the label with the file's; a file that cannot be read is
    // reported and the label on screen stays. False then.
    bool openLabel(const QString& path);
    // Writes the label as shown to path; a failure is reported and the label stays modified.
    bool saveLabel(const QString& path);
    // The "Ridisegna" of the canvas: measures the texts, then draws the page;
    // an empty canvas without a label. It never changes the label: the
    // measures are the view's.
    void redraw();

    const LabelDocument& document() const { return session_.document(); }
    // The label as the canvas shows it: the texts measured at its zoom, as label files keep them.
    const LabelDocument& shownDocument() const { return canvas_->measured(); }
    // The label as the canvas draws it and finds its elements: book fields
    // named by the bound book's captions, measured so.
    const LabelDocument& drawnDocument() const { return canvas_->drawn(); }
    DocumentHistory& history() { return session_.history(); }
    const QString& currentLabelFile() const { return session_.file(); }
    const CanvasLayout& canvas() const { return canvas_->layout(); }
    double zoomFactor() const { return canvas_->zoom().factor(); }
    bool gridVisible() const { return canvas_->gridVisible(); }
    // The page picture as last drawn.
    const QImage& pagePicture() const { return canvas_->picture(); }
    CanvasEditor& editor() { return *editor_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void openPendingLabel();
    void buildCanvas();
    // What the Insert menu calls a kind of element, without its access key.
    QString insertionCaption(ElementKind kind) const;
    // The classes that carry out the file, element, book and print commands.
    void buildCommands();
    void connectCanvas();
    void buildMenus();
    void buildToolBar();
    // Every command's menu item and button enabled by its rule, the checkable ones checked by the label and view.
    void enableCommands();
    void updateCaption();
    // The bound book, its filter and its records in the status bar; counted
    // again only when the label's book or selection changed.
    void showBoundBook();
    // With "Show records", the canvas shows a label of the run with its record.
    bool showsRunLabel() const;
    void showRunLabel(qint64 label);
    // The navigator's "Record n of m" and the status bar's record.
    void showRecordNames();
    void applyScroll();
    // On tape, a cut line that moved is brought into view.
    void showTapeCut();

    void showHelp();
    // Where a new element goes on the label; takes the place last pointed at.
    QPointF newElementPlace();
    bool pictureOnClipboard() const;

    ProgramDirectory directory_;
    LanguageSession& language_;
    LabelSession session_;
    // The bound book's captions, read with its summary.
    ColumnCaptions boundCaptions_;
    bool recordsShown_ = false;
    ShownRunLabel shownLabel_;
    // The label to show once the run is read.
    std::optional<qint64> requestedLabel_;
    std::optional<double> shownTapeCut_;
    QString pendingLabel_;
    // Where the last double click or context menu on the page was, canvas
    // units, until an insertion takes it.
    std::optional<QPointF> pointedAt_;

    std::unique_ptr<LabelFileCommands> files_;
    std::unique_ptr<ElementCommands> elements_;
    std::unique_ptr<BookCommands> books_;
    std::unique_ptr<PrintCommands> printing_;
    QToolBar* toolBar_;
    CommandActions<Command> actions_{designerCommandLooks()};
    // The menus usable only with a label.
    QList<QMenu*> labelMenus_;
    QLabel* boundBook_;
    QLabel* shownRecord_;
    QLabel* recordNumber_;
    // The selection the status bar last counted.
    std::optional<AddressBookSelection> countedSelection_;
    PageArea* area_;
    std::unique_ptr<CanvasView> canvas_;
    CanvasEditor* editor_;
};

}  // namespace vorendo
