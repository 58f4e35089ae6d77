/*
 * Shows a centred column of icon, title, release and description above a single OK button. The
 * constructor creates the controls with their names and built-in texts, and calls finishDialog
 * last, when they all exist and the language table can be applied to the whole dialog.
 */
#include "about_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_frame.h"
#include "named_control.h"

namespace vorendo {

QString releaseText() {
    // Two digits are the least width, not a limit: version 1.123 gives "Release 01.123".
    return QStringLiteral("Release %1.%2")
        .arg(VORENDO_VERSION_MAJOR, 2, 10, QChar(u'0'))
        .arg(VORENDO_VERSION_MINOR, 2, 10, QChar(u'0'));
}

AboutDialog::AboutDialog(const LanguageTable& table, QWidget* parent) : QDialog(parent) {
    nameDialog(this, "frmAbout", QStringLiteral("Informazioni su Vorendo"));
    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(64, 64));
    auto* title = named(new QLabel(QStringLiteral("Vorendo"), this), "lblTitle");
    QFont large = title->font();
    // Scaled from the label's own font, so the title keeps its proportion to the other lines: 10
    // points become 16.
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    title->setFont(large);
    auto* version = named(new QLabel(releaseText(), this), "lblVersion");
    auto* description =
        named(new QLabel(QStringLiteral("Etichette adesive su fogli e moduli continui"), this), "lblDescription");
    auto* buttons = new QDialogButtonBox(this);
    addButton(buttons, QStringLiteral("&OK"), "cmdOK", QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* part : std::initializer_list<QWidget*>{icon, title, version, description}) {
        layout->addWidget(part, 0, Qt::AlignHCenter);
    }
    layout->addSpacing(12);
    layout->addWidget(buttons);
    finishDialog(this, table);
}

}  // namespace vorendo
