#pragma once
// Where the colour dialogs get the stored standard colours from: the
// application reads them from its settings and registers itself at start.

#include "model/ProgrammHilfen.h"
#include "platform/core/Types.h"

constexpr int kStandardHilfslinienFarben = 6;

class CStandardFarbenLeser {
public:
    virtual ~CStandardFarbenLeser() = default;
    // The 14 standard outline colours through the pointers (a null one is
    // skipped).
    virtual void ReadStandardObjektFarben(COLORREF* const colours[kObjektFarbenAnzahl]) const = 0;
    // The six standard drawing-line colours in the order line active and
    // inactive, point active, inactive and selected, centre point.
    virtual void ReadHelplineColours(COLORREF* const colours[kStandardHilfslinienFarben]) const = 0;
};

// The reader the dialogs use; null until the application sets one, and then
// "Grundeinstellung" changes nothing.
void SetStandardFarbenLeser(const CStandardFarbenLeser* leser);
const CStandardFarbenLeser* GetStandardFarbenLeser();
