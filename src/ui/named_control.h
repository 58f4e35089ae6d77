#pragma once

#include <QString>

// Gives a control its objectName, the name language files and tests find it by.
template <typename T>
T* named(T* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}
