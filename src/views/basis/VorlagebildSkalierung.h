#pragma once
// The scale dialog of a template picture ("Bild Skalierung" on the picture
// as it stands): the factors of the new size to the present one, or (0, 0)
// when cancelled or not possible (a missing or transformed picture).

#include "geometry/FloatVect.h"

class CBildBaustein;
class CWnd;

CFloatVect VorlagebildSkalierungsDialog(CBildBaustein* bild, CWnd* parent);
