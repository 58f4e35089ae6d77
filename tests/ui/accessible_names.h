#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace vorendo {

// The controls of a shown window that a screen reader would offer without a
// name: every visible object a person acts on or reads, walked as assistive
// technology walks it, each given as its objectNames from the window and its
// role. The field inside a combo box goes by the box's name, and the parts Qt
// adds itself ("qt_...") by Qt's.
inline QStringList unnamedControls(QWidget* window) {
    static const QList<QAccessible::Role> named{
        QAccessible::PushButton,   QAccessible::CheckBox,       QAccessible::RadioButton, QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::SpinBox,        QAccessible::Slider,      QAccessible::ScrollBar,
        QAccessible::List,         QAccessible::Table,          QAccessible::Tree,        QAccessible::PageTab,
        QAccessible::ButtonMenu,   QAccessible::ButtonDropDown, QAccessible::Canvas,      QAccessible::Graphic,
        QAccessible::ProgressBar};
    QStringList unnamed;
    const auto walk = [&](const auto& self, QAccessibleInterface* node, const QString& path, int depth) -> void {
        if (!node || depth > 30 || node->state().invisible) return;
        QString here = path;
        if (QObject* object = node->object(); object && !object->objectName().isEmpty()) {
            if (object->objectName().startsWith(QStringLiteral("qt_"))) return;
            here += u'/' + object->objectName();
        }
        const bool inComboBox = node->parent() && node->parent()->role() == QAccessible::ComboBox;
        if (named.contains(node->role()) && !inComboBox && node->text(QAccessible::Name).trimmed().isEmpty()) {
            unnamed << here + QStringLiteral(" (role 0x") + QString::number(node->role(), 16) + u')';
        }
        for (int i = 0; i < node->childCount(); ++i) self(self, node->child(i), here, depth + 1);
    };
    walk(walk, QAccessible::queryAccessibleInterface(window), window->objectName(), 0);
    return unnamed;
}

}  // namespace vorendo
