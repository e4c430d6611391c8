// Trimming the passes against the run: the pass points within a short
// distance of the point the run comes from are dropped and the first one
// left is pulled onto that distance, likewise at the pass's end against the
// point the run goes to; a pass of one point slides along its row instead.

#include <cmath>

#include "plenmora/complexfill/LaufeAnfahrweg.h"
#include "plenmora/records/Durchgang.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// The trim distance is the minimal stitch length plus kTrimZugabe; points
// nearer than kMinTrim to the reference are left alone.
constexpr double kTrimZugabe = 0.5;
constexpr double kMinTrim = 1.0;
// The sideways shift of a trimmed end point: this share of its way to the
// row end.
constexpr double kSeitenAnteil = 0.4;
// A single point slides within these shares of its row, in kSchritte steps.
constexpr double kRaum1 = 0.85;
constexpr double kRaum2 = 0.95;
constexpr int kSchritte = 10;

CDurchgang* NaechsterMitPunkten(CDurchgangListe& liste, POSITION pos) {
    while (pos != nullptr) {
        CDurchgang* d = liste.GetNext(pos);
        if (!d->m_Punkte.IsEmpty()) {
            return d;
        }
    }
    return nullptr;
}

// The sideways shift of pass point i towards the inside of its row.
CFloatVect SeitenVersatz(const CDurchgang& C, INT_PTR i) {
    const CDurchgangPunkt& p = C.m_Punkte.GetAt(i);
    CFloatVect w = p.m_Ende2 - p.m_Ende1;
    if (C.m_Querkante == 3) {
        w = w.Negate();
    }
    const CFloatVect ende = C.m_Querkante == 3 ? p.m_Ende1 : p.m_Ende2;
    const double l = w.GetLength();
    if (l <= 0.0) {
        return CFloatVect(0.0, 0.0);
    }
    return w * (kSeitenAnteil * (ende - p.m_Punkt).GetLength() / l);
}

// Trims one end of C against the reference point Z: vorn from the start
// upwards, else from the end downwards; seitlich allows the sideways shift.
void TrimmeEnde(CDurchgang& C, const CFloatVect& Z, double t, bool vorn, bool seitlich) {
    const INT_PTR letzter = C.m_Punkte.GetUpperBound();
    const INT_PTR schritt = vorn ? 1 : -1;
    const INT_PTR keiner = vorn ? -1 : letzter + 1;
    INT_PTR k = keiner;
    for (INT_PTR i = vorn ? 0 : letzter; vorn ? i < letzter : i > 0; i += schritt) {
        const double di = (C.P(i) - Z).GetLength();
        if (di >= t) {
            break;
        }
        if (seitlich) {
            const CFloatVect w = SeitenVersatz(C, i);
            const double dq = (C.P(i) + w - Z).GetLength();
            if (dq > t) {
                C.m_Punkte.ElementAt(i).m_Punkt = C.P(i) + w * ((t - di) / (dq - di));
                k = i - schritt;
                break;
            }
        }
        k = i;
    }
    if (k == keiner) {
        return;
    }
    const INT_PTR n = k + schritt;
    if (n >= 0 && n <= letzter) {
        const double dk = (C.P(k) - Z).GetLength();
        const double dn = (C.P(n) - Z).GetLength();
        if (dk < t && dn > t) {
            C.m_Punkte.ElementAt(n).m_Punkt = C.P(k) + (C.P(n) - C.P(k)) * ((t - dk) / (dn - dk));
        }
    }
    if (vorn) {
        C.m_Punkte.RemoveAt(0, k + 1);
    } else {
        C.m_Punkte.RemoveAt(k, letzter - k + 1);
    }
}

// The end trim is left out where the next pass starts across the pair edge
// at the end corner, directly or through its start connection.
bool EndeAnNachbar(const CDurchgang& C, const CDurchgang* N) {
    if (C.m_pEndBlock == nullptr || C.m_EndEcke < 0 || N == nullptr) {
        return false;
    }
    int16_t x = -1, e = -1;
    const CSubBlockOutl* X =
        C.m_pEndBlock->GetEckenData(C.m_EndEcke, GetGegenKantenPaar(C.m_EndEcke), x, e);
    if (X == nullptr || !IsUngeradeKante(e)) {
        return false;
    }
    if (X == N->m_pStartBlock && x == N->m_StartEcke) {
        return true;
    }
    int16_t y = -1;
    return N->m_bStartAnschluss != 0 &&
           X->GetNachbarEcke(GetGegenKantenPaar(x), x, y) == N->m_pStartBlock && y == N->m_StartEcke;
}

// A pass with no predecessor: the course end of the neighbour across its
// start pair edge lies at the reference point, so nothing is trimmed.
bool StartAmNachbarVerlauf(const CDurchgang& C, const CFloatVect& R) {
    if (C.m_pStartBlock == nullptr || C.m_StartEcke < 0) {
        return false;
    }
    const int16_t s = GetGegenKantenPaar(C.m_StartEcke);
    int16_t e = -1;
    const CSubBlockOutl* X = C.m_pStartBlock->GetNachbarUeberKante(s, &e);
    if (X == nullptr) {
        return false;
    }
    const int16_t x = int16_t(e == s ? C.m_StartEcke ^ 1 : C.m_StartEcke ^ 2);
    const CULVerlaufPunktArray& v = X->m_ULVerlauf.GetVerlauf(GetQuerKante(x));
    if (v.IsEmpty()) {
        return false;
    }
    const CFloatVect q = e == 2 ? v.GetAt(0).m_Punkt : v.GetAt(v.GetUpperBound()).m_Punkt;
    return (q - R).GetLength() < kMinTrim;
}

// A single point slides along its row until it is clear of R (start free)
// and T (end free).
void SchiebeEinzelpunkt(CDurchgang& C, const CFloatVect& R, const CFloatVect& T, bool startFrei,
                        bool endeFrei, double t, double minStich) {
    CDurchgangPunkt& p = C.m_Punkte.ElementAt(0);
    const CFloatVect P0 = p.m_Punkt;
    const bool quer3 = C.m_Querkante == 3;
    const CFloatVect E = quer3 ? p.m_Ende2 : p.m_Ende1;
    const CFloatVect u = quer3 ? p.m_Ende1 - p.m_Ende2 : p.m_Ende2 - p.m_Ende1;
    const double lu = u.GetLength();
    if (lu <= 0.0) {
        return;
    }
    const double raum1 = std::max(0.0, kRaum1 * lu - (E - P0).GetLength());
    const double raum2 = std::max(0.0, kRaum2 * lu - (E - P0).GetLength());
    if ((startFrei && !((R - P0).Dot(u) > 0.0)) || (endeFrei && !((T - P0).Dot(u) > 0.0))) {
        return;
    }
    CFloatVect Q = P0;
    for (int i = 1; i <= kSchritte; ++i) {
        const double weg = i * raum2 / kSchritte;
        Q = P0 + u * (weg / lu);
        const double grenze = weg < raum1 ? t : minStich;
        if ((!startFrei || (Q - R).GetLength() > grenze) &&
            (!endeFrei || (Q - T).GetLength() > grenze)) {
            break;
        }
    }
    p.m_Punkt = Q;
}

}  // namespace

CSubBlockOutl* SucheVerbindungsBlock(CSubBlockOutl* B, int16_t c, int16_t& ecke) {
    ecke = -1;
    if (B == nullptr || c < 0 || c > 3) {
        return nullptr;
    }
    const int16_t s = GetGegenKantenPaar(c);
    int16_t nc = -1, ne = -1;
    CSubBlockOutl* N = B->GetEckenData(c, s, nc, ne);
    if (B->m_ULVerlauf.m_bVerbunden != 0 && B->m_ULVerlauf.m_VerbundKante == s) {
        ecke = nc;
        return N;
    }
    if (N != nullptr && N->m_ULVerlauf.m_bVerbunden != 0 && N->m_ULVerlauf.m_VerbundKante == ne) {
        ecke = nc;
        return N;
    }
    int16_t mc = -1, me = -1;
    const CSubBlockOutl* M = B->GetEckenData(int16_t(c ^ 1), s, mc, me);
    if (M != nullptr && M->m_ULVerlauf.m_bVerbunden != 0 && M->m_ULVerlauf.m_VerbundKante == me) {
        int16_t xc = -1, xe = -1;
        CSubBlockOutl* X = M->GetEckenData(int16_t(mc ^ 1), me, xc, xe);
        if (X != nullptr) {
            ecke = int16_t(xc ^ 1);
        }
        return X;
    }
    return nullptr;
}

bool SindDurchgaengeVerbunden(const CDurchgang* p, const CDurchgang* c) {
    if (p == nullptr || c == nullptr || p->m_pEndBlock == nullptr || p->m_EndEcke < 0) {
        return false;
    }
    if (p->m_pEndBlock == c->m_pStartBlock) {
        return true;
    }
    int16_t k = -1;
    if (p->m_pEndBlock->GetNachbarUeberKante(GetGegenKantenPaar(p->m_EndEcke), &k) ==
            c->m_pStartBlock &&
        c->m_StartEcke >= 0 && k == GetGegenKantenPaar(c->m_StartEcke)) {
        return true;
    }
    int16_t ecke = -1;
    const CSubBlockOutl* v = SucheVerbindungsBlock(p->m_pEndBlock, p->m_EndEcke, ecke);
    return v != nullptr && v == c->m_pStartBlock && ecke == c->m_StartEcke;
}

void TrimmeDurchgaenge(CDurchgangListe& liste, const CFloatVect& letzterStich,
                       const CFloatVect& start, uint8_t bEndeAmStart, double minStich) {
    const double t = minStich + kTrimZugabe;
    CFloatVect R = letzterStich;
    CDurchgang* P = nullptr;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CDurchgang* C = liste.GetNext(pos);
        if (C->m_Punkte.IsEmpty()) {
            continue;
        }
        CDurchgang* N = NaechsterMitPunkten(liste, pos);
        CFloatVect T = start;
        if (N != nullptr) {
            T = N->m_Anlauf.GetSize() > 0 ? CFloatVect(N->m_Anlauf.GetAt(0)) : N->P(0);
        }
        if (C->m_Uebergang.GetSize() > 0) {
            T = C->m_Uebergang.GetAt(0);
        }
        if (C->m_Anlauf.GetSize() > 0) {
            R = C->m_Anlauf.GetLast();
        }
        const bool startFrei = !SindDurchgaengeVerbunden(P, C);
        const bool endeFrei = !SindDurchgaengeVerbunden(C, N);
        const bool einzeln = C->m_Punkte.GetSize() == 1;
        if (startFrei) {
            const double d0 = (C->P(0) - R).GetLength();
            if (d0 < t && d0 >= kMinTrim && (P != nullptr || !StartAmNachbarVerlauf(*C, R))) {
                const bool seitlich =
                    !einzeln && (P == nullptr || IsUngeradeKante(C->m_StartKante));
                TrimmeEnde(*C, R, t, true, seitlich);
            }
        }
        if (endeFrei && (N != nullptr || bEndeAmStart != 0) && !EndeAnNachbar(*C, N)) {
            const double dL = (T - C->P(C->m_Punkte.GetUpperBound())).GetLength();
            if (dL < t && dL > kMinTrim) {
                const bool seitlich =
                    !einzeln && (N == nullptr || IsUngeradeKante(C->m_EndKante));
                TrimmeEnde(*C, T, t, false, seitlich);
            }
        }
        if (C->m_Punkte.GetSize() == 1 && C->m_StartEcke >= 0 && C->m_EndEcke >= 0 &&
            GetQuerKante(C->m_StartEcke) == GetQuerKante(C->m_EndEcke)) {
            const bool s = startFrei && (C->P(0) - R).GetLength() < t;
            const bool e = endeFrei && (C->P(0) - T).GetLength() < t;
            if (s || e) {
                SchiebeEinzelpunkt(*C, R, T, s, e, t, minStich);
            }
        }
        R = C->P(C->m_Punkte.GetUpperBound());
        if (C->m_Uebergang.GetSize() > 0) {
            R = C->m_Uebergang.GetLast();
        }
        P = C;
    }
}
