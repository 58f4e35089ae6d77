/*
 * Edits the content and look of one text element, either as a fixed text or as a column of the
 * address book. The constructor builds the controls of one form and leaves the other form's
 * pointers null, so code that touches them must go by content_. In the text form each edit runs
 * through the length limit and then showResult, which merges in the first record's values. accept
 * puts the content into record_, then stores the look and confirms.
 */
#include "text_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "books/book_statements.h"
#include "dialog_frame.h"
#include "document/text_fields.h"
#include "named_control.h"
#include "printing/drawing_reasons.h"
#include "settings/language_table.h"

namespace vorendo {

TextDialog::TextDialog(const LabelElement& element, const LanguageTable& table, Content content,
                       const BoundColumns& book, double paperFactor, QWidget* parent)
    : ElementDialog(element, table, parent), content_(content), book_(book) {
    const bool field = content == Content::BookField;
    setObjectName(field ? QStringLiteral("frmCampo") : QStringLiteral("frmTesto"));
    setWindowTitle(field ? QStringLiteral("Campo") : QStringLiteral("Testo"));
    // An element that already has a font name keeps its look as it was stored.
    if (record_.fontName().trimmed().isEmpty()) {
        record_.setFontName(QStringLiteral("Arial"));
        // A field's first size is the default 8 points on paper.
        if (field) {
            record_.setBold(false);
            record_.setFontSize(0);
        }
    }

    auto* contentFrame = new QGroupBox(this);
    auto* contentLayout = new QVBoxLayout(contentFrame);
    if (field) {
        named(contentFrame, "fmeCampo")->setTitle(QStringLiteral("Campo"));
        field_ = named(new QComboBox(contentFrame), "cmbCampo");
        // Each entry holds the column name the label stores, which printing looks the value up by.
        const QString column = table.text(QStringLiteral("cmbCampo"), QStringLiteral("Campo"));
        // The shown text and the stored name are separate. For n = 3 the name ends in 03 and the
        // entry shows choices[2], or the name itself when the list is shorter; accept stores the
        // name, not the shown text.
        const QStringList choices = book.choices();
        for (int n = 1; n <= 10; ++n) {
            const QString name = column + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            field_->addItem(choices.value(n - 1, name), name);
        }
        // A run prints the column the stored name gives; an older file's number may disagree with it.
        const std::optional<int> named = fieldColumnNumber(record_.text());
        // Column numbers start at 1 and indexes at 0, so a name that gives 3 selects index 2.
        // Without a number in the name the stored column is used as an index; without that either,
        // -1 leaves nothing selected and accept keeps the record's content.
        field_->setCurrentIndex(named ? *named - 1 : record_.bookColumn().value_or(-1));
        contentLayout->addWidget(field_);
    } else {
        named(contentFrame, "fmeTesto")->setTitle(QStringLiteral("Testo"));
        text_ = named(new QPlainTextEdit(contentFrame), "txtTesto");
        // The box works with single line feeds; accept turns them back into the pairs the record
        // holds.
        text_->setPlainText(QString(record_.text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        text_->setTabChangesFocus(true);
        text_->setFixedHeight(text_->fontMetrics().lineSpacing() * 5 + 12);
        text_->selectAll();
        // Enter makes a new line; Ctrl+Enter confirms, as the default button does elsewhere.
        for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}) {
            auto* confirming = new QShortcut(QKeySequence(keys), text_);
            // The shortcut works only while the text box itself has the focus. Both the main
            // Return key and the keypad's Enter are covered.
            confirming->setContext(Qt::WidgetShortcut);
            connect(confirming, &QShortcut::activated, this, &TextDialog::accept);
        }
        connect(text_, &QPlainTextEdit::textChanged, this, [this] {
            const QString all = text_->toPlainText();
            // With 520 characters, setPlainText keeps the first 500 and raises textChanged again.
            // That inner call is within the limit and shows the result, so the outer one returns
            // without doing it twice. Setting the text also puts the cursor at the start, hence
            // the move to the end.
            if (all.size() > kMostTextLength) {
                // Cut, as a one-line box stops taking keys; the cut text comes back here.
                text_->setPlainText(all.left(kMostTextLength));
                text_->moveCursor(QTextCursor::End);
                return;
            }
            showResult();
        });
        contentLayout->addWidget(text_);
        if (book.bound) {
            // The book's columns, by their captions, go into the text at the cursor.
            auto* row = new QHBoxLayout;
            auto* caption = named(new QLabel(QStringLiteral("C&olonna:"), contentFrame), "lblColonne");
            columns_ = named(new QComboBox(contentFrame), "cmbColonne");
            for (int n = 1; n <= 10; ++n) columns_->addItem(columnLabel(book.captions, n));
            caption->setBuddy(columns_);
            auto* insert = named(new QPushButton(QStringLiteral("&Inserisci"), contentFrame), "cmdInserisci");
            // A push button in a dialog otherwise takes over as the default button while it has
            // the focus.
            insert->setAutoDefault(false);
            connect(insert, &QPushButton::clicked, this, [this] {
                // A column labelled Nome goes in as ${Nome}, the form showResult merges. The focus
                // then returns to the text, so typing goes on after the name.
                text_->insertPlainText(QStringLiteral("${%1}").arg(columns_->currentText()));
                text_->setFocus();
            });
            row->addWidget(caption);
            row->addWidget(columns_, 1);
            row->addWidget(insert);
            contentLayout->addLayout(row);
        }
        result_ = plainTextLabel(named(new QLabel(contentFrame), "lblRisultato"));
        result_->setForegroundRole(QPalette::PlaceholderText);
        result_->setWordWrap(true);
        contentLayout->addWidget(result_);
        showResult();
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(contentFrame);
    layout->addWidget(lookFrame(Look::FontAndRotation, ColourChoice::Mixing::Allowed, paperFactor));
    layout->addWidget(shrinkChoice());
    layout->addWidget(confirmButtons(this));
    setMinimumWidth(440);
    finish();
}

void TextDialog::showResult() {
    const QString text = text_->toPlainText();
    result_->setVisible(hasTextFields(text));
    if (!result_->isVisible()) return;
    std::optional<FieldRefusal> refused;
    // Names are looked up in the first record of the bound book, while the date and time are taken
    // anew at each call. If a name is refused, refused is set and its reason is shown in place of
    // the merged text.
    const QString merged = mergedText(
        text, [this](const QString& name) { return book_.firstValue(name); }, QDateTime::currentDateTime(), QLocale(),
        &refused);
    // What the first record would not print, the dialog says as the check does.
    result_->setText(refused ? fieldRefusalText(table_, *refused) : merged);
}

void TextDialog::accept() {
    if (content_ == Content::FixedText) {
        // Trimming also drops blank lines at both ends. A text of nothing but spaces and line ends
        // is refused before record_ is touched, and the dialog is not confirmed.
        const QString text = text_->toPlainText().trimmed();
        if (text.isEmpty()) {
            refuse(msg::enterText, text_);
            return;
        }
        // Lines end as the label file keeps them.
        record_.setText(QString(text).replace(u'\n', QStringLiteral("\r\n")));
    } else {
        if (field_->currentIndex() >= 0) {
            // Name and number are written together so that they agree; on the next opening the
            // name is the one tried first.
            record_.setText(field_->currentData().toString());
            record_.setBookColumn(field_->currentIndex());
        }
    }
    // Reached by both forms, once the content is in record_; a refused text has already returned.
    storeLook();
    confirm();
}

}  // namespace vorendo
