#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "tool_run.h"

using namespace vorendo;

namespace {

// The long options a text names, "--program-dir" and the like.
QSet<QString> optionsIn(QString text) {
    // Font changes and escaped hyphens of a manual page read as plain text.
    text.remove(QRegularExpression(QStringLiteral(R"(\\f[BIRP])")));
    text.remove(u'\\');
    QSet<QString> options;
    const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*[a-z]"));
    for (auto match = option.globalMatch(text); match.hasNext();) options.insert(match.next().captured());
    return options;
}

}  // namespace

// Each command's manual page names exactly the options its --help names,
// and --help itself.
TEST(ManualPages, NameTheOptionsOfTheirCommand) {
    const std::pair<const char*, const char*> commands[] = {
        {"vorendo", VORENDO_DESIGNER}, {"vorendo-preview", VORENDO_PREVIEW}, {"vorendo-lbl", VORENDO_LBL},
        {"vorendo-lib", VORENDO_LIB},  {"vorendo-book", VORENDO_BOOK},
    };
    for (const auto& [page, program] : commands) {
        QFile manual(QStringLiteral(VORENDO_MAN_DIR "/%1.1").arg(QLatin1String(page)));
        ASSERT_TRUE(manual.open(QIODevice::ReadOnly)) << page;
        const ToolRun help = runTool(QString::fromLocal8Bit(program), {QStringLiteral("--help")});
        EXPECT_EQ(help.exitCode, 0) << page;
        QSet<QString> offered = optionsIn(QString::fromUtf8(help.out));
        offered.insert(QStringLiteral("--help"));
        EXPECT_EQ(optionsIn(QString::fromUtf8(manual.readAll())), offered) << page;
    }
}
