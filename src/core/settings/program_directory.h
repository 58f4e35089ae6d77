#pragma once

#include <QString>

#include <optional>

namespace vorendo {

// The directory both programs share: the working directories below it, the
// settings file, the hand-off files. Paths are built here and nowhere else.
class ProgramDirectory {
public:
    // shippedPath is where the program's own read-only files are (the user
    // guide); for a program directory that runs in place it is the same.
    explicit ProgramDirectory(QString path, QString shippedPath = QString())
        : path_(std::move(path)), shippedPath_(shippedPath.isEmpty() ? path_ : std::move(shippedPath)) {}

    const QString& path() const { return path_; }
    QString library() const { return sub(QStringLiteral("LIBRARY")); }
    QString label() const { return sub(QStringLiteral("LABEL")); }
    QString temp() const { return sub(QStringLiteral("TEMP")); }
    QString database() const { return sub(QStringLiteral("DATABASE")); }
    QString language() const { return sub(QStringLiteral("LANGUAGE")); }
    QString settingsFile() const { return sub(QStringLiteral("Vorendo.ini")); }
    // The user guide, HTML with its pictures: HELP/index_<code>.html in the
    // language of the code when there is one, else HELP/index.html (English).
    QString userGuide(const QString& languageCode) const;
    // TEMP/TOLVEXVR.LBL and TEMP/TOLVEXVR.PRM, written by the designer for every print run.
    QString handOffLabel() const { return temp() + QStringLiteral("/TOLVEXVR.LBL"); }
    QString handOffJob() const { return temp() + QStringLiteral("/TOLVEXVR.PRM"); }

private:
    QString sub(const QString& name) const { return path_ + u'/' + name; }

    QString path_;
    QString shippedPath_;
};

// The directory given with --program-dir, else programDirectoryBeside the executable.
ProgramDirectory resolveProgramDirectory(const std::optional<QString>& givenDirectory);

// The executable's directory, unless it is an installed one: marked by the
// file "INSTALLED" (so that not even root writes into it) or one that cannot
// be written. An installed directory gives way to the per-user data
// directory, seeded from it on first use.
ProgramDirectory programDirectoryBeside(const QString& executableDirectory);

// Where a person's labels, books and settings go when the program directory
// cannot be written: the same for both programs.
QString userDataDirectory();

// Creates a new per-user program directory with its working directories and a
// copy of the installed one's sheet libraries, languages, book template and
// sample label and book; an existing one is kept as it is, but for the
// installed language files it lacks, which are added.
bool seedUserDataDirectory(const QString& installedDirectory, const QString& userDirectory);

// A print job opened on its own (from a file manager) prints the label handed
// off with it: the ".LBL" of the same name beside it, in any case; empty when
// there is none.
QString labelBesideJob(const QString& jobPath);

// Creates the working directories and moves files left in the program
// directory into them ("*.lib" to LIBRARY, "*.lbl" to LABEL, "rubrica.xdb" to
// DATABASE, "*.lng" to LANGUAGE; patterns without regard to case). The first
// failure ends the preparation; false tells that it did not complete.
bool prepareWorkingDirectories(const ProgramDirectory& directory);

}  // namespace vorendo
