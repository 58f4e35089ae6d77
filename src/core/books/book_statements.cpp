#include "books/book_statements.h"

#include "document/text_routines.h"

namespace {

QString literal(const QString& value) {
    return u'\'' + encodeForStore(value.trimmed()) + u'\'';
}

}  // namespace

QString fieldColumnName(int column) {
    return QStringLiteral("Campo%1").arg(column, 2, 10, QChar(u'0'));
}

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
        text += QStringLiteral(" Campo%1 = '").arg(i, 2, 10, QChar(u'0')) + encodeForStore(fields[i - 1].trimmed()) +
                u'\'' + (i < 10 ? QStringLiteral(", ") : QStringLiteral(" "));
    }
    return text + QStringLiteral("WHERE ID = ") + idText;
}

QString deleteRecord(qint64 id) {
    return QStringLiteral("DELETE * FROM rubrica WHERE ID = ") + QString::number(id);
}

QString countRecordsBefore(qint64 id) {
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
    return QStringLiteral("SELECT ") + name + QStringLiteral(" FROM rubrica GROUP BY ") + name +
           QStringLiteral(" ORDER BY ") + name;
}

}  // namespace sql
