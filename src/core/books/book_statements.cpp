/*
 * Builds SQL texts for the address table as complete strings, with the values written into them as
 * literals. Values to be stored go through encodeForStore, while the values of a selection have
 * their apostrophes doubled. Nothing is executed and no state is kept: each function returns a
 * text that the caller runs.
 */
#include "books/book_statements.h"

#include "document/text_routines.h"

namespace vorendo {

namespace {

// The outer apostrophes are added after encoding, so encodeForStore sees only the trimmed value
// and not its delimiters.
QString literal(const QString& value) {
    return u'\'' + encodeForStore(value.trimmed()) + u'\'';
}

}  // namespace

namespace sql {

QString selectListForEditor() {
    return QStringLiteral(
               "SELECT Campo01, Campo02, Campo03, Campo04, Campo05, Campo06, Campo07, Campo08, Campo09, "
               "Campo10, ID ") +
           QStringLiteral("FROM rubrica ORDER BY Id");
}

QString selectRecord(qint64 id) {
    return QStringLiteral("SELECT * FROM rubrica WHERE ID = ") + QString::number(id);
}

QString insertRecord(const RecordFields& fields) {
    QStringList literals;
    for (const QString& field : fields) literals << literal(field);
    return QStringLiteral(
               "INSERT INTO rubrica ( Campo01, Campo02, Campo03, Campo04, Campo05, Campo06, Campo07, "
               "Campo08, Campo09, Campo10) VALUES (") +
           literals.join(u',') + u')';
}

QString updateRecord(const RecordFields& fields, const QString& idText) {
    QString text = QStringLiteral("UPDATE rubrica SET ");
    for (int i = 1; i <= 10; ++i) {
        // The number is padded to two digits, so 3 gives Campo03. The value is appended after arg
        // has done its work: passed through arg, a value containing %1 could be taken for a
        // placeholder. The tenth column ends with a blank instead of a comma, as WHERE follows it.
        text += QStringLiteral(" Campo%1 = '").arg(i, 2, 10, QChar(u'0')) + encodeForStore(fields[i - 1].trimmed()) +
                u'\'' + (i < 10 ? QStringLiteral(", ") : QStringLiteral(" "));
    }
    return text + QStringLiteral("WHERE ID = ") + idText;
}

QString deleteRecord(qint64 id) {
    return QStringLiteral("DELETE * FROM rubrica WHERE ID = ") + QString::number(id);
}

QString countRecordsBefore(qint64 id) {
    // With identities 2, 5 and 9 the count for 9 is 2, which is its place from 0 in the editor's
    // list however many identities are missing between.
    return QStringLiteral("SELECT COUNT(*) FROM rubrica WHERE ID < ") + QString::number(id);
}

QString selectAll() {
    return QStringLiteral("SELECT * FROM rubrica");
}

QString selectAllAssigned() {
    return QStringLiteral("SELECT * FROM Rubrica");
}

QString distinctValues(int column) {
    const QString name = fieldColumnName(column);
    // Grouping gives one row for each different value. NULL forms a group of its own, which
    // distinctColumnValues leaves out.
    return QStringLiteral("SELECT ") + name + QStringLiteral(" FROM rubrica GROUP BY ") + name +
           QStringLiteral(" ORDER BY ") + name;
}

QString selection(const std::array<FieldFilter, 10>& filters, const std::array<FieldOrder, 10>& orders) {
    // O'Neil becomes O''Neil, which SQL reads as a single apostrophe inside the literal.
    const auto bound = [](const QString& value) { return QString(value).replace(u'\'', QStringLiteral("''")); };
    QString text = QStringLiteral("SELECT * FROM rubrica ");
    bool first = true;
    for (int i = 0; i < 10; ++i) {
        const FieldFilter& filter = filters[i];
        if (filter.enabled == 0) continue;
        const QString column = fieldColumnName(i + 1);
        // WHERE belongs to the first ticked column, which need not be Campo01, so a flag decides
        // and not the index.
        text += first ? QStringLiteral("WHERE ") : QStringLiteral("AND ");
        switch (filter.kind()) {
            case FilterKind::Range:
                text += column + QStringLiteral(" >= '") + bound(filter.fromValue) + QStringLiteral("' AND ") + column +
                        QStringLiteral(" <= '") + bound(filter.toValue) + u'\'';
                break;
            case FilterKind::OneOf: {
                QStringList values;
                // "Roma; Milano;" gives IN ('Roma', 'Milano'): blanks around each part are
                // removed, and the empty part after the last semicolon is skipped.
                for (const QString& value : filter.fromValue.split(u';')) {
                    if (!value.trimmed().isEmpty()) values << u'\'' + bound(value.trimmed()) + u'\'';
                }
                text += column + QStringLiteral(" IN (") + values.join(QStringLiteral(", ")) + u')';
                break;
            }
            case FilterKind::BeginsWith: {
                // The beginning is matched as written, without the blanks a label file pads it
                // with: LIKE's own characters escaped.
                QString beginning = filter.fromValue;
                while (beginning.endsWith(u' ')) beginning.chop(1);
                // The backslash has to be escaped first; done later, it would double the
                // backslashes just put before % and _. The beginning 50% ends up as LIKE '50\%%'
                // ESCAPE '\', where only the last % is a wildcard.
                beginning.replace(u'\\', QStringLiteral("\\\\"))
                    .replace(u'%', QStringLiteral("\\%"))
                    .replace(u'_', QStringLiteral("\\_"));
                text += column + QStringLiteral(" LIKE '") + bound(beginning) + QStringLiteral("%' ESCAPE '\\'");
                break;
            }
        }
        first = false;
    }
    bool ordered = false;
    for (const FieldOrder& order : orders) {
        const QString key = order.fieldName.trimmed();
        if (key.isEmpty() || text.contains(QStringLiteral("ORDER BY ") + key) ||
            text.contains(QStringLiteral(", ") + key)) {
            continue;
        }
        // The first key used opens the ORDER BY clause and later ones follow after a comma, so a
        // selection without keys gets no clause at all.
        text += (ordered ? QStringLiteral(", ") : QStringLiteral(" ORDER BY ")) + key;
        ordered = true;
    }
    return text;
}

QString countAll() {
    return QStringLiteral("SELECT COUNT(*) FROM rubrica");
}

}  // namespace sql

}  // namespace vorendo
