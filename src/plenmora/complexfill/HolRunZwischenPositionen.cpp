// The centred form of the travel between two positions on the contour of one
// contour element: from the row nearest the one position to the row nearest
// the other along the centre courses of the sub-blocks between them, or along
// the travel rail when both lie on one open pair edge.

#include <vector>

#include "geometry/Spline.h"
#include "plenmora/complexfill/MittelWegRecords.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"

namespace {

// A pair edge the travel runs along when both ends lie within this of it.
constexpr double kKantenRand = 1.0;
constexpr double kKeinAbstand = 1e9;
// The walk from one sub-block to the other along the pair edges stops
// after this many sub-blocks.
constexpr int kMaxKettenSchritte = 1000;

struct CNaechsteZeile {
    CSubBlockOutl* m_pBlock = nullptr;
    int32_t m_ZeilenNr = -1;
    double m_Abstand = kKeinAbstand;
};

void Pruefe(CNaechsteZeile& best, CSubBlockOutl* b, const CSubBlockZeile& z, const CSpline& kontur,
            double s) {
    for (const CSplinePos* p : {&z.m_Pos1, &z.m_Pos2}) {
        if (p->segment < 0) {
            continue;
        }
        const double d = kontur.GetShortestDistance(kontur.GetLengthAtPos(*p), s);
        if (d < best.m_Abstand) {
            best = CNaechsteZeile{b, z.m_ZeilenNr, d};
        }
    }
}

// The index of row nr in the course; -1 when none of its points has it.
INT_PTR IndexVonZeile(const CULVerlaufPunktArray& v, int32_t nr) {
    for (INT_PTR i = 0; i < v.GetSize(); ++i) {
        if (v.GetAt(i).m_ZeilenNr == nr) {
            return i;
        }
    }
    return -1;
}

}  // namespace

void CCxOutlineParameter::FahreKurveZwischenPosRichtung(CSpline* kurve, const CSplinePos& von,
                                                        const CSplinePos& bis, int16_t richtung,
                                                        const CFloatVect&, uint8_t) {
    AddKonturLaufPos(kurve, von, bis, richtung);
}

void CCxOutlineParameter::FahreHolRunZwischenPositionen(CCurveElement* K, CSplinePos von,
                                                        CSplinePos bis, uint8_t bUmrechnen,
                                                        uint8_t) {
    if (K == nullptr || K->m_pFirstRail == nullptr) {
        return;
    }
    if (bUmrechnen != 0 && K->m_pSecondRail != nullptr) {
        von = K->MapToFirstRail(von);
        bis = K->MapToFirstRail(bis);
    }
    const CSpline& kontur = *K->m_pFirstRail;
    const double lf = kontur.GetLengthAtPos(von);
    const double lt = kontur.GetLengthAtPos(bis);
    CNaechsteZeile A;
    CNaechsteZeile B;
    for (POSITION pos = m_SubBlocks.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = m_SubBlocks.GetNext(pos);
        if (b->m_pKurve != K) {
            continue;
        }
        const double* e = b->m_EckLaenge;
        auto enthaelt = [&](double s) {
            return kontur.IsLengthBetween(s, e[1], e[3]) || kontur.IsLengthBetween(s, e[2], e[0]);
        };
        if (!enthaelt(lf) && !enthaelt(lt)) {
            continue;
        }
        for (POSITION z = b->m_Zeilen.GetHeadPosition(); z != nullptr;) {
            const CSubBlockZeile& zeile = *b->m_Zeilen.GetNext(z);
            Pruefe(A, b, zeile, kontur, lf);
            Pruefe(B, b, zeile, kontur, lt);
        }
    }
    if (A.m_pBlock == nullptr || B.m_pBlock == nullptr) {
        return;
    }
    const CFloatVect letzter = GetLastStich();
    const CFloatVect punktVon = kontur.GetPointAtPos(von);
    if (A.m_ZeilenNr == B.m_ZeilenNr) {
        if (!((letzter - punktVon).GetLength() > double(m_RunMax))) {
            return;
        }
        FahreAufKante(K, A.m_pBlock == B.m_pBlock ? A.m_pBlock : nullptr, von, bis, lf, lt,
                      letzter);
        return;
    }
    // The chain of sub-blocks from A to B across their pair edges.
    std::vector<CSubBlockOutl*> kette{A.m_pBlock};
    int16_t richtung = A.m_ZeilenNr < B.m_ZeilenNr ? 1 : -1;
    if (A.m_pBlock != B.m_pBlock) {
        bool erreicht = false;
        for (int16_t kante : {int16_t(0), int16_t(2)}) {
            kette.assign(1, A.m_pBlock);
            CSubBlockOutl* x = A.m_pBlock;
            for (int i = 0; i < kMaxKettenSchritte && x != nullptr && x != B.m_pBlock; ++i) {
                x = x->GetNachbarUeberKante(kante, nullptr);
                if (x != nullptr) {
                    kette.push_back(x);
                }
            }
            if (x == B.m_pBlock) {
                richtung = kante == 0 ? 1 : -1;
                erreicht = true;
                break;
            }
        }
        if (!erreicht) {
            return;
        }
    }
    const int16_t vonKante = richtung > 0 ? 2 : 0;
    const int16_t zuKante = richtung > 0 ? 0 : 2;
    CAnfahrPunktArray weg;
    for (CSubBlockOutl* x : kette) {
        weg.Add(CAnfahrPunkt(x, GetEckeAusKanten(vonKante, 1), vonKante,
                             GetEckeAusKanten(zuKante, 1), zuKante));
        if (x->m_MittelVerlauf.m_bGueltig == 0) {
            BerechneULMittelVerlauf(x);
        }
    }
    // The courses begin at the row nearest from and end at the row nearest
    // to, in the travel direction.
    CULVerlaufPunktArray& va = A.m_pBlock->m_MittelVerlauf.m_Punkte;
    const INT_PTR ia = IndexVonZeile(va, A.m_ZeilenNr);
    if (ia >= 0) {
        if (richtung > 0) {
            va.RemoveAt(0, ia);
        } else {
            va.RemoveAt(ia + 1, va.GetSize() - ia - 1);
        }
    }
    CULVerlaufPunktArray& vb = B.m_pBlock->m_MittelVerlauf.m_Punkte;
    const INT_PTR ib = IndexVonZeile(vb, B.m_ZeilenNr);
    if (ib >= 0) {
        if (richtung > 0) {
            vb.RemoveAt(ib + 1, vb.GetSize() - ib - 1);
        } else {
            vb.RemoveAt(0, ib);
        }
    }
    BerechneHolRun(weg, kontur.GetPointAtPos(bis), 0, 0);
    BerechneULMittelVerlauf(A.m_pBlock);
    if (B.m_pBlock != A.m_pBlock) {
        BerechneULMittelVerlauf(B.m_pBlock);
    }
}

void CCxOutlineParameter::FahreAufKante(CCurveElement* K, CSubBlockOutl* block,
                                        const CSplinePos& von, const CSplinePos& bis, double lf,
                                        double lt, const CFloatVect& letzter) {
    const CSpline& kontur = *K->m_pFirstRail;
    bool aufKante = false;
    if (block != nullptr && K->m_pSecondRail != nullptr) {
        for (int16_t kante : {int16_t(0), int16_t(2)}) {
            aufKante = aufKante || (block->IsKanteOffen(kante) &&
                                    block->IsLaengeAnKante(lf, kante, kKantenRand) &&
                                    block->IsLaengeAnKante(lt, kante, kKantenRand));
        }
    }
    if (!aufKante) {
        Verbindungslinie(letzter, kontur.GetPointAtPos(von), 0, nullptr, 0);
        return;
    }
    CSpline& zweite = *K->m_pSecondRail;
    CSplinePos a = K->MapToSecondRail(von);
    const CSplinePos b = K->MapToSecondRail(bis);
    const int16_t richtung =
        zweite.GetDistanceBetweenPos(a, b, 1) < zweite.GetDistanceBetweenPos(a, b, -1) ? 1 : -1;
    double t = 0.0;
    int16_t segment = 0;
    zweite.GetNearestPos(letzter, &t, &segment);
    const CSplinePos N(t, segment, 0);
    if (zweite.IsPosBetweenDirected(N, a, b, richtung)) {
        a = N;
    }
    FahreKurveZwischenPosRichtung(&zweite, a, b, richtung, letzter, 1);
}
