#pragma once

#include <QByteArrayView>
#include <QList>
#include <QStringList>

#include <optional>

#include "document/error_info.h"
#include "settings/language_table.h"

namespace vorendo {

// Contacts as contacts apps export them (vCard 2.1, 3 and 4): one record per
// contact of the columns below, each value on one line. A contact with several
// addresses gives its postal one, else its work one, else its preferred one,
// else its first. The name is the formatted name, else the parts of the
// structured one: a contact of an organisation alone has none.
namespace vcard {

inline constexpr int kColumns = 9;
// The captions of the columns in the table's language, as the book keeps them.
QStringList columnCaptions(const LanguageTable& table);

// Every contact between BEGIN:VCARD and END:VCARD; lines outside a contact or
// that are no property are passed over.
QList<QStringList> contacts(QByteArrayView text);

}  // namespace vcard

class VcardSource {
public:
    // A file read whole: larger ones are refused.
    static constexpr qint64 kLargestFile = qint64(32) << 20;

    static bool isVcard(const QString& path);

    std::optional<ErrorInfo> open(const QString& path);
    const QList<QStringList>& contacts() const { return contacts_; }

private:
    QList<QStringList> contacts_;
};

}  // namespace vorendo
