// The double stitch: the needle goes back over the current stitch and
// forward again, which makes the stitch three threads strong.
#include "model/EingabeKontext.h"
#include "model/StichObject.h"

BOOL CStichObject::DoppelstichEinfuegen(CEingabeKontext* context) {
    int& i = context->m_EditAuswahl.m_PunktIndex;
    // Near the ends the way back would run over the object's tie-off.
    if (i < 2 || i > m_Stiche.GetSize() - 2) {
        return FALSE;
    }
    const CFloatVect zurueck = StichAt(i - 1);
    const CFloatVect vor = StichAt(i);
    m_Stiche.InsertAt(i + 1, CSFloatVect(vor, 0));
    m_Stiche.InsertAt(i + 1, CSFloatVect(zurueck, 0));
    // The element stays on the same place, now at the end of the double stitch.
    i += 2;
    Bearbeitet();
    return TRUE;
}
