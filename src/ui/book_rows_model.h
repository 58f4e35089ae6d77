#pragma once

#include <QAbstractTableModel>

#include <functional>

#include "books/book_row_pages.h"
#include "books/column_captions.h"

namespace vorendo {

// The rows of a statement as a list shows them, each page read when it is
// scrolled into view; values shown as text, NULL as empty.
class BookRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // How a stored value shows: the record editor decodes what it stored, the filter shows values as stored.
    using Shown = std::function<QString(const QString&)>;

    explicit BookRowsModel(Shown shown, QObject* parent = nullptr);

    // Reads the statement's count and columns; the error when it fails (the model is then empty).
    std::optional<ErrorInfo> load(const QString& bookPath, const QString& statement);
    void clear();
    // The book's columns head the list by their captions.
    void setColumnCaptions(const ColumnCaptions& captions);
    qint64 rows() const { return pages_.rowCount(); }
    QString text(qint64 row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Shown shown_;
    ColumnCaptions captions_;
    mutable BookRowPages pages_;
};

}  // namespace vorendo
