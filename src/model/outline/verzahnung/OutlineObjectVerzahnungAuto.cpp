// The complex fill's automatic interlock lines: pairs of curves parallel to
// the base line, band width V apart, each pair the gap U from the next,
// running out to both sides as far as they reach the outer contour.

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/OffsetContour.h"
#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/verzahnung/VerzahnungsAutomatik.h"

namespace {

// The straight pieces added at both ends of a curve before it is cut with
// the contour, so that a curve that stops short still finds the contour.
constexpr double kVerlaengerung = 10000.0;
// A generated curve that stops short is lengthened this far beyond the contour.
constexpr double kUeberstand = 100.0;
constexpr double kSchnittToleranz = 2.0;
// A lengthening piece turned further than this from the base line's end runs
// into a lobe of the contour the line itself does not reach.
constexpr double kAbknickWinkel = 70.0;
// Offset curves that miss the contour before a side has its first pair.
constexpr int kMaxFehlschlaege = 2;
constexpr int kMaxIterationen = 10000;
constexpr INT_PTR kGruppenBlock = 10;
// The option word of the regeneration's offsets: the loops are cut away.
constexpr int kParallelOptionen = OffsetFlags::RemoveLoops;

CSpline VerlaengerteSpline(const CSFloatVectArray& curve) {
    CSpline spline(curve, false);
    spline.ExtendEnd(false, kVerlaengerung);
    spline.ExtendEnd(true, kVerlaengerung);
    return spline;
}

void Schnitte(const CSpline& outer, const CSpline& curve, CXPointArray& out) {
    outer.Intersect(curve, out, 0, 0, -1, -1, kSchnittToleranz);
}

// Deletes a group with its curves; basis becomes null when it was one of them.
void LoescheGruppe(CSFloatVectArrayListList& list, CSFloatVectArrayList* group,
                   const CSFloatVectArray*& basis) {
    const POSITION pos = list.Find(group);
    if (pos != nullptr) {
        list.RemoveAt(pos);
    }
    if (basis != nullptr && group->IndexOf(basis) >= 0) {
        basis = nullptr;
    }
    group->DeleteAll();
    delete group;
}

// The positions on the contour of a curve's first and last crossing along
// the curve; false with fewer than two crossings.
bool KonturIntervall(const CSpline& outer, const CSpline& curve, CSplinePos& from, CSplinePos& to) {
    CXPointArray schnitte;
    Schnitte(outer, curve, schnitte);
    if (schnitte.GetSize() < 2) {
        return false;
    }
    from = schnitte.GetAt(schnitte.IndexOfFirst(false)).GetPos1();
    to = schnitte.GetAt(schnitte.IndexOfLast(false)).GetPos1();
    return true;
}

// One side of the nesting check; order runs from the pair nearest the base
// line outward.
void PruefeSeite(CSFloatVectArrayListList& list, const std::vector<CSFloatVectArrayList*>& order,
                 bool positive, const CSpline& outer, const CSFloatVectArray*& basis) {
    bool erstesPaar = true;
    int richtung = 0;
    CSplinePos r1;
    CSplinePos r2;
    for (size_t k = 0; k < order.size(); ++k) {
        CSFloatVectArrayList* gruppe = order[k];
        if (gruppe->GetCount() != 2) {
            continue;
        }
        const CSFloatVectArray* nah = gruppe->GetAt(positive ? 0 : 1);
        const CSFloatVectArray* fern = gruppe->GetAt(positive ? 1 : 0);
        const CSpline nahSpline = nah == basis ? VerlaengerteSpline(*nah) : CSpline(*nah, false);
        const CSpline fernSpline(*fern, false);
        if (erstesPaar) {
            erstesPaar = false;
            CSplinePos c;
            CSplinePos d;
            if (!KonturIntervall(outer, fernSpline, c, d)) {
                if (list.GetCount() > 1) {
                    for (CSFloatVectArrayList* g : order) {
                        LoescheGruppe(list, g, basis);
                    }
                }
                return;
            }
            CSplinePos a;
            CSplinePos b;
            if (!KonturIntervall(outer, nahSpline, a, b)) {
                int16_t segment = 0;
                double t = 0.0;
                outer.GetMinDistance(nahSpline, &segment, nullptr, &t, nullptr);
                a = b = CSplinePos(t, segment);
            }
            if (outer.IsPosBetweenDirected(a, c, d, 1) && outer.IsPosBetweenDirected(b, c, d, 1)) {
                richtung = -1;
            } else if (outer.IsPosBetweenDirected(a, c, d, -1) &&
                       outer.IsPosBetweenDirected(b, c, d, -1)) {
                richtung = 1;
            } else {
                return;
            }
            r1 = c;
            r2 = d;
            continue;
        }
        for (const CSpline* kurve : {&nahSpline, &fernSpline}) {
            CSplinePos c;
            CSplinePos d;
            if (!KonturIntervall(outer, *kurve, c, d)) {
                continue;
            }
            if (outer.IsPosBetweenDirected(c, r1, r2, richtung) &&
                outer.IsPosBetweenDirected(d, r1, r2, richtung) &&
                outer.IsPosBetweenDirected(d, c, r2, richtung)) {
                r1 = c;
                r2 = d;
                continue;
            }
            for (size_t weiter = k; weiter < order.size(); ++weiter) {
                LoescheGruppe(list, order[weiter], basis);
            }
            return;
        }
    }
}

// The generation of one regeneration: the base line, the contour and the
// first and last crossing of the base line's copy.
class VerzahnungsGenerator {
public:
    VerzahnungsGenerator(const CSpline& outer, const CSFloatVectArray& basis)
        : m_aussen(outer),
          m_orientierung(outer.GetOrientation(nullptr, nullptr, nullptr, nullptr)),
          m_basis(basis) {}

    // The pairs of one side (s = +1 or -1) into list.
    void Seite(int s, double verzahn, double unverzahn, CSFloatVectArrayListList& list,
               bool positiveEmpty);

    // The base line's copy in the result, null once it was dropped.
    const CSFloatVectArray* m_basisKopie = nullptr;

private:
    // Crossings of the curve with the contour; a hit curve that stops short
    // is lengthened beyond it (lengthen) and, with remember, gives the first
    // and last crossing when they are not known yet.
    bool Trifft(CSFloatVectArray& curve, bool remember, bool lengthen);

    const CSpline& m_aussen;
    int16_t m_orientierung;
    const CSFloatVectArray& m_basis;
    std::optional<CXPoint> m_start;
    std::optional<CXPoint> m_ende;
};

bool VerzahnungsGenerator::Trifft(CSFloatVectArray& curve, bool remember, bool lengthen) {
    const CSpline spline = VerlaengerteSpline(curve);
    CXPointArray schnitte;
    Schnitte(m_aussen, spline, schnitte);
    schnitte.Sort(false);
    EntferneVerlaengerungsSchnitte(schnitte, m_aussen, spline, m_orientierung, &m_basis, m_start,
                                   m_ende);
    const int anzahl = schnitte.GetSize();
    if (anzahl == 0) {
        return false;
    }
    const CXPoint erster = schnitte.GetAt(0);
    const CXPoint letzter = schnitte.GetAt(anzahl - 1);
    if (remember) {
        if (!m_start) {
            m_start = erster;
        }
        if (!m_ende) {
            m_ende = letzter;
        }
    }
    if (!lengthen) {
        return true;
    }
    const int endStueck = spline.GetSegmentCount() - 1;
    if (letzter.segment2 == endStueck) {
        curve.ElementAtLast().kind = PointKind::Straight | PointKind::Corner;
        curve.Add(CSFloatVect(spline.GetPoint(letzter.t2 + kUeberstand, endStueck), 0));
    }
    if (erster.segment2 == 0) {
        curve.ElementAt(0).kind |= PointKind::Corner;
        curve.InsertAt(
            0, CSFloatVect(spline.GetPoint(erster.t2 - kUeberstand, 0), PointKind::Straight));
    }
    return true;
}

void VerzahnungsGenerator::Seite(int s, double verzahn, double unverzahn,
                                 CSFloatVectArrayListList& list, bool positiveEmpty) {
    const double luecke = s * unverzahn;
    const double breite = s * verzahn;
    int fehlschlaege = 0;
    int iterationen = 0;
    CSFloatVectArray* c = nullptr;
    if (s > 0 || positiveEmpty) {
        c = new CSFloatVectArray();
        c->Copy(m_basis);
        m_basisKopie = c;
    } else {
        c = ParallelKopie(&m_basis, luecke);
    }
    while (c != nullptr) {
        CSFloatVectArray* n = ParallelKopie(c, breite);
        const std::unique_ptr<CSFloatVectArray> naechste(new CSFloatVectArray());
        naechste->Copy(*n);
        const bool trifftC = Trifft(*c, true, c != m_basisKopie);
        const bool trifftN = Trifft(*n, false, true);
        if (!trifftC && !trifftN) {
            ++fehlschlaege;
            if (c == m_basisKopie) {
                m_basisKopie = nullptr;
            }
            delete c;
            delete n;
            if (fehlschlaege > kMaxFehlschlaege || !list.IsEmpty()) {
                return;
            }
        } else {
            auto* gruppe = new CSFloatVectArrayList(kGruppenBlock);
            gruppe->AddTail(s > 0 ? c : n);
            gruppe->AddTail(s > 0 ? n : c);
            if (s > 0) {
                list.AddTail(gruppe);
            } else {
                list.AddHead(gruppe);
            }
        }
        if (++iterationen > kMaxIterationen) {
            while (!list.IsEmpty()) {
                LoescheGruppe(list, list.GetHead(), m_basisKopie);
            }
            return;
        }
        c = ParallelKopie(naechste.get(), luecke);
    }
}

}  // namespace

CSFloatVectArray* ParallelKopie(const CSFloatVectArray* curve, double distance) {
    auto* kopie = new CSFloatVectArray();
    kopie->Copy(*curve);
    OffsetContour(*kopie, float(distance), kParallelOptionen, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr, nullptr);
    return kopie;
}

void EntferneVerlaengerungsSchnitte(CXPointArray& crossings, const CSpline& outer,
                                    const CSpline& curve, int16_t orientation,
                                    const CSFloatVectArray* basis,
                                    const std::optional<CXPoint>& first,
                                    const std::optional<CXPoint>& last) {
    if (!first || !last || basis == nullptr) {
        return;
    }
    const CSpline basisSpline(*basis, false);
    const auto tritt = [&](int i, bool ein) {
        const CXPoint x = crossings.GetAt(i);
        const CFloatVect richtung = curve.GetTangentAtPos(x.GetPos2());
        return ein ? outer.IsDirectionInside(x.GetPos1(), richtung, false, orientation)
                   : outer.IsDirectionOutside(x.GetPos1(), richtung, false, orientation);
    };
    const auto aufStueck = [&](int i, int stueck) { return crossings.GetAt(i).segment2 == stueck; };

    const bool vorneAbgeknickt =
        std::fabs(basisSpline.GetTangent(0.0, 0).GetAngleTo(curve.GetTangent(0.0, 0))) >
        kAbknickWinkel;
    int i = 0;
    while (vorneAbgeknickt && i + 1 < crossings.GetSize() && aufStueck(i, 0) &&
           aufStueck(i + 1, 0) && tritt(i, true) && tritt(i + 1, false)) {
        i += 2;
    }
    if (i > 0) {
        crossings.RemoveAt(0, i);
    }

    const int endStueck = curve.GetSegmentCount() - 1;
    const bool hintenAbgeknickt =
        std::fabs(basisSpline.GetTangentAtPos(basisSpline.GetEndPos())
                      .GetAngleTo(curve.GetTangentAtPos(curve.GetEndPos()))) > kAbknickWinkel;
    const int rest = crossings.GetSize();
    int j = rest - 1;
    while (hintenAbgeknickt && j >= 1 && aufStueck(j - 1, endStueck) && aufStueck(j, endStueck) &&
           tritt(j - 1, true) && tritt(j, false)) {
        j -= 2;
    }
    if (j < rest - 1) {
        crossings.RemoveAt(j + 1, rest - 1 - j);
    }
}

void PruefeVerzahnungsSchachtelung(CSFloatVectArrayListList& positive,
                                   CSFloatVectArrayListList& negative, const CSpline& outer,
                                   const CSFloatVectArray*& basis) {
    std::vector<CSFloatVectArrayList*> order;
    order.reserve(size_t(positive.GetCount()));
    POSITION pos = positive.GetHeadPosition();
    while (pos != nullptr) {
        order.push_back(positive.GetNext(pos));
    }
    PruefeSeite(positive, order, true, outer, basis);

    order.clear();
    order.reserve(size_t(negative.GetCount()));
    pos = negative.GetTailPosition();
    while (pos != nullptr) {
        order.push_back(negative.GetPrev(pos));
    }
    PruefeSeite(negative, order, false, outer, basis);
}

bool COutlineObject::BerechneAutoVerzahnungslinien() {
    const int anzahl = GetVerzahnungslinienAnzahl();
    if (m_FVBasisLinie < 0 || m_FVBasisLinie >= anzahl) {
        m_FVBasisLinie = 0;
    }
    const CSFloatVectArray* basis = GetVerzahnungslinie(m_FVBasisLinie);
    if (basis == nullptr || basis->GetSize() < 2) {
        if (IsVerzahnungsAutomatik()) {
            BehalteNurBasislinie();
        }
        return false;
    }
    const CSpline aussen(m_Aussenkurve, true);
    VerzahnungsGenerator generator(aussen, *basis);
    CSFloatVectArrayListList plus;
    CSFloatVectArrayListList minus;
    generator.Seite(1, m_FVVerzahnBreite, m_FVUnverzahnBreite, plus, true);
    generator.Seite(-1, m_FVVerzahnBreite, m_FVUnverzahnBreite, minus, plus.IsEmpty());
    PruefeVerzahnungsSchachtelung(plus, minus, aussen, generator.m_basisKopie);

    CSFloatVectArrayListList ergebnis;
    while (!minus.IsEmpty()) {
        ergebnis.AddTail(minus.RemoveHead());
    }
    while (!plus.IsEmpty()) {
        ergebnis.AddTail(plus.RemoveHead());
    }
    int nummer = generator.m_basisKopie != nullptr ? ergebnis.IndexOf(generator.m_basisKopie) : -1;
    if (nummer < 0) {
        auto* gruppe = new CSFloatVectArrayList(kGruppenBlock);
        auto* kopie = new CSFloatVectArray();
        kopie->Copy(*basis);
        gruppe->AddTail(kopie);
        ergebnis.AddHead(gruppe);
        nummer = 0;
    }
    // The old lines go only now: the base line is one of them.
    m_Verzahnungslinien.DeleteAll();
    while (!ergebnis.IsEmpty()) {
        m_Verzahnungslinien.AddTail(ergebnis.RemoveHead());
    }
    m_bFVLinienAuto = 1;
    m_FVBasisLinie = nummer;
    return true;
}
