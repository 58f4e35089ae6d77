#include "import_preview_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dialog_frame.h"
#include "named_control.h"
#include "settings/language_table.h"
#include "settings/messages.h"

namespace vorendo {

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

ImportPreviewDialog::ImportPreviewDialog(const QString& path, const TextPreview& preview, const LanguageTable& table,
                                         QWidget* parent)
    : QDialog(parent), path_(path), table_(table), preview_(preview) {
    nameDialog(this, "frmAnteprimaImporta", QStringLiteral("Importazione"));

    auto* encodingCaption = named(new QLabel(QStringLiteral("Codifica:"), this), "lblCodifica");
    auto* encoding = named(new QLabel(encodingName(preview.survey.encoding), this), "lblNomeCodifica");
    QFont strong = encoding->font();
    strong.setBold(true);
    encoding->setFont(strong);
    auto* separatorCaption = named(new QLabel(QStringLiteral("&Separatore:"), this), "lblSeparatore");
    separators_ = named(new QComboBox(this), "cmbSeparatore");
    separators_->addItem(QStringLiteral(";"), QVariant::fromValue(static_cast<int>(Separator::Semicolon)));
    separators_->addItem(QStringLiteral(","), QVariant::fromValue(static_cast<int>(Separator::Comma)));
    separators_->addItem(QStringLiteral("Tab"), QVariant::fromValue(static_cast<int>(Separator::Tab)));
    separators_->setCurrentIndex(separators_->findData(static_cast<int>(preview.separator)));
    separatorCaption->setBuddy(separators_);
    firstLineNames_ =
        named(new QCheckBox(QStringLiteral("&La prima riga contiene i nomi delle colonne"), this), "chkIntestazione");
    // Fields the book has no column for are said before anything is written.
    leftOut_ = named(new QLabel(this), "lblCampiEsclusi");
    lines_ = named(new QTableWidget(this), "grdAnteprima");
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lines_->setSelectionMode(QAbstractItemView::NoSelection);
    lines_->setMinimumSize(640, 240);
    connect(firstLineNames_, &QCheckBox::toggled, this, &ImportPreviewDialog::showLines);
    connect(separators_, &QComboBox::currentIndexChanged, this, &ImportPreviewDialog::splitAgain);

    auto* encodingRow = new QHBoxLayout;
    encodingRow->addWidget(encodingCaption);
    encodingRow->addWidget(encoding);
    encodingRow->addSpacing(24);
    encodingRow->addWidget(separatorCaption);
    encodingRow->addWidget(separators_);
    encodingRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(encodingRow);
    layout->addWidget(firstLineNames_);
    layout->addWidget(leftOut_);
    layout->addWidget(lines_, 1);
    layout->addWidget(confirmButtons(this, QStringLiteral("&Importa")));
    finishDialog(this, table, sizeHint());
    showLines();
}

FirstLine ImportPreviewDialog::firstLine() const {
    return firstLineNames_->isChecked() ? FirstLine::ColumnNames : FirstLine::Record;
}

void ImportPreviewDialog::splitAgain() {
    const auto chosen = static_cast<Separator>(separators_->currentData().toInt());
    if (const std::optional<TextPreview> again = previewDelimitedText(path_, kLines + 1, chosen)) preview_ = *again;
    showLines();
}

void ImportPreviewDialog::showLines() {
    const qint64 beyond = preview_.survey.fieldsBeyondTheTenth;
    // Fields the book has no column for are said before anything is written.
    leftOut_->setVisible(beyond > 0);
    leftOut_->setText(beyond > 0
                          ? table_.message(msg::fieldsLeftOut).arg(beyond).arg(preview_.survey.linesBeyondTenFields)
                          : QString());
    const bool named = firstLineNames_->isChecked();
    QStringList headers;
    for (int c = 1; c <= DelimitedTextSource::kFields; ++c) {
        QString column = QStringLiteral("Campo%1").arg(c, 2, 10, QChar(u'0'));
        // The names a first line gives are shown beside the columns they fill.
        if (named && !preview_.lines.isEmpty() && c <= preview_.lines.first().size()) {
            const QString name = preview_.lines.first()[c - 1].trimmed();
            if (!name.isEmpty()) column += QStringLiteral("\n") + name;
        }
        headers << column;
    }
    const QList<QStringList> stored = named ? preview_.lines.mid(1) : preview_.lines;
    lines_->clear();
    lines_->setColumnCount(DelimitedTextSource::kFields);
    lines_->setHorizontalHeaderLabels(headers);
    lines_->setRowCount(static_cast<int>(stored.size()));
    for (int r = 0; r < stored.size(); ++r) {
        for (int c = 0; c < stored[r].size(); ++c) lines_->setItem(r, c, new QTableWidgetItem(stored[r][c]));
    }
    lines_->resizeColumnsToContents();
}

}  // namespace vorendo
