// The operations on the path elements of a centred run: the copy of an
// element's head, the length of a run of its points, the same-course tests
// and the split of an element at a side of one of its sub-blocks.

#include <algorithm>

#include "geometry/Spline.h"
#include "plenmora/complexfill/Kette.h"
#include "plenmora/complexfill/MittelWegRecords.h"

namespace {

// Two end edges match when equal or both cross edges.
bool GleicheKante(int16_t a, int16_t b) {
    return a == b || (IsUngeradeKante(a) != 0 && IsUngeradeKante(b) != 0);
}

}  // namespace

double GetSeitenMitte(CSubBlockOutl* B, const CSpline& kontur, int16_t x, int16_t k) {
    double d = GetStreifenLaenge(B, x, k);
    if (d <= 0.0) {
        // No strip continues the side: the sub-block's own side.
        d = B->GetSeitenLaenge(k);
    }
    const bool vorwaerts =
        (k == 0 && x == 3) || (k == 1 && x == 1) || (k == 2 && x == 0) || (k == 3 && x == 2);
    return kontur.AddLength(B->GetPosZwischenEcken(x, 0.0), vorwaerts ? d * 0.5 : -d * 0.5);
}

double GetMittelPunktAbstand(const CSpline& kontur, const CULVerlaufPunkt& p, bool zeilenEnde,
                             double mitte, const CFloatVect& M) {
    const CSplinePos& pos = zeilenEnde ? p.m_Pos2 : p.m_Pos1;
    if (pos.segment < 0) {
        return double((p.m_Punkt - M).GetLength());
    }
    return kontur.GetShortestDistance(kontur.GetLengthAtPos(pos), mitte);
}

int32_t SucheMittelPunktIndex(CSubBlockOutl* B, int16_t x, int16_t k) {
    if (B == nullptr || k == 2) {
        return 0;
    }
    const CULVerlaufPunktArray& v = B->m_MittelVerlauf.m_Punkte;
    if (v.GetSize() == 0) {
        return 0;
    }
    if (k == 0) {
        return int32_t(v.GetUpperBound());
    }
    const CSpline* kontur = B->GetKurve();
    if (kontur == nullptr) {
        return 0;
    }
    const double mitte = GetSeitenMitte(B, *kontur, x, k);
    const CFloatVect M = kontur->GetPointWrapped(mitte);
    const bool zeilenEnde = GetQuerKante(x) == 3;
    const auto abstand = [&](const CULVerlaufPunkt& p) {
        return GetMittelPunktAbstand(*kontur, p, zeilenEnde, mitte, M);
    };
    double vorher = abstand(v.GetAt(0));
    for (INT_PTR i = 1; i < v.GetSize(); ++i) {
        const double a = abstand(v.GetAt(i));
        if (a >= vorher) {
            return int32_t(i - 1);
        }
        vorher = a;
    }
    return int32_t(v.GetUpperBound());
}

void CHolRunAbschnitt::KopiereKopf(const CHolRunAbschnitt& o) {
    m_Punkte.Copy(o.m_Punkte);
    m_HolRunPunkte.Copy(o.m_HolRunPunkte);
    m_Punkte.m_Richtung = o.m_Punkte.m_Richtung;
    m_HolRunPunkte.m_Richtung = o.m_HolRunPunkte.m_Richtung;
    m_pKurve = o.m_pKurve;
    m_pErsterBlock = o.m_pErsterBlock;
    m_EintrittKante = o.m_EintrittKante;
    m_EintrittEcke = o.m_EintrittEcke;
    m_pLetzterBlock = o.m_pLetzterBlock;
    m_AustrittKante = o.m_AustrittKante;
    m_AustrittEcke = o.m_AustrittEcke;
    m_bAngepasst = o.m_bAngepasst;
    m_bGruppiert = o.m_bGruppiert;
    m_bErledigt = o.m_bErledigt;
    m_bZurueckgehalten = o.m_bZurueckgehalten;
    m_StartSchwung = o.m_StartSchwung;
    m_EndSchwung = o.m_EndSchwung;
    m_Weg.Copy(o.m_Weg);
}

double CHolRunAbschnitt::GetLaenge(int a, int b) const {
    const int letzter = int(m_Punkte.GetUpperBound());
    a = std::max(a, 0);
    if (b < 0) {
        b = letzter;
    }
    if (a > b || b > letzter) {
        return 0.0;
    }
    double summe = 0.0;
    for (int i = a + 1; i <= b; ++i) {
        summe += (m_Punkte.GetAt(i).m_Punkt - m_Punkte.GetAt(i - 1).m_Punkt).GetLength();
    }
    return summe;
}

bool CHolRunAbschnitt::IsGleicherVerlauf(const CHolRunAbschnitt& o) const {
    if (m_pKurve != o.m_pKurve || m_pErsterBlock != o.m_pErsterBlock ||
        !GleicheKante(m_EintrittKante, o.m_EintrittKante) || m_pLetzterBlock != o.m_pLetzterBlock ||
        !GleicheKante(m_AustrittKante, o.m_AustrittKante) || m_Weg.GetSize() == 0 ||
        m_Weg.GetSize() != o.m_Weg.GetSize()) {
        return false;
    }
    for (INT_PTR i = 0; i < m_Weg.GetSize(); ++i) {
        if (m_Weg.GetAt(i).m_pBlock != o.m_Weg.GetAt(i).m_pBlock) {
            return false;
        }
    }
    return true;
}

bool CHolRunAbschnitt::IsGegenVerlauf(const CHolRunAbschnitt& o) const {
    if (m_pKurve != o.m_pKurve || m_pErsterBlock != o.m_pLetzterBlock ||
        m_pLetzterBlock != o.m_pErsterBlock || !GleicheKante(m_EintrittKante, o.m_AustrittKante) ||
        !GleicheKante(m_AustrittKante, o.m_EintrittKante) || m_Weg.GetSize() == 0 ||
        m_Weg.GetSize() != o.m_Weg.GetSize()) {
        return false;
    }
    const INT_PTR n = m_Weg.GetSize();
    for (INT_PTR i = 0; i < n; ++i) {
        if (m_Weg.GetAt(i).m_pBlock != o.m_Weg.GetAt(n - 1 - i).m_pBlock) {
            return false;
        }
    }
    return true;
}

const CMittelWegPunkt* CHolRunAbschnitt::GetQuellPunkt(const CHolRunPunkt& punkt) const {
    if (punkt.m_QuellIndex < 0 || punkt.m_QuellIndex >= m_Punkte.GetSize()) {
        return nullptr;
    }
    return &m_Punkte.GetAt(punkt.m_QuellIndex);
}

// ---- Split ----

int CHolRunAbschnitt::SplitteWegQuer(CSubBlockOutl* X, int16_t a, CHolRunAbschnitt& neu) {
    for (INT_PTR j = 0; j < m_Weg.GetSize(); ++j) {
        CAnfahrPunkt& r = m_Weg.ElementAt(j);
        const bool gerade = IsGeradeKante(r.m_VonKante) != 0 && IsGeradeKante(r.m_ZuKante) != 0 &&
                            r.m_ZuKante == (r.m_VonKante ^ 2);
        if (r.m_pBlock != X || !gerade) {
            continue;
        }
        const int16_t alteKante = r.m_ZuKante;
        const int16_t alteEcke = r.m_ZuEcke;
        r.m_ZuKante = a;
        r.m_ZuEcke = GetEckeAusKanten(r.m_VonKante, a);
        m_pLetzterBlock = X;
        m_AustrittKante = a;
        m_AustrittEcke = r.m_ZuEcke;
        neu.m_pErsterBlock = X;
        neu.m_EintrittKante = a;
        neu.m_EintrittEcke = GetEckeAusKanten(alteKante, a);
        m_Weg.InsertAt(j + 1, CAnfahrPunkt(X, neu.m_EintrittEcke, a, alteEcke, alteKante));
        return int(j + 1);
    }
    return -1;
}

int CHolRunAbschnitt::SplitteWegPaar(CSubBlockOutl* X, int16_t a, CHolRunAbschnitt& neu) {
    INT_PTR j = 0;
    while (j < m_Weg.GetSize() && m_Weg.GetAt(j).m_pBlock != X) {
        ++j;
    }
    if (j == m_Weg.GetSize()) {
        return -1;
    }
    const CAnfahrPunkt r = m_Weg.GetAt(j);
    if (r.m_VonKante == a && j > 0) {
        const CAnfahrPunkt& vorher = m_Weg.GetAt(j - 1);
        neu.m_pErsterBlock = X;
        neu.m_EintrittKante = a;
        neu.m_EintrittEcke = r.m_VonEcke;
        m_pLetzterBlock = vorher.m_pBlock;
        m_AustrittKante = vorher.m_ZuKante;
        m_AustrittEcke = vorher.m_ZuEcke;
        return int(j);
    }
    if (r.m_ZuKante == a && j < m_Weg.GetUpperBound()) {
        const CAnfahrPunkt& nachher = m_Weg.GetAt(j + 1);
        neu.m_pErsterBlock = nachher.m_pBlock;
        neu.m_EintrittKante = nachher.m_VonKante;
        neu.m_EintrittEcke = nachher.m_VonEcke;
        m_pLetzterBlock = X;
        m_AustrittKante = a;
        m_AustrittEcke = r.m_ZuEcke;
        return int(j + 1);
    }
    return -1;
}

int CHolRunAbschnitt::FindePunktTeilung(const CHolRunAbschnitt& neu) const {
    const auto erster = [&](auto passt) {
        for (INT_PTR i = 0; i < m_Punkte.GetSize(); ++i) {
            if (passt(m_Punkte.GetAt(i))) {
                return int(i);
            }
        }
        return -1;
    };
    for (INT_PTR r = 0; r < neu.m_Weg.GetSize(); ++r) {
        const CSubBlockOutl* block = neu.m_Weg.GetAt(r).m_pBlock;
        int d = erster([&](const CMittelWegPunkt& p) { return p.m_pBlock == block; });
        if (d < 0) {
            continue;
        }
        if (neu.m_pErsterBlock == m_pLetzterBlock && m_pLetzterBlock != nullptr) {
            // The split lies inside the sub-block: at the row of its centre
            // point nearest the side.
            const int32_t k = SucheMittelPunktIndex(m_pLetzterBlock, m_AustrittEcke, m_AustrittKante);
            const CULVerlaufPunktArray& v = m_pLetzterBlock->m_MittelVerlauf.m_Punkte;
            if (k >= 0 && k < v.GetSize()) {
                const int32_t R = v.GetAt(k).m_ZeilenNr;
                const int e = erster([&](const CMittelWegPunkt& p) { return p.m_ZeilenNr == R; });
                if (e >= 0) {
                    d = e;
                }
            }
        }
        return d;
    }
    return -1;
}

CHolRunAbschnitt* CHolRunAbschnitt::Teile(CSubBlockOutl* X, int16_t a) {
    if ((X == m_pLetzterBlock && GleicheKante(a, m_AustrittKante)) ||
        (X == m_pErsterBlock && GleicheKante(a, m_EintrittKante))) {
        return nullptr;
    }
    auto* neu = new CHolRunAbschnitt;
    neu->KopiereKopf(*this);
    // The new element holds only the points that move to it.
    neu->m_Punkte.RemoveAll();
    neu->m_HolRunPunkte.RemoveAll();
    const int teilung = IsUngeradeKante(a) != 0 ? SplitteWegQuer(X, a, *neu)
                                                : SplitteWegPaar(X, a, *neu);
    if (teilung < 0) {
        delete neu;
        return nullptr;
    }
    neu->m_Weg.RemoveAll();
    for (INT_PTR i = teilung; i < m_Weg.GetSize(); ++i) {
        neu->m_Weg.Add(m_Weg.GetAt(i));
    }
    m_Weg.RemoveAt(teilung, m_Weg.GetSize() - teilung);

    const int d = FindePunktTeilung(*neu);
    if (d < 0) {
        return neu;
    }
    for (INT_PTR i = d; i < m_Punkte.GetSize(); ++i) {
        neu->m_Punkte.Add(m_Punkte.GetAt(i));
    }
    m_Punkte.RemoveAt(d, m_Punkte.GetSize() - d);

    INT_PTR g = -1;
    for (INT_PTR i = m_HolRunPunkte.GetUpperBound(); i >= 0 && g < 0; --i) {
        if (m_HolRunPunkte.GetAt(i).m_QuellIndex >= d) {
            g = i;
        }
    }
    if (g >= 0) {
        for (INT_PTR i = g; i < m_HolRunPunkte.GetSize(); ++i) {
            CHolRunPunkt p = m_HolRunPunkte.GetAt(i);
            // The source index now counts in the new element's points.
            p.m_QuellIndex = p.m_QuellIndex >= d ? p.m_QuellIndex - d : -1;
            neu->m_HolRunPunkte.Add(p);
        }
        m_HolRunPunkte.RemoveAt(g, m_HolRunPunkte.GetSize() - g);
    }
    return neu;
}
