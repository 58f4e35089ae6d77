#pragma once

#include <QString>

namespace vorendo {

// Qt's own texts (the buttons of message boxes, the file and colour dialogs)
// in the language of a language code, from the system's Qt translations when
// they are installed; English, Qt's own, for "EN" and for codes without one.
void speakQtIn(const QString& languageCode);

}  // namespace vorendo
