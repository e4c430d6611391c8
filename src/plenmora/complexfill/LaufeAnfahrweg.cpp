// The run along an approach path: the path through the sub-blocks is split
// into passes along the edge courses (runs along one cross edge of one or
// more consecutive sub-blocks), the passes are cut, joined, turned and
// trimmed in a fixed order of steps and handed to the stitch output.

#include <algorithm>

#include "plenmora/complexfill/LaufeAnfahrweg.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/Durchgang.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

int KurvenNr(const CAnfahrPunkt& e) {
    return e.m_pBlock != nullptr ? e.m_pBlock->GetKurvenNr() : -1;
}

// Whether the walk around the corner point from (X, k) across the cross
// edge meets target at corner zielEcke.
bool ErreichtUmEcke(CSubBlockOutl* X, int16_t k, const CSubBlockOutl* ziel, int16_t zielEcke) {
    CSubBlockEckenListe umgebung;
    X->GetUmgebung(k, GetQuerKante(k), umgebung);
    bool erreicht = false;
    for (POSITION pos = umgebung.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockEcke* s = umgebung.GetNext(pos);
        if (s->m_pBlock == ziel) {
            erreicht = s->m_Ecke == zielEcke;
            break;
        }
    }
    umgebung.DeleteAll();
    return erreicht;
}

// Whether record i continues the open pass into the next record: the next
// sub-block follows across the to corner's pair edge, is entered at the
// opposite corner and left on its other pair edge.
bool GehtWeiter(const CAnfahrPunkt& e, const CAnfahrPunkt& n) {
    const CSubBlockOutl* f = e.m_pBlock->GetFortsetzung(GetGegenKantenPaar(e.m_ZuEcke));
    return f != nullptr && f == n.m_pBlock && n.m_VonEcke == (e.m_ZuEcke ^ 2) &&
           GetGegenKantenPaar(n.m_ZuEcke) != GetGegenKantenPaar(n.m_VonEcke);
}

// The next record as lead-out: a run along the pair edge at the to corner,
// in the same sub-block or in the neighbour across that pair edge.
bool IstNachlauf(const CAnfahrPunkt& e, const CAnfahrPunkt& n) {
    if (n.m_ZuEcke != (n.m_VonEcke ^ 1)) {
        return false;
    }
    if (n.m_pBlock == e.m_pBlock && n.m_VonEcke == e.m_ZuEcke) {
        return true;
    }
    const int16_t s = GetGegenKantenPaar(e.m_ZuEcke);
    int16_t k = -1;
    int16_t kante = -1;
    const CSubBlockOutl* X = e.m_pBlock->GetNachbarEcke(s, e.m_ZuEcke, k);
    e.m_pBlock->GetNachbarUeberKante(s, &kante);
    return X != nullptr && X == n.m_pBlock && kante == n.m_VonKante && k == n.m_VonEcke;
}

}  // namespace

void SammleSpurPunkte(const CSubBlockOutl* X, int16_t kante, std::vector<CFloatVect>& out) {
    out.clear();
    const CULVerlaufPunktArray& v1 = X->m_ULVerlauf.m_Verlauf1;
    const CULVerlaufPunktArray& v3 = X->m_ULVerlauf.m_Verlauf3;
    const INT_PTR anzahl = std::min(v1.GetSize(), v3.GetSize());
    out.reserve(size_t(anzahl));
    for (INT_PTR j = 0; j < anzahl; ++j) {
        const INT_PTR i = kante == 2 ? j : anzahl - 1 - j;
        out.push_back((v1.GetAt(i).m_Punkt + v3.GetAt(i).m_Punkt) / 2.0);
    }
}

bool PruefeWendung(const CAnfahrPunktArray& weg, INT_PTR i, CDurchgangListe& liste) {
    const CAnfahrPunkt& e = weg.GetAt(i);
    CSubBlockOutl* B = e.m_pBlock;
    if (B == nullptr || !IsGeradeKante(e.m_VonKante) || e.m_VonKante != e.m_ZuKante ||
        e.m_VonEcke != (e.m_ZuEcke ^ 1) || i >= weg.GetUpperBound()) {
        return false;
    }
    const int nr = B->GetKurvenNr();
    if ((i > 0 && KurvenNr(weg.GetAt(i - 1)) == nr) || KurvenNr(weg.GetAt(i + 1)) == nr) {
        return false;
    }
    const int16_t s = GetGegenKantenPaar(e.m_ZuEcke);
    CSubBlockOutl* X = B->GetNachbarUeberKante(s, nullptr);
    if (X == nullptr || !X->IsGefuellt()) {
        return false;
    }
    int16_t k = -1;
    int16_t kante = -1;
    B->GetEckenData(e.m_ZuEcke, s, k, kante);
    const CAnfahrPunkt& n = weg.GetAt(i + 1);
    if (k < 0 || !ErreichtUmEcke(X, k, n.m_pBlock, n.m_VonEcke)) {
        return false;
    }
    auto* d = new CDurchgang;
    d->m_pStartBlock = B;
    d->m_pEndBlock = B;
    d->m_StartEcke = e.m_VonEcke;
    d->m_EndEcke = e.m_ZuEcke;
    d->m_StartKante = e.m_VonKante;
    d->m_EndKante = e.m_VonKante;
    d->m_bWendung = 1;
    liste.AddTail(d);
    return true;
}

void BaueDurchgangListe(const CAnfahrPunktArray& weg, CDurchgangListe& liste) {
    liste.DeleteAll();
    CDurchgang* offen = nullptr;
    CAnfahrPunkt V;
    for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
        const CAnfahrPunkt& e = weg.GetAt(i);
        CSubBlockOutl* B = e.m_pBlock;
        if (B == nullptr || e.m_VonEcke < 0 || e.m_ZuEcke < 0) {
            continue;
        }
        if (PruefeWendung(weg, i, liste)) {
            continue;
        }
        if (IsGeradeKante(e.m_VonKante) && e.m_VonKante == e.m_ZuKante) {
            V = e;  // along a pair edge: the next pass's lead-in
            continue;
        }
        if (GetGegenKantenPaar(e.m_ZuEcke) == GetGegenKantenPaar(e.m_VonEcke)) {
            continue;
        }
        const int16_t s = offen != nullptr ? offen->m_Querkante : GetQuerKante(e.m_VonEcke);
        const CULVerlaufPunktArray& C = B->m_ULVerlauf.GetVerlauf(s);
        if (offen == nullptr) {
            offen = new CDurchgang;
            offen->m_pKurve = B->m_pKurve;
            offen->m_pStartBlock = B;
            offen->m_StartKante = e.m_VonKante;
            offen->m_StartEcke = e.m_VonEcke;
            offen->m_Querkante = s;
            if (V.m_pBlock == B && V.m_ZuEcke == e.m_VonEcke) {
                offen->m_Vorlauf = V;
            }
            if (i > 0) {
                const CAnfahrPunkt& p = weg.GetAt(i - 1);
                const CSubBlockOutl* M = B->GetFortsetzung(GetGegenKantenPaar(offen->m_StartEcke));
                offen->m_bStartAnschluss = p.m_VonEcke == p.m_ZuEcke && p.m_pBlock == M &&
                                                   M != nullptr &&
                                                   p.m_ZuEcke == (offen->m_StartEcke ^ 2)
                                               ? 1
                                               : 0;
            }
        }
        offen->m_Elemente.Add(e);
        V = CAnfahrPunkt();
        if (C.GetSize() > 0) {
            const INT_PTR a = GetGegenKantenPaar(e.m_VonEcke) == 2 ? 0 : C.GetUpperBound();
            const INT_PTR b = GetGegenKantenPaar(e.m_ZuEcke) == 2 ? 0 : C.GetUpperBound();
            const INT_PTR schritt = a <= b ? 1 : -1;
            for (INT_PTR k = a;; k += schritt) {
                offen->m_Punkte.Add(CDurchgangPunkt(C.GetAt(k), B));
                if (k == b) {
                    break;
                }
            }
            if (a != b) {
                offen->m_Richtung = int16_t(schritt);
            }
        }
        CAnfahrPunkt N;
        bool weiter = false;
        if (i < weg.GetUpperBound()) {
            const CAnfahrPunkt& n = weg.GetAt(i + 1);
            weiter = n.m_pBlock != nullptr && GehtWeiter(e, n);
            if (n.m_pBlock != nullptr && IstNachlauf(e, n)) {
                N = n;
            }
        }
        if (weiter) {
            continue;
        }
        offen->m_pEndBlock = B;
        offen->m_EndKante = e.m_ZuKante;
        offen->m_EndEcke = e.m_ZuEcke;
        if (N.m_pBlock != nullptr) {
            offen->m_Nachlauf = N;
        }
        if (i < weg.GetUpperBound()) {
            const CAnfahrPunkt& n = weg.GetAt(i + 1);
            offen->m_bEndAnschluss =
                n.m_VonEcke == n.m_ZuEcke && n.m_pBlock != nullptr &&
                        n.m_pBlock == B->GetFortsetzung(GetGegenKantenPaar(offen->m_EndEcke)) &&
                        n.m_VonEcke == (offen->m_EndEcke ^ 2)
                    ? 1
                    : 0;
        }
        liste.AddTail(offen);
        offen = nullptr;
    }
    // A pass still open after the last record has no end: it is dropped.
    delete offen;
}

void CCxOutlineParameter::LaufeAnfahrweg(CAnfahrPunktArray& weg, CSubBlockListOutl* liste,
                                         bool bMitVorbereitung, CFloatVect start,
                                         uint8_t bEndeAmStart, uint8_t bOhneEndStiche,
                                         CSFloatVectArray* pAusgabe) {
    if (liste == nullptr) {
        return;
    }
    CDurchgangListe durchgaenge;
    if (bMitVorbereitung) {
        BereiteAnfahrwegVor(&weg, liste);
    }
    BaueDurchgangListe(weg, durchgaenge);
    SetzeEndlagenAbstand(durchgaenge, double(m_ULKonturAbstandEndlage), bMitVorbereitung);
    VerbindeDurchgaenge(durchgaenge, *liste, bMitVorbereitung);
    BerechneWendungen(durchgaenge, *liste);
    BerechneAnUndAuslauf(durchgaenge);
    BerechneKnotenWendungen(durchgaenge, *liste);
    TrimmeDurchgaenge(durchgaenge, GetLastStich(), start, bEndeAmStart,
                      double(GetMinStichlaenge()));
    StickeDurchgaenge(durchgaenge, liste, start, uint8_t(bMitVorbereitung ? 1 : 0), bOhneEndStiche,
                      pAusgabe);
    durchgaenge.DeleteAll();
}
