#pragma once

#include <QString>

#include <optional>

#include "document/error_info.h"

namespace vorendo {

// Settings ("INI") files with the private-profile rules the settings file has
// always had: section and key names compared without regard to case, values
// trimmed and read back cut to 254 characters, the file created by the first
// write, and every other section, key and comment kept when a value is written.

inline constexpr qsizetype kSettingValueLimit = 254;

// defaultValue when the file, the section or the key is missing.
QString readSetting(const QString& section, const QString& key, const QString& defaultValue, const QString& filePath);

// The file is replaced only once it is complete, so a crash cannot truncate it.
std::optional<ErrorInfo> writeSetting(const QString& section, const QString& key, const QString& value,
                                      const QString& filePath);

}  // namespace vorendo
