/*
 * Passes the question for a view's marked blocks on to one replaceable function pointer, shared by
 * all callers.
 */
#include "model/blocks/VuqViewBausteine.h"

namespace {

const CObList* (*s_lookup)(CVuqView*) = nullptr;

}  // namespace

const CObList* GetMarkierteBausteine(CVuqView* view) {
    return view == nullptr || s_lookup == nullptr ? nullptr : s_lookup(view);
}

void SetMarkierteBausteineLookup(const CObList* (*lookup)(CVuqView* view)) {
    s_lookup = lookup;
}
