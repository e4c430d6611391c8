// The inner joints of a moved cut line: the places along it where other cut
// lines branch off. They keep their fraction of the line's length, and the
// cuts hanging on them follow. Damaged marks can chain the hanging cuts into
// a ring, so every walk visits each cut once.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/OutlineMarken.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/lagen/LagenGeometrie.h"

namespace {

// Two cuts meeting at one joint must not lie along each other (unit cross
// product).
constexpr double kKollinear = 0.035;
// A joint may lie this share beyond the cut's end (it is then taken as the
// end); farther refuses.
constexpr double kMaxAnteil = 1.01;

CSpline Neu(const CSFloatVectArray& kontur) {
    CSpline spline;
    spline.Create(kontur, CSpline::OptionClosed, -1, -1);
    return spline;
}

// For two unit vectors the result is the sine of the angle between them, so the limit kKollinear
// of 0.035 means about 2 degrees. The sign depends on the order of the arguments, which is why the
// callers take the absolute value.
double Kreuz(CFloatVect a, CFloatVect b) {
    return double(a.x) * b.y - double(a.y) * b.x;
}

// |J - start| / |end - start|; a cut of no length gives 0.
double Anteil(CFloatVect j, CFloatVect start, CFloatVect ende) {
    // A ratio of plain distances, not a projection, so it is never negative. With start (0,0), end
    // (10,0) and j (4,0) it gives 0.4.
    const double l = (ende - start).GetLength();
    return l > 0.0 ? (j - start).GetLength() / l : 0.0;
}

bool Besucht(const std::vector<const CSchnitt*>& visited, const CSchnitt* cut) {
    return std::find(visited.begin(), visited.end(), cut) != visited.end();
}

// The joint of every edge but the last of both chains: (contour, node).
template <class Visit>
void FuerInnenpunkte(CSchnitt* cut, Visit visit) {
    // Both sides are walked, so a joint can be visited once per side. A chain of n edges yields n
    // - 1 joints, each taken as the end node of its edge; a chain of one edge yields none.
    for (const CKantenPosArray* kette : {&cut->GetHinweg(), &cut->GetRueckweg()}) {
        for (int i = 0; i + 1 < kette->GetSize(); ++i) {
            const CKantenPos& k = kette->ElementAt(i);
            visit(k.GetKontur(), int16_t(k.GetIndex() + 1));
        }
    }
}

}  // namespace

bool COutlineObject::PruefeSchnittGelenke(CSchnitt* cut, CFloatVect newPoint, bool endFlag) {
    if (cut == nullptr || cut->IsEmpty() || IsEinseitigerSchnitt(cut)) {
        return true;
    }
    // The end that stays is passed on with its stored coordinates unchanged. The ring check
    // compares exactly against them to find out which end is fixed.
    std::vector<const CSchnitt*> besucht;
    const CFloatVect start = endFlag ? cut->GetStartPoint() : newPoint;
    const CFloatVect ende = endFlag ? newPoint : cut->GetEndPoint();
    return PruefeSchnittGelenkeRing(cut, start, ende, true, besucht);
}

bool COutlineObject::PruefeSchnittVerschiebung(CSchnitt* cut, CFloatVect newStart,
                                               CFloatVect newEnd) {
    if (cut == nullptr || cut->IsEmpty() || IsEinseitigerSchnitt(cut)) {
        return true;
    }
    // Both ends move here, so no fixed end exists and the direction test is off for this cut. The
    // cuts hanging on it still get the test, because the recursion below passes true for them.
    std::vector<const CSchnitt*> besucht;
    return PruefeSchnittGelenkeRing(cut, newStart, newEnd, false, besucht);
}

bool COutlineObject::PruefeSchnittGelenkeRing(CSchnitt* cut, CFloatVect newStart, CFloatVect newEnd,
                                              bool directionTest,
                                              std::vector<const CSchnitt*>& visited) {
    if (cut == nullptr || cut->IsEmpty() || IsEinseitigerSchnitt(cut) || Besucht(visited, cut)) {
        return true;
    }
    // Entered before the joints are walked, so that a ring leading back to this cut ends at the
    // check above instead of recursing for ever.
    visited.push_back(cut);
    const CFloatVect start = cut->GetStartPoint();
    const CFloatVect ende = cut->GetEndPoint();
    const CFloatVect dNeu = Einheit(newEnd - newStart);
    // A new line without length has no direction, and the cross products below need a unit vector.
    if (dNeu.GetLength() == 0.0) {
        return false;
    }
    if (directionTest) {
        // The fixed end: the cut must still leave it into the area, unless
        // it is an inner point of another cut.
        const bool startFest = newStart == start;
        // If the start was not kept exactly, the end is taken as the fixed one. The same flag
        // picks the side, the attached cut and the sign of the direction below, so these must
        // agree.
        CSchnitt* amStart = nullptr;
        CSchnitt* amEnde = nullptr;
        GetAnschlussSchnitte(cut, amStart, amEnde);
        const SchnittSeite v = GetSchnittSeite(cut, !startFest, false);
        const SchnittSeite r = GetSchnittSeite(cut, !startFest, true);
        // Only a free landing is tested. Where another cut is attached at the fixed end, or one
        // side has no contour there, this test is skipped.
        if ((startFest ? amStart : amEnde) == nullptr && v.kontur != nullptr &&
            r.kontur != nullptr) {
            // zumEnde says that the cut's edge on this side runs towards the landing. On that side
            // the contour goes on with segment kante + 1, whose start tangent is used below.
            const SchnittSeite& rein = v.zumEnde ? r : v;
            const SchnittSeite& raus = v.zumEnde ? v : r;
            const CSpline sRein = Neu(*rein.kontur);
            const CSpline sRaus = Neu(*raus.kontur);
            const CFloatVect tin = sRein.GetSegmentEndTangent(rein.kante);
            const CFloatVect tout = sRaus.GetSegmentStartTangent(raus.kante + 1);
            const int16_t o = GetKonturOrientierung(raus.kontur, &sRaus);
            // The direction has to point away from the fixed end. With the end fixed and dNeu
            // (1,0), the cut leaves that end along (-1,0).
            const CFloatVect richtung = startFest ? dNeu : CFloatVect(-dNeu.x, -dNeu.y);
            if (!lagen::IsDirectionIntoArea(richtung, tin, tout, o)) {
                return false;
            }
        }
        for (POSITION pos = m_Lochkurven.GetHeadPosition(); pos != nullptr;) {
            CSFloatVectArray* loch = m_Lochkurven.GetNext(pos);
            if (loch->GetSize() < 3) {
                continue;
            }
            CXSplineLineArray treffer;
            // The whole new line is tested against the hole, and one hit is enough to refuse. This
            // stands inside the direction test, so a move of both ends does not test the moved cut
            // itself here.
            Neu(*loch).IntersectLine(CFloatLine(newStart, newEnd), 1, treffer, -1, -1);
            if (treffer.GetSize() > 0) {
                return false;
            }
        }
    }
    bool gut = true;
    FuerInnenpunkte(cut, [&](CSFloatVectArray* kontur, int16_t knoten) {
        // FuerInnenpunkte cannot be stopped early, so after the first refusal the remaining joints
        // fall through here.
        if (!gut || knoten >= kontur->GetSize()) {
            return;
        }
        const CFloatVect j = kontur->GetAt(knoten);
        const double f = Anteil(j, start, ende);
        // The joint keeps its fraction on the new line. On a cut from (0,0) to (10,0) the joint
        // (4,0) has f = 0.4; if the cut becomes (0,0) to (0,20), it goes to (0,8).
        const CFloatVect c = newStart + (newEnd - newStart) * f;
        SchnittZeiger haengend;
        GetSchnitteAmPunkt(kontur, knoten, haengend);
        CFloatVect uVor;
        CFloatVect vVor;
        bool erster = true;
        for (CSchnitt* d : haengend) {
            if (d == cut || d->IsEmpty()) {
                continue;
            }
            const CFloatVect ds = d->GetStartPoint();
            const CFloatVect de = d->GetEndPoint();
            const CFloatVect v = Einheit(de - ds);
            // The comparison is exact: a cut whose end is not precisely the joint is treated as
            // hanging by its start. Its other end stays in place, and u is its new direction in
            // its own start-to-end sense.
            const bool endeHier = de == j;
            const CFloatVect u = endeHier ? Einheit(c - ds) : Einheit(de - c);
            if (std::fabs(Kreuz(u, dNeu)) < kKollinear) {
                gut = false;
                return;
            }
            if (!PruefeSchnittGelenkeRing(d, endeHier ? ds : c, endeHier ? c : de, true, visited)) {
                gut = false;
                return;
            }
            // Two hanging cuts must not close up on each other.
            const double kreuzU = std::fabs(Kreuz(u, uVor));
            // Only a narrowing angle is refused. Going from 0.5 to 0.02 fails, while two cuts
            // already at 0.01 may open to 0.02. Each cut is compared with the one accepted just
            // before it at this joint.
            if (!erster && kreuzU < kKollinear && std::fabs(Kreuz(v, vVor)) > kreuzU) {
                gut = false;
                return;
            }
            uVor = u;
            vVor = v;
            erster = false;
        }
    });
    return gut;
}

bool COutlineObject::VerschiebeSchnittInnenpunkte(CSchnitt* cut, CFloatVect newStart,
                                                  CFloatVect newEnd) {
    std::vector<const CSchnitt*> besucht;
    // Every move is worked out first, so that a refusal moves nothing.
    struct Zug {
        CSFloatVectArray* kontur;
        int16_t knoten;
        CFloatVect ziel;
    };
    std::vector<Zug> zuege;
    struct Auftrag {
        CSchnitt* schnitt;
        CFloatVect start;
        CFloatVect ende;
    };
    // An explicit work list replaces recursion. Each entry is a cut with its future ends, while
    // the contours still hold the old points, so fractions and comparisons with stored ends stay
    // valid until the writing loop.
    std::vector<Auftrag> offen{{cut, newStart, newEnd}};
    while (!offen.empty()) {
        const Auftrag a = offen.back();
        offen.pop_back();
        if (a.schnitt == nullptr || a.schnitt->IsEmpty() || Besucht(besucht, a.schnitt)) {
            continue;
        }
        besucht.push_back(a.schnitt);
        const CFloatVect start = a.schnitt->GetStartPoint();
        const CFloatVect ende = a.schnitt->GetEndPoint();
        bool gut = true;
        FuerInnenpunkte(a.schnitt, [&](CSFloatVectArray* kontur, int16_t knoten) {
            if (!gut || knoten >= kontur->GetSize()) {
                return;
            }
            const CFloatVect j = kontur->GetAt(knoten);
            double f = Anteil(j, start, ende);
            if (f > kMaxAnteil) {
                gut = false;
                return;
            }
            // A joint slightly past the end is pulled onto it. On a cut of length 100 a joint at
            // 100.5 has f = 1.005 and becomes 1.0, while one at 102 has 1.02 and refuses the move.
            f = std::min(f, 1.0);
            const CFloatVect c = a.start + (a.ende - a.start) * f;
            zuege.push_back({kontur, knoten, c});
            SchnittZeiger haengend;
            GetSchnitteAmPunktInListe(kontur, knoten, haengend, nullptr);
            for (CSchnitt* d : haengend) {
                if (d == a.schnitt || d->IsEmpty()) {
                    continue;
                }
                // The hanging cut takes the joint's new place at the end that touches it and keeps
                // the other. Its own joints are worked out when its entry is taken from the list.
                const bool endeHier = d->GetEndPoint() == j;
                offen.push_back(
                    {d, endeHier ? d->GetStartPoint() : c, endeHier ? c : d->GetEndPoint()});
            }
        });
        if (!gut) {
            return false;
        }
    }
    // The tied points of every joint, found while the points are still where
    // the cut list has them.
    struct Ziel {
        CPunktPos ort;
        CFloatVect punkt;
    };
    std::vector<Ziel> ziele;
    for (const Zug& z : zuege) {
        CPunktPosArray orte;
        GetDeckungsgleicheKnoten(z.kontur, z.knoten, orte, false);
        // Without any tied node the joint itself must still move, so it is entered alone.
        if (orte.IsEmpty()) {
            orte.Add(CPunktPos(z.kontur, z.knoten));
        }
        for (const CPunktPos& o : orte) {
            ziele.push_back({o, z.ziel});
        }
    }
    for (const Ziel& z : ziele) {
        CSFloatVectArray* kontur = z.ort.GetKontur();
        const int i = z.ort.GetIndex();
        // The same node can be listed several times, from both sides of the cut or through tied
        // nodes. After the first write it already equals its target, so the curves are not
        // anchored a second time.
        if (i < 0 || i >= kontur->GetSize() || CFloatVect(kontur->GetAt(i)) == z.punkt) {
            continue;
        }
        // The curve and the closed state are taken before the write. Anchoring needs the old
        // shape, and once the first point has moved it no longer equals the last.
        const CSpline alt = Neu(*kontur);
        const bool geschlossen = kontur->IsFirstEqualLast();
        SetKonturPunkt(*kontur, int16_t(i), z.punkt);
        const int letzter = kontur->GetSize() - 1;
        if (geschlossen) {
            // On a closed contour the first and last point are one place. With 5 points, moving
            // node 0 also writes node 4 and the reverse; otherwise the contour would open.
            if (i == 0) {
                SetKonturPunkt(*kontur, int16_t(letzter), z.punkt);
            } else if (i == letzter) {
                SetKonturPunkt(*kontur, 0, z.punkt);
            }
        }
        ReanchorLagenForMovedPoint(kontur, alt, i);
    }
    return true;
}
