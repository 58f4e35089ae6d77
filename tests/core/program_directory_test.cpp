/*
 * Builds program folders in temporary directories and checks what the directory functions make of
 * them: files sorted into working folders, a user's own copy seeded from an installed one, and
 * paths worked out for the guide, the job and its label. The files hold a single byte unless their
 * content matters, since the checks go mostly by name and place.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "settings/program_directory.h"

using namespace vorendo;

namespace {

// Empties a file that is already there, but does not create folders: its directory has to exist
// first.
void touch(const QString& path, const QByteArray& content = "x") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QStringList filesIn(const QString& path) {
    // Lists files only, so the working folders made in the root do not appear. Names sort by
    // character code, capitals first: LNG_EN.Lng comes before lng_de.LNG.
    return QDir(path).entryList(QDir::Files, QDir::Name);
}

}  // namespace

TEST(WorkingDirectories, CreatedAndFilesMovedInWithoutRegardToCase) {
    QTemporaryDir root;
    const ProgramDirectory dir(root.path());
    for (const char* name : {"A4.LIB", "avery.lib", "Prova.lbl", "OLD.LBL", "rubrica.xdb", "LNG_EN.Lng", "lng_de.LNG",
                             "Vorendo.ini", "notes.txt"}) {
        touch(root.filePath(QString::fromLatin1(name)));
    }
    ASSERT_TRUE(QDir().mkpath(dir.library()));
    // Different content from the A4.LIB in the root, so that reading it later tells which of the
    // two is left.
    touch(dir.library() + QStringLiteral("/A4.LIB"), "old");

    EXPECT_TRUE(prepareWorkingDirectories(dir));

    EXPECT_EQ(filesIn(dir.library()), (QStringList{"A4.LIB", "avery.lib"}));
    EXPECT_EQ(filesIn(dir.label()), (QStringList{"OLD.LBL", "Prova.lbl"}));
    EXPECT_EQ(filesIn(dir.database()), QStringList{"rubrica.xdb"});
    EXPECT_EQ(filesIn(dir.language()), (QStringList{"LNG_EN.Lng", "lng_de.LNG"}));
    EXPECT_TRUE(QDir(dir.temp()).exists());
    // Files with other endings stay where they were.
    EXPECT_EQ(filesIn(root.path()), (QStringList{"Vorendo.ini", "notes.txt"}));
    // A moved file replaces one of the same name.
    QFile replaced(dir.library() + QStringLiteral("/A4.LIB"));
    replaced.open(QIODevice::ReadOnly);
    EXPECT_EQ(replaced.readAll(), QByteArray("x"));
}

TEST(WorkingDirectories, FirstFailureEndsThePreparation) {
    QTemporaryDir root;
    const ProgramDirectory dir(root.path());
    touch(dir.label());  // a file where LABEL must be a directory
    touch(root.filePath(QStringLiteral("a.lib")));
    touch(root.filePath(QStringLiteral("b.lng")));

    EXPECT_FALSE(prepareWorkingDirectories(dir));

    // The library comes before the labels, so its file has already been moved and is not moved
    // back. The language and temporary folders come after the failure and are not created.
    EXPECT_EQ(filesIn(dir.library()), QStringList{"a.lib"});
    EXPECT_FALSE(QDir(dir.temp()).exists());
    EXPECT_FALSE(QDir(dir.language()).exists());
    EXPECT_TRUE(QFile::exists(root.filePath(QStringLiteral("b.lng"))));
}

TEST(WorkingDirectories, UserDirectoryIsSeededOnceFromTheInstalledData) {
    QTemporaryDir installedRoot;
    QTemporaryDir userRoot;
    const ProgramDirectory installed(installedRoot.path());
    const QStringList shipped = {
        installed.library() + QStringLiteral("/A4.lib"), installed.language() + QStringLiteral("/LNG_EN.Lng"),
        installed.database() + QStringLiteral("/rubrica.xdb"), installed.database() + QStringLiteral("/Esempio.mdb"),
        installed.label() + QStringLiteral("/Esempio.lbl")};
    for (const QString& file : shipped) {
        // touch() cannot create the folder itself.
        QDir().mkpath(QFileInfo(file).path());
        touch(file);
        // An installed program directory is read-only.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    const QString userPath = userRoot.filePath(QStringLiteral("Vorendo"));
    // A first start cut short leaves its half-seeded copy, which is not taken for the real one.
    QDir().mkpath(userPath + QStringLiteral(".seeding/LIBRARY"));

    ASSERT_TRUE(seedUserDataDirectory(installed.path(), userPath));
    const ProgramDirectory user(userPath, installed.path());
    EXPECT_EQ(filesIn(user.library()), QStringList{"A4.lib"});
    EXPECT_EQ(filesIn(user.language()), QStringList{"LNG_EN.Lng"});
    EXPECT_EQ(filesIn(user.database()), (QStringList{"Esempio.mdb", "rubrica.xdb"}));
    EXPECT_EQ(filesIn(user.label()), QStringList{"Esempio.lbl"});
    EXPECT_TRUE(QDir(user.temp()).exists());
    EXPECT_FALSE(QFileInfo::exists(userPath + QStringLiteral(".seeding")));
    // A copy that took over the shipped file's read-only permissions could not be changed by the
    // user.
    EXPECT_TRUE(QFile::permissions(user.database() + QStringLiteral("/Esempio.mdb")) & QFile::WriteOwner);

    // Later starts keep the person's files; a language shipped since is added, an edited one kept.
    QFile::remove(user.library() + QStringLiteral("/A4.lib"));
    touch(installed.language() + QStringLiteral("/LNG_IT.Lng"));
    // This write also needs the seeded copy to be writable.
    touch(user.language() + QStringLiteral("/LNG_EN.Lng"), "frmMain=Mine\n");
    EXPECT_TRUE(seedUserDataDirectory(installed.path(), userPath));
    EXPECT_TRUE(filesIn(user.library()).isEmpty());
    EXPECT_EQ(filesIn(user.language()), (QStringList{"LNG_EN.Lng", "LNG_IT.Lng"}));
    // "frmMain=Mine\n" has 13 bytes and the shipped file 1, so the size shows that the edited one
    // was kept.
    EXPECT_EQ(QFileInfo(user.language() + QStringLiteral("/LNG_EN.Lng")).size(), 13);
}

TEST(WorkingDirectories, AnInstalledProgramDirectoryGivesWayToTheUsersOwn) {
    QTemporaryDir executableRoot;
    QTemporaryDir dataHome;
    // On Linux this variable says where user data goes, so the test stays out of the real home. It
    // has to be set before the directory is asked for.
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    const QString user = dataHome.filePath(QStringLiteral("Vorendo"));

    // Without the INSTALLED file the program's own folder is used, and none is made for the user.
    EXPECT_EQ(programDirectoryBeside(executableRoot.path()).path(), executableRoot.path());
    EXPECT_FALSE(QFileInfo::exists(user));

    touch(executableRoot.filePath(QStringLiteral("INSTALLED")));
    const ProgramDirectory installed = programDirectoryBeside(executableRoot.path());
    EXPECT_EQ(installed.path(), user);
    EXPECT_TRUE(QDir(installed.temp()).exists());
    // The guide is looked for beside the executable, not in the user's folder. With no Italian
    // page the general one is named, even though HELP does not exist yet.
    EXPECT_EQ(installed.userGuide(QStringLiteral("IT")), executableRoot.filePath(QStringLiteral("HELP/index.html")));
    QDir().mkpath(executableRoot.filePath(QStringLiteral("HELP")));
    touch(executableRoot.filePath(QStringLiteral("HELP/index_IT.html")));
    EXPECT_EQ(installed.userGuide(QStringLiteral("IT")), executableRoot.filePath(QStringLiteral("HELP/index_IT.html")));
    EXPECT_EQ(installed.userGuide(QStringLiteral("DE")), executableRoot.filePath(QStringLiteral("HELP/index.html")));
    // The checks above are EXPECTs, which go on after a failure, so this line is still reached and
    // later tests do not see the variable.
    qunsetenv("XDG_DATA_HOME");
}

TEST(WorkingDirectories, GivenDirectoryIsMadeAbsolute) {
    const ProgramDirectory dir = resolveProgramDirectory(QStringLiteral("some/where"));
    // The directory need not exist: the path is only worked out from the current one.
    EXPECT_EQ(dir.path(), QDir::current().absoluteFilePath(QStringLiteral("some/where")));
    EXPECT_EQ(dir.handOffJob(), dir.path() + QStringLiteral("/TEMP/TOLVEXVR.PRM"));
}

TEST(WorkingDirectories, AJobOpenedOnItsOwnFindsTheLabelBesideIt) {
    QTemporaryDir root;
    struct Case {
        QStringList files;
        const char* job;
        const char* label;  // "" for none
    };
    // Only the last ending is taken off, so "run.2.prm" looks for "run.2" and passes over
    // "run.lbl". Case is ignored, but the path comes back as the file is spelled on disk. A label
    // with another name is not taken.
    const Case cases[] = {
        {{"TOLVEXVR.PRM", "TOLVEXVR.LBL"}, "TOLVEXVR.PRM", "TOLVEXVR.LBL"},
        {{"run.2.prm", "RUN.2.Lbl", "run.lbl"}, "run.2.prm", "RUN.2.Lbl"},
        {{"alone.PRM", "other.LBL"}, "alone.PRM", ""},
    };
    for (const Case& c : cases) {
        // Qt adds random characters to the name, so each case has a folder of its own and sees no
        // files of another.
        QTemporaryDir dir(root.filePath(QStringLiteral("case")));
        for (const QString& name : c.files) touch(dir.filePath(name));
        const QString expected = *c.label ? dir.filePath(QLatin1String(c.label)) : QString();
        EXPECT_EQ(labelBesideJob(dir.filePath(QLatin1String(c.job))), expected) << c.job;
    }
}
