#include "document/error_info.h"

#include <QFileDevice>

#include <cerrno>

ErrorInfo contentError(ContentError error) {
    switch (error) {
        case ContentError::UnexpectedEnd:
            return {static_cast<int>(error), QStringLiteral("Unexpected end of file")};
        case ContentError::InvalidValue:
            return {static_cast<int>(error), QStringLiteral("Invalid value in file")};
        case ContentError::InvalidPicture:
            return {static_cast<int>(error), QStringLiteral("Invalid picture")};
        case ContentError::NotAFile:
            return {static_cast<int>(error), QStringLiteral("Not a regular file")};
    }
    return {static_cast<int>(error), QString()};
}

ErrorInfo fileError(const QFileDevice& file) {
    const int number = errno != 0 ? errno : EIO;
    return {number, file.errorString()};
}
