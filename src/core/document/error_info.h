#pragma once

#include <QString>

class QFileDevice;

namespace vorendo {

// A failure as the user sees it: a number and a description, shown as
// "number - description". Numbers are errno values for file-system failures
// and the small table below for faults of the files' content.
struct ErrorInfo {
    int number = 0;
    QString description;

    QString message() const { return QString::number(number) + QStringLiteral(" - ") + description; }
};

enum class ContentError {
    UnexpectedEnd = 1001,
    InvalidValue = 1002,
    InvalidPicture = 1003,
    NotAFile = 1004,
};

ErrorInfo contentError(ContentError error);

// The failure of the last open, read or write on a file; clear errno before the
// call and ask right after it, while errno still belongs to it.
ErrorInfo fileError(const QFileDevice& file);

// An errno value with the system's words for it.
ErrorInfo systemError(int number);

}  // namespace vorendo
