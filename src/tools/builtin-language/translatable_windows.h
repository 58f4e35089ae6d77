#pragma once

#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <vector>

#include "canvas/print_hand_off.h"
#include "document/label_document.h"
#include "language_command.h"
#include "settings/language_table.h"

namespace vorendo {

// Every window of both programs whose texts a language file may replace,
// made with their built-in texts, for what walks their language keys: the
// generated Italian language file and the tests of the shipped ones.
class TranslatableWindows {
public:
    TranslatableWindows();

    const std::vector<std::unique_ptr<QWidget>>& windows() const { return windows_; }

private:
    // What the windows are given, kept as long as they live.
    QTemporaryDir programDirectory_;
    PrintOffsets offsets_;
    LanguageTable noTexts_;
    LabelDocument document_;
    LanguageSession language_;
    QString bookFile_;
    qint64 record_ = 0;
    PrintStart start_;
    std::vector<std::unique_ptr<QWidget>> windows_;
};

}  // namespace vorendo
