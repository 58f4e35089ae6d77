#pragma once

#include <QString>

#include <optional>

#include "canvas/label_session.h"
#include "designer_view.h"
#include "settings/program_directory.h"

namespace vorendo {

class LanguageTable;

// The designer's file commands: a new label from a sheet format, opening,
// saving, and the question before a modified label is left.
class LabelFileCommands {
public:
    LabelFileCommands(LabelSession& session, const ProgramDirectory& directory, const LanguageTable& table,
                      DesignerView view);

    void newLabel();
    // The label the person chooses in LABEL.
    void openChosen();
    // Replaces the label with the file's; a file that cannot be read is
    // reported and the label on screen stays. False then. A gLabels label
    // becomes a new unsaved label, with a report of what it could not hold.
    bool open(const QString& path);
    void save();
    void saveAs();
    // After the question for a modified label, no label: the designer as at start.
    void closeLabel();
    // Writes the label as shown to path; a failure is reported and the label stays modified.
    bool saveTo(const QString& path);
    // "Vuoi salvare l'etichetta corrente ?" when the label is modified: true
    // when it may be left (saved, or given up), false to stay.
    bool mayLeaveLabel();

private:
    bool openGlabels(const QString& path);
    void fitToCanvas(LabelDocument& label) const;
    // Asks for the file to save into; none when cancelled.
    std::optional<QString> chooseSaveTarget();
    void reportError(const QString& message);

    LabelSession& session_;
    ProgramDirectory directory_;
    const LanguageTable& table_;
    DesignerView view_;
};

}  // namespace vorendo
