// The index points of a pass: the pass points that become stitches. Break
// points at sharp bends are always taken; between them the stretches are
// covered greedily with steps between the step distance and RunMax whose
// straight stitches pass the segment tests; then every index point is fitted
// to its rail.

#include <algorithm>
#include <cmath>

#include "plenmora/complexfill/DurchgangPunkte.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/records/Durchgang.h"

namespace {

constexpr double kVerbraucht = -1.0;
constexpr double kKeinWert = 1e9;
// A relative bulge from kKnickSchwelle on starts a bend.
constexpr double kKnickSchwelle = 0.3;
// A fitted step more than kDehnung times its raw step lowers the step
// distance.
constexpr double kDehnung = 1.1;
// Bulge split: a pass point farther than kMinBauch and than kBauchAnteil of
// the step from the straight step becomes the step's end.
constexpr double kMinBauch = 1.0;
constexpr double kBauchAnteil = 0.1;
// Crossings: the search distance is halved down to the minimal stitch
// length, and given up once it is within kMinSuchRand of it.
constexpr double kMinSuchRand = 1.0;
// Last steps: a step shorter than kKurzAnteil of the one before is evened
// out; the last two steps may become one up to kZusammenFaktor x RunMax;
// the even split aims at kZielVerhaeltnis.
constexpr double kKurzAnteil = 0.5;
constexpr double kZusammenFaktor = 1.3;
constexpr double kZielVerhaeltnis = 2.0;
// A stretch may back off at most this many times its length plus a margin
// before its choice is taken as it is.
constexpr int kRundenFaktor = 4;
constexpr int kRundenRand = 16;

double Abst(const CDurchgang& dg, int32_t a, int32_t b) {
    return (dg.P(a) - dg.P(b)).GetLength();
}

bool Feuert(const CDurchgang& dg, const CSubBlockListOutl* l, int32_t a, int32_t b, double x) {
    return IsZuNahAmRand(dg, dg.m_Punkte, l, a, b, x) ||
           IsSeitenAusbuchtung(dg, dg.m_Punkte, l, a, b, x);
}

bool AlleTestsBestanden(const CDurchgang& dg, const CSubBlockListOutl* l, int32_t a, int32_t b,
                        double x) {
    return !IsKurveGeschnitten(dg.m_Punkte.GetAt(a), dg.m_Punkte.GetAt(b), dg.m_pKurve) &&
           !Feuert(dg, l, a, b, x);
}

// The step between the last two index points; -1.0 for fewer than two.
double LetzterSchritt(const CDurchgang& dg) {
    const INT_PTR n = dg.m_IndexPunkte.GetSize();
    if (n < 2) {
        return -1.0;
    }
    return (dg.m_IndexPunkte.GetAt(n - 1).m_Punkt.m_Punkt - dg.m_IndexPunkte.GetAt(n - 2).m_Punkt.m_Punkt)
        .GetLength();
}

// The step between the last two entries, else between the last two index
// points, else -1.0.
double VorigerSchritt(const CDurchgang& dg, const CIndexListe& L) {
    if (L.size() >= 2) {
        return Abst(dg, L[L.size() - 1], L[L.size() - 2]);
    }
    return LetzterSchritt(dg);
}

// The relative bulge of every pass point: its distance from the chord
// between the pass points about d before and after it, over the chord's
// length. A chord of no length (a pass of one point) gives 0: no bend.
void BerechneBauch(const CDurchgang& dg, double d, std::vector<double>& D) {
    const int32_t n = int32_t(dg.m_Punkte.GetSize());
    D.assign(size_t(n), 0.0);
    for (int32_t i = 0; i < n; ++i) {
        int32_t a = 0;
        double summe = 0.0;
        for (int32_t k = i - 1; k >= 0; --k) {
            summe += Abst(dg, k + 1, k);
            if (summe > d) {
                a = k;
                break;
            }
        }
        if (i == 0) {
            a = 0;
        }
        int32_t b = n - 1;
        summe = 0.0;
        for (int32_t k = i + 1; k < n; ++k) {
            summe += Abst(dg, k, k - 1);
            if (summe > d) {
                b = k;
                break;
            }
        }
        if (i == n - 1) {
            b = i;
        }
        const double sehne = Abst(dg, a, b);
        D[size_t(i)] =
            sehne > 0.0 ? CFloatLine(dg.P(a), dg.P(b)).GetDistanceToLine(dg.P(i)) / sehne : 0.0;
    }
}

void Verbrauche(std::vector<double>& D, int32_t s, double& v) {
    const double w = D[size_t(s)];
    if (w != kVerbraucht && w < v) {
        v = w;
    }
    D[size_t(s)] = kVerbraucht;
}

// Marks the break points: the peak of every stretch of bulges from the
// threshold on, using up the bulges of its bend.
void SetzeKnicke(CDurchgang& dg, double d, std::vector<double>& D) {
    const int32_t n = int32_t(D.size());
    int32_t j = 1;
    while (j < n) {
        if (D[size_t(j)] < kKnickSchwelle) {
            ++j;
            continue;
        }
        int32_t m = j;
        int32_t k = j + 1;
        bool ende = false;
        for (; k < n; ++k) {
            if (D[size_t(k)] > D[size_t(m)]) {
                m = k;
            } else if (Abst(dg, m, k) > d) {
                ende = true;
                break;
            }
        }
        if (!ende) {
            return;
        }
        dg.m_Punkte.ElementAt(m).m_Flags |= CDurchgangPunkt::Knick;
        const double dm = D[size_t(m)];
        double v = kKeinWert;
        int32_t s = m - 1;
        for (; s >= 0 && Abst(dg, m, s) <= d; --s) {
            Verbrauche(D, s, v);
        }
        for (; s >= 0 && D[size_t(s)] <= dm && D[size_t(s)] <= 2.0 * v && D[size_t(s)] != kVerbraucht;
             --s) {
            Verbrauche(D, s, v);
        }
        v = kKeinWert;
        for (s = m + 1; s <= k; ++s) {
            Verbrauche(D, s, v);
        }
        for (; s < n && D[size_t(s)] <= dm && D[size_t(s)] <= 2.0 * v && D[size_t(s)] != kVerbraucht;
             ++s) {
            Verbrauche(D, s, v);
        }
        D[size_t(m)] = kVerbraucht;
        j = k;
    }
}

}  // namespace

void BerechneDurchgangPunkte(CDurchgang& dg, double x, double runMax, double d, double m,
                             const CSubBlockListOutl* liste, const CDurchgang* vorher,
                             const CFloatVect& q, const CDurchgang* nachher,
                             const CFloatVect& start) {
    dg.m_IndexPunkte.RemoveAll();
    if (dg.m_pKurve == nullptr || dg.m_Punkte.IsEmpty()) {
        return;
    }
    const int32_t n = int32_t(dg.m_Punkte.GetSize());
    // The break marks are this step's own: a pass computed again starts clean.
    for (int32_t i = 0; i < n; ++i) {
        dg.m_Punkte.ElementAt(i).m_Flags &= int16_t(~CDurchgangPunkt::Knick);
    }
    std::vector<double> D;
    BerechneBauch(dg, d, D);
    SetzeKnicke(dg, d, D);
    dg.m_IndexPunkte.Add(CDurchgangIndexPunkt(dg.m_Punkte.GetAt(0), 0));
    int32_t s = 0;
    for (int32_t p = 0; p < n; ++p) {
        if (dg.m_Punkte.GetAt(p).IsKnick() || p == n - 1) {
            WaehleIndexPunkte(dg, s, p, x, runMax, d, m, liste);
            s = p;
        }
    }
    for (INT_PTR i = 0; i < dg.m_IndexPunkte.GetSize(); ++i) {
        CDurchgangIndexPunkt& ip = dg.m_IndexPunkte.ElementAt(i);
        const CDurchgangPunkt& p = dg.m_Punkte.GetAt(ip.m_Index);
        ip.m_Gespeichert = p.m_Punkt;
        ip.m_Abstand = p.m_Abstand;
    }
    LegeDurchgangAnSchiene(dg, m, x, liste, vorher, &q, nachher, &start);
    GlaetteDurchgang(dg, liste, x);
}

void WaehleIndexPunkte(CDurchgang& dg, int32_t s, int32_t q, double x, double runMax, double d,
                       double m, const CSubBlockListOutl* liste) {
    if (s < 0 || q < s || q >= dg.m_Punkte.GetSize()) {
        return;
    }
    CIndexListe L;
    L.reserve(size_t(q - s + 2));
    L.push_back(s);
    int32_t cur = s;
    int32_t b = -1;
    int32_t p = -1;
    int32_t r = -1;
    CFloatVect X(0.0, 0.0);
    CFloatVect Xp(0.0, 0.0);
    bool F = false;
    bool tCur = false;
    double l = -1.0;
    double z = -1.0;
    bool h = false;
    if (dg.m_IndexPunkte.GetSize() >= 2) {
        l = LetzterSchritt(dg);
        b = dg.m_IndexPunkte.GetAt(dg.m_IndexPunkte.GetUpperBound()).m_Index;
    }
    const int maxRunden = kRundenFaktor * (q - s + 1) + kRundenRand;
    for (int runde = 0; runde < maxRunden; ++runde) {
        // The fitted position of b: a step that the fitting stretched too
        // far takes back the last choice with a smaller step distance.
        if (b != -1) {
            X = GetAngepasstenIndexPunkt(dg, liste, x, b, p, cur, nullptr);
            const double roh = p != -1 ? Abst(dg, b, p) : 0.0;
            if (p != -1 && p != r && F && L.size() >= 3 && (X - Xp).GetLength() > kDehnung * roh) {
                d = d * roh / (X - Xp).GetLength();
                L.pop_back();
                L.pop_back();
                cur = L.back();
                l = VorigerSchritt(dg, L);
                r = p;
                b = -1;
            }
        }
        p = b;
        Xp = X;
        if (cur != -1) {
            b = cur;
            F = tCur;
        }
        int32_t e = cur;
        bool t = false;
        SucheNaechstenIndexPunkt(dg, cur, q, l, z, liste, x, runMax, d, m, e, t);
        if (e == cur) {
            break;
        }
        double g = Abst(dg, cur, e);
        const bool hNeu = z != -1.0;
        bool nochmal = false;
        GleicheKurzenSchrittAus(dg, L, cur, e, q, g, l, z, h, d, nochmal);
        if (nochmal) {
            int32_t e1 = cur;
            bool t1 = false;
            SucheNaechstenIndexPunkt(dg, cur, q, l, z, liste, x, runMax, d, m, e1, t1);
            if (e1 == cur) {
                break;
            }
            L.push_back(e1);
            l = Abst(dg, cur, e1);
            b = e1;
            F = t1;
            z = -1.0;
            cur = e1;
            SucheNaechstenIndexPunkt(dg, cur, q, l, z, liste, x, runMax, d, m, e, t);
            g = Abst(dg, cur, e);
            if (e == cur) {
                break;
            }
        }
        L.push_back(e);
        l = g;
        cur = e;
        h = hNeu;
        tCur = t;
    }
    KorrigiereLetzteIndexPunkte(dg, L, runMax, d, m, x, liste);
    for (size_t i = 1; i < L.size(); ++i) {
        dg.m_IndexPunkte.Add(CDurchgangIndexPunkt(dg.m_Punkte.GetAt(L[i]), L[i]));
    }
}

void SucheNaechstenIndexPunkt(CDurchgang& dg, int32_t a, int32_t q, double l, double z,
                              const CSubBlockListOutl* liste, double x, double runMax, double d,
                              double m, int32_t& b, bool& getestet) {
    b = a;
    getestet = false;
    if (a < 0 || q >= dg.m_Punkte.GetSize()) {
        return;
    }
    double w = runMax;
    if (l >= 0.0 && 2.0 * l < w) {
        w = 2.0 * l;
    }
    if (z >= 0.0 && 2.0 * z < w) {
        w = 2.0 * z;
    }
    // The first step: the first pass point at least d away.
    double g = 0.0;
    for (int32_t k = a + 1; k <= q; ++k) {
        b = k;
        g = Abst(dg, a, k);
        if (g >= d) {
            break;
        }
    }
    if (a + 1 <= q) {
        getestet = Feuert(dg, liste, a, b, x);
    }
    l = g;
    // In one go up to the last point within w when the segment to the
    // first one beyond it passes.
    if (!getestet) {
        double g2 = l;
        int32_t c = b;
        for (int32_t k = b + 1; k <= q; ++k) {
            const double gk = Abst(dg, a, k);
            if (gk > w && g2 >= d) {
                if (!Feuert(dg, liste, a, k, x)) {
                    b = c;
                    l = g2;
                }
                break;
            }
            c = k;
            g2 = gk;
        }
    }
    // Then step by step.
    for (int32_t k = b + 1; k <= q; ++k) {
        const double gk = Abst(dg, a, k);
        if ((gk > w || gk < l) && l >= d) {
            break;
        }
        const bool fired = Feuert(dg, liste, a, k, x);
        if (fired && l >= d) {
            break;
        }
        if (fired) {
            getestet = true;
        }
        b = k;
        if (fired && gk >= d) {
            break;
        }
        l = gk;
    }
    if (b == a) {
        return;
    }
    // A pass point bulging far from the step becomes its end.
    for (;;) {
        int32_t weitester = -1;
        double weite = -1.0;
        const CFloatLine schritt(dg.P(a), dg.P(b));
        for (int32_t k = a + 1; k < b; ++k) {
            if (Abst(dg, a, k) < d) {
                continue;
            }
            const double dk = schritt.GetDistanceToSegment(dg.P(k));
            if (dk > weite) {
                weite = dk;
                weitester = k;
            }
        }
        if (weitester < 0 || weite <= kMinBauch || weite <= kBauchAnteil * schritt.GetLength() ||
            Feuert(dg, liste, a, weitester, x)) {
            break;
        }
        b = weitester;
    }
    // A step that cuts the contour ends at the pass point nearest its rail.
    double such = d;
    while (IsKurveGeschnitten(dg.m_Punkte.GetAt(a), dg.m_Punkte.GetAt(b), dg.m_pKurve)) {
        int32_t naechster = -1;
        double kante = kKeinWert;
        for (int32_t k = a + 1; k < b; ++k) {
            const double e = dg.m_Punkte.GetAt(k).m_Abstand;
            if (Abst(dg, a, k) >= such && e != -1.0 && e < kante) {
                kante = e;
                naechster = k;
            }
        }
        if (naechster >= 0) {
            b = naechster;
            continue;
        }
        if (m + kMinSuchRand >= such) {
            break;
        }
        such = std::max(such * 0.5, m);
    }
}

void GleicheKurzenSchrittAus(CDurchgang& dg, CIndexListe& L, int32_t& a, int32_t& b, int32_t q,
                             double g, double& l, double& z, bool h, double d, bool& nochmal) {
    nochmal = false;
    if (!(l >= 0.0 && kKurzAnteil * l > g && (b < q || L.size() == 1)) || !(z == -1.0 && !h)) {
        z = -1.0;
        return;
    }
    if (L.size() >= 2) {
        // Redo the previous choice with the short step as a further limit.
        z = g;
        L.pop_back();
        a = L.back();
        b = L.back();
        l = VorigerSchritt(dg, L);
        nochmal = true;
        return;
    }
    // The short step opens a stretch: the previous stretch's last step is
    // split where its two parts are most even.
    CDurchgangIndexPunktArray& ip = dg.m_IndexPunkte;
    const INT_PTR n = ip.GetSize();
    if (n < 2) {
        return;
    }
    const double vorher = (ip.GetAt(n - 2).m_Punkt.m_Punkt - ip.GetAt(n - 1).m_Punkt.m_Punkt).GetLength();
    const double v =
        n >= 3 ? (ip.GetAt(n - 3).m_Punkt.m_Punkt - ip.GetAt(n - 2).m_Punkt.m_Punkt).GetLength() : -1.0;
    if (2.0 * d >= vorher || (v != -1.0 && v > vorher)) {
        return;
    }
    const int32_t u = std::max(ip.GetAt(n - 2).m_Index, int32_t(0));
    const int32_t o = ip.GetAt(n - 1).m_Index;
    int32_t best = -1;
    double bestV = kKeinWert;
    for (int32_t i = u + 1; i < o; ++i) {
        const double l1 = dg.GetLaenge(u, i);
        const double l2 = dg.GetLaenge(i, o);
        const double kurz = std::min(l1, l2);
        const double r = kurz > 0.0 ? std::max(l1, l2) / kurz : kKeinWert;
        if (r < bestV && !IsKurveGeschnitten(dg.m_Punkte.GetAt(u), dg.m_Punkte.GetAt(i), dg.m_pKurve) &&
            !IsKurveGeschnitten(dg.m_Punkte.GetAt(i), dg.m_Punkte.GetAt(o), dg.m_pKurve)) {
            bestV = r;
            best = i;
        }
    }
    if (best >= 0 && Abst(dg, best, u) >= d && Abst(dg, o, best) >= d) {
        ip.InsertAt(n - 1, CDurchgangIndexPunkt(dg.m_Punkte.GetAt(best), best));
    }
}

CFloatVect GetAngepasstenIndexPunkt(CDurchgang& dg, const CSubBlockListOutl* liste, double x,
                                    int32_t index, int32_t vorher, int32_t nachher,
                                    double* verhaeltnis) {
    const CFloatVect p = GetSchienenVersatz(dg, liste, index, vorher, nullptr, nachher, x, nullptr);
    return PasseIndexPunktAnEcke(dg, index, vorher, nachher, liste, p, x, nullptr, verhaeltnis);
}

void KorrigiereLetzteIndexPunkte(CDurchgang& dg, CIndexListe& L, double runMax, double d,
                                 double /*m*/, double x, const CSubBlockListOutl* liste) {
    if (L.size() < 3) {
        return;
    }
    const int32_t f = L[L.size() - 3];
    const int32_t e = L[L.size() - 2];
    const int32_t o = L[L.size() - 1];
    const double gl = Abst(dg, e, o);
    const double gp = Abst(dg, f, e);
    const auto entferneE = [&] { L.erase(L.end() - 2); };
    if (gl >= d) {
        if (gl < kKurzAnteil * gp) {
            int32_t best = -1;
            double bestW = kKeinWert;
            for (int32_t i = f + 1; i <= e; ++i) {
                const double nach = dg.GetLaenge(i, o);
                if (nach <= 0.0) {
                    continue;
                }
                const double w = std::abs(kZielVerhaeltnis - dg.GetLaenge(f, i) / nach);
                if (w < bestW &&
                    !IsKurveGeschnitten(dg.m_Punkte.GetAt(f), dg.m_Punkte.GetAt(i), dg.m_pKurve)) {
                    bestW = w;
                    best = i;
                }
            }
            if (best >= 0) {
                L[L.size() - 2] = best;
            }
        }
        return;
    }
    if (kZusammenFaktor * runMax > Abst(dg, f, o) && AlleTestsBestanden(dg, liste, f, o, x)) {
        entferneE();
        return;
    }
    // Move the earlier entries back so that the last step reaches d.
    CIndexListe C = L;
    int32_t n = 0;
    for (int32_t i = e; i >= 0; --i) {
        if (Abst(dg, i, o) > d) {
            n = i;
            break;
        }
    }
    C[C.size() - 2] = n;
    for (size_t j = C.size() - 2; j-- > 0;) {
        const int32_t wert = C[j];
        const int32_t v = C[j + 1];
        if (wert == 0) {
            break;
        }
        if (wert >= v) {
            continue;
        }
        int32_t gefunden = -1;
        for (int32_t i = wert; i >= 0; --i) {
            if (Abst(dg, i, v) >= d) {
                gefunden = i;
                break;
            }
        }
        if (gefunden < 0) {
            continue;
        }
        if (!AlleTestsBestanden(dg, liste, gefunden, v, x)) {
            break;
        }
        C[j] = gefunden;
        if (gefunden == wert) {
            L = C;
            return;
        }
    }
    entferneE();
}
