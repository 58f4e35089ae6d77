/*
 * Fills one list with the dialogs and windows of both programs, so that their language keys can be
 * read without running either. The constructor makes them one after another from the class's own
 * members, and windows() then lends the list, which this object goes on owning.
 * builtInLanguageFile keeps the first text it meets for a key, so the order of the list decides
 * between windows that share one. As Qt requires for widgets, a QApplication has to exist before
 * the constructor runs.
 */
#include "translatable_windows.h"

#include "about_dialog.h"
#include "barcode_dialog.h"
#include "book_chooser.h"
#include "column_captions_dialog.h"
#include "counter_dialog.h"
#include "figure_dialog.h"
#include "filter_dialog.h"
#include "format_dialog.h"
#include "import_preview_dialog.h"
#include "label_chooser.h"
#include "language_dialog.h"
#include "main_window.h"
#include "margins_dialog.h"
#include "new_label_dialog.h"
#include "preview_window.h"
#include "print_start_dialog.h"
#include "printer_dialog.h"
#include "record_editor.h"
#include "run_check_dialog.h"
#include "splash_window.h"
#include "text_dialog.h"
#include "wait_window.h"

namespace vorendo {

TranslatableWindows::TranslatableWindows() {
    // The temporary folder is new and empty, so windows that are given this directory meet no file
    // of an installed program there. QTemporaryDir deletes it when this object goes.
    const ProgramDirectory directory(programDirectory_.path());
    windows_.push_back(std::make_unique<LanguageDialog>());
    windows_.push_back(std::make_unique<NewLabelDialog>(directory, noTexts_));
    windows_.push_back(std::make_unique<FormatDialog>(noTexts_));
    // The last argument is an empty function, which throws std::bad_function_call when called: the
    // window is made for its texts and not for use.
    windows_.push_back(std::make_unique<MarginsDialog>(offsets_, QString(), MarginsDialog::Host::Preview, noTexts_,
                                                       std::function<void()>()));
    windows_.push_back(
        std::make_unique<PrinterDialog>(PrinterDialog::pdfTarget(), 1, 1, QSizeF(210, 297), false, noTexts_));
    windows_.push_back(std::make_unique<PreviewWindow>(document_, PrintJob{}, directory, noTexts_));
    windows_.push_back(std::make_unique<MainWindow>(directory, language_));
    windows_.push_back(std::make_unique<AboutDialog>(noTexts_));
    windows_.push_back(std::make_unique<SplashWindow>(noTexts_));
    // With a book bound, as the text's and the barcode's column choosers show only then.
    windows_.push_back(std::make_unique<TextDialog>(LabelElement{}, noTexts_, TextDialog::Content::FixedText,
                                                    BoundColumns{true, {}, {}}));
    windows_.push_back(std::make_unique<TextDialog>(LabelElement{}, noTexts_, TextDialog::Content::BookField));
    windows_.push_back(std::make_unique<BarcodeDialog>(LabelElement{}, noTexts_, BoundColumns{true, {}, {}}));
    windows_.push_back(std::make_unique<FigureDialog>(LabelElement{}, noTexts_, 10.0));
    windows_.push_back(std::make_unique<CounterDialog>(LabelElement{}, noTexts_));
    windows_.push_back(std::make_unique<LabelChooser>(directory, noTexts_));
    windows_.push_back(
        std::make_unique<BookChooser>(directory, bookFile_, QString(), noTexts_, std::function<void()>()));
    windows_.push_back(std::make_unique<RecordEditor>(directory, QString(), record_, noTexts_));
    windows_.push_back(std::make_unique<FilterDialog>(QString(), document_, noTexts_));
    windows_.push_back(std::make_unique<ImportPreviewDialog>(QString(), TextPreview{}, noTexts_));
    windows_.push_back(std::make_unique<ColumnCaptionsDialog>(ColumnCaptions{}, noTexts_));
    windows_.push_back(std::make_unique<RunCheckDialog>(noTexts_, RunCheckDialog::Purpose::Review));
    windows_.push_back(std::make_unique<WaitWindow>());
    windows_.push_back(std::make_unique<PrintStartDialog>(document_, start_, noTexts_));
}

}  // namespace vorendo
