#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "document/error_info.h"

namespace vorendo {

std::optional<ErrorInfo> readFileBytes(const QString& path, QByteArray& bytes);

// Whether a file can be written at path before anything is written: its
// folder exists and takes new files, and what is at path, if anything, is a
// regular file (a symbolic link counts as what it points to).
std::optional<ErrorInfo> checkWritableTarget(const QString& path);

// Writes a temporary file beside the target and renames it over the target,
// so that a failed or interrupted write keeps the previous file whole.
std::optional<ErrorInfo> replaceFileBytes(const QString& path, const QByteArray& bytes);

}  // namespace vorendo
