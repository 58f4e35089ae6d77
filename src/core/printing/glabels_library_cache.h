#pragma once

#include <QString>
#include <QVector>

#include "printing/sheet_library.h"

namespace vorendo {

// The sheet templates of gLabels, where its data package installed them in
// the system's data directories; empty when there are none.
QString installedGlabelsTemplates();

// The folder of LIBRARY that holds the converted templates.
inline constexpr char kGlabelsLibraryFolder[] = "gLabels";

// The libraries converted from the templates in templatesDirectory, kept in
// LIBRARY/gLabels and converted again only when the template files change (a
// stamp of their names, sizes and times is kept beside them). The folder is
// replaced whole, never left half-written; without templates it is removed.
// A conversion that cannot be written keeps the previous one.
QVector<LibraryFile> cachedGlabelsLibraries(const QString& templatesDirectory, const QString& libraryDirectory);

}  // namespace vorendo
