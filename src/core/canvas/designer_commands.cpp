#include "canvas/designer_commands.h"

#include <algorithm>

namespace {

// The platform's first binding of a standard key.
QList<QKeySequence> keys(QKeySequence::StandardKey key) {
    return {QKeySequence(key)};
}

}  // namespace

bool isEnabled(Enabling enabling, const CommandState& state) {
    switch (enabling) {
        case Enabling::Always:
            return true;
        case Enabling::LabelLoaded:
            return state.labelLoaded;
        case Enabling::HasElements:
            return state.labelLoaded && state.hasElements;
        case Enabling::BookBound:
            return state.labelLoaded && state.bookBound;
        case Enabling::CanUndo:
            return state.labelLoaded && state.canUndo;
        case Enabling::CanRedo:
            return state.labelLoaded && state.canRedo;
        case Enabling::ElementCopied:
            return state.labelLoaded && state.elementCopied;
        case Enabling::PictureCopied:
            return state.labelLoaded && state.pictureCopied;
        case Enabling::CanZoomIn:
            return state.labelLoaded && state.canZoomIn;
        case Enabling::CanZoomOut:
            return state.labelLoaded && state.canZoomOut;
        case Enabling::EarlierRecord:
            return state.labelLoaded && state.bookBound && state.earlierRecord;
        case Enabling::LaterRecord:
            return state.labelLoaded && state.bookBound && state.laterRecord;
    }
    return false;
}

const std::vector<CommandEntry>& designerCommands() {
    using C = Command;
    using E = Enabling;
    using D = DrawnIcon;
    static const std::vector<CommandEntry> commands{
        {C::New, "Nuovo", "Menu_File_Nuovo", "&Nuova etichetta", "Nuovo", "document-new", D::Letter,
         keys(QKeySequence::New), E::Always},
        {C::Open, "Apri", "Menu_File_Apri", "&Apri etichetta", "Apri", "document-open", D::Letter,
         keys(QKeySequence::Open), E::Always},
        {C::Save, "Salva", "Menu_File_Salva", "&Salva etichetta", "Salva", "document-save", D::Letter,
         keys(QKeySequence::Save), E::LabelLoaded},
        {C::SaveAs, "SalvaConNome", "Menu_File_SalvaConNome", "Salva con no&me", "", "", D::Letter,
         keys(QKeySequence::SaveAs), E::HasElements},
        {C::CloseLabel,
         "ChiudiEtichetta",
         "Menu_File_ChiudiEtichetta",
         "Chiudi e&tichetta",
         "",
         "",
         D::Letter,
         {QKeySequence(Qt::CTRL | Qt::Key_W)},
         E::LabelLoaded},
        {C::Close, "Esci", "Menu_File_Esci", "&Chiudi", "", "", D::Letter, keys(QKeySequence::Quit), E::Always},
        {C::Undo, "Annulla", "Menu_Modifica_Annulla", "&Annulla", "Annulla", "edit-undo", D::Letter,
         keys(QKeySequence::Undo), E::CanUndo},
        {C::Redo,
         "Ripeti",
         "Menu_Modifica_Ripeti",
         "&Ripeti",
         "Ripeti",
         "edit-redo",
         D::Letter,
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
         E::CanRedo},
        // Cutting does nothing: an element is deleted from its own menu.
        {C::Cut, "Taglia", "", "", "Taglia", "edit-cut", D::Letter, {}, E::LabelLoaded},
        {C::Copy, "Copia", "Menu_Modifica_Copia", "Copia", "Copia", "edit-copy", D::Letter, {}, E::LabelLoaded},
        {C::PasteElement,
         "IncollaSpeciale",
         "Menu_Modifica_IncollaElemento",
         "Incolla elemento",
         "Incolla elemento",
         "edit-paste",
         D::Letter,
         {},
         E::ElementCopied},
        {C::PastePicture,
         "Incolla",
         "Menu_Modifica_IncollaImmagine",
         "Incolla immagine",
         "Incolla immagine",
         "",
         D::PastePicture,
         {},
         E::PictureCopied},
        {C::InsertPicture,
         "Immagine",
         "Menu_Inserisci_Immagine",
         "&Immagine",
         "Immagine",
         "insert-image",
         D::Letter,
         {},
         E::LabelLoaded},
        {C::InsertText,
         "Testo",
         "Menu_Inserisci_Testo",
         "&Testo",
         "Testo",
         "insert-text",
         D::Letter,
         {},
         E::LabelLoaded},
        {C::InsertBarcode,
         "Barcode",
         "Menu_Inserisci_Barcode",
         "&Barcode",
         "Barcode",
         "",
         D::Barcode,
         {},
         E::LabelLoaded},
        {C::InsertFigure,
         "Figura",
         "Menu_Inserisci_Figura",
         "&Figura geometrica",
         "Figura",
         "",
         D::Figure,
         {},
         E::LabelLoaded},
        {C::InsertCounter,
         "Contatore",
         "Menu_Inserisci_Contatore",
         "&Campo contatore",
         "Contatore",
         "",
         D::Counter,
         {},
         E::LabelLoaded},
        {C::InsertBookField,
         "Rubrica",
         "Menu_Inserisci_Rubrica",
         "Campo &Rubrica",
         "Rubrica",
         "",
         D::BookField,
         {},
         E::BookBound},
        {C::Filter, "Filtro", "Menu_Database_Filtro", "&Filtro", "Filtro", "", D::Filter, {}, E::BookBound, true},
        {C::Books,
         "Database",
         "Menu_Database_Seleziona",
         "&Seleziona",
         "Database",
         "x-office-address-book",
         D::Letter,
         {},
         E::LabelLoaded},
        {C::ZoomIn, "Zoom+", "Menu_Visualizza_ZoomP", "Zoom +", "Zoom +", "zoom-in", D::Letter,
         keys(QKeySequence::ZoomIn), E::CanZoomIn},
        {C::ZoomOut, "Zoom-", "Menu_Visualizza_ZoomM", "Zoom -", "Zoom -", "zoom-out", D::Letter,
         keys(QKeySequence::ZoomOut), E::CanZoomOut},
        {C::ShowRecords,
         "MostraRecord",
         "Menu_Visualizza_Record",
         "Mostra &record",
         "Mostra i record",
         "",
         D::Records,
         {QKeySequence(Qt::CTRL | Qt::Key_R)},
         E::BookBound,
         true},
        {C::FirstRecord,
         "PrimoRecord",
         "Menu_Visualizza_PrimoRecord",
         "&Primo record",
         "Primo record",
         "go-first",
         D::Letter,
         {QKeySequence(Qt::CTRL | Qt::Key_Home)},
         E::EarlierRecord},
        {C::PreviousRecord,
         "RecordPrecedente",
         "Menu_Visualizza_RecordPrecedente",
         "Record pr&ecedente",
         "Record precedente",
         "go-previous",
         D::Letter,
         {QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
         E::EarlierRecord},
        {C::NextRecord,
         "RecordSuccessivo",
         "Menu_Visualizza_RecordSuccessivo",
         "Record s&uccessivo",
         "Record successivo",
         "go-next",
         D::Letter,
         {QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
         E::LaterRecord},
        {C::LastRecord,
         "UltimoRecord",
         "Menu_Visualizza_UltimoRecord",
         "U&ltimo record",
         "Ultimo record",
         "go-last",
         D::Letter,
         {QKeySequence(Qt::CTRL | Qt::Key_End)},
         E::LaterRecord},
        {C::CheckLabels,
         "ControllaEtichette",
         "Menu_Visualizza_Controlla",
         "&Controlla etichette",
         "",
         "",
         D::Letter,
         {},
         E::LabelLoaded},
        {C::Preview,
         "Anteprima",
         "Menu_Visualizza_Anteprima",
         "&Anteprima",
         "Anteprima",
         "document-print-preview",
         D::Letter,
         {},
         E::LabelLoaded},
        {C::Print, "Stampa", "Menu_Visualizza_Stampa", "&Stampa", "Stampa", "document-print", D::Letter,
         keys(QKeySequence::Print), E::LabelLoaded},
        {C::Margins,
         "Margini",
         "Menu_Opzioni_Margini",
         "&Margini",
         "Margini",
         "document-page-setup",
         D::Letter,
         {},
         E::LabelLoaded},
        {C::Grid,
         "Griglia",
         "Menu_Opzioni_Griglia",
         "&Griglia",
         "Griglia",
         "",
         D::Grid,
         {QKeySequence(Qt::CTRL | Qt::Key_G)},
         E::LabelLoaded,
         true},
        {C::Language,
         "Lingua",
         "Menu_Opzioni_Lingua",
         "&Lingua",
         "Lingua",
         "preferences-desktop-locale",
         D::Letter,
         {},
         E::Always},
        {C::Contents, "Sommario", "Menu_Help_Sommario", "&Sommario", "", "", D::Letter,
         keys(QKeySequence::HelpContents), E::Always},
        {C::About, "InfoSu", "Menu_Help_InfoSu", "Informazioni su", "", "", D::Letter, {}, E::Always},
    };
    return commands;
}

const CommandEntry& commandEntry(Command command) {
    const std::vector<CommandEntry>& all = designerCommands();
    return *std::find_if(all.begin(), all.end(), [command](const CommandEntry& e) { return e.command == command; });
}

std::optional<Command> commandOfKey(const QString& key) {
    for (const CommandEntry& entry : designerCommands()) {
        if (key == QLatin1String(entry.key)) return entry.command;
    }
    return std::nullopt;
}

const std::vector<CommandMenu>& designerMenus() {
    using C = Command;
    static const std::vector<CommandMenu> menus{
        {"Menu_File", "&File", false, {C::New, C::Open, C::Save, C::SaveAs, C::CloseLabel, std::nullopt, C::Close}},
        {"Menu_Inserisci",
         "&Inserisci",
         true,
         {C::InsertPicture, C::InsertText, C::InsertBarcode, C::InsertFigure, C::InsertCounter, C::InsertBookField}},
        {"Menu_Modifica",
         "&Modifica",
         true,
         {C::Undo, C::Redo, std::nullopt, C::Copy, C::PasteElement, C::PastePicture}},
        {"Menu_Database", "&Database", true, {C::Filter, C::Books}},
        {"Menu_Visualizza",
         "&Visualizza",
         true,
         {C::ZoomIn, C::ZoomOut, std::nullopt, C::ShowRecords, C::FirstRecord, C::PreviousRecord, C::NextRecord,
          C::LastRecord, C::CheckLabels, std::nullopt, C::Preview, C::Print}},
        {"Menu_Opzioni", "&Opzioni", false, {C::Margins, C::Grid, C::Language}},
        {"Menu_Help", "&?", false, {C::Contents, C::About}},
    };
    return menus;
}

const std::vector<std::optional<Command>>& designerToolBar() {
    using C = Command;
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
