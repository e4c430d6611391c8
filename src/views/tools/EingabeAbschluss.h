#pragma once
// Why the element under input cannot become a finished element yet: a
// satin input in pairs with a point that has no partner on the other side,
// a complex-fill outline of fewer than three points. Enter then keeps the
// input as it is and the status bar says why.

#include "platform/core/Types.h"

class CEingabeKontext;

// The program strings of the reasons.
enum EingabeAbschlussText : UINT {
    kTextSatinOhneGegenpunkt = 1640,
    kTextKonturZuKurz = 1641,
};

// The reason's string id; 0 when nothing stands in the way.
UINT GrundNichtAbschliessbar(const CEingabeKontext& kontext);
// The reasons' texts into the program's resources.
void AddEingabeAbschlussTexte();
