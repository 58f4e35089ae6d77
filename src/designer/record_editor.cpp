/*
 * Lists the records of an address book on one page, edits a single record on the other, and adds,
 * changes, deletes and imports records in the book file. currentId_ refers to the caller's
 * variable and ties these together: it names the selected record and tells reload which row to
 * select. Whatever writes to the book ends by calling reload, which reads the file again. An
 * import runs in short slices started by timers while the list page's other controls are disabled,
 * and the window refuses to close until it ends.
 */
#include "record_editor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <climits>

#include "book_rows_model.h"
#include "books/address_book.h"
#include "books/book_import.h"
#include "books/book_statements.h"
#include "books/column_captions.h"
#include "books/delimited_text_source.h"
#include "books/spreadsheet_source.h"
#include "column_captions_dialog.h"
#include "dialog_frame.h"
#include "document/text_routines.h"
#include "entry_box.h"
#include "import_preview_dialog.h"
#include "message_box.h"
#include "named_control.h"
#include "settings/error_text.h"
#include "settings/language_table.h"
#include "settings/messages.h"
#include "settings/settings.h"

namespace vorendo {

namespace {

// Where a row holds its record's id: after the ten fields, which take columns 0 to 9. The list
// hides this column.
constexpr int kIdColumn = 10;

// An import's slice between the window's events: short enough that the window
// answers at once, long enough that repainting costs the import little.
constexpr qint64 kImportSliceMilliseconds = 30;

// How wide a column's caption may be beside its box, in average characters.
constexpr int kCaptionCharacters = 24;

}  // namespace

// currentId is kept by reference, so it must outlive the window; the caller finds in it the record
// selected last.
RecordEditor::RecordEditor(const ProgramDirectory& directory, const QString& bookFile, qint64& currentId,
                           const LanguageTable& table, QWidget* parent)
    : QDialog(parent), directory_(directory), bookFile_(bookFile), currentId_(currentId), table_(table) {
    nameDialog(this, "frmRubrica", QStringLiteral("Rubrica"));
    pages_ = new QStackedWidget(this);

    auto* grid = named(new QWidget(pages_), "pctGrid");
    list_ = named(new QTableView(grid), "lstRubrica");
    list_->setAccessibleName(QStringLiteral("Record"));
    // Fields are stored encoded. The model gets the same decoder that showDataPage uses for the
    // form.
    records_ = new BookRowsModel([](const QString& stored) { return decodeFromStore(stored); }, this);
    list_->setModel(records_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 6);
    list_->horizontalHeader()->setDefaultSectionSize(110);
    auto* importing = named(new QPushButton(QStringLiteral("&Importa"), grid), "cmdImporta");
    auto* add = named(new QPushButton(QStringLiteral("&Nuovo"), grid), "cmdNuovo");
    change_ = named(new QPushButton(QStringLiteral("&Modifica"), grid), "cmdModifica");
    delete_ = named(new QPushButton(QStringLiteral("E&limina"), grid), "cmdElimina");
    auto* columns = named(new QPushButton(QStringLiteral("Nomi &colonne..."), grid), "cmdColonne");
    auto* close = named(new QPushButton(QStringLiteral("&Esci"), grid), "cmdEsci");
    close->setDefault(true);
    auto* gridButtons = new QHBoxLayout;
    gridButtons->addWidget(columns);
    gridButtons->addStretch();
    for (QPushButton* button : {importing, add, change_, delete_, close}) gridButtons->addWidget(button);
    // What importRecords disables and importSlice enables again. The import's own stop button is
    // left out, since it must work meanwhile.
    listControls_ = {list_, columns, importing, add, change_, delete_, close};
    importPanel_ = named(new QWidget(grid), "picImporta");
    auto* importCaption =
        named(new QLabel(QStringLiteral("Importazione dati in corso... Attendere"), importPanel_), "lblImporta");
    importProgress_ = named(new QProgressBar(importPanel_), "pbImporta");
    auto* stop = named(new QPushButton(QStringLiteral("In&terrompi"), importPanel_), "cmdInterrompi");
    auto* importRow = new QHBoxLayout(importPanel_);
    importRow->setContentsMargins(0, 0, 0, 0);
    importRow->addWidget(importCaption);
    importRow->addWidget(importProgress_, 1);
    importRow->addWidget(stop);
    importPanel_->hide();
    auto* gridLayout = new QVBoxLayout(grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(list_, 1);
    gridLayout->addWidget(importPanel_);
    gridLayout->addLayout(gridButtons);
    connect(importing, &QPushButton::clicked, this, &RecordEditor::importRecords);
    // Only a flag is set. importSlice looks at it before each row and ends the import there, so no
    // step is cut in half.
    connect(stop, &QPushButton::clicked, this, [this] { stopImport_ = true; });
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& row) {
        // An invalid index means that no row is current. currentId_ keeps its value, so a reload
        // can still look for that record.
        if (!row.isValid()) return;
        currentId_ = records_->text(row.row(), kIdColumn).toLongLong();
        enableRecordButtons(true);
    });
    connect(list_, &QTableView::doubleClicked, this, [this] { showDataPage(Mode::Change); });
    connect(add, &QPushButton::clicked, this, [this] { showDataPage(Mode::New); });
    connect(change_, &QPushButton::clicked, this, [this] { showDataPage(Mode::Change); });
    connect(delete_, &QPushButton::clicked, this, &RecordEditor::deleteRecord);
    connect(columns, &QPushButton::clicked, this, &RecordEditor::nameColumns);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* data = named(new QWidget(pages_), "pctDati");
    auto* frame = named(new QGroupBox(QStringLiteral("Dati"), data), "fmeField");
    auto* fields = new QFormLayout(frame);
    for (int i = 1; i <= 10; ++i) {
        auto* caption = plainTextLabel(named(new QLabel(fieldColumnName(i), frame), "lblLabel"));
        // A long caption is cut short, not the box beside it.
        caption->setMaximumWidth(caption->fontMetrics().averageCharWidth() * kCaptionCharacters);
        caption->setProperty("index", i);
        auto* field = named(new QLineEdit(frame), "txtField");
        field->setProperty("index", i);
        field->setMaxLength(100);
        selectOnFocus(field, Highlight::None);
        caption->setBuddy(field);
        fields->addRow(caption, field);
        // Fields count from 1 to 10 on screen and in the book's names, from 0 to 9 in the arrays.
        fields_[i - 1] = field;
        fieldCaptions_[i - 1] = caption;
    }
    auto* ok = named(new QPushButton(QStringLiteral("&Ok"), data), "cmdOk");
    auto* cancel = named(new QPushButton(QStringLiteral("&Annulla"), data), "cmdAnnulla");
    auto* dataButtons = new QHBoxLayout;
    dataButtons->addStretch();
    dataButtons->addWidget(ok);
    dataButtons->addWidget(cancel);
    auto* dataLayout = new QVBoxLayout(data);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    dataLayout->addWidget(frame);
    dataLayout->addStretch();
    dataLayout->addLayout(dataButtons);
    // Enter takes the shown page's own button: the form's "Ok", the list's "Esci".
    connect(pages_, &QStackedWidget::currentChanged, this, [ok, close](int page) {
        ok->setDefault(page == 1);
        close->setDefault(page == 0);
    });
    connect(ok, &QPushButton::clicked, this, &RecordEditor::confirmRecord);
    connect(cancel, &QPushButton::clicked, this, &RecordEditor::cancelRecord);

    pages_->addWidget(grid);
    pages_->addWidget(data);
    (new QVBoxLayout(this))->addWidget(pages_);
    finishDialog(this, table_, QSize(760, 480));
    setWindowTitle(windowTitle() + QStringLiteral(" - [") + bookFile_ + u']');
}

// Opens nothing on screen; it says whether the book has been read, after reload has reported any
// failure.
bool RecordEditor::load() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    reload();
    QApplication::restoreOverrideCursor();
    return loaded_;
}

// A book that cannot be read is reported and the window does not open; the caller gets Rejected.
int RecordEditor::exec() {
    return load() ? QDialog::exec() : QDialog::Rejected;
}

QString RecordEditor::bookPath() const {
    return directory_.database() + u'/' + bookFile_;
}

void RecordEditor::reportUnreachable(const ErrorInfo& error) {
    showMessage(this, QMessageBox::Critical, windowTitle(),
                table_.message(msg::cannotOpenBook).arg(bookPath(), errorText(table_, error)));
}

// Reads rows and captions afresh, then selects by currentId_: a positive id looks for that record,
// 0 takes the last row and a negative value the first. A failed read returns before the captions
// and the selection are touched.
void RecordEditor::reload() {
    if (const std::optional<ErrorInfo> error = records_->load(bookPath(), sql::selectListForEditor())) {
        reportUnreachable(*error);
        return;
    }
    loaded_ = true;
    const ColumnCaptions captions = readColumnCaptions(bookPath());
    records_->setColumnCaptions(captions);
    for (int i = 0; i < 10; ++i) {
        QLabel* caption = fieldCaptions_[i];
        const QString whole = columnLabel(captions, i + 1);
        // The caption is shortened to the width set in the constructor, so a long name ends in an
        // ellipsis and leaves the box its room.
        caption->setText(
            literalCaption(caption->fontMetrics().elidedText(whole, Qt::ElideRight, caption->maximumWidth())));
        caption->setToolTip(whole.size() > kCaptionCharacters ? plainToolTip(whole) : QString());
    }
    list_->setColumnHidden(kIdColumn, true);
    // Both buttons stay off until a row is current; an empty book returns just below with them
    // off.
    enableRecordButtons(false);
    const qint64 count = records_->rows();
    if (count == 0) return;
    qint64 row = -1;
    // With five rows, 0 selects row 4 and -1 selects row 0.
    if (currentId_ > 0) {
        BookConnection book;
        QueryResult before;
        // open returns true on success, but query returns the error, so a negated query is one
        // that worked.
        if (book.open(bookPath(), BookAccess::ReadOnly) && !book.query(sql::countRecordsBefore(currentId_), before) &&
            !before.rows.isEmpty()) {
            // The number of records before this one is its row: with three before it, record 12
            // should be row 3. The row is taken only if it exists and really holds id 12;
            // otherwise row stays -1 and nothing is selected here.
            const qint64 at = before.rows.first().value(0).toLongLong();
            if (at < count && records_->text(at, kIdColumn).toLongLong() == currentId_) row = at;
        }
    } else {
        row = currentId_ == 0 ? count - 1 : 0;
    }
    if (row >= 0) selectRow(row);
    list_->setFocus();
}

void RecordEditor::selectRow(qint64 row) {
    const QModelIndex index = records_->index(static_cast<int>(row), 0);
    list_->setCurrentIndex(index);
    list_->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list_->scrollTo(index);
    // Set here as well as in the currentRowChanged handler, because that signal does not come when
    // the row is already current. This also turns the 0 or -1 that reload was given into a real
    // id.
    currentId_ = records_->text(row, kIdColumn).toLongLong();
    enableRecordButtons(true);
}

void RecordEditor::enableRecordButtons(bool enabled) {
    change_->setEnabled(enabled);
    delete_->setEnabled(enabled);
}

void RecordEditor::showDataPage(Mode mode) {
    // A double click on the list comes here too, even while Modifica is disabled.
    if (mode == Mode::Change && !change_->isEnabled()) return;
    mode_ = mode;
    // The form starts empty in both modes, so a new record does not begin with the text of the one
    // edited before.
    for (QLineEdit* field : fields_) field->clear();
    if (mode == Mode::Change) {
        BookConnection book;
        if (!book.open(bookPath())) {
            // The page has not been switched yet, so the person stays on the list.
            reportUnreachable(book.openError());
            return;
        }
        QueryResult record;
        // The id under edit is kept apart from currentId_, which follows the list; confirmRecord
        // updates the record noted here.
        changedId_ = currentId_;
        if (!book.query(sql::selectRecord(currentId_), record) && !record.rows.isEmpty()) {
            for (int i = 0; i < 10; ++i) fields_[i]->setText(decodeFromStore(record.rows.first().value(i).toString()));
        }
    }
    pages_->setCurrentIndex(1);
    fields_[0]->setFocus();
}

// Each early return leaves the form open with its text, so the person can correct it and confirm
// again. Only a successful write clears the boxes and goes back to the list.
void RecordEditor::confirmRecord() {
    BookConnection book;
    if (!book.open(bookPath())) {
        reportUnreachable(book.openError());
        return;
    }
    RecordFields values;
    bool blank = true;
    for (int i = 0; i < 10; ++i) {
        // Spaces around a value are not stored, and a box holding only spaces counts as empty. If
        // all ten are empty the record is refused.
        values[i] = fields_[i]->text().trimmed();
        blank = blank && values[i].isEmpty();
    }
    if (blank) {
        showMessage(this, QMessageBox::Critical, windowTitle(), table_.message(msg::enterAtLeastOneField));
        return;
    }
    const bool adding = mode_ == Mode::New;
    if (const std::optional<ErrorInfo> error =
            book.execute(adding ? sql::insertRecord(values) : sql::updateRecord(values, QString::number(changedId_)))) {
        showMessage(this, QMessageBox::Critical, windowTitle(), errorText(table_, *error));
        return;
    }
    // This connection is done with before reload goes to the same file again.
    book.close();
    // After an insertion the last record, normally the new one, is selected.
    currentId_ = adding ? 0 : changedId_;
    mode_ = Mode::None;
    for (QLineEdit* field : fields_) field->clear();
    reload();
    pages_->setCurrentIndex(0);
    list_->setFocus();
}

// Nothing is written. currentId_ is unchanged, so reload looks for the record that was selected
// before the form opened.
void RecordEditor::cancelRecord() {
    mode_ = Mode::None;
    for (QLineEdit* field : fields_) field->clear();
    reload();
    pages_->setCurrentIndex(0);
}

void RecordEditor::deleteRecord() {
    // Any answer but Yes, closing the question included, keeps the record.
    if (showMessage(this, QMessageBox::Question, QStringLiteral("Vorendo"), table_.message(msg::confirmRecordDeletion),
                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    BookConnection book;
    if (!book.open(bookPath())) {
        reportUnreachable(book.openError());
        return;
    }
    if (const std::optional<ErrorInfo> error = book.execute(sql::deleteRecord(currentId_))) {
        showMessage(this, QMessageBox::Critical, windowTitle(), errorText(table_, *error));
        return;
    }
    book.close();
    // The deleted id would match no row; -1 makes reload select the first one, if any are left.
    currentId_ = -1;
    reload();
}

void RecordEditor::nameColumns() {
    BookConnection book;
    if (!book.open(bookPath())) {
        reportUnreachable(book.openError());
        return;
    }
    // One connection reads the names and later writes them; it is closed before reload takes the
    // new captions from the file.
    ColumnCaptionsDialog dialog(readColumnCaptions(book), table_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    if (const std::optional<ErrorInfo> error = writeColumnCaptions(book, dialog.captions())) {
        showMessage(this, QMessageBox::Critical, windowTitle(), errorText(table_, *error));
        return;
    }
    book.close();
    reload();
}

void RecordEditor::reportImportError(const QString& message) {
    QApplication::beep();
    showMessage(this, QMessageBox::Critical, windowTitle(), message);
}

// Chooses the file, shows a preview where its kind has one, and starts the import. It returns
// before any slice has run: importSlice takes over from the event loop and does the closing work.
void RecordEditor::importRecords() {
    const QString source =
        QFileDialog::getOpenFileName(this, table_.message(msg::importBookTitle),
                                     importFolder(directory_.settingsFile()), table_.message(msg::bookFileFilter));
    if (source.isEmpty()) return;
    // Saved as soon as a file is chosen, so the next import opens in this folder even if this one
    // is cancelled or refused.
    saveImportFolder(QFileInfo(source).absolutePath(), directory_.settingsFile());
    const std::optional<ImportKind> kind = importKindOf(source);
    if (!kind) {
        reportImportError(table_.message(msg::invalidFileType));
        return;
    }
    // These stay at their defaults when no preview is shown, and start and refusalText receive
    // them either way.
    ImportChoices choices;
    if (*kind == ImportKind::Text) {
        // A text that cannot be read is refused below, with its reason.
        if (const std::optional<TextPreview> preview = previewDelimitedText(source, ImportPreviewDialog::kLines + 1)) {
            ImportPreviewDialog check(source, *preview, table_, this);
            if (check.exec() != QDialog::Accepted) return;
            choices = check.choices();
        }
    } else if (*kind == ImportKind::Spreadsheet) {
        // A workbook that cannot be read is refused below, with its reason.
        SpreadsheetSource spreadsheet;
        // This open returns a failure, unlike BookConnection's: the preview is shown when there is
        // none and the workbook has at least one sheet.
        if (!spreadsheet.open(source) && !spreadsheet.sheets().isEmpty()) {
            ImportPreviewDialog check(spreadsheet, table_, this);
            if (check.exec() != QDialog::Accepted) return;
            choices = check.choices();
        }
    }
    // Held in a local until it has started: import_ being set is what keeps the window from
    // closing, so a refused import must not reach it.
    auto import = std::make_unique<BookImport>(table_);
    if (const std::optional<ImportRefusal> refusal = import->start(*kind, source, bookPath(), choices)) {
        reportImportError(refusalText(*refusal, choices, bookPath(), table_));
        return;
    }
    // Only a warning, given before the rows go in; the import goes on after it.
    if (!import->uncalculated().isEmpty()) {
        showMessage(this, QMessageBox::Warning, windowTitle(),
                    uncalculatedText(source, import->uncalculated(), table_));
    }
    // This wait cursor lasts through all the slices; importSlice restores it when the import ends.
    // A return added between the two would leave it on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The bar counts in int, so larger totals are capped: 3,000,000,000 rows show as
    // 2,147,483,647, and importSlice caps the progress the same way. A total of 0 makes Qt show a
    // busy bar.
    importProgress_->setRange(0, static_cast<int>(std::min<qint64>(import->total(), INT_MAX)));
    importProgress_->setValue(0);
    importPanel_->show();
    // Only "Interrompi" takes input while the rows go in.
    for (QWidget* control : listControls_) control->setEnabled(false);
    // An earlier stop leaves this true, which would end the new import before its first row.
    stopImport_ = false;
    import_ = std::move(import);
    // The first slice waits for the event loop, so this click is finished first.
    QTimer::singleShot(0, this, &RecordEditor::importSlice);
}

// A slice of rows at a time, between the window's own events: the window
// stays alive without an event loop of its own, and the import's time is
// not spent on repainting.
void RecordEditor::importSlice() {
    QElapsedTimer slice;
    slice.start();
    // Becomes false only when step says that no rows are left. If time or a stop ends the loop,
    // step is not called again and more stays true. The time is looked at between rows, so one
    // slow row can make a slice longer than 30 ms.
    bool more = true;
    while (!stopImport_ && slice.elapsed() < kImportSliceMilliseconds && (more = import_->step())) {
    }
    importProgress_->setValue(static_cast<int>(std::min<qint64>(import_->done(), INT_MAX)));
    // Time ran out with rows left: the timer queues the next slice, and the window handles its
    // events, a click on the stop button included, in between.
    if (more && !stopImport_) {
        QTimer::singleShot(0, this, &RecordEditor::importSlice);
        return;
    }
    const bool stopped = stopImport_;
    // Reached by a completed, a failed and a stopped import alike. The count and the error are
    // taken before import_ is reset.
    const qint64 kept = import_->finish();
    const std::optional<ErrorInfo> failure = import_->error();
    // From here done lets the window close again.
    import_.reset();
    importPanel_->hide();
    // This also enables Modifica and Elimina; reload below turns them off until a row is selected.
    for (QWidget* control : listControls_) control->setEnabled(true);
    QApplication::restoreOverrideCursor();
    // 0 makes reload select the last row, normally the last one imported.
    currentId_ = 0;
    reload();
    // What a failure or a stop kept is said; a finished import speaks through the list.
    if (failure || stopped) {
        QString message = table_.message(msg::importStopped) + u' ' + QLocale().toString(kept);
        // The message gives the number of rows kept, written in the person's locale, and the
        // reason on a second line only after a failure.
        if (failure) message += u'\n' + failure->message();
        reportImportError(message);
    }
}

// Deleting import_ needs the complete BookImport, which is included here.
RecordEditor::~RecordEditor() = default;

// accept, reject, Escape and the close button all pass through done, so this one test covers them.
void RecordEditor::done(int result) {
    // The book is being written: the window stays until the import ends or is stopped.
    if (import_) return;
    QDialog::done(result);
}

}  // namespace vorendo
