/*
 * Edits a counter element: its start, end and step, its number style and its look. The constructor
 * fills the controls from record_; accept() reads them back into record_ first and checks the
 * numbers afterwards. The first check that fails refuses with a message and the box concerned, and
 * only numbers that pass them all are confirmed.
 */
#include "counter_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialog_frame.h"
#include "document/text_routines.h"
#include "entry_box.h"
#include "named_control.h"

namespace vorendo {

namespace {

// The stored style of each option, in the dialog's order; each option's
// caption shows the form printing gives that style.
constexpr CounterStyle kStyles[] = {CounterStyle::ZeroPadded, CounterStyle::Plain, CounterStyle::OfEnd};

}  // namespace

CounterDialog::CounterDialog(const LabelElement& element, const LanguageTable& table, double paperFactor,
                             QWidget* parent)
    : ElementDialog(element, table, parent) {
    nameDialog(this, "frmContatore", QStringLiteral("Contatore"));
    record_.setText(QStringLiteral("#123#"));
    record_.setTurn(record_.turn());

    auto* values = named(new QGroupBox(QStringLiteral("Valori"), this), "fmeValori");
    auto* valueForm = new QFormLayout(values);
    const auto numberBox = [values, valueForm](const char* name, const char* captionName, const char* caption,
                                               const QString& text) {
        auto* box = named(new QLineEdit(text, values), name);
        box->setAlignment(Qt::AlignRight);
        // A point is typed as the comma that reading takes for the decimal point.
        filterTypedKeys(box, [](const QString&, QChar typed) { return typed == u'.' ? QChar(u',') : typed; });
        selectOnFocus(box, Highlight::LightYellow);
        valueForm->addRow(named(new QLabel(QString::fromLatin1(caption), values), captionName), box);
        return box;
    };
    // Start and end are kept as text and may be blank, which shows as 0; the step is a number and
    // needs no such fallback.
    const auto orZero = [](const QString& value) { return value.trimmed().isEmpty() ? QStringLiteral("0") : value; };
    start_ = numberBox("txtInizio", "lblInizio", "Inizio", orZero(record_.startValue()));
    end_ = numberBox("txtFine", "lblFine", "Fine", orZero(record_.endValue()));
    step_ = numberBox("txtPasso", "lblPasso", "Passo", QString::number(record_.step()));

    auto* styles = named(new QGroupBox(QStringLiteral("Rappresentazione"), this), "fmeRappresentazione");
    auto* styleColumn = new QVBoxLayout(styles);
    const std::pair<const char*, const char*> options[] = {
        {"optRappresentazione1", "&001, 002, 003, ............... , 100"},
        {"optRappresentazione2", "&1, 2, 3, ......................... , 100"},
        {"optRappresentazione3", "1 &di ... , 2 di ... , ...... , 100 di ..."}};
    // kStyles, options and styles_ share one index, so their orders must match; a stored style
    // missing from kStyles would leave all three buttons unchecked.
    for (int i = 0; i < 3; ++i) {
        styles_[i] = named(new QRadioButton(QString::fromUtf8(options[i].second), styles), options[i].first);
        styles_[i]->setChecked(record_.counterStyle() == kStyles[i]);
        styleColumn->addWidget(styles_[i]);
    }

    auto* grid = new QGridLayout(this);
    grid->addWidget(values, 0, 0);
    grid->addWidget(styles, 0, 1);
    grid->addWidget(lookFrame(Look::FontAndRotation, ColourChoice::Mixing::Forbidden, paperFactor), 1, 0, 1, 2);
    grid->addWidget(shrinkChoice(), 2, 0, 1, 2);
    grid->addWidget(confirmButtons(this), 3, 0, 1, 2);
    finish();
}

void CounterDialog::accept() {
    const double start = parseDecimal(start_->text());
    const double end = parseDecimal(end_->text());
    // The bounds are stored as text made from the parsed numbers, not as typed.
    record_.setStartValue(numberFieldText(start));
    record_.setEndValue(numberFieldText(end));
    // The step is kept as a whole number, so 0,4 reaches the step check below as 0.
    record_.setStep(roundToInt32(parseDecimal(step_->text())));
    // With no button checked, the stored style stays.
    for (int i = 0; i < 3; ++i) {
        if (styles_[i]->isChecked()) record_.setCounterStyle(kStyles[i]);
    }
    storeLook();
    // Both bounds at zero count as not filled in; 0 to 10 passes.
    if (start == 0 && end == 0) {
        refuse(msg::enterStartAndEnd, start_);
    } else if (record_.step() == 0) {
        // Tested ahead of the direction checks, which cover only a rising or a falling step.
        refuse(msg::enterStep, step_);
    } else if (record_.step() > 0 && start >= end) {
        // Equal bounds fail as well: with step 1, 5 to 5 is refused and 1 to 5 goes through.
        refuse(msg::endMustBeGreater, end_);
    } else if (record_.step() < 0 && start <= end) {
        // With step -1, 10 to 1 goes through and 1 to 10 is refused.
        refuse(msg::endMustBeSmaller, end_);
    } else {
        confirm();
    }
}

}  // namespace vorendo
