/*
 * Turns an error's number and description into a sentence of the language table. wordsFor picks
 * the message, comparing the error first with the library's content faults and then with the
 * system's errno values. errorText looks that message up in the table; with no match it shows the
 * description and number through msg::errorNumber. The file kind matters only for an invalid value
 * or an unexpected end.
 */
#include "settings/error_text.h"

#include <cerrno>

#include "settings/messages.h"

namespace vorendo {

namespace {

// Null, for FileKind::Other, makes wordsFor take the fault's general message.
const MessageText* damagedFile(FileKind kind) {
    switch (kind) {
        case FileKind::Label:
            return &msg::errorLabelFile;
        case FileKind::PrintJob:
            return &msg::errorPrintJob;
        case FileKind::Other:
            break;
    }
    return nullptr;
}

const MessageText* wordsFor(const ErrorInfo& error, FileKind kind) {
    // A content fault with words of its own (the library's) keeps them.
    const auto content = [&error](ContentError fault) {
        // Numbers of different sources can coincide, so the description has to match as well.
        return error.number == static_cast<int>(fault) && error.description == contentError(fault).description;
    };
    if (content(ContentError::InvalidValue)) {
        const MessageText* damaged = damagedFile(kind);
        return damaged ? damaged : &msg::errorInvalidValue;
    }
    if (content(ContentError::UnexpectedEnd)) {
        const MessageText* damaged = damagedFile(kind);
        return damaged ? damaged : &msg::errorUnexpectedEnd;
    }
    if (content(ContentError::InvalidPicture)) return &msg::errorInvalidPicture;
    if (content(ContentError::NotAFile)) return &msg::errorNotAFile;
    // Databases number their failures their own way: only the system's are errno values.
    if (error.description != systemError(error.number).description) return nullptr;
    switch (error.number) {
        case ENOENT:
            return &msg::errorNoSuchFile;
        case EACCES:
        case EPERM:
            return &msg::errorNoPermission;
        case EISDIR:
            return &msg::errorNotAFile;
        case ENOSPC:
            return &msg::errorDiskFull;
        case EFBIG:
            return &msg::errorTooLarge;
        case EROFS:
            return &msg::errorReadOnly;
        default:
            break;
    }
    // An errno value outside the cases keeps the system's description, which errorText shows.
    return nullptr;
}

}  // namespace

QString errorText(const LanguageTable& table, const ErrorInfo& error, FileKind kind) {
    if (const MessageText* words = wordsFor(error, kind)) return table.message(*words);
    return table.message(msg::errorNumber, {error.description, QString::number(error.number)});
}

}  // namespace vorendo
