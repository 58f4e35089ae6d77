#pragma once

#include <QString>

class LanguageTable;
class ProgramDirectory;
class QWidget;

// Runs the print program that sits beside this one on the hand-off files of
// the program directory, caption naming the label: caller is hidden until
// the program ends, window events keep running meanwhile, and caller comes
// back. A program that cannot start or that crashes is reported; false then.
bool runPrintProgram(const ProgramDirectory& directory, const QString& caption, QWidget* caller,
                     const LanguageTable& table);
