#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <variant>

#include "books/column_captions.h"
#include "document/label_document.h"
#include "glabels/glabels_document.h"
#include "settings/language_table.h"

namespace vorendo {

// A gLabels document turned into a Vorendo label: the sheet from its template,
// texts with their merge fields as ${...}, boxes, ellipses and lines as
// figures, pictures, barcodes, quarter turns. What the label cannot hold is
// said in losses, one line an object, with what was done instead.

struct GlabelsContext {
    QString fileDirectory;       // where relative picture paths start
    QString templatesDirectory;  // gLabels' installed templates; may be empty
    // The columns of the book the merge source became, and whether gLabels
    // names its fields by number ("1", "2", …) because the source has no heading line.
    ColumnCaptions captions;
    bool numberedFields = false;
    // A text kind's extent in canvas units, unturned, as the designer measures it.
    std::function<QSizeF(const LabelElement&)> measure;
    // The language the losses and the refusal are said in.
    LanguageTable table;
};

struct GlabelsConversion {
    LabelDocument document;
    QStringList losses;
};

// The label, or why the document cannot be one (no usable template, a number
// that is no length within a page).
std::variant<GlabelsConversion, QString> convertGlabelsDocument(const GlabelsDocument& source,
                                                                const GlabelsContext& context);

}  // namespace vorendo
