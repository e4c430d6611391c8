// Cleaning the row of layers: layers out of order with their predecessor,
// nearly parallel or too dense layers, neighbours that turn too far, and
// neighbours whose side distances differ too much.

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "vaskort/konturen/Kontur.h"

namespace {

// Sines of the angles under which three layers count as nearly parallel: for
// a start or end layer in the middle, and for any other.
constexpr double kParallelSinusRand = 0.17;
// The arcsine of 0.17 is about 9.8 degrees and that of 0.4 about 23.6, so ordinary layers are
// thinned over a wider range than start and end layers.
constexpr double kParallelSinus = 0.4;
// A nearly parallel layer stays when the interpolated one turns by more.
constexpr double kEigeneRichtung = 10.0;
// Too dense: the shorter layer longer than 3 times the larger side distance,
// or that distance below 50; more than 5 times removes the later layer.
constexpr double kDichteFaktor = 3.0;
constexpr double kDichteFaktorStark = 5.0;
constexpr double kMindestAbstand = 50.0;
// Neighbours may turn by this much (degrees) before a layer goes between;
// from the larger turn on it is interpolated at half the turn.
constexpr double kDrehungGrenze = 60.0;
constexpr double kDrehungInterpoliert = 150.0;
// Layers put between one pair at most: every insertion about halves the turn.
constexpr int kMaxEinfuegungenJePaar = 16;
// Side-distance ratios: smoothed above the first, a moved layer accepted up
// to the second against its outer neighbour.
constexpr double kGlaettenVerhaeltnis = 4.5;
constexpr double kKandidatVerhaeltnis = 3.5;
// The smoothing moves the ends by 200 in all, down to steps of 30.
constexpr double kGlaettenWeg = 200.0;
constexpr double kGlaettenMindestSchritt = 30.0;
constexpr double kGlaettenAnteil = 2.0 / 7.0;
// Every accepted step moves an end further on, every rejected one halves the
// step; this bounds the rounds all the same.
constexpr int kMaxGlaettenRunden = 64;

}  // namespace

// A lower class has the stronger claim to stay when two layers conflict: start and end layers
// first, then layers with exactly one counted crossing, then the rest, those without a crossing
// included.
int CKontur::LagenKlasse(const CLage& lage) const {
    if (lage.IstStart() || lage.IstEnde()) {
        return 0;
    }
    return ZaehleKreuzungenDerLage(lage) == 1 ? 1 : 2;
}

// b must follow a in the row, since the distances run along the contour from b to a on side 1 and
// from a to b on side 2. Sides of 90 and 20 give 4.5. Two empty sides give 0 and so need no
// smoothing; one empty side gives infinity.
double CKontur::SeitenVerhaeltnis(const CLage& a, const CLage& b) const {
    const double d1 = m_Kurve->GetDistanceBetweenPos(b.m_Pos1, a.m_Pos1, 1);
    const double d2 = m_Kurve->GetDistanceBetweenPos(a.m_Pos2, b.m_Pos2, 1);
    const double klein = std::min(d1, d2);
    const double gross = std::max(d1, d2);
    if (gross <= 0.0) {
        return 0.0;
    }
    return klein <= 0.0 ? std::numeric_limits<double>::infinity() : gross / klein;
}

// r is the last layer accepted and p the next one to judge. A p wholly behind r but turned round
// is reversed, or removed when its class is 2. When the two cross, the weaker goes, and the later
// one if they are equal.
void CKontur::LagenOrdnen() {
    POSITION rPos = m_Stichlagen.GetHeadPosition();
    if (rPos == nullptr) {
        return;
    }
    const CSpline& k = *m_Kurve;
    POSITION pos = rPos;
    CLage* r = m_Stichlagen.GetNext(pos);
    while (pos != nullptr) {
        const POSITION pPos = pos;
        CLage* p = m_Stichlagen.GetNext(pos);
        if (LagenInOrdnung(*r, *p)) {
            r = p;
            rPos = pPos;
            continue;
        }
        const int c = LagenKlasse(*p);
        if (k.IsPosBetween(p->m_Pos1, r->m_Pos2, r->m_Pos1) &&
            k.IsPosBetween(p->m_Pos2, r->m_Pos2, r->m_Pos1)) {
            if (c > 1) {
                LageEntfernen(pPos, p);
            } else {
                p->Umdrehen();
                r = p;
                rPos = pPos;
            }
            continue;
        }
        if (c >= LagenKlasse(*r)) {
            LageEntfernen(pPos, p);
        } else {
            LageEntfernen(rPos, r);
            r = p;
            rPos = pPos;
        }
    }
}

// Removes neighbours from lage outwards until one lies wholly on its own side or has a stronger
// class; layers of equal class go as well. A lage that is not in the row changes nothing.
void CKontur::KreuzendeLagenEntfernen(CLage* lage, bool vorwaerts) {
    POSITION pos = m_Stichlagen.Find(lage);
    if (pos == nullptr) {
        return;
    }
    const CSpline& k = *m_Kurve;
    const int klasse = LagenKlasse(*lage);
    if (vorwaerts) {
        m_Stichlagen.GetNext(pos);
        while (pos != nullptr) {
            const POSITION ePos = pos;
            CLage* e = m_Stichlagen.GetNext(pos);
            if ((k.IsPosBetween(e->m_Pos1, lage->m_Pos2, lage->m_Pos1) &&
                 k.IsPosBetween(e->m_Pos2, lage->m_Pos2, lage->m_Pos1)) ||
                LagenKlasse(*e) < klasse) {
                return;
            }
            LageEntfernen(ePos, e);
        }
        return;
    }
    m_Stichlagen.GetPrev(pos);
    while (pos != nullptr) {
        const POSITION cPos = pos;
        CLage* c = m_Stichlagen.GetPrev(pos);
        // Backwards, the stretch is the other part of the contour, so the bounds are swapped: from
        // side 1 to side 2.
        if ((k.IsPosBetween(c->m_Pos1, lage->m_Pos1, lage->m_Pos2) &&
             k.IsPosBetween(c->m_Pos2, lage->m_Pos1, lage->m_Pos2)) ||
            LagenKlasse(*c) < klasse) {
            return;
        }
        LageEntfernen(cPos, c);
    }
}

// Tests u against its kept predecessor v and its successor n; the first and the last layer are
// never candidates. After a removal v stays, so the next layer is measured against the last one
// kept.
void CKontur::LagenAusduennen() {
    const CSpline& k = *m_Kurve;
    POSITION pos = m_Stichlagen.GetHeadPosition();
    if (pos == nullptr) {
        return;
    }
    CLage* v = m_Stichlagen.GetNext(pos);
    while (pos != nullptr) {
        const POSITION uPos = pos;
        CLage* u = m_Stichlagen.GetNext(pos);
        if (pos == nullptr) {
            break;
        }
        const CLage* n = m_Stichlagen.GetAt(pos);
        if ((u->m_Art & (CLage::Mitte | CLage::Ecke)) == 0) {
            const double h = u->IstStart() || u->IstEnde() ? kParallelSinusRand : kParallelSinus;
            const CFloatVect p = Einheit(v->Richtung(k));
            const CFloatVect q = Einheit(u->Richtung(k));
            const CFloatVect r = Einheit(n->Richtung(k));
            // The cross products of unit vectors are sines, and the positive dot products rule out
            // opposite directions. Directions 0, 10 and 20 degrees give 0.174, 0.174 and 0.342:
            // nearly parallel under 0.4, but not for a start or end layer under 0.17.
            if (p.Dot(q) > 0.0 && q.Dot(r) > 0.0 && std::fabs(p.Cross(q)) < h &&
                std::fabs(q.Cross(r)) < h && std::fabs(p.Cross(r)) < h &&
                !LageBehalten(*u, *v, *n)) {
                const int anzahl = int(m_Stichlagen.GetCount());
                LageEntfernen(uPos, u);
                // LageEntfernen can leave a layer in the row. The count tells whether u is gone;
                // only then may v stay the predecessor.
                if (int(m_Stichlagen.GetCount()) != anzahl) {
                    continue;
                }
            }
        }
        v = u;
    }
    LagenAbstandPruefen();
}

// Builds the layer that v and n would give at one end of u and compares its direction with u's. If
// the centre line turns both ways between v and n, or no layer can be built, u is not kept.
bool CKontur::LageBehalten(const CLage& u, const CLage& v, const CLage& n) const {
    if (BeidseitigeDrehungZwischenLagen(v, n)) {
        return false;
    }
    const int16_t s = VergleicheDrehungZwischenLagen(v, n);
    CLage neu;
    double x = 0.0;
    if (s != 0 && LageZwischenLagen(v, n, s < 0 ? u.m_Pos2 : u.m_Pos1, s, neu)) {
        x = LagenDrehwinkel(u, neu, s);
    } else if (LageProportional(v, n, u.m_Pos1, neu)) {
        x = LagenWinkel(u, neu);
    } else {
        return false;
    }
    return x > kEigeneRichtung;
}

void CKontur::LagenAbstandPruefen() {
    const CSpline& k = *m_Kurve;
    POSITION pos = m_Stichlagen.GetHeadPosition();
    if (pos == nullptr) {
        return;
    }
    POSITION vPos = pos;
    CLage* v = m_Stichlagen.GetNext(pos);
    while (pos != nullptr) {
        const POSITION uPos = pos;
        CLage* u = m_Stichlagen.GetNext(pos);
        POSITION vvPos = vPos;
        m_Stichlagen.GetPrev(vvPos);
        const CLage* vv = vvPos != nullptr ? m_Stichlagen.GetAt(vvPos) : nullptr;
        const CLage* n = pos != nullptr ? m_Stichlagen.GetAt(pos) : nullptr;
        const double s = std::min(v->Laenge(k), u->Laenge(k));
        const double q = std::max(k.GetDistanceBetweenPos(u->m_Pos1, v->m_Pos1, 1),
                                  k.GetDistanceBetweenPos(v->m_Pos2, u->m_Pos2, 1));
        bool uWeg = false;
        bool vWeg = false;
        // Lengths 400 and 350 with side distances 60 and 100 give 350 > 300, so the pair is too
        // dense, but not 350 > 500. In that milder case a pair in which both layers have a kind is
        // left alone.
        if (s > kDichteFaktor * q || q < kMindestAbstand) {
            const int anzahl = int(m_Stichlagen.GetCount());
            if (s > kDichteFaktorStark * q || u->m_Art == 0) {
                const bool uEcke = (u->m_Art & CLage::Ecke) != 0;
                const bool vEcke = (v->m_Art & CLage::Ecke) != 0;
                // u goes if it is no corner layer and has a successor. Two corner layers are
                // merged into v if possible. Otherwise v goes, which is how the last layer of the
                // row stays.
                if (n != nullptr && !uEcke) {
                    LageEntfernen(uPos, u);
                    uWeg = true;
                } else if (n != nullptr && vEcke && EckLagenZusammenfassen(*v, *u, vv, n)) {
                    LageEntfernen(uPos, u);
                    uWeg = true;
                } else {
                    LageEntfernen(vPos, v);
                    vWeg = true;
                }
            } else if (v->m_Art == 0) {
                LageEntfernen(vPos, v);
                vWeg = true;
            }
            if (int(m_Stichlagen.GetCount()) == anzahl) {
                uWeg = vWeg = false;  // the first start layer stays
            }
        }
        if (!uWeg) {
            v = u;
            vPos = uPos;
        }
    }
}

// Merges two corner layers into a, one side at a time: an end on a corner beats one that is not,
// and of two corners the one with the larger m_Winkel wins, b's on a tie. A refusal comes before a
// is changed; the caller removes b.
bool CKontur::EckLagenZusammenfassen(CLage& a, const CLage& b, const CLage* vorA,
                                     const CLage* nachB) const {
    auto wahl = [&](const CSplinePos& ea, const CSplinePos& eb) {
        const CKonturElement* ka = FindeEcke(ea);
        const CKonturElement* kb = FindeEcke(eb);
        if (kb != nullptr && ka == nullptr) {
            return eb;
        }
        if (kb != nullptr && ka != nullptr) {
            return static_cast<const CEcke*>(ka)->m_Winkel > static_cast<const CEcke*>(kb)->m_Winkel
                       ? ea
                       : eb;
        }
        return ea;
    };
    const CSplinePos p1 = wahl(a.m_Pos1, b.m_Pos1);
    const CSplinePos p2 = wahl(a.m_Pos2, b.m_Pos2);
    if (vorA != nullptr && nachB != nullptr && SehneAusserhalb(p1, p2, *vorA, *nachB)) {
        return false;
    }
    a.m_Art = CLage::Ecke;
    a.m_Pos1 = p1;
    a.m_Pos2 = p2;
    a.m_MittelPos = MittelLinieKreuzung(p1, p2);
    return true;
}

// Two passes: the first measures the turn in the sense found between the layers and can see turns
// over 180 degrees, the second takes the smaller angle whatever the sense.
void CKontur::DrehungBegrenzen() {
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        POSITION pos = m_Stichlagen.GetHeadPosition();
        if (pos == nullptr) {
            return;
        }
        CLage* a = m_Stichlagen.GetNext(pos);
        int eingefuegt = 0;
        while (pos != nullptr) {
            const POSITION cPos = pos;
            CLage* c = m_Stichlagen.GetNext(pos);
            auto e = std::make_unique<CLage>();
            bool neu = false;
            if (eingefuegt < kMaxEinfuegungenJePaar) {
                if (durchgang == 0) {
                    const int16_t s = VergleicheDrehungZwischenLagen(*a, *c);
                    const double x = s != 0 ? std::fabs(LagenDrehwinkel(*a, *c, s)) : 0.0;
                    if (s != 0 && x > kDrehungGrenze) {
                        // A turn of 200 degrees first gets a layer at about 100. Each half is then
                        // over 60 but under 150 and gets a layer through the middle of both sides.
                        neu = x >= kDrehungInterpoliert ? ZwischenLage(*a, *c, *e, 0.5, s)
                                                        : MittelLage(*a, *c, *e);
                    }
                } else {
                    neu = LagenWinkel(*a, *c) > kDrehungGrenze && MittelLage(*a, *c, *e);
                }
            }
            if (neu) {
                // The pair (a, e) comes next: e before c.
                pos = m_Stichlagen.InsertBefore(cPos, e.release());
                ++eingefuegt;
                continue;
            }
            a = c;
            eingefuegt = 0;
        }
    }
}

// Slides a window of four over the row. Only the inner two may move, so the first and the last
// layer of the row stay where they are. Changes are made in place, so the next window starts from
// the moved layers.
void CKontur::SeitenVerhaeltnisGlaetten() {
    if (m_Stichlagen.GetCount() < 4) {
        return;
    }
    POSITION pos = m_Stichlagen.GetHeadPosition();
    CLage* a0 = m_Stichlagen.GetNext(pos);
    CLage* a1 = m_Stichlagen.GetNext(pos);
    CLage* a2 = m_Stichlagen.GetNext(pos);
    while (pos != nullptr) {
        CLage* a3 = m_Stichlagen.GetNext(pos);
        if (SeitenVerhaeltnis(*a1, *a2) > kGlaettenVerhaeltnis) {
            SeitenVerhaeltnisAusgleichen(*a0, *a1, *a2, *a3);
        }
        a0 = a1;
        a1 = a2;
        a2 = a3;
    }
}

void CKontur::SeitenVerhaeltnisAusgleichen(const CLage& a0, CLage& a1, CLage& a2,
                                           const CLage& a3) const {
    double best = SeitenVerhaeltnis(a1, a2);
    if (!(best >= kGlaettenVerhaeltnis)) {
        return;
    }
    const CSpline& k = *m_Kurve;
    // Which end of a layer moves, and by how much, against its outer
    // neighbour: side distances e (side 1) and d (side 2) between them.
    auto wahl = [](double e, double d, bool& pos1) {
        pos1 = !(d < e);
        // 2/7 is 1 / 3.5, so the amount is the room left until the outer pair reaches the ratio
        // 3.5. With e = 40 and d = 70 side 1 moves and has 40 - 20 = 20, which would leave 20
        // against 70.
        const double menge = pos1 ? e - d * kGlaettenAnteil : d - e * kGlaettenAnteil;
        return std::max(0.0, menge);
    };
    bool pos1Von1 = false;
    bool pos1Von2 = false;
    const double k1 = wahl(k.GetDistanceBetweenPos(a1.m_Pos1, a0.m_Pos1, 1),
                           k.GetDistanceBetweenPos(a0.m_Pos2, a1.m_Pos2, 1), pos1Von1);
    const double k2 = wahl(k.GetDistanceBetweenPos(a3.m_Pos1, a2.m_Pos1, 1),
                           k.GetDistanceBetweenPos(a2.m_Pos2, a3.m_Pos2, 1), pos1Von2);
    if (k1 == 0.0 && k2 == 0.0) {
        return;
    }
    // The way is split by room, k1 = 20 and k2 = 60 giving 50 and 150. The return above keeps the
    // sum from being 0.
    double step1 = kGlaettenWeg * k1 / (k1 + k2);
    double step2 = kGlaettenWeg * k2 / (k1 + k2);
    CLage w1 = a1;
    CLage w2 = a2;
    // One try of a layer: its moving end moved by richtung x schritt, a new
    // layer through it along the layer's direction; true when accepted.
    auto versuch = [&](CLage& w, bool pos1, double schritt, double richtung, const CLage& aussen,
                       const CLage& innen, bool aussenVorher) {
        CSplinePos& ende = pos1 ? w.m_Pos1 : w.m_Pos2;
        const CSplinePos neu = k.MovePos(ende, richtung * schritt);
        // The moved end must stay between the ends of the outer and inner neighbour on its side.
        // Which of them comes first along the contour depends on the side and on whether the outer
        // one precedes.
        const CSplinePos& vonEnde = aussenVorher ? (pos1 ? innen.m_Pos1 : aussen.m_Pos2)
                                                 : (pos1 ? aussen.m_Pos1 : innen.m_Pos2);
        const CSplinePos& bisEnde = aussenVorher ? (pos1 ? aussen.m_Pos1 : innen.m_Pos2)
                                                 : (pos1 ? innen.m_Pos1 : aussen.m_Pos2);
        if (!k.IsPosBetween(neu, vonEnde, bisEnde)) {
            return false;
        }
        CFloatVect d = w.Richtung(k);
        if (pos1) {
            d = CFloatVect(-d.x, -d.y);
        }
        CLage c;
        c.m_Art = w.m_Art;
        if (!LageDurchPunkt(c, pos1, neu, d) || c.Schneidet(aussen, k)) {
            return false;
        }
        const double r = aussenVorher ? SeitenVerhaeltnis(aussen, c) : SeitenVerhaeltnis(c, aussen);
        if (!(r <= kKandidatVerhaeltnis)) {
            return false;
        }
        w = c;
        return true;
    };
    // a1 moves forward on side 1 and backward on side 2, a2 the other way.
    const double richtung1 = pos1Von1 ? 1.0 : -1.0;
    const double richtung2 = pos1Von2 ? -1.0 : 1.0;
    for (int runde = 0; (step1 > kGlaettenMindestSchritt || step2 > kGlaettenMindestSchritt) &&
                        runde < kMaxGlaettenRunden;
         ++runde) {
        const bool ok1 = step1 > 0.0 && versuch(w1, pos1Von1, step1, richtung1, a0, a2, true);
        const bool ok2 = step2 > 0.0 && versuch(w2, pos1Von2, step2, richtung2, a3, a1, false);
        // Rejections take a step of 150 to 75, 37.5 and 18.75. It then no longer keeps the loop
        // going by itself, but is still tried while the other step is above 30.
        if (!ok1) {
            step1 /= 2.0;
        }
        if (!ok2) {
            step2 /= 2.0;
        }
        if (ok1 || ok2) {
            const double r = SeitenVerhaeltnis(w1, w2);
            // w1 and w2 go on from each accepted try, but a1 and a2 take over only a pair with a
            // lower ratio than before. Below 4.5 the work ends.
            if (r < best) {
                best = r;
                a1 = w1;
                a2 = w2;
                if (r < kGlaettenVerhaeltnis) {
                    return;
                }
            }
        }
    }
}
