/*
 * Holds the fixed presentation data of the preview commands and turns one entry into an icon. One
 * table gives each command its texts, theme icon name and keys; a second list picks the commands
 * that get a button, and their order. The icon function takes an entry of the table, tries the
 * desktop theme by name and otherwise falls back to a style pixmap or a drawn picture. GoToPage
 * and Close stand in the table but not in the button list, so the window attaches their keys
 * separately.
 */
#include "preview_command_looks.h"

#include <QPainter>
#include <QStyle>

#include "drawn_icon.h"

namespace vorendo {

const std::vector<CommandLook<PreviewCommand>>& previewCommandLooks() {
    using C = PreviewCommand;
    // Made at first use: the platform's standard keys are known once the application runs.
    static const std::vector<CommandLook<PreviewCommand>> looks{
        {C::Margins, "Margini", "", "", "Margini", "", {}},
        {C::Print, "Stampa", "", "", "Stampa", "", {QKeySequence(QKeySequence::Print)}},
        {C::FirstPage, "Primo", "", "", "Primo", "go-first", {}},
        {C::PreviousPage, "Precedente", "", "", "Precedente", "go-previous", {}},
        {C::NextPage, "Successivo", "", "", "Successivo", "go-next", {}},
        {C::LastPage, "Ultimo", "", "", "Ultimo", "go-last", {}},
        {C::ZoomIn,
         "Zoom+",
         "",
         "",
         "Zoom +",
         "zoom-in",
         {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {C::ZoomOut, "Zoom-", "", "", "Zoom -", "zoom-out", {QKeySequence(QKeySequence::ZoomOut)}},
        {C::WholePage, "PaginaIntera", "", "", "Pagina intera", "zoom-fit-best", {QKeySequence(Qt::CTRL | Qt::Key_0)}},
        {C::PageWidth, "LarghezzaPagina", "", "", "Larghezza pagina", "zoom-fit-width", {}},
        // The keys of any document viewer, without a button.
        {C::GoToPage, "VaiAPagina", "", "", "", "", {QKeySequence(Qt::CTRL | Qt::Key_G)}},
        {C::Close, "Chiudi", "", "", "", "", {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}},
    };
    return looks;
}

// A command added here also needs its row in previewCommandLooks() and a case in
// previewCommandIcon(); with neither a theme icon nor a case its icon is null.
const std::vector<std::optional<PreviewCommand>>& previewToolBar() {
    using C = PreviewCommand;
    static const std::vector<std::optional<PreviewCommand>> buttons{
        C::Margins,  C::Print,  C::FirstPage, C::PreviousPage, C::NextPage,
        C::LastPage, C::ZoomIn, C::ZoomOut,   C::WholePage,    C::PageWidth,
    };
    return buttons;
}

namespace {

// A page's two edges with an arrow from one to the other.
QIcon pageWidthIcon() {
    // The figure mirrors itself about x = 24: the edges stand at 6 and 42, the shaft runs from 12
    // to 36. Moving one side means moving the other by as much.
    return drawnIcon([](QPainter& p, QColor ink) {
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(6, 8, 6, 40);
        p.drawLine(42, 8, 42, 40);
        p.drawLine(12, 24, 36, 24);
        // The middle point is the shaft's own end, so head and line meet at the tip.
        p.drawPolyline(QPolygon({QPoint(18, 17), QPoint(12, 24), QPoint(18, 31)}));
        p.drawPolyline(QPolygon({QPoint(30, 17), QPoint(36, 24), QPoint(30, 31)}));
    });
}

}  // namespace

QIcon previewCommandIcon(const CommandLook<PreviewCommand>& look, const QStyle& style) {
    const auto standard = [&style](QStyle::StandardPixmap pixmap) { return style.standardIcon(pixmap); };
    // Stays null for the two commands without a button, which name no theme icon either.
    QIcon fallback;
    // Without a default case a compiler can warn when a new command is left out.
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
            fallback = pageWidthIcon();
            break;
        case PreviewCommand::GoToPage:
        case PreviewCommand::Close:
            break;
    }
    // Not fromTheme's own fallback: it passes over a theme icon that lists no sizes, as a scalable one.
    const QString themed = QString::fromLatin1(look.themeIcon);
    // An empty name skips the theme: Margins takes its style pixmap, while FirstPage takes
    // go-first if the theme has it and SP_MediaSkipBackward if not.
    return !themed.isEmpty() && QIcon::hasThemeIcon(themed) ? QIcon::fromTheme(themed) : fallback;
}

}  // namespace vorendo
