// document/: the stored fields of an element, for the file codecs only.
#pragma once

#include "document/label_document.h"

namespace vorendo {

// The one door to an element's stored fields. The label file's reader and
// writer and the JSON dump and build use it; everything else reads an
// element's meanings, so that no caller writes a field another kind reads
// differently.
struct ElementRecordAccess {
    static ElementRecord& of(LabelElement& element) { return element.stored_; }
    static const ElementRecord& of(const LabelElement& element) { return element.stored_; }
};

}  // namespace vorendo
