#include "document/file_bytes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace vorendo {

std::optional<ErrorInfo> readFileBytes(const QString& path, QByteArray& bytes) {
    // A directory, a device or a pipe is no file of ours, and /dev/zero would never end.
    const QFileInfo info(path);
    if (info.isDir()) return systemError(EISDIR);
    if (info.exists() && !info.isFile()) return contentError(ContentError::NotAFile);
    errno = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fileError(file);
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return fileError(file);
    return std::nullopt;
}

std::optional<ErrorInfo> checkWritableTarget(const QString& path) {
    // Renaming over a device or a pipe would replace it with a regular file.
    const QFileInfo info(path);
    if (info.isDir()) return systemError(EISDIR);
    if (info.exists() && !info.isFile()) return contentError(ContentError::NotAFile);
    // The new file is made beside the target and renamed over it.
    const QFileInfo folder(info.exists() ? info.canonicalPath() : info.absolutePath());
    if (!folder.isDir()) return systemError(ENOENT);
    if (::access(QFile::encodeName(folder.filePath()).constData(), W_OK | X_OK) != 0) return systemError(errno);
    return std::nullopt;
}

std::optional<ErrorInfo> replaceFileBytes(const QString& path, const QByteArray& bytes) {
    if (auto problem = checkWritableTarget(path)) return problem;
    errno = 0;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        return fileError(file);
    }
    // A write cut short by a file-size limit or a full disk can pass unnoticed; the size tells.
    if (file.size() != bytes.size()) {
        const ErrorInfo shortWrite = errno != 0 ? fileError(file) : ErrorInfo{EIO, QStringLiteral("Short write")};
        file.cancelWriting();
        return shortWrite;
    }
    if (!file.commit()) return fileError(file);
    return std::nullopt;
}

}  // namespace vorendo
