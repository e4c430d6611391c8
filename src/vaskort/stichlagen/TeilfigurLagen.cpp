// Given layers of figures split at a sharp bend: every figure starts or ends
// its layers at the cut, so that the layers of neighbouring figures meet
// there, and keeps the given layers of the part of the contour it holds.

#include <cmath>
#include <memory>

#include "geometry/TypedArrays.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// The layer across the figure follows the other figure's layer when the two
// directions differ by more than this (as a sine) ...
constexpr double kQuerAnteil = 0.5;
// ... and the cut runs along it within this.
constexpr double kFastParallel = 0.1;
// The probe line starts this far from the apex node.
constexpr double kProbeAbstand = 5.0;
// The two arcs beside the corner layer within this factor of each other.
constexpr double kBogenFaktor = 2.5;
// A given layer end this near a cut end lies at the cut end.
constexpr double kSchnittEndeNaehe = 1.0;

}  // namespace

// Fills gruppe with the layer p1-p2 at the cut and, where one can be found, a second layer that
// leads on into the figure. The second comes from a probe line at the apex node or else from the
// other figure's layer q1-q2. Invalid p1 or p2 leave the group empty; invalid q1 or q2 leave just
// the first layer. rueckwaerts selects which end of the second layer becomes m_Pos1, so that it
// fits the first.
void CKontur::BildeVorgabeLagen(CLagenListe& gruppe, const CSplinePos& p1, const CSplinePos& p2,
                                int16_t knoten, const CSplinePos& q1, const CSplinePos& q2,
                                CFloatVect e1, CFloatVect e2, bool rueckwaerts) {
    gruppe.DeleteAll();
    const CSpline& kurve = *m_Kurve;
    const int n = kurve.GetSegmentCount();
    auto gueltig = [n](const CSplinePos& p) { return p.segment >= 0 && p.segment < n; };
    if (!gueltig(p1) || !gueltig(p2)) {
        return;
    }
    auto erste = std::make_unique<CLage>();
    erste->m_Pos1 = p1;
    erste->m_Pos2 = p2;
    gruppe.AddTail(erste.release());
    if (!gueltig(q1) || !gueltig(q2)) {
        return;
    }
    auto punkt = [&](const CSplinePos& p) { return kurve.GetPointAtPos(p); };
    const CFloatVect l = Einheit(punkt(q1) - punkt(q2));
    const CFloatVect m = Einheit(e2 - e1);
    const CFloatVect o = Einheit(punkt(q1) - e1);
    const CFloatVect t = rueckwaerts ? Einheit(punkt(p1) - punkt(p2)) : Einheit(punkt(p2) - punkt(p1));

    std::unique_ptr<CLage> zweite;
    // A sine above 0.5 means more than 30 degrees between the other layer and the cut: 45 degrees
    // gives 0.71 and passes, 20 degrees gives 0.34 and fails. The product of the two cross
    // products is positive when turning from l to o and from o to t has the same sense, so that o
    // lies between them.
    if (std::fabs(l.Cross(m)) > kQuerAnteil &&
        (std::fabs(l.Cross(o)) < kFastParallel || std::fabs(o.Cross(t)) < kFastParallel ||
         o.Cross(t) * l.Cross(o) > 0.0) &&
        knoten >= 0 && knoten < m_Punkte->GetSize()) {
        const CFloatVect start = CFloatVect(m_Punkte->GetAt(knoten)) + o * kProbeAbstand;
        CXSplineLine hinten;
        CXSplineLine vorn;
        if (kurve.FindNearestHitsBothSides(start, o, &hinten, &vorn, 0, false) &&
            vorn.segment >= 0) {
            zweite = std::make_unique<CLage>();
            // The apex may be the closing point with index n, but positions use segments 0 to n -
            // 1.
            const CSplinePos k(0.0, knoten >= n ? 0 : knoten);
            zweite->m_Pos1 = rueckwaerts ? vorn.GetPos() : k;
            zweite->m_Pos2 = rueckwaerts ? k : vorn.GetPos();
        }
    }
    if (!zweite) {
        // d1 is the stretch of contour from p1 to the second layer's m_Pos1, d2 the one from its
        // m_Pos2 to p2, for the end order that rueckwaerts selects.
        const double d1 = rueckwaerts ? kurve.GetDistanceBetweenPos(p1, q1, 1)
                                      : kurve.GetDistanceBetweenPos(p1, q2, 1);
        const double d2 = rueckwaerts ? kurve.GetDistanceBetweenPos(q2, p2, 1)
                                      : kurve.GetDistanceBetweenPos(q1, p2, 1);
        // Both stretches must be of similar length. With d1 = 10, d2 = 5 passes (12.5 > 10 and 5 <
        // 25), while d2 = 3 fails because 7.5 is not above 10.
        if (kBogenFaktor * d2 > d1 && d2 < kBogenFaktor * d1) {
            zweite = std::make_unique<CLage>();
            zweite->m_Pos1 = rueckwaerts ? q1 : q2;
            zweite->m_Pos2 = rueckwaerts ? q2 : q1;
        }
    }
    if (!zweite) {
        return;
    }
    // With no middle line the second layer can't be checked further and is taken as it is.
    if (!MittelLinieVorhanden() && !MittelLinieBerechnen()) {
        gruppe.AddTail(zweite.release());
        return;
    }
    const CSpline* mitte = m_MittelLinienKurve.get();
    // A layer that crosses the middle line is kept; just one that misses it goes through the test
    // below.
    if (m_MittelLinie.GetSize() == 0 || mitte == nullptr ||
        MittelLinieKreuzung(zweite->m_Pos1, zweite->m_Pos2).segment >= 0) {
        gruppe.AddTail(zweite.release());
        return;
    }
    bool ersetzen = false;
    // The first rib with both ends on the same side of the layer decides: both between its ends
    // keeps the layer, both outside replaces it. A rib with one end on each side decides nothing,
    // and if no rib decides, the layer stays.
    for (int i = 0; i < mitte->GetSegmentCount(); ++i) {
        CSplinePos r1;
        CSplinePos r2;
        if (!MittelLinieRippe(*mitte, 0.0, int16_t(i), r1, r2)) {
            continue;
        }
        const bool b1 = kurve.IsPosBetween(r1, zweite->m_Pos1, zweite->m_Pos2);
        const bool b2 = kurve.IsPosBetween(r2, zweite->m_Pos1, zweite->m_Pos2);
        if (b1 && b2) {
            break;
        }
        if (!b1 && !b2) {
            ersetzen = true;
            break;
        }
    }
    if (ersetzen) {
        // gruppe still holds only the cut layer here, so its side tells which end of the middle
        // line is taken. The replacement goes through the opposite end.
        const CFloatVect c = GruppeAmMittelLinienStart(gruppe) ? CFloatVect(m_MittelLinie.GetLast())
                                                               : CFloatVect(m_MittelLinie.GetAt(0));
        // The direction points from m_Pos2 to m_Pos1, so the hit in front becomes m_Pos1 and the
        // one behind m_Pos2, and the orientation is kept.
        const CFloatVect richtung = punkt(zweite->m_Pos1) - punkt(zweite->m_Pos2);
        CXSplineLine hinten;
        CXSplineLine vorn;
        if (kurve.FindNearestHitsBothSides(c, richtung, &hinten, &vorn, 0, false) &&
            vorn.segment >= 0 && hinten.segment >= 0) {
            zweite->m_Pos1 = vorn.GetPos();
            zweite->m_Pos2 = hinten.GetPos();
            // Segment -1 says that the layer has no place on the middle line; other methods test
            // for a negative segment.
            zweite->m_MittelPos = CSplinePos(0.0, -1);
        }
    }
    gruppe.AddTail(zweite.release());
}

// Turns the cut nodes k1 and k2 into a group of given layers and hands it to VorgabeGruppeSetzen,
// where it replaces a group at the same end.
void CKontur::SetzeLagenDerTeilfigur(int16_t k1, int16_t k2, int16_t knoten, const CSplinePos& q1,
                                     const CSplinePos& q2, CFloatVect e1, CFloatVect e2,
                                     bool rueckwaerts) {
    const int oben = m_Punkte->GetUpperBound();
    // The closing point repeats node 0, so its index becomes 0; so does an index outside the
    // contour.
    if (k1 >= oben || k1 < 0) {
        k1 = 0;
    }
    if (k2 >= oben || k2 < 0) {
        k2 = 0;
    }
    CLagenListe gruppe;
    // Without a layer of the other figure there is nothing to derive a second layer from, so the
    // cut edge alone forms the group.
    if (q1.segment < 0) {
        auto lage = std::make_unique<CLage>();
        lage->m_Pos1 = CSplinePos(0.0, k1);
        lage->m_Pos2 = CSplinePos(0.0, k2);
        gruppe.AddTail(lage.release());
    } else {
        BildeVorgabeLagen(gruppe, CSplinePos(0.0, k1), CSplinePos(0.0, k2), knoten, q1, q2, e1, e2,
                          rueckwaerts);
    }
    VorgabeGruppeSetzen(gruppe);
}

// Carries the given layers over to the part of the contour that remains after a cut. Positions are
// still in the numbering of alteKurve on entry and in the new, rotated numbering on return. Layers
// with an end in the removed part are deleted.
void CKontur::VorgabeLagenBeschneiden(int16_t start, int16_t bis, int16_t von, int16_t anzahl,
                                      const CSpline& alteKurve) {
    const int n = alteKurve.GetSegmentCount();
    if (n == 0) {
        return;
    }
    // The removed stretch runs from bis up to, but not including, von. When bis is not below von
    // it wraps past the closing point.
    auto entfernt = [&](int s) { return bis < von ? (bis <= s && s < von) : (s >= bis || s < von); };
    auto naechstes = [n](int s) { return s == n - 1 ? 0 : s + 1; };
    // t is a length along the segment, so both tests measure the distance to a cut end, in front
    // of it or behind it.
    auto amEnde = [&](const CSplinePos& p) {
        return (p.segment == bis && p.t < kSchnittEndeNaehe) ||
               (naechstes(p.segment) == von &&
                alteKurve.GetSegmentLength(p.segment) - p.t < kSchnittEndeNaehe);
    };
    // With bis = 3 and von = 7, nodes up to 3 keep their number and node 7 becomes 4, directly
    // after the cut. In the wrapped case the kept part begins at von, so with von = 2 node 5
    // becomes 3.
    auto umnummerieren = [&](int16_t s) {
        if (bis < von) {
            return int16_t(s >= von ? s + bis - von + 1 : s);
        }
        return int16_t(s >= von ? s - von : s);
    };
    const int16_t neuerStart = umnummerieren(start);
    const int16_t punktzahl = int16_t(bis - von + anzahl + 1);
    int weg = 0;
    int behalten = 0;
    for (CLagenListe* liste : {&m_VorgabeLagen1, &m_VorgabeLagen2}) {
        for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
            const POSITION hier = pos;
            CLage* lage = liste->GetNext(pos);
            bool geloescht = false;
            for (const CSplinePos* p : {&lage->m_Pos1, &lage->m_Pos2}) {
                // This must come before the test for removal, because segment bis itself counts as
                // removed. An end 0.4 into it survives, one 5 into it costs the layer.
                if (p->segment < 0 || amEnde(*p)) {
                    continue;
                }
                if (entfernt(p->segment)) {
                    geloescht = true;
                    ++weg;
                    break;
                }
                ++behalten;
            }
            if (geloescht) {
                liste->DeleteAt(hier);
            }
        }
        if (weg > behalten) {
            liste->DeleteAll();
            continue;
        }
        for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
            CLage* lage = liste->GetNext(pos);
            for (CSplinePos* p : {&lage->m_Pos1, &lage->m_Pos2}) {
                if (p->segment < 0) {
                    continue;
                }
                // Ends that survived in segment bis or just before von lie within the tolerance of
                // a cut end, and are now put exactly on a node.
                if (p->segment == bis) {
                    p->t = 0.0;
                }
                if (naechstes(p->segment) == von) {
                    *p = CSplinePos(0.0, von);
                }
                // neuerStart is already in the new numbering, so the segment has to be renumbered
                // before it is rotated.
                int16_t segment = umnummerieren(p->segment);
                IndexNachRotation(segment, neuerStart, punktzahl);
                p->segment = segment;
            }
        }
    }
}
