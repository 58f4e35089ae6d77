#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "books/address_book.h"

namespace vorendo {

// A DATABASE directory with the template and an empty book copied from it.
struct BookFixture {
    QTemporaryDir dir;
    QString templatePath = dir.filePath(QString::fromLatin1(kBookTemplateName));
    QString bookPath = dir.filePath(QStringLiteral("Clienti.mdb"));

    BookFixture() {
        createBookTemplate(templatePath);
        QFile::copy(templatePath, bookPath);
    }

    QByteArray bookBytes() const {
        QFile file(bookPath);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
};

}  // namespace vorendo
