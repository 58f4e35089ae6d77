#include "preview_command_looks.h"

#include <QStyle>

namespace vorendo {

const std::vector<CommandLook<PreviewCommand>>& previewCommandLooks() {
    using C = PreviewCommand;
    // Made at first use: the platform's standard keys are known once the application runs.
    static const std::vector<CommandLook<PreviewCommand>> looks{
        {C::Margins, "Margini", "", "", "Margini", "", {}},
        {C::Print, "Stampa", "", "", "Stampa", "", {QKeySequence(QKeySequence::Print)}},
        {C::FirstPage, "Primo", "", "", "Primo", "", {}},
        {C::PreviousPage, "Precedente", "", "", "Precedente", "", {}},
        {C::NextPage, "Successivo", "", "", "Successivo", "", {}},
        {C::LastPage, "Ultimo", "", "", "Ultimo", "", {}},
        {C::ZoomIn,
         "Zoom+",
         "",
         "",
         "Zoom +",
         "",
         {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {C::ZoomOut, "Zoom-", "", "", "Zoom -", "", {QKeySequence(QKeySequence::ZoomOut)}},
        {C::WholePage, "PaginaIntera", "", "", "Pagina intera", "zoom-fit-best", {QKeySequence(Qt::CTRL | Qt::Key_0)}},
        {C::PageWidth, "LarghezzaPagina", "", "", "Larghezza pagina", "zoom-fit-width", {}},
        // The keys of any document viewer, without a button.
        {C::GoToPage, "VaiAPagina", "", "", "", "", {QKeySequence(Qt::CTRL | Qt::Key_G)}},
        {C::Close, "Chiudi", "", "", "", "", {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}},
    };
    return looks;
}

const std::vector<std::optional<PreviewCommand>>& previewToolBar() {
    using C = PreviewCommand;
    static const std::vector<std::optional<PreviewCommand>> buttons{
        C::Margins,  C::Print,  C::FirstPage, C::PreviousPage, C::NextPage,
        C::LastPage, C::ZoomIn, C::ZoomOut,   C::WholePage,    C::PageWidth,
    };
    return buttons;
}

QIcon previewCommandIcon(const CommandLook<PreviewCommand>& look, const QStyle& style) {
    const auto standard = [&style](QStyle::StandardPixmap pixmap) { return style.standardIcon(pixmap); };
    QIcon fallback;
    switch (look.command) {
        case PreviewCommand::Margins:
            fallback = standard(QStyle::SP_FileDialogDetailedView);
            break;
        case PreviewCommand::Print:
            fallback = standard(QStyle::SP_DialogSaveButton);
            break;
        case PreviewCommand::FirstPage:
            fallback = standard(QStyle::SP_MediaSkipBackward);
            break;
        case PreviewCommand::PreviousPage:
            fallback = standard(QStyle::SP_MediaSeekBackward);
            break;
        case PreviewCommand::NextPage:
            fallback = standard(QStyle::SP_MediaSeekForward);
            break;
        case PreviewCommand::LastPage:
            fallback = standard(QStyle::SP_MediaSkipForward);
            break;
        case PreviewCommand::ZoomIn:
            fallback = standard(QStyle::SP_ArrowUp);
            break;
        case PreviewCommand::ZoomOut:
            fallback = standard(QStyle::SP_ArrowDown);
            break;
        case PreviewCommand::WholePage:
            fallback = standard(QStyle::SP_TitleBarNormalButton);
            break;
        case PreviewCommand::PageWidth:
            fallback = standard(QStyle::SP_TitleBarMaxButton);
            break;
        case PreviewCommand::GoToPage:
        case PreviewCommand::Close:
            break;
    }
    return *look.themeIcon ? QIcon::fromTheme(QLatin1String(look.themeIcon), fallback) : fallback;
}

}  // namespace vorendo
