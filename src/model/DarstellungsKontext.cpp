/*
 * Starts a drawing pass with the process-wide stitch display settings, read at construction, and
 * with all needles shown.
 */
#include "model/DarstellungsKontext.h"

#include "model/StichObject.h"

CDarstellungsKontext::CDarstellungsKontext()
    : m_bFadenschneidenAusblenden(CStichObject::IsFadenschneidenAusblenden() ? 1 : 0),
      m_nMaximalerStich(CStichObject::GetMaximalerStich()),
      m_nSticheAusblendenAb(CStichObject::GetSticheAusblendenAb()) {
    m_Nadeln.Clear();
    m_Nadeln.SetAll();
}
