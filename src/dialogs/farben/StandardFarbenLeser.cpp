/*
 * Keeps the one registered reader as a plain pointer; nothing here deletes it.
 */
#include "dialogs/farben/StandardFarbenLeser.h"

namespace {
const CStandardFarbenLeser* g_leser = nullptr;
}

void SetStandardFarbenLeser(const CStandardFarbenLeser* leser) { g_leser = leser; }

const CStandardFarbenLeser* GetStandardFarbenLeser() { return g_leser; }
