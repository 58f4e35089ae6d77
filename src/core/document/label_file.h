#pragma once

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

#include "document/error_info.h"
#include "document/label_document.h"

namespace vorendo {

// The .lbl file: the document's records one after the other, then the
// pictures of the IMG elements as complete BMP files in element order, then
// (versions "A" and "B") the page picture size at zoom 1.

inline constexpr qsizetype kElementCountOffset = 5074;
inline constexpr qsizetype kMinimumElementBytes = 70;  // 60 bytes of numbers, five empty texts

enum class LabelReaderMode {
    // Honours the version letter and reads the trailing reference size.
    Designer,
    // The print program's reading of the hand-off copy: no version checks, the
    // background always from backgroundText, nothing read after the last picture.
    Preview,
};

// Writes the document to path, replacing the file only once it is complete, so
// that a failed save keeps the previous file. Sets the version "B" signature,
// backgroundText and every IMG element's imageSize; writes referenceWidth and
// referenceHeight as the document holds them (see setReferenceSize).
std::optional<ErrorInfo> writeLabelFile(LabelDocument& document, const QString& path);

// An IMG element's picture as the file stores it: a complete BMP file padded
// to a size a single holds exactly; no bytes for an empty picture, so that
// imageSize still counts what was written.
QByteArray storedPictureBytes(const QImage& picture);

// The bytes writeLabelFile writes.
QByteArray labelFileBytes(LabelDocument& document);

// Replaces the document with the file's content. On the first failure the
// reading stops and what was read so far stays in the document.
std::optional<ErrorInfo> readLabelFile(const QString& path, LabelDocument& document, LabelReaderMode mode);
std::optional<ErrorInfo> readLabelBytes(QByteArrayView bytes, LabelDocument& document, LabelReaderMode mode);

// The name a label is saved under: a name that does not end in ".lbl" (in any
// case) loses what follows its last point, then gets ".lbl".
QString withLabelExtension(const QString& chosenName);

// The names of the label files (".lbl" in any case) of a directory, in
// alphabetical order without regard to case.
QStringList labelFilesIn(const QString& directory);

// The designer's page picture size at zoom 1 (its current size divided by the
// zoom factor, halves to even) becomes the reference size the writer stores.
void setReferenceSize(LabelDocument& document, QSize pagePicture, double zoomFactor);

// Every element's canvas lengths and font size times sx across and sy down:
// a label drawn on a canvas that many times larger.
void scaleElements(LabelDocument& document, double sx, double sy);

// Scales a label written on another screen to this one. The stored reference
// size is a page picture size at zoom 1, or, below 2000 in either direction,
// the size in pixels of the screen it was written on.
void rescaleToScreen(LabelDocument& document, QSizeF pagePictureAtZoom1, QSize screenPixels);

}  // namespace vorendo
