#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace vorendo {

// The pictures a run's records name by file, read as a label's pictures are
// (raster formats only, within the same limits) and the last few kept, since
// a record's labels and neighbouring records often show the same one.
class RecordPictures {
public:
    // name: absolute, or relative to folder; a null picture when it cannot be read.
    QImage picture(const QString& folder, const QString& name);

private:
    static constexpr int kKept = 8;

    struct Kept {
        QString path;
        QImage picture;
    };
    QList<Kept> kept_;
};

}  // namespace vorendo
