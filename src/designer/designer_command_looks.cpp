/*
 * Holds the designer's commands as three constant tables: how each command is named and which keys
 * it has, which menu it sits in, and where it stands on the tool bar. The tables are tied together
 * by the Command value alone, so a command's texts and keys are written once and the menus and the
 * tool bar only refer to it. Each table is built on the first call of its function and handed out
 * by reference from then on.
 */
#include "designer_command_looks.h"

namespace vorendo {

namespace {

// The platform's first binding of a standard key.
QList<QKeySequence> keys(QKeySequence::StandardKey key) {
    // A platform may have no binding for a key, as Windows has none for SaveAs; the list then
    // holds one empty sequence and is not itself empty.
    return {QKeySequence(key)};
}

}  // namespace

// The first call must come after the QGuiApplication exists, because the standard keys are looked
// up in its platform theme. Their bindings stay as they were found on that call.
const std::vector<CommandLook<Command>>& designerCommandLooks() {
    using C = Command;
    // The ampersand marks the letter that picks an item in an open menu, and within each menu
    // these letters differ. In the view menu "&Zoom +" has Z, so "Z&oom -" takes O; "&Primo
    // record" has P, so "Record pr&ecedente" takes E. A new item needs a letter its menu doesn't
    // use yet. The second string doesn't always follow the command's name: "Incolla" belongs to
    // PastePicture and "IncollaSpeciale" to PasteElement. Rows with an empty fifth string are the
    // ones absent from the tool bar, and Cut, with no menu texts, is absent from the menus.
    static const std::vector<CommandLook<Command>> looks{
        {C::New, "Nuovo", "Menu_File_Nuovo", "&Nuova etichetta", "Nuovo", "document-new", keys(QKeySequence::New)},
        {C::Open, "Apri", "Menu_File_Apri", "&Apri etichetta", "Apri", "document-open", keys(QKeySequence::Open)},
        {C::Save, "Salva", "Menu_File_Salva", "&Salva etichetta", "Salva", "document-save", keys(QKeySequence::Save)},
        {C::SaveAs, "SalvaConNome", "Menu_File_SalvaConNome", "Salva con no&me", "", "", keys(QKeySequence::SaveAs)},
        {C::CloseLabel,
         "ChiudiEtichetta",
         "Menu_File_ChiudiEtichetta",
         "Chiudi e&tichetta",
         "",
         "",
         {QKeySequence(Qt::CTRL | Qt::Key_W)}},
        {C::Close, "Esci", "Menu_File_Esci", "&Chiudi", "", "", keys(QKeySequence::Quit)},
        {C::Undo, "Annulla", "Menu_Modifica_Annulla", "&Annulla", "Annulla", "edit-undo", keys(QKeySequence::Undo)},
        {C::Redo,
         "Ripeti",
         "Menu_Modifica_Ripeti",
         "&Ripeti",
         "Ripeti",
         "edit-redo",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}},
        // Cutting does nothing: an element is deleted from its own menu.
        {C::Cut, "Taglia", "", "", "Taglia", "edit-cut", {}},
        {C::Copy, "Copia", "Menu_Modifica_Copia", "&Copia", "Copia", "edit-copy", keys(QKeySequence::Copy)},
        // The element copied here is what the paste key brings back; a picture comes from its menu item.
        {C::PasteElement, "IncollaSpeciale", "Menu_Modifica_IncollaElemento", "Incolla &elemento", "Incolla elemento",
         "edit-paste", keys(QKeySequence::Paste)},
        {C::PastePicture, "Incolla", "Menu_Modifica_IncollaImmagine", "&Incolla immagine", "Incolla immagine", "", {}},
        {C::InsertPicture, "Immagine", "Menu_Inserisci_Immagine", "&Immagine", "Immagine", "insert-image", {}},
        {C::InsertText, "Testo", "Menu_Inserisci_Testo", "&Testo", "Testo", "insert-text", {}},
        {C::InsertBarcode, "Barcode", "Menu_Inserisci_Barcode", "&Barcode", "Barcode", "", {}},
        {C::InsertFigure, "Figura", "Menu_Inserisci_Figura", "&Figura geometrica", "Figura", "", {}},
        {C::InsertCounter, "Contatore", "Menu_Inserisci_Contatore", "&Campo contatore", "Contatore", "", {}},
        {C::InsertBookField, "Rubrica", "Menu_Inserisci_Rubrica", "Campo &Rubrica", "Rubrica", "", {}},
        {C::Filter, "Filtro", "Menu_Database_Filtro", "&Filtro", "Filtro", "", {}, true},
        {C::Books, "Database", "Menu_Database_Seleziona", "&Seleziona", "Database", "x-office-address-book", {}},
        {C::ZoomIn, "Zoom+", "Menu_Visualizza_ZoomP", "&Zoom +", "Zoom +", "zoom-in", keys(QKeySequence::ZoomIn)},
        {C::ZoomOut, "Zoom-", "Menu_Visualizza_ZoomM", "Z&oom -", "Zoom -", "zoom-out", keys(QKeySequence::ZoomOut)},
        {C::ShowRecords,
         "MostraRecord",
         "Menu_Visualizza_Record",
         "Mostra &record",
         "Mostra i record",
         "",
         {QKeySequence(Qt::CTRL | Qt::Key_R)},
         true},
        {C::FirstRecord,
         "PrimoRecord",
         "Menu_Visualizza_PrimoRecord",
         "&Primo record",
         "Primo record",
         "go-first",
         {QKeySequence(Qt::CTRL | Qt::Key_Home)}},
        {C::PreviousRecord,
         "RecordPrecedente",
         "Menu_Visualizza_RecordPrecedente",
         "Record pr&ecedente",
         "Record precedente",
         "go-previous",
         {QKeySequence(Qt::CTRL | Qt::Key_PageUp)}},
        {C::NextRecord,
         "RecordSuccessivo",
         "Menu_Visualizza_RecordSuccessivo",
         "Record s&uccessivo",
         "Record successivo",
         "go-next",
         {QKeySequence(Qt::CTRL | Qt::Key_PageDown)}},
        {C::LastRecord,
         "UltimoRecord",
         "Menu_Visualizza_UltimoRecord",
         "U&ltimo record",
         "Ultimo record",
         "go-last",
         {QKeySequence(Qt::CTRL | Qt::Key_End)}},
        {C::CheckLabels, "ControllaEtichette", "Menu_Visualizza_Controlla", "&Controlla etichette", "", "", {}},
        {C::LabelPrinter,
         "StampanteEtichetta",
         "Menu_Visualizza_StampanteEtichetta",
         "S&tampante dell'etichetta…",
         "",
         "",
         {}},
        {C::Preview, "Anteprima", "Menu_Visualizza_Anteprima", "&Anteprima", "Anteprima", "document-print-preview", {}},
        {C::Print, "Stampa", "Menu_Visualizza_Stampa", "&Stampa", "Stampa", "document-print",
         keys(QKeySequence::Print)},
        {C::Margins, "Margini", "Menu_Opzioni_Margini", "&Margini", "Margini", "document-page-setup", {}},
        {C::Grid,
         "Griglia",
         "Menu_Opzioni_Griglia",
         "&Griglia",
         "Griglia",
         "",
         // Ctrl+G is the print program's "go to page", as in document viewers.
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)},
         true},
        {C::Language, "Lingua", "Menu_Opzioni_Lingua", "&Lingua", "Lingua", "preferences-desktop-locale", {}},
        {C::Contents, "Sommario", "Menu_Help_Sommario", "&Sommario", "", "", keys(QKeySequence::HelpContents)},
        {C::About, "InfoSu", "Menu_Help_InfoSu", "&Informazioni su", "", "", {}},
    };
    return looks;
}

// Every command with a menu text in the table of looks appears here exactly once, so adding a
// command there calls for an entry here too.
const std::vector<DesignerMenu>& designerMenus() {
    using C = Command;
    // std::nullopt parts two groups of commands; it stands between commands, never first, last or
    // twice in a row. The inner braces hold the menu's key, title and entries, and the flag after
    // them belongs to the menu as a whole: it is true for the insert, edit, database and view
    // menus, and false for file, options and help. The titles' marked letters differ from each
    // other as well, F, I, M, D, V, O and the question mark, so each opens one menu.
    static const std::vector<DesignerMenu> menus{
        {{"Menu_File", "&File", {C::New, C::Open, C::Save, C::SaveAs, C::CloseLabel, std::nullopt, C::Close}}, false},
        {{"Menu_Inserisci",
          "&Inserisci",
          {C::InsertPicture, C::InsertText, C::InsertBarcode, C::InsertFigure, C::InsertCounter, C::InsertBookField}},
         true},
        {{"Menu_Modifica", "&Modifica", {C::Undo, C::Redo, std::nullopt, C::Copy, C::PasteElement, C::PastePicture}},
         true},
        {{"Menu_Database", "&Database", {C::Filter, C::Books}}, true},
        {{"Menu_Visualizza",
          "&Visualizza",
          {C::ZoomIn, C::ZoomOut, std::nullopt, C::ShowRecords, C::FirstRecord, C::PreviousRecord, C::NextRecord,
           C::LastRecord, C::CheckLabels, C::LabelPrinter, std::nullopt, C::Preview, C::Print}},
         true},
        {{"Menu_Opzioni", "&Opzioni", {C::Margins, C::Grid, C::Language}}, false},
        {{"Menu_Help", "&?", {C::Contents, C::About}}, false},
    };
    return menus;
}

// Its groups cut across the menus: Margins, from the options menu, stands beside Print and Preview
// from the view menu.
const std::vector<std::optional<Command>>& designerToolBar() {
    using C = Command;
    // As in the menus, std::nullopt parts the groups. A command put here needs its tool bar text
    // filled in its row of looks, which is empty for those like SaveAs that appear only in a menu.
    static const std::vector<std::optional<Command>> buttons{
        C::New,
        C::Open,
        C::Save,
        std::nullopt,
        C::Undo,
        C::Redo,
        std::nullopt,
        C::InsertPicture,
        C::InsertText,
        C::InsertBarcode,
        C::InsertFigure,
        C::InsertCounter,
        C::InsertBookField,
        std::nullopt,
        C::Cut,
        C::Copy,
        C::PasteElement,
        C::PastePicture,
        std::nullopt,
        C::Margins,
        C::Print,
        C::Preview,
        std::nullopt,
        C::ZoomIn,
        C::ZoomOut,
        C::Grid,
        std::nullopt,
        C::Filter,
        C::Books,
        std::nullopt,
        C::ShowRecords,
        C::FirstRecord,
        C::PreviousRecord,
        C::NextRecord,
        C::LastRecord,
        std::nullopt,
        C::Language,
    };
    return buttons;
}

}  // namespace vorendo
