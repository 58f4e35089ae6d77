#pragma once

#include <QVector>

namespace vorendo {

// Every message of both programs: its language-file key and its built-in
// Italian text. Windows take their messages from here through
// LanguageTable::message; none spells a message of its own.
struct MessageText {
    const char* key;
    const char* builtIn;  // UTF-8
};

namespace msg {

// No built-in text: the caller shows the file system's error description.
inline constexpr MessageText fileError{"MSG000", ""};
inline constexpr MessageText loadPictureTitle{"MSG001", "Carica immagine..."};
inline constexpr MessageText invalidInput{"MSG002", "Errore nei dati inseriti"};
inline constexpr MessageText enterText{"MSG003", "Immettere un testo"};
inline constexpr MessageText enterNewBookName{"MSG004", "Immettere il nome della nuova rubrica"};
inline constexpr MessageText bookNameTaken{"MSG005", "Immettere il nome della nuova rubrica"};
inline constexpr MessageText confirmBookDeletion{"MSG006", "Confermi la cancellazione della rubrica"};
inline constexpr MessageText editCaption{"MSG007", "&Modifica"};
inline constexpr MessageText createNewCaption{"MSG008", "&Crea nuova"};
// The designer's address-book windows; the filter dialog and the print program
// end the same message with a full stop.
inline constexpr MessageText bookCannotBeOpened{"MSG009", "Impossibile connettersi al database"};
inline constexpr MessageText bookCannotBeOpenedFullStop{"MSG009", "Impossibile connettersi al database."};
inline constexpr MessageText saveAsTitle{"MSG010", "Salva con nome..."};
inline constexpr MessageText enterCode{"MSG011", "Immettere il codice"};
// "**" stands for the number of digits.
inline constexpr MessageText enterEan8Digits{"MSG012", "Immettere un codice di ** cifre"};
inline constexpr MessageText enterEan13Digits{"MSG013", "Immettere un codice di ** cifre"};
// One key for the save prompt and its title.
inline constexpr MessageText saveCurrentLabel{"MSG014", "Vuoi salvare l'etichetta corrente ?"};
inline constexpr MessageText enterBaseWidth{"MSG016", "Immettere la larghezza della base"};
inline constexpr MessageText enterHeight{"MSG017", "Immettere l'altezza"};
inline constexpr MessageText enterStartAndEnd{"MSG018", "Immettere il valore di inizio e di fine"};
inline constexpr MessageText enterStep{"MSG019", "Immettere il valore del passo"};
inline constexpr MessageText endMustBeGreater{"MSG020", "Il valore di fine deve essere maggiore di inizio"};
inline constexpr MessageText endMustBeSmaller{"MSG021", "Il valore di fine deve essere minore di inizio"};
inline constexpr MessageText enterAtLeastOneField{"MSG022", "Inserire dati almeno in un campo"};
inline constexpr MessageText confirmElementDeletion{"MSG023", "Confermi la cancellazione dell'elemento selezionato ?"};
inline constexpr MessageText recordsSelected{"MSG024", "Record selezionati"};
inline constexpr MessageText confirmLabelDeletion{"MSG025", "Confermi la cancellazione dell'etichetta"};
inline constexpr MessageText invalidPicture{"MSG026", "Errore caricamento - Immagine non valida"};
inline constexpr MessageText sizeCaption{"MSG027", "Dimensioni"};
inline constexpr MessageText numberCaption{"MSG028", "Numero"};
inline constexpr MessageText importBookTitle{"MSG030", "Importa rubrica da ..."};
inline constexpr MessageText invalidFileType{"MSG031", "Tipo file non valido"};
inline constexpr MessageText wrongBookStructure{"MSG032", "La struttura del database non è corretta"};
inline constexpr MessageText noRecordsToImport{"MSG033", "Non ci sono record da importare"};
inline constexpr MessageText noRecordSelected{"MSG034", "Errore! Nessun record selezionato."};
inline constexpr MessageText printProgramNotStarted{"MSG035", "Impossibile avviare il programma di stampa"};
inline constexpr MessageText printProgramStopped{"MSG036", "Il programma di stampa si è interrotto"};
inline constexpr MessageText importStopped{"MSG037", "Importazione interrotta. Record importati:"};
// %1 the file, %2 the reason.
inline constexpr MessageText cannotReadFile{"MSG038", "Impossibile leggere %1: %2"};
inline constexpr MessageText cannotOpenBook{"MSG039", "Impossibile aprire la rubrica %1: %2"};
inline constexpr MessageText printWithoutBook{"MSG040", "Stampare le etichette senza i dati della rubrica?"};
// %1 the labels printed, %2 the records selected.
inline constexpr MessageText runEndsBeforeRecords{
    "MSG041", "%1 etichette stampate su %2 record selezionati: un contatore è arrivato al valore finale"};
// %1 the page shown, %2 the pages of the run.
inline constexpr MessageText pageOfPages{"MSG042", "Pagina %1 di %2"};
inline constexpr MessageText zoomPercent{"MSG043", "Zoom %1%"};
inline constexpr MessageText goToPageTitle{"MSG044", "Vai alla pagina"};
// %1 the address book.
inline constexpr MessageText bookIsLocked{"MSG045", "La rubrica %1 è bloccata da un altro programma"};
// %1 the address book, %2 the reason.
inline constexpr MessageText selectionFailed{"MSG046", "La selezione dei record della rubrica %1 non è riuscita: %2"};
// %1 the labels the run prints, %2 the labels asked for, %3 the start value, %4 the last value, %5 the end value.
inline constexpr MessageText runEndsBeforeAsked{
    "MSG047", "Saranno stampate %1 etichette delle %2 richieste: i valori da %3 finiscono a %4 (valore finale %5)"};
inline constexpr MessageText printAnyway{"MSG048", "Stampare comunque?"};
// %1 the first codes and the last, %2 the labels they give.
inline constexpr MessageText progressionLabels{"MSG049", "%1: %2 etichette"};
// %1 the first codes.
inline constexpr MessageText progressionWithoutEnd{"MSG050", "%1: nessun limite di etichette"};
// %1 the numbers of the elements.
inline constexpr MessageText elementsNotDrawn{
    "MSG051", "Elementi non disegnati, con una posizione o una dimensione non valida: %1"};
// %1 the name given.
inline constexpr MessageText bookNameNotPlain{
    "MSG052", "Il nome della rubrica deve essere un semplice nome di file nella cartella DATABASE: %1"};
// %1 the file, %2 the line.
inline constexpr MessageText valueTooLongToImport{
    "MSG053",
    "%1, riga %2: un valore più lungo di 64 KB, che nessuna stampa potrebbe leggere. Nulla è stato importato."};
inline constexpr MessageText nulByteToImport{"MSG054",
                                             "%1, riga %2: un valore con un carattere NUL. Nulla è stato importato."};
// %1 the fields, %2 the lines.
inline constexpr MessageText fieldsLeftOut{"MSG055", "%1 campi oltre il decimo, su %2 righe, non saranno importati"};
// %1 the file, %2 the reason.
inline constexpr MessageText cannotWriteFile{"MSG056", "Impossibile scrivere %1: %2"};
// File dialog filters: the patterns in brackets stay as they are in every language.
inline constexpr MessageText labelFileFilter{"MSG057", "Etichette (*.lbl *.LBL)"};
inline constexpr MessageText pictureFileFilter{"MSG058", "File immagine (*.bmp *.dib *.jpg *.jpeg *.png *.gif)"};
inline constexpr MessageText bookFileFilter{
    "MSG059",
    "File di testo, fogli di calcolo, contatti e database (*.csv *.txt *.ods *.xlsx *.vcf *.dbf *.mdb *.accdb)"};
inline constexpr MessageText browseTitle{"MSG060", "Sfoglia ..."};
inline constexpr MessageText confirmRecordDeletion{"MSG061", "Sei sicuro di voler eliminare il dato?"};
// What a counter of the "1 of 100" form prints: %1 its value, %2 its end value.
inline constexpr MessageText counterOfEnd{"MSG062", "%1 di %2"};
inline constexpr MessageText memoryFull{"MSG063", "Memoria insufficiente"};
// %1 the labels of the run, copies counted, %2 the most a run prints.
inline constexpr MessageText runTooLarge{"MSG064", "La stampa ha %1 etichette; una stampa ne ha al massimo %2"};
// The printer list's entry that writes a PDF file.
inline constexpr MessageText pdfFileTarget{"MSG065", "File PDF"};
// %1 the element's number, %2 why.
inline constexpr MessageText elementNotDrawn{"MSG066", "Elemento %1 non disegnato: %2"};
// The preview's status bar after a PDF file: the pages written and the file.
inline constexpr MessageText pdfWritten{"MSG067", "Scritte %1 pagine in %2"};
// The designer's status bar on the bound book: its records, and its filter.
inline constexpr MessageText recordsOfBook{"MSG068", "%1 di %2 record"};
inline constexpr MessageText filterOn{"MSG069", "Filtro attivo"};
inline constexpr MessageText filterOff{"MSG070", "Filtro spento"};
// The label of the run the canvas shows: %1 its number, %2 the labels of the run.
inline constexpr MessageText shownRecord{"MSG071", "Record %1 di %2"};
// The check of a run: %1 the label's record, %2 the element and its text, %3 millimetres.
inline constexpr MessageText pastLeftEdge{"MSG072", "Record %1, %2: %3 mm oltre il bordo sinistro"};
inline constexpr MessageText pastRightEdge{"MSG073", "Record %1, %2: %3 mm oltre il bordo destro"};
inline constexpr MessageText pastTopEdge{"MSG074", "Record %1, %2: %3 mm oltre il bordo superiore"};
inline constexpr MessageText pastBottomEdge{"MSG075", "Record %1, %2: %3 mm oltre il bordo inferiore"};
// %1 the label's record, %2 the code, %3 why it cannot be drawn.
inline constexpr MessageText barcodeNotDrawable{"MSG076", "Record %1, codice a barre %2: %3"};
// The check's window: %1 the labels checked, %2 the problems found.
inline constexpr MessageText labelsChecked{"MSG077", "Etichette controllate: %1. Problemi: %2"};
inline constexpr MessageText everyLabelFits{"MSG078", "Etichette controllate: %1. Ogni etichetta è a posto."};
// %1 the record, %2 its labels-per-record value.
inline constexpr MessageText unusableLabelCount{"MSG079",
                                                "Record %1: etichette per record %2 non è un numero intero da 0 a 999; "
                                                "stampato una volta"};
// The kinds of a filter row.
inline constexpr MessageText filterRange{"MSG081", "da … a"};
inline constexpr MessageText filterOneOf{"MSG082", "uno di"};
inline constexpr MessageText filterBeginsWith{"MSG083", "inizia con"};
// Above the list of elements a print or a page left off: %1 how many.
inline constexpr MessageText elementsLeftOff{"MSG084", "Elementi non stampati: %1"};
// An EAN read from a column, as its first record holds it: %1 the code.
inline constexpr MessageText checkDigitVerified{"MSG085",
                                                "Primo record %1: codice intero, la cifra di controllo è verificata"};
inline constexpr MessageText checkDigitComputed{"MSG086", "Primo record %1: la cifra di controllo è calcolata"};
// The printer dialog: %1 the page the label prints on ("A4", "29 × 90 mm").
inline constexpr MessageText labelPage{"MSG087", "Pagina dell'etichetta: %1"};
// A printer that offers no such page: %1 the printer, %2 the page.
inline constexpr MessageText printerLacksPage{"MSG088", "La stampante %1 non ha carta %2."};
inline constexpr MessageText printAnywayButton{"MSG089", "Stampa &comunque"};
// A sheet wider than the book: %1 the columns with values that are not chosen.
inline constexpr MessageText columnsLeftOut{"MSG090", "%1 colonne con valori non saranno importate"};
// A record's picture file: %1 the record, %2 the column and its value.
inline constexpr MessageText pictureNotReadable{"MSG091", "Record %1, immagine %2: non si può leggere"};
// A barcode whose narrowest bars print finer than its symbology allows: %1 the
// record, %2 the code, %3 the width in mm, %4 the least its symbology allows.
inline constexpr MessageText modulesTooFine{
    "MSG092", "Record %1, codice %2: moduli di %3 mm, sotto i %4 mm che il simbolo richiede"};
// What a symbology's code holds, under the barcode dialog's list: %1 the digits typed, %2 the computed one's place.
inline constexpr MessageText takesDigitsAndCheckDigit{"MSG093", "%1 cifre; la %2ª è calcolata"};
inline constexpr MessageText takesUpcEDigits{"MSG094", "%1 cifre, la prima 0 o 1; la %2ª è calcolata"};
inline constexpr MessageText takesGs1Data{"MSG095",
                                          "Dati GS1: identificatori tra parentesi, come (01)09501101530003(10)ABC123"};
inline constexpr MessageText takesLettersDigitsSigns{"MSG096", "Lettere, cifre e segni"};
inline constexpr MessageText takesCode39{"MSG097", "Maiuscole, cifre, spazio e - . $ / + %"};
inline constexpr MessageText takesCodabar{"MSG098", "Cifre e - $ : / . +, tra A, B, C o D di inizio e fine"};
inline constexpr MessageText takesDigits{"MSG099", "Cifre"};
inline constexpr MessageText takesAnyText{"MSG100", "Qualsiasi testo"};
// The barcode dialog's groups of symbologies.
inline constexpr MessageText retailSymbologies{"MSG101", "Commercio"};
inline constexpr MessageText logisticsSymbologies{"MSG102", "Logistica"};
inline constexpr MessageText twoDimensionalSymbologies{"MSG103", "2D"};
inline constexpr MessageText otherSymbologies{"MSG104", "Altri"};
// A linear barcode without a module width of its own.
inline constexpr MessageText moduleFillsElement{"MSG105", "Riempie l'elemento"};
// The width a linear barcode comes out at: %1 in mm.
inline constexpr MessageText symbolWidth{"MSG106", "Larghezza %1 mm"};
// A linear barcode's module as the label's printer prints it, on whole dots:
// %1 in mm, %2 its dots, %3 the printer's dots per inch.
inline constexpr MessageText moduleAsPrinted{"MSG305", "%1 mm: %2 punti a %3 dpi"};
// A PDF417 whose error-correction level follows the length of its code.
inline constexpr MessageText automaticLevel{"MSG107", "Automatica"};
// Opening a gLabels label: the filter of the open dialog, and the report of what it became.
inline constexpr MessageText openLabelFileFilter{"MSG108", "Etichette (*.lbl *.LBL *.glabels)"};
inline constexpr MessageText convertedFromGlabels{"MSG109",
                                                  "Etichetta convertita da gLabels. Non è stato possibile mantenere:"};
inline constexpr MessageText glabelsBookMade{"MSG110", "Nuova rubrica %1 con %2 record."};
// What a screen reader calls the figures, and where an element lies: %1 and %2
// its left and top edges, %3 and %4 its width and height, in mm.
inline constexpr MessageText ellipseFigure{"MSG111", "Ellisse"};
inline constexpr MessageText filledEllipseFigure{"MSG112", "Ellisse piena"};
inline constexpr MessageText rectangleFigure{"MSG113", "Rettangolo"};
inline constexpr MessageText filledRectangleFigure{"MSG114", "Rettangolo pieno"};
inline constexpr MessageText lineFigure{"MSG115", "Linea"};
inline constexpr MessageText elementPlace{"MSG116", "%1 mm da sinistra, %2 mm dall'alto, %3 × %4 mm"};
// A label one of whose elements cannot be drawn prints not at all: %1 its record.
inline constexpr MessageText labelLeftOut{"MSG117", "Record %1: l'etichetta non è stampata"};
inline constexpr MessageText nothingToPrint{"MSG118", "Niente da stampare: la selezione della rubrica non contiene record."};
// %1 the labels a run leaves out, %2 the labels it has.
inline constexpr MessageText labelsLeftOut{"MSG119", "%1 etichette su %2 non stampate: un loro elemento non si può disegnare."};
inline constexpr MessageText strictNothingPrinted{"MSG120", "Nulla è stato stampato: con --strict un problema ferma la stampa (%1 trovati)."};
inline constexpr MessageText noLabelWhole{"MSG121", "Nulla è stato stampato: nessuna etichetta si può stampare intera."};
// Printing without windows on a printer that lacks the label's page: %1 the printer, %2 the page ("A4", "29 × 90 mm").
inline constexpr MessageText paperNotLoaded{"MSG122", "La stampante %1 non ha carta %2: nulla è stato stampato. --any-paper stampa comunque."};
// Above the check's list before printing: %1 the labels that will not print, %2 the run's labels.
inline constexpr MessageText labelsWillBeLeftOut{"MSG123", "%1 etichette su %2 non saranno stampate: un loro elemento non si può disegnare. Stampa comunque le altre, o annulla per non stampare nulla."};
inline constexpr MessageText nothingAsked{"MSG124", "Nulla è stato stampato: il lavoro non chiede nessuna etichetta."};
// Under the list of elements a print or a page left off, when their labels were left out whole.
inline constexpr MessageText labelsNotPrinted{"MSG125", "Le etichette con questi elementi non sono stampate."};
// A command line that names no sheet of a workbook whose several sheets hold data: %1 the file, %2 those sheets.
inline constexpr MessageText sheetNotNamed{"MSG126", "%1: i fogli %2 contengono dati; indicane uno con --sheet"};
// The designer's status bar as the filter command switches the filter.
inline constexpr MessageText filterSwitchedOn{"MSG150", "Filtro attivato"};
inline constexpr MessageText filterSwitchedOff{"MSG151", "Filtro disattivato"};
// A barcode's bars past the label's edge and onto the next label: %1 the line that says the edge.
inline constexpr MessageText intoNeighbour{"MSG130", "%1, fin sull'etichetta accanto"};
// A box too short for the module width set: %1 the record, %2 the code, %3 the
// module it prints with, %4 the one set, %5 the length the code needs at it, %6 the box's, in mm.
inline constexpr MessageText modulesNarrowed{
    "MSG131", "Record %1, codice %2: moduli di %3 mm invece dei %4 mm impostati: servono %5 mm, il riquadro ne ha %6"};
// %1 the record, %2 the code, %3 the clear millimetres the label's edge leaves, %4 those the quiet zone needs.
inline constexpr MessageText quietZoneCut{
    "MSG132",
    "Record %1, codice %2: zona di rispetto tagliata dal bordo dell'etichetta, %3 mm liberi dove ne servono %4"};
// %1 the record, %2 the code, %3 the number of the element over it.
inline constexpr MessageText quietZoneCovered{"MSG133",
                                              "Record %1, codice %2: zona di rispetto coperta dall'elemento %3"};
// The barcode dialog on a box too short for the module width set: %1 the length
// the code needs, %2 the width set, %3 the box's length, %4 the bars it gives, in mm.
inline constexpr MessageText boxNarrowsBars{"MSG134", "Servono %1 mm a %2 mm; il riquadro è di %3 mm: moduli di %4 mm"};
// Under the barcode dialog's symbology, when it can draw the code as entered.
inline constexpr MessageText codeTaken{"MSG135", "Accetta questo codice"};
// %1 the file, %2 the line where the quote opens.
inline constexpr MessageText unclosedQuoteToImport{
    "MSG080", "%1, riga %2: una virgoletta che non si chiude. Nulla è stato importato."};

// Why GS1 data breaks its rules: %1 the application identifier, %2 its value.
inline constexpr MessageText gs1NoLeadingIdentifier{
    "MSG200", "I dati GS1 iniziano con un identificatore di applicazione tra parentesi, come (01)"};
// %1 the rest of the data.
inline constexpr MessageText gs1NotAnIdentifier{"MSG201", "'%1' non è un identificatore di applicazione tra parentesi"};
inline constexpr MessageText gs1MissingValue{"MSG202", "(%1): manca il valore"};
inline constexpr MessageText gs1OnlyDigits{"MSG203", "(%1) %2: qui vanno solo cifre"};
// %3 the character.
inline constexpr MessageText gs1NotEncodable{"MSG204", "(%1) %2: '%3' non si può codificare"};
// %3 how many.
inline constexpr MessageText gs1DigitsExpected{"MSG205", "(%1) %2: servono %3 cifre"};
inline constexpr MessageText gs1CharactersExpected{"MSG206", "(%1) %2: servono %3 caratteri"};
inline constexpr MessageText gs1AtMost{"MSG207", "(%1) %2: al massimo %3 caratteri"};
inline constexpr MessageText gs1AtLeast{"MSG208", "(%1) %2: almeno %3 caratteri"};
// %3 the check digit given, %4 the one the digits before it give.
inline constexpr MessageText gs1CheckDigit{"MSG209", "(%1) %2: la cifra di controllo è %3, dovrebbe essere %4"};
// %3 the month's two digits.
inline constexpr MessageText gs1NoSuchMonth{"MSG210", "(%1) %2: non esiste il mese %3"};
// %3 the day, %4 the month's name.
inline constexpr MessageText gs1NoSuchDay{"MSG211", "(%1) %2: non esiste il %3 %4"};
inline constexpr MessageText gs1UnknownIdentifier{"MSG212", "(%1): identificatore di applicazione sconosciuto"};
// Why the barcode library refuses a code: %1 its own words, in English.
inline constexpr MessageText barcodeLibraryRefusal{"MSG213", "la libreria dei codici a barre rifiuta il codice: %1"};
// %1 the check digit given, %2 the one the digits before it give.
inline constexpr MessageText wrongCheckDigit{"MSG214", "la cifra di controllo è %1, dovrebbe essere %2"};
inline constexpr MessageText noCodeToEncode{"MSG215", "nessun codice da stampare"};
// %1 the digits the code must have.
inline constexpr MessageText codeDigitCount{"MSG216", "il codice deve avere %1 cifre"};
inline constexpr MessageText notANumberWithinPage{
    "MSG217", "una posizione o una dimensione non è un numero entro una pagina: il file è danneggiato"};
inline constexpr MessageText pictureCannotBeRead{"MSG218", "l'immagine non si può leggere"};

// The report of a gLabels label converted: %1 the object's number, %2 its gLabels kind, %3 what it shows.
inline constexpr MessageText glabelsObject{"MSG230", "Oggetto %1 (%2)"};
inline constexpr MessageText glabelsObjectShowing{"MSG231", "Oggetto %1 (%2 “%3”)"};
// %1 the object, %2 what it lost and what was done instead.
inline constexpr MessageText glabelsObjectLoss{"MSG232", "%1: %2"};
// The colours an object loses.
inline constexpr MessageText glabelsTextColour{"MSG233", "colore del testo"};
inline constexpr MessageText glabelsFillColour{"MSG234", "colore di riempimento"};
inline constexpr MessageText glabelsLineColour{"MSG235", "colore della linea"};
inline constexpr MessageText glabelsBarColour{"MSG236", "colore delle barre"};
// %1 the colour, %2 the merge field.
inline constexpr MessageText glabelsColourFromField{"MSG237", "%1 dal campo di unione “%2”: nero al suo posto"};
// %1 the colour, %2 what the file gives for it.
inline constexpr MessageText glabelsNoColour{"MSG238", "%1 “%2” non è un colore: nero al suo posto"};
inline constexpr MessageText glabelsPartlyTransparent{"MSG239", "%1 in parte trasparente: disegnato pieno"};
// %1 the degrees.
inline constexpr MessageText glabelsTurnedClockwise{
    "MSG240", "ruotato di %1° in senso orario: disegnato diritto, nelle sue dimensioni, attorno al suo centro"};
inline constexpr MessageText glabelsTurnedCounterClockwise{
    "MSG241", "ruotato di %1° in senso antiorario: disegnato diritto, nelle sue dimensioni, attorno al suo centro"};
inline constexpr MessageText glabelsScaledOrSlanted{
    "MSG242", "scalato o inclinato: disegnato diritto, nelle sue dimensioni, attorno al suo centro"};
// %1 the merge field.
inline constexpr MessageText glabelsFieldNoColumn{
    "MSG243", "il campo di unione “%1” non è una colonna della rubrica: stampato così come è scritto"};
inline constexpr MessageText glabelsInvisibleText{"MSG244", "un testo invisibile: tralasciato"};
inline constexpr MessageText glabelsSeveralFonts{"MSG245",
                                                 "più tipi di carattere in un testo: il primo per tutto il testo"};
// %1 the line spacing.
inline constexpr MessageText glabelsLineSpacing{"MSG246", "interlinea %1: righe a distanza di una riga"};
inline constexpr MessageText glabelsShrinksInBox{
    "MSG247", "si riduce per stare nel suo riquadro: si riduce invece per stare entro il bordo destro dell'etichetta"};
inline constexpr MessageText glabelsCentredInBox{
    "MSG248", "centrato nel suo riquadro: il testo inizia dal bordo sinistro del riquadro"};
inline constexpr MessageText glabelsRightInBox{
    "MSG249", "allineato a destra nel suo riquadro: il testo inizia dal bordo sinistro del riquadro"};
inline constexpr MessageText glabelsWiderThanBox{
    "MSG250", "più largo del suo riquadro, dove gLabels lo manda a capo: una sola riga"};
inline constexpr MessageText glabelsScaledText{
    "MSG251", "scalato o inclinato: disegnato nella sua dimensione del carattere, soltanto ruotato"};
inline constexpr MessageText glabelsSlantedLine{"MSG252",
                                                "una linea obliqua, che un'etichetta non può contenere: tralasciata"};
// %1 the merge field.
inline constexpr MessageText glabelsPictureFieldNoColumn{
    "MSG253", "immagine dal campo di unione “%1”, che non è una colonna della rubrica: tralasciata"};
inline constexpr MessageText glabelsTurnedBookPicture{"MSG254", "un'immagine ruotata dalla rubrica: disegnata diritta"};
inline constexpr MessageText glabelsPictureUnreadable{
    "MSG255", "l'immagine non si può leggere (si leggono solo file PNG, JPEG, GIF e BMP): tralasciata"};
// %1 gLabels' name of the style.
inline constexpr MessageText glabelsUnknownBarcodeStyle{
    "MSG256", "stile di codice a barre “%1”, che Vorendo non ha: Code 128 al suo posto"};
inline constexpr MessageText glabelsCodeFieldNoColumn{
    "MSG257", "codice dal campo di unione “%1”, che non è una colonna della rubrica: tralasciato"};
// %1 how many layouts.
inline constexpr MessageText glabelsMoreLayouts{
    "MSG258", "Modello: altre %1 disposizioni di etichette sul foglio: soltanto le etichette della prima"};
inline constexpr MessageText glabelsShadow{"MSG259", "un'ombra: tralasciata"};
inline constexpr MessageText glabelsUnknownObject{"MSG260", "un oggetto che Vorendo non conosce: tralasciato"};
// The merge file: %1 gLabels' merge type.
inline constexpr MessageText glabelsMergeTypeUnread{
    "MSG261", "Unione: una sorgente di tipo “%1”, che Vorendo non legge: nessuna rubrica collegata"};
// %1 the separator's name.
inline constexpr MessageText glabelsMergeSeparatorUnread{
    "MSG262", "Unione: un testo separato da “%1”, che Vorendo non legge: nessuna rubrica collegata"};
// %1 the merge file.
inline constexpr MessageText glabelsMergeFileUnreadable{
    "MSG263", "Unione: %1 non è un file che si possa leggere: nessuna rubrica collegata"};
// %1 why the merge file cannot be imported.
inline constexpr MessageText glabelsMergeRefused{"MSG264", "Unione: %1: nessuna rubrica collegata"};
// %1 the fields, %2 the lines.
inline constexpr MessageText glabelsMergeFieldsLeftOut{
    "MSG265", "Unione: %1 campi oltre la decima colonna, su %2 righe, tralasciati"};
// Why a gLabels file cannot become a label: %1 the attribute, %2 its value.
inline constexpr MessageText glabelsNoLength{"MSG266", "%1=\"%2\" non è una lunghezza entro 10 m"};
inline constexpr MessageText glabelsNoNumber{"MSG267", "%1=\"%2\" non è un numero che possa avere"};
inline constexpr MessageText glabelsBeyondPage{"MSG268", "si trova o arriva oltre qualsiasi pagina"};
inline constexpr MessageText glabelsTooManyElements{"MSG269", "più elementi di quanti un'etichetta ne possa contenere"};
// %1 the font size.
inline constexpr MessageText glabelsNoFontSize{
    "MSG270", "la dimensione del carattere %1 non è una dimensione che un testo possa avere"};
inline constexpr MessageText glabelsNoTemplate{"MSG271", "il documento non ha un modello"};
// %1 why the template cannot be read.
inline constexpr MessageText glabelsTemplateUnusable{"MSG272", "il suo modello: %1"};

// Why a file cannot be read or written, after its name.
inline constexpr MessageText errorLabelFile{"MSG280", "non è un file di etichetta, o è danneggiato"};
inline constexpr MessageText errorPrintJob{"MSG281", "non è un lavoro di stampa, o è danneggiato"};
inline constexpr MessageText errorInvalidValue{
    "MSG282", "contiene un valore che un file del suo tipo non può avere: è danneggiato, o è un file di un altro tipo"};
inline constexpr MessageText errorUnexpectedEnd{"MSG283",
                                                "finisce prima del suo contenuto: è incompleto o danneggiato"};
inline constexpr MessageText errorInvalidPicture{"MSG284",
                                                 "un'immagine che contiene non si può leggere: è danneggiato"};
inline constexpr MessageText errorNotAFile{"MSG285", "non è un file, ma una cartella o un dispositivo"};
inline constexpr MessageText errorNoSuchFile{"MSG286", "il file o la cartella non esiste"};
inline constexpr MessageText errorNoPermission{"MSG287", "mancano i permessi per accedervi"};
inline constexpr MessageText errorDiskFull{"MSG288", "il disco è pieno"};
inline constexpr MessageText errorTooLarge{"MSG289", "il file supera la dimensione massima consentita"};
inline constexpr MessageText errorReadOnly{"MSG290", "il disco è di sola lettura"};
// Any other: %1 the system's words, %2 its number.
inline constexpr MessageText errorNumber{"MSG291", "%1 (errore %2)"};

// Why a gLabels file cannot be read.
inline constexpr MessageText glabelsNotDecompressed{"MSG292", "il file non si può decomprimere"};
inline constexpr MessageText glabelsExpandsTooMuch{"MSG293", "decompresso, il file supera i 64 MB"};
inline constexpr MessageText glabelsDamagedCompression{"MSG294", "il file compresso è danneggiato"};
inline constexpr MessageText glabelsDocumentType{
    "MSG295", "il file dichiara un tipo di documento, cosa che un file di etichetta non fa mai"};
inline constexpr MessageText glabelsNotADocument{"MSG296", "non è un documento gLabels"};
inline constexpr MessageText glabelsTooManyObjects{"MSG297", "più oggetti di quanti un'etichetta ne possa contenere"};
// %1 the line, %2 the XML reader's words.
inline constexpr MessageText glabelsXmlError{"MSG298", "riga %1: %2"};
inline constexpr MessageText glabelsTooLarge{"MSG299", "il file supera i 64 MB"};

// %1 the template's maker and part.
inline constexpr MessageText glabelsTemplateUnreadable{"MSG219", "il modello non si può leggere: %1"};
inline constexpr MessageText glabelsOwnTemplateMissing{
    "MSG220", "il modello %1 è uno di quelli di gLabels, che non sono installati"};
inline constexpr MessageText glabelsTemplateMissing{"MSG221", "il modello %1 non è installato"};
// The new book a gLabels merge file becomes: %1 the name given.
inline constexpr MessageText glabelsNoBookName{"MSG273", "“%1” non è un nome di rubrica"};
inline constexpr MessageText glabelsBookExists{"MSG274", "esiste già una rubrica di nome “%1”"};

// A file the disk took only part of, without saying why.
inline constexpr MessageText fileWrittenInPart{"MSG222", "solo una parte del file è stata scritta"};

// A run sent to a printer queue that is not there: %1 its name.
inline constexpr MessageText printerNotInstalled{"MSG223", "Nessuna stampante installata si chiama %1"};

// %1 the workbook, %2 the sheet asked for, %3 its sheets.
inline constexpr MessageText noSuchSheet{"MSG224", "%1: nessun foglio \"%2\"; i suoi fogli sono %3"};

// A text or bars where the label's printer does not print (its driver cuts them): %1 the record, %2 what, %3 how far.
inline constexpr MessageText intoUnprintableMargin{"MSG310",
                                                   "Record %1, %2: %3 mm nel margine che la stampante non stampa"};
// The View menu's entry for a label whose printer is not known: the canvas shows no unprintable band.
inline constexpr MessageText noLabelPrinter{"MSG311", "Nessuna stampante"};
// Above the View menu's list of printers.
inline constexpr MessageText labelPrinterShowsBand{"MSG312",
                                                   "L'etichetta mostra dove questa stampante non può stampare:"};
// Why a format a person describes cannot be made.
inline constexpr MessageText formatNameMissing{"MSG320", "Dai un nome al formato."};
// %1 the most characters a name has.
inline constexpr MessageText formatNameTooLong{"MSG321", "Il nome supera i %1 caratteri."};
inline constexpr MessageText formatLabelSize{
    "MSG322", "Larghezza e altezza dell'etichetta devono essere maggiori di 0 e non superare 10 m."};
inline constexpr MessageText formatPageSize{
    "MSG323", "Larghezza e altezza della pagina devono essere maggiori di 0 e non superare 10 m."};
inline constexpr MessageText formatMarginsAndGaps{
    "MSG324",
    "I margini vanno da 0 a 10 m; gli spazi non superano 10 m e si sovrappongono all'etichetta "
    "accanto al più per un decimo di essa."};
// %1 the most rows or columns a sheet lays out.
inline constexpr MessageText formatRowsAndColumns{"MSG325", "Righe e colonne devono essere numeri interi da 1 a %1."};
inline constexpr MessageText formatLabelsPerSheet{"MSG326", "Le etichette per foglio vanno da 0 a righe × colonne."};
// %1 and %2 where the last label starts from the page's left and top edges, %3 × %4 the page, in mm.
inline constexpr MessageText formatBeyondPage{
    "MSG327", "L'ultima etichetta inizia a %1 mm da sinistra e a %2 mm dall'alto, fuori da una pagina di %3 × %4 mm."};

// A label on tape longer than a format may be: %1 its record, %2 its length in metres.
inline constexpr MessageText tapeTooLong{
    "MSG328", "Record %1: sul nastro l'etichetta sarebbe lunga %2 m, oltre i 10 m: non è stampata"};

// The print start window on a roll, where each page is one label: only how many labels to print.
inline constexpr MessageText labelsToPrintTitle{"MSG329", "Etichette da stampare"};

// The columns of a book imported from contacts.
inline constexpr MessageText contactName{"MSG370", "Nome"};
inline constexpr MessageText contactOrganisation{"MSG371", "Organizzazione"};
inline constexpr MessageText contactStreet{"MSG372", "Indirizzo"};
inline constexpr MessageText contactPostcode{"MSG373", "CAP"};
inline constexpr MessageText contactCity{"MSG374", "Città"};
inline constexpr MessageText contactRegion{"MSG375", "Provincia"};
inline constexpr MessageText contactCountry{"MSG376", "Nazione"};
inline constexpr MessageText contactTelephone{"MSG377", "Telefono"};
inline constexpr MessageText contactEmail{"MSG378", "E-mail"};

// Another book bound to a label without columns of the names its filter and sort keys use:
// %1 the book, %2 those names.
inline constexpr MessageText filterColumnsLeftOut{
    "MSG379", "Il filtro e l'ordinamento non usano più %2: la rubrica %1 non ha colonne con questi nomi."};
// Where the data starts. %1 the source, %2 the heading row asked for, %3 the source's last row.
inline constexpr MessageText noHeadingRow{
    "MSG380", "%1: non c'è una riga %2 da cui prendere l'intestazione; l'ultima riga è la %3"};
// The import window's heading row, %1 counted from 1; rows above it are said to be left out.
inline constexpr MessageText headingOnRow{"MSG381",
                                          "Intestazione alla riga %1. Fai clic su un'altra riga per prendere quella."};
inline constexpr MessageText headingBelowRows{
    "MSG382",
    "Intestazione alla riga %1: le righe sopra non saranno importate. Fai clic su un'altra riga per prendere quella."};
// Why a value written ${Name:format} cannot be written so: %1 the name and
// its value ("Scadenza 'n/a'"), %2 the format.
inline constexpr MessageText notADateFor{"MSG350", "%1: non è una data per %2"};
inline constexpr MessageText notANumberFor{"MSG351", "%1: non è un numero per %2"};
// %1 the name, %2 what follows its colon, quoted.
inline constexpr MessageText noSuchValueFormat{"MSG352", "%1: %2 non è un formato di data, di numero o di riempimento"};
// A label left out for such a value: %1 the record, %2 why.
inline constexpr MessageText valueNotWritten{"MSG353", "Record %1, %2"};
// A sheet whose rows hold values, none of them in the columns chosen below its heading: %1 the file, %2 the sheet.
inline constexpr MessageText nothingToImport{
    "MSG340", "%1: il foglio \"%2\" ha righe con valori, ma nessuno nelle colonne scelte; non è stato importato nulla"};
// Cells whose formulas were saved without a result: %1 the file, %2 the cells ("I2, I3").
inline constexpr MessageText formulasWithoutResult{
    "MSG341",
    "%1: le formule delle celle %2 sono state salvate senza risultato e sono state importate vuote; ricalcola il "
    "foglio e salvalo di nuovo"};

}  // namespace msg

// Every message above, in key order.
const QVector<MessageText>& allMessages();

}  // namespace vorendo
