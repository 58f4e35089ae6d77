/*
 * Decides which directory the programs work in and gets it ready for use. A directory given by the
 * caller is taken as it is; otherwise programDirectoryBeside chooses between the executable's
 * directory and the per-user one, which seedUserDataDirectory fills from the installed files.
 * prepareWorkingDirectories then works on whichever ProgramDirectory it is handed, sorting stray
 * files into the subdirectories. The steps that touch files report failure as false, and their
 * callers chain them so that the first failure stops the rest.
 */
#include "settings/program_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vorendo {

namespace {

// Copy, replacing a file of the same name, then delete the original.
bool moveFile(const QString& source, const QString& target) {
    // QFile::copy does not overwrite, so an existing target has to go first.
    if (QFile::exists(target) && !QFile::remove(target)) return false;
    // The source is removed only after the copy has succeeded.
    return QFile::copy(source, target) && QFile::remove(source);
}

bool moveMatchingFiles(const QDir& from, const QString& pattern, const QString& targetDirectory) {
    // QDir matches name filters without regard to case unless told otherwise. The names are listed
    // before the first move, so the loop does not walk a directory that is changing.
    const QStringList names = from.entryList({pattern}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (!moveFile(from.filePath(name), targetDirectory + u'/' + name)) return false;
    }
    return true;
}

// What a copy does with a file of the same name: fail, as a fresh copy
// expects none, or keep it.
enum class Existing { Fail, Keep };

// Takes only the files directly in the directory, not its subdirectories. A source directory that
// does not exist lists no files and so counts as copied, leaving an empty target directory.
bool copyDirectoryFiles(const QString& from, const QString& to, Existing existing = Existing::Fail) {
    if (!QDir().mkpath(to)) return false;
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files)) {
        // The copies are the person's own: writable whatever the installed files' modes.
        const QString target = to + u'/' + name;
        if (existing == Existing::Keep && QFileInfo::exists(target)) continue;
        if (!QFile::copy(source.filePath(name), target) ||
            !QFile::setPermissions(target, QFile::permissions(target) | QFile::ReadOwner | QFile::WriteOwner)) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString ProgramDirectory::userGuide(const QString& languageCode) const {
    // The guide is looked up under the shipped path because seeding does not copy HELP into the
    // per-user directory.
    const QString guides = shippedPath_ + QStringLiteral("/HELP/");
    const QString translated = guides + QStringLiteral("index_") + languageCode + QStringLiteral(".html");
    return QFileInfo::exists(translated) ? translated : guides + QStringLiteral("index.html");
}

ProgramDirectory resolveProgramDirectory(const std::optional<QString>& givenDirectory) {
    // No test for an installed directory and no seeding here; a relative path is resolved against
    // the current directory.
    if (givenDirectory) return ProgramDirectory(QDir(*givenDirectory).absolutePath());
    return programDirectoryBeside(QCoreApplication::applicationDirPath());
}

ProgramDirectory programDirectoryBeside(const QString& executableDirectory) {
    const bool installed = QFileInfo::exists(executableDirectory + QStringLiteral("/INSTALLED")) ||
                           !QFileInfo(executableDirectory).isWritable();
    if (!installed) return ProgramDirectory(executableDirectory);
    const QString userDirectory = userDataDirectory();
    seedUserDataDirectory(executableDirectory, userDirectory);
    return ProgramDirectory(userDirectory, executableDirectory);
}

QString userDataDirectory() {
    // The generic location carries no application name, which is what gives both programs the same
    // directory.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Vorendo");
}

bool seedUserDataDirectory(const QString& installedDirectory, const QString& userDirectory) {
    // Existence stands for a finished seeding, since the directory gets its final name only in the
    // last step below.
    if (QFileInfo::exists(userDirectory)) {
        // A language shipped after the first start reaches people too; their own files stay.
        return copyDirectoryFiles(ProgramDirectory(installedDirectory).language(),
                                  ProgramDirectory(userDirectory).language(), Existing::Keep);
    }
    // Seeded beside and renamed when complete, so that an interrupted first
    // start is seeded again rather than kept half-filled.
    const QString seeding = userDirectory + QStringLiteral(".seeding");
    // Leftovers of an interrupted seeding must go, because copying with Existing::Fail stops at
    // the first file already there.
    QDir(seeding).removeRecursively();
    const ProgramDirectory installed(installedDirectory);
    const ProgramDirectory user(seeding);
    // The rename has to stay last: a failure before it leaves only the ".seeding" directory, which
    // the next call clears and fills again.
    return copyDirectoryFiles(installed.library(), user.library()) &&
           copyDirectoryFiles(installed.language(), user.language()) &&
           copyDirectoryFiles(installed.database(), user.database()) &&
           copyDirectoryFiles(installed.label(), user.label()) && QDir().mkpath(user.temp()) &&
           QDir().rename(seeding, userDirectory);
}

QString labelBesideJob(const QString& jobPath) {
    const QFileInfo job(jobPath);
    // Only the last extension is replaced: "run.2.PRM" looks for "run.2.lbl".
    const QString name = job.completeBaseName() + QStringLiteral(".lbl");
    const QDir directory = job.absoluteDir();
    // The directory is listed and compared name by name because a plain existence test would miss
    // "RUN.LBL" on a file system that distinguishes case.
    for (const QString& candidate : directory.entryList(QDir::Files)) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0) return directory.filePath(candidate);
    }
    return QString();
}

bool prepareWorkingDirectories(const ProgramDirectory& directory) {
    const QDir root(directory.path());
    QDir make;
    // Each directory is created before files are moved into it. mkpath also succeeds when the
    // directory exists, so this can run at every start; a file left in the root replaces one of
    // the same name in the working directory.
    return make.mkpath(directory.library()) && moveMatchingFiles(root, QStringLiteral("*.lib"), directory.library()) &&
           make.mkpath(directory.label()) && moveMatchingFiles(root, QStringLiteral("*.lbl"), directory.label()) &&
           make.mkpath(directory.temp()) && make.mkpath(directory.database()) &&
           (!root.exists(QStringLiteral("rubrica.xdb")) ||
            moveFile(root.filePath(QStringLiteral("rubrica.xdb")),
                     directory.database() + QStringLiteral("/rubrica.xdb"))) &&
           make.mkpath(directory.language()) && moveMatchingFiles(root, QStringLiteral("*.lng"), directory.language());
}

}  // namespace vorendo
