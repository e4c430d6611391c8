// The rows of the turning area underlay over a stretch of a course curve:
// laid by the complex fill's own row computation on a temporary sub-block
// between two nodes, slanted by the underlay angle, cleaned of a trailing row
// that lost contact, extended up to the course's contour and then passed
// through the kink treatment. The return pass of the double underlay is split
// at the row nearest to where the underlay arrives.

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/PointArray.h"
#include "geometry/Spline.h"
#include "plenmora/complexfill/ULKnicke.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/ULBahn.h"

namespace {

constexpr double kGradInRad = 0.017453292519944444;
// An angle whose tangent is 0 still slants a little, so that neighbouring
// rows never share an end exactly.
constexpr double kMinNeigung = 0.0001;
// The end extension's chord must exceed this (or the minimal stitch length).
constexpr double kMinSehne = 10.0;
// A contour offers no more rows than this beyond an end; the chord limit
// ends the extension long before on any real course.
constexpr int kMaxEndReihen = 10000;

using CZeilen = CSubBlockZeilenListe;

// A slanted row whose straight line leaves the contour has its slant halved
// this many times, the last time to none.
constexpr int kMaxNeigungsHalbierungen = 6;
// Crossings this near a row's end along the row are the end itself.
constexpr double kSehnenEndNaehe = 1.0;

// Whether the straight row from a to b (both on the contour) crosses the
// contour between its ends.
bool SehneVerlaesstKontur(const CSpline& k, const CFloatVect& a, const CFloatVect& b) {
    const double l = (b - a).GetLength();
    CXSplineLineArray treffer;
    if (l <= 2.0 * kSehnenEndNaehe || k.IntersectLine(CFloatLine(a, b), 1, treffer, -1, -1) < 0) {
        return false;
    }
    for (int i = 0; i < treffer.GetSize(); ++i) {
        const double d = treffer.GetAt(i).distance;
        if (d > kSehnenEndNaehe && d < l - kSehnenEndNaehe) {
            return true;
        }
    }
    return false;
}

CSplinePos MitTag(CSplinePos p, int16_t tag) {
    p.tag = tag;
    return p;
}

// The row laid from the sub-block into a new record.
CULReihe* NeueReihe(const CSubBlockZeile& z) {
    auto* r = new CULReihe;
    r->Kopiere(z);
    return r;
}

}  // namespace

void CCxOutlineParameter::ErzeugeULReihen(CSubBlockOutl* block, CULReihenListe& arbeit,
                                          bool vorwaerts) {
    CCurveElement* kurve = block->m_pKurve;
    if (kurve == nullptr || kurve->m_pFirstRail == nullptr) {
        return;
    }
    // The rows are laid on the working spline; a fresh copy of the reference
    // spline keeps their positions valid on both.
    kurve->m_pFirstRail->CopySegments(kurve->m_ThirdSpline, -1, -1);

    // The row computation of a run of one sub-block; its end flags keep the
    // rows at the lower and the higher node.
    block->m_EintrittEcke3 = 0;
    block->m_AustrittEcke3 = 0;
    const bool vor = block->m_ZeilenRichtung >= 0;
    CTypedObList<CSubBlockOutl> allein;
    allein.AddTail(block);
    LegeLaufReihen(allein, vor ? block->m_bErsteZeile : block->m_bLetzteZeile,
                   vor ? block->m_bLetzteZeile : block->m_bErsteZeile, 1, 1.0);
    SetzeReihenRichtung(allein);

    CZeilen& zeilen = block->m_Zeilen;
    if (zeilen.IsEmpty()) {
        return;
    }
    for (POSITION pos = zeilen.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        CSubBlockZeile* z = zeilen.GetNext(pos);
        if (z->m_Pos1.segment < 0 || z->m_Pos2.segment < 0) {
            zeilen.RemoveAt(hier);
            delete z;
        }
    }
    int32_t nr = 0;
    for (POSITION pos = zeilen.GetHeadPosition(); pos != nullptr;) {
        CSubBlockZeile* z = zeilen.GetNext(pos);
        z->m_ZeilenNr = nr++;
        arbeit.AddTail(NeueReihe(*z));
    }
    NeigeULReihen(block, vorwaerts);
    EntferneULNachzuegler(block);
    VerlaengereULReihen(block);
}

void CCxOutlineParameter::NeigeULReihen(CSubBlockOutl* block, bool vorwaerts) const {
    const CSpline& k = block->m_pKurve->m_ThirdSpline;
    double t = std::tan(GetULWinkel() * kGradInRad);
    if (t == 0.0) {
        t = kMinNeigung;
    }
    for (POSITION pos = block->m_Zeilen.GetHeadPosition(); pos != nullptr;) {
        CSubBlockZeile* z = block->m_Zeilen.GetNext(pos);
        const double L1 = k.GetLengthAtPos(z->m_Pos1);
        const double L2 = k.GetLengthAtPos(z->m_Pos2);
        const CFloatVect Q1 = k.GetPointAtPos(z->m_Pos1);
        const CFloatVect Q2 = k.GetPointAtPos(z->m_Pos2);
        double s = (Q2 - Q1).GetLength() * t * 0.5;
        if (!vorwaerts) {
            s = -s;
        }
        // Where the contour bulges in between the moved ends (a hole beside
        // the course), the straight row would run across it: slant less.
        auto ende = [&k, &s](double L) { return k.GetPointAtPos(k.GetPos(k.AddLength(L, s))); };
        for (int i = 0; i < kMaxNeigungsHalbierungen && SehneVerlaesstKontur(k, ende(L1), ende(L2));
             ++i) {
            s = i + 1 < kMaxNeigungsHalbierungen ? s * 0.5 : 0.0;
        }
        z->m_Pos1 = MitTag(k.GetPos(k.AddLength(L1, s)), z->m_Pos1.tag);
        z->m_Pos2 = MitTag(k.GetPos(k.AddLength(L2, s)), z->m_Pos2.tag);
        z->m_Punkt1 = k.GetPointAtPos(z->m_Pos1);
        z->m_Punkt2 = k.GetPointAtPos(z->m_Pos2);
    }
}

void CCxOutlineParameter::EntferneULNachzuegler(CSubBlockOutl* block) {
    const CSpline& k = block->m_pKurve->m_ThirdSpline;
    CZeilen& zeilen = block->m_Zeilen;
    const bool vor = block->m_ZeilenRichtung >= 0;
    std::vector<int> gruppen;
    int zaehler = 1;
    bool bruch = false;
    const CSubBlockZeile* vorher = nullptr;
    for (POSITION pos = zeilen.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockZeile* z = zeilen.GetNext(pos);
        if (vorher != nullptr) {
            const CSplinePos& von = vor ? vorher->m_Pos1 : vorher->m_Pos2;
            const CSplinePos& bis = vor ? vorher->m_Pos2 : vorher->m_Pos1;
            const bool kontakt =
                k.IsPosBetween(z->m_Pos2, von, bis) || k.IsPosBetween(z->m_Pos1, von, bis);
            if (!kontakt) {
                bruch = true;
            }
            if (bruch) {
                gruppen.push_back(zaehler);
                zaehler = 1;
            } else {
                ++zaehler;
            }
        }
        vorher = z;
    }
    gruppen.push_back(zaehler);
    const size_t n = gruppen.size();
    if (bruch && n >= 2 && 3 * gruppen[n - 1] < gruppen[n - 2]) {
        for (int i = 0; i < gruppen[n - 1] && !zeilen.IsEmpty(); ++i) {
            delete zeilen.RemoveTail();
        }
    }
}

void CCxOutlineParameter::VerlaengereULReihen(CSubBlockOutl* block) const {
    CZeilen& zeilen = block->m_Zeilen;
    if (zeilen.IsEmpty()) {
        return;
    }
    const CSpline& k = block->m_pKurve->m_ThirdSpline;
    const int16_t tag = int16_t(block->m_pKurve->m_nNr);
    const bool getauscht = block->m_ZeilenRichtung < 0;
    CSubBlockZeile* F = getauscht ? zeilen.GetTail() : zeilen.GetHead();
    CSubBlockZeile* T = getauscht ? zeilen.GetHead() : zeilen.GetTail();
    if (k.IsPosBetween(T->m_Pos1, F->m_Pos2, F->m_Pos1)) {
        return;
    }
    const double schritt = double(m_UnterlegerDichte) * 0.005;
    // A density of 0 would insert the same row for ever.
    if (schritt <= 0.0) {
        return;
    }
    const double minSehne = std::max(double(GetMinStichlaenge()), kMinSehne);
    for (int seite = 0; seite < 2; ++seite) {
        const CSubBlockZeile* R = seite == 0 ? F : T;
        const CFloatVect d = R->m_Punkt2 - R->m_Punkt1;
        CFloatVect n = seite == 0 ? CFloatVect(d.y, -d.x) : CFloatVect(-d.y, d.x);
        if (n.GetLength() <= 0.0) {
            continue;
        }
        n.SetLength(schritt);
        CFloatLine linie(R->m_Punkt2, R->m_Punkt1);
        CSplinePos von = seite == 0 ? R->m_Pos2 : R->m_Pos1;
        CSplinePos bis = seite == 0 ? R->m_Pos1 : R->m_Pos2;
        int16_t richtung = R->m_Richtung;
        const bool amKopf = !((seite == 0 && getauscht) || (seite == 1 && !getauscht));
        POSITION einfuege = amKopf ? zeilen.GetHeadPosition() : zeilen.GetTailPosition();
        for (int i = 0; i < kMaxEndReihen; ++i) {
            linie.Offset(n);
            CXSplineLineArray treffer;
            k.IntersectLine(linie, 0, treffer, -1, -1);
            int a = -1;
            int b = -1;
            SucheIntervallTreffer(k, treffer, von, bis, a, b);
            if (a < 0 || b < 0 ||
                (treffer[a].segment == treffer[b].segment && treffer[a].t == treffer[b].t) ||
                (treffer[a].point - treffer[b].point).GetLength() <= minSehne) {
                break;
            }
            const CXSplineLine& A = treffer[a];
            const CXSplineLine& B = treffer[b];
            const CXSplineLine& zweites = seite == 0 ? A : B;
            const CXSplineLine& erstes = seite == 0 ? B : A;
            auto* z = new CSubBlockZeile;
            z->m_Punkt1 = erstes.point;
            z->m_Pos1 = MitTag(erstes.GetPos(), tag);
            z->m_Punkt2 = zweites.point;
            z->m_Pos2 = MitTag(zweites.GetPos(), tag);
            richtung = int16_t(richtung ^ 1);
            z->m_Richtung = richtung;
            einfuege = amKopf ? zeilen.InsertBefore(einfuege, z) : zeilen.InsertAfter(einfuege, z);
            von = A.GetPos();
            bis = B.GetPos();
        }
    }
}

void CCxOutlineParameter::BerechneULReihen(CCurveElement* kurve, bool vorwaerts, int knoten1,
                                           int knoten2, bool ende1, bool ende2,
                                           CULReihenListe& reihen) {
    reihen.DeleteAll();
    if (kurve == nullptr || knoten1 == knoten2 || knoten1 < 0 || knoten2 < 0 ||
        knoten1 >= kurve->m_Nodes.GetSize() || knoten2 >= kurve->m_Nodes.GetSize()) {
        return;
    }
    const bool aufwaerts = knoten1 < knoten2;
    const int unten = aufwaerts ? knoten1 : knoten2;
    const int oben = aufwaerts ? knoten2 : knoten1;
    const CCurveNode u = kurve->m_Nodes.GetAt(unten);
    const CCurveNode o = kurve->m_Nodes.GetAt(oben);
    CSubBlockOutl block;
    block.m_Nummer = 0;
    block.m_pKurve = kurve;
    block.m_EckLaenge[0] = u.m_dBackward;
    block.m_EckLaenge[1] = u.m_dForward;
    block.m_EckLaenge[2] = o.m_dBackward;
    block.m_EckLaenge[3] = o.m_dForward;
    block.BerechneEckpunkte();
    block.m_ErsteKurve = int16_t(unten);
    block.m_LetzteKurve = int16_t(oben - 1);
    block.m_ZeilenRichtung = aufwaerts ? 1 : -1;
    block.m_bErsteZeile = (aufwaerts ? ende1 : ende2) ? 1 : 0;
    block.m_bLetzteZeile = (aufwaerts ? ende2 : ende1) ? 1 : 0;

    CULReihenListe arbeit;
    ErzeugeULReihen(&block, arbeit, vorwaerts);
    BehandleULKnicke(&block, arbeit, vorwaerts);
    for (POSITION pos = block.m_Zeilen.GetHeadPosition(); pos != nullptr;) {
        reihen.AddTail(NeueReihe(*block.m_Zeilen.GetNext(pos)));
    }
    arbeit.DeleteAll();
    block.DeleteZeilen();
}

double CCxOutlineParameter::TeileULReihenAmStart(CCurveElement* kurve, double start, int knoten1,
                                                 int knoten2, bool ende1, bool ende2,
                                                 CULReihenListe& abStart,
                                                 CULReihenListe& bisStart) {
    abStart.RemoveAll();
    bisStart.RemoveAll();
    double ergebnis = start;
    if (!HasULBit2() || kurve == nullptr) {
        return ergebnis;
    }
    CULReihenListe arbeit;
    BerechneULReihen(kurve, false, knoten2, knoten1, ende2, ende1, arbeit);
    const CSpline& k = kurve->m_ThirdSpline;
    const CSplinePos P = k.GetPos(start);

    // The start row: the row of the pass's direction whose arriving end is
    // nearest to the start; the earlier one of equals.
    const bool einfach = IsRandArtEinfach();
    double best = 1e9;
    POSITION startPos = nullptr;
    for (POSITION pos = arbeit.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        const CULReihe* r = arbeit.GetNext(pos);
        const bool null = r->m_Richtung == 0;
        if (einfach ? (ende1 ? !null : null) : (ende1 ? null : !null)) {
            continue;
        }
        const CSplinePos& e = ende1 ? r->m_Pos2 : r->m_Pos1;
        if (e.segment < 0) {
            continue;
        }
        const double d = k.GetShortestDistanceBetweenPos(e, P);
        if (d < best) {
            best = d;
            startPos = hier;
        }
    }
    auto kopie = [](const CULReihe& r) {
        auto* c = new CULReihe;
        c->Kopiere(r);
        return c;
    };
    bool nachStart = false;
    for (POSITION pos = arbeit.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        const CULReihe* r = arbeit.GetNext(pos);
        if (hier == startPos) {
            bisStart.AddTail(kopie(*r));
            abStart.AddTail(kopie(*r));
            nachStart = true;
        } else if (nachStart) {
            abStart.AddTail(kopie(*r));
        } else {
            bisStart.AddTail(kopie(*r));
        }
    }
    // The closing row lets the pass turn back where the flags leave it on the
    // wrong side.
    if ((einfach && ende1 != ende2) || (!einfach && ende1 == ende2)) {
        if (abStart.GetCount() >= 2) {
            POSITION p = abStart.GetHeadPosition();
            abStart.GetNext(p);
            bisStart.AddTail(kopie(*abStart.GetAt(p)));
        } else if (!bisStart.IsEmpty()) {
            CULReihe* c = kopie(*bisStart.GetTail());
            c->m_Richtung = c->m_Richtung == 0 ? 1 : 0;
            bisStart.AddTail(c);
        }
    }
    arbeit.DeleteAll();
    if (!abStart.IsEmpty()) {
        const CULReihe* r = abStart.GetHead();
        const CSplinePos& e = ende1 ? r->m_Pos2 : r->m_Pos1;
        if (e.segment >= 0) {
            ergebnis = k.GetLengthAtPos(e);
        }
    }
    return ergebnis;
}
