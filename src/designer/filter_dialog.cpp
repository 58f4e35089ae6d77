/*
 * Narrows and sorts the records of an address book, showing the resulting selection as the
 * conditions change. The dialog works on its own copies of the document's ten filters and ten
 * orders; the control handlers write to them, then refresh() builds one statement from both and
 * loads the records it selects. exec() runs load() before the window opens, and while load() or
 * listValues() fills controls, filling_ stops the handlers from storing and querying. Callers read
 * the filters, orders and statement after accept() has let the dialog close.
 */
#include "filter_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>

#include "book_rows_model.h"
#include "books/address_book.h"
#include "books/book_statements.h"
#include "books/column_captions.h"
#include "books/column_values.h"
#include "dialog_frame.h"
#include "message_box.h"
#include "named_control.h"
#include "settings/error_text.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace vorendo {

namespace {

template <typename T>
T* member(T* control, const char* name, int index) {
    // The ten rows pass the same control name, so the index property, counted from 1, tells them
    // apart.
    named(control, name)->setProperty("index", index);
    return control;
}

// A bound's box that reads its list when it is first opened: the lists of a
// large book take longer to read than the dialog may take to open.
class ValueBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Runs at every opening; listValues() itself returns early once its column has been read.
    std::function<void()> beforePopup;

    // The callback comes before the base call, so that the popup opens with the values just read.
    void showPopup() override {
        if (beforePopup) beforePopup();
        QComboBox::showPopup();
    }
};

}  // namespace

// Only builds the controls; nothing is read from the book until load(). The filters and orders are
// copied, but table_ is a reference, so the language table must outlive the dialog.
FilterDialog::FilterDialog(const QString& bookPath, const LabelDocument& document, const LanguageTable& table,
                           QWidget* parent)
    : QDialog(parent), bookPath_(bookPath), table_(table), filters_(document.filters), orders_(document.orders) {
    nameDialog(this, "frmFiltro", QStringLiteral("Filtro"));

    auto* rows = named(new QGroupBox(QStringLiteral(" Filtro "), this), "fmeFiltro");
    auto* rowGrid = new QGridLayout(rows);
    rowGrid->addWidget(named(new QLabel(QStringLiteral("Da valore"), rows), "lblDaValore"), 0, 2);
    rowGrid->addWidget(named(new QLabel(QStringLiteral("A valore"), rows), "lblAValore"), 0, 3);
    auto* sorting = named(new QGroupBox(QStringLiteral(" Ordinamento "), this), "fmeOrdinamento");
    auto* sortColumn = new QVBoxLayout(sorting);
    for (int i = 0; i < 10; ++i) {
        ticks_[i] = member(new QCheckBox(fieldColumnName(i + 1), rows), "chkField", i + 1);
        kinds_[i] = member(new QComboBox(rows), "cmbTipo", i + 1);
        // Range comes first and so is the box's initial entry. The kind travels as item data,
        // which keeps the code independent of the entries' order and language.
        for (const auto& [kind, text] :
             {std::pair{FilterKind::Range, msg::filterRange}, std::pair{FilterKind::OneOf, msg::filterOneOf},
              std::pair{FilterKind::BeginsWith, msg::filterBeginsWith}}) {
            kinds_[i]->addItem(table.message(text), static_cast<int>(kind));
        }
        // showKind() runs even while filling, since the second box must follow the kind whoever
        // sets it. An unticked row is stored, but the query runs again only for a ticked one.
        connect(kinds_[i], &QComboBox::currentIndexChanged, this, [this, i] {
            showKind(i);
            if (filling_) return;
            storeRow(i);
            if (ticks_[i]->isChecked()) refresh();
        });
        auto* from = member(new ValueBox(rows), "cmbValueDA", i + 1);
        auto* to = member(new ValueBox(rows), "cmbValueA", i + 1);
        // Both boxes share one callback because they share one list: opening either fills it for
        // both.
        from->beforePopup = to->beforePopup = [this, i] { listValues(i); };
        for (ValueBox* box : {from, to}) {
            if (auto* view = qobject_cast<QListView*>(box->view())) view->setUniformItemSizes(true);
        }
        from->setAccessibleName(QStringLiteral("Da valore"));
        to->setAccessibleName(QStringLiteral("A valore"));
        from_[i] = from;
        to_[i] = to;
        for (QComboBox* bound : {from_[i], to_[i]}) {
            // load() uses lineEdit(), which is null for a box that is not editable.
            bound->setEditable(true);
            // A column of thousands of values must not be measured item by item.
            bound->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            bound->setMinimumContentsLength(14);
            // Without this, pressing Enter would add the typed text to the list, which is meant to
            // hold the column's own values.
            bound->setInsertPolicy(QComboBox::NoInsert);
            connect(bound, &QComboBox::currentTextChanged, this, [this, i] {
                if (filling_) return;
                storeRow(i);
                if (ticks_[i]->isChecked()) refresh();
            });
        }
        // clicked, unlike toggled, is not emitted by setChecked(). The query runs whether the tick
        // was set or removed, as both change the selection.
        connect(ticks_[i], &QCheckBox::clicked, this, [this, i] {
            if (filling_) return;
            storeRow(i);
            refresh();
        });
        rowGrid->addWidget(ticks_[i], i + 1, 0);
        rowGrid->addWidget(kinds_[i], i + 1, 1);
        rowGrid->addWidget(from_[i], i + 1, 2);
        rowGrid->addWidget(to_[i], i + 1, 3);
        sorts_[i] = member(new QComboBox(sorting), "cmbOrdinamento", i + 1);
        // Each key by its column's caption; the label stores the column's name.
        sorts_[i]->addItem(QString(), QString());
        for (int column = 1; column <= 10; ++column) {
            sorts_[i]->addItem(fieldColumnName(column), fieldColumnName(column));
        }
        connect(sorts_[i], &QComboBox::currentIndexChanged, this, [this, i] {
            if (filling_) return;
            orders_[i].fieldName = sorts_[i]->currentData().toString();
            orders_[i].lineEnd = kLineEnd;
            refresh();
        });
        sortColumn->addWidget(sorts_[i]);
    }
    sortColumn->addStretch();

    auto* preview = named(new QGroupBox(QStringLiteral("Anteprima selezione"), this), "fmeAnteprima");
    list_ = named(new QTableView(preview), "lstFiltro");
    list_->setAccessibleName(QStringLiteral("Record selezionati"));
    records_ = new BookRowsModel([](const QString& stored) { return stored; }, this);
    list_->setModel(records_);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 6);
    (new QVBoxLayout(preview))->addWidget(list_);
    count_ = named(new QLabel(preview), "lblSelezioneRecord");
    auto* buttons = new QDialogButtonBox(this);
    addButton(buttons, QStringLiteral("&Ok"), "cmdOk", QDialogButtonBox::AcceptRole)->setDefault(true);
    addButton(buttons, QStringLiteral("&Annulla"), "cmdAnnulla", QDialogButtonBox::RejectRole);
    // accept() is virtual, so this connection reaches FilterDialog::accept() and its check for an
    // empty selection.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(rows, 0, 0);
    layout->addWidget(sorting, 0, 1);
    layout->addWidget(preview, 1, 0, 1, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(count_, 1);
    bottom->addWidget(buttons);
    layout->addLayout(bottom, 2, 0, 1, 2);
    layout->setRowStretch(1, 1);
    finishDialog(this, table_, QSize(900, 680));
}

// Both arguments go in one arg() call, so a path that happens to contain "%2" is not filled in
// with the error text.
void FilterDialog::reportUnreachable(const ErrorInfo& error) {
    showMessage(this, QMessageBox::Critical, windowTitle(),
                table_.message(msg::cannotOpenBook).arg(bookPath_, errorText(table_, error)));
}

// A ticked row shows its stored kind and bounds; an unticked one shows Range with the bounds found
// in the book. Only the controls change here: filters_ and orders_ stay as the document gave them.
bool FilterDialog::load() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    filling_ = true;
    const std::variant<ColumnBounds, ErrorInfo> read = columnBounds(bookPath_);
    const ColumnBounds* bounds = std::get_if<ColumnBounds>(&read);
    if (bounds) {
        showCaptions(readColumnCaptions(bookPath_));
        for (int i = 0; i < 10; ++i) {
            // One list serves both bounds of the column; it is read when first opened.
            auto* values = new QStringListModel(this);
            // Sharing the model lets one read serve both boxes. It has to be set before the edit
            // texts below, since changing a box's model can change its text.
            for (QComboBox* bound : {from_[i], to_[i]}) bound->setModel(values);
            const bool ticked = filters_[i].enabled != 0;
            ticks_[i]->setChecked(ticked);
            kinds_[i]->setCurrentIndex(
                kinds_[i]->findData(static_cast<int>(ticked ? filters_[i].kind() : FilterKind::Range)));
            // Called directly because setCurrentIndex() emits nothing when the index stays the
            // same, as it does for a row already on Range.
            showKind(i);
            // A column without bounds has no value here, and its boxes are left empty.
            const std::optional<std::pair<QString, QString>>& range = (*bounds)[i];
            from_[i]->setEditText(ticked ? filters_[i].fromValue : range ? range->first : QString());
            to_[i]->setEditText(ticked ? filters_[i].toValue : range ? range->second : QString());
            // Stored bounds keep their blank padding; their text is what shows.
            for (QComboBox* bound : {from_[i], to_[i]}) bound->lineEdit()->setCursorPosition(0);
            // findData() gives -1 for a name that is not among the columns; qMax turns that into
            // 0, the blank entry, meaning no sort key.
            const int sort = sorts_[i]->findData(orders_[i].fieldName.trimmed());
            sorts_[i]->setCurrentIndex(qMax(0, sort));
        }
        BookConnection book;
        QueryResult all;
        // The total is counted once here and not in refresh(). If the count fails, allRecords_
        // keeps its value and the dialog still opens.
        if (book.open(bookPath_, BookAccess::ReadOnly) && !book.query(sql::countAll(), all) && !all.rows.isEmpty()) {
            allRecords_ = all.rows.first().value(0).toLongLong();
        }
    }
    // Both are undone before the error message or refresh(), so that the message does not appear
    // under a wait cursor and later edits are stored.
    filling_ = false;
    QApplication::restoreOverrideCursor();
    if (!bounds) {
        reportUnreachable(std::get<ErrorInfo>(read));
        return false;
    }
    refresh();
    return true;
}

void FilterDialog::listValues(int i) {
    auto* values = qobject_cast<QStringListModel*>(from_[i]->model());
    if (listed_[i] || !values) return;
    listed_[i] = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Both texts are saved first, because replacing the shared list resets the two boxes and
    // clears what they show.
    const QString from = from_[i]->currentText();
    const QString to = to_[i]->currentText();
    filling_ = true;
    values->setStringList(distinctColumnValues(bookPath_, i + 1));
    // The boxes keep what they showed, on its entry when the list has it.
    for (const auto& [box, text] : {std::pair{from_[i], from}, std::pair{to_[i], to}}) {
        // A text missing from the list gives index -1, which empties the box; setEditText() then
        // puts the text back.
        box->setCurrentIndex(box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
        box->setEditText(text);
    }
    filling_ = false;
    QApplication::restoreOverrideCursor();
}

// Changes only what is shown: the sort entries keep the column names as their data. Entry 0 is the
// blank one, so captions start at 1. A check box takes "&" as a shortcut mark, hence
// literalCaption() for the ticks alone.
void FilterDialog::showCaptions(const ColumnCaptions& captions) {
    for (int i = 0; i < 10; ++i) {
        ticks_[i]->setText(literalCaption(columnLabel(captions, i + 1)));
        for (int column = 1; column <= 10; ++column) sorts_[i]->setItemText(column, columnLabel(captions, column));
    }
    records_->setColumnCaptions(captions);
}

// When load() fails, it has already told the person why, and the caller gets the same result as
// from a cancel.
int FilterDialog::exec() {
    return load() ? QDialog::exec() : QDialog::Rejected;
}

void FilterDialog::showKind(int i) {
    to_[i]->setEnabled(static_cast<FilterKind>(kinds_[i]->currentData().toInt()) == FilterKind::Range);
}

// enabled goes to 0 first and setKind() is called only for a ticked row, so the kind of an
// unticked row is not kept, though its texts are.
void FilterDialog::storeRow(int i) {
    FieldFilter& filter = filters_[i];
    filter.fieldName = fieldColumnName(i + 1);
    filter.enabled = 0;
    if (ticks_[i]->isChecked()) filter.setKind(static_cast<FilterKind>(kinds_[i]->currentData().toInt()));
    filter.fromValue = from_[i]->currentText();
    filter.toValue = to_[i]->currentText();
    filter.lineEnd = kLineEnd;
}

// Must follow storeRow() or a change to orders_, since it reads the stored entries and not the
// controls.
void FilterDialog::refresh() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString statement = sql::selection(filters_, orders_);
    if (const std::optional<ErrorInfo> error = records_->load(bookPath_, statement)) {
        QApplication::restoreOverrideCursor();
        reportUnreachable(*error);
        return;
    }
    // Set only after the records have loaded, so that after an error the statement still belongs
    // to the last successful selection.
    statement_ = statement;
    const QLocale locale;
    count_->setText(table_.message(msg::recordsSelected) + QStringLiteral(" : ") + locale.toString(records_->rows()) +
                    QStringLiteral(" / ") + locale.toString(allRecords_));
    QApplication::restoreOverrideCursor();
}

void FilterDialog::accept() {
    // An empty selection keeps the dialog open, so a confirmed statement selected at least one
    // record when it last ran.
    if (records_->rows() == 0) {
        QApplication::beep();
        showMessage(this, QMessageBox::Critical, windowTitle(), table_.message(msg::noRecordSelected));
        return;
    }
    // Rows the person never touched are stored here too: load() showed the book's bounds in them
    // without writing them to filters_.
    for (int i = 0; i < 10; ++i) {
        storeRow(i);
        orders_[i].fieldName = sorts_[i]->currentData().toString();
        orders_[i].lineEnd = kLineEnd;
    }
    QDialog::accept();
}

}  // namespace vorendo
