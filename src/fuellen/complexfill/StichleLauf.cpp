// Stitch output of a run: the rows of the run's sub-blocks go, in order, to
// the row ring as raster rows, and the row placement puts their stitches
// into the working stitch array.

#include <cmath>

#include "fuellen/curves/CurveElement.h"
#include "fuellen/parameters/CxOutlineParameter.h"
#include "fuellen/records/SubBlockOutl.h"
#include "fuellen/scanrows/HashList.h"
#include "fuellen/scanrows/HashZeile.h"
#include "fuellen/scanrows/RasterZeile.h"
#include "fuellen/scanrows/RasterZeilenRing.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"

namespace {

using CLauf = CTypedObList<CSubBlockOutl>;

// Ring slots and the flags of the raster rows of a run.
constexpr int kRingPlaetze = 10;
constexpr uint32_t kErsteZeile = CRasterZeile::FlagNoConnection | CRasterZeile::FlagStartArea;
constexpr uint32_t kLetzteZeile = CRasterZeile::FlagRunEnd;
constexpr uint32_t kFaecherZeile = 0x40;
constexpr uint32_t kGrenzZeile = 0x80;
// The travel to a run's first row is left out when shorter than this.
constexpr double kMinAnfahrt = 1.0;
// The jump end lies within this of the jump's first point.
constexpr double kSprungNaehe = 2.0;

}  // namespace

// Finds where the last row before a jump should end: at the contour cut next to the jump's first
// point. Whenever a neighbour, a curve or a clear cut is missing, the exit corner itself is the
// answer.
CFloatVect CCxOutlineParameter::GetSprungEndpunkt(CSubBlockOutl* block) const {
    const bool vor = block->m_ZeilenRichtung >= 0;
    const int16_t x = vor ? 0 : 2;
    // Rows running forward leave by pair edge 0, others by edge 2; m_AustrittEcke3 picks the cross
    // edge that completes the corner.
    const int16_t ecke = GetEckeAusKanten(x, block->m_AustrittEcke3 != 0 ? 3 : 1);
    const CFloatVect eckPunkt = block->GetEckPunkt(ecke);
    int16_t nEcke = -1;
    int16_t nKante = -1;
    CSubBlockOutl* n = block->GetEckenData(ecke, GetQuerKante(ecke), nEcke, nKante);
    CSubBlockOutl* f = block->m_pNaechster;
    const CSpline* k = block->GetKurve();
    if (n == nullptr || f == nullptr || !f->HasWegSchritte() || k == nullptr ||
        block->m_pKurve == nullptr) {
        return eckPunkt;
    }
    const CAnfahrPunkt& erster = f->m_AnfahrWeg[0];
    // The cut is only sought when the next sub-block's approach starts at this very corner, seen
    // from the neighbour across the cross edge and in that neighbour's own numbering.
    if (erster.m_pBlock != n || erster.m_VonEcke != nEcke) {
        return eckPunkt;
    }
    // The exit chord moved one spacing back into the rows, cut with the
    // contour: the one cut beside the jump's start ends the row.
    const CFloatLine kante = block->GetKante(x);
    CFloatVect rein = kante.GetDirection().GetNormal();
    const CFloatVect innen = block->GetEckPunkt(GetEckeAusKanten(int16_t(x ^ 2), 1)) - kante.A;
    // A normal can point to either side of the edge. The vector to a corner of the opposite pair
    // edge shows which side holds the rows, and a negative product means the normal must be turned
    // round.
    if (rein.Dot(innen) < 0.0) {
        rein = rein.Negate();
    }
    const int16_t knoten = vor ? int16_t(block->m_LetzteKurve + 1) : block->m_ErsteKurve;
    rein.SetLength(GetLinienAbstand(block->m_pKurve->m_Nodes.GetAt(knoten), 1.0));
    CFloatLine linie = kante;
    linie.Offset(rein);
    CXSplineLineArray treffer;
    if (k->IntersectLine(linie, 0, treffer, -1, -1) < 0) {
        return eckPunkt;
    }
    const CFloatVect start = n->GetEckPunkt(nEcke);
    int gefunden = 0;
    CFloatVect ende = eckPunkt;
    for (INT_PTR h = 0; h < treffer.GetSize(); ++h) {
        if ((treffer[h].point - start).GetLength() < kSprungNaehe) {
            ++gefunden;
            ende = treffer[h].point;
        }
    }
    // The hit counts only if it is the sole one in range. Hits 1.4 and 6.0 away from the start
    // give the first; hits 1.4 and 1.8 away are ambiguous and give the corner.
    return gefunden == 1 ? ende : eckPunkt;
}

// Adds one stitch to the start of the run's first row when the last stitch lies far enough away.
// Nothing is added without overlap rows, without rows in the first sub-block or before any stitch
// exists.
void CCxOutlineParameter::StichleLaufAnfang(CLauf& lauf) {
    if (m_UeberlappZeilen == 0 || lauf.IsEmpty() || lauf.GetHead()->m_Zeilen.IsEmpty() ||
        m_Stiche.GetSize() == 0) {
        return;
    }
    const CSubBlockZeile* r = lauf.GetHead()->m_Zeilen.GetHead();
    // Has to pick the same end as the raster rows in StichleLauf, where direction 1 runs from
    // m_Punkt2 to m_Punkt1.
    const CFloatVect c = r->m_Richtung == 1 ? r->m_Punkt2 : r->m_Punkt1;
    const CSFloatVect& letzter = m_Stiche.GetAt(m_Stiche.GetSize() - 1);
    const CFloatVect t(letzter.x, letzter.y);
    const double abstand = (c - t).GetLength();
    // Both limits apply: with a minimum stitch length of 3.0 a gap of 3.0 is left out and 3.1 gets
    // its stitch; with 0.5 a gap of 1.0 is enough.
    if (abstand < kMinAnfahrt || abstand <= double(GetMinStichlaenge())) {
        return;
    }
    AddStich(c, 0, false);
}

// Returns the last sub-block of the run, or the given block unchanged when it is null or no run
// can be collected from it.
CSubBlockOutl* CCxOutlineParameter::StichleLauf(CSubBlockOutl* block) {
    CLauf lauf;
    if (block == nullptr || !SammleKettenLauf(block, lauf)) {
        return block;
    }
    // Comes before any row is placed, since it measures from the last stitch so far and its own
    // stitch must precede those of the rows.
    StichleLaufAnfang(lauf);
    // The total is needed up front to recognise the last row across sub-blocks: with 3 and 2 rows,
    // number 0 is the first and number 4 the last.
    INT_PTR gesamt = 0;
    for (POSITION pos = lauf.GetHeadPosition(); pos != nullptr;) {
        gesamt += lauf.GetNext(pos)->m_Zeilen.GetCount();
    }
    // Raster rows point to the elements of this list, so it is declared before the ring and
    // outlives it.
    CHashList hashZeilen;
    CRasterZeilenRing ring(kRingPlaetze);
    INT_PTR nr = 0;
    for (POSITION pos = lauf.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = lauf.GetNext(pos);
        const bool sprung = (b->m_Flags & CSubBlockOutl::SprungUeberlapp) != 0;
        for (POSITION zp = b->m_Zeilen.GetHeadPosition(); zp != nullptr;) {
            const CSubBlockZeile* z = b->m_Zeilen.GetNext(zp);
            auto* h = new CHashZeile;
            hashZeilen.AddTail(h);
            h->SetNummer(z->m_ZeilenNr);
            h->SetPunkt(z->m_ErsterStich);
            h->SetTyp(int16_t(m_Verkuerzung));
            h->m_nWert = z->m_Richtung == 1 ? 1 : -1;
            const bool rueck = z->m_Richtung == 1;
            CRasterZeile rz;
            rz.m_Line = rueck ? CFloatLine(z->m_Punkt2, z->m_Punkt1)
                              : CFloatLine(z->m_Punkt1, z->m_Punkt2);
            // The curve positions swap together with the points, so that each stays with its own
            // end of the row.
            rz.m_StartCurvePos = rueck ? z->m_Pos2 : z->m_Pos1;
            rz.m_EndCurvePos = rueck ? z->m_Pos1 : z->m_Pos2;
            rz.m_dStartPos = 0.0;
            rz.m_dEndPos = rz.m_Line.GetLength();
            rz.m_pRow = h;
            // GetNext has already moved zp on, so null here means that z is the last row of this
            // sub-block, not necessarily of the run.
            if (sprung && zp == nullptr) {
                rz.m_Line.B = GetSprungEndpunkt(b);
            }
            // The first and last flags go by the whole run, not by sub-block; a run of a single
            // row gets both.
            rz.m_nFlags = (nr == 0 ? kErsteZeile : 0) | (nr == gesamt - 1 ? kLetzteZeile : 0) |
                          (z->m_Flag2 != 0 ? kFaecherZeile : 0) |
                          (z->m_Flag3 != 0 ? kGrenzZeile : 0);
            ++nr;
            PlaceZeilenBisEnde(ring, rz);
        }
        b->m_Flags |= CSubBlockOutl::Gefuellt;
    }
    // Rows still waiting in the ring after the last one was handed over are placed here; without
    // this the end of the run would lack their stitches.
    while (PlaceZeile(ring) != 0) {
    }
    return lauf.GetTail();
}
