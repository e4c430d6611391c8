// The rebuilding of the rows of an underlay kink: the rows between the
// kink's first and last row go, and two fans take their place, one parallel
// to the first row and one parallel to the last, both laid from their row
// towards the corner. One fan is continued past its bound, first with rows
// ending on a ray from the corner, then with closing rows across the whole
// contour; the row where the fans meet starts a new group when sewn.

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/PointArray.h"
#include "geometry/TypedArrays.h"
#include "plenmora/complexfill/ULKnicke.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/ULBahn.h"

namespace {

using CZeilen = CSubBlockZeilenListe;

// Rows turned against each other by less than this are left alone.
constexpr double kMinKnickWinkel = 30.0;
// The closing rows end at the first chord not longer than the minimal
// stitch length, at least kMinSehne.
constexpr double kMinSehne = 10.0;
// The bound moves to a distance peak farther than this many spacings.
constexpr double kSpitzenFaktor = 1.5;
constexpr double kSpitzenNaehe = 1.1;
// Hits nearer than this to the ray's start are its own point.
constexpr double kMinTreffer = 1.0;
// Fans end long before this on any course; the bound guards the loops.
constexpr int kMaxFaecherReihen = 10000;

bool InListe(const CZeilen& zeilen, POSITION p) {
    for (POSITION pos = zeilen.GetHeadPosition(); pos != nullptr; zeilen.GetNext(pos)) {
        if (pos == p) {
            return true;
        }
    }
    return false;
}

CSplinePos MitTag(CSplinePos p, int16_t tag) {
    p.tag = tag;
    return p;
}

// One side of the rebuilding: its running direction word and the place
// where its next row goes.
struct CFaecher {
    CZeilen& zeilen;
    POSITION einfuege;
    int16_t richtung;
    bool dahinter;  // insert after the insertion point (else before)

    void Neu(const CFloatVect& p1, const CSplinePos& s1, const CFloatVect& p2,
             const CSplinePos& s2) {
        auto* z = new CSubBlockZeile;
        z->m_Punkt1 = p1;
        z->m_Pos1 = s1;
        z->m_Punkt2 = p2;
        z->m_Pos2 = s2;
        richtung = int16_t(richtung ^ 1);
        z->m_Richtung = richtung;
        einfuege = dahinter ? zeilen.InsertAfter(einfuege, z) : zeilen.InsertBefore(einfuege, z);
    }
    const CSubBlockZeile& Aktuell() const { return *zeilen.GetAt(einfuege); }
};

}  // namespace

void SucheIntervallTreffer(const CSpline& spline, const CXSplineLineArray& treffer,
                           const CSplinePos& von, const CSplinePos& bis, int& a, int& b) {
    double bestA = 1e9;
    double bestB = 1e9;
    a = -1;
    b = -1;
    for (INT_PTR i = 0; i < treffer.GetSize(); ++i) {
        const CSplinePos p = treffer[i].GetPos();
        if (!spline.IsPosBetween(p, von, bis)) {
            continue;
        }
        const double dA = spline.GetDistanceBetweenPos(von, p, 1);
        const double dB = spline.GetDistanceBetweenPos(p, bis, 1);
        if (dA < bestA) {
            bestA = dA;
            a = int(i);
        }
        if (dB < bestB) {
            bestB = dB;
            b = int(i);
        }
    }
}

bool SucheULSehne(const CSpline& spline, const CFloatVect& punkt, const CFloatVect& richtung,
                  const CSplinePos& von, const CSplinePos& bis, CXSplineLine& a, CXSplineLine& b) {
    a.segment = -1;
    b.segment = -1;
    CXSplineLineArray treffer;
    if (spline.IntersectLine(CFloatLine(punkt, punkt + richtung), 0, treffer, -1, -1) < 0) {
        return false;
    }
    int ia = -1;
    int ib = -1;
    SucheIntervallTreffer(spline, treffer, von, bis, ia, ib);
    if (ia < 0 || ib < 0 || ia == ib) {
        return false;
    }
    // The chord must not cross the contour between its ends.
    // The records are packed: their fields are read by value.
    const double da = treffer[ia].distance;
    const double db = treffer[ib].distance;
    const double lo = da < db ? da : db;
    const double hi = da < db ? db : da;
    for (INT_PTR i = 0; i < treffer.GetSize(); ++i) {
        const double d = treffer[i].distance;
        if (i != ia && i != ib && d > lo && d < hi) {
            return false;
        }
    }
    a = treffer[ia];
    b = treffer[ib];
    return true;
}

void CCxOutlineParameter::ErneuereULKnickReihen(CSubBlockOutl* block, bool vorwaerts,
                                                const CULKnick& knick) const {
    CZeilen& zeilen = block->m_Zeilen;
    const CCurveElement& E = *block->m_pKurve;
    const CSpline& R = E.m_ThirdSpline;
    const int16_t tag = int16_t(E.m_nNr);
    if (!InListe(zeilen, knick.m_ErsteReihe) || !InListe(zeilen, knick.m_LetzteReihe)) {
        return;
    }
    const bool vor = block->m_ZeilenRichtung >= 0;
    const POSITION posF = vor ? knick.m_ErsteReihe : knick.m_LetzteReihe;
    const POSITION posT = vor ? knick.m_LetzteReihe : knick.m_ErsteReihe;
    // UnterlegerDichte below 200 gives no spacing: the fans would not move.
    const int s = int(m_UnterlegerDichte) / 200;
    if (s == 0) {
        return;
    }
    const CSubBlockZeile F = *zeilen.GetAt(posF);
    const CSubBlockZeile T = *zeilen.GetAt(posT);
    if (!R.IsPosBetween(T.m_Pos1, F.m_Pos1, F.m_Pos2) ||
        !R.IsPosBetween(T.m_Pos2, F.m_Pos1, F.m_Pos2) ||
        std::fabs((F.m_Punkt2 - F.m_Punkt1).GetAngleTo(T.m_Punkt2 - T.m_Punkt1)) <
            kMinKnickWinkel) {
        return;
    }
    const CFloatVect dF = F.m_Punkt1 - F.m_Punkt2;
    const CFloatVect dT = T.m_Punkt1 - T.m_Punkt2;
    const bool zweite = knick.m_bZweiteSeite != 0;
    const CSplinePos& ecke = knick.m_Ecke;
    const CFloatVect P = R.GetPointAtPos(ecke);
    const double laengeF = (F.m_Punkt2 - F.m_Punkt1).GetLength();
    const double laengeT = (T.m_Punkt2 - T.m_Punkt1).GetLength();

    // The working range round the corner's cross-section.
    CSplinePos bereichVon(0.0, -1, 0);
    CSplinePos bereichBis(0.0, -1, 0);
    double h = (laengeF + laengeT) * 0.5;
    {
        double aEnde = -1.0;
        double bEnde = -1.0;
        int index = -1;
        uint8_t seite = 0;
        if (E.GetLageAmPunkt(R.GetLengthAtPos(ecke), false, double(s), aEnde, bEnde, index,
                             seite) &&
            aEnde >= 0.0 && bEnde >= 0.0) {
            // The cross-section's far end from the corner: its second
            // output (the B end) when the corner lies on the second ends'
            // side.
            const double L = zweite ? bEnde : aEnde;
            h = (R.GetPoint(L, -1) - P).GetLength();
            const double u = std::max({h, laengeF, laengeT});
            double r = 3.0 * u;
            if (R.GetLength() * 0.5 <= r) {
                r = R.GetLength() * 0.5 - 0.1;
            }
            bereichVon = R.GetPos(R.AddLength(L, -r));
            bereichBis = R.GetPos(R.AddLength(L, r));
        }
    }
    // The corner rays and their bounds X1 (F's side) and X2 (T's side).
    const CSplinePos C1 = R.MovePos(ecke, zweite ? std::max(laengeF, h) : -std::max(laengeF, h));
    const CSplinePos C2 = R.MovePos(ecke, zweite ? -std::max(laengeT, h) : std::max(laengeT, h));
    const CFloatVect a1 = P - R.GetPointAtPos(C1);
    const CFloatVect a2 = R.GetPointAtPos(C2) - P;
    auto schranke = [&](const CFloatVect& a, const CFloatVect& tangente, const CSplinePos& von,
                        const CSplinePos& bis, CXSplineLine& X) {
        X = CXSplineLine(ecke.t, ecke.segment, 0.0, P);
        if (tangente.Cross(a) <= 0.0) {
            return true;
        }
        CXSplineLineArray treffer;
        R.IntersectLine(CFloatLine(P, P + a), 2, treffer, -1, -1);
        double best = 1e9;
        bool gefunden = false;
        for (INT_PTR i = 0; i < treffer.GetSize(); ++i) {
            const CSplinePos q = treffer[i].GetPos();
            if (!R.IsPosBetween(q, von, bis) || R.GetTangentAtPos(q).Cross(a) > 0.0) {
                continue;
            }
            const double d = (treffer[i].point - P).GetLength();
            if (d < best) {
                best = d;
                X = treffer[i];
                gefunden = true;
            }
        }
        return gefunden;
    };
    CXSplineLine X1;
    CXSplineLine X2;
    if (!schranke(a1, zweite ? R.GetTangentBeforePos(ecke) : R.GetTangentAfterPos(ecke),
                  zweite ? C2 : ecke, zweite ? ecke : C2, X1) ||
        !schranke(a2.Negate(), zweite ? R.GetTangentAfterPos(ecke) : R.GetTangentBeforePos(ecke),
                  zweite ? ecke : C1, zweite ? C1 : ecke, X2)) {
        return;
    }
    // One bound moves away from the corner to the farthest distance peak.
    auto spitze = [&](const CXSplineLine& X, const CFloatVect& d, const CSplinePos& von,
                      const CSplinePos& bis, double vorzeichen, CSplinePos& q) {
        CSPArray spitzen;
        const CFloatLine G(X.point, X.point + d);
        R.FindDistancePeaks(spitzen, G, von, bis, kSpitzenNaehe);
        double best = 0.0;
        bool gefunden = false;
        for (int i = 0; i < spitzen.GetSize(); ++i) {
            const CFloatVect Z = R.GetPointAtPos(spitzen.GetAt(i));
            if (d.Cross(Z - X.point) * vorzeichen <= 0.0) {
                continue;
            }
            const double a = G.GetDistanceToLine(Z);
            if (a > best) {
                best = a;
                q = spitzen.GetAt(i);
                gefunden = true;
            }
        }
        return gefunden && best > kSpitzenFaktor * s;
    };
    const bool fWeiter = zweite != vorwaerts;  // F's fan is continued
    CSplinePos q;
    if (fWeiter) {
        if (spitze(X2, dF, zweite ? X1.GetPos() : C1, zweite ? C1 : X1.GetPos(), -1.0, q) &&
            (zweite ? R.IsPosBetween(X2.GetPos(), X1.GetPos(), q)
                    : R.IsPosBetween(X2.GetPos(), q, X1.GetPos()))) {
            X2 = CXSplineLine(q.t, q.segment, 0.0, R.GetPointAtPos(q));
        }
    } else if (spitze(X1, dT, zweite ? C2 : X2.GetPos(), zweite ? X2.GetPos() : C2, 1.0, q) &&
               (zweite ? R.IsPosBetween(X1.GetPos(), q, X2.GetPos())
                       : R.IsPosBetween(X1.GetPos(), X2.GetPos(), q))) {
        X1 = CXSplineLine(q.t, q.segment, 0.0, R.GetPointAtPos(q));
    }

    // The rows between F and T go, walking from F towards T.
    POSITION pos = posF;
    vor ? zeilen.GetNext(pos) : zeilen.GetPrev(pos);
    while (pos != nullptr && pos != posT) {
        const POSITION weg = pos;
        CSubBlockZeile* z = vor ? zeilen.GetNext(pos) : zeilen.GetPrev(pos);
        zeilen.RemoveAt(weg);
        delete z;
    }
    const double m = std::max(double(GetMinStichlaenge()), kMinSehne);
    CFloatVect nF(dF.y, -dF.x);
    CFloatVect nT(-dT.y, dT.x);
    nF.SetLength(s);
    nT.SetLength(s);
    CFaecher fF{zeilen, posF, F.m_Richtung, vor};
    CFaecher fT{zeilen, posT, T.m_Richtung, !vor};
    auto neuAusTreffern = [&](CFaecher& f, const CXSplineLine& erstes,
                              const CXSplineLine& zweites) {
        f.Neu(erstes.point, MitTag(erstes.GetPos(), tag), zweites.point,
              MitTag(zweites.GetPos(), tag));
    };
    const CSplinePos keinePos(0.0, -1, 0);

    // F's fan up to X1.
    CSplinePos e1 = F.m_Pos1;
    CSplinePos e2 = F.m_Pos2;
    for (int i = 0; i < kMaxFaecherReihen; ++i) {
        const CFloatVect M = (R.GetPointAtPos(e1) + R.GetPointAtPos(e2)) * 0.5 + nF;
        CXSplineLine A;
        CXSplineLine B;
        if (!SucheULSehne(R, M, dF, e1, e2, A, B) ||
            !(zweite ? R.IsPosBetween(B.GetPos(), X1.GetPos(), e2)
                     : R.IsPosBetween(A.GetPos(), e1, X1.GetPos()))) {
            break;
        }
        neuAusTreffern(fF, A, B);
        e1 = A.GetPos();
        e2 = B.GetPos();
    }
    // A fan continued past its bound: rows against the ray from the bound,
    // then closing rows across the contour.
    auto weiter = [&](CFaecher& f, const CXSplineLine& X, const CFloatVect& strahl,
                      const CFloatVect& n, const CFloatVect& d, bool zurueck) {
        CXSplineLine W;
        if (!R.FindNearestHit(X.point, strahl, &W, 1, true, false, bereichVon, bereichBis,
                              kMinTreffer)) {
            return;
        }
        const CFloatLine S(X.point, W.point);
        for (int i = 0; i < kMaxFaecherReihen; ++i) {
            const CSubBlockZeile& r = f.Aktuell();
            const CFloatVect M = (r.m_Punkt1 + r.m_Punkt2) * 0.5 + n;
            bool gefunden = false;
            const CFloatVect Q = S.IntersectLines(M, M + d, &gefunden);
            if (!gefunden || !S.IsFootOnSegment(Q)) {
                break;
            }
            CXSplineLine H;
            if (!R.FindNearestHit(Q, zweite ? d : d.Negate(), &H, 1, true, false, bereichVon,
                                  bereichBis, kMinTreffer)) {
                break;
            }
            const bool imFernen = zweite ? R.IsPosBetween(H.GetPos(), F.m_Pos1, T.m_Pos1)
                                         : R.IsPosBetween(H.GetPos(), T.m_Pos2, F.m_Pos2);
            if (!imFernen) {
                break;
            }
            if (zweite) {
                f.Neu(H.point, MitTag(H.GetPos(), tag), Q, keinePos);
            } else {
                f.Neu(Q, keinePos, H.point, MitTag(H.GetPos(), tag));
            }
        }
        const CSubBlockZeile* r = &f.Aktuell();
        CSplinePos v1 = zweite ? r->m_Pos1 : W.GetPos();
        CSplinePos v2 = zweite ? W.GetPos() : r->m_Pos2;
        if (zurueck) {
            v1 = zweite ? r->m_Pos1 : W.GetPos();
            v2 = zweite ? W.GetPos() : r->m_Pos2;
        }
        for (int i = 0; i < kMaxFaecherReihen; ++i) {
            const CFloatVect M = (r->m_Punkt1 + r->m_Punkt2) * 0.5 + n;
            CXSplineLine A;
            CXSplineLine B;
            const bool ok =
                zurueck ? SucheULSehne(R, M, d, v2, v1, A, B) : SucheULSehne(R, M, d, v1, v2, A, B);
            if (!ok || (A.point - B.point).GetLength() <= m) {
                break;
            }
            if (zurueck) {
                neuAusTreffern(f, B, A);
                v2 = A.GetPos();
                v1 = B.GetPos();
            } else {
                neuAusTreffern(f, A, B);
                v1 = A.GetPos();
                v2 = B.GetPos();
            }
            r = &f.Aktuell();
        }
    };
    if (fWeiter) {
        weiter(fF, X1, a1, nF, dF, false);
    }
    // T's fan up to X2.
    e1 = T.m_Pos1;
    e2 = T.m_Pos2;
    for (int i = 0; i < kMaxFaecherReihen; ++i) {
        const CFloatVect M = (R.GetPointAtPos(e1) + R.GetPointAtPos(e2)) * 0.5 + nT;
        CXSplineLine A;
        CXSplineLine B;
        if (!SucheULSehne(R, M, dT, e2, e1, A, B) ||
            !(zweite ? R.IsPosBetween(A.GetPos(), e2, X2.GetPos())
                     : R.IsPosBetween(B.GetPos(), X2.GetPos(), e1))) {
            break;
        }
        neuAusTreffern(fT, B, A);
        e2 = A.GetPos();
        e1 = B.GetPos();
    }
    if (!fWeiter) {
        weiter(fT, X2, a2.Negate(), nT, dT, true);
    }
    // Sewing starts a new group where the fans meet.
    zeilen.GetAt(vor ? fT.einfuege : fF.einfuege)->m_Flag1 = 1;
}
