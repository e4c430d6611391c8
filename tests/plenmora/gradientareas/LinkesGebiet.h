#pragma once
// The left area of the two-area fixture as the hook sees it, and hand-made
// horizontal rows through its zone.

#include "ZweiGebieteZone.h"
#include "plenmora/gradientareas/FarbVerlaufParameter.h"
#include "plenmora/scanrows/HashElement.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

namespace zwei_gebiete {

// A horizontal row at y (number nr) from x 0 to x ende.
inline CHashZeile* Zeile(CHashList& rows, int nr, double y, double ende) {
    auto* row = new CHashZeile;
    row->SetPunkt(CFloatVect(0.0, y));
    row->SetNummer(nr);
    for (double x : {0.0, ende}) {
        auto* e = new CHashElement;
        e->m_fAbstand = float(x);
        e->m_Punkt = CFloatVect(x, y);
        e->m_nKurve = 0;
        e->m_nKurvenArt = 0;
        row->InsertSorted(e);
    }
    rows.AddTail(row);
    return row;
}

// The left area of the two-area fixture, its neighbour piece built and
// numbered.
struct LinkesGebiet {
    LinkesGebiet() {
        p.Laden(0, z.r);
        a = p.FindeGebiet(1);
        p.m_pAktuellesGebiet = a;
        a->NachbarnAufbauen(p.m_Gebiete, p.m_Verzahnungslinien);
        p.NummeriereNachbarn();
        n = a->m_Nachbarn.GetHead();
    }
    zwei_gebiete::Zone z;
    CFarbVerlaufParameter p;
    CFarbVerlaufsGebiet* a = nullptr;
    CFarbVerlaufsNachbar* n = nullptr;
};

}  // namespace zwei_gebiete
