#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>
#include <variant>

#include "printing/sheet_library.h"
#include "settings/language_table.h"

namespace vorendo {

// Sheet templates of gLabels (its *-templates.xml files) turned into sheet
// libraries: one library per brand and paper size. Templates the library
// format cannot hold (several layouts, roll or free-form shapes, an unknown
// paper) are skipped and counted by reason.

struct ImportedLibrary {
    QString fileName;  // "<brand> <paper>.lib"
    SheetLibrary library;
};

struct GlabelsImport {
    QVector<ImportedLibrary> libraries;
    int converted = 0;
    QMap<QString, int> skipped;  // reason → templates
    // Files that cannot be read whole, as "file:line: reason"; none of their
    // templates is imported, the other files' are.
    QStringList failedFiles;
};

// The *-templates.xml files of a directory, by name.
QStringList glabelsTemplateFiles(const QString& directory);

// paperSizesFile is gLabels' paper-sizes.xml, which names the page sizes.
GlabelsImport importGlabelsTemplates(const QStringList& templateFiles, const QString& paperSizesFile);

// The sheet of one template, as the import converts it: templateXml is a
// Template element (as gLabels documents embed it); one that holds no label
// names an installed template (brand and part) of templatesDirectory, whose
// paper sizes are used where it has them.
// A label with several layouts on its sheet takes the first; the others are counted.
struct GlabelsSheet {
    float pageWidth = 0;
    float pageHeight = 0;
    SheetFormat format;
    int layoutsLeftOut = 0;
};
// Why a template gives no sheet: that it cannot be read or is not installed in
// the table's language; its shapes and sizes as the templates' import says them.
std::variant<GlabelsSheet, QString> glabelsSheetOf(const QByteArray& templateXml, const QString& templatesDirectory,
                                                   const LanguageTable& table);

// A gLabels length ("2.625in", "70mm", "9pt"; no unit: points) in millimetres.
std::optional<double> glabelsLengthMm(const QString& text);

}  // namespace vorendo
