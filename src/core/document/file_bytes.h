#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "document/error_info.h"

std::optional<ErrorInfo> readFileBytes(const QString& path, QByteArray& bytes);

// Writes a temporary file beside the target and renames it over the target,
// so that a failed or interrupted write keeps the previous file whole.
std::optional<ErrorInfo> replaceFileBytes(const QString& path, const QByteArray& bytes);
