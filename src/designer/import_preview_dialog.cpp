/*
 * Previews a delimited text or a spreadsheet before it is imported, and collects the choices for
 * the import. Two constructors, one for each kind of source, delegate to a third that builds the
 * controls for both; each then fills its own and hides the other's. preview_.lines holds the first
 * lines as read, and showLines() redraws the table from them after a change of separator, sheet,
 * columns or heading. spreadsheet_ tells the two kinds apart, and choices() reads the outcome from
 * the controls.
 */
#include "import_preview_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "books/spreadsheet_source.h"
#include "dialog_frame.h"
#include "named_control.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

// Both kinds of source are cut to the width of a record in the delimited text reader.
constexpr int kBookColumns = DelimitedTextSource::kFields;

// "A", "B", … "AA": a column as spreadsheets name it.
QString columnLetters(int column) {
    // Counts in 26s without a zero digit, hence the n - 1 in each step. Column 27 starts with n =
    // 28: 27 % 26 = 1 gives B, then n = 27 / 26 = 1 gives A, so the result is "AB".
    QString letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26) letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

}  // namespace

QString encodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8WithByteOrderMark:
            return QStringLiteral("UTF-8 (BOM)");
        case TextEncoding::Utf8:
            return QStringLiteral("UTF-8");
        case TextEncoding::Windows1252:
            break;
    }
    return QStringLiteral("Windows-1252");
}

ImportPreviewDialog::ImportPreviewDialog(const LanguageTable& table, QWidget* parent) : QDialog(parent), table_(table) {
    nameDialog(this, "frmAnteprimaImporta", QStringLiteral("Importazione"));
    encodingCaption_ = named(new QLabel(QStringLiteral("Codifica:"), this), "lblCodifica");
    encoding_ = named(new QLabel(this), "lblNomeCodifica");
    QFont strong = encoding_->font();
    strong.setBold(true);
    encoding_->setFont(strong);
    separatorCaption_ = named(new QLabel(QStringLiteral("&Separatore:"), this), "lblSeparatore");
    separators_ = named(new QComboBox(this), "cmbSeparatore");
    separatorCaption_->setBuddy(separators_);
    sheetCaption_ = named(new QLabel(QStringLiteral("&Foglio:"), this), "lblFoglio");
    sheets_ = named(new QComboBox(this), "cmbFoglio");
    sheetCaption_->setBuddy(sheets_);
    columnsCaption_ = named(new QLabel(QStringLiteral("C&olonne da importare:"), this), "lblColonne");
    columns_ = named(new QListWidget(this), "lstColonne");
    columnsCaption_->setBuddy(columns_);
    firstLineNames_ =
        named(new QCheckBox(QStringLiteral("&La prima riga contiene i nomi delle colonne"), this), "chkIntestazione");
    replace_ = named(new QCheckBox(QStringLiteral("Sostituisci i &record"), this), "chkSostituisci");
    // Fields or columns the book has no room for are said before anything is written.
    leftOut_ = named(new QLabel(this), "lblCampiEsclusi");
    lines_ = named(new QTableWidget(this), "grdAnteprima");
    lines_->setAccessibleName(QStringLiteral("Anteprima"));
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lines_->setSelectionMode(QAbstractItemView::NoSelection);
    lines_->setMinimumSize(640, 240);
    // Ticking the box moves the first line out of the records and into the headers, so the table
    // is drawn again.
    connect(firstLineNames_, &QCheckBox::toggled, this, &ImportPreviewDialog::showLines);

    // One layout for both kinds of source; each hides the controls of the other.
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(encodingCaption_);
    sourceRow->addWidget(encoding_);
    sourceRow->addSpacing(24);
    sourceRow->addWidget(separatorCaption_);
    sourceRow->addWidget(separators_);
    sourceRow->addWidget(sheetCaption_);
    sourceRow->addWidget(sheets_, 1);
    sourceRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sourceRow);
    layout->addWidget(columnsCaption_);
    layout->addWidget(columns_);
    layout->addWidget(firstLineNames_);
    layout->addWidget(replace_);
    layout->addWidget(leftOut_);
    layout->addWidget(lines_, 1);
    layout->addWidget(confirmButtons(this, QStringLiteral("&Importa")));
}

ImportPreviewDialog::ImportPreviewDialog(const QString& path, const TextPreview& preview, const LanguageTable& table,
                                         QWidget* parent)
    : ImportPreviewDialog(table, parent) {
    path_ = path;
    preview_ = preview;
    encoding_->setText(encodingName(preview.survey.encoding));
    separators_->addItem(QStringLiteral(";"), QVariant::fromValue(static_cast<int>(Separator::Semicolon)));
    separators_->addItem(QStringLiteral(","), QVariant::fromValue(static_cast<int>(Separator::Comma)));
    separators_->addItem(QStringLiteral("Tab"), QVariant::fromValue(static_cast<int>(Separator::Tab)));
    // Selected before the signal is connected, since the preview passed in is already split by
    // this separator.
    separators_->setCurrentIndex(separators_->findData(static_cast<int>(preview.separator)));
    connect(separators_, &QComboBox::currentIndexChanged, this, &ImportPreviewDialog::splitAgain);
    for (QWidget* unused : std::initializer_list<QWidget*>{sheetCaption_, sheets_, columnsCaption_, columns_}) {
        unused->hide();
    }
    // The size is taken after the other source's controls are hidden, so they claim no room.
    finishDialog(this, table, sizeHint());
    showLines();
}

ImportPreviewDialog::ImportPreviewDialog(const SpreadsheetSource& spreadsheet, const LanguageTable& table,
                                         QWidget* parent)
    : ImportPreviewDialog(table, parent) {
    // Only the address is kept: the spreadsheet must outlive the dialog, which reads rows from it
    // on each change of sheet.
    spreadsheet_ = &spreadsheet;
    sheets_->addItems(spreadsheet.sheets());
    // In columns side by side, so that a sheet's columns show at once.
    columns_->setFlow(QListView::TopToBottom);
    columns_->setWrapping(true);
    columns_->setResizeMode(QListView::Adjust);
    columns_->setMaximumHeight(120);
    for (QWidget* unused :
         std::initializer_list<QWidget*>{encodingCaption_, encoding_, separatorCaption_, separators_}) {
        unused->hide();
    }
    connect(sheets_, &QComboBox::currentIndexChanged, this, &ImportPreviewDialog::showSheet);
    connect(columns_, &QListWidget::itemChanged, this, &ImportPreviewDialog::keepTenColumns);

    // The first sheet was selected before the signal was connected, so it is shown by a direct
    // call.
    showSheet();
    finishDialog(this, table, sizeHint());
}

// Sheets are numbered from 1 and passed as text, the first as "1", while columns are positions
// from 0. For a text, the separator comes from the preview on show and not from the list, which
// may name one that could not be read.
ImportChoices ImportPreviewDialog::choices() const {
    ImportChoices choices;
    choices.firstLine = firstLineNames_->isChecked() ? FirstLine::ColumnNames : FirstLine::Record;
    choices.records = replace_->isChecked() ? ImportedRecords::Replacing : ImportedRecords::Appended;
    if (spreadsheet_) {
        choices.sheet = QString::number(sheets_->currentIndex() + 1);
        choices.columns = chosenColumns();
    } else {
        choices.separator = preview_.separator;
    }
    return choices;
}

void ImportPreviewDialog::splitAgain() {
    const auto chosen = static_cast<Separator>(separators_->currentData().toInt());
    // Reads one line more than kLines, because the first may turn out to be column names. If the
    // file can no longer be read, the former preview stays.
    if (const std::optional<TextPreview> again = previewDelimitedText(path_, kLines + 1, chosen)) preview_ = *again;
    showLines();
}

void ImportPreviewDialog::showSheet() {
    const int sheet = sheets_->currentIndex();
    preview_.lines.clear();
    // The <= takes kLines + 1 rows, matching what splitAgain() reads; a shorter sheet ends the
    // loop earlier.
    for (qint64 r = 0; r <= kLines && r < spreadsheet_->rowCount(sheet); ++r) {
        preview_.lines << spreadsheet_->row(sheet, r);
    }
    // Setting each check state would otherwise call keepTenColumns() and redraw the table while
    // the list is half filled.
    const QSignalBlocker quiet(columns_);
    columns_->clear();
    const int count = spreadsheet_->columnCount(sheet);
    const QStringList heading = preview_.lines.value(0);
    for (int c = 0; c < count; ++c) {
        QString name = columnLetters(c);
        // A column B whose first row holds Nome is listed as "B  Nome"; an empty heading leaves
        // the letters alone.
        if (!heading.value(c).trimmed().isEmpty()) name += QStringLiteral("  ") + heading[c].trimmed();
        auto* item = new QListWidgetItem(name, columns_);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // The first ten start ticked, so a sheet of ten columns or fewer is taken whole. Its list
        // is hidden but still supplies chosenColumns().
        item->setCheckState(c < kBookColumns ? Qt::Checked : Qt::Unchecked);
    }
    // The columns are chosen only where the sheet is wider than the book.
    const bool wide = count > kBookColumns;
    columnsCaption_->setVisible(wide);
    columns_->setVisible(wide);
    showLines();
}

QList<int> ImportPreviewDialog::chosenColumns() const {
    QList<int> chosen;
    for (int c = 0; c < columns_->count(); ++c) {
        if (columns_->item(c)->checkState() == Qt::Checked) chosen << c;
    }
    return chosen;
}

// Ticking an eleventh column is undone on that same column, and the ten chosen before stay.
// Signals are blocked meanwhile, as the undoing would call this method again.
void ImportPreviewDialog::keepTenColumns(QListWidgetItem* changed) {
    if (chosenColumns().size() > kBookColumns) {
        const QSignalBlocker quiet(columns_);
        changed->setCheckState(Qt::Unchecked);
    }
    showLines();
}

void ImportPreviewDialog::showLines() {
    // Works on a copy, so preview_.lines keeps all the columns and another choice can be cut from
    // them without reading the source again.
    QList<QStringList> lines = preview_.lines;
    QString leftOut;
    if (spreadsheet_) {
        // The chosen columns, in the book's order.
        const QList<int> chosen = chosenColumns();
        for (QStringList& line : lines) {
            QStringList kept;
            // value() gives an empty text where a row is too short, which keeps later columns in
            // place: with columns 0 and 2 chosen, the row a, b becomes a and a blank.
            for (const int c : chosen) kept << line.value(c);
            line = kept;
        }
        // A sheet of 13 columns with 10 chosen reports 3 left out.
        const int unchosen = spreadsheet_->columnCount(sheets_->currentIndex()) - int(chosen.size());
        if (unchosen > 0) leftOut = table_.message(msg::columnsLeftOut).arg(unchosen);
    } else if (const qint64 beyond = preview_.survey.fieldsBeyondTheTenth; beyond > 0) {
        leftOut = table_.message(msg::fieldsLeftOut).arg(beyond).arg(preview_.survey.linesBeyondTenFields);
    }
    leftOut_->setVisible(!leftOut.isEmpty());
    leftOut_->setText(leftOut);
    const bool named = firstLineNames_->isChecked();
    QStringList headers;
    for (int c = 1; c <= kBookColumns; ++c) {
        // Padded to two digits: Campo01 up to Campo10.
        QString column = QStringLiteral("Campo%1").arg(c, 2, 10, QChar(u'0'));
        // The names a first line gives are shown beside the columns they fill.
        if (named && !lines.isEmpty() && c <= lines.first().size()) {
            const QString name = lines.first()[c - 1].trimmed();
            if (!name.isEmpty()) column += QStringLiteral("\n") + name;
        }
        headers << column;
    }
    const QList<QStringList> stored = named ? lines.mid(1) : lines;
    // clear() also removes the headers, and labels are applied only to columns that exist, so the
    // column count is set before the labels.
    lines_->clear();
    lines_->setColumnCount(kBookColumns);
    lines_->setHorizontalHeaderLabels(headers);
    lines_->setRowCount(static_cast<int>(stored.size()));
    for (int r = 0; r < stored.size(); ++r) {
        // Short lines leave their last cells empty, and fields past the book's last column are not
        // shown.
        for (int c = 0; c < stored[r].size() && c < kBookColumns; ++c) {
            lines_->setItem(r, c, new QTableWidgetItem(stored[r][c]));
        }
    }
    lines_->resizeColumnsToContents();
}

}  // namespace vorendo
