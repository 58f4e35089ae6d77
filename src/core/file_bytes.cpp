/*
 * Reads a file whole or replaces it whole, returning an error or nothing on success.
 */
#include "file_bytes.h"

#include <QFile>
#include <QSaveFile>

std::optional<ErrorInfo> readFileBytes(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fileError(file);
    bytes = file.readAll();
    // readAll reports no failure itself; bytes may already hold a partial read.
    if (file.error() != QFileDevice::NoError) return fileError(file);
    return std::nullopt;
}

std::optional<ErrorInfo> replaceFileBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Until commit succeeds, the old file stays untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return fileError(file);
    }
    return std::nullopt;
}
