/*
 * Builds the number and description shown for a failure. Content faults carry their own enum
 * numbers; fileError hands a non-zero errno to systemError, so a value left over from an earlier
 * call would be reported as this failure's cause.
 */
#include "document/error_info.h"

#include <QFileDevice>

#include <cerrno>
#include <cstring>

namespace vorendo {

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
    // A value cast from outside the enum keeps its number and gets an empty description.
    return {static_cast<int>(error), QString()};
}

ErrorInfo systemError(int number) {
    return {number, QString::fromLocal8Bit(std::strerror(number))};
}

ErrorInfo fileError(const QFileDevice& file) {
    // The system's own words where it gave a reason; Qt has none for some (a file-size limit).
    if (errno != 0) return systemError(errno);
    // EIO gives the message a non-zero number when errno has none.
    return {EIO, file.errorString()};
}

}  // namespace vorendo
