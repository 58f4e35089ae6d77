#pragma once

#include <QString>

class LanguageTable;
class QWidget;

// A run whose address book cannot be read asks whether to print the labels
// without their records; stopping is the default. True to print.
bool askToPrintWithoutBook(const QString& problem, const QString& title, const LanguageTable& table,
                           QWidget* parent = nullptr);
