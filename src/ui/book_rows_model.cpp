/*
 * Presents the pages of a book statement to Qt's item views as read-only text. load and clear
 * replace the whole content inside a model reset, and data and headerData then answer from pages_
 * on demand. Stored values pass through shown_, column names through the captions.
 */
#include "book_rows_model.h"

#include <limits>

namespace vorendo {

BookRowsModel::BookRowsModel(Shown shown, QObject* parent) : QAbstractTableModel(parent), shown_(std::move(shown)) {}

std::optional<ErrorInfo> BookRowsModel::load(const QString& bookPath, const QString& statement) {
    beginResetModel();
    std::optional<ErrorInfo> error = pages_.open(bookPath, statement);
    // Closed before the reset ends, because views ask for the new row and column counts as soon as
    // it does.
    if (error) pages_.close();
    endResetModel();
    return error;
}

void BookRowsModel::clear() {
    beginResetModel();
    pages_.close();
    endResetModel();
}

QString BookRowsModel::text(qint64 row, int column) const {
    const QVariant value = pages_.value(row, column);
    return value.isValid() && !value.isNull() ? shown_(value.toString()) : QString();
}

void BookRowsModel::setColumnCaptions(const ColumnCaptions& captions) {
    captions_ = captions;
    // With no columns open, qMax keeps the last section at 0 instead of -1.
    emit headerDataChanged(Qt::Horizontal, 0, qMax(0, columnCount() - 1));
}

int BookRowsModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // Qt counts rows in int, so 3000000000 rows are reported as 2147483647; rows() still gives the
    // full count.
    return static_cast<int>(std::min<qint64>(pages_.rowCount(), std::numeric_limits<int>::max()));
}

int BookRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(pages_.columnNames().size());
}

QVariant BookRowsModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return text(index.row(), index.column());
}

QVariant BookRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const QString name = pages_.columnNames().value(section);
    const std::optional<int> column = fieldColumnNumber(name);
    return column ? columnLabel(captions_, *column) : name;
}

}  // namespace vorendo
