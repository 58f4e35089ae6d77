#pragma once

#include <QString>

namespace vorendo {

// Gives a control its objectName, the name language files and tests find it by.
template <typename T>
T* named(T* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A text from outside (a book's column caption) as a button's or label's
// caption: its "&" shows as itself instead of marking an access key.
inline QString literalCaption(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A label that shows text from outside (a book, a label, a library): as
// written, never as markup, which could name pictures and files to load.
template <typename Label>
Label* plainTextLabel(Label* label) {
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A tool tip of outside text, shown as written: tool tips take markup whenever
// a text looks like it.
inline QString plainToolTip(const QString& text) {
    if (text.isEmpty()) return text;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.toHtmlEscaped());
}

}  // namespace vorendo
