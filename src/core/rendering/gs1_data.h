#pragma once

#include <QString>

#include <optional>

namespace vorendo {

// GS1 data as people write it: each application identifier in brackets,
// followed by its value, "(01)09501101530003(17)270131(10)ABC123". Why the
// data breaks a rule of the identifiers it uses, in words that name the
// identifier and its value: "(17) 270231: there is no 31 February". The rules
// of the common identifiers are checked here; the barcode library judges the
// others when it draws them.
std::optional<QString> gs1Problem(const QString& data);

// GS1 data whose values name columns, ${Campo05}, with each name standing for
// a value its identifier takes: what the canvas shows until records are shown.
QString gs1Sample(const QString& data);

// The barcode library's reason for refusing GS1 data, said as gs1Problem says its own.
QString gs1LibraryReason(const QString& libraryText);

}  // namespace vorendo
