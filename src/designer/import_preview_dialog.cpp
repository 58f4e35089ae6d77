/*
 * Shows the first lines of a text or spreadsheet as they would fall into the book's columns, and
 * collects the choices for importing them. Both kinds of source share one layout and one preview_,
 * which the text constructor receives and showSheet() fills from the sheet. A new separator or
 * sheet passes through suggestHeading() and then showLines(), which rebuilds the table and ends in
 * showHeading(); a click on a row or on the heading box needs only showHeading(). Signals are
 * blocked wherever code changes a control whose handler would start this again. choices() turns
 * the final state into import settings.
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

#include "books/heading_row.h"
#include "books/spreadsheet_source.h"
#include "dialog_frame.h"
#include "named_control.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

// The preview's width is tied to the number of fields the text source has, and spreadsheets are
// held to it as well.
constexpr int kBookColumns = DelimitedTextSource::kFields;

// "A", "B", … "AA": a column as spreadsheets name it.
QString columnLetters(int column) {
    QString letters;
    // Letters run from 1 to 26 with no zero, hence the n - 1. Column 0 gives "A"; column 27 starts
    // at n = 28, puts down "B", goes on with n = 1 and puts "A" before it: "AB".
    for (int n = column + 1; n > 0; n = (n - 1) / 26) letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

}  // namespace

// The switch has no default, so a compiler can warn when an encoding is added without a name.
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

// Builds the controls of both sources; the public constructors delegate here, then fill their own
// and hide the rest. The separator, sheet and column signals are connected there, after the boxes
// have been filled.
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
        named(new QCheckBox(QStringLiteral("&La riga d'intestazione contiene i nomi delle colonne"), this),
              "chkIntestazione");
    headingSaid_ = named(new QLabel(this), "lblRigaIntestazione");
    replace_ = named(new QCheckBox(QStringLiteral("Sostituisci i &record"), this), "chkSostituisci");
    // Fields or columns the book has no room for are said before anything is written.
    leftOut_ = named(new QLabel(this), "lblCampiEsclusi");
    lines_ = named(new QTableWidget(this), "grdAnteprima");
    lines_->setAccessibleName(QStringLiteral("Anteprima"));
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The row selected is the heading: a click or the arrow keys choose it.
    lines_->setSelectionMode(QAbstractItemView::SingleSelection);
    lines_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table rather than walking its cells onto another heading.
    lines_->setTabKeyNavigation(false);
    lines_->setMinimumSize(640, 240);
    // Both handlers end in showHeading(), which selects rows itself, so it must do that with the
    // table's signals blocked.
    connect(firstLineNames_, &QCheckBox::toggled, this, &ImportPreviewDialog::showHeading);
    connect(lines_, &QTableWidget::itemSelectionChanged, this, &ImportPreviewDialog::takeClickedHeading);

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
    layout->addWidget(headingSaid_);
    layout->addWidget(replace_);
    layout->addWidget(leftOut_);
    layout->addWidget(lines_, 1);
    layout->addWidget(confirmButtons(this, QStringLiteral("&Importa")));
}

// The path is kept because a change of separator reads the file again.
ImportPreviewDialog::ImportPreviewDialog(const QString& path, const TextPreview& preview, const LanguageTable& table,
                                         QWidget* parent)
    : ImportPreviewDialog(table, parent) {
    path_ = path;
    preview_ = preview;
    encoding_->setText(encodingName(preview.survey.encoding));
    separators_->addItem(QStringLiteral(";"), QVariant::fromValue(static_cast<int>(Separator::Semicolon)));
    separators_->addItem(QStringLiteral(","), QVariant::fromValue(static_cast<int>(Separator::Comma)));
    separators_->addItem(QStringLiteral("Tab"), QVariant::fromValue(static_cast<int>(Separator::Tab)));
    // Selected before the connection below, so that opening the dialog does not split the text a
    // second time.
    separators_->setCurrentIndex(separators_->findData(static_cast<int>(preview.separator)));
    connect(separators_, &QComboBox::currentIndexChanged, this, &ImportPreviewDialog::splitAgain);
    for (QWidget* unused : std::initializer_list<QWidget*>{sheetCaption_, sheets_, columnsCaption_, columns_}) {
        unused->hide();
    }
    finishDialog(this, table, sizeHint());
    suggestHeading();
    showLines();
}

// Only the address of the spreadsheet is kept, and showSheet() reads from it whenever the sheet
// changes, so it must outlive the dialog.
ImportPreviewDialog::ImportPreviewDialog(const SpreadsheetSource& spreadsheet, const LanguageTable& table,
                                         QWidget* parent)
    : ImportPreviewDialog(table, parent) {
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

    // The sheets were added before the signal was connected, so the first one has to be shown by a
    // direct call.
    showSheet();
    finishDialog(this, table, sizeHint());
}

ImportChoices ImportPreviewDialog::choices() const {
    ImportChoices choices;
    choices.firstLine = firstLineNames_->isChecked() ? FirstLine::ColumnNames : FirstLine::Record;
    // headingRow_ counts from 0 and the choice from 1: a heading on the third line is 2 here and 3
    // there. Without a heading the field keeps its default.
    if (firstLineNames_->isChecked()) choices.headingRow = headingRow_ + 1;
    choices.records = replace_->isChecked() ? ImportedRecords::Replacing : ImportedRecords::Appended;
    if (spreadsheet_) {
        // The sheet is passed as its position from 1, written as text: the first sheet is "1",
        // whatever its name.
        choices.sheet = QString::number(sheets_->currentIndex() + 1);
        choices.columns = chosenColumns();
    } else {
        // Taken from the preview and not from the box, so the import uses the separator that the
        // lines shown were split at.
        choices.separator = preview_.separator;
    }
    return choices;
}

void ImportPreviewDialog::splitAgain() {
    const auto chosen = static_cast<Separator>(separators_->currentData().toInt());
    // Asks for kLines + 1 lines, 9 in all, which leaves 8 records below a heading on the first. If
    // the file cannot be read again, the earlier preview stays.
    if (const std::optional<TextPreview> again = previewDelimitedText(path_, kLines + 1, chosen)) preview_ = *again;
    suggestHeading();
    showLines();
}

void ImportPreviewDialog::showSheet() {
    const int sheet = sheets_->currentIndex();
    preview_.lines.clear();
    // The <= reads up to 9 rows, as many as for a text; a shorter sheet stops at its last row.
    for (qint64 r = 0; r <= kLines && r < spreadsheet_->rowCount(sheet); ++r) {
        preview_.lines << spreadsheet_->row(sheet, r);
    }
    suggestHeading();
    // Otherwise each check state set below would call keepTenColumns() and redraw the lines. The
    // block lasts through showLines(), as the blockers nested there restore the state they found.
    const QSignalBlocker quiet(columns_);
    columns_->clear();
    const int count = spreadsheet_->columnCount(sheet);
    for (int c = 0; c < count; ++c) {
        auto* item = new QListWidgetItem(columns_);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(c < kBookColumns ? Qt::Checked : Qt::Unchecked);
    }
    // The columns are chosen only where the sheet is wider than the book.
    const bool wide = count > kBookColumns;
    // A sheet of ten columns or fewer hides the list but still fills it, because chosenColumns()
    // reads the ticks from it.
    columnsCaption_->setVisible(wide);
    columns_->setVisible(wide);
    showLines();
}

// The result ascends, and a position in it is the book column filled: with A, C and D ticked it is
// 0, 2, 3, so C goes into the second column. For a text the list is empty.
QList<int> ImportPreviewDialog::chosenColumns() const {
    QList<int> chosen;
    for (int c = 0; c < columns_->count(); ++c) {
        if (columns_->item(c)->checkState() == Qt::Checked) chosen << c;
    }
    return chosen;
}

// With ten ticked, an eleventh tick is taken back at once; the person has to clear another first.
// The block keeps that correction from calling this method again.
void ImportPreviewDialog::keepTenColumns(QListWidgetItem* changed) {
    if (chosenColumns().size() > kBookColumns) {
        const QSignalBlocker quiet(columns_);
        changed->setCheckState(Qt::Unchecked);
    }
    showLines();
}

// Works on a copy of the lines, so preview_ keeps all of the sheet's columns for the next change
// of choice.
void ImportPreviewDialog::showLines() {
    QList<QStringList> lines = preview_.lines;
    QString leftOut;
    if (spreadsheet_) {
        // The chosen columns, in the book's order.
        const QList<int> chosen = chosenColumns();
        for (QStringList& line : lines) {
            QStringList kept;
            // value() gives an empty string where a row is shorter than the sheet, so later cells
            // do not slide to the left.
            for (const int c : chosen) kept << line.value(c);
            line = kept;
        }
        // A sheet of 13 columns with 10 chosen reports 3 left out; the number grows as more are
        // cleared.
        const int unchosen = spreadsheet_->columnCount(sheets_->currentIndex()) - int(chosen.size());
        if (unchosen > 0) leftOut = table_.message(msg::columnsLeftOut).arg(unchosen);
    } else if (const qint64 beyond = preview_.survey.fieldsBeyondTheTenth; beyond > 0) {
        leftOut = table_.message(msg::fieldsLeftOut).arg(beyond).arg(preview_.survey.linesBeyondTenFields);
    }
    leftOut_->setVisible(!leftOut.isEmpty());
    leftOut_->setText(leftOut);
    const QSignalBlocker quiet(lines_);
    // clear() also removes the header labels and the selection; showHeading() at the end sets them
    // again.
    lines_->clear();
    lines_->setColumnCount(kBookColumns);
    lines_->setRowCount(static_cast<int>(lines.size()));
    for (int r = 0; r < lines.size(); ++r) {
        // A text line may have more fields than the book, and those are not shown. A shorter line
        // leaves cells without an item.
        for (int c = 0; c < lines[r].size() && c < kBookColumns; ++c) {
            lines_->setItem(r, c, new QTableWidgetItem(lines[r][c]));
        }
    }
    showHeading();
}

// Each caller runs showLines() afterwards, so the box can change here without its signal.
void ImportPreviewDialog::suggestHeading() {
    const std::optional<qsizetype> suggested = suggestedHeadingRow(preview_.lines);
    // With no suggestion the first line stands ready, to be taken if the person ticks the box.
    headingRow_ = suggested.value_or(0);
    const QSignalBlocker quiet(firstLineNames_);
    firstLineNames_->setChecked(suggested.has_value());
}

void ImportPreviewDialog::takeClickedHeading() {
    const QModelIndexList rows = lines_->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        // A click never takes the heading away; only the box does.
        showHeading();
        return;
    }
    // Rows of the table and of preview_.lines match one to one, so the row number serves as an
    // index into both.
    headingRow_ = rows.first().row();
    const QSignalBlocker quiet(firstLineNames_);
    firstLineNames_->setChecked(true);
    showHeading();
}

// Brings the header labels, row styles, selection, message and column list into line with
// headingRow_ and the heading box. It can be run repeatedly, since it sets each of them afresh.
void ImportPreviewDialog::showHeading() {
    // This local hides the helper named() for the rest of the method.
    const bool named = firstLineNames_->isChecked();
    const QStringList heading = preview_.lines.value(headingRow_);
    const QList<int> chosen = chosenColumns();
    QStringList headers;
    for (int c = 0; c < kBookColumns; ++c) {
        // Pads the number to two digits: "Campo01" up to "Campo10".
        QString column = QStringLiteral("Campo%1").arg(c + 1, 2, 10, QChar(u'0'));
        // The names a heading gives are shown over the columns they fill.
        const int source = spreadsheet_ ? chosen.value(c, -1) : c;
        // Where fewer than ten columns are chosen the source is -1, for which value() gives an
        // empty string, so the label stays a plain number.
        const QString name = heading.value(source).trimmed();
        if (named && !name.isEmpty()) column += QStringLiteral("\n") + name;
        headers << column;
    }
    lines_->setHorizontalHeaderLabels(headers);
    const QColor skipped = palette().color(QPalette::Disabled, QPalette::Text);
    for (int r = 0; r < lines_->rowCount(); ++r) {
        for (int c = 0; c < lines_->columnCount(); ++c) {
            QTableWidgetItem* item = lines_->item(r, c);
            if (!item) continue;
            QFont font = lines_->font();
            font.setBold(named && r == headingRow_);
            item->setFont(font);
            // Rows above the heading are greyed because they are not imported. An empty QVariant
            // takes the grey away again when the heading moves up or is dropped.
            item->setData(Qt::ForegroundRole, named && r < headingRow_ ? QVariant(skipped) : QVariant());
        }
    }
    {
        // Unblocked, these selection changes would call takeClickedHeading(), which calls this
        // method. With no heading nothing stays selected, so a click on any row, even the last
        // heading, counts as a change.
        const QSignalBlocker quiet(lines_);
        lines_->clearSelection();
        if (named) lines_->selectRow(int(headingRow_));
    }
    headingSaid_->setVisible(named);
    headingSaid_->setText(
        named ? table_.message(headingRow_ > 0 ? msg::headingBelowRows : msg::headingOnRow).arg(headingRow_ + 1)
              : QString());
    if (spreadsheet_) {
        // setText() emits itemChanged, which would lead through keepTenColumns() and showLines()
        // back here.
        const QSignalBlocker quiet(columns_);
        for (int c = 0; c < columns_->count(); ++c) {
            QString name = columnLetters(c);
            // The check with value() comes first because the heading can have fewer cells than the
            // sheet has columns, where heading[c] would be out of range.
            if (!heading.value(c).trimmed().isEmpty()) name += QStringLiteral("  ") + heading[c].trimmed();
            columns_->item(c)->setText(name);
        }
    }
    // Comes last, since the widths depend on the header labels and on the bold heading row.
    lines_->resizeColumnsToContents();
}

}  // namespace vorendo
