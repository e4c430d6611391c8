// Preparing the contours for a new overlap area when the two cuts end at
// different nodes of the wedge contour near their apex: the stretch of the
// wedge contour between them is cut at its deepest point along the apex's
// bisector, and the two pieces go to the neighbours, so that both cuts meet
// in one node.

#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/OutlineMarken.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/konturen/KnotenAnPos.h"
#include "model/outline/schnitte/KonturRing.h"
#include "model/outline/schnitte/SchnittLagenUmzug.h"

namespace {

// Peaks of the apex stretch are found with this factor.
constexpr double kSpitzenFaktor = 1.03;
// Shape nodes beside the split node: at this share of a curved segment,
// when that share is longer than the minimum.
constexpr double kFormAnteil = 0.3;
constexpr double kMinFormWeg = 2.0;

int FindePunkt(const std::vector<CSFloatVect>& ring, CFloatVect p) {
    for (size_t i = 0; i < ring.size(); ++i) {
        if (CFloatVect(ring[i]) == p) {
            return int(i);
        }
    }
    return -1;
}

// The edge of the contour from a to b; invalid when there is none.
CKantenPos FindeKante(CSFloatVectArray* k, CFloatVect a, CFloatVect b) {
    for (int i = 0; i + 1 < k->GetSize(); ++i) {
        if (CFloatVect(k->GetAt(i)) == a && CFloatVect(k->GetAt(i + 1)) == b) {
            return CKantenPos(k, i);
        }
    }
    return CKantenPos();
}

}  // namespace

bool COutlineObject::BuildUeberlappungsKontur(CSFloatVectArray* q, CSFloatVectArray* v,
                                              CSFloatVectArray* u, CKantenPos& rS, CKantenPos& eS,
                                              CKantenPos& rP, CKantenPos& eP) {
    const CFloatVect sFern = eS.GetEnd();
    const CFloatVect pFern = rP.GetStart();
    CSpline spline = konturring::Kurve(*q);
    const int anzahl = spline.GetSegmentCount();
    int a1 = konturring::Umlauf(rP.GetIndex() + 1, anzahl);
    int a2 = eS.GetIndex();
    const CFloatVect pA1 = q->GetAt(a1);
    const CFloatVect pA2 = q->GetAt(a2);
    // The deepest point of the apex stretch along the apex's bisector.
    const CFloatVect b = Einheit(sFern - pA2) + Einheit(pFern - pA1);
    const CFloatLine quer(pA1, pA1 + b.GetNormal());
    CSPArray spitzen;
    spline.FindDistancePeaks(spitzen, quer, CSplinePos(0.0, a1), CSplinePos(0.0, a2),
                             kSpitzenFaktor);
    CSplinePos mPos(0.0, a1);
    double tiefste = 0.0;
    for (int i = 0; i < spitzen.GetSize(); ++i) {
        const CFloatVect p = spline.GetPointAtPos(spitzen.GetAt(i));
        const double d = quer.GetDistanceToLine(p);
        if ((p - pA1).Dot(b) > 0.0 && d > tiefste) {
            tiefste = d;
            mPos = spitzen.GetAt(i);
        }
    }
    // Cut nodes beside the apex ends that no cut needs any more.
    const auto frei = [&](int i) {
        const int j = konturring::Umlauf(i, anzahl);
        return (q->GetAt(j).kind & SchnittMarke::Eingefuegt) != 0 &&
                       !IsKnotenBelegt(q, &spline, int16_t(j))
                   ? j
                   : -1;
    };
    CPunktPosArray orte;
    orte.Add(CPunktPos(q, a1));
    orte.Add(CPunktPos(q, a2));
    orte.Add(CPunktPos(q, frei(a1 + 1)));
    orte.Add(CPunktPos(q, frei(a2 - 1)));
    int m = SetzeSchnittKnoten(mPos, q, spline, -1, nullptr, &orte, nullptr, nullptr, true, false);
    const auto lies = [&orte](int i) { return int(orte.GetAt(i).GetIndex()); };
    if ((q->GetAt(m).kind & PointKind::Corner) == 0) {
        for (const bool davor : {true, false}) {
            const int seg = davor ? konturring::Umlauf(m - 1, spline.GetSegmentCount()) : m;
            const double laenge = spline.GetSegmentLength(seg);
            if (spline.IsSegmentStraight(seg) || kFormAnteil * laenge <= kMinFormWeg ||
                seg == lies(2) || seg == lies(3)) {
                continue;
            }
            const CSplinePos bei((davor ? 1.0 - kFormAnteil : kFormAnteil) * laenge, seg);
            const CFloatVect p = spline.GetPointAtPos(bei);
            q->InsertAt(seg + 1,
                        CSFloatVect(p.x, p.y,
                                    uint16_t((q->GetAt(seg).kind & PointKind::SegmentBits) |
                                             SchnittMarke::Eingefuegt)));
            OnKnotenEingefuegt(bei, q, spline, &orte, nullptr, nullptr, true);
            if (m >= seg + 1) {
                ++m;
            }
            spline.Create(*q, CSpline::OptionClosed, -1, -1);
        }
    }
    SetSchnittEcke(*q, int16_t(m));
    const CFloatVect pM = q->GetAt(m);
    for (int k : {2, 3}) {
        const int i = lies(k);
        if (i >= 1 && CFloatVect(q->GetAt(i)) != pM && !IsFormKnoten(*q, i)) {
            const CSpline vorher = konturring::Kurve(*q);
            const bool naht = i == q->GetSize() - 1 && q->IsFirstEqualLast();
            if (LoescheKnotenGeschlossen(q, i)) {
                OnKnotenEntfernt(int16_t(naht ? 1 : i), q, vorher, &orte, nullptr, nullptr, true);
            }
        }
    }
    // The two pieces of the apex stretch: A1 .. M to V, M .. A2 to U.
    std::vector<CSFloatVect> rq = konturring::Lies(*q);
    const int lq = int(rq.size());
    const int i1 = FindePunkt(rq, pA1);
    const int im = FindePunkt(rq, pM);
    const int i2 = FindePunkt(rq, pA2);
    if (i1 < 0 || im < 0 || i2 < 0) {
        return false;
    }
    std::vector<CSFloatVect> erstes;
    std::vector<CSFloatVect> zweites;
    std::vector<char> weg(size_t(lq), 0);
    for (int z = 0; z <= konturring::Umlauf(im - i1, lq); ++z) {
        erstes.push_back(rq[size_t(konturring::Umlauf(i1 + z, lq))]);
    }
    for (int z = 0; z <= konturring::Umlauf(i2 - im, lq); ++z) {
        zweites.push_back(rq[size_t(konturring::Umlauf(im + z, lq))]);
    }
    for (size_t z = 0; z + 1 < erstes.size(); ++z) {
        weg[size_t(konturring::Umlauf(i1 + int(z), lq))] = 1;
    }
    for (size_t z = 1; z < zweites.size(); ++z) {
        weg[size_t(konturring::Umlauf(im + int(z), lq))] = 1;
    }
    std::vector<CSFloatVect> neuQ;
    for (int i = 0; i < lq; ++i) {
        if (weg[size_t(i)] == 0) {
            neuQ.push_back(rq[size_t(i)]);
        }
    }
    CSFloatVect& mq = neuQ[size_t(FindePunkt(neuQ, pM))];
    mq.kind =
        uint16_t(((mq.kind | SchnittMarke::Kante | PointKind::Straight) & ~PointKind::Curved));
    CSchnittLagenUmzug umzug;
    umzug.Erfasse(*this, nullptr, {u, v});
    // V takes the first piece in place of eP's start node.
    std::vector<CSFloatVect> rv = konturring::Lies(*v);
    const int jv = konturring::Umlauf(eP.GetIndex(), int(rv.size()));
    if ((rv[size_t(jv)].kind & SchnittMarke::Ende) == 0) {
        erstes.front().kind = uint16_t(erstes.front().kind & ~SchnittMarke::Ende);
    }
    erstes.back().kind = uint16_t((erstes.back().kind | SchnittMarke::Start | PointKind::Straight) &
                                  ~PointKind::Curved);
    rv.erase(rv.begin() + jv);
    rv.insert(rv.begin() + jv, erstes.begin(), erstes.end());
    // U takes the second piece but its last point, in front of rS's end.
    std::vector<CSFloatVect> ru = konturring::Lies(*u);
    const int ju = konturring::Umlauf(rS.GetIndex() + 1, int(ru.size()));
    if ((zweites.back().kind & SchnittMarke::Ende) == 0) {
        ru[size_t(ju)].kind = uint16_t(ru[size_t(ju)].kind & ~SchnittMarke::Ende);
    }
    zweites.pop_back();
    zweites.front().kind = uint16_t(zweites.front().kind | SchnittMarke::Ende);
    ru.insert(ru.begin() + ju, zweites.begin(), zweites.end());
    konturring::Schreibe(*q, neuQ);
    konturring::Schreibe(*v, rv);
    konturring::Schreibe(*u, ru);
    umzug.Setze(*this);
    BereinigeSchnittFlags();
    UpdateSchnittListe();
    // The old apex nodes in the neighbours are plain contour points now.
    for (const auto& [kontur, punkt] : {std::pair{v, pA1}, std::pair{u, pA2}}) {
        if (punkt == pM) {
            continue;
        }
        const int i = FindePunkt(konturring::Lies(*kontur), punkt);
        if (i >= 0 && RaeumeKnotenAuf(kontur, i, true, true)) {
            UpdateSchnittListe();
        }
    }
    eS = FindeKante(q, pM, sFern);
    rP = FindeKante(q, pFern, pM);
    rS = FindeKante(u, sFern, pM);
    eP = FindeKante(v, pM, pFern);
    return eS.IsValid() && rP.IsValid() && rS.IsValid() && eP.IsValid();
}
