#pragma once

#include <QString>

class QWidget;

namespace vorendo {

class LanguageTable;

// A run whose address book cannot be read asks whether to print the labels
// without their records; stopping is the default. True to print.
bool askToPrintWithoutBook(const QString& problem, const QString& title, const LanguageTable& table,
                           QWidget* parent = nullptr);

}  // namespace vorendo
