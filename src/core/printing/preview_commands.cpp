/*
 * Decides from the page position and the zoom flags passed in whether a preview command can run,
 * and keeps no state of its own.
 */
#include "printing/preview_commands.h"

namespace vorendo {

bool previewCommandEnabled(PreviewCommand command, const PreviewState& state) {
    switch (command) {
        case PreviewCommand::FirstPage:
        case PreviewCommand::PreviousPage:
            // In a default state, page 1 of 0, this and the forward test below both fail, so no
            // page command runs.
            return state.page > 1;
        case PreviewCommand::NextPage:
        case PreviewCommand::LastPage:
            return state.page < state.pages;
        case PreviewCommand::ZoomIn:
            return state.canZoomIn;
        case PreviewCommand::ZoomOut:
            return state.canZoomOut;
        case PreviewCommand::Margins:
        case PreviewCommand::Print:
        case PreviewCommand::WholePage:
        case PreviewCommand::PageWidth:
        case PreviewCommand::GoToPage:
        case PreviewCommand::Close:
            return true;
    }
    return true;
}

}  // namespace vorendo
