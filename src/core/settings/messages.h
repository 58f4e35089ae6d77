#pragma once

#include <QVector>

// Every message of both programs: its language-file key and its built-in
// Italian text. Windows take their messages from here through
// LanguageTable::message; none spells a message of its own.
struct MessageText {
    const char* key;
    const char* builtIn;  // UTF-8
};

namespace msg {

// No built-in text: the caller shows the file system's error description.
inline constexpr MessageText MSG000{"MSG000", ""};
inline constexpr MessageText MSG001{"MSG001", "Carica immagine..."};
inline constexpr MessageText MSG002{"MSG002", "Errore nei dati inseriti"};
inline constexpr MessageText MSG003{"MSG003", "Immettere un testo"};
inline constexpr MessageText MSG004{"MSG004", "Immettere il nome della nuova rubrica"};
inline constexpr MessageText MSG005{"MSG005", "Immettere il nome della nuova rubrica"};
inline constexpr MessageText MSG006{"MSG006", "Confermi la cancellazione della rubrica"};
inline constexpr MessageText MSG007{"MSG007", "&Modifica"};
inline constexpr MessageText MSG008{"MSG008", "&Crea nuova"};
// The designer's address-book windows; the filter dialog and the print program
// end the same message with a full stop.
inline constexpr MessageText MSG009{"MSG009", "Impossibile connettersi al database"};
inline constexpr MessageText MSG009FullStop{"MSG009", "Impossibile connettersi al database."};
inline constexpr MessageText MSG010{"MSG010", "Salva con nome..."};
inline constexpr MessageText MSG011{"MSG011", "Immettere il codice"};
// "**" stands for the number of digits.
inline constexpr MessageText MSG012{"MSG012", "Immettere un codice di ** cifre"};
inline constexpr MessageText MSG013{"MSG013", "Immettere un codice di ** cifre"};
// One key for the save prompt and its title.
inline constexpr MessageText MSG014{"MSG014", "Vuoi salvare l'etichetta corrente ?"};
inline constexpr MessageText MSG014Title{"MSG014", "Conferma salvataggio etichetta"};
inline constexpr MessageText MSG016{"MSG016", "Immettere la larghezza della base"};
inline constexpr MessageText MSG017{"MSG017", "Immettere l'altezza"};
inline constexpr MessageText MSG018{"MSG018", "Immettere il valore di inizio e di fine"};
inline constexpr MessageText MSG019{"MSG019", "Immettere il valore del passo"};
inline constexpr MessageText MSG020{"MSG020", "Il valore di fine deve essere maggiore di inizio"};
inline constexpr MessageText MSG021{"MSG021", "Il valore di fine deve essere minore di inizio"};
inline constexpr MessageText MSG022{"MSG022", "Inserire dati almeno in un campo"};
inline constexpr MessageText MSG023{"MSG023", "Confermi la cancellazione dell'elemento selezionato ?"};
inline constexpr MessageText MSG024{"MSG024", "Record selezionati"};
inline constexpr MessageText MSG025{"MSG025", "Confermi la cancellazione dell'etichetta"};
inline constexpr MessageText MSG026{"MSG026", "Errore caricamento - Immagine non valida"};
inline constexpr MessageText MSG027{"MSG027", "Dimensioni"};
inline constexpr MessageText MSG028{"MSG028", "Numero"};
inline constexpr MessageText MSG030{"MSG030", "Importa rubrica da ..."};
inline constexpr MessageText MSG031{"MSG031", "Tipo file non valido"};
inline constexpr MessageText MSG032{"MSG032", "La struttura del database non è corretta"};
inline constexpr MessageText MSG033{"MSG033", "Non ci sono record da importare"};
inline constexpr MessageText MSG034{"MSG034", "Errore! Nessun record selezionato."};

}  // namespace msg

// Every message above, in key order.
const QVector<MessageText>& allMessages();
