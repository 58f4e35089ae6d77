#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "document/error_info.h"
#include "document/label_document.h"
#include "printing/page_sink.h"
#include "settings/language_table.h"

class QPdfWriter;
class QSaveFile;

namespace vorendo {

// A PDF file at printer resolution whose pages are the label's printing page
// size, without margins, written whole or not at all: the pages go to a
// temporary file that replaces path only when every byte could be written.
class PdfFile : public PageSink {
public:
    // Failures are said in the table's language.
    PdfFile(const QString& path, const LabelDocument& document, const LanguageTable& table);
    ~PdfFile() override;

    // False when the file cannot be written at all (a missing folder, no
    // permission); errorString() says why.
    bool isOpen() const override;
    QPagedPaintDevice& device() override;
    bool startPage(QPainter& painter, QSizeF pageMm, bool first) override;
    // After the painting ended: false when a write failed (a full disk, a
    // file-size limit); path is then left as it was.
    bool finish() override;
    // "Impossibile scrivere PATH: reason".
    QString errorString() const override;

private:
    class CountedWrites;

    std::unique_ptr<QSaveFile> file_;
    // Between the writer and the file: a write cut short anywhere fails the whole file.
    std::unique_ptr<CountedWrites> counted_;
    std::unique_ptr<QPdfWriter> writer_;
    const LanguageTable& table_;
    // The system's failure; one numbered 0 took less without saying why.
    std::optional<ErrorInfo> shortWrite_;
    std::optional<ErrorInfo> refusal_;  // why the path cannot take a file at all
};

}  // namespace vorendo
