#pragma once

#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "books/book_summary.h"
#include "canvas/label_session.h"
#include "designer_view.h"
#include "document/label_document.h"
#include "settings/program_directory.h"

class QWidget;

namespace vorendo {

class LanguageTable;

// The designer's commands on elements: inserting each kind through its
// dialog, starting from the kind's insertion record, and editing an element
// through the same dialog (one table of the kinds' dialogs serves both); copying and pasting elements and pictures.
// Each change is one edit of the label session.
class ElementCommands {
public:
    ElementCommands(LabelSession& session, const ProgramDirectory& directory, const LanguageTable& table,
                    DesignerView view);

    // A new element of the kind through its dialog; a picture from a file.
    void insert(ElementKind kind);
    // The element through its kind's dialog; one step when it was confirmed.
    void edit(int index);
    void copy(int index);
    void pasteElement(QPointF at);
    // The system clipboard's picture as a new element.
    void pastePicture(QPointF at);

private:
    struct PictureFile {
        QString path;
        QImage picture;
    };
    // A picture file the person chooses; one that cannot be loaded is reported. None then.
    std::optional<PictureFile> choosePictureFile();
    void insertPicture();
    // Another picture file into the element, at its pixels' size; false when none was chosen.
    bool replacePicture(LabelElement& element);
    LabelElement& insertionRecord(ElementKind kind);
    LabelElement newElement(ElementKind kind);
    // A text kind's box at place, measured.
    void placeText(LabelElement& element, QPointF place) const;
    void append(const QString& undoText, const LabelElement& element);
    // The bound book's columns as the dialogs offer them, read when one opens.
    std::function<BoundColumns()> bookColumns() const;

    LabelSession& session_;
    ProgramDirectory directory_;
    const LanguageTable& table_;
    DesignerView view_;
};

}  // namespace vorendo
