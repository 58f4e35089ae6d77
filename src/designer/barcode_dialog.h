#pragma once

#include <QWidget>

#include <array>
#include <optional>

#include "books/book_summary.h"
#include "document/text_fields.h"
#include "document/units.h"
#include "element_dialog.h"
#include "rendering/barcode_component.h"
#include "rendering/printed_module.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QValidator;

namespace vorendo {

// The live sample of the barcode dialog: the symbol as the component draws
// it, or the component's reason why the code cannot be drawn.
class BarcodeSample : public QWidget {
    Q_OBJECT
public:
    BarcodeSample(const LanguageTable& table, QWidget* parent);

    BarcodeComponent& component() { return component_; }
    // What stopped the last drawing; empty when the symbol was drawn.
    const QString& failure() const { return failure_; }
    // The component's own reasons for its last code in the program's language.
    QString failureText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const LanguageTable& table_;
    BarcodeComponent component_;
    QString failure_;
};

// "Codice a Barre": symbology (grouped, with what its code holds), code
// (typed, naming columns as ${Codice}, or read from a column of the book on
// each label), the range a Code 3 of 9 steps through (the code is then a
// prefix and may be empty), options, a QR Code's or PDF417's error correction,
// a linear symbol's module width and the length it needs against its box's,
// the box in millimetres, ink colour and rotation, with a live sample that
// says what is wrong with a code. The typed code stays as typed through the
// symbologies; each says whether it takes it.
class BarcodeDialog : public ElementDialog {
    Q_OBJECT
public:
    // book names Campo01 to Campo10 as the person knows them (by their names
    // without a book); a code read from a column is shown as its first record holds it,
    // its box sized for the longest of the first records' codes.
    // unitsPerMm: canvas units per millimetre of paper, which module widths are given in.
    // printerDots: the resolution of the printer the label prints on, when
    // known; the module is said, and the box fitted, as its bars print there, on whole dots.
    BarcodeDialog(const LabelElement& element, const LanguageTable& table, const BoundColumns& book = {},
                  double unitsPerMm = kRealSizeCanvasUnitsPerMm, std::optional<int> printerDots = std::nullopt,
                  QWidget* parent = nullptr);

    // Another printer's resolution.
    void setPrinterResolution(int dotsPerInch);

    // A new barcode's box, canvas units, until its code or its handles size it.
    static constexpr float kNewSide = 2000;

private:
    QGroupBox* typeFrame();
    QGroupBox* codeFrame();
    QGroupBox* optionsFrame();
    QGroupBox* sampleFrame();
    void connectControls();
    // The working record in the controls, once they exist and are connected.
    void showRecord();
    void accept() override;
    void changeType();
    void applyCheckDigit();
    // The code's source, the range and the options as the symbology and the source allow.
    void enableControls();
    void redrawSample();
    // The code and the range as the controls give them now.
    LabelElement enteredCode() const;
    // The first codes, the last one and the labels the range gives, as they will print.
    void showProgression(const LabelElement& entered);
    BarcodeSymbology symbology() const { return symbology_; }
    // The symbology of the list's entry; none for no entry.
    std::optional<BarcodeSymbology> chosenSymbology() const;
    // The code the first selected record gives, trimmed; empty without one.
    // With refused, why a value it names cannot be written in its format.
    QString firstRecordCode(const LabelElement& entered, std::optional<FieldRefusal>* refused = nullptr) const;
    // The levels the symbology offers, the element's chosen.
    void showCorrection(const LabelElement& element);
    // How long a linear symbol of the chosen module width comes out, and the bars its box gives.
    void showSymbolWidth(const LabelElement& entered);
    // The box's length along the bars follows what the code needs at its module width, as it prints.
    void fitLength();
    // The module on the label's printer; none when its resolution is not known,
    // or for a symbol that fills its box.
    std::optional<PrintedModule> printedModuleOf(const LabelElement& entered) const;
    // The length a linear symbol needs along its bars at its module width, as it prints; none for others.
    std::optional<double> printedLength(const LabelElement& entered) const;
    // The box in the size fields, canvas units.
    void showBox(double width, double height);
    // A code naming columns may be longer than a typed one; the symbology's
    // limit holds for typing, never cutting what was typed.
    void limitCode();
    // An EAN read from a column computes its check digit when the first record lacks it.
    void checkDigitFromFirstRecord();

    // Where the type list keeps each entry's symbology; group captions have none.
    static constexpr int kSymbologyRole = Qt::UserRole;
    // Room for a code that joins several columns and fixed text.
    static constexpr int kLongestCode = 250;

    BarcodeSymbology symbology_;
    BoundColumns book_;
    double unitsPerMm_;
    std::optional<int> printerDots_;
    QComboBox* type_;
    QLabel* takes_;
    QRadioButton* fixedCode_;
    QLineEdit* code_;
    QValidator* capitals_;
    QRadioButton* columnCode_;
    QComboBox* column_;
    QLabel* checkDigitCaption_;
    QLineEdit* checkDigit_;
    QLabel* fromCaption_;
    QLineEdit* from_;
    QLabel* toCaption_;
    QLineEdit* to_;
    QRadioButton* byCharacters_;
    QRadioButton* byNumber_;
    QLabel* progression_;
    QCheckBox* computeCheckDigit_;
    QCheckBox* readable_;
    QLabel* correctionCaption_;
    QComboBox* correction_;
    QLabel* moduleCaption_;
    QDoubleSpinBox* module_;
    QLabel* printedModule_;
    QLabel* symbolWidth_;
    QDoubleSpinBox* width_;
    QDoubleSpinBox* height_;
    QLabel* codeTaken_;
    QComboBox* columns_ = nullptr;
    BarcodeSample* sample_;
    // Off while the controls take the element's own values.
    bool fitting_ = false;
    bool upright_ = true;
    // The box's width and height in canvas units, exact until a field is typed
    // into: a box a hair short of its code's length would narrow the bars.
    std::array<std::optional<double>, 2> exactBox_;
};

}  // namespace vorendo
