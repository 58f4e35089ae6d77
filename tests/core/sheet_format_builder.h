#pragma once

#include "document/label_document.h"

namespace vorendo {

// Sheet formats for fixtures: the label size first, then only what the test
// is about.
//     SheetFormat format = SheetFormatBuilder(80, 36).grid(8, 2).margins(5, 1.05f).gaps(3, 2.1f);
class SheetFormatBuilder {
public:
    SheetFormatBuilder(float labelWidth, float labelHeight, SheetFormat base = {}) : format_(std::move(base)) {
        format_.labelWidth = labelWidth;
        format_.labelHeight = labelHeight;
    }

    // labelsPerSheet follows, as libraries store it.
    SheetFormatBuilder& grid(int rows, int columns) {
        format_.rows = static_cast<float>(rows);
        format_.columns = static_cast<float>(columns);
        format_.labelsPerSheet = static_cast<float>(rows * columns);
        return *this;
    }
    SheetFormatBuilder& margins(float left, float top) {
        format_.leftMargin = left;
        format_.topMargin = top;
        return *this;
    }
    SheetFormatBuilder& gaps(float horizontal, float vertical) {
        format_.horizontalGap = horizontal;
        format_.verticalGap = vertical;
        return *this;
    }
    SheetFormatBuilder& named(const QString& name, const QString& sizeText) {
        format_.formatName = name;
        format_.sizeText = sizeText;
        return *this;
    }
    SheetFormatBuilder& shape(const QString& code, const QString& roundedCorners = QString()) {
        format_.shapeCode = code;
        format_.roundedCorners = roundedCorners;
        return *this;
    }

    operator SheetFormat() const { return format_; }

private:
    SheetFormat format_;
};

}  // namespace vorendo
