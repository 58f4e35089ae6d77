/*
 * Decides when each designer command can run and ties the insertion commands to element kinds. A
 * command is first mapped to an enabling rule, and the rule is then tested against the
 * CommandState passed in, so nothing here keeps state and an answer is only as current as that
 * snapshot. The insertion lookups read one shared table in both directions.
 */
#include "canvas/designer_commands.h"

namespace vorendo {

// Every rule but Always also asks for labelLoaded, so a flag left true without a label enables
// nothing: canUndo true with labelLoaded false gives false.
bool isEnabled(Enabling enabling, const CommandState& state) {
    switch (enabling) {
        case Enabling::Always:
            return true;
        case Enabling::LabelLoaded:
            return state.labelLoaded;
        case Enabling::HasElements:
            return state.labelLoaded && state.hasElements;
        case Enabling::BookBound:
            return state.labelLoaded && state.bookBound;
        case Enabling::CanUndo:
            return state.labelLoaded && state.canUndo;
        case Enabling::CanRedo:
            return state.labelLoaded && state.canRedo;
        case Enabling::ElementCopied:
            return state.labelLoaded && state.elementCopied;
        case Enabling::PictureCopied:
            return state.labelLoaded && state.pictureCopied;
        case Enabling::CanZoomIn:
            return state.labelLoaded && state.canZoomIn;
        case Enabling::CanZoomOut:
            return state.labelLoaded && state.canZoomOut;
        // Stepping through records needs the book too: earlierRecord true with bookBound false
        // gives false.
        case Enabling::EarlierRecord:
            return state.labelLoaded && state.bookBound && state.earlierRecord;
        case Enabling::LaterRecord:
            return state.labelLoaded && state.bookBound && state.laterRecord;
    }
    return false;
}

Enabling enablingOf(Command command) {
    using C = Command;
    using E = Enabling;
    switch (command) {
        case C::New:
        case C::Open:
        case C::Close:
        case C::Language:
        case C::Contents:
        case C::About:
            return E::Always;
        case C::Save:
        case C::CloseLabel:
        case C::Cut:
        case C::Copy:
        case C::InsertPicture:
        case C::InsertText:
        case C::InsertBarcode:
        case C::InsertFigure:
        case C::InsertCounter:
        case C::Books:
        case C::CheckLabels:
        case C::LabelPrinter:
        case C::Preview:
        case C::Print:
        case C::Margins:
        case C::Grid:
            return E::LabelLoaded;
        // Stricter than Save: a loaded label with no elements enables Save but not SaveAs.
        case C::SaveAs:
            return E::HasElements;
        case C::Undo:
            return E::CanUndo;
        case C::Redo:
            return E::CanRedo;
        case C::PasteElement:
            return E::ElementCopied;
        case C::PastePicture:
            return E::PictureCopied;
        case C::InsertBookField:
        case C::Filter:
        case C::ShowRecords:
            return E::BookBound;
        case C::ZoomIn:
            return E::CanZoomIn;
        case C::ZoomOut:
            return E::CanZoomOut;
        case C::FirstRecord:
        case C::PreviousRecord:
            return E::EarlierRecord;
        case C::NextRecord:
        case C::LastRecord:
            return E::LaterRecord;
    }
    // A command without a case above lands here and can run even with no label loaded, so a new
    // command needs its own case.
    return E::Always;
}

bool commandEnabled(Command command, const CommandState& state) {
    return isEnabled(enablingOf(command), state);
}

namespace {

// Each command and each kind stands here once, which keeps the two lookups below inverse:
// InsertText gives Text, and Text gives InsertText. With a repeated entry the first would win.
constexpr std::pair<Command, ElementKind> kInsertions[] = {
    {Command::InsertPicture, ElementKind::Image},   {Command::InsertText, ElementKind::Text},
    {Command::InsertBarcode, ElementKind::Barcode}, {Command::InsertFigure, ElementKind::Figure},
    {Command::InsertCounter, ElementKind::Counter}, {Command::InsertBookField, ElementKind::BookField},
};

}  // namespace

// Empty for a command outside the table, PastePicture among them.
std::optional<ElementKind> insertedKind(Command command) {
    for (const auto& [c, kind] : kInsertions) {
        if (c == command) return kind;
    }
    return std::nullopt;
}

std::optional<Command> insertionCommand(ElementKind kind) {
    for (const auto& [command, k] : kInsertions) {
        if (k == kind) return command;
    }
    return std::nullopt;
}

}  // namespace vorendo
