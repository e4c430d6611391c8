// Dragging a stitch-direction curve's end or the whole curve. One
// computation without side effects serves the preview on every mouse move
// and the commit on release, so the committed curve is the one shown.
#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/konturen/EckpunktFang.h"
#include "model/outline/lagen/LagenGeometrie.h"
#include "model/outline/OutlineObject.h"

using lagen::Enden;
using lagen::Ungesetzt;

namespace {

// The mouse must lie this far from the line of the old chord, and an end
// drag this far from the fixed end.
constexpr double kAbstandSehne = 0.1;
constexpr double kAbstandFest = 1.0;
// Minimum new chord: of an end drag min(share x old chord, limit), of a
// whole-curve drag min(old chord, limit).
constexpr double kSehnenAnteil = 2.0 / 3.0;
constexpr double kSehnenGrenze = 3.0;
// Without neighbours a dragged end keeps this many minimum chords (along
// the contour) from the fixed end.
constexpr double kAbstandOhneNachbarn = 1.5;
// The fixed end is moved onto a corner node this near.
constexpr double kEckNaehe = 0.1;
// A too-short whole-curve drag moves its line this far beyond the stretch.
constexpr double kUeberStrecke = 0.5;
// A whole-curve drag is laid on a neighbour whose two ends lie at distances
// from the new line differing by at most this.
constexpr double kAufNachbar = 1.0;
constexpr int kStrahlBisLinie = 2;
constexpr int kAlleTreffer = 0;

// An arc of the contour; `frei` means the whole contour.
struct Bogen {
    bool frei = true;
    CSplinePos von;
    CSplinePos bis;
    bool Enthaelt(const CSpline& s, const CSplinePos& p) const {
        return frei || s.IsPosBetween(p, von, bis);
    }
};

bool Seite(double kreuz, int16_t o) { return (o > 0 && kreuz > 0.0) || (o < 0 && kreuz < 0.0); }

// A curve with its place in its list, its neighbours and the arcs its two
// ends may move on.
struct Zug {
    CLagenListe* liste = nullptr;
    int nummer = 0;  // running number
    int k = 0;       // 1-based in the list
    int basis = 0;   // running number of the list's first curve minus 1
    Enden alt;
    bool hatP = false;
    bool hatN = false;
    Enden P;
    Enden N;
    Bogen startBogen;
    Bogen endBogen;
};

bool LeseNachbar(const Zug& z, int k, const CSpline& s, Enden& out) {
    CLageOutl* lage = z.liste->GetAt(k - 1);
    return lage != nullptr && lagen::LeseEnden(*lage, s, out);
}

bool GleicheEnden(const Enden& a, const Enden& b) {
    return a.start.IsEqual(b.start) && a.ende.IsEqual(b.ende);
}

// Steps down (or up) to a curve lying on top of the given one, by the side
// the drag goes to; then reads the neighbours and the arcs.
void WaehleUndBegrenze(Zug& z, const CSpline& s, CFloatVect v, CFloatVect d, int16_t o,
                       bool endZug, const CSplinePos& fest, double mindestSehne) {
    const double kreuz = v.Cross(d);
    Enden nachbar;
    bool gesenkt = false;
    while (z.k > 1 && Seite(kreuz, o) && LeseNachbar(z, z.k - 1, s, nachbar) &&
           GleicheEnden(nachbar, z.alt)) {
        --z.k;
        gesenkt = true;
    }
    while (!gesenkt && z.k < z.liste->GetCount() && Seite(-kreuz, o) &&
           LeseNachbar(z, z.k + 1, s, nachbar) && GleicheEnden(nachbar, z.alt)) {
        ++z.k;
    }
    z.nummer = z.basis + z.k;
    z.hatP = z.k > 1 && LeseNachbar(z, z.k - 1, s, z.P);
    z.hatN = z.k < z.liste->GetCount() && LeseNachbar(z, z.k + 1, s, z.N);
    if (z.hatP && z.hatN) {
        z.startBogen = {false, z.N.start, z.P.start};
        z.endBogen = {false, z.P.ende, z.N.ende};
    } else if (z.hatP) {
        z.startBogen = z.endBogen = {false, z.P.ende, z.P.start};
    } else if (z.hatN) {
        z.startBogen = z.endBogen = {false, z.N.start, z.N.ende};
    } else if (endZug) {
        const double abstand = kAbstandOhneNachbarn * mindestSehne;
        z.startBogen = z.endBogen = {false, s.MovePos(fest, abstand), s.MovePos(fest, -abstand)};
    }
}

// The tangents before and after a position: at a node the incoming and the
// outgoing one, else the tangent there twice.
void Tangenten(const CSpline& s, const CSplinePos& p, CFloatVect& hinein, CFloatVect& hinaus) {
    if (p.t == 0.0) {
        hinein = s.GetSegmentEndTangent(p.segment);
        hinaus = s.GetSegmentStartTangent(p.segment);
    } else {
        hinein = hinaus = s.GetTangentAtPos(p);
    }
}

// Looks the curve up with its list, its place and its old ends, and the
// orientation of its contour; false without them or for orientation 0.
bool BeginneZug(COutlineObject& objekt, int nummer, const CSpline& spline, Zug& z, int16_t& o) {
    CLageOutl* lage = objekt.GetStichlagekurve(nummer, nullptr, &z.liste, &z.k);
    if (lage == nullptr || spline.GetSegmentCount() == 0) {
        return false;
    }
    z.basis = nummer - z.k;
    o = objekt.GetKonturOrientierung(objekt.GetKonturDerLagenListe(z.liste), &spline);
    return o != 0 && lagen::LeseEnden(*lage, spline, z.alt);
}

}  // namespace

bool COutlineObject::DragLageEnd(int number, const CSpline& spline, int endFlag, CFloatVect point,
                                 CSplinePos& start, CSplinePos& end, int& outNumber) {
    start = end = Ungesetzt();
    Zug z;
    int16_t o = 0;
    if (!BeginneZug(*this, number, spline, z, o)) {
        return false;
    }
    const bool endKurve = z.k == 1 || z.k == z.liste->GetCount();
    outNumber = number;
    const bool bewegeStart = endFlag == 0;
    CSplinePos F = bewegeStart ? z.alt.ende : z.alt.start;
    const CSplinePos M = bewegeStart ? z.alt.start : z.alt.ende;
    const CFloatVect pS = spline.GetPointAtPos(z.alt.start);
    const CFloatVect pE = spline.GetPointAtPos(z.alt.ende);
    const CFloatVect d = point - spline.GetPointAtPos(F);
    if (CFloatLine(pS, pE).GetDistanceToLine(point) < kAbstandSehne ||
        d.GetLength() < kAbstandFest) {
        return false;
    }
    const double mindestSehne = std::min(kSehnenAnteil * (pE - pS).GetLength(), kSehnenGrenze);
    WaehleUndBegrenze(z, spline, pE - pS, d, o, true, F, mindestSehne);
    outNumber = z.nummer;
    const Bogen& bogen = bewegeStart ? z.startBogen : z.endBogen;
    CFloatVect tIn;
    CFloatVect tOut;
    SnapToEckpunktNah(F, spline, kEckNaehe);
    Tangenten(spline, F, tIn, tOut);
    const CFloatVect pF = spline.GetPointAtPos(F);
    const int count = spline.GetSegmentCount();
    CSplinePos R = Ungesetzt();
    bool kante = false;
    if (lagen::IsDirectionIntoArea(d, tIn, tOut, o)) {
        CXSplineLineArray treffer;
        spline.IntersectLine(CFloatLine(pF, point), kStrahlBisLinie, treffer, -1, -1);
        CSplinePos naechste = Ungesetzt();
        CSplinePos aufBogen = Ungesetzt();
        double bestN = 1e8;
        double bestB = 1e8;
        for (int i = 0; i < treffer.GetSize(); ++i) {
            const CXSplineLine x = treffer.GetAt(i);
            if (!lagen::IsLeavingCrossing(d, spline.GetTangent(x.t, x.segment), o)) {
                continue;
            }
            const double abstand = (x.point - pF).GetLength();
            if (abstand < bestN) {
                bestN = abstand;
                naechste = x.GetPos();
            }
            if (abstand < bestB && bogen.Enthaelt(spline, x.GetPos())) {
                bestB = abstand;
                aufBogen = x.GetPos();
            }
        }
        if (!lagen::IstGesetzt(naechste)) {
            return false;
        }
        R = lagen::IstGesetzt(aufBogen) ? aufBogen : naechste;
        if (!lagen::IstGesetzt(aufBogen) && !bogen.frei &&
            !(bogen.von.IsEqual(bogen.bis) && bogen.von.IsEqual(F))) {
            if (spline.IsPosBetween(R, F, bogen.von)) {
                R = bogen.von;
            } else if (spline.IsPosBetween(R, bogen.bis, F)) {
                R = bogen.bis;
            }
        }
        CSplinePos gefangen = R;
        if (SnapToEckpunktRichtung(gefangen, spline, o, pF, d, M) &&
            bogen.Enthaelt(spline, gefangen)) {
            R = gefangen;
            const int nachF = lagen::Umlauf(F.segment + 1, count);
            const int vorF = lagen::Umlauf(F.segment - 1, count);
            kante = (spline.IsSegmentStraight(F.segment) &&
                     (R.segment == F.segment || R.segment == nachF)) ||
                    (F.t == 0.0 && R.segment == vorF && spline.IsSegmentStraight(vorF));
        }
    } else {
        const CFloatVect w = Einheit(tOut) - Einheit(tIn);
        const bool wSeite = Seite(w.Cross(d), o);
        if (F.t == 0.0) {
            const int vorF = lagen::Umlauf(F.segment - 1, count);
            if (wSeite && spline.IsSegmentStraight(F.segment)) {
                R = lagen::KnotenPos(spline, F.segment + 1);
            } else if (!wSeite && spline.IsSegmentStraight(vorF)) {
                R = lagen::KnotenPos(spline, vorF);
            }
        } else if (spline.IsSegmentStraight(F.segment)) {
            R = d.Dot(tOut) <= 0.0 ? lagen::KnotenPos(spline, F.segment)
                                   : lagen::KnotenPos(spline, F.segment + 1);
        }
        kante = lagen::IstGesetzt(R) && bogen.Enthaelt(spline, R);
        if (!kante) {
            if (bogen.frei) {
                return false;
            }
            R = F.t == 0.0 ? (wSeite ? bogen.von : bogen.bis)
                           : (d.Dot(tOut) < 0.0 ? bogen.bis : bogen.von);
        }
    }
    const CFloatVect c = spline.GetPointAtPos(R) - pF;
    if (!kante) {
        CFloatVect rIn;
        CFloatVect rOut;
        Tangenten(spline, R, rIn, rOut);
        if (!lagen::IsDirectionIntoArea(c, tIn, tOut, o) ||
            !lagen::IsDirectionIntoArea(c * -1.0, rIn, rOut, o)) {
            return false;
        }
    }
    if (c.GetLength() < mindestSehne) {
        return false;
    }
    start = bewegeStart ? R : z.alt.start;
    end = bewegeStart ? z.alt.ende : R;
    const bool ordnungP = !z.hatP || spline.IsPosBetween(end, z.P.ende, start);
    const bool ordnungN = !z.hatN || spline.IsPosBetween(start, z.N.start, end);
    if (!ordnungP || !ordnungN) {
        if (!endKurve) {
            return false;
        }
        SwapSplinePos(start, end);
    }
    return true;
}

bool COutlineObject::DragLageParallel(int number, const CSpline& spline, CFloatVect point,
                                      CSplinePos& start, CSplinePos& end, int& outNumber) {
    start = end = Ungesetzt();
    Zug z;
    int16_t o = 0;
    if (!BeginneZug(*this, number, spline, z, o)) {
        return false;
    }
    outNumber = number;
    const CFloatVect pS = spline.GetPointAtPos(z.alt.start);
    const CFloatVect v = spline.GetPointAtPos(z.alt.ende) - pS;
    CFloatLine L(point, point + v);
    if (CFloatLine(pS, pS + v).GetDistanceToLine(point) < kAbstandSehne) {
        return false;
    }
    const double mindestSehne = std::min(v.GetLength(), kSehnenGrenze);
    WaehleUndBegrenze(z, spline, v, point - pS, o, false, z.alt.start, mindestSehne);
    outNumber = z.nummer;
    CXSplineLineArray treffer;
    spline.IntersectLine(L, kAlleTreffer, treffer, -1, -1);
    auto eintritt = [&](const CXSplineLine& x) {
        return lagen::IsEnteringCrossing(v, spline.GetTangent(x.t, x.segment), o);
    };
    auto austritt = [&](const CXSplineLine& x) {
        return lagen::IsLeavingCrossing(v, spline.GetTangent(x.t, x.segment), o);
    };
    if (z.hatP && z.hatN) {
        double bestS = -1e300;
        double bestE = 1e300;
        for (int i = 0; i < treffer.GetSize(); ++i) {
            const CXSplineLine x = treffer.GetAt(i);
            const double entlang = x.point.Dot(v);
            if (eintritt(x) && z.startBogen.Enthaelt(spline, x.GetPos()) && entlang > bestS) {
                bestS = entlang;
                start = x.GetPos();
            }
            if (austritt(x) && z.endBogen.Enthaelt(spline, x.GetPos()) && entlang < bestE) {
                bestE = entlang;
                end = x.GetPos();
            }
        }
    } else {
        double bestS = 1e300;
        for (int i = 0; i < treffer.GetSize(); ++i) {
            const CXSplineLine x = treffer.GetAt(i);
            const double weg = spline.GetShortestDistanceBetweenPos(x.GetPos(), z.alt.start);
            if (eintritt(x) && z.startBogen.Enthaelt(spline, x.GetPos()) && weg < bestS) {
                bestS = weg;
                start = x.GetPos();
            }
        }
        if (lagen::IstGesetzt(start)) {
            const CFloatVect ps = spline.GetPointAtPos(start);
            double bestE = 1e300;
            for (int i = 0; i < treffer.GetSize(); ++i) {
                const CXSplineLine x = treffer.GetAt(i);
                const double abstand = (x.point - ps).GetLength();
                if (austritt(x) && z.endBogen.Enthaelt(spline, x.GetPos()) &&
                    (x.point - ps).Dot(v) > 0.0 && abstand < bestE) {
                    bestE = abstand;
                    end = x.GetPos();
                }
            }
        }
        if (lagen::IstGesetzt(start) && lagen::IstGesetzt(end) &&
            ((z.hatP && !spline.IsPosBetween(end, z.P.ende, start)) ||
             (z.hatN && !spline.IsPosBetween(start, z.N.start, end)))) {
            SwapSplinePos(start, end);
        }
    }
    CFloatVect m = point;
    if (lagen::IstGesetzt(start) && lagen::IstGesetzt(end) &&
        (spline.GetPointAtPos(end) - spline.GetPointAtPos(start)).GetLength() < mindestSehne) {
        CSplinePos fern1;
        CSplinePos fern2;
        const double a1 = spline.GetMaxDistanceFromLine(L.A, L.B, start, end, &fern1);
        const double a2 = spline.GetMaxDistanceFromLine(L.A, L.B, end, start, &fern2);
        const bool hat1 = fern1.segment >= 0 && a1 >= 0.0;
        const bool hat2 = fern2.segment >= 0 && a2 >= 0.0;
        if (!hat1 && !hat2) {
            return false;
        }
        const bool erste = hat1 && (!hat2 || a1 <= a2);
        const double maximum = erste ? a1 : a2;
        if (maximum > 0.0) {
            const CFloatVect fern = spline.GetPointAtPos(erste ? fern1 : fern2);
            CFloatVect n(-v.y, v.x);
            if (n.Dot(fern - L.A) < 0.0) {
                n = n * -1.0;
            }
            n.SetLength(kUeberStrecke);
            m = fern + n;
            L = CFloatLine(m, m + v);
        }
        start = end = Ungesetzt();
    }
    if (!lagen::IstGesetzt(start) || !lagen::IstGesetzt(end)) {
        start = end = Ungesetzt();
        const CFloatVect w = m - pS;
        const bool zumNaechsten = Seite(-v.Cross(w), o);
        const bool hatK = zumNaechsten ? z.hatN : z.hatP;
        if (!hatK) {
            CSplinePos t1;
            CSplinePos t2;
            const Bogen& b = z.startBogen;
            if (!PlaceLageAtTip(spline, o, L, b.frei ? Ungesetzt() : b.von,
                                b.frei ? Ungesetzt() : b.bis, t1, t2)) {
                return false;
            }
            start = zumNaechsten ? t1 : t2;
            end = zumNaechsten ? t2 : t1;
        } else {
            const Enden& K = zumNaechsten ? z.N : z.P;
            const double dS = L.GetDistanceToLine(spline.GetPointAtPos(K.start));
            const double dE = L.GetDistanceToLine(spline.GetPointAtPos(K.ende));
            CXSplineLine x;
            if (dS < dE - kAufNachbar) {
                start = K.start;
                if (spline.FindNearestHitFromPos(K.start, v, &x, o, true, true)) {
                    end = x.GetPos();
                }
            } else if (dS > dE + kAufNachbar || (zumNaechsten && dS >= dE + kAufNachbar)) {
                end = K.ende;
                if (spline.FindNearestHitFromPos(K.ende, v * -1.0, &x, o, true, true)) {
                    start = x.GetPos();
                }
            } else {
                start = K.start;
                end = K.ende;
            }
        }
    }
    return lagen::IstGesetzt(start) && lagen::IstGesetzt(end) &&
           z.startBogen.Enthaelt(spline, start) && z.endBogen.Enthaelt(spline, end) &&
           (spline.GetPointAtPos(end) - spline.GetPointAtPos(start)).GetLength() >= mindestSehne;
}

bool COutlineObject::DragLageHandle(int number, const CSpline& spline, int handle,
                                    CFloatVect point, CSplinePos& start, CSplinePos& end,
                                    int& outNumber) {
    outNumber = 0;
    CLagenListe* liste = nullptr;
    if (GetStichlagekurve(number, nullptr, &liste, nullptr) == nullptr) {
        return false;
    }
    if (handle == kGriffStart || handle == kGriffEnde) {
        if (!DragLageEnd(number, spline, handle, point, start, end, outNumber)) {
            return false;
        }
        CLagenListe* andere = nullptr;
        return outNumber == number ||
               (GetStichlagekurve(outNumber, nullptr, &andere, nullptr) != nullptr &&
                andere == liste);
    }
    if (handle == kGriffGanz) {
        return DragLageParallel(number, spline, point, start, end, outNumber);
    }
    return false;
}

bool COutlineObject::MoveLageHandle(int number, int handle, CFloatVect point, int& outNumber) {
    ResetFehler();
    point = point - m_Startpunkt;
    outNumber = 0;
    CSFloatVectArray* kontur = nullptr;
    if (GetStichlagekurve(number, &kontur, nullptr, nullptr) == nullptr || kontur == nullptr) {
        return false;
    }
    const CSpline spline(*kontur, true);
    CSplinePos start;
    CSplinePos end;
    if (!DragLageHandle(number, spline, handle, point, start, end, outNumber)) {
        return false;
    }
    CSFloatVectArray* andereKontur = nullptr;
    CLageOutl* ziel = GetStichlagekurve(outNumber, &andereKontur, nullptr, nullptr);
    if (ziel == nullptr || andereKontur != kontur) {
        return false;
    }
    ziel->SetPositionen(spline, start, end);
    if (UpdateEndpunkt()) {
        m_bEndGeaendert = 1;
    }
    PruefeKonturSchleifen(kontur, &spline, false, nullptr);
    Markiere();
    return true;
}
