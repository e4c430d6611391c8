// The area underlay of a sub-block group: the courses of the work list are
// either filled at the fixed underlay angle through the embedded outline
// fill, or sewn one by one along their course curves when the underlay turns
// with the stitch direction. The underlay's row values stand in for the
// fill's own while it runs.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/complexfill/FahreZuSubBlock.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/ULBahn.h"
#include "plenmora/scanrows/HashList.h"

namespace {

// The second fill of the double underlay runs across the first.
constexpr int32_t kQuerWinkel = 90;
// The division kinds of the underlay rows: regular, or none with bit 0x10.
constexpr uint8_t kULTeilungRegelmaessig = 5;
constexpr uint8_t kULTeilungOhne = 0;
// A row stitch of the underlay grid is at most the stitch length and this
// many minimal stitch lengths longer.
constexpr double kULReihenZugabe = 2.0;
// The sub-blocks nearest each end of a join whose corners may lead round.
constexpr size_t kULNahBloecke = 6;

// The outline parameter's copy of the direction lines, deleted with it.
struct CRichtungsLinien {
    ~CRichtungsLinien() { liste.DeleteAll(); }
    CSFloatVectArrayList liste;
};

// The curve list that lends the direction curve to the outline fill: it
// lets go of the curve before the list would delete it.
struct CLeihKurven {
    ~CLeihKurven() { liste.RemoveAll(); }
    CCurveList liste;
};

// The sub-blocks of the list whose corners lie nearest a or b, the nearest
// kULNahBloecke for each end: the corners a travel round a hole can be seen
// through from either end lie among them.
std::vector<const CSubBlockOutl*> NaheBloecke(const CSubBlockListOutl& liste, const CFloatVect& a,
                                              const CFloatVect& b) {
    std::vector<std::pair<double, const CSubBlockOutl*>> nahA;
    std::vector<std::pair<double, const CSubBlockOutl*>> nahB;
    nahA.reserve(size_t(liste.GetCount()));
    nahB.reserve(size_t(liste.GetCount()));
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockOutl* X = liste.GetNext(pos);
        double da = -1.0;
        double db = -1.0;
        for (int16_t e = 0; e < 4; ++e) {
            const CFloatVect P = X->GetEckPunkt(e);
            const double la = (P - a).GetLength();
            const double lb = (P - b).GetLength();
            da = da < 0.0 ? la : std::min(da, la);
            db = db < 0.0 ? lb : std::min(db, lb);
        }
        nahA.emplace_back(da, X);
        nahB.emplace_back(db, X);
    }
    std::vector<const CSubBlockOutl*> bloecke;
    for (auto* nah : {&nahA, &nahB}) {
        const size_t n = std::min(nah->size(), kULNahBloecke);
        std::partial_sort(nah->begin(), nah->begin() + std::ptrdiff_t(n), nah->end(),
                          [](const auto& x, const auto& y) { return x.first < y.first; });
        for (size_t i = 0; i < n; ++i) {
            bloecke.push_back((*nah)[i].second);
        }
    }
    return bloecke;
}

// The fixed underlay's stitches as the embedded fill gave them.
void UebernehmeULFlaechenStiche(CCxOutlineParameter& p, const CSFloatVectArray& stiche) {
    // The embedded fill joins its areas with one straight stitch (it leaves
    // its travel to the caller in underlay mode); a gap longer than any row
    // stitch is that join and becomes a travel inside the area.
    const double reihenStich = double(std::max<int32_t>(p.m_Stichlaenge, p.m_RunMax)) +
                               kULReihenZugabe * double(p.GetMinStichlaenge());
    for (int i = 1; i < stiche.GetSize(); ++i) {
        const CSFloatVect& s = stiche.GetAt(i);
        const CFloatVect P(s.x, s.y);
        const CFloatVect nadel(p.GetLastStich());
        if ((P - nadel).GetLength() <= reihenStich) {
            p.AddStich(P, 0, false);
            continue;
        }
        FahreFreiZu(p, P, NaheBloecke(p.m_SubBlocks3, nadel, P), p.m_SubBlocks3);
    }
}

}  // namespace

void CCxOutlineParameter::FuelleULBahn(CULBahn& bahn) {
    FahreULAnfahrweg(bahn);
    CCurveElement* C = m_LagenKurven.FindByNr(bahn.m_KurvenNr, true);
    if (C == nullptr || C->m_pFirstRail == nullptr || bahn.m_pStart == nullptr) {
        return;
    }
    CLeihKurven kurven;
    kurven.liste.AddTail(C);

    // The fill starts at the course's start corner.
    CFloatVect start;
    const double startLaenge = bahn.m_pStart->GetEckLaenge(bahn.m_StartEcke, &start);
    const CSplinePos sp = C->m_pFirstRail->GetPos(startLaenge);
    CCurvePosition position;
    position.m_nCurve = int16_t(C->m_nNr);
    position.m_nSegment = sp.segment;
    position.m_dT = sp.t;

    // Every chord of the curve becomes a direction line of the outline fill.
    CRichtungsLinien linien;
    for (int i = 0; i < C->m_Nodes.GetSize(); ++i) {
        const CCurveNode& k = C->m_Nodes.GetAt(i);
        auto* linie = new CSFloatVectArray;
        const CFloatVect a = C->m_pFirstRail->GetPoint(k.m_dForward, -1);
        const CFloatVect b = C->m_pFirstRail->GetPoint(k.m_dBackward, -1);
        linie->Add(CSFloatVect(a.x, a.y, 0));
        linie->Add(CSFloatVect(b.x, b.y, 0));
        linien.liste.AddTail(linie);
    }
    CSFloatVectArrayList* alteLinien = m_Outline.m_pRichtungslinien;
    m_Outline.m_pRichtungslinien = &linien.liste;
    m_Outline.StartFill(float(start.x), float(start.y));

    const int32_t winkel = int16_t(m_UnterlegerWinkel);
    auto fuelle = [&](int32_t w) {
        CHashList reihen;
        CAreaList flaechen;
        flaechen.m_pCurves = &kurven.liste;
        CCurvePosition kopie(position);
        m_Outline.FuelleUnterlegerFlaeche(reihen, flaechen, kopie, w);
        flaechen.m_pCurves = nullptr;
    };
    if ((m_UnterlegerArt & 0x04) != 0) {
        fuelle(winkel);
        fuelle(winkel + kQuerWinkel);
    } else if ((m_UnterlegerArt & 0x02) != 0) {
        fuelle(winkel);
    }

    // The fill's own first stitch is its start point: the travel is there.
    CSFloatVectArray stiche;
    m_Outline.OutputStiche(start, stiche);
    UebernehmeULFlaechenStiche(*this, stiche);
    m_Outline.m_pRichtungslinien = alteLinien;

    // On to the course's end unless it ends where it began.
    if (bahn.m_pEnde == nullptr ||
        (bahn.m_pEnde == bahn.m_pStart &&
         GetGegenKantenPaar(bahn.m_EndEcke) == GetGegenKantenPaar(bahn.m_StartEcke))) {
        return;
    }
    CAnfahrPunktArray weg;
    double laenge = 0.0;
    if (CSubBlockOutl::WegLaenge(bahn.m_pStart, bahn.m_StartEcke,
                                 GetGegenKantenPaar(bahn.m_StartEcke), bahn.m_pEnde,
                                 bahn.m_EndEcke, bahn.m_EndKante, weg, laenge) &&
        weg.GetSize() > 0) {
        FahreAnfahrweg(weg, m_SubBlocks3, 0, nullptr);
    }
}

void CCxOutlineParameter::FuelleULBahnen(CULBahnListe& liste) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        FuelleULBahn(*liste.GetNext(pos));
    }
}

void CCxOutlineParameter::ErzeugeULBahnKurven(CULBahnListe& liste) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CULBahn* bahn = liste.GetNext(pos);
        auto* kurve = new CCurveElement;
        m_ULBahnKurven.AddTail(kurve);
        BerechneULBahnKurve(kurve, *bahn);
    }
}

void CCxOutlineParameter::BerechneRunKurven() {
    // The point offset keeps one point per contour point, so that a position
    // on the contour carries over to the run curve segment by segment.
    const double abstand = double(m_RunAbst);
    for (POSITION pos = m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* e = m_LagenKurven.GetNext(pos);
        if (e->m_pFirstRail == nullptr || e->m_pFirstRail->GetSegmentCount() == 0) {
            continue;
        }
        CSpline run;
        VersetzeKurve(e, abstand, run, nullptr);
        if (run.GetSegmentCount() != e->m_pFirstRail->GetSegmentCount()) {
            continue;
        }
        e->m_SecondRail = std::move(run);
        e->m_pSecondRail = &e->m_SecondRail;
    }
}

bool CCxOutlineParameter::BerechneFlaechenUnterleger(CSubBlockOutl* von, int16_t vonEcke,
                                                     CSubBlockOutl* nach, int16_t nachEcke) {
    if ((m_UnterlegerArt & 0x06) == 0) {
        return false;
    }
    bool angekommen = false;
    // The fill's row values, given back on the way out.
    const uint8_t teilung = GetTeilungsArt();
    const int16_t rhythmus = m_Rhythmus;
    const uint8_t randArt = m_RandArt;
    const uint16_t stichlaenge = m_Stichlaenge;
    const int32_t swing = m_DeckstichSwing;
    const float verschub = m_VerschubAnteil;
    const uint16_t runAbst = m_RunAbst;

    m_RandArt = 0;
    m_Teilung = IsUnterlegerBit4Clear() ? kULTeilungRegelmaessig : kULTeilungOhne;
    m_DeckstichSwing = int32_t(m_UnterlegerSwing2);
    m_Stichlaenge = uint16_t(m_UnterlegerFlaeche1);
    m_VerschubAnteil = 0.0f;
    if (IsHolRunAufMitte() != 0) {
        m_RunAbst = m_UnterlegerFlaeche2;
        if (m_RunAbst != runAbst) {
            BerechneRunKurven();
        }
    }
    const bool drehend = m_ULFlaecheMitdrehend != 0 && !IsULWinkelFest();

    CULBahnListe liste;
    BerechneULBahnen(liste, von, vonEcke, nach, nachEcke);
    if (drehend) {
        ErzeugeULBahnKurven(liste);
        const CULBahn* vorher = nullptr;
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            CULBahn* bahn = liste.GetNext(pos);
            CULBahn* naechste = pos != nullptr ? liste.GetAt(pos) : nullptr;
            NaeheULBahn(*bahn, liste, vorher, naechste);
            vorher = bahn;
        }
        // From the last course's end on to the target corner.
        if (!liste.IsEmpty()) {
            const CULBahn* L = liste.GetTail();
            const CCurveElement* D = m_LagenKurven.FindByNr(L->m_KurvenNr, true);
            CSubBlockOutl* S =
                D != nullptr ? m_SubBlocks3.FindKurvenPunkt(D, L->GetEndLaenge()) : nullptr;
            if (nach != nullptr && S != nullptr) {
                const int16_t ecke = S->GetNaechsteEcke(L->GetEndLaenge());
                angekommen = S == nach && ecke == nachEcke;
                if (!angekommen) {
                    CAnfahrPunktArray weg;
                    double laenge = 0.0;
                    if (SucheWeg(m_SubBlocks3, S, ecke, nach, nachEcke, true, weg, laenge) &&
                        weg.GetSize() > 0) {
                        FahreAnfahrweg(weg, m_SubBlocks3, 0, nullptr);
                        angekommen = true;
                    } else if (FahreUeberEckWeg(*this, S, ecke, nach, nachEcke, m_SubBlocks3)) {
                        // No route: along the sub-block edges, never across a hole.
                        angekommen = true;
                    }
                }
            }
        }
    } else {
        FuelleULBahnen(liste);
        // The last course ends at the target corner.
        angekommen = nach != nullptr && !liste.IsEmpty() && liste.GetTail()->m_pEnde == nach &&
                     liste.GetTail()->m_EndEcke == nachEcke;
    }

    m_Rhythmus = rhythmus;
    m_Teilung = teilung;
    m_DeckstichSwing = swing;
    m_RandArt = randArt;
    m_Stichlaenge = stichlaenge;
    m_VerschubAnteil = verschub;
    if (m_RunAbst != runAbst) {
        m_RunAbst = runAbst;
        BerechneRunKurven();
    }
    liste.DeleteAll();
    return angekommen;
}
