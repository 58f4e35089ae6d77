#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// The designer's commands, and the one table that builds its menus and tool
// bar and says when each command can run.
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
    Preview,
    Print,
    Margins,
    Grid,
    Language,
    Contents,
    About,
};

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

// The icons the designer draws itself, for commands the icon theme has none for.
enum class DrawnIcon { Letter, Barcode, Figure, Counter, BookField, Grid, Filter, PastePicture, Records };

struct CommandEntry {
    Command command;
    // The key the tool bar's language entries and command() know it by ("Nuovo").
    const char* key;
    // Its menu item's objectName, which is also its caption's language key; empty without one.
    const char* menuItem;
    const char* caption;  // the built-in menu caption
    const char* toolTip;  // the built-in tool tip; empty when it has no tool bar button
    const char* themeIcon;
    DrawnIcon drawnIcon;
    QList<QKeySequence> shortcuts;
    Enabling enabling;
    bool checkable = false;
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

// Every command once, in no particular order.
const std::vector<CommandEntry>& designerCommands();
const CommandEntry& commandEntry(Command command);
std::optional<Command> commandOfKey(const QString& key);

// The menu bar: each menu's objectName and built-in caption, whether it is
// usable only with a label, and its items in order (none: a separator).
struct CommandMenu {
    const char* name;
    const char* caption;
    bool needsLabel;
    std::vector<std::optional<Command>> items;
};
const std::vector<CommandMenu>& designerMenus();

// The tool bar in order; none: a separator between groups.
const std::vector<std::optional<Command>>& designerToolBar();
