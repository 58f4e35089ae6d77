#pragma once

#include <QtGlobal>

#include "canvas/label_session.h"
#include "designer_view.h"
#include "settings/program_directory.h"

namespace vorendo {

class LanguageTable;

// The designer's address-book commands: choosing the book bound to the
// label, the records editor, and switching the filter. Each change to the
// label is one step of the session's history.
class BookCommands {
public:
    BookCommands(LabelSession& session, const ProgramDirectory& directory, const LanguageTable& table,
                 DesignerView view);

    // "Database": the book chooser; the chosen book is bound to the label as one step.
    void chooseBook();
    // "Filtro": switched off, or on through the filter dialog confirmed; one
    // step either way, said in the status bar. A cancelled dialog changes nothing.
    void toggleFilter();

private:
    void editRecords(const QString& book);

    LabelSession& session_;
    ProgramDirectory directory_;
    const LanguageTable& table_;
    DesignerView view_;
    // The record the record editor selects, kept between its openings.
    qint64 currentRecordId_ = 0;
};

}  // namespace vorendo
