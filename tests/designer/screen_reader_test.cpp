// The designer as a person meets it who cannot see the screen or use a
// mouse: what a screen reader hears of it through AT-SPI, and the sample
// label edited with the keys alone, on a real X server.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "tool_run.h"
#include "x_session.h"

using namespace vorendo;

namespace {

constexpr char kBusLauncher[] = "/usr/libexec/at-spi-bus-launcher";
// Debian's AT-SPI module belongs to the system's Python.
constexpr char kPython[] = "/usr/bin/python3";

// One object of the tree as AT-SPI gives it.
struct Accessible {
    int depth = 0;
    QString role;
    QString name;
    QString description;
    QStringList states;
};

QList<Accessible> parseTree(const QByteArray& dump) {
    QList<Accessible> tree;
    for (const QByteArray& line : dump.split('\n')) {
        const QStringList fields = QString::fromUtf8(line).split(u'\t');
        if (fields.size() != 5) continue;
        tree.append({fields[0].toInt(), fields[1], fields[2], fields[3], fields[4].split(u',')});
    }
    return tree;
}

void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files)) {
        QFile::copy(file.filePath(), to + u'/' + file.fileName());
    }
}

class ScreenReader : public ::testing::Test {
protected:
    void SetUp() override {
        if (const QString missing = XSession::missingProgram({"dbus-daemon"}); !missing.isEmpty()) {
            GTEST_SKIP() << qPrintable(missing) << " is needed (Debian packages xvfb, openbox, xdotool, dbus-daemon)";
        }
        if (!QFileInfo::exists(QString::fromLatin1(kBusLauncher)) ||
            runTool(QString::fromLatin1(kPython), {"-c", "import pyatspi"}).exitCode != 0) {
            GTEST_SKIP() << "AT-SPI is needed (Debian packages at-spi2-core, python3-pyatspi)";
        }
        // The shipped sample: its label, its book and the languages.
        for (const char* folder : {"LABEL", "DATABASE", "LANGUAGE", "LIBRARY"}) {
            copyFolder(QStringLiteral(VORENDO_PROGRAM_DIR "/") + QLatin1String(folder),
                       root.path() + u'/' + QLatin1String(folder));
        }
        label = root.path() + QStringLiteral("/LABEL/Esempio.lbl");

        // A session bus of the test's own, with the accessibility bus on it.
        bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        QByteArray address;
        for (int i = 0; i < 50 && !address.contains('\n'); ++i) {
            bus.waitForReadyRead(100);
            address += bus.readAllStandardOutput();
        }
        ASSERT_TRUE(address.contains('\n')) << "no session bus";
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(address.trimmed()));
        ASSERT_TRUE(session.start(environment)) << "Xvfb did not start";
        accessibilityBus.setProcessEnvironment(environment);
        accessibilityBus.start(QString::fromLatin1(kBusLauncher), {"--launch-immediately"});
        QThread::msleep(1000);

        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
        designer.setProcessEnvironment(environment);
        designer.start(QStringLiteral(VORENDO_DESIGNER), {"--program-dir", root.path(), label});
        window = session.waitForWindow(QStringLiteral("Esempio.lbl"));
        ASSERT_FALSE(window.isEmpty()) << "no designer window";
        QThread::msleep(2000);
        session.x({"windowactivate", "--sync", window});
    }

    void TearDown() override {
        for (QProcess* process : {&designer, &accessibilityBus, &bus}) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    QList<Accessible> tree() {
        QProcess walk;
        walk.setProcessEnvironment(environment);
        walk.start(QString::fromLatin1(kPython), {QStringLiteral(ACCESSIBLE_TREE), "tree", "Vorendo"});
        walk.waitForFinished(60000);
        EXPECT_EQ(walk.exitCode(), 0) << walk.readAllStandardError().constData();
        return parseTree(walk.readAllStandardOutput());
    }

    // Ctrl+S, then the label's elements as saved, and its canvas units to the millimetre.
    QJsonArray save(double* unitsPerMm = nullptr) {
        const QDateTime before = QFileInfo(label).lastModified();
        session.press(QStringLiteral("ctrl+s"));
        for (int i = 0; i < 50 && QFileInfo(label).lastModified() == before; ++i) QThread::msleep(100);
        const QJsonObject dump =
            QJsonDocument::fromJson(runTool(QStringLiteral(VORENDO_LBL), {"dump", label}).out).object();
        if (unitsPerMm) *unitsPerMm = dump["referenceWidth"].toDouble() / dump["header"]["pageWidth"].toDouble();
        return dump["elements"].toArray();
    }

    QTemporaryDir root;
    QString label;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess bus;
    XSession session;
    QProcess accessibilityBus;
    QProcess designer;
    QString window;
};

QJsonObject elementWithText(const QJsonArray& elements, const QString& text) {
    for (const QJsonValue& e : elements) {
        if (e["text"].toString() == text) return e.toObject();
    }
    return {};
}

}  // namespace

// Every control that shows has a name, and the canvas's children are the
// sample label's elements, named by kind and content, placed in millimetres.
TEST_F(ScreenReader, TheTreeNamesEveryControlAndTheLabelsElements) {
    const QList<Accessible> objects = tree();
    ASSERT_FALSE(objects.isEmpty());
    static const QStringList controls{"push button", "toggle button", "check box",  "radio button", "combo box",
                                      "text",        "spin button",   "scroll bar", "list",         "table",
                                      "canvas",      "page tab",      "slider",     "menu item",    "menu"};
    QStringList unnamed;
    int canvas = -1;
    for (int i = 0; i < objects.size(); ++i) {
        const Accessible& o = objects[i];
        if (o.role == QStringLiteral("canvas")) canvas = i;
        if (controls.contains(o.role) && o.states.contains(QStringLiteral("showing")) && o.name.trimmed().isEmpty()) {
            unnamed << o.role + QStringLiteral(" at ") + QString::number(i);
        }
    }
    EXPECT_TRUE(unnamed.isEmpty()) << qPrintable(unnamed.join(QStringLiteral(", ")));
    ASSERT_GE(canvas, 0) << "no canvas";
    EXPECT_EQ(objects[canvas].name, QStringLiteral("Label"));
    QStringList elements;
    for (int i = canvas + 1; i < objects.size() && objects[i].depth > objects[canvas].depth; ++i) {
        elements << objects[i].name;
        EXPECT_TRUE(objects[i].description.endsWith(QStringLiteral(" mm"))) << qPrintable(objects[i].description);
    }
    EXPECT_EQ(elements.join(u'|'), QStringLiteral("Text: Spett.le|Address book field: Campo01|"
                                                  "Address book field: Campo03|Address book field: Campo02|Text: N.|"
                                                  "Counter field: #123#|Barcode Code 128: VOR-2026|Shape: Line 62 mm|"
                                                  "Picture"));
}

// Tab through the canvas: each element it selects is announced as it takes the focus.
TEST_F(ScreenReader, TheSelectedElementIsAnnounced) {
    QProcess listener;
    listener.setProcessEnvironment(environment);
    listener.start(QString::fromLatin1(kPython), {QStringLiteral(ACCESSIBLE_TREE), "focus", "Vorendo", "5"});
    ASSERT_TRUE(listener.waitForReadyRead(10000));
    QThread::msleep(1000);
    session.press(QStringLiteral("Tab"));
    session.press(QStringLiteral("Tab"));
    ASSERT_TRUE(listener.waitForFinished(20000));
    const QString heard = QString::fromUtf8(listener.readAllStandardOutput());
    const qsizetype first = heard.indexOf(QStringLiteral("image\tText: Spett.le\t4 mm from the left"));
    const qsizetype second = heard.indexOf(QStringLiteral("image\tAddress book field: Campo01\t"));
    EXPECT_GE(first, 0) << qPrintable(heard);
    EXPECT_GT(second, first) << qPrintable(heard);
}

// With no pointer at all: a text inserted from the menu, moved 5 mm right by
// the arrows, its dialog opened and confirmed, another element deleted, the
// label saved.
TEST_F(ScreenReader, TheSampleLabelIsEditedWithTheKeysAlone) {
    session.press(QStringLiteral("alt+i"));
    session.press(QStringLiteral("t"));
    QThread::msleep(1000);
    session.x({"type", "--delay", "50", "Keys"});
    // A text's box takes Enter as a new line: Ctrl+Enter confirms from it.
    session.press(QStringLiteral("ctrl+Return"));
    QThread::msleep(1000);
    double unitsPerMm = 0;
    const QJsonObject inserted = elementWithText(save(&unitsPerMm), QStringLiteral("Keys"));
    ASSERT_FALSE(inserted.isEmpty()) << "no text inserted";
    ASSERT_GT(unitsPerMm, 0);

    // Shift+Tab from no selection takes the last element: the new text.
    session.press(QStringLiteral("shift+Tab"));
    for (int i = 0; i < 5; ++i) session.press(QStringLiteral("Right"));
    session.press(QStringLiteral("Return"));
    QThread::msleep(1000);
    // The dialog opens with its text selected.
    session.press(QStringLiteral("End"));
    session.x({"type", "--delay", "50", " too"});
    session.press(QStringLiteral("ctrl+Return"));
    QThread::msleep(1000);
    // The first element, "Spett.le", deleted once the question is answered.
    session.press(QStringLiteral("Escape"));
    session.press(QStringLiteral("Tab"));
    session.press(QStringLiteral("Delete"));
    QThread::msleep(1000);
    session.press(QStringLiteral("Return"));
    const QJsonArray saved = save();

    const QJsonObject moved = elementWithText(saved, QStringLiteral("Keys too"));
    ASSERT_FALSE(moved.isEmpty()) << "the dialog did not take the keys";
    EXPECT_NEAR(moved["left"].toDouble() - inserted["left"].toDouble(), 5 * unitsPerMm, 0.5);
    EXPECT_NEAR(moved["top"].toDouble(), inserted["top"].toDouble(), 0.5);
    EXPECT_TRUE(elementWithText(saved, QStringLiteral("Spett.le")).isEmpty()) << "Spett.le was not deleted";
    EXPECT_EQ(saved.size(), 9);
}
