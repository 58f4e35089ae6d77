#include "text_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "books/book_statements.h"
#include "entry_box.h"
#include "named_control.h"
#include "settings/language_table.h"

TextDialog::TextDialog(const LabelElement& element, const LanguageTable& table, Content content,
                       const QStringList& columnChoices, double paperFactor, QWidget* parent)
    : ElementDialog(element, table, parent), content_(content) {
    const bool field = content == Content::BookField;
    setObjectName(field ? QStringLiteral("frmCampo") : QStringLiteral("frmTesto"));
    setWindowTitle(field ? QStringLiteral("Campo") : QStringLiteral("Testo"));
    if (record_.fontName.trimmed().isEmpty()) {
        record_.fontName = QStringLiteral("Arial");
        // A field's first size is the default 8 points on paper.
        if (field) {
            record_.fontBold = 0;
            record_.fontSize = 0;
        }
    }

    auto* contentFrame = new QGroupBox(this);
    auto* contentLayout = new QVBoxLayout(contentFrame);
    if (field) {
        named(contentFrame, "fmeCampo")->setTitle(QStringLiteral("Campo"));
        field_ = named(new QComboBox(contentFrame), "cmbCampo");
        // Each entry holds the column name the label stores, which printing looks the value up by.
        const QString column = table.text(QStringLiteral("cmbCampo"), QStringLiteral("Campo"));
        for (int n = 1; n <= 10; ++n) {
            const QString name = column + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            field_->addItem(columnChoices.value(n - 1, name), name);
        }
        // A run prints the column the stored name gives; an older file's number may disagree with it.
        const std::optional<int> named = fieldColumnNumber(record_.text);
        field_->setCurrentIndex(named ? *named - 1 : record_.bookColumn().value_or(-1));
        contentLayout->addWidget(field_);
    } else {
        named(contentFrame, "fmeTesto")->setTitle(QStringLiteral("Testo"));
        text_ = named(new QLineEdit(record_.text, contentFrame), "txtTesto");
        text_->setMaxLength(100);
        selectOnFocus(text_, Highlight::None);
        connect(text_, &QLineEdit::editingFinished, this, [this] { text_->setText(text_->text().trimmed()); });
        contentLayout->addWidget(text_);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(contentFrame);
    layout->addWidget(lookFrame(Look::FontAndRotation, ColourChoice::Mixing::Allowed, paperFactor));
    layout->addWidget(shrinkChoice());
    layout->addLayout(confirmRow());
    setMinimumWidth(440);
    finish();
}

void TextDialog::accept() {
    if (content_ == Content::FixedText) {
        const QString text = text_->text().trimmed();
        if (text.isEmpty()) {
            refuse(msg::enterText, text_);
            return;
        }
        record_.text = text;
    } else {
        if (field_->currentIndex() >= 0) {
            record_.text = field_->currentData().toString();
            record_.setBookColumn(field_->currentIndex());
        }
    }
    storeLook();
    confirm();
}
