#pragma once

#include <QDialog>

#include <array>

#include "books/column_captions.h"
#include "document/error_info.h"
#include "document/label_document.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableView;

namespace vorendo {

class BookRowsModel;
class LanguageTable;

// "Filtro": for any of the book's ten columns a range of values, a list of
// values ("AN; MC") or a beginning ("A"), and up to ten sort keys, with the
// records they select listed and counted as they change.
class FilterDialog : public QDialog {
    Q_OBJECT
public:
    FilterDialog(const QString& bookPath, const LabelDocument& document, const LanguageTable& table,
                 QWidget* parent = nullptr);

    // Fills the rows from the book; false when it cannot be opened (reported).
    bool load();
    int exec() override;

    // As confirmed: the entries and the statement built from them.
    const std::array<FieldFilter, 10>& filters() const { return filters_; }
    const std::array<FieldOrder, 10>& orders() const { return orders_; }
    const QString& statement() const { return statement_; }

private:
    void showCaptions(const ColumnCaptions& captions);
    void storeRow(int i);
    // A row's second box serves only a range.
    void showKind(int i);
    // Reads the distinct values of column i (from 0) into its boxes' list, once.
    void listValues(int i);
    void refresh();
    void accept() override;
    void reportUnreachable(const ErrorInfo& error);

    QString bookPath_;
    const LanguageTable& table_;
    std::array<FieldFilter, 10> filters_;
    std::array<FieldOrder, 10> orders_;
    QString statement_;
    qint64 allRecords_ = 0;
    bool filling_ = false;
    std::array<bool, 10> listed_{};

    std::array<QCheckBox*, 10> ticks_{};
    std::array<QComboBox*, 10> kinds_{};
    std::array<QComboBox*, 10> from_{};
    std::array<QComboBox*, 10> to_{};
    std::array<QComboBox*, 10> sorts_{};
    QTableView* list_;
    BookRowsModel* records_;
    QLabel* count_;
};

}  // namespace vorendo
