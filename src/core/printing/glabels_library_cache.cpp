/*
 * Keeps the gLabels templates converted to sheet libraries in a cache folder, and converts them
 * again when their stamp no longer matches. cachedGlabelsLibraries() builds the stamp of the
 * installed files, compares it with the one stored in the cache, and on a difference lets
 * writeConversion() fill a second folder that is then renamed into place. Whatever the cache
 * folder holds afterwards is listed, whether or not the conversion worked.
 */
#include "printing/glabels_library_cache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "printing/glabels_templates.h"

namespace vorendo {

namespace {

constexpr char kStampFile[] = "templates.stamp";
constexpr char kPaperSizes[] = "paper-sizes.xml";

// What tells one installation of the templates from another; the leading
// version changes when the conversion does.
QByteArray templatesStamp(const QStringList& files) {
    QByteArray stamp = "1\n";
    for (const QString& path : files) {
        const QFileInfo info(path);
        stamp += info.fileName().toUtf8() + ' ' + QByteArray::number(info.size()) + ' ' +
                 QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n';
    }
    return stamp;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, which no stamp equals, so a cache without a
    // stamp is converted again.
    return file.open(QIODevice::ReadOnly) ? file.read(64 * 1024) : QByteArray();
}

bool writeConversion(const QString& folder, const QStringList& templates, const QString& paperSizes,
                     const QByteArray& stamp) {
    // Clears what an interrupted run may have left, so no old library mixes with the new ones.
    if (!QDir(folder).removeRecursively() || !QDir().mkpath(folder)) return false;
    const GlabelsImport converted = importGlabelsTemplates(templates, paperSizes);
    for (const ImportedLibrary& imported : converted.libraries) {
        if (saveSheetLibrary(imported.library, QDir(folder).filePath(imported.fileName))) return false;
    }
    // The stamp is written last: a folder that has one holds every library of its conversion. The
    // flush brings out write errors that buffering would hide.
    QFile file(QDir(folder).filePath(QString::fromLatin1(kStampFile)));
    return file.open(QIODevice::WriteOnly) && file.write(stamp) == stamp.size() && file.flush();
}

}  // namespace

QString installedGlabelsTemplates() {
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("libglabels-3.0/templates"),
                                  QStandardPaths::LocateDirectory);
}

QVector<LibraryFile> cachedGlabelsLibraries(const QString& templatesDirectory, const QString& libraryDirectory) {
    const QString cache = QDir(libraryDirectory).filePath(QString::fromLatin1(kGlabelsLibraryFolder));
    const QString paperSizes = QDir(templatesDirectory).filePath(QString::fromLatin1(kPaperSizes));
    // An empty path would make QDir search the current directory, so it is answered without a
    // search.
    const QStringList templates =
        templatesDirectory.isEmpty() ? QStringList() : glabelsTemplateFiles(templatesDirectory);
    if (templates.isEmpty() || !QFileInfo::exists(paperSizes)) {
        QDir(cache).removeRecursively();
        return {};
    }
    // The paper sizes belong to the stamp because the converted pages depend on them too.
    const QByteArray stamp = templatesStamp(QStringList(templates) << paperSizes);
    if (fileBytes(QDir(cache).filePath(QString::fromLatin1(kStampFile))) != stamp) {
        // Written beside the cache and swapped in: a failure or a crash midway leaves the old one.
        const QString fresh = cache + QStringLiteral(".new");
        const QString old = cache + QStringLiteral(".old");
        if (writeConversion(fresh, templates, paperSizes, stamp)) {
            QDir(old).removeRecursively();
            // A folder cannot be renamed onto a filled one, so the old cache steps aside first.
            // Without one, that rename is skipped.
            const bool hadCache = QFileInfo::exists(cache);
            if ((!hadCache || QDir().rename(cache, old)) && QDir().rename(fresh, cache)) {
                QDir(old).removeRecursively();
            } else if (hadCache && !QFileInfo::exists(cache)) {
                // The old cache had moved but the new one did not take its place, so the old one
                // goes back.
                QDir().rename(old, cache);
            }
        }
        // After a successful swap nothing is left here; after a failure this removes the partial
        // conversion.
        QDir(fresh).removeRecursively();
    }
    return listSheetLibraries(cache);
}

}  // namespace vorendo
