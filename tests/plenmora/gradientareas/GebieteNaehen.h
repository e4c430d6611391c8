#pragma once
// Sewing the areas of a gradient fixture as the program does: the area's
// call, then its done flag, the previous area and the last point kept in the
// record for the next call.

#include "ZweiGebieteZone.h"
#include "plenmora/exports/FarbVerlaufsGebietExport.h"

namespace zwei_gebiete {

// Sews area id into out; the export's result.
inline int NaeheGebiet(Zone& z, int id, CSFloatVectArray& out) {
    z.r.m_AktuellesGebiet = id;
    const int result = FarbVerlaufsGebietBerechnen(z.r, 0, out);
    for (POSITION pos = z.r.m_Gebiete.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsGebiet* g = z.r.m_Gebiete.GetNext(pos);
        if (g->m_nId == id) {
            g->m_bFertig = 1;
        }
    }
    z.r.m_VorherigesGebiet = id;
    if (out.GetSize() > 0) {
        const CSFloatVect last = out.GetAt(out.GetSize() - 1);
        z.r.m_LetzterPunkt = CFloatVect(last.x, last.y);
    }
    return result;
}

}  // namespace zwei_gebiete
