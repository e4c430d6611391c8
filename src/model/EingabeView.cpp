/*
 * Keeps a lookup function rather than a view, so each query asks it afresh.
 */
#include "model/EingabeView.h"

namespace {

CEingabeView* (*s_activeViewLookup)() = nullptr;

}  // namespace

CEingabeView* GetActiveVuqView() {
    return s_activeViewLookup == nullptr ? nullptr : s_activeViewLookup();
}

void SetActiveVuqViewLookup(CEingabeView* (*lookup)()) {
    s_activeViewLookup = lookup;
}
