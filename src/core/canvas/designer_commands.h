#pragma once

#include <optional>

#include "document/label_document.h"

namespace vorendo {

// The designer's commands and when each can run; how they are shown is the designer's.
enum class Command {
    New,
    Open,
    Save,
    SaveAs,
    CloseLabel,
    Close,
    Undo,
    Redo,
    Cut,
    Copy,
    PasteElement,
    PastePicture,
    InsertPicture,
    InsertText,
    InsertBarcode,
    InsertFigure,
    InsertCounter,
    InsertBookField,
    Filter,
    Books,
    ZoomIn,
    ZoomOut,
    ShowRecords,
    FirstRecord,
    PreviousRecord,
    NextRecord,
    LastRecord,
    CheckLabels,
    LabelPrinter,
    Preview,
    Print,
    Margins,
    Grid,
    Language,
    Contents,
    About,
};
inline constexpr Command kLastCommand = Command::About;

// When a command can run.
enum class Enabling {
    Always,
    LabelLoaded,
    HasElements,  // a label with at least one element
    BookBound,    // a label with an address book
    CanUndo,
    CanRedo,
    ElementCopied,  // the element clipboard holds an element
    PictureCopied,  // the system clipboard holds a picture
    CanZoomIn,
    CanZoomOut,
    EarlierRecord,  // records shown, and one before the record shown
    LaterRecord,    // records shown, and one after the record shown
};

// What the enabling rules look at.
struct CommandState {
    bool labelLoaded = false;
    bool hasElements = false;
    bool bookBound = false;
    bool canUndo = false;
    bool canRedo = false;
    bool elementCopied = false;
    bool pictureCopied = false;
    bool canZoomIn = false;
    bool canZoomOut = false;
    bool earlierRecord = false;
    bool laterRecord = false;
};
bool isEnabled(Enabling enabling, const CommandState& state);
Enabling enablingOf(Command command);
// Whether the command can run now.
bool commandEnabled(Command command, const CommandState& state);

// The Insert menu: the kind of element each of its commands inserts, and the command of a kind.
std::optional<ElementKind> insertedKind(Command command);
std::optional<Command> insertionCommand(ElementKind kind);

}  // namespace vorendo
