#pragma once

#include <QFile>
#include <QTemporaryDir>

namespace vorendo {

// A copy of a shared Access fixture, so that no test can change the original.
inline QString accessFixture(const QTemporaryDir& dir, const char* name) {
    const QString copy = dir.filePath(QString::fromLatin1(name));
    QFile::copy(QStringLiteral(VORENDO_FIXTURES "/access/") + QString::fromLatin1(name), copy);
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

}  // namespace vorendo
