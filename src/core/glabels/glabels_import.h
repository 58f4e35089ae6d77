#pragma once

#include <QString>
#include <QStringList>

#include <variant>

#include "document/label_document.h"
#include "settings/language_table.h"

namespace vorendo {

// Opening a gLabels label file as a new Vorendo label: the document converted
// and, where it merges a text file, that file imported into a new address
// book of DATABASE, bound to the label, whose captions are the merge fields.

struct GlabelsLabelImport {
    LabelDocument document;
    QStringList losses;  // what the label could not hold, and what was done instead
    QString bookFile;    // the book made from the merge source; empty when none
    qint64 bookRecords = 0;
};

struct GlabelsImportPlace {
    QString databaseDirectory;
    QString templatesDirectory;  // gLabels' installed templates; may be empty
    // The new book's name; empty: the merge file's name, made unique. A name
    // given that a book already has is refused.
    QString bookName;
    // The language the losses and the refusal are said in.
    LanguageTable table;
};

// The label, or why the file cannot be one. Texts are measured with the
// application's fonts, so a QGuiApplication runs.
std::variant<GlabelsLabelImport, QString> importGlabelsLabel(const QString& path, const GlabelsImportPlace& place);

}  // namespace vorendo
