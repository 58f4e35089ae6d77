/*
 * Joins the book chooser, the filter dialog and the record editor to the label being designed. The
 * dialogs work on their own or on local values, and the label changes through session_.edit(),
 * once a dialog is accepted or when a filter is switched off. Book names taken from the label are
 * checked before they become part of a path.
 */
#include "book_commands.h"

#include "book_chooser.h"
#include "books/book_assignment.h"
#include "filter_dialog.h"
#include "message_box.h"
#include "record_editor.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace vorendo {

BookCommands::BookCommands(LabelSession& session, const ProgramDirectory& directory, const LanguageTable& table,
                           DesignerView view)
    : session_(session), directory_(directory), table_(table), view_(std::move(view)) {}

// The chooser and its edit callback share the local book by reference, so the editor opens
// whichever book the chooser set last.
void BookCommands::chooseBook() {
    QString book = session_.bookFile();
    BookChooser chooser(
        directory_, book, session_.document().bookLink.bookName, table_, [this, &book] { editRecords(book); },
        view_.window);
    const bool chosen = chooser.exec() == QDialog::Accepted;
    // Kept after a cancel too: the current book is the designer's own state, while binding it to
    // the label needs the dialog accepted.
    session_.setBookFile(book);
    if (!chosen) return;
    const AddressBookLink& link = session_.document().bookLink;
    const QString bound = link.bookName.trimmed();
    const bool filterOn = !bound.isEmpty() && isSet(link.filterActive);
    // The label file names the bound book: a name that leaves DATABASE has no columns to follow.
    const ColumnNames boundNames = !bound.isEmpty() && isPlainBookFileName(bound)
                                       ? readColumnNames(directory_.database() + u'/' + bound)
                                       : ColumnNames{};
    // An empty choice gives empty column names instead of a path that ends at the folder.
    const ColumnNames chosenNames =
        book.trimmed().isEmpty() ? ColumnNames{} : readColumnNames(directory_.database() + u'/' + book.trimmed());
    QStringList leftOut;
    session_.edit(QStringLiteral("Rubrica"),
                  [&](LabelDocument& d) { leftOut = assignBook(d, book, filterOn, boundNames, chosenNames); });
    if (leftOut.isEmpty()) return;
    for (QString& name : leftOut) name = u'\u201c' + name + u'\u201d';
    showMessage(view_.window, QMessageBox::Information, view_.window->windowTitle(),
                table_.message(msg::filterColumnsLeftOut, {book.trimmed(), leftOut.join(QStringLiteral(", "))}));
}

// Without a bound book nothing happens. An active filter is switched off without asking, and its
// conditions stay in the document; switching on goes through the dialog.
void BookCommands::toggleFilter() {
    const LabelDocument& document = session_.document();
    if (document.bookLink.bookName.trimmed().isEmpty()) return;
    if (isSet(document.bookLink.filterActive)) {
        session_.edit(QStringLiteral("Filtro"), [](LabelDocument& d) { d.bookLink.filterActive = 0; });
        view_.say(table_.message(msg::filterSwitchedOff));
        return;
    }
    const QString book = document.bookLink.bookName.trimmed();
    // The label file names the book: a name that leaves DATABASE opens nothing.
    if (!isPlainBookFileName(book)) {
        showMessage(view_.window, QMessageBox::Critical, view_.window->windowTitle(),
                    table_.message(msg::bookNameNotPlain).arg(book));
        return;
    }
    FilterDialog dialog(directory_.database() + u'/' + book, document, table_, view_.window);
    if (dialog.exec() != QDialog::Accepted) return;
    // Conditions, order, statement and flag change in one step, so undoing cannot leave them at
    // odds. The statement is cut to kSelectionLength characters.
    session_.edit(QStringLiteral("Filtro"), [&dialog](LabelDocument& d) {
        d.filters = dialog.filters();
        d.orders = dialog.orders();
        d.bookLink.selectionSql = dialog.statement().left(kSelectionLength);
        d.bookLink.filterActive = storedFlag(true);
    });
    view_.say(table_.message(msg::filterSwitchedOn));
}

// The editor's result is not looked at: the view is told after every closing.
void BookCommands::editRecords(const QString& book) {
    RecordEditor editor(directory_, book, currentRecordId_, table_, view_.window);
    editor.exec();
    view_.bookChanged();
}

}  // namespace vorendo
