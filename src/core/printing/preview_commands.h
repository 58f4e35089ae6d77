#pragma once

#include <QtGlobal>

namespace vorendo {

// The preview window's commands and when each can run; how they are shown is the print program's.
enum class PreviewCommand {
    Margins,
    Print,
    FirstPage,
    PreviousPage,
    NextPage,
    LastPage,
    ZoomIn,
    ZoomOut,
    WholePage,
    PageWidth,
    GoToPage,
    Close,
};

// What the enabling rules look at.
struct PreviewState {
    qint64 page = 1;
    qint64 pages = 0;
    bool canZoomIn = false;
    bool canZoomOut = false;
};

bool previewCommandEnabled(PreviewCommand command, const PreviewState& state);

}  // namespace vorendo
