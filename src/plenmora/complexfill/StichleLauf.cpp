// Stitch output of a run: the rows of the run's sub-blocks go, in order, to
// the row ring as raster rows, and the row placement puts their stitches
// into the working stitch array.

#include <cmath>

#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"
#include "plenmora/scanrows/RasterZeile.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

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
// The nearest-position query answers this for a curve without segments.
constexpr double kKeineNaehe = 1e6;

}  // namespace

CFloatVect CCxOutlineParameter::GetSprungEndpunkt(CSubBlockOutl* block) const {
    const bool vor = block->m_ZeilenRichtung >= 0;
    const int16_t x = vor ? 0 : 2;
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
    if (erster.m_pBlock != n || erster.m_VonEcke != nEcke) {
        return eckPunkt;
    }
    // The exit chord moved one spacing back into the rows, cut with the
    // contour: the one cut beside the jump's start ends the row.
    const CFloatLine kante = block->GetKante(x);
    CFloatVect rein = kante.GetDirection().GetNormal();
    const CFloatVect innen = block->GetEckPunkt(GetEckeAusKanten(int16_t(x ^ 2), 1)) - kante.A;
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
    return gefunden == 1 ? ende : eckPunkt;
}

namespace {

// The one crossing of the row's line with the contour on the stretch of the
// strip before the run's first chord, on the side where the row starts.
bool KreuzungDavor(const CSubBlockOutl* p, const CSubBlockZeile& r, CFloatVect& punkt) {
    const CSpline* k = p->GetKurve();
    if (k == nullptr || p->m_pKurve == nullptr) {
        return false;
    }
    const bool vor = p->m_ZeilenRichtung >= 0;
    const int16_t eintritt = vor ? p->m_ErsteKurve : int16_t(p->m_LetzteKurve + 1);
    const int16_t davor = int16_t(eintritt + (vor ? -1 : 1));
    if (davor < 0 || davor >= p->m_pKurve->m_Nodes.GetSize()) {
        return false;
    }
    const CCurveNode n0 = p->m_pKurve->m_Nodes.GetAt(davor);
    const CCurveNode n1 = p->m_pKurve->m_Nodes.GetAt(eintritt);
    // The row starts at its second end for direction flag 1 (the A side).
    const bool seiteA = r.m_Richtung == 1;
    const int richtung = (vor ? 1 : -1) * (seiteA ? -1 : 1);
    const double von = seiteA ? n0.m_dBackward : n0.m_dForward;
    const double bis = seiteA ? n1.m_dBackward : n1.m_dForward;
    CXSplineLineArray treffer;
    if (k->IntersectLine(CFloatLine(r.m_Punkt1, r.m_Punkt2), 0, treffer, -1, -1) < 0) {
        return false;
    }
    int gefunden = 0;
    for (INT_PTR h = 0; h < treffer.GetSize(); ++h) {
        const double s = k->GetLengthAtPos(treffer[h].GetPos());
        if (k->IsLengthBetweenDirected(s, von, bis, richtung)) {
            ++gefunden;
            punkt = treffer[h].point;
        }
    }
    return gefunden == 1;
}

// The contour length nearest to p; -1.0 for a curve without segments.
double NaechsteLaenge(const CSpline& k, const CFloatVect& p) {
    double t = 0.0;
    int16_t segment = -1;
    if (!(k.GetNearestPos(p, &t, &segment) < kKeineNaehe)) {
        return -1.0;
    }
    return k.GetLengthAtPos(CSplinePos(t, segment, 0));
}

// The contour's own points between the lengths von and bis, the shorter way
// round, as travel stitches.
void KonturWeg(CCxOutlineParameter& param, const CSpline& k, double von, double bis) {
    const int richtung =
        k.GetDistanceBetween(von, bis, 1) <= k.GetDistanceBetween(von, bis, -1) ? 1 : -1;
    const double weg = k.GetDistanceBetween(von, bis, richtung);
    const int n = k.GetSegmentCount();
    // The segment ends in walking order from von on.
    int16_t segment = 0;
    k.SplitLength(von, segment);
    for (int i = 0; i < n; ++i) {
        const int j = richtung > 0 ? (segment + 1 + i) % n : ((segment - i) % n + n) % n;
        const double s = k.GetLengthAtPos(CSplinePos(0.0, int16_t(j), 0));
        if (k.GetDistanceBetween(von, s, richtung) >= weg) {
            break;
        }
        param.AddStich(k.GetPointWrapped(s), 0, false);
    }
}

}  // namespace

CRasterZeile CCxOutlineParameter::GetRasterZeile(const CSubBlockZeile& z, CHashZeile* h, bool erste,
                                                 bool letzte) {
    const bool rueck = z.m_Richtung == 1;
    CRasterZeile rz;
    rz.m_Line = rueck ? CFloatLine(z.m_Punkt2, z.m_Punkt1) : CFloatLine(z.m_Punkt1, z.m_Punkt2);
    rz.m_StartCurvePos = rueck ? z.m_Pos2 : z.m_Pos1;
    rz.m_EndCurvePos = rueck ? z.m_Pos1 : z.m_Pos2;
    rz.m_dStartPos = 0.0;
    rz.m_dEndPos = rz.m_Line.GetLength();
    rz.m_pRow = h;
    rz.m_nFlags = (erste ? kErsteZeile : 0) | (letzte ? kLetzteZeile : 0) |
                  (z.m_Flag2 != 0 ? kFaecherZeile : 0) | (z.m_Flag3 != 0 ? kGrenzZeile : 0);
    return rz;
}

void CCxOutlineParameter::StichleLaufAnfang(CLauf& lauf) {
    if (GetUeberlappZeilen() == 0 || lauf.IsEmpty() || lauf.GetHead()->m_Zeilen.IsEmpty() ||
        m_Stiche.GetSize() == 0) {
        return;
    }
    CSubBlockOutl* p = lauf.GetHead();
    const CSubBlockZeile* r = p->m_Zeilen.GetHead();
    CFloatVect c = r->m_Richtung == 1 ? r->m_Punkt2 : r->m_Punkt1;
    if (IsRandArtEinfach() && p->m_bErsteZeile == 0) {
        KreuzungDavor(p, *r, c);
    }
    const CSFloatVect letzter = GetLastStich();
    const CFloatVect t(letzter.x, letzter.y);
    const double abstand = (c - t).GetLength();
    if (abstand < kMinAnfahrt) {
        return;
    }
    // A last stitch on the side of the exit chord that the rows cover lies
    // in the run already: the rows reach it on their own.
    const CFloatLine ausgang = p->GetKante(p->m_ZeilenRichtung < 0 ? 2 : 0);
    const CFloatVect d = ausgang.GetDirection();
    const double seiteT = d.Cross(t - ausgang.A);
    const double seiteR = d.Cross((r->m_Punkt1 + r->m_Punkt2) * 0.5 - ausgang.A);
    if ((seiteT > 0.0 && seiteR > 0.0) || (seiteT < 0.0 && seiteR < 0.0)) {
        return;
    }
    const double minAbstand = double(GetMinStichlaenge());
    const CSubBlockListOutl& liste = m_SubBlocks;
    const bool kettenStart = p == liste.m_pDurchgangEnde && p == liste.m_pNaechsterBlock &&
                             !p->HasWegSchritte() && liste.m_DurchgangEndeEcke >= 0;
    if (!kettenStart) {
        if (p->HasWegSchritte()) {
            RemoveLastStich();
        } else if (abstand <= minAbstand) {
            return;
        }
        AddStich(c, 0, false);
        return;
    }
    if (abstand <= minAbstand) {
        return;
    }
    const CSpline* k = p->GetKurve();
    RemoveLastStich();
    if (k != nullptr) {
        const double von = NaechsteLaenge(*k, t);
        const double bis = NaechsteLaenge(*k, c);
        if (von >= 0.0 && bis >= 0.0) {
            KonturWeg(*this, *k, von, bis);
        }
    }
    AddStich(c, 0, false);
}

CSubBlockOutl* CCxOutlineParameter::StichleLauf(CSubBlockOutl* block) {
    CLauf lauf;
    if (block == nullptr || !SammleKettenLauf(block, lauf)) {
        return block;
    }
    StichleLaufAnfang(lauf);
    INT_PTR gesamt = 0;
    for (POSITION pos = lauf.GetHeadPosition(); pos != nullptr;) {
        gesamt += lauf.GetNext(pos)->m_Zeilen.GetCount();
    }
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
            CRasterZeile rz = GetRasterZeile(*z, h, nr == 0, nr == gesamt - 1);
            if (sprung && zp == nullptr) {
                rz.m_Line.B = GetSprungEndpunkt(b);
            }
            ++nr;
            PlaceZeilenBisEnde(ring, rz);
        }
        b->m_Flags |= CSubBlockOutl::Gefuellt;
    }
    while (PlaceZeile(ring) != 0) {
    }
    return lauf.GetTail();
}
