// Where figures that came out of one cut meet at a common point: the two
// figures sharing the cut get a given layer each, and a small figure closing
// the gap between them gets its whole layer run at once.

#include <cmath>
#include <memory>

#include "geometry/ContourPaths.h"
#include "geometry/TypedArrays.h"
#include "vaskort/konturen/Kontur.h"
#include "vaskort/konturen/Ueberlappung.h"

namespace {

// Both marks are single bits, tested by HatArt against the kind of a point, so one point can carry
// both.
constexpr uint16_t kMarkeStart = 0x1000;
constexpr uint16_t kMarkeEnde = 0x2000;
// Partner segments turned less than this (as a sine) run the same way.
constexpr double kParallel = 0.05;
constexpr double kLagenGrenze = 10.0;
// The small figure's layers may be at most this many times its cut edge.
constexpr double kKleineFigurFaktor = 2.0;
// Share of the shorter side by which the intermediate test steps, and the
// number of steps.
constexpr double kZwischenSchritt = 0.2;
// Four steps of 0.2 put the probes at 20, 40, 60 and 80 percent of the side, leaving out both
// ends.
constexpr int kZwischenSchritte = 4;

CFloatVect Punkt(const CKontur& k, int i) {
    return k.Punkte().GetAt(i);
}

// An index outside the contour counts as not marked, so callers may ask for neighbours without
// checking first.
bool HatArt(const CKontur& k, int i, uint16_t bit) {
    return i >= 0 && i < k.Punkte().GetSize() && (k.Punkte().GetAt(i).kind & bit) != 0;
}

// This is the index of the closing point, which on a closed contour repeats point 0.
int Oben(const CKontur& k) {
    return k.Punkte().GetUpperBound();
}

// The closing point and point 0 are the same place, so the wrap subtracts Oben, not the number of
// points: with Oben = 10, 12 becomes 2 while 10 stays. One wrap is made, which is enough for the
// small steps used here.
int VorwaertsGewickelt(const CKontur& k, int x) {
    return x > Oben(k) ? x - Oben(k) : x;
}

// With Oben = 10, -1 becomes 9, the point before the closing one.
int RueckwaertsGewickelt(const CKontur& k, int x) {
    return x < 0 ? x + Oben(k) : x;
}

// The cast is unchecked, so the list may hold nothing but CKontur objects. pos moves on to the
// next entry.
CKontur* Kontur(CObList& liste, POSITION& pos) {
    return static_cast<CKontur*>(liste.GetNext(pos));
}

}  // namespace

// Looks for a figure whose marked segment ends at point index of this one, then for a third figure
// that closes the gap between the two. It returns true for two figures as well; m_Figur3 is then
// left as Zuruecksetzen set it. On false u holds no result.
bool CKontur::UeberlappungSuchen(int16_t index, CUeberlappung& u, CObList& konturen) {
    u.Zuruecksetzen();
    const int i = index;
    const int oben = Oben(*this);
    if (i < 0 || i + 1 > oben) {
        return false;
    }
    const CFloatVect a = Punkt(*this, i);
    const CFloatVect v = Einheit(Punkt(*this, i + 1) - a);
    const int vorher = i - 1 < 0 ? i - 1 + oben : i - 1;

    CKontur* h = nullptr;
    int eH = -1;
    for (POSITION pos = konturen.GetHeadPosition(); pos != nullptr;) {
        CKontur* k = Kontur(konturen, pos);
        CIntArray enden;
        k->MarkenPaareMitEnde(a, enden);
        for (int j = 0; j < enden.GetSize(); ++j) {
            const int e = enden.GetAt(j);
            if (e < 1) {
                continue;
            }
            const CFloatVect w = Einheit(Punkt(*k, e) - Punkt(*k, e - 1));
            // One such partner ends the whole search, even if a suitable one was found before. The
            // absolute value also catches segments running in opposite directions; at 2 degrees
            // the sine is 0.035, which is below the limit.
            if (std::fabs(w.Cross(v)) <= kParallel || Punkt(*k, e - 1) == Punkt(*this, vorher)) {
                return false;
            }
            // A later match overwrites an earlier one, so the last in the list counts.
            h = k;
            eH = e;
        }
    }
    if (h == nullptr) {
        return false;
    }

    int pA = -1;
    int p2 = -1;
    int pB = -1;
    int hA = -1;
    int h1 = -1;
    int hB = -1;
    const bool hierMarke = HatArt(*this, i + 1, kMarkeStart);
    const bool dortMarke = HatArt(*h, eH - 1, kMarkeEnde);
    // If both figures carry a further mark next to the cut, the nodes are read off by stepping
    // onwards here and backwards in h.
    if (hierMarke && dortMarke) {
        pA = VorwaertsGewickelt(*this, i + 1);
        p2 = VorwaertsGewickelt(*this, i + 2);
        pB = VorwaertsGewickelt(*this, i + 3);
        hB = RueckwaertsGewickelt(*h, eH - 1);
        h1 = RueckwaertsGewickelt(*h, eH - 2);
        hA = RueckwaertsGewickelt(*h, eH - 3);
    } else if (hierMarke) {
        pA = VorwaertsGewickelt(*this, i + 1);
        p2 = VorwaertsGewickelt(*this, i + 2);
        CIntArray enden;
        h->MarkenPaareMitEnde(Punkt(*this, p2), enden);
        for (int j = 0; j < enden.GetSize(); ++j) {
            const int f = enden.GetAt(j);
            // Only this figure has a further mark, so the matching segment in h is found by
            // comparing both of its end points.
            if (f >= 1 && Punkt(*h, f - 1) == Punkt(*this, pA)) {
                hB = f;
                h1 = f - 1;
                hA = RueckwaertsGewickelt(*h, f - 2);
                pB = p2;
                break;
            }
        }
    } else if (dortMarke) {
        hB = RueckwaertsGewickelt(*h, eH - 1);
        h1 = RueckwaertsGewickelt(*h, eH - 2);
        CIntArray starts;
        MarkenPaareMitStart(Punkt(*h, h1), starts);
        for (int j = 0; j < starts.GetSize(); ++j) {
            const int s = starts.GetAt(j);
            // The mirrored case: the mark is in h, and the matching segment is looked up in this
            // figure.
            if (s + 1 <= oben && Punkt(*this, s + 1) == Punkt(*h, hB)) {
                pA = s;
                p2 = s + 1;
                pB = VorwaertsGewickelt(*this, s + 2);
                hA = h1;
                break;
            }
        }
    }
    // Any node left at -1 means that no common second segment was found. Both figures must also
    // agree on its two points before a third figure is looked for.
    if (pB >= 0 && hA >= 0 && h1 >= 0 && hB >= 0 && pA >= 0 && p2 >= 0 &&
        Punkt(*h, h1) == Punkt(*this, pA) && Punkt(*h, hB) == Punkt(*this, p2)) {
        for (POSITION pos = konturen.GetHeadPosition(); pos != nullptr;) {
            CKontur* k = Kontur(konturen, pos);
            CIntArray starts;
            k->MarkenPaareMitStart(Punkt(*this, pB), starts);
            for (int j = 0; j < starts.GetSize(); ++j) {
                const int g = starts.GetAt(j);
                // The third figure has to bridge the gap exactly, with one segment from pB of this
                // figure to hA of the partner.
                if (g + 1 <= Oben(*k) && Punkt(*k, g + 1) == Punkt(*h, hA)) {
                    u.m_Figur1 = this;
                    u.m_Figur2 = h;
                    u.m_Figur3 = k;
                    u.m_KnotenA[0] = int16_t(pA);
                    u.m_KnotenA[1] = int16_t(hA);
                    u.m_KnotenA[2] = int16_t(g);
                    u.m_KnotenB[0] = int16_t(pB);
                    u.m_KnotenB[1] = int16_t(hB);
                    u.m_KnotenB[2] = int16_t(g + 1);
                    return true;
                }
            }
        }
    }
    // Without a third figure the result is the cut segment itself in both figures.
    u.m_Figur1 = this;
    u.m_Figur2 = h;
    u.m_KnotenA[0] = int16_t(i);
    u.m_KnotenA[1] = int16_t(eH - 1);
    u.m_KnotenB[0] = int16_t(i + 1);
    u.m_KnotenB[1] = int16_t(eH);
    return true;
}

// Gives each of the two figures one layer across its contour, at right angles to the common
// direction of the two cut segments.
void LagenBeiZweiFigurenSetzen(CUeberlappung* u) {
    CKontur& f1 = *u->m_Figur1;
    CKontur& f2 = *u->m_Figur2;
    const CFloatVect s = (Punkt(f1, u->m_KnotenB[0]) - Punkt(f1, u->m_KnotenA[0])) +
                         (Punkt(f2, u->m_KnotenB[1]) - Punkt(f2, u->m_KnotenA[1]));
    CFloatVect d = s.GetNormal();
    // Whichever way GetNormal points, d ends up on the side with a positive cross product. For s =
    // (2, 0) that is (0, 1), used for f2, and f1 gets (0, -1).
    if (s.Cross(d) < 0.0) {
        d = d * -1.0;
    }
    auto lageSetzen = [](CKontur& f, const CSplinePos& knoten, CFloatVect richtung,
                         bool knotenZuerst) {
        const int n = f.Kurve().GetSegmentCount();
        if (n == 0) {
            return;
        }
        // The closing node has no segment of its own and is taken as segment 0.
        const CSplinePos start(0.0, int16_t(knoten.segment >= n ? 0 : knoten.segment));
        CXSplineLine treffer;
        if (!f.Kurve().FindNearestHitFromPos(start, richtung, &treffer, 0, false, false)) {
            return;
        }
        // The two figures lie on opposite sides of the cut, and knotenZuerst sets the order of the
        // layer ends for each.
        const CSplinePos erste = knotenZuerst ? start : treffer.GetPos();
        const CSplinePos zweite = knotenZuerst ? treffer.GetPos() : start;
        CSplinePos o1;
        CSplinePos o2;
        if (FindContourCut(&o1, &o2, &f.Punkte(), f.Kurve(), erste, zweite, f.GetAbstand(),
                           kLagenGrenze)) {
            f.VorgabeLageHinzufuegen(o1, o2);
        }
    };
    lageSetzen(f2, CSplinePos(0.0, u->m_KnotenB[1]), d, true);
    if (s.Cross(d) > 0.0) {
        d = d * -1.0;
    }
    lageSetzen(f1, CSplinePos(0.0, u->m_KnotenA[0]), d, false);
}

void LagenBeiUeberlappungSetzen(CUeberlappung* u) {
    if (u == nullptr || u->m_Figur1 == nullptr || u->m_Figur2 == nullptr) {
        return;
    }
    if (u->m_Figur3 == nullptr) {
        LagenBeiZweiFigurenSetzen(u);
        return;
    }
    // With three figures the cut segments themselves serve as layers in the first two, running
    // from node B back to node A.
    u->m_Figur1->VorgabeLageHinzufuegen(u->m_KnotenB[0], u->m_KnotenA[0]);
    u->m_Figur2->VorgabeLageHinzufuegen(u->m_KnotenB[1], u->m_KnotenA[1]);
    u->m_Figur3->SetzeLagenFuerKleineFigurBeiUeberlappung(u->m_KnotenB[2], u->m_KnotenA[2]);
}

// Builds a complete run of one start and one end layer for the small figure. The checks work on
// local layers, so m_Stichlagen stays untouched until they have passed.
bool CKontur::SetzeLagenFuerKleineFigurBeiUeberlappung(int16_t a, int16_t b) {
    if (m_LagenBerechnet != 0) {
        return false;
    }
    if (!MittelLinieVorhanden() && !MittelLinieBerechnen()) {
        return false;
    }
    const int oben = Oben(*this);
    if (a > oben || b > oben || a < 0 || b < 0) {
        return false;
    }
    if (a == oben) {
        a = 0;
    }
    if (b == oben) {
        b = 0;
    }
    const CSpline& kurve = *m_Kurve;
    CSplinePos o1;
    CSplinePos o2;
    if (!FindContourCut(&o1, &o2, m_Punkte.get(), kurve, CSplinePos(0.0, b), CSplinePos(0.0, a),
                        m_Abstand, kLagenGrenze)) {
        return false;
    }
    CLage la;
    la.m_Pos1 = CSplinePos(0.0, b);
    la.m_Pos2 = CSplinePos(0.0, a);
    la.m_Art = CLage::Start;
    CLage lb;
    lb.m_Pos1 = o1;
    lb.m_Pos2 = o2;
    lb.m_Art = CLage::Ende;
    SucheVerzweigungen();
    // A single run from one end to the other can't cover a branched figure.
    if (!m_ZweigPunkte.IsEmpty()) {
        return false;
    }
    const double laengeA = la.Laenge(kurve);
    // With a cut edge of length 4, the end layer may be up to 8 long.
    if (lb.Laenge(kurve) > kKleineFigurFaktor * laengeA) {
        return false;
    }
    const double d1 = kurve.GetDistanceBetweenPos(lb.m_Pos1, la.m_Pos1, 1);
    const double d2 = kurve.GetDistanceBetweenPos(la.m_Pos2, lb.m_Pos2, 1);
    // The shorter side is walked from its beginning in contour order. With d1 = 30 and d2 = 20 the
    // walk starts at la.m_Pos2 in steps of 4 and probes at 4, 8, 12 and 16.
    CSplinePos p = d2 < d1 ? la.m_Pos2 : lb.m_Pos1;
    const double schritt = kZwischenSchritt * (d2 < d1 ? d2 : d1);
    for (int k = 0; k < kZwischenSchritte; ++k) {
        kurve.MovePosBy(p, schritt);
        CLage probe;
        // The probes only test that layers of acceptable length fit in between; none of them is
        // stored.
        if (!LageZwischenLagen(la, lb, p, 0, probe) ||
            probe.Laenge(kurve) > kKleineFigurFaktor * laengeA) {
            return false;
        }
    }
    // la and lb are locals, while the list keeps pointers, so it is given copies on the heap.
    auto start = std::make_unique<CLage>(la);
    m_Stichlagen.AddTail(start.release());
    m_StartLagenVorhanden = 1;
    m_AnzahlStartLagen = 1;
    auto ende = std::make_unique<CLage>(lb);
    m_Stichlagen.AddTail(ende.release());
    m_EndLagenVorhanden = 1;
    m_AnzahlEndLagen = 1;
    // From here on VorgabeLageHinzufuegen and a second call of this method return without changing
    // anything.
    m_LagenBerechnet = 1;
    if (HatVergessenesGebiet()) {
        StichlagenLoeschen(false);
    }
    return true;
}
