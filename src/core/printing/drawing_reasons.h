#pragma once

#include <QString>

#include "rendering/barcode_component.h"
#include "rendering/element_renderer.h"
#include "settings/language_table.h"

namespace vorendo {

// Why a code cannot be drawn, in the table's language: "(17) 270231: non
// esiste il 31 febbraio". The barcode library's own reasons keep its words
// after the program's.
QString barcodeProblemText(const LanguageTable& table, const BarcodeProblem& problem);

// Why a named value cannot be written in its format: "Scadenza 'n/a': non è
// una data per yyMMdd".
QString fieldRefusalText(const LanguageTable& table, const FieldRefusal& refusal);

// Why an element is not drawn, in the table's language.
QString drawProblemText(const LanguageTable& table, const DrawProblem& problem);

}  // namespace vorendo
