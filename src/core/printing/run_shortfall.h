#pragma once

#include <QString>

#include "document/label_document.h"
#include "printing/page_composition.h"
#include "settings/language_table.h"

namespace vorendo {

// What a person is told when a counter or a progressive barcode gives fewer
// labels than the job asks for, in the table's language; empty when the run
// prints what was asked.
QString runShortfallMessage(const LanguageTable& table, const LabelDocument& document,
                            const PageComposition& composition);

}  // namespace vorendo
