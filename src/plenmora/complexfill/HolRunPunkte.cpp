// The travel points of a centred run's path element. The element's centre
// course has a point in every fill row; the run stitches only some of them:
// break points where the course bends, and between those as few points as
// the travel stitch lengths allow, each stitch kept inside the area and off
// the contour. The chosen points are then moved towards the bulge of the
// course along their rows and, at bends, back along the outgoing stitch.

#include "plenmora/complexfill/HolRunPunkte.h"

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/complexfill/DurchgangPunkte.h"
#include "plenmora/complexfill/MittelVerlauf.h"
#include "plenmora/complexfill/MittelWegRecords.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/Durchgang.h"

namespace {

// Starting value of the searches for a minimum. GetStreckeRandAbstand also returns it where no
// contour limits the stitch; IsStreckeZuNahAmRand compares at most 0.8 times this value against
// it, so such a stitch does not count as too near.
constexpr double kKeinMass = 1e9;
// Lies below real distances and deviations, which are zero or more. It is tested with ==, so it
// must be assigned as this constant and not come out of a calculation.
constexpr double kUnberechnet = -1.0;
// A point bends the course when its relative deviation reaches kBruchSchwelle.
constexpr double kBruchSchwelle = 0.3;
// A chord leaves a row off-centre when it divides the row worse than this.
constexpr double kAussermittigVerhaeltnis = 1.2;
// A chord bends away from the course when a point lies farther from it than
// this share of its length.
constexpr double kAbweichungsAnteil = 0.25;
// The clearance a stitch must keep: this share of the points' clearances.
constexpr double kNaheAnteil = 0.8;
// The re-check takes a point back when its corrected position moved the
// stitch by more than this factor.
constexpr double kRueckFaktor = 1.1;
// Corrections below this are not made.
constexpr double kKleinsteKorrektur = 0.1;
// Bend correction: clearance shares, the least required clearance, the
// longest move and the bisection steps.
constexpr double kKnickAnteilGerade = 0.3;
constexpr double kKnickAnteilSpitz = 0.9;
// For a turn under 90 degrees the share is 0.9 - 0.6 * sin(angle): 0.9 straight on, 0.6 at 30
// degrees and 0.3 at 90, where it meets kKnickAnteilGerade without a jump.
constexpr double kKnickAnteilSinus = 0.6;
constexpr double kKnickMindestAbstand = 1.5;
constexpr double kKnickSchritt = 4.0;
// Five halvings bring the last step down to 1/32 of the planned move, 0.125 for a move of 4.
constexpr int kHalbierungen = 5;
// Mode of CSpline::IntersectLine: hits between the line's two points.
constexpr int kStreckenSchnitt = 1;
constexpr double kGradProBogen = 180.0 / 3.14159265358979323846;

double Abstand(const CFloatVect& a, const CFloatVect& b) {
    return (a - b).GetLength();
}

const CFloatVect& P(const CHolRunAbschnitt& e, int32_t i) {
    return e.m_Punkte.GetAt(i).m_Punkt;
}

// The record as a pass point, whose contour windows the line underlay
// already builds the same way.
CDurchgangPunkt AlsDurchgangPunkt(const CMittelWegPunkt& p) {
    CDurchgangPunkt d;
    d.m_Punkt = p.m_Punkt;
    d.m_Ende1 = p.m_ZeilenStart;
    d.m_Ende2 = p.m_ZeilenEnde;
    d.m_Pos1 = p.m_PosStart;
    d.m_Pos2 = p.m_PosEnde;
    d.m_ZeilenNr = p.m_ZeilenNr;
    d.m_KnotenIndex = p.m_KnotenIndex;
    d.m_Abstand = p.m_Abstand;
    d.m_pBlock = p.m_pBlock;
    // Only the two node marks are carried over; kBruch belongs to the travel points and is masked
    // out.
    d.m_Flags =
        int16_t(p.m_Marken & (CMittelWegPunkt::kErsterKnoten | CMittelWegPunkt::kLetzterKnoten));
    return d;
}

bool HatKontur(const CCurveElement* kurve) {
    return kurve != nullptr && kurve->m_pFirstRail != nullptr;
}

bool IsEndPunkt(const CMittelWegPunkt& p) {
    return (p.m_Marken & (CMittelWegPunkt::kErsterKnoten | CMittelWegPunkt::kLetzterKnoten)) != 0;
}

// The windows of both records, clipped at a marked corner of either block.
CKonturFenster Fenster(const CMittelWegPunkt& A, const CMittelWegPunkt& B,
                       const CCurveElement* kurve) {
    CKonturFenster f = GetKonturFenster(AlsDurchgangPunkt(A), AlsDurchgangPunkt(B), kurve);
    for (const CSubBlockOutl* block : {A.m_pBlock, B.m_pBlock}) {
        if (block == nullptr || !block->IsMarkiert()) {
            continue;
        }
        bool ohne1 = false;
        bool ohne2 = false;
        BegrenzeRandFensterAnSpitze(block, f.m_Start1, f.m_Ende1, f.m_Start2, f.m_Ende2, ohne1,
                                    ohne2);
        // A side dropped for one block stays dropped, whatever the other block says; ohne1 and
        // ohne2 start afresh for each block.
        f.m_bOhne1 = f.m_bOhne1 || ohne1;
        f.m_bOhne2 = f.m_bOhne2 || ohne2;
    }
    return f;
}

// The chord from a to b crosses the row of r away from its middle.
bool IsAussermittig(const CFloatVect& a, const CFloatVect& b, const CMittelWegPunkt& r) {
    const CFloatLine sehne(a, b);
    if (!sehne.IntersectsSegment(r.m_ZeilenStart, r.m_ZeilenEnde)) {
        return false;
    }
    bool gefunden = false;
    const CFloatVect X = sehne.IntersectLines(r.m_ZeilenStart, r.m_ZeilenEnde, &gefunden);
    if (!gefunden) {
        return false;
    }
    // On a row of length 10 a crossing at 4.5 gives 5.5 / 4.5 = 1.22 and is off-centre, one at 4.6
    // gives 1.17 and still passes.
    const double d1 = Abstand(X, r.m_ZeilenStart);
    const double d2 = Abstand(X, r.m_ZeilenEnde);
    const double klein = std::min(d1, d2);
    const double gross = std::max(d1, d2);
    // A crossing exactly at a row end would divide by zero; it counts as off-centre unless the row
    // itself has no length.
    if (klein <= 0.0) {
        return gross > 0.0;
    }
    return gross / klein > kAussermittigVerhaeltnis;
}

bool IsChordAussermittig(const CHolRunAbschnitt& e, int32_t F, int32_t i) {
    for (int32_t j = F + 1; j < i; ++j) {
        const CMittelWegPunkt& r = e.m_Punkte.GetAt(j);
        // Rows of blocks whose course is joined to a neighbour are left out, so an uneven crossing
        // there does not shorten the stitch.
        if (r.m_pBlock != nullptr && r.m_pBlock->m_MittelVerlauf.m_bVerbunden != 0) {
            continue;
        }
        if (IsAussermittig(P(e, F), P(e, i), r)) {
            return true;
        }
    }
    return false;
}

// The length of the last stitch: between the list's last two entries, or
// T's last two travel points when the list has one entry; -1 without.
double LetzteStichLaenge(const CHolRunAbschnitt& e, const CHolRunIndexListe& liste) {
    if (liste.size() >= 2) {
        return Abstand(P(e, liste[liste.size() - 1]), P(e, liste[liste.size() - 2]));
    }
    // With one entry the list holds just the start of the stretch, so the stitch leading up to it
    // has to be read from the points already placed in T.
    const CHolRunPunktArray& T = e.m_HolRunPunkte;
    if (T.GetSize() >= 2) {
        return Abstand(T.GetAt(T.GetSize() - 1).m_Punkt, T.GetAt(T.GetSize() - 2).m_Punkt);
    }
    return -1.0;
}

// The index strictly between von and bis whose split of the path length is
// best (smallest measure), with the stitch von-i inside the area (and i-bis
// too when beide); -1 when there is none.
template <typename Mass>
int32_t SucheTeilung(const CHolRunAbschnitt& e, int32_t von, int32_t bis, bool beide, Mass mass) {
    int32_t best = -1;
    double bestWert = kKeinMass;
    const CMittelWegPunkt& A = e.m_Punkte.GetAt(von);
    const CMittelWegPunkt& B = e.m_Punkte.GetAt(bis);
    for (int32_t i = von + 1; i < bis; ++i) {
        const double l1 = e.GetLaenge(von, i);
        const double l2 = e.GetLaenge(i, bis);
        // Coinciding points give a part of length zero; skipping them here lets the measures
        // divide by l1 and l2 without a check of their own.
        if (l1 <= 0.0 || l2 <= 0.0) {
            continue;
        }
        const CMittelWegPunkt& X = e.m_Punkte.GetAt(i);
        if (VerlaesstStreckeFlaeche(A, X, e.m_pKurve) ||
            (beide && VerlaesstStreckeFlaeche(X, B, e.m_pKurve))) {
            continue;
        }
        const double w = mass(l1, l2);
        // The strict comparison keeps the earliest index when several divide equally well.
        if (w < bestWert) {
            bestWert = w;
            best = i;
        }
    }
    return best;
}

double GroessenVerhaeltnis(double l1, double l2) {
    // Is 1 for equal parts and grows with the imbalance: 6 and 4 give 1.5. Both lengths must be
    // above zero, which SucheTeilung ensures.
    return std::max(l1, l2) / std::min(l1, l2);
}

// Half the difference of the largest distances of the points strictly
// between a and c on the negative and on the positive side of the chord.
double BauchKorrektur(const CHolRunAbschnitt& e, int32_t a, int32_t c) {
    const CFloatVect richtung = P(e, c) - P(e, a);
    const double laenge = richtung.GetLength();
    if (laenge <= 0.0) {
        return 0.0;
    }
    double positiv = 0.0;
    double negativ = 0.0;
    for (int32_t j = a + 1; j < c; ++j) {
        // The cross product over the chord length is the signed distance from the chord; its sign
        // tells the side.
        const double seite = richtung.Cross(P(e, j) - P(e, a)) / laenge;
        if (seite > 0.0) {
            positiv = std::max(positiv, seite);
        } else {
            negativ = std::max(negativ, -seite);
        }
    }
    // The sign carries the side on which the course bulges more. Points up to 3 away on the
    // positive side and 1 on the negative give (1 - 3) / 2 = -1; KorrigiereMittelPunkt turns the
    // sign into a row end.
    return (negativ - positiv) * 0.5;
}

double WinkelGrad(const CFloatVect& a, const CFloatVect& b) {
    const double la = a.GetLength();
    const double lb = b.GetLength();
    if (la <= 0.0 || lb <= 0.0) {
        return 0.0;
    }
    // Rounding can push the quotient slightly past 1 or -1, for which acos returns no number.
    const double c = std::clamp(a.Dot(b) / (la * lb), -1.0, 1.0);
    return std::acos(c) * kGradProBogen;
}

double RandAbstand(const CMittelWegPunkt& r, const CFloatVect& punkt, const CCurveElement* kurve) {
    return GetMittelRandAbstand(punkt, r.m_PosStart, r.m_PosEnde, kurve, r.m_pBlock);
}

}  // namespace

// ---- Break points ----

void BerechneHolRunAbweichungen(const CHolRunAbschnitt& e, double runMax,
                                std::vector<double>& dev) {
    const int32_t n = int32_t(e.m_Punkte.GetSize());
    // Every point starts as unmeasured, so the early returns and skipped points below leave values
    // under kBruchSchwelle, which cannot start a break.
    dev.assign(size_t(std::max(n, 0)), kUnberechnet);
    if (n < 2) {
        return;
    }
    const int32_t u = n - 1;
    const double a = e.GetLaenge(0, u) / double(u);
    // Coinciding points have no spacing to scale the window by: no measure.
    if (!(a > 0.0)) {
        return;
    }
    // The window reaches about half of runMax to each side, counted in points of mean spacing a:
    // runMax 40 and a = 4 give 5 + 1 = 6 points. The added one keeps it from shrinking to nothing
    // when the spacing is wide.
    const int32_t w = int32_t(runMax * 0.5 / a) + 1;
    for (int32_t i = 0; i <= u; ++i) {
        // Near the ends the window is cut off rather than shifted. For the first and last point
        // the point itself is an end of the chord, so its deviation is 0.
        const int32_t lo = std::max(i - w, 0);
        const int32_t hi = std::min(i + w, u);
        const double sehne = Abstand(P(e, lo), P(e, hi));
        // Where the course returns to the same place the chord has no length to divide by, and the
        // point stays unmeasured.
        if (sehne <= 0.0) {
            continue;
        }
        dev[size_t(i)] = CFloatLine(P(e, lo), P(e, hi)).GetDistanceToLine(P(e, i)) / sehne;
    }
}

// Picks the peaks of dev as break points. From the first value at the threshold it climbs to the
// highest one, k, and accepts it once a point lies more than S away from k with no higher value in
// between. The values around an accepted peak are then erased so that the same bend is not marked
// twice. dev is used up by this and must have one value per point, otherwise nothing is marked.
void MarkiereHolRunBruchPunkte(CHolRunAbschnitt& e, std::vector<double>& dev, double S) {
    const int32_t n = int32_t(e.m_Punkte.GetSize());
    if (n < 3 || int32_t(dev.size()) != n) {
        return;
    }
    const int32_t u = n - 1;
    // Erases a value and keeps the lowest erased one in b, which sets the limit for the points
    // farther out.
    const auto unterdruecke = [&](int32_t j, double& b) {
        b = std::min(b, dev[size_t(j)]);
        dev[size_t(j)] = kUnberechnet;
    };
    for (int32_t i = 1; i < u; ++i) {
        if (dev[size_t(i)] < kBruchSchwelle) {
            continue;
        }
        int32_t k = i;
        bool bruch = false;
        while (i < u) {
            ++i;
            if (dev[size_t(i)] > dev[size_t(k)]) {
                k = i;
            } else if (Abstand(P(e, i), P(e, k)) > S) {
                bruch = true;
                break;
            }
        }
        // The course ended before any point got farther than S from the peak: a bend this close to
        // the end gets no mark, and nothing is left to scan.
        if (!bruch) {
            return;
        }
        e.m_Punkte.ElementAt(k).m_Marken |= CMittelWegPunkt::kBruch;
        const double dk = dev[size_t(k)];
        double b0 = kKeinMass;
        int32_t j = k - 1;
        for (; j >= 0 && Abstand(P(e, j), P(e, k)) <= S; --j) {
            if (dev[size_t(j)] != kUnberechnet) {
                unterdruecke(j, b0);
            }
        }
        for (; j >= 0; --j) {
            // Beyond S a value is erased only if it is no higher than the peak and at most twice
            // the lowest one erased so far on this side.
            const double v = dev[size_t(j)];
            if (v != kUnberechnet && v <= dk && v <= 2.0 * b0) {
                unterdruecke(j, b0);
            }
        }
        double b1 = kKeinMass;
        int32_t f = k + 1;
        for (; f <= i; ++f) {
            if (dev[size_t(f)] != kUnberechnet) {
                unterdruecke(f, b1);
            }
        }
        for (; f <= u; ++f) {
            // Same rule behind the peak. With dk = 0.6 and b1 = 0.2 a value of 0.4 is erased while
            // 0.45 stays and can become the next break. b1 falls as lower values are erased, which
            // tightens the limit further out.
            const double v = dev[size_t(f)];
            if (v != kUnberechnet && v <= dk && v <= 2.0 * b1) {
                unterdruecke(f, b1);
            }
        }
        dev[size_t(k)] = kUnberechnet;
    }
}

// ---- Spacing ----

void SucheNaechstenHolRunPunkt(const CHolRunAbschnitt& e, int32_t F, int32_t b, double q1,
                               double q2, double runMax, double s, double m, int32_t& G,
                               uint8_t& aussermittig) {
    G = F;
    aussermittig = 0;
    // A stitch should not be more than twice as long as its neighbours: with runMax 40 and a
    // previous stitch of 12 the limit is 24. A negative q1 or q2 means there is no such stitch.
    double grenze = runMax;
    if (q1 >= 0.0) {
        grenze = std::min(grenze, 2.0 * q1);
    }
    if (q2 >= 0.0) {
        grenze = std::min(grenze, 2.0 * q2);
    }
    double letzte = 0.0;
    for (int32_t i = F + 1; i <= b; ++i) {
        const double d = Abstand(P(e, i), P(e, F));
        // The limit stops the search only when the point before it already gives a stitch of m, so
        // a wide gap in the course is bridged rather than stitched too short. A falling distance
        // means the course turns back towards F, and it ends the search once s is reached.
        if ((d > grenze && letzte >= m) || (d < letzte && letzte >= s)) {
            break;
        }
        const bool aus = IsChordAussermittig(e, F, i);
        if (aus) {
            // The previous point was already far enough, so the off-centre chord is avoided
            // altogether. Otherwise the point is taken, flagged for the caller's re-check, and the
            // search stops as soon as s is reached.
            if (letzte >= s) {
                break;
            }
            aussermittig = 1;
        }
        G = i;
        if (aus && d >= s) {
            break;
        }
        letzte = d;
    }
    // The chord must follow the course: go back to the point farthest from
    // it while that lies too far off.
    while (G != F) {
        const CFloatLine sehne(P(e, F), P(e, G));
        const double grenzAbstand = kAbweichungsAnteil * sehne.GetLength();
        int32_t weit = -1;
        double weitAbstand = -1.0;
        for (int32_t j = F + 1; j < G; ++j) {
            // Points closer to F than s are no candidates, so going back does not produce a stitch
            // below s.
            if (Abstand(P(e, j), P(e, F)) < s) {
                continue;
            }
            const double d = sehne.GetDistanceToSegment(P(e, j));
            if (d > weitAbstand) {
                weitAbstand = d;
                weit = j;
            }
        }
        if (weit < 0 || weitAbstand <= grenzAbstand) {
            break;
        }
        // The new G lies strictly before the old one, so the loop ends; the shorter chord is
        // measured again.
        G = weit;
    }
    // Inside the area and off the contour.
    while (G != F) {
        const bool verlaesst =
            VerlaesstStreckeFlaeche(e.m_Punkte.GetAt(F), e.m_Punkte.GetAt(G), e.m_pKurve);
        const bool nahe = IsStreckeZuNahAmRand(e, F, G);
        if (!verlaesst && !nahe) {
            return;
        }
        // Go back to the point with the least clearance: a stitch that ends in the narrow place no
        // longer has to cut past it. Points under s from F and points without a measured clearance
        // are passed over.
        int32_t eng = -1;
        double engAbstand = kKeinMass;
        for (int32_t j = F + 1; j < G; ++j) {
            const CMittelWegPunkt& r = e.m_Punkte.GetAt(j);
            if (Abstand(r.m_Punkt, P(e, F)) < s || r.m_Abstand == kUnberechnet) {
                continue;
            }
            if (eng < 0 || r.m_Abstand < engAbstand) {
                engAbstand = r.m_Abstand;
                eng = j;
            }
        }
        if (eng >= 0) {
            G = eng;
            continue;
        }
        // Without a candidate a stitch that is merely near the contour is accepted. One that
        // leaves the area gets another try with s halved, but not below m: with s = 8 and m = 2
        // the tries run at 8, 4 and 2, then the stitch is accepted as it is.
        if (!verlaesst || m + 1.0 >= s) {
            return;
        }
        s = std::max(s * 0.5, m);
    }
}

void PruefeKurzenHolRunStich(CHolRunAbschnitt& e, CHolRunIndexListe& liste, int32_t& F, int32_t& G,
                             int32_t b, double d, double& q1, double& q2, uint8_t q2Gesetzt,
                             double s, uint8_t& wiederholen) {
    wiederholen = 0;
    const bool kurz = q1 >= 0.0 && q1 * 0.5 > d && (G < b || liste.size() == 1);
    // A step is short when the stitch before it is more than twice as long. At the end b of the
    // stretch this is tolerated, unless the stretch has no other point yet.
    if (!kurz || q2 != -1.0 || q2Gesetzt != 0) {
        q2 = -1.0;
        return;
    }
    if (liste.size() >= 2) {
        // The last point is taken back and the length of the short step is handed over in q2, so
        // that the caller's new search from the earlier point is limited to twice that length. F,
        // G and q1 are set back to match the shortened list.
        q2 = d;
        liste.pop_back();
        F = liste.back();
        G = F;
        q1 = LetzteStichLaenge(e, liste);
        wiederholen = 1;
        return;
    }
    // The short step follows the previous stretch: split that stretch's last
    // stitch where the path length divides best.
    CHolRunPunktArray& T = e.m_HolRunPunkte;
    const INT_PTR nT = T.GetSize();
    if (nT < 2) {
        return;
    }
    const double letzter = Abstand(T.GetAt(nT - 1).m_Punkt, T.GetAt(nT - 2).m_Punkt);
    const double davor = nT >= 3 ? Abstand(T.GetAt(nT - 2).m_Punkt, T.GetAt(nT - 3).m_Punkt) : -1.0;
    // The stitch must be long enough to yield two of length s, and it is left alone when the one
    // before it is longer still.
    if (2.0 * s >= letzter || (davor >= 0.0 && davor > letzter)) {
        return;
    }
    // Both ends of the stitch must map to increasing indices of this element's course. A negative
    // source index at the front end is read as the start of the course.
    const int32_t w = std::max(T.GetAt(nT - 2).m_QuellIndex, 0);
    const int32_t B = T.GetAt(nT - 1).m_QuellIndex;
    if (B <= w || B >= e.m_Punkte.GetSize()) {
        return;
    }
    const int32_t i = SucheTeilung(e, w, B, true, GroessenVerhaeltnis);
    // The split was chosen by path length, but the stitches run straight, so both straight parts
    // are checked against s as well.
    if (i < 0 || Abstand(P(e, w), P(e, i)) < s || Abstand(P(e, i), P(e, B)) < s) {
        return;
    }
    // Inserted before the last point, which keeps the source indices in T ascending and the end of
    // the previous stretch in place.
    T.InsertAt(nT - 1, CHolRunPunkt(e.m_Punkte.GetAt(i), i));
}

// Evens out the last two stitches of a stretch by moving or removing the next to last index. The
// first and last entries stay untouched, since the neighbouring stretches join there.
void GleicheLetzteHolRunSticheAus(const CHolRunAbschnitt& e, CHolRunIndexListe& liste,
                                  double runMax, double S, double m) {
    const size_t n = liste.size();
    if (n < 3) {
        return;
    }
    const int32_t e3 = liste[n - 3];
    const int32_t e2 = liste[n - 2];
    const int32_t e1 = liste[n - 1];
    const double d1 = Abstand(P(e, e2), P(e, e1));
    const double d2 = Abstand(P(e, e3), P(e, e2));
    const double d3 = Abstand(P(e, e3), P(e, e1));
    const double summe = d1 + d2;
    // The stretch before the middle index about twice the one after it.
    const auto zweiZuEins = [](double l1, double l2) { return std::fabs(2.0 - l1 / l2); };
    int32_t neu = -1;
    if (d1 >= S) {
        // The last stitch is long enough and at least half the one before, so nothing changes.
        // With S = 10, d2 = 30 and d1 = 12 it is not, and along a path of 42 the split is sought
        // near 28 and 14.
        if (d1 >= 0.5 * d2) {
            return;
        }
        neu = SucheTeilung(e, e3, e1, false, zweiZuEins);
        // The index may be e2 itself.
        if (neu < 0 || neu > e2) {
            // An index behind e2 would make the last stitch shorter still.
            return;
        }
        liste[n - 2] = neu;
        return;
    }
    const CMittelWegPunkt& A = e.m_Punkte.GetAt(e3);
    const CMittelWegPunkt& C = e.m_Punkte.GetAt(e1);
    // The middle point goes when the last stitch is tiny or both together are under 2 * S, and the
    // joined stitch stays within 1.2 * runMax or both together are under 2 * m. With S = 10,
    // runMax = 20, d2 = 20 and d1 = 3 both hold: 4 > 3 and 24 > 23. The joined stitch must also
    // stay inside the area, and from 2 * S upwards keep off the contour.
    if ((0.2 * d2 > d1 || 2.0 * S > summe) && (1.2 * runMax > d3 || 2.0 * m > summe) &&
        !VerlaesstStreckeFlaeche(A, C, e.m_pKurve) &&
        (2.0 * S >= summe || !IsStreckeZuNahAmRand(e, e3, e1))) {
        liste.erase(liste.end() - 2);
        return;
    }
    // The point has to stay, so it moves to where the path divides most evenly, again not beyond
    // e2.
    neu = SucheTeilung(e, e3, e1, false, GroessenVerhaeltnis);
    if (neu >= 0 && neu <= e2) {
        liste[n - 2] = neu;
    }
}

// ---- Area tests ----

bool VerlaesstStreckeFlaeche(const CMittelWegPunkt& A, const CMittelWegPunkt& B,
                             const CCurveElement* kurve) {
    if (!HatKontur(kurve)) {
        return false;
    }
    const CSpline& kontur = *kurve->m_pFirstRail;
    CXSplineLineArray schnitte;
    if (kontur.IntersectLine(CFloatLine(A.m_Punkt, B.m_Punkt), kStreckenSchnitt, schnitte, 0, -1) <
            0 ||
        schnitte.GetSize() == 0) {
        return false;
    }
    // With fewer than two nodes there are no windows to narrow the test, so any hit on the contour
    // counts.
    if (kurve->m_Nodes.GetSize() < 2) {
        return true;
    }
    const CKonturFenster f = Fenster(A, B, kurve);
    for (INT_PTR i = 0; i < schnitte.GetSize(); ++i) {
        const CXSplineLine s = schnitte.GetAt(i);
        // Hits are compared as lengths along the contour. Those outside both windows belong to
        // parts of the contour away from these rows and are ignored.
        const double l = kontur.GetLengthAt(s.t, s.segment);
        if ((!f.m_bOhne1 && kontur.IsLengthBetween(l, f.m_Start1, f.m_Ende1)) ||
            (!f.m_bOhne2 && kontur.IsLengthBetween(l, f.m_Start2, f.m_Ende2))) {
            return true;
        }
    }
    return false;
}

double GetStreckeRandAbstand(const CMittelWegPunkt& A, const CMittelWegPunkt& B,
                             const CCurveElement* kurve) {
    if (!HatKontur(kurve)) {
        return kKeinMass;
    }
    // Distance 0 makes IsStreckeZuNahAmRand report such a stitch as too near as soon as the
    // smallest clearance of its points is above 0.
    if (kurve->m_Nodes.GetSize() < 2) {
        return 0.0;
    }
    const CSpline& kontur = *kurve->m_pFirstRail;
    const CKonturFenster f = Fenster(A, B, kurve);
    double r = kKeinMass;
    const auto seite = [&](bool ohne, double von, double bis) {
        if (ohne) {
            return;
        }
        const double d = kontur.GetMinDistanceFromLineBetweenLengths(A.m_Punkt, B.m_Punkt, von, bis,
                                                                     nullptr, true);
        // -1 means no distance was found in this window; taken as a number it would win every
        // minimum.
        if (d != -1.0) {
            r = std::min(r, d);
        }
    };
    seite(f.m_bOhne1, f.m_Start1, f.m_Ende1);
    seite(f.m_bOhne2, f.m_Start2, f.m_Ende2);
    return r;
}

// Compares the straight stitch with the course it replaces: its distance from the contour must
// reach 0.8 of the smallest measured clearance of points i to j, both included. Clearances of 5, 4
// and 6 require 3.2, so a stitch passing at 3 is too near. Indices out of range give false.
bool IsStreckeZuNahAmRand(const CHolRunAbschnitt& e, int32_t i, int32_t j) {
    const int32_t n = int32_t(e.m_Punkte.GetSize());
    if (i < 0 || j < 0 || i >= n || j >= n) {
        return false;
    }
    double kleinster = kKeinMass;
    for (int32_t k = std::min(i, j); k <= std::max(i, j); ++k) {
        const double a = e.m_Punkte.GetAt(k).m_Abstand;
        if (a != kUnberechnet) {
            kleinster = std::min(kleinster, a);
        }
    }
    return kNaheAnteil * kleinster >
           GetStreckeRandAbstand(e.m_Punkte.GetAt(i), e.m_Punkte.GetAt(j), e.m_pKurve);
}

// ---- Corrections ----

CFloatVect KorrigiereMittelPunkt(const CHolRunAbschnitt& e, int32_t a, int32_t b,
                                 const double* vorherKorrektur, int32_t c, double* korrektur) {
    const int32_t u = int32_t(e.m_Punkte.GetUpperBound());
    if (a < 0 || a > u) {
        return CFloatVect();
    }
    const CMittelWegPunkt& r = e.m_Punkte.GetAt(a);
    // The correction of the outgoing chord is passed out even if the point itself stays. It is the
    // incoming correction of the next point, which then need not compute it again.
    const double k2 = (c >= 0 && c <= u && a < c) ? BauchKorrektur(e, a, c) : 0.0;
    if (korrektur != nullptr) {
        *korrektur = k2;
    }
    // The marked first and last nodes keep their place; the correction has been handed out above
    // all the same.
    if (IsEndPunkt(r)) {
        return r.m_Punkt;
    }
    double k1 = 0.0;
    if (vorherKorrektur != nullptr) {
        k1 = *vorherKorrektur;
    } else if (b >= 0 && b < a) {
        k1 = BauchKorrektur(e, b, a);
    }
    double k = 0.0;
    if (a == 0) {
        k = k2;
    } else if (a == u) {
        k = k1;
    } else if ((k1 < 0.0 && k2 > 0.0) || (k1 > 0.0 && k2 < 0.0)) {
        // Bulges on opposite sides partly cancel: k1 = 2 and k2 = -0.5 give 1.5. On the same side
        // the larger one alone counts, so 2 and 0.5 give 2 and the move is not exaggerated.
        k = k1 + k2;
    } else {
        k = std::fabs(k2) > std::fabs(k1) ? k2 : k1;
    }
    if (std::fabs(k) <= kKleinsteKorrektur) {
        return r.m_Punkt;
    }
    // m_Richtung decides which row end a positive correction points to; a negative one takes the
    // other end.
    CFloatVect ziel = e.m_HolRunPunkte.m_Richtung < 0 ? r.m_ZeilenStart : r.m_ZeilenEnde;
    if (k < 0.0) {
        ziel = e.m_HolRunPunkte.m_Richtung < 0 ? r.m_ZeilenEnde : r.m_ZeilenStart;
    }
    const CFloatVect v = ziel - r.m_Punkt;
    const double laenge = v.GetLength();
    if (laenge <= 0.0) {
        return r.m_Punkt;
    }
    // The move covers at most half of what is left of the row: a correction of 3 with 4 left moves
    // the point by 2.
    const double weg = std::min(std::fabs(k), laenge * 0.5);
    return r.m_Punkt + v * (weg / laenge);
}

// Moves the travel points along their rows towards the bulge. Every correction is worked out from
// the source indices on the unmoved course, so a point already moved does not affect the next one.
// Fewer than two points have no chord and stay as they are.
void KorrigiereHolRunPunkte(CHolRunAbschnitt& e, double m, const CHolRunAbschnitt* vorher,
                            const CFloatVect* start, const CHolRunAbschnitt* nachher,
                            const CFloatVect* ende) {
    CHolRunPunktArray& T = e.m_HolRunPunkte;
    const INT_PTR n = T.GetSize();
    if (n < 2) {
        return;
    }
    // The reference a corrected end point must stay away from; false when
    // there is none.
    const auto referenz = [](const CHolRunAbschnitt* nachbar, const CFloatVect* punkt, bool erster,
                             CFloatVect& ref) {
        if (nachbar != nullptr) {
            // A neighbour takes precedence over the given point: if it has no points there is no
            // reference, even when punkt is set.
            if (nachbar->m_Punkte.GetSize() == 0) {
                return false;
            }
            ref = erster ? nachbar->m_Punkte.GetAt(nachbar->m_Punkte.GetUpperBound()).m_Punkt
                         : nachbar->m_Punkte.GetAt(0).m_Punkt;
            return true;
        }
        if (punkt == nullptr) {
            return false;
        }
        ref = *punkt;
        return true;
    };
    double korrektur = 0.0;
    bool hatKorrektur = false;
    for (INT_PTR k = 0; k < n; ++k) {
        CHolRunPunkt& q = T.ElementAt(k);
        const int32_t x = q.m_QuellIndex;
        if (x < 0 || x >= e.m_Punkte.GetSize()) {
            // Without a source index there is no correction to pass on, so the next point must
            // compute its incoming one itself.
            hatKorrektur = false;
            continue;
        }
        const int32_t vorherIndex = k > 0 ? T.GetAt(k - 1).m_QuellIndex : -1;
        const int32_t nachherIndex = k + 1 < n ? T.GetAt(k + 1).m_QuellIndex : -1;
        double aus = 0.0;
        CFloatVect p = KorrigiereMittelPunkt(e, x, vorherIndex, hatKorrektur ? &korrektur : nullptr,
                                             nachherIndex, &aus);
        korrektur = aus;
        hatKorrektur = true;
        const bool erster = k == 0;
        const bool letzter = k == n - 1;
        if (erster || letzter) {
            CFloatVect ref;
            const bool mitRef =
                erster ? referenz(vorher, start, true, ref) : referenz(nachher, ende, false, ref);
            // An end point without a reference stays put. With one, the move is undone if it ends
            // under m and nearer than before: for m = 3 a move from 5 to 2 is undone, one from 1
            // to 2 is kept.
            if (!mitRef || (Abstand(p, ref) < m && Abstand(q.m_Punkt, ref) > Abstand(p, ref))) {
                p = q.m_Punkt;
            }
        }
        if (Abstand(p, q.m_Punkt) > kKleinsteKorrektur) {
            q.m_Abstand = RandAbstand(q, p, e.m_pKurve);
        }
        q.m_Punkt = p;
    }
}

bool IsVerschiebungAusserhalb(const CCurveElement* kurve, const CHolRunPunkt& punkt,
                              const CFloatVect& Y) {
    // A move well within the measured clearance cannot reach the contour and saves the
    // intersection: with a clearance of 10 this holds up to 8. An unmeasured clearance of -1 makes
    // the limit negative, so the contour is always asked.
    if (Abstand(Y, punkt.m_Punkt) <= 0.9 * punkt.m_Abstand - 1.0) {
        return false;
    }
    if (!HatKontur(kurve)) {
        return false;
    }
    CXSplineLineArray schnitte;
    return kurve->m_pFirstRail->IntersectLine(CFloatLine(punkt.m_Punkt, Y), kStreckenSchnitt,
                                              schnitte, 0, -1) > 0 &&
           schnitte.GetSize() > 0;
}

// Moves X, the already corrected place of point s, backwards along the outgoing stitch from s to
// n, as far as the clearance allows. If an index is invalid, the point is an end or its clearance
// is unknown, X comes back unchanged with abstand unmeasured and anteil 1.
CFloatVect VerschiebeKnickPunkt(const CHolRunAbschnitt& e, int32_t s, int32_t p, int32_t n,
                                const CFloatVect& X, double* abstand, double* anteil) {
    if (abstand != nullptr) {
        *abstand = kUnberechnet;
    }
    if (anteil != nullptr) {
        *anteil = 1.0;
    }
    const int32_t u = int32_t(e.m_Punkte.GetUpperBound());
    if (s < 0 || p < 0 || n < 0 || s > u || p > u || n > u) {
        return X;
    }
    const CMittelWegPunkt& r = e.m_Punkte.GetAt(s);
    if (r.m_EndMarke != 0 || r.m_Abstand == kUnberechnet) {
        return X;
    }
    // The angle is the change of direction at s: 0 means straight on, 180 a full turn back.
    const double winkel = WinkelGrad(P(e, n) - P(e, s), P(e, s) - P(e, p));
    const double sinus = std::sin(winkel / kGradProBogen);
    double noetig = kKnickAnteilGerade * r.m_Abstand;
    if (winkel < 90.0) {
        noetig = (kKnickAnteilSpitz - kKnickAnteilSinus * sinus) * r.m_Abstand;
    }
    noetig = std::max(noetig, kKnickMindestAbstand);
    // X itself is already nearer to the contour than required, so no move is tried.
    const double c0 = RandAbstand(r, X, e.m_pKurve);
    if (c0 < noetig) {
        return X;
    }
    // The move is at most 4 and at most half the outgoing stitch, and in turns under 90 degrees it
    // shrinks with the sine, down to none on a straight course. At 30 degrees and a stitch of 6 it
    // is 3 * 0.5 = 1.5.
    double h = std::min(kKnickSchritt, 0.5 * Abstand(P(e, n), P(e, s)));
    if (winkel < 90.0) {
        h *= sinus;
    }
    const CFloatVect zurueck = P(e, s) - P(e, n);
    const double zl = zurueck.GetLength();
    if (zl <= 0.0) {
        return X;
    }
    CFloatVect v = zurueck * (h / zl);
    const CFloatVect Y = X + v;
    CFloatVect ergebnis = X;
    double ergebnisAbstand = kUnberechnet;
    // So small a move is made without testing, and the clearance measured at X is taken for the
    // new place.
    if (h <= kKleinsteKorrektur) {
        ergebnis = Y;
        ergebnisAbstand = c0;
    } else {
        // The contour test runs from the point's place on the course, not from X, and so covers
        // both corrections together.
        const CHolRunPunkt alsPunkt(r, s);
        const auto gut = [&](const CFloatVect& Z, double& cz) {
            cz = RandAbstand(r, Z, e.m_pKurve);
            return cz >= noetig && !IsVerschiebungAusserhalb(e.m_pKurve, alsPunkt, Z);
        };
        double cY = 0.0;
        if (gut(Y, cY)) {
            ergebnis = Y;
            ergebnisAbstand = cY;
        } else {
            CFloatVect kandidat = Y;
            bool kandidatGut = false;
            // Bisection between X and Y: half a step back after a bad place, half a step on after
            // a good one. For a move of 4 it tries 2, then 3 if that was good or 1 if not. Later
            // good places lie farther out, so the last one found is the longest move. If none is
            // good, the result stays X.
            for (int i = 0; i < kHalbierungen; ++i) {
                v = v * 0.5;
                kandidat = kandidatGut ? kandidat + v : kandidat - v;
                double ck = 0.0;
                kandidatGut = gut(kandidat, ck);
                if (kandidatGut) {
                    ergebnis = kandidat;
                    ergebnisAbstand = ck;
                }
            }
        }
    }
    if (abstand != nullptr) {
        *abstand = ergebnisAbstand;
    }
    if (anteil != nullptr) {
        *anteil = h > 0.0 ? Abstand(ergebnis, X) / h : 1.0;
    }
    return ergebnis;
}

// Applies both corrections to a single index before the travel points exist, which lets the
// re-check in TeileAbschnittStrecke see where a point will end up. With p = -1 the bend correction
// drops out and the result is the bulge correction alone.
CFloatVect GetKorrigiertenPunkt(const CHolRunAbschnitt& e, int32_t a, int32_t p, int32_t n,
                                double* abstand) {
    const CFloatVect k = KorrigiereMittelPunkt(e, a, p, nullptr, n, nullptr);
    return VerschiebeKnickPunkt(e, a, p, n, k, abstand, nullptr);
}

void KorrigiereHolRunKnicke(CHolRunAbschnitt& e) {
    CHolRunPunktArray& T = e.m_HolRunPunkte;
    const INT_PTR n = T.GetSize();
    // The first and last points are left out because the bend needs a neighbour on both sides. The
    // neighbours enter by source index, so their own moves do not change the angle.
    for (INT_PTR j = 1; j + 1 < n; ++j) {
        CHolRunPunkt& q = T.ElementAt(j);
        double abstand = kUnberechnet;
        q.m_Punkt = VerschiebeKnickPunkt(e, q.m_QuellIndex, T.GetAt(j - 1).m_QuellIndex,
                                         T.GetAt(j + 1).m_QuellIndex, q.m_Punkt, &abstand, nullptr);
        // An unmeasured result means the point was not moved, and its old clearance remains valid.
        if (abstand != kUnberechnet) {
            q.m_Abstand = abstand;
        }
    }
}

// ---- Entry points ----

void CCxOutlineParameter::BerechneAbschnittPunkte(CHolRunAbschnitt* e, uint8_t bKnicke,
                                                  const CHolRunAbschnitt* vorher,
                                                  const CFloatVect* start,
                                                  const CHolRunAbschnitt* nachher,
                                                  const CFloatVect* ende) {
    if (e == nullptr) {
        return;
    }
    CHolRunPunktArray& T = e->m_HolRunPunkte;
    // Emptied before the checks, so an element without a curve or course ends up with no travel
    // points instead of the old ones.
    T.RemoveAll();
    const INT_PTR n = e->m_Punkte.GetSize();
    if (e->m_pKurve == nullptr || n == 0) {
        return;
    }
    const int32_t u = int32_t(n - 1);
    std::vector<double> dev;
    BerechneHolRunAbweichungen(*e, double(m_RunMax), dev);
    MarkiereHolRunBruchPunkte(*e, dev, GetDurchgangSchritt());
    // The first point is entered here because TeileAbschnittStrecke adds only the points after the
    // start of its stretch. An element with a single course point keeps just this one.
    T.Add(CHolRunPunkt(e->m_Punkte.GetAt(0), 0));
    T.m_Richtung = e->m_Punkte.m_Richtung;
    int32_t a = 0;
    for (int32_t j = 1; j <= u; ++j) {
        if ((e->m_Punkte.GetAt(j).m_Marken & CMittelWegPunkt::kBruch) != 0 || j == u) {
            TeileAbschnittStrecke(e, a, j);
            a = j;
        }
    }
    // The uncorrected place and clearance are saved first, since both corrections below overwrite
    // them.
    for (INT_PTR i = 0; i < T.GetSize(); ++i) {
        CHolRunPunkt& q = T.ElementAt(i);
        q.m_Referenz = q.m_Punkt;
        q.m_ReferenzAbstand = q.m_Abstand;
    }
    KorrigiereHolRunPunkte(*e, double(GetMinStichlaenge()), vorher, start, nachher, ende);
    // Runs after the bulge correction because it starts from the places that one has set.
    if (bKnicke != 0) {
        KorrigiereHolRunKnicke(*e);
    }
}

// Chooses the travel points between two break points a and b and appends them to T. Each round
// re-checks the last inner point at its corrected place, searches the next point, and may take
// back a point if the new step is too short against the previous one. At the end the last two
// stitches are evened out.
void CCxOutlineParameter::TeileAbschnittStrecke(CHolRunAbschnitt* e, int32_t a, int32_t b) {
    if (e == nullptr || a < 0 || b <= a || b >= e->m_Punkte.GetSize()) {
        return;
    }
    const double R = double(m_RunMax);
    const double S = GetDurchgangSchritt();
    const double m = double(GetMinStichlaenge());
    CHolRunPunktArray& T = e->m_HolRunPunkte;
    CHolRunIndexListe liste;
    liste.reserve(size_t(b - a + 1));
    liste.push_back(a);
    // Per list entry: the step into it was off-centre, and its corrected
    // position when the re-check computed one.
    std::vector<uint8_t> aussermittig(1, 0);
    std::vector<CFloatVect> korrigiert(1);
    std::vector<uint8_t> hatKorrigiert(1, 0);
    // The four vectors run in parallel and must be shortened and extended together, or flags and
    // positions would belong to the wrong index.
    const auto kuerze = [&](size_t neu) {
        liste.resize(neu);
        aussermittig.resize(neu);
        korrigiert.resize(neu);
        hatKorrigiert.resize(neu);
    };
    const auto haengeAn = [&](int32_t index, uint8_t aus) {
        liste.push_back(index);
        aussermittig.push_back(aus);
        korrigiert.emplace_back();
        hatKorrigiert.push_back(0);
    };
    int32_t F = a;
    // The last stitch of the previous stretch limits the first one here, so stitch lengths do not
    // jump at a break point.
    double q1 = T.GetSize() >= 2
                    ? Abstand(T.GetAt(T.GetSize() - 1).m_Punkt, T.GetAt(T.GetSize() - 2).m_Punkt)
                    : -1.0;
    double q2 = -1.0;
    int32_t rueckgabe = -1;
    // Every round appends an index beyond F or stops; a take-back removes
    // one. The bound only guards against a cycle of take-backs.
    const int32_t maxRunden = 4 * (b - a) + 8;
    for (int32_t runde = 0; runde < maxRunden; ++runde) {
        double s = S;
        const size_t nl = liste.size();
        // The corrected place of an inner point depends on its successor, so it can be computed
        // only once the next index is in the list.
        if (nl >= 2) {
            const int32_t c = liste[nl - 2];
            const int32_t cMinus = nl >= 3 ? liste[nl - 3] : -1;
            const CFloatVect p = GetKorrigiertenPunkt(*e, c, cMinus, liste[nl - 1], nullptr);
            korrigiert[nl - 2] = p;
            hatKorrigiert[nl - 2] = 1;
            // Only an off-centre step is checked, since that is where the correction moves points
            // far. rueckgabe remembers the start of the step shortened last, so that this step
            // does not trigger another take-back at once.
            if (cMinus >= 0 && cMinus != rueckgabe && aussermittig[nl - 2] != 0 &&
                hatKorrigiert[nl - 3] != 0) {
                const double schritt = Abstand(P(*e, c), P(*e, cMinus));
                const double verschoben = Abstand(p, korrigiert[nl - 3]);
                if (verschoben > kRueckFaktor * schritt) {
                    // The least length shrinks by the same ratio the stitch grew: a step of 10
                    // that becomes 12 after correction gives s = S * 10 / 12. The point behind c
                    // is dropped and searched again with it.
                    s = S * schritt / verschoben;
                    kuerze(nl - 1);
                    F = c;
                    q1 = LetzteStichLaenge(*e, liste);
                    rueckgabe = cMinus;
                }
            }
        }
        const uint8_t q2Gesetzt = q2 >= 0.0 ? 1 : 0;
        int32_t G = F;
        uint8_t aus = 0;
        SucheNaechstenHolRunPunkt(*e, F, b, q1, q2, R, s, m, G, aus);
        if (G == F) {
            break;
        }
        double d = Abstand(P(*e, G), P(*e, F));
        uint8_t wiederholen = 0;
        PruefeKurzenHolRunStich(*e, liste, F, G, b, d, q1, q2, q2Gesetzt, s, wiederholen);
        if (wiederholen != 0) {
            // PruefeKurzenHolRunStich has removed an entry from liste alone; this brings the
            // parallel vectors back to the same length.
            kuerze(liste.size());
            int32_t G1 = F;
            uint8_t aus1 = 0;
            // The step taken back is searched again with q2 as an extra limit: after steps of 10
            // and 4 it aims at no more than 8, so the two come out closer in length. The step
            // behind it follows without q2.
            SucheNaechstenHolRunPunkt(*e, F, b, q1, q2, R, S, m, G1, aus1);
            if (G1 == F) {
                break;
            }
            haengeAn(G1, aus1);
            q1 = Abstand(P(*e, G1), P(*e, F));
            q2 = -1.0;
            F = G1;
            SucheNaechstenHolRunPunkt(*e, F, b, q1, q2, R, S, m, G, aus);
            if (G == F) {
                break;
            }
            d = Abstand(P(*e, G), P(*e, F));
        }
        haengeAn(G, aus);
        q1 = d;
        F = G;
    }
    // Must come after the loop: it changes liste alone, and the parallel vectors no longer match
    // it afterwards.
    GleicheLetzteHolRunSticheAus(*e, liste, R, S, m);
    // Entry 0 is the start index a and is skipped, so that the point shared by two stretches is
    // not entered twice.
    for (size_t i = 1; i < liste.size(); ++i) {
        T.Add(CHolRunPunkt(e->m_Punkte.GetAt(liste[i]), liste[i]));
    }
}
