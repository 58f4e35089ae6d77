#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace vorendo {

inline QByteArrayView fuzzBytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

// For readers that take a path: the input written to one file of the process's
// own temporary directory, replaced on every run.
inline QString fuzzFile(QByteArrayView bytes, const QString& name) {
    static QTemporaryDir directory;
    const QString path = directory.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size()) {
        std::abort();
    }
    return path;
}

}  // namespace vorendo
