#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>

namespace vorendo {

// Finds a window's control by its name and, for a member of a control array, its index.
template <typename T>
T* control(QWidget* window, const QString& name, int index = -1) {
    for (T* candidate : window->findChildren<T*>(name)) {
        if (index < 0 || candidate->property("index").toInt() == index) return candidate;
    }
    return nullptr;
}

}  // namespace vorendo
