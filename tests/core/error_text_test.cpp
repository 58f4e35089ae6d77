/*
 * Runs a table of failures through errorText() twice, once with a default LanguageTable, which
 * speaks the built-in Italian, and once with the English one loaded from the languages file. The
 * kind of file matters as well as the error: the same unexpected end reads differently for a print
 * job and for another file.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "settings/error_text.h"

using namespace vorendo;

// A failure is said in words a person can act on, in the program's language,
// never as a bare number; words of the library's own keep their number.
TEST(ErrorText, FailuresInWordsOfTheProgramsLanguage) {
    LanguageTable english;
    // Stops the test if the languages cannot be loaded, as the English half would then fail for
    // the wrong reason.
    ASSERT_TRUE(english.load(QStringLiteral(VORENDO_LANGUAGES), QStringLiteral("EN"), QString()));
    // Known system errors such as ENOENT get the program's own sentence. The last two have none,
    // so the text that came with them is kept and only the word for "error" before the number is
    // translated.
    const struct {
        ErrorInfo error;
        FileKind kind;
        const char* italian;
        const char* english;
    } cases[] = {
        {contentError(ContentError::InvalidValue), FileKind::Label, "non è un file di etichetta, o è danneggiato",
         "it is not a label file, or it is damaged"},
        {contentError(ContentError::UnexpectedEnd), FileKind::PrintJob, "non è un lavoro di stampa, o è danneggiato",
         "it is not a print job, or it is damaged"},
        {contentError(ContentError::UnexpectedEnd), FileKind::Other,
         "finisce prima del suo contenuto: è incompleto o danneggiato",
         "it ends before its content does: it is incomplete or damaged"},
        {contentError(ContentError::InvalidPicture), FileKind::Label,
         "un'immagine che contiene non si può leggere: è danneggiato",
         "a picture it holds cannot be read: it is damaged"},
        {contentError(ContentError::NotAFile), FileKind::Label, "non è un file, ma una cartella o un dispositivo",
         "it is no file but a folder or a device"},
        {systemError(ENOENT), FileKind::Label, "il file o la cartella non esiste", "there is no such file or folder"},
        {systemError(EACCES), FileKind::Other, "mancano i permessi per accedervi",
         "there is no permission to reach it"},
        {systemError(ENOSPC), FileKind::Other, "il disco è pieno", "the disk is full"},
        {ErrorInfo{1002, QStringLiteral("Not an Access database")}, FileKind::Other,
         "Not an Access database (errore 1002)", "Not an Access database (error 1002)"},
        {ErrorInfo{5, QStringLiteral("Input/output error")}, FileKind::Label, "Input/output error (errore 5)",
         "Input/output error (error 5)"},
    };
    for (const auto& c : cases) {
        // The English text names the failing case, since the rows have no name of their own.
        EXPECT_EQ(errorText(LanguageTable(), c.error, c.kind), QString::fromUtf8(c.italian)) << c.english;
        EXPECT_EQ(errorText(english, c.error, c.kind), QString::fromUtf8(c.english));
    }
}
