// Preparing a band's border records before its blocks are filled: records
// that do not fit the contours go, the spans and piece pairs are set, pieces
// that cross the contour they start or end on are cut there, the travel-span
// flag of records that do not reach their contour is decided, and the kind-1
// pieces get borders that follow the rows.

#include <algorithm>
#include <utility>
#include <vector>

#include "geometry/GeoConstants.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/gradient/VerlaufsRand.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"

namespace {

using Stuecke = std::vector<CVerlaufsRandStueck*>;

Stuecke StueckeVon(const CVerlaufsRand& rand) {
    Stuecke stuecke;
    stuecke.reserve(size_t(rand.m_Stuecke.GetCount()));
    for (POSITION pos = rand.m_Stuecke.GetHeadPosition(); pos != nullptr;) {
        stuecke.push_back(rand.m_Stuecke.GetNext(pos));
    }
    return stuecke;
}

bool Gesetzt(const CSplinePos& pos) {
    return pos.segment >= 0;
}

// The shorter way along a closed curve between two positions.
double KuerzererAbstand(const CSpline& curve, const CSplinePos& a, const CSplinePos& b) {
    return std::min(curve.GetDistanceBetweenPos(a, b, 1), curve.GetDistanceBetweenPos(a, b, -1));
}

// A curve through a polyline; false when it has no segments.
bool KurveDurch(const CSFloatVectArray& points, CSpline& curve) {
    return points.GetSize() >= 2 && curve.Create(points, 0, -1, -1) == 1 &&
           curve.GetSegmentCount() > 0;
}

void Schneide(const CSpline& a, const CSpline& b, CXPointArray& out) {
    out.RemoveAt(0, out.GetSize());
    a.Intersect(b, out, 0, 0, -1, -1, COutlineParameter::kRandSchnittToleranz);
}

// Step 2: whether the record fits its contour curve.
bool PasstZurKontur(const CVerlaufsRand& rand, const CCurveElement* curve) {
    if (rand.m_nKonturNr == -1 || curve == nullptr || rand.m_nRichtung == 0 ||
        !Gesetzt(rand.m_ErsteSpanne[0]) || !Gesetzt(rand.m_ErsteSpanne[1])) {
        return false;
    }
    if (rand.m_bGanzeKontur != 0) {
        return true;
    }
    if (rand.m_Stuecke.IsEmpty()) {
        return false;
    }
    const CSpline& rail = *curve->m_pFirstRail;
    const CVerlaufsRandStueck* first = rand.m_Stuecke.GetHead();
    const CVerlaufsRandStueck* last = rand.m_Stuecke.GetTail();
    return first->m_nKontur1 == rand.m_nKonturNr &&
           KuerzererAbstand(rail, first->Paar(1)[0], rand.m_ErsteSpanne[0]) <=
               COutlineParameter::kRandSpanToleranz &&
           last->m_nKontur2 == rand.m_nKonturNr &&
           KuerzererAbstand(rail, last->Paar(1)[1], rand.m_ErsteSpanne[1]) <=
               COutlineParameter::kRandSpanToleranz;
}

// A contour position of a record in the caller's point order, in the sense
// of the curve element nr names (unchanged unless that element is reversed
// and the position names one of its segments).
CSplinePos KonturPosImKurvenSinn(const COutlineParameter& parameter, int32_t nr,
                                 const CSplinePos& pos) {
    const CCurveElement* curve = parameter.FindeKurveGenau(nr);
    if (curve == nullptr || !curve->IsUmgekehrt() || curve->m_pFirstRail == nullptr ||
        !Gesetzt(pos) || pos.segment >= curve->m_pFirstRail->GetSegmentCount()) {
        return pos;
    }
    return COutlineParameter::InKurvenSinn(*curve, pos);
}

// The same record read from its other end: span ends swapped, pieces in
// reverse order, each piece's pairs, contours and side flags swapped and
// its direction turned, direction 1.
void VonDerAnderenSeite(CVerlaufsRand& rand) {
    std::swap(rand.m_ErsteSpanne[0], rand.m_ErsteSpanne[1]);
    rand.m_nRichtung = 1;
    const Stuecke stuecke = StueckeVon(rand);
    rand.m_Stuecke.RemoveAll();
    for (auto it = stuecke.rbegin(); it != stuecke.rend(); ++it) {
        CVerlaufsRandStueck* f = *it;
        for (auto& paar : f->m_Paare) {
            std::swap(paar[0], paar[1]);
        }
        std::swap(f->m_nKontur1, f->m_nKontur2);
        std::swap(f->m_nWert1, f->m_nWert2);
        f->m_nRichtung = int16_t(-f->m_nRichtung);
        rand.m_Stuecke.AddTail(f);
    }
}

// The caller gives a record's span, its direction and its contour pieces in
// the caller's point order, as it gives the travel's own ends. The travel
// turns its ends into the sense of a reversed curve; the record must be read
// in that sense too, else its span names the other side of the contour.
void RandImKurvenSinn(const COutlineParameter& parameter, CVerlaufsRand& rand) {
    if (rand.m_bAufruferSinn == 0) {
        return;
    }
    rand.m_bAufruferSinn = 0;
    const CCurveElement* curve = parameter.FindeKurveGenau(rand.m_nKonturNr);
    const bool umgekehrt = curve != nullptr && curve->IsUmgekehrt();
    if (umgekehrt) {
        for (CSplinePos& pos : rand.m_ErsteSpanne) {
            pos = KonturPosImKurvenSinn(parameter, rand.m_nKonturNr, pos);
        }
        rand.m_nRichtung = int16_t(-rand.m_nRichtung);
    }
    for (CVerlaufsRandStueck* f : StueckeVon(rand)) {
        f->Paar(1)[0] = KonturPosImKurvenSinn(parameter, f->m_nKontur1, f->Paar(1)[0]);
        f->Paar(1)[1] = KonturPosImKurvenSinn(parameter, f->m_nKontur2, f->Paar(1)[1]);
        // A contour piece runs along its first contour; the other kinds run
        // along their own polylines, whose sense nothing changes.
        const CCurveElement* own = parameter.FindeKurveGenau(f->m_nKontur1);
        if (f->IstKontur() && own != nullptr && own->IsUmgekehrt()) {
            f->m_nRichtung = int16_t(-f->m_nRichtung);
        }
    }
    // The sides and routes of a record run from XS to XE along the curve:
    // a record the reversal turned backwards is read from its other end.
    if (umgekehrt && rand.m_nRichtung < 0 && rand.m_bGanzeKontur == 0) {
        VonDerAnderenSeite(rand);
    }
}

void SetzeSpannen(CVerlaufsRand& rand) {
    rand.m_bReiseSpanne = 0;
    for (int i = 0; i < 2; ++i) {
        rand.m_Spanne[i] = rand.m_ErsteSpanne[i];
        rand.m_SuchSpanne[i] = rand.m_ErsteSpanne[i];
        rand.m_ReiseSpanne[i] = rand.m_ErsteSpanne[i];
    }
}

void SetzeStueckPaare(CVerlaufsRand& rand) {
    for (CVerlaufsRandStueck* f : StueckeVon(rand)) {
        const int quelle = f->QuellPaarNr();
        for (int i = 0; i < 2; ++i) {
            f->m_ReisePaar[i] = f->Paar(quelle)[i];
            f->Paar(quelle + 1)[i] = f->Paar(quelle)[i];
            f->m_ReisePaar2[i] = f->m_ReisePaar[i];
        }
        if (f->IstLinie1()) {
            f->m_ZeilenRand.Copy(f->m_Linie[0]);
        }
    }
}

// One end of a piece and its neighbours in the record.
struct StueckEnde {
    CVerlaufsRand& rand;
    CVerlaufsRandStueck& f;
    CVerlaufsRandStueck* vorher;   // null at the head
    CVerlaufsRandStueck* nachher;  // null at the tail
    bool istErstes;
    bool istLetztes;
};

// The cut of the piece curve s with the contour's second rail: among the
// crossings whose place on s lies between the source pair, the one nearest
// to the pair's start (atStart) or end, measured into the piece. Returns the
// index into crossings (curve 1 the rail, curve 2 s), -1 for none.
int NaechsterSchnitt(const CXPointArray& crossings, const CSpline& s, const CSplinePos* quelle,
                     int16_t richtung, bool atStart) {
    int best = -1;
    double bestDistance = kFarAway;
    for (int k = 0; k < crossings.GetSize(); ++k) {
        const CSplinePos aufS = crossings.GetAt(k).GetPos2();
        if (!s.IsPosBetweenDirected(aufS, quelle[0], quelle[1], richtung)) {
            continue;
        }
        const double d = atStart ? s.GetDistanceBetweenPos(quelle[0], aufS, richtung)
                                 : s.GetDistanceBetweenPos(quelle[1], aufS, -richtung);
        if (d < bestDistance) {
            bestDistance = d;
            best = k;
        }
    }
    return best;
}

// The direct cut at one end: the piece, its neighbour of kind 0 or the
// record's span take the place on the contour.
void SchneideDirekt(StueckEnde& e, const CXPointArray& crossings, const CSpline& s, int quelle,
                    bool atStart) {
    const int k =
        NaechsterSchnitt(crossings, s, e.f.Paar(quelle), e.f.m_nRichtung, atStart);
    if (k < 0) {
        return;
    }
    const int i = atStart ? 0 : 1;
    const CSplinePos aufKontur = crossings.GetAt(k).GetPos1();
    e.f.Paar(2)[i] = aufKontur;
    e.f.Paar(quelle + 1)[i] = crossings.GetAt(k).GetPos2();
    e.f.m_ReisePaar[i] = e.f.Paar(quelle + 1)[i];
    (atStart ? e.f.m_bStartVerschoben : e.f.m_bEndeVerschoben) = 1;
    CVerlaufsRandStueck* nachbar = atStart ? e.vorher : e.nachher;
    if (nachbar != nullptr && nachbar->IstKontur()) {
        nachbar->m_ReisePaar[1 - i] = aufKontur;
        (atStart ? nachbar->m_bEndeVerschoben : nachbar->m_bStartVerschoben) = 1;
    } else if (atStart ? e.istErstes : e.istLetztes) {
        e.rand.m_Spanne[i] = aufKontur;
        e.rand.m_bReiseSpanne = 1;
        e.rand.m_ReiseSpanne[i] = aufKontur;
    }
}

// The index of the crossing whose point lies nearest x; -1 for none.
int NaechsterPunkt(const CXPointArray& crossings, const CSpline& aufKurve1,
                   const CFloatVect& x) {
    int best = -1;
    double bestDistance = 1000000000.0;
    for (int k = 0; k < crossings.GetSize(); ++k) {
        const double d = (aufKurve1.GetPointAtPos(crossings.GetAt(k).GetPos1()) - x).GetLength();
        if (d < bestDistance) {
            bestDistance = d;
            best = k;
        }
    }
    return best;
}

// A kind-2 piece cut where the record's first polyline crosses it, between
// the contour's two rails. The start side sets the piece's end fields and
// the end side its start fields: the first polyline closes the piece there.
void SchneideDurchLinie1(StueckEnde& e, const CCurveElement& h, const CSpline& s, bool atStart) {
    CSpline t;
    if (!KurveDurch(e.rand.m_Linie1, t)) {
        return;
    }
    CXPointArray ts;
    Schneide(t, s, ts);
    if (ts.GetSize() == 0) {
        return;
    }
    const CSplinePos aufS = ts.GetAt(0).GetPos2();
    const CFloatVect x = s.GetPointAtPos(aufS);
    CXPointArray schiene2;
    CXPointArray schiene1;
    Schneide(*h.m_pSecondRail, t, schiene2);
    Schneide(*h.m_pFirstRail, t, schiene1);
    const int a = NaechsterPunkt(schiene2, *h.m_pSecondRail, x);
    const int b = NaechsterPunkt(schiene1, *h.m_pFirstRail, x);
    if (a < 0 || b < 0) {
        return;
    }
    const int i = atStart ? 1 : 0;
    const CSplinePos aAufH = schiene2.GetAt(a).GetPos1();
    const CSplinePos bAufH = schiene1.GetAt(b).GetPos1();
    e.f.Paar(2)[i] = aAufH;
    e.f.Paar(6)[i] = aufS;
    e.f.Paar(1)[i] = bAufH;
    e.f.Paar(5)[i] = aufS;
    (atStart ? e.f.m_bEndeVerschoben : e.f.m_bStartVerschoben) = 1;
    e.f.m_ReisePaar[i] = aufS;
    CVerlaufsRandStueck* nachbar = atStart ? e.nachher : e.vorher;
    if (nachbar != nullptr && nachbar->IstLinie1()) {
        nachbar->m_ReisePaar[1 - i] = schiene2.GetAt(a).GetPos2();
        (atStart ? nachbar->m_bStartVerschoben : nachbar->m_bEndeVerschoben) = 1;
    }
    if (atStart ? e.istErstes : e.istLetztes) {
        const int r = atStart ? 0 : 1;
        e.rand.m_Spanne[r] = aAufH;
        e.rand.m_bReiseSpanne = 1;
        e.rand.m_ReiseSpanne[r] = aAufH;
        e.rand.m_SuchSpanne[r] = bAufH;
    }
}

// Step 3 for one piece.
void SchneideStueckEnden(const COutlineParameter& parameter, StueckEnde& e) {
    CVerlaufsRandStueck& f = e.f;
    if (!f.IstLinie1() && !f.IstLinie2()) {
        return;
    }
    const CCurveElement* h1 = parameter.FindeKurveGenau(f.m_nKontur1);
    const CCurveElement* h2 = parameter.FindeKurveGenau(f.m_nKontur2);
    // A contour number without its curve (a contour too small to become one)
    // names no contour to cut at.
    if ((f.m_nKontur1 != -1 && h1 == nullptr) || (f.m_nKontur2 != -1 && h2 == nullptr)) {
        return;
    }
    CSpline s;
    if (!KurveDurch(f.m_Linie[f.IstLinie1() ? 0 : 2], s)) {
        return;
    }
    const int quelle = f.QuellPaarNr();
    CXPointArray crossings;
    for (const bool atStart : {true, false}) {
        const CCurveElement* h = atStart ? h1 : h2;
        if (h == nullptr) {
            continue;
        }
        const int side = atStart ? 0 : 1;
        const bool direkt = f.IstLinie1() || f.HatFlag(side, CVerlaufsRandStueck::SchnittAnKontur) ||
                            (f.HatFlag(side, CVerlaufsRandStueck::SchnittErlaubt) &&
                             f.HatFlag(side, CVerlaufsRandStueck::SchnittAnKonturWennErlaubt));
        if (direkt) {
            Schneide(*h->m_pSecondRail, s, crossings);
            SchneideDirekt(e, crossings, s, quelle, atStart);
        } else if (f.HatFlag(side, CVerlaufsRandStueck::SchnittErlaubt) &&
                   f.HatFlag(side, CVerlaufsRandStueck::SchnittDurchLinie1)) {
            SchneideDurchLinie1(e, *h, s, atStart);
        }
    }
}

// Step 4: for a record whose polyline does not cross its contour's rail,
// whether the contour and the second polyline lie on the same side of it.
void PruefeSeite(CVerlaufsRand& rand, const CCurveElement& curve) {
    CSpline t1;
    if (!KurveDurch(rand.m_Linie1, t1)) {
        return;
    }
    const CSpline& rail = *curve.m_pSecondRail;
    CXPointArray crossings;
    Schneide(t1, rail, crossings);
    if (crossings.GetSize() > 0) {
        return;
    }
    CSpline t2;
    if (!KurveDurch(rand.m_Linie2, t2)) {
        return;
    }
    int16_t segT1 = 0;
    int16_t segRail = 0;
    double tT1 = 0.0;
    double tRail = 0.0;
    t1.GetMinDistance(rail, &segT1, &segRail, &tT1, &tRail);
    const CSplinePos aufT1(tT1, segT1);
    const CFloatVect p = t1.GetPointAtPos(aufT1);
    const CFloatVect q = rail.GetPointAtPos(CSplinePos(tRail, segRail));
    double tT2 = 0.0;
    int16_t segT2 = 0;
    t2.GetNearestPos(p, &tT2, &segT2);
    const CFloatVect r = t2.GetPointAtPos(CSplinePos(tT2, segT2));
    const CFloatVect tangent = t1.GetTangentAtPos(aufT1);
    if ((q - p).Dot(tangent) * (r - p).Dot(tangent) > 0.0) {
        rand.m_bReiseSpanne = 1;
        rand.m_bZweitesByte = 1;
    }
}

}  // namespace

bool COutlineParameter::IstEinzigerGanzerRand() const {
    if (m_VerlaufsRaender.GetCount() != 1) {
        return false;
    }
    POSITION pos = m_VerlaufsRaender.GetHeadPosition();
    const CVerlaufsRand* rand = GetNextVerlaufsRand(pos);
    return rand != nullptr && rand->m_bGanzeKontur != 0;
}

void COutlineParameter::BereiteVerlaufsRaenderVor(CHashList& rows) {
    if (m_StartAmStartpunkt == 0) {
        return;
    }
    CIntArray aktiv;
    for (POSITION pos = m_VerlaufsRaender.GetHeadPosition(); pos != nullptr;) {
        const CVerlaufsRand* rand = GetNextVerlaufsRand(pos);
        if (rand != nullptr && rand->m_bAktiv != 0) {
            aktiv.Add(rand->m_nWert);
        }
    }

    for (POSITION pos = m_VerlaufsRaender.GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        CObject* element = m_VerlaufsRaender.GetAt(here);
        CVerlaufsRand* rand = GetNextVerlaufsRand(pos);
        if (rand != nullptr) {
            RandImKurvenSinn(*this, *rand);
        }
        if (rand == nullptr || !PasstZurKontur(*rand, FindeKurveGenau(rand->m_nKonturNr))) {
            m_VerlaufsRaender.RemoveAt(here);
            delete element;
            continue;
        }
        SetzeSpannen(*rand);
        if (IstEinzigerGanzerRand()) {
            rand->m_bReiseSpanne = 1;
            rand->m_bZweitesByte = 1;
            return;
        }
        SetzeStueckPaare(*rand);
    }

    for (POSITION pos = m_VerlaufsRaender.GetHeadPosition(); pos != nullptr;) {
        CVerlaufsRand& rand = *GetNextVerlaufsRand(pos);
        const Stuecke stuecke = StueckeVon(rand);
        for (size_t i = 0; i < stuecke.size(); ++i) {
            StueckEnde e{rand,
                         *stuecke[i],
                         i > 0 ? stuecke[i - 1] : nullptr,
                         i + 1 < stuecke.size() ? stuecke[i + 1] : nullptr,
                         i == 0,
                         i + 1 == stuecke.size()};
            SchneideStueckEnden(*this, e);
        }
    }

    for (POSITION pos = m_VerlaufsRaender.GetHeadPosition(); pos != nullptr;) {
        CVerlaufsRand& rand = *GetNextVerlaufsRand(pos);
        if (rand.m_bReiseSpanne == 0) {
            PruefeSeite(rand, *FindeKurveGenau(rand.m_nKonturNr));
        }
    }

    for (POSITION pos = m_VerlaufsRaender.GetHeadPosition(); pos != nullptr;) {
        BaueZeilenRaender(*GetNextVerlaufsRand(pos), rows, aktiv);
    }
}
