#include "printing/pdf_file.h"

#include <QPdfWriter>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include "document/file_bytes.h"
#include "printing/turned_label.h"
#include "settings/error_text.h"
#include "settings/messages.h"

namespace vorendo {

// Passes every write on to the file and keeps what was given and whether the
// file took all of it: a write the system cuts short (a file-size limit, a
// full disk) returns less without an error, and the writer would go on.
class PdfFile::CountedWrites : public QIODevice {
public:
    explicit CountedWrites(QIODevice& target) : target_(target) { open(QIODevice::WriteOnly); }

    qint64 given() const { return given_; }
    bool cutShort() const { return cutShort_; }
    // Why the file took less: the system's error, 0 when it gave none.
    int reason() const { return reason_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        given_ += length;
        if (cutShort_) return length;
        errno = 0;
        qint64 written = target_.write(data, length);
        // The rest once more: a write that fails outright says why.
        if (written >= 0 && written < length)
            written += qMax<qint64>(0, target_.write(data + written, length - written));
        if (written != length) {
            cutShort_ = true;
            reason_ = errno;
        }
        // The writer is told all was taken: the commit refuses the file instead.
        return length;
    }

private:
    QIODevice& target_;
    qint64 given_ = 0;
    bool cutShort_ = false;
    int reason_ = 0;
};

PdfFile::PdfFile(const QString& path, const LabelDocument& document, const LanguageTable& table)
    : file_(std::make_unique<QSaveFile>(path)), table_(table) {
    if (auto problem = checkWritableTarget(path)) {
        refusal_ = problem;
    } else {
        file_->open(QIODevice::WriteOnly);
    }
    counted_ = std::make_unique<CountedWrites>(*file_);
    writer_ = std::make_unique<QPdfWriter>(counted_.get());
    writer_->setResolution(1200);
    writer_->setPageSize(QPageSize(printedPageSize(document.header, document.format), QPageSize::Millimeter));
    writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
    writer_->setCreator(QStringLiteral("Vorendo"));
}

PdfFile::~PdfFile() {
    // The writer goes first: it may still hold the file.
    writer_.reset();
}

bool PdfFile::isOpen() const {
    return file_->isOpen();
}

QPagedPaintDevice& PdfFile::device() {
    return *writer_;
}

bool PdfFile::startPage(QPainter& painter, QSizeF pageMm, bool first) {
    writer_->setPageSize(QPageSize(pageMm, QPageSize::Millimeter));
    return first ? painter.begin(writer_.get()) : writer_->newPage();
}

bool PdfFile::finish() {
    errno = 0;
    writer_.reset();
    if (counted_->cutShort() || !file_->flush() || file_->size() != counted_->given()) {
        const int number = counted_->cutShort() ? counted_->reason() : errno;
        shortWrite_ = number != 0 ? systemError(number) : ErrorInfo{};
        file_->cancelWriting();
        return false;
    }
    return file_->commit();
}

QString PdfFile::errorString() const {
    QString reason = file_->errorString();
    if (refusal_) {
        reason = errorText(table_, *refusal_);
    } else if (shortWrite_) {
        reason = shortWrite_->number != 0 ? errorText(table_, *shortWrite_) : table_.message(msg::fileWrittenInPart);
    }
    return table_.message(msg::cannotWriteFile, {file_->fileName(), reason});
}

}  // namespace vorendo
