/*
 * Names the element that ends the run early, with its start, last and end values; an ending of 0
 * means none does, as elements count from 1.
 */
#include "printing/run_shortfall.h"

#include "settings/messages.h"

namespace vorendo {

QString runShortfallMessage(const LanguageTable& table, const LabelDocument& document,
                            const PageComposition& composition) {
    const int ending = composition.endsBeforeAsked();
    if (ending == 0) return QString();
    const LabelElement& e = document.elements[ending];
    // Numbers go in first: a "%1" inside a value would be replaced by a later arg.
    return table.message(msg::runEndsBeforeAsked)
        .arg(composition.toPrint())
        .arg(*composition.askedLabels())
        .arg(e.startValue().trimmed(), composition.lastValue(ending), e.endValue().trimmed());
}

}  // namespace vorendo
