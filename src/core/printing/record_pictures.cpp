/*
 * Looks a picture up by its cleaned absolute path in a short list ordered by last use, and reads
 * the file only when the path is not there.
 */
#include "printing/record_pictures.h"

#include <QDir>

#include "document/raster_picture.h"

namespace vorendo {

QImage RecordPictures::picture(const QString& folder, const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return QImage();
    const QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(trimmed));
    for (qsizetype i = 0; i < kept_.size(); ++i) {
        if (kept_[i].path != path) continue;
        kept_.move(i, 0);
        return kept_.first().picture;
    }
    // A null picture is kept too, so an unreadable file is not tried again while its entry lasts.
    kept_.prepend({path, readRasterPicture(path)});
    if (kept_.size() > kKept) kept_.removeLast();
    return kept_.first().picture;
}

}  // namespace vorendo
