/*
 * Checks the way of a contacts export into a book. First vcard::contacts alone turns the bytes of
 * a file into rows of a fixed number of columns; then BookImport takes such a file through start,
 * step and finish, and the book is opened again to read its records, captions and other names. The
 * last part runs two imports into one book, so the second meets the names the first left, and ends
 * with a file that holds no contact.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "book_fixture.h"
#include "books/book_import.h"
#include "books/book_records.h"
#include "books/column_captions.h"
#include "books/vcard_source.h"
#include "file_fixture.h"

using namespace vorendo;

namespace {

// Name, organisation, street, postcode, city, region, country, telephone, e-mail.
QStringList contact(std::initializer_list<const char*> values) {
    // Fields not given at the end are filled with empty strings up to the full row, so a case
    // lists its values just as far as the last one that matters.
    QStringList c;
    for (const char* value : values) c << QString::fromUtf8(value);
    while (c.size() < vcard::kColumns) c << QString();
    return c;
}

}  // namespace

TEST(Vcard, ContactsAsContactsAppsExportThem) {
    struct Case {
        const char* what;
        QByteArray text;
        QList<QStringList> contacts;
    };
    // The first contact has a home and a work address and the work one is taken; its second part,
    // Scala B, follows the street. The second has no FN, so the name is built from N, given name
    // before family name: Società Niccolò. A contact without its END, and lines outside BEGIN and
    // END, give no row.
    const Case cases[] = {
        {"vCard 3, folded, escaped",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Rossi;Mario;;Dott.;\r\nFN:Mario Rossi\r\nORG:Rossi\\, Bianchi & "
         "C.;Vendite\r\n"
         "ADR;TYPE=HOME:;;Via Roma 1;Ancona;AN;60121;Italia\r\n"
         "ADR;TYPE=WORK:;Scala B;Via dell'Indust\r\n ria 12\\nCapannone 3;Jesi;AN;60035;Italia\r\n"
         "TEL;TYPE=CELL:+39 333 1234567\r\nEMAIL:mario@example.com\r\nEND:VCARD\r\n",
         {contact({"Mario Rossi", "Rossi, Bianchi & C., Vendite", "Via dell'Industria 12, Capannone 3, Scala B",
                   "60035", "Jesi", "AN", "Italia", "+39 333 1234567", "mario@example.com"})}},
        {"vCard 2.1, quoted-printable in Latin-1 and UTF-8, bare types",
         "BEGIN:VCARD\nVERSION:2.1\nN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:Niccol=F2;Societ=E0\n"
         "ADR;WORK;PREF;CHARSET=UTF-8;QUOTED-PRINTABLE:;;Via Universit=C3=A0 3;Forl=\n=C3=AC;;47121;\n"
         "END:VCARD\n",
         {contact({"Società Niccolò", "", "Via Università 3", "47121", "Forlì"})}},
        {"vCard 4: the postal address over the work and home ones, a tel: URI, an organisation alone",
         "BEGIN:VCARD\nVERSION:4.0\nORG:Emporio \"Il Faro\"\n"
         "ADR;TYPE=work:;;Molo 1;Genova;GE;16128;Italia\nADR;TYPE=\"home,postal\":;;Casella 9;Genova;GE;16100;\n"
         "group1.ADR;TYPE=home:;;Via Altra 2;Recco;GE;16036;\nTEL;VALUE=uri:tel:+39-010-555\nEND:VCARD\n",
         {contact({"", "Emporio \"Il Faro\"", "Casella 9", "16100", "Genova", "GE", "", "+39-010-555"})}},
        {"two contacts, stray lines and an unfinished one",
         "junk\nBEGIN:VCARD\nFN:Uno\nthis is no property\nEND:VCARD\nFN:Fuori\nBEGIN:VCARD\nFN:Due\nEND:VCARD\n"
         "BEGIN:VCARD\nFN:Tre",
         {contact({"Uno"}), contact({"Due"})}},
        // A value stays on one line whatever its escapes and control characters.
        {"an escaped carriage return", "BEGIN:VCARD\nFN:Ros\\\r;si\x01\nEND:VCARD\n", {contact({"Ros, si"})}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(vcard::contacts(c.text), c.contacts) << c.what;
}

// A contacts export becomes records with the columns named in the program's
// language; ${…} finds them by those names and by the built-in ones. One
// without contacts is refused.
TEST(Vcard, ImportedWithTheColumnsNamedInTheProgramsLanguage) {
    struct Case {
        const char* language;  // none: the built-in texts
        QStringList captions;
        QStringList otherNames;  // of each column
    };
    const QStringList italian{"Nome",      "Organizzazione", "Indirizzo", "CAP",   "Città",
                              "Provincia", "Nazione",        "Telefono",  "E-mail"};
    // The other names are the built-in ones that differ from the caption. They are empty without a
    // language, and for the e-mail column too, where "E-Mail" and "E-mail" differ in case at the
    // most.
    const Case cases[] = {
        {nullptr, italian, QStringList(vcard::kColumns)},
        {"DE",
         {"Name", "Organisation", "Straße", "PLZ", "Ort", "Region", "Land", "Telefon", "E-Mail"},
         {"Nome", "Organizzazione", "Indirizzo", "CAP", "Città", "Provincia", "Nazione", "Telefono", ""}},
        {"EN",
         {"Name", "Organisation", "Street", "Postcode", "City", "Region", "Country", "Phone", "E-mail"},
         {"Nome", "Organizzazione", "Indirizzo", "CAP", "Città", "Provincia", "Nazione", "Telefono", ""}},
    };
    for (const Case& c : cases) {
        // Without a language the table stays unloaded, and the built-in Italian captions are
        // expected.
        LanguageTable table;
        if (c.language) {
            ASSERT_TRUE(table.load(QStringLiteral(VORENDO_LANGUAGES), c.language, c.language));
        }
        BookFixture fixture;
        const QString source = fixture.dir.filePath(QStringLiteral("contatti.vcf"));
        ASSERT_TRUE(writeFile(source,
                              "BEGIN:VCARD\nFN:Anna Verdi\nADR:;;Via Po 2;Torino;TO;10123;Italia\nEND:VCARD\n"
                              "BEGIN:VCARD\nFN:Luca Neri\nEND:VCARD\n"));
        EXPECT_EQ(importKindOf(source), ImportKind::Contacts);
        BookImport import(table);
        // start gives back a refusal or nothing, so a false value here means the import has begun.
        ASSERT_FALSE(import.start(ImportKind::Contacts, source, fixture.bookPath));
        EXPECT_EQ(import.total(), 2);
        // step does a part of the work and returns true while more is left; finish comes after it
        // and gives the number of records.
        while (import.step()) {
        }
        EXPECT_EQ(import.finish(), 2);
        BookConnection book;
        ASSERT_TRUE(book.open(fixture.bookPath));
        QueryResult rows;
        // Columns one, three and five are name, street and city; the postcode lies between them in
        // Campo04.
        ASSERT_FALSE(book.query(QStringLiteral("SELECT Campo01, Campo03, Campo05 FROM rubrica ORDER BY ID"), rows));
        ASSERT_EQ(rows.rowCount(), 2);
        EXPECT_EQ(rows.rows[0], (QVector<QVariant>{"Anna Verdi", "Via Po 2", "Torino"}));
        const ColumnCaptions captions = readColumnCaptions(book);
        const ColumnOtherNames otherNames = readColumnOtherNames(book);
        for (int i = 0; i < vcard::kColumns; ++i) {
            EXPECT_EQ(captions[i], c.captions[i]) << c.language << i;
            const QStringList others = c.otherNames[i].isEmpty() ? QStringList() : QStringList{c.otherNames[i]};
            EXPECT_EQ(otherNames[i], others) << c.language << i;
            // The caption, the built-in name and that name in capitals must lead to one column.
            // namedColumn counts from one and the lists from nought, so index 4 must give 5.
            for (const QString& name : {c.captions[i], italian[i], italian[i].toUpper()}) {
                EXPECT_EQ(namedColumn(name, captions, otherNames), i + 1) << c.language << name.toStdString();
            }
        }
        // Contacts fill nine columns, so the tenth gets no caption.
        EXPECT_EQ(captions[9], QString());
        // A run's ${…} goes by the same names.
        book.close();
        BookRunRecords run({fixture.dir.path(), QStringLiteral("Clienti.mdb"), false, QString()});
        EXPECT_EQ(run.columnNamed(c.captions[4]), QStringLiteral("Campo05")) << c.language;
        EXPECT_EQ(run.columnNamed(QStringLiteral("Città")), QStringLiteral("Campo05")) << c.language;
    }

    // A text's first line that names a column again takes its other names away.
    BookFixture fixture;
    const QString source = fixture.dir.filePath(QStringLiteral("contatti.vcf"));
    ASSERT_TRUE(writeFile(source, "BEGIN:VCARD\nFN:Anna Verdi\nEND:VCARD\n"));
    LanguageTable german;
    ASSERT_TRUE(german.load(QStringLiteral(VORENDO_LANGUAGES), QStringLiteral("DE"), QStringLiteral("DE")));
    BookImport contacts(german);
    ASSERT_FALSE(contacts.start(ImportKind::Contacts, source, fixture.bookPath));
    // No step is made: what follows needs the column names this import leaves, not its record.
    contacts.finish();
    const QString text = fixture.dir.filePath(QStringLiteral("clienti.csv"));
    // The first line names columns one and five and leaves the three between blank. So Kunde and
    // Telefon replace the captions there and their other names go, while column four keeps PLZ and
    // its other name CAP.
    ASSERT_TRUE(writeFile(text, "Kunde;;;;Telefon\nRossi;;;;071 1\n"));
    ImportChoices headed;
    headed.firstLine = FirstLine::ColumnNames;
    BookImport named;
    ASSERT_FALSE(named.start(ImportKind::Text, text, fixture.bookPath, headed));
    while (named.step()) {
    }
    named.finish();
    BookConnection book;
    ASSERT_TRUE(book.open(fixture.bookPath));
    EXPECT_EQ(readColumnCaptions(book)[0], QStringLiteral("Kunde"));
    EXPECT_EQ(readColumnCaptions(book)[3], QStringLiteral("PLZ"));
    const ColumnOtherNames otherNames = readColumnOtherNames(book);
    EXPECT_EQ(otherNames[0], QStringList());
    EXPECT_EQ(otherNames[3], QStringList{QStringLiteral("CAP")});
    EXPECT_EQ(otherNames[4], QStringList());
    book.close();

    const QString none = fixture.dir.filePath(QStringLiteral("vuoto.vcf"));
    // The FN line stands outside BEGIN and END, so the file holds no contact and start refuses it.
    ASSERT_TRUE(writeFile(none, "FN:Nessuno\n"));
    const std::optional<ImportRefusal> refusal = BookImport().start(ImportKind::Contacts, none, fixture.bookPath);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->reason, ImportRefusal::Reason::NoRecords);
}
