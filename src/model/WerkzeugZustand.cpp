/*
 * Defines the shared drag variables and their reset; a variable added here needs its line there
 * too, or it outlives the drag.
 */
#include "model/WerkzeugZustand.h"

CFloatVect g_ptAktuell;
CFloatVect g_ptDown;
int g_nDownFlags = 0;
int g_nMoveFlags = 0;
int g_nAktion = kAktionKeine;
int g_nGriff = 0;
CString g_strStatus;

void ResetWerkzeugZustand() {
    g_ptAktuell = CFloatVect();
    g_ptDown = CFloatVect();
    g_nDownFlags = 0;
    g_nMoveFlags = 0;
    g_nAktion = kAktionKeine;
    g_nGriff = 0;
    g_strStatus.Empty();
}
