// Tests that build or check an element as a label file holds it reach its stored fields here.
#pragma once

#include "document/element_record.h"

namespace vorendo {

inline ElementRecord& stored(LabelElement& element) {
    return ElementRecordAccess::of(element);
}

inline const ElementRecord& stored(const LabelElement& element) {
    return ElementRecordAccess::of(element);
}

}  // namespace vorendo
