#pragma once
// The colours of help lines and their editing marks, from the section
// "Helplines" of the program profile. Each reader caches its value after the
// first read; each writer stores only a changed value and says whether it
// did.

#include "platform/core/Types.h"

namespace Helpline {

COLORREF GetPunktfarbeInaktiv();
COLORREF GetPunktfarbeAktiv();
COLORREF GetPunktfarbeSelektiert();
COLORREF GetLinienfarbeInaktiv();
COLORREF GetLinienfarbeAktiv();
COLORREF GetMittelpunktfarbe();

int SetPunktfarbeInaktiv(COLORREF colour);
int SetPunktfarbeAktiv(COLORREF colour);
int SetPunktfarbeSelektiert(COLORREF colour);
int SetLinienfarbeInaktiv(COLORREF colour);
int SetLinienfarbeAktiv(COLORREF colour);
int SetMittelpunktfarbe(COLORREF colour);

// Forgets the cached colours, so that the next readers read the profile
// again (the state at program start).
void ResetFarben();

}  // namespace Helpline
