// Carrying the stitch-direction curves through a cut edit.

#include "model/outline/schnitte/SchnittLagenUmzug.h"

#include <algorithm>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/lagen/LageOutl.h"
#include "model/outline/lagen/LagenGeometrie.h"
#include "model/outline/lagen/LagenListe.h"
#include "model/outline/schnitte/KonturRing.h"

namespace {

// An end farther than this from its contour after the edit drops the curve.
constexpr double kEndFang = 0.5;
// Edge ends are found again within this box.
constexpr double kKantenFang = 0.01;

}  // namespace

// Setze nulls the pointer of each curve it hands to a list, so this loop frees only what was
// captured and never placed; deleting null does nothing.
CSchnittLagenUmzug::~CSchnittLagenUmzug() {
    for (const Kurve& k : m_Kurven) {
        delete k.lage;
    }
}

// Erfasse matches curves against the stretches known at that moment, so every stretch must be
// added before it runs. Shifts are read only in Setze and may follow later.
void CSchnittLagenUmzug::AddStrecke(CSFloatVectArray* from, CSplinePos a, CSplinePos b,
                                    CSFloatVectArray* to) {
    m_Strecken.push_back({from, a, b, to});
}

void CSchnittLagenUmzug::AddVerschiebung(CFloatVect before, CFloatVect after) {
    m_Verschiebungen.emplace_back(before, after);
}

// Compares exactly and applies one shift at most: with pairs A to B and B to C, A becomes B, not
// C. A point without a pair comes back unchanged.
CFloatVect CSchnittLagenUmzug::Verschoben(CFloatVect p) const {
    for (const auto& [vorher, nachher] : m_Verschiebungen) {
        if (p == vorher) {
            return nachher;
        }
    }
    return p;
}

void CSchnittLagenUmzug::Erfasse(COutlineObject& fill, const CSchnitt* cut,
                                 const std::vector<CSFloatVectArray*>& contours) {
    std::vector<CSFloatVectArray*> gesehen;
    for (CSFloatVectArray* kontur : contours) {
        if (kontur == nullptr ||
            std::find(gesehen.begin(), gesehen.end(), kontur) != gesehen.end()) {
            continue;
        }
        gesehen.push_back(kontur);
        CLagenListe* liste = fill.GetLagenListe(kontur);
        if (liste == nullptr) {
            continue;
        }
        // Positions are read on the contour as it is before the edit; afterwards the same segment
        // and t could mean another place.
        const CSpline spline = konturring::Kurve(*kontur);
        const auto lies = [&](CSplinePos pos) {
            Ende e;
            e.punkt = spline.GetPointAtPos(pos);
            const int s = pos.segment;
            // An end exactly on a node (t = 0) is not tied to an edge and keeps only its point.
            if (pos.t > 0.0 && s >= 0 && s + 1 < kontur->GetSize() && cut != nullptr &&
                cut->ContainsEdge(kontur, s)) {
                e.aufKante = true;
                e.anteil = lagen::RelativT(pos.t, spline.GetSegmentLength(s));
                e.kantenStart = kontur->GetAt(s);
                e.kantenEnde = kontur->GetAt(s + 1);
            }
            return e;
        };
        for (CLageOutl* lage : lagen::Kurven(*liste)) {
            CSplinePos a;
            CSplinePos b;
            // The target starts as the curve's own contour and changes only if one stretch holds
            // both ends, so a curve reaching out of a stretch stays where it is.
            Kurve k{lage, kontur, false, {}, {}};
            if (lage->GetPositionen(spline, a, b)) {
                k.start = lies(a);
                k.ende = lies(b);
                for (const Strecke& st : m_Strecken) {
                    if (st.von == kontur && spline.IsPosBetween(a, st.a, st.b) &&
                        spline.IsPosBetween(b, st.a, st.b)) {
                        k.ziel = st.nach;
                        k.umgezogen = st.nach != kontur;
                        break;
                    }
                }
            } else {
                // Without positions there is nothing to place again; the null target makes Setze
                // delete the curve.
                k.ziel = nullptr;
            }
            m_Kurven.push_back(k);
        }
        // Only unlinks the curves: m_Kurven owns them from here until Setze passes them on.
        liste->RemoveAll();
    }
}

// Call this once the contours have their final points, since every position is computed anew on
// the target's current spline.
void CSchnittLagenUmzug::Setze(COutlineObject& fill) {
    std::vector<CSFloatVectArray*> ziele;
    for (Kurve& k : m_Kurven) {
        CLagenListe* liste = k.ziel != nullptr ? fill.GetLagenListe(k.ziel) : nullptr;
        if (liste == nullptr) {
            delete k.lage;
            k.lage = nullptr;
            continue;
        }
        const CSpline spline = konturring::Kurve(*k.ziel);
        // Looks first for the captured edge at its shifted ends, in the same direction, and
        // otherwise takes the contour point nearest to the old one.
        const auto finde = [&](const Ende& e, CSplinePos& out) {
            if (e.aufKante) {
                const CFloatVect a = Verschoben(e.kantenStart);
                const CFloatVect b = Verschoben(e.kantenEnde);
                for (int i = 0; i + 1 < k.ziel->GetSize() && i < spline.GetSegmentCount(); ++i) {
                    if (a.IsNear(k.ziel->GetAt(i), kKantenFang) &&
                        b.IsNear(k.ziel->GetAt(i + 1), kKantenFang)) {
                        // A fraction of 0.25 on an edge now 20 long gives t = 5, whatever its
                        // length was before.
                        out = CSplinePos(e.anteil * spline.GetSegmentLength(i), i);
                        return true;
                    }
                }
            }
            double t = 0.0;
            // Stays -1 if no segment is found, which the return below treats as a failure.
            int16_t s = -1;
            const double d = spline.GetNearestPos(e.punkt, &t, &s);
            out = CSplinePos(t, s);
            return s >= 0 && d <= kEndFang;
        };
        CSplinePos a;
        CSplinePos b;
        if (!finde(k.start, a) || !finde(k.ende, b)) {
            delete k.lage;
            k.lage = nullptr;
            continue;
        }
        k.lage->SetPositionen(spline, a, b);
        CLageOutl* lage = k.lage;
        // Cleared before the list takes over, so that the destructor cannot delete a curve the
        // list holds.
        k.lage = nullptr;
        if (std::find(ziele.begin(), ziele.end(), k.ziel) == ziele.end()) {
            ziele.push_back(k.ziel);
        }
        if (!k.umgezogen || liste->IsEmpty()) {
            liste->AddTail(lage);
            continue;
        }
        // A moved curve goes where both neighbours keep the ladder order.
        POSITION vor = nullptr;
        bool platz = false;
        CLageOutl* vorher = nullptr;
        for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
            const POSITION hier = pos;
            CLageOutl* naechste = liste->GetNext(pos);
            // At the head there is no predecessor, so only the order towards the next curve
            // counts. If no gap fits, the curve goes to the tail.
            if ((vorher == nullptr || COutlineObject::IsLageOrderValid(vorher, lage, spline)) &&
                COutlineObject::IsLageOrderValid(lage, naechste, spline)) {
                vor = hier;
                platz = true;
                break;
            }
            vorher = naechste;
        }
        if (platz) {
            liste->InsertBefore(vor, lage);
        } else {
            liste->AddTail(lage);
        }
    }
    m_Kurven.clear();
    // Cleanup waits until all curves are placed, so it sees each receiving list complete and runs
    // once per list.
    for (CSFloatVectArray* kontur : ziele) {
        CLagenListe* liste = fill.GetLagenListe(kontur);
        const CSpline spline = konturring::Kurve(*kontur);
        liste->RemoveInvalid(spline);
        COutlineObject::CleanupLagenListe(liste, spline, true, nullptr, nullptr);
    }
}
