// The direction curves at the corners and cut ends of a thickening. The
// point-level reports keep every curve on its contour, but where the offset
// rounds or trims a corner, or where a cut's two ends are joined again, the
// curves there lose their place relative to the corner. Each corner is
// matched with its old counterpart, the curve nearest to it (K) serves as
// anchor, and the curves beside K are placed again so that they keep their
// length ratios towards K and towards each other. A curve that cannot be
// placed keeps what the point-level reports gave it.

#include <cmath>
#include <vector>

#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/berechnung/VerdickenEcken.h"
#include "model/outline/berechnung/VerdickenStichlagen.h"

namespace {

constexpr double kKeineDistanz = 1e9;
// The anchor curve must run along the corner within this angle (degrees).
constexpr double kAnkerWinkel = 20.0;
// The anchor curve reaches the corner when half its length is at least its
// distance from the corner node.
constexpr double kAnkerReichweite = 0.5;
// A line runs into a node when it misses it by less than this angle.
constexpr double kHaftWinkel = 2.0;
// A cut joins sharply (unit cross product of its two tangents), and a node
// is a corner (turn tolerance).
constexpr double kHaftKnick = 0.34;
// An end this close to a node (in length) sits on it.
constexpr double kKnotenNaehe = 0.1;

int Vorher(const CSpline& s, int knoten) {
    const int n = s.GetSegmentCount();
    return knoten <= 0 ? n - 1 : knoten - 1;
}

// The node an absolute position sits on, or -1.
int KnotenAnPos(const CSpline& s, CSplinePos p) {
    const int n = s.GetSegmentCount();
    if (p.segment < 0 || p.segment >= n) {
        return -1;
    }
    if (p.t <= kKnotenNaehe) {
        return p.segment;
    }
    if (p.t >= s.GetSegmentLength(p.segment) - kKnotenNaehe) {
        return (p.segment + 1) % n;
    }
    return -1;
}

double Verhaeltnis(double a, double b) { return b > 0.0 && a > 0.0 ? a / b : -1.0; }

// The curve's distance from the corner: how far an end lies after node c
// or e, or before it.
double EckDistanz(const CSpline& s, CSplinePos p, int c, int e, int cv, int ev) {
    double d = kKeineDistanz;
    if (p.segment == c || p.segment == e) {
        d = std::min(d, p.t);
    }
    if (p.segment == cv || p.segment == ev) {
        d = std::min(d, s.GetSegmentLength(p.segment) - p.t);
    }
    return d;
}

bool AmEck(CSplinePos p, int c, int e, int cv, int ev) {
    return p.segment == c || p.segment == e || p.segment == cv || p.segment == ev;
}

struct AlteLage {
    CLageOutl* lage = nullptr;
    CSplinePos start, ende;
};

}  // namespace

bool COutlineObject::IsHaftknoten(const CSFloatVectArray* c, int16_t k, const CSpline& s,
                                  int16_t x, CFloatVect q, CFloatVect w) const {
    const int n = s.GetSegmentCount();
    if (c == nullptr || n == 0 || x < 0 || x >= n) {
        return false;
    }
    const int punkte = c->GetSize();
    const auto schnittKnick = [&](int index) {
        for (int a = 0; a < m_SchnittAnker.GetSize(); ++a) {
            const CKnotenPunkt& anker = m_SchnittAnker.GetAt(a);
            const CKantenPos& ka = anker.m_ErsteKante;
            const CKantenPos& kb = anker.m_ZweiteKante;
            const auto trifft = [&](const CKantenPos& kante) {
                return kante.GetKontur() == c &&
                       (kante.GetIndex() == index || (index == 0 && kante.GetIndex() == punkte));
            };
            if (ka.GetKontur() == nullptr || kb.GetKontur() == nullptr ||
                (!trifft(ka) && !trifft(kb))) {
                continue;
            }
            const CSpline sa = GeschlossenerSpline(*ka.GetKontur());
            const CSpline sb = GeschlossenerSpline(*kb.GetKontur());
            if (ka.GetIndex() < 0 || ka.GetIndex() > sa.GetSegmentCount() || kb.GetIndex() < 0 ||
                kb.GetIndex() >= sb.GetSegmentCount()) {
                return false;
            }
            const CFloatVect ein = Einheit(sa.GetSegmentEndTangent(ka.GetIndex()));
            const CFloatVect aus = Einheit(sb.GetSegmentStartTangent(kb.GetIndex()));
            return std::fabs(ein.Cross(aus)) > kHaftKnick;
        }
        return false;
    };
    const auto trifftKnoten = [&](int knoten) {
        return w.GetLineAngleTo(s.GetPointAtPos(CSplinePos(0.0, knoten)) - q) < kHaftWinkel;
    };
    if (trifftKnoten(x) && (schnittKnick(k) || s.GetCornerTurn(x, kHaftKnick) != 0)) {
        return true;
    }
    const int y = (x + 1) % n;
    const int k2 = k + 1 >= punkte ? 0 : k + 1;
    if (!trifftKnoten(y)) {
        return false;
    }
    return schnittKnick(k2) || s.GetCornerTurn(y, kHaftKnick) != 0;
}

bool COutlineObject::PlatziereStichlage(const CStichlagenPlatzierung& p) {
    if (p.altSpline == nullptr || p.neuSpline == nullptr || p.neu == nullptr ||
        p.neuSpline->GetSegmentCount() == 0) {
        return false;
    }
    const CSpline& so = *p.altSpline;
    const CSpline& sn = *p.neuSpline;
    const int hin = p.richtung >= 0 ? 1 : -1;
    // The scale of the corner's neighbourhood: how the stretch between K and
    // the curve placed before changed with the move.
    double massStart = 1.0;
    double massEnde = 1.0;
    if (p.hatReferenz) {
        const double altS = so.GetDistanceBetweenPos(p.refAltStart, p.kStart, hin);
        const double altE = so.GetDistanceBetweenPos(p.refAltEnde, p.kEnde, -hin);
        const double neuS = sn.GetDistanceBetweenPos(p.refStart, p.jStart, hin);
        const double neuE = sn.GetDistanceBetweenPos(p.refEnde, p.jEnde, -hin);
        massStart = altS > 0.0 && neuS > 0.0 ? neuS / altS : 1.0;
        massEnde = altE > 0.0 && neuE > 0.0 ? neuE / altE : 1.0;
    }
    const auto platziere = [&](CSplinePos alt, CSplinePos andere, CSplinePos kAlt, CSplinePos jNeu,
                               int richtung, double mass) {
        // An end held by a corner stays at that corner.
        const int knoten = KnotenAnPos(so, alt);
        for (int i = 0; i < 2 && knoten >= 0; ++i) {
            if (knoten == p.altKnoten[i] && p.neuKnoten[i] >= 0 &&
                p.neuKnoten[i] < sn.GetSegmentCount() &&
                IsHaftknoten(p.neuKontur, p.neuKnoten[i], so, int16_t(knoten),
                             so.GetPointAtPos(andere),
                             so.GetPointAtPos(alt) - so.GetPointAtPos(andere))) {
                return CSplinePos(0.0, p.neuKnoten[i]);
            }
        }
        const double weg = so.GetDistanceBetweenPos(kAlt, alt, -richtung) * mass;
        return sn.MovePos(jNeu, -richtung * weg);
    };
    const CSplinePos start = platziere(p.altStart, p.altEnde, p.kStart, p.jStart, hin, massStart);
    const CSplinePos ende = platziere(p.altEnde, p.altStart, p.kEnde, p.jEnde, -hin, massEnde);
    if (start.segment < 0 || ende.segment < 0 || start.segment >= sn.GetSegmentCount() ||
        ende.segment >= sn.GetSegmentCount() ||
        sn.GetShortestDistanceBetweenPos(start, ende) <= kKnotenNaehe) {
        return false;
    }
    // The new ends must keep the old proportions towards J and towards the
    // curve placed before.
    const double zuJ = Verhaeltnis(sn.GetDistanceBetweenPos(start, p.jStart, hin),
                                   sn.GetDistanceBetweenPos(ende, p.jEnde, -hin));
    if (p.verhaeltnisK > 0.0 && zuJ > 0.0 && !IsVerhaeltnisVertraeglich(zuJ, p.verhaeltnisK)) {
        return false;
    }
    if (p.hatReferenz && p.verhaeltnisVorher > 0.0) {
        const double zuRef = Verhaeltnis(sn.GetDistanceBetweenPos(start, p.refStart, -hin),
                                         sn.GetDistanceBetweenPos(ende, p.refEnde, hin));
        if (zuRef > 0.0 && !IsVerhaeltnisVertraeglich(zuRef, p.verhaeltnisVorher)) {
            return false;
        }
    }
    p.neu->SetPositionen(sn, start, ende);
    return true;
}

void COutlineObject::StichlagenAnKnotenpaarAnpassen(const CSFloatVectArray& o, const CSpline& so,
                                                    CLagenListe& altLagen, CSFloatVectArray* n,
                                                    const CSpline& sn, CLagenListe& neuLagen,
                                                    int16_t /*r*/, int16_t c, int16_t e,
                                                    int16_t m, int16_t nn) {
    const int segmente = so.GetSegmentCount();
    if (segmente == 0 || sn.GetSegmentCount() == 0 || c < 0 || e < 0 || c >= o.GetSize() + 1 ||
        e >= o.GetSize() + 1) {
        return;
    }
    c = c >= segmente ? 0 : c;
    e = e >= segmente ? 0 : e;
    const int cv = Vorher(so, c);
    const int ev = Vorher(so, e);
    // The old curves in absolute form.
    std::vector<AlteLage> alte;
    alte.reserve(size_t(altLagen.GetCount()));
    for (POSITION pos = altLagen.GetHeadPosition(); pos != nullptr;) {
        AlteLage a;
        a.lage = altLagen.GetNext(pos);
        if (a.lage->GetPositionen(so, a.start, a.ende)) {
            alte.push_back(a);
        }
    }
    // K: the curve nearest to the corner.
    int kIndex = -1;
    double kDistanz = kKeineDistanz;
    for (size_t i = 0; i < alte.size(); ++i) {
        const AlteLage& a = alte[i];
        const bool beiC = a.start.segment == c || a.start.segment == cv || a.ende.segment == c ||
                          a.ende.segment == cv;
        if (!beiC) {
            continue;
        }
        const double d = std::min(EckDistanz(so, a.start, c, e, cv, ev),
                                  EckDistanz(so, a.ende, c, e, cv, ev));
        if (d < kDistanz) {
            kDistanz = d;
            kIndex = int(i);
        }
    }
    if (kIndex < 0) {
        return;
    }
    const AlteLage& k = alte[size_t(kIndex)];
    const CFloatVect v = CFloatVect(o.GetAt(c)) - CFloatVect(o.GetAt(e));
    CFloatVect w = so.GetPointAtPos(k.start) - so.GetPointAtPos(k.ende);
    const CSplinePos knotenC(0.0, c);
    const double ds = so.GetShortestDistanceBetweenPos(knotenC, k.start);
    const double de = so.GetShortestDistanceBetweenPos(knotenC, k.ende);
    if (ds > de) {
        w = w * -1.0;
    }
    CLageOutl* j = neuLagen.FindByNummer(k.lage->GetNummer());
    if (v.GetAngleTo(w) > kAnkerWinkel || kAnkerReichweite * w.GetLength() < std::min(ds, de) ||
        j == nullptr) {
        return;
    }
    CSplinePos jStart;
    CSplinePos jEnde;
    if (!j->GetPositionen(sn, jStart, jEnde)) {
        return;
    }
    // The curves beside K on both sides, each walked from the far end.
    std::vector<int> vorK;
    std::vector<int> nachK;
    for (size_t i = 0; i < alte.size(); ++i) {
        if (int(i) == kIndex ||
            !(AmEck(alte[i].start, c, e, cv, ev) || AmEck(alte[i].ende, c, e, cv, ev))) {
            continue;
        }
        (int(i) < kIndex ? vorK : nachK).push_back(int(i));
    }
    std::reverse(nachK.begin(), nachK.end());
    CStichlagenPlatzierung p;
    p.altSpline = &so;
    p.neuSpline = &sn;
    p.neuKontur = n;
    p.altKnoten[0] = c;
    p.altKnoten[1] = e;
    p.neuKnoten[0] = m;
    p.neuKnoten[1] = nn;
    p.kStart = k.start;
    p.kEnde = k.ende;
    p.jStart = jStart;
    p.jEnde = jEnde;
    for (int gruppe = 0; gruppe < 2; ++gruppe) {
        const std::vector<int>& liste = gruppe == 0 ? vorK : nachK;
        if (liste.empty()) {
            continue;
        }
        p.richtung = gruppe == 0 ? 1 : -1;
        p.hatReferenz = false;
        // The first reference: the new curve just outside the group.
        CLageOutl* erste = neuLagen.FindByNummer(alte[size_t(liste.front())].lage->GetNummer());
        const AlteLage* refAlt = nullptr;
        if (erste != nullptr) {
            POSITION pos = neuLagen.Find(erste);
            if (pos != nullptr) {
                gruppe == 0 ? neuLagen.GetPrev(pos) : neuLagen.GetNext(pos);
            }
            CLageOutl* aussen = pos != nullptr ? neuLagen.GetAt(pos) : nullptr;
            if (aussen != nullptr && aussen->GetPositionen(sn, p.refStart, p.refEnde)) {
                for (const AlteLage& a : alte) {
                    if (a.lage->GetNummer() == aussen->GetNummer()) {
                        refAlt = &a;
                    }
                }
                p.hatReferenz = refAlt != nullptr;
            }
        }
        for (size_t g = 0; g < liste.size(); ++g) {
            const AlteLage& alt = alte[size_t(liste[g])];
            CLageOutl* neu = neuLagen.FindByNummer(alt.lage->GetNummer());
            if (neu == nullptr) {
                continue;
            }
            p.neu = neu;
            p.altStart = alt.start;
            p.altEnde = alt.ende;
            p.verhaeltnisK = Verhaeltnis(so.GetDistanceBetweenPos(alt.start, k.start, p.richtung),
                                         so.GetDistanceBetweenPos(alt.ende, k.ende, -p.richtung));
            p.verhaeltnisVorher = -1.0;
            if (p.hatReferenz && refAlt != nullptr) {
                p.refAltStart = refAlt->start;
                p.refAltEnde = refAlt->ende;
                p.verhaeltnisVorher =
                    Verhaeltnis(so.GetDistanceBetweenPos(alt.start, refAlt->start, -p.richtung),
                                so.GetDistanceBetweenPos(alt.ende, refAlt->ende, p.richtung));
            }
            p.folgeStart = jStart;
            p.folgeEnde = jEnde;
            if (g + 1 < liste.size()) {
                CLageOutl* folge = neuLagen.FindByNummer(alte[size_t(liste[g + 1])].lage->GetNummer());
                if (folge != nullptr) {
                    folge->GetPositionen(sn, p.folgeStart, p.folgeEnde);
                }
            }
            PlatziereStichlage(p);
            if (neu->GetPositionen(sn, p.refStart, p.refEnde)) {
                p.hatReferenz = true;
                refAlt = &alt;
            }
        }
    }
}

void COutlineObject::StichlagenAnEckenAnpassen(CSFloatVectArray& o, CLagenListe& altLagen,
                                               CSFloatVectArray* n, float distance,
                                               const CShortArray& ecken) {
    if (n == nullptr) {
        return;
    }
    CLagenListe* neuLagen = GetLagenListe(n);
    if (neuLagen == nullptr || neuLagen->IsEmpty()) {
        return;
    }
    const CSpline so = GeschlossenerSpline(o);
    const CSpline sn = GeschlossenerSpline(*n);
    const int16_t r = GetKonturOrientierung(&o, &so);
    std::vector<CEckenPaar> paare;
    FindeEckenPaare(o, *n, distance, r, ecken, paare);
    for (const CEckenPaar& paar : paare) {
        StichlagenAnKnotenpaarAnpassen(o, so, altLagen, n, sn, *neuLagen, r, paar.alt1, paar.alt2,
                                       paar.neu1, paar.neu2);
    }
}

void COutlineObject::StichlagenAnSchnittendeAnpassen(CSFloatVectArray& o,
                                                     const CSchnittListe& altSchnitte,
                                                     CLagenListe& altLagen, CSFloatVectArray* c,
                                                     int16_t k) {
    if (c == nullptr || k < 0 || k >= c->GetSize()) {
        return;
    }
    CLagenListe* neuLagen = GetLagenListe(c);
    if (neuLagen == nullptr || neuLagen->IsEmpty()) {
        return;
    }
    CSchnitt* x = nullptr;
    CSchnitt* zweiter = nullptr;
    FindSchnittEnden(c, k, x, zweiter, m_Schnitte);
    CSchnitt* xAlt = x != nullptr ? GetSchnitt(GetSchnittNummer(x), &altSchnitte) : nullptr;
    if (xAlt == nullptr || x->GetHinweg().GetSize() != xAlt->GetHinweg().GetSize() ||
        x->GetRueckweg().GetSize() != xAlt->GetRueckweg().GetSize()) {
        return;
    }
    // The cut's edge on this contour names the node at its end on both
    // sides of the move; its neighbour is the edge's other node.
    int fNeu = -1;
    int rNeu = -1;
    int fAlt = -1;
    int rAlt = -1;
    x->GetEdgeIndices(c, fNeu, rNeu);
    xAlt->GetEdgeIndices(c, fAlt, rAlt);
    const bool hinweg = fNeu >= 0 && fAlt >= 0;
    const int kanteNeu = hinweg ? fNeu : rNeu;
    const int kanteAlt = hinweg ? fAlt : rAlt;
    if (kanteNeu < 0 || kanteAlt < 0 || kanteAlt + 1 >= o.GetSize() + 1) {
        return;
    }
    const CSpline so = GeschlossenerSpline(o);
    const CSpline sc = GeschlossenerSpline(*c);
    const int nAlt = so.GetSegmentCount();
    const int nNeu = sc.GetSegmentCount();
    if (nAlt == 0 || nNeu == 0) {
        return;
    }
    // Index 0 and the last index of a closed contour are one point.
    const auto norm = [](int i, int n) { return i >= n ? i - n : i; };
    const int kN = norm(k, nNeu);
    int altK = -1;
    int altNachbar = -1;
    int neuNachbar = -1;
    if (norm(kanteNeu, nNeu) == kN) {
        altK = norm(kanteAlt, nAlt);
        altNachbar = norm(kanteAlt + 1, nAlt);
        neuNachbar = norm(kanteNeu + 1, nNeu);
    } else if (norm(kanteNeu + 1, nNeu) == kN) {
        altK = norm(kanteAlt + 1, nAlt);
        altNachbar = norm(kanteAlt, nAlt);
        neuNachbar = norm(kanteNeu, nNeu);
    } else {
        return;
    }
    StichlagenAnKnotenpaarAnpassen(o, so, altLagen, c, sc, *neuLagen, GetKonturOrientierung(&o, &so),
                                   int16_t(altK), int16_t(altNachbar), int16_t(kN),
                                   int16_t(neuNachbar));
}
