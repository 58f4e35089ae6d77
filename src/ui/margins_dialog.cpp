/*
 * Edits the caller's four print offsets in text boxes, through a reference kept for the dialog's
 * life. Typed text reaches the offsets only when a button takes it over: confirming, saving the
 * defaults or, in the designer, printing the registration sheet. Loading goes the other way, from
 * the settings file into the offsets and then the boxes. The event filter keeps the boxes readable
 * as focus moves between them.
 */
#include "margins_dialog.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_frame.h"
#include "document/text_routines.h"
#include "entry_box.h"
#include "settings/settings.h"

namespace vorendo {

namespace {

// The whole trimmed text must parse: "2.5" passes, while "2.5 mm" and an empty box do not.
bool readsAsNumber(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

}  // namespace

QString offsetText(double value) {
    // Fifteen significant digits show 0.1 as "0.1" instead of the longer expansion of its binary
    // value.
    return QString::number(value, 'g', 15).replace(u',', u'.');
}

MarginsDialog::MarginsDialog(PrintOffsets& offsets, const QString& settingsFile, Host host, const LanguageTable& table,
                             std::function<void()> printRegistrationSheet, QWidget* parent)
    : QDialog(parent),
      offsets_(offsets),
      settingsFile_(settingsFile),
      host_(host),
      printRegistrationSheet_(std::move(printRegistrationSheet)) {
    nameDialog(this, "frmMargini", QStringLiteral("Margini"));

    auto* frame = new QGroupBox(QStringLiteral("Margini"), this);
    frame->setObjectName(QStringLiteral("fmeMargini"));
    auto* form = new QFormLayout(frame);
    // The row order fixes what each place in boxes_ means; showOffsets and boxes() go by the same
    // order, so a row moved here must move there too.
    const std::pair<const char*, const char*> rows[] = {{"txtMargineTop", "lblMargineSuperiore"},
                                                        {"txtMargineLeft", "lblMargineLeft"},
                                                        {"txtSpazOriz", "lblSpaziaturaOrizzontale"},
                                                        {"txtSpazVert", "lblSpaziaturaVerticale"}};
    const char* captions[] = {"S&uperiore", "S&inistro", "&Orizzontale", "&Verticale"};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromLatin1(captions[i]), frame);
        label->setObjectName(QString::fromLatin1(rows[i].second));
        auto* box = new QLineEdit(QStringLiteral("0"), frame);
        box->setObjectName(QString::fromLatin1(rows[i].first));
        box->setAlignment(Qt::AlignRight);
        box->setMaxLength(20);
        box->installEventFilter(this);
        filterTypedKeys(box, filteredNumberKey);
        label->setBuddy(box);
        form->addRow(label, box);
        boxes_[i] = box;
    }

    const auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a dialog are auto-default otherwise, and Enter would press whichever has
        // the focus instead of Conferma.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* confirm = button("cmdConferma", "&Conferma");
    confirm->setDefault(true);
    QPushButton* cancel = button("cmdAnnulla", "&Annulla");
    QPushButton* registration = button("cmdRegistroFoglio", "&Registro Foglio");
    QPushButton* load = button("cmdCarica", "Carica &Default");
    QPushButton* save = button("cmdSalva", "&Salva Default");

    connect(confirm, &QPushButton::clicked, this, [this] {
        offsets_ = boxes();
        accept();
    });
    // Cancelling drops only what is still just typed; offsets already taken over by a save, a load
    // or the designer's registration sheet stay with the caller.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, [this] {
        offsets_ = boxes();
        saveOffsets(offsets_, settingsFile_);
    });
    connect(load, &QPushButton::clicked, this, [this] {
        offsets_ = loadOffsets(settingsFile_);
        showOffsets(offsets_);
    });
    connect(registration, &QPushButton::clicked, this, [this] {
        // Must come before the call below, which gets no arguments: the host's routine can see the
        // typed values only through the shared offsets.
        if (host_ == Host::Designer) offsets_ = boxes();
        if (printRegistrationSheet_) printRegistrationSheet_();
    });

    auto* buttons = new QGridLayout;
    buttons->addWidget(confirm, 0, 0);
    buttons->addWidget(cancel, 0, 1);
    buttons->addWidget(load, 1, 0);
    buttons->addWidget(save, 1, 1);
    buttons->addWidget(registration, 2, 0, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    finishDialog(this, table);
    showOffsets(offsets_);
}

void MarginsDialog::showOffsets(const PrintOffsets& offsets) {
    const double values[] = {offsets.topOffset, offsets.leftOffset, offsets.horizontalOffset, offsets.verticalOffset};
    for (int i = 0; i < 4; ++i) boxes_[i]->setText(offsetText(values[i]));
}

PrintOffsets MarginsDialog::boxes() const {
    const auto value = [this](int i) { return leadingDecimalNumber(boxes_[i]->text()); };
    // Filled by position, so the fields of PrintOffsets must stay in the order top, left,
    // horizontal, vertical.
    return {value(0), value(1), value(2), value(3)};
}

// Focus changes are only observed: the base class gives the result, so the box still handles the
// event after its text or selection was changed here.
bool MarginsDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        box->selectAll();
    } else if (event->type() == QEvent::FocusOut) {
        if (!readsAsNumber(box->text())) box->setText(QStringLiteral("0"));
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace vorendo
