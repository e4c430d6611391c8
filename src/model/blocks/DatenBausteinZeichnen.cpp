// The data block's drawing: its objects within the display range, the pass
// over a hidden block, the machine-function symbols and the element being
// edited with the stitches that join it to its neighbours.

#include "model/blocks/DatenBaustein.h"

int CDatenBaustein::Draw(CDC*, CDarstellungsKontext*) {
    return 0;
}

int CDatenBaustein::DrawObjects(CDC*, CDarstellungsKontext*) {
    return 1;
}

void CDatenBaustein::AdvanceContext(CDarstellungsKontext*) const {}

void CDatenBaustein::DrawFunctionSymbols(CDC*, CEingabeKontext*, CNeedleSet, DWORD) {}

int CDatenBaustein::DrawEditElement(CDC*, CEingabeKontext*, CFloatVect) {
    return 0;
}
