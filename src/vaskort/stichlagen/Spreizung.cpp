// Spread limiting: one side of the fill between two neighbouring layers may
// be at most 2.5 times as long as the other. First a transition layer goes
// after the start run and one before the end run; then the centre line is
// walked range by range and the ranges that need it are balanced.

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "geometry/FloatLine.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// A ratio of exactly 2.5 still passes: RippenAusgeglichen accepts it, and
// SpreizungImIntervallBegrenzen acts only above it.
constexpr double kSpreizung = 2.5;
// The piece at a walk position is looked up this far on.
constexpr double kStueckVorlauf = 5.0;
// A range that ends before its start moves the walk on by this much.
constexpr double kWalkSchritt = 100.0;
// Transition layers start this far inside the start or end layer's crossing
// with the centre line, or this far beside the end rib's ends.
constexpr double kUebergangVersatz = 10.0;
constexpr double kUebergangRand = 5.0;
// The transition searches along the centre line: first step, smallest step,
// and the least side distance a transition layer keeps from its end layer.
constexpr double kUebergangSchritt = 500.0;
// The step is halved at each accepted rib, 500, 250, 125, 62.5, 31.25, and the search runs only
// while it is above this value, so the fourth accepted rib is the last.
constexpr double kUebergangEndSchritt = 50.0;
// Held against the longer of the two sides, so 20 and 70 pass while 20 and 45 do not.
constexpr double kUebergangAbstand = 50.0;

const CBogen* AlsBogen(const CKonturElement* e) {
    return e != nullptr && e->m_Art == ElementArt::Bogen ? static_cast<const CBogen*>(e) : nullptr;
}

}  // namespace

// Expects p before q along the centre line; both sides are then measured in the same direction
// round the contour, from q to p on the first and from p to q on the second. Sides of 500 and 200
// pass at 2.5, 510 and 200 do not. Crossing ribs give false, and a side of length 0 is turned away
// before the division.
bool CKontur::RippenAusgeglichen(const CLage& p, const CLage& q) const {
    if (RippenKreuzen(p.m_Pos1, p.m_Pos2, q.m_Pos1, q.m_Pos2)) {
        return false;
    }
    const double d1 = m_Kurve->GetDistanceBetweenPos(q.m_Pos1, p.m_Pos1, 1);
    const double d2 = m_Kurve->GetDistanceBetweenPos(p.m_Pos2, q.m_Pos2, 1);
    const double klein = std::min(d1, d2);
    if (d1 == d2 || klein == 0.0) {
        return false;
    }
    return std::max(d1, d2) / klein <= kSpreizung;
}

// Calls a range again as long as it reports a change, with one count n shared by all ranges. The
// limit ends only the repeating: the do loop still gives each later range one call, so if the
// first of three ranges uses up the limit, the result is kMaxSpreizungsAufrufe + 2.
int CKontur::SpreizungsAufrufeVerteilen(int bereiche, const std::function<bool(int)>& aufruf) {
    int n = 0;
    for (int i = 0; i < bereiche; ++i) {
        bool r = false;
        do {
            ++n;
            r = aufruf(i);
        } while (r && n < kMaxSpreizungsAufrufe);
    }
    return n;
}

// Gathers the ranges first and balances them afterwards. A step of the walk takes the stretch from
// v to w and compares the ribs at its two ends: an unbalanced stretch becomes one range, a
// balanced one is searched for arcs. A missing piece or rib ends the method before any range has
// been balanced, though the transition layers set at the top stay.
void CKontur::SpreizungBegrenzen() {
    const CSpline& mitte = *m_MittelLinienKurve;
    double von = 0.0;
    double bis = mitte.GetLength();
    UebergangsLagenSetzen(von, bis);
    CMittelLinienIntervallListe bereiche;
    auto anhaengen = [&](double a, double b) {
        bereiche.AddTail(new CMittelLinienIntervall(mitte.GetPos(a), mitte.GetPos(b)));
    };
    double f = von;
    while (f < bis) {
        const double v = f;
        const CSplinePos p = mitte.GetPos(v + kStueckVorlauf);
        CKonturElement* j = FindeStueckAnPos(m_LagenStuecke, p);
        if (j == nullptr) {
            return;  // the list deletes the gathered ranges
        }
        const double jEnde = mitte.GetLengthAtPos(j->GetEndPos());
        // Keeps the walk from standing still or going back: at v = 1200 a target of 1150 gives
        // 1300, while one of 1250 is taken as it is.
        auto weiter = [&](double neu) { f = neu > v ? neu : v + kWalkSchritt; };
        if (j->m_Art == ElementArt::Bereich) {
            weiter(jEnde);
            continue;
        }
        const CSplinePos e =
            PositionNachDrehungVor(m_LagenStuecke, mitte, CMittelLinienIntervall(p, mitte.GetEndPos()));
        if (e.segment < 0) {
            weiter(jEnde);
            continue;
        }
        double w = std::min(mitte.GetLengthAtPos(e), bis);
        CLage rv, rw;
        if (!RippenLage(v, rv) || !RippenLage(w, rw)) {
            return;
        }
        if (!RippenAusgeglichen(rv, rw)) {
            anhaengen(v, w);
            weiter(w);
            continue;
        }
        CMittelLinienIntervallListe boegen;
        bool unausgeglichen = false;
        // A balanced stretch can still hide an arc that is unbalanced by itself, so the arcs
        // starting before w are tested one at a time.
        for (POSITION pos = m_LagenStuecke.Find(j); pos != nullptr;) {
            CKonturElement* s = m_LagenStuecke.GetNext(pos);
            if (mitte.GetLengthAtPos(s->GetStartPos()) >= w) {
                break;
            }
            if (AlsBogen(s) == nullptr) {
                continue;
            }
            auto* bogen = static_cast<CKurvenStueck*>(s);
            const double ende = std::min(mitte.GetLengthAtPos(bogen->GetEndPos()), w);
            // Shortens the piece in m_LagenStuecke itself, not a copy: an arc reaching past w ends
            // at w from here on, for later users of the list too.
            bogen->SetEndPos(mitte.GetPos(ende));
            const double anfang = mitte.GetLengthAtPos(bogen->GetStartPos());
            CLage ra, rb;
            if (!RippenLage(anfang, ra) || !RippenLage(ende, rb)) {
                return;
            }
            // One unbalanced arc is enough to take the whole stretch as a single range; the arcs
            // gathered so far are then dropped.
            if (!RippenAusgeglichen(ra, rb)) {
                unausgeglichen = true;
                break;
            }
            boegen.AddTail(new CMittelLinienIntervall(bogen->GetStartPos(), bogen->GetEndPos()));
        }
        if (unausgeglichen) {
            anhaengen(v, w);
            weiter(w);
            continue;
        }
        if (!boegen.IsEmpty()) {
            // The next step starts at the end of the last arc rather than at the end of the
            // stretch, so what follows that arc is looked at again.
            w = std::min(w, mitte.GetLengthAtPos(boegen.GetTail()->m_Bis));
        }
        while (!boegen.IsEmpty()) {
            bereiche.AddTail(boegen.RemoveHead());
        }
        weiter(w);
    }
    std::vector<std::pair<double, double>> laengen;
    laengen.reserve(size_t(bereiche.GetCount()));
    for (POSITION pos = bereiche.GetHeadPosition(); pos != nullptr;) {
        const CMittelLinienIntervall* i = bereiche.GetNext(pos);
        laengen.emplace_back(mitte.GetLengthAtPos(i->m_Von), mitte.GetLengthAtPos(i->m_Bis));
    }
    SpreizungsAufrufeVerteilen(int(laengen.size()), [&](int i) {
        return SpreizungImIntervallBegrenzen(laengen[size_t(i)].first, laengen[size_t(i)].second);
    });
}

// The result says whether anything changed, and true makes SpreizungsAufrufeVerteilen call again
// for the same range if the limit allows; false comes once no pair is above 2.5. Of ratios 3.0,
// 4.2 and 2.0 the pair with 4.2 is taken, and the change is then carried on to the layers before
// and after it.
bool CKontur::SpreizungImIntervallBegrenzen(double von, double bis) {
    const CSpline& mitte = *m_MittelLinienKurve;
    double best = 1.0;
    CLage* a = nullptr;
    CLage* b = nullptr;
    const CLage* m = nullptr;
    for (POSITION pos = m_Stichlagen.GetHeadPosition(); pos != nullptr;) {
        CLage* t = m_Stichlagen.GetNext(pos);
        // A layer without a centre-line position cannot be placed in the range and is passed over;
        // its neighbours on either side then form a pair.
        if (t->m_MittelPos.segment < 0) {
            continue;
        }
        const double l = mitte.GetLengthAtPos(t->m_MittelPos);
        if (l < von) {
            continue;
        }
        // Leaving here relies on the list being ordered along the centre line.
        if (l > bis) {
            break;
        }
        if (m != nullptr) {
            const double r = SeitenVerhaeltnis(*m, *t);
            if (r > kSpreizung && r > best) {
                best = r;
                a = const_cast<CLage*>(m);
                b = t;
            }
        }
        m = t;
    }
    if (a == nullptr) {
        return false;
    }
    bool ergebnis = LagenpaarAusgleichen(*a, *b, von, bis);

    // Backwards from A.
    CLage* d = a;
    // Read after the pair was balanced, since that call may have moved A.
    double u = mitte.GetLengthAtPos(a->m_MittelPos);
    POSITION pos = m_Stichlagen.Find(d);
    m_Stichlagen.GetPrev(pos);
    while (pos != nullptr) {
        // Kept before GetPrev moves pos on, so that removing r leaves pos on a layer still in the
        // list.
        const POSITION rPos = pos;
        CLage* r = m_Stichlagen.GetPrev(pos);
        if (r->m_MittelPos.segment < 0) {
            continue;
        }
        const double l = mitte.GetLengthAtPos(r->m_MittelPos);
        // The layer worked on last has reached or passed this one, which would break the order of
        // the list.
        if (l >= u) {
            LageEntfernen(rPos, r);
            ergebnis = true;
            continue;
        }
        // The sweep goes on only while the balancing call returns true; the layer just treated
        // then becomes the partner of the one before it. A layer at von or before it is not
        // touched.
        if (l > von && LageRueckwaertsAusgleichen(*r, *d, von, 0)) {
            ergebnis = true;
            d = r;
            u = mitte.GetLengthAtPos(r->m_MittelPos);
            continue;
        }
        break;
    }

    // Forwards from B.
    d = b;
    u = mitte.GetLengthAtPos(b->m_MittelPos);
    pos = m_Stichlagen.Find(d);
    m_Stichlagen.GetNext(pos);
    while (pos != nullptr) {
        const POSITION sPos = pos;
        CLage* s = m_Stichlagen.GetNext(pos);
        if (s->m_MittelPos.segment < 0) {
            break;
        }
        const double l = mitte.GetLengthAtPos(s->m_MittelPos);
        if (l <= u) {
            LageEntfernen(sPos, s);
            ergebnis = true;
            continue;
        }
        if (l < bis && LageVorwaertsAusgleichen(*d, *s, bis, 0)) {
            ergebnis = true;
            d = s;
            u = mitte.GetLengthAtPos(s->m_MittelPos);
            continue;
        }
        break;
    }
    return ergebnis;
}

// Hands back through von and bis the part of the centre line left between the two transition
// layers; where none is found, 0 or the full length remains. Both halves run alike: a first rib
// just inside the end layer, a limit, a search, a balancing step and the insertion. The start half
// must not return early, because the end half still has to run.
void CKontur::UebergangsLagenSetzen(double& von, double& bis) {
    const CSpline& mitte = *m_MittelLinienKurve;
    const CSpline& k = *m_Kurve;
    von = 0.0;
    bis = mitte.GetLength();
    MarkenLagenSetzen();
    // The centre-line length where a layer's line crosses the centre line,
    // negative when it does not.
    auto kreuzung = [&](const CLage* l) {
        if (l == nullptr) {
            return -1.0;
        }
        const CSplinePos x = MittelLinieKreuzung(l->m_Pos1, l->m_Pos2);
        return x.segment < 0 ? -1.0 : mitte.GetLengthAtPos(x);
    };

    CLage* q = m_StartLagenVorhanden != 0 ? ErsteStartLage() : nullptr;
    if (q != nullptr) {
        CLage c;
        bool ok = false;
        const double x = kreuzung(q);
        if (x >= 0.0) {
            ok = RippenLage(x + kUebergangVersatz, c);
        } else {
            CSplinePos h1, h2;
            if (StartRippe(h2, h1)) {
                // a can drop below 0, as with 2 - 5 = -3, and b can pass the contour's length,
                // hence WrapLength before either becomes a position.
                const double a = k.GetLengthAtPos(h1) - kUebergangRand;
                const double b = k.GetLengthAtPos(h2) + kUebergangRand;
                const double laenge = MittelLinienLaengeAnKreuzung(a, b);
                if (laenge >= 0.0) {
                    c.m_MittelPos = mitte.GetPos(laenge);
                    c.m_Pos1 = k.GetPos(k.WrapLength(a));
                    c.m_Pos2 = k.GetPos(k.WrapLength(b));
                    ok = true;
                }
            }
        }
        if (ok) {
            const double g = kreuzung(ErsteEndLage());
            // The search may go as far as the first layer group beyond the start layer, or to the
            // end layer's crossing if that comes sooner. With a group at 900 and a crossing at 700
            // the limit is 700; a crossing of -1 means none and is ignored.
            double grenze = mitte.GetLength();
            for (POSITION gp = m_LagenGruppen.GetHeadPosition(); gp != nullptr;) {
                const CLagenGruppe* gruppe = m_LagenGruppen.GetNext(gp);
                if (gruppe->m_Lagen.IsEmpty()) {
                    continue;
                }
                const CLage* erste = gruppe->m_Lagen.GetHead();
                if (!k.IsPosBetween(erste->m_Pos1, q->m_Pos1, q->m_Pos2) &&
                    !k.IsPosBetween(erste->m_Pos2, q->m_Pos1, q->m_Pos2)) {
                    grenze = mitte.GetLengthAtPos(erste->m_MittelPos);
                    break;
                }
            }
            if (g >= 0.0 && grenze >= g) {
                grenze = g;
            }
            UebergangsLageVorwaerts(*q, c, grenze);
            // Ends that no rib gave leave no transition.
            if (c.m_Pos1.segment >= 0 && c.m_Pos2.segment >= 0) {
                LageVorwaertsAusgleichen(*q, c, grenze, 0);
            }
            if (c.m_Pos1.segment >= 0 && c.m_Pos2.segment >= 0 &&
                k.IsPosBetween(c.m_Pos1, q->m_Pos2, q->m_Pos1) &&
                k.IsPosBetween(c.m_Pos2, q->m_Pos2, q->m_Pos1)) {
                von = mitte.GetLengthAtPos(c.m_MittelPos);
                bool einsetzen = true;
                POSITION pos = m_Stichlagen.Find(q);
                m_Stichlagen.GetNext(pos);
                while (pos != nullptr) {
                    const POSITION lPos = pos;
                    CLage* l = m_Stichlagen.GetNext(pos);
                    // A layer with at least one end on the start side of c has been overtaken and
                    // goes. Meeting an end layer calls off the insertion, but layers removed
                    // before it stay removed and von keeps its new value.
                    if (k.IsPosBetween(l->m_Pos1, c.m_Pos1, c.m_Pos2) ||
                        k.IsPosBetween(l->m_Pos2, c.m_Pos1, c.m_Pos2)) {
                        if (l->IstEnde()) {
                            einsetzen = false;
                            break;
                        }
                        LageEntfernen(lPos, l);
                    }
                }
                if (einsetzen) {
                    auto* kopie = new CLage(c);
                    m_Stichlagen.InsertAfter(m_Stichlagen.Find(q), kopie);
                    KreuzendeLagenEntfernen(kopie, true);
                }
            }
        }
    }

    q = m_EndLagenVorhanden != 0 ? ErsteEndLage() : nullptr;
    if (q == nullptr) {
        return;
    }
    CLage c;
    bool ok = false;
    const double x = kreuzung(q);
    if (x >= 0.0) {
        // Mirror image of the start half: inwards now means a smaller centre-line length, so the
        // offsets change sign, the groups are searched from the tail and the limit is the larger
        // value.
        ok = RippenLage(x - kUebergangVersatz, c);
    } else {
        CSplinePos h1, h2;
        if (EndRippe(h1, h2)) {
            const double a = k.GetLengthAtPos(h1) + kUebergangRand;
            const double b = k.GetLengthAtPos(h2) - kUebergangRand;
            const double laenge = MittelLinienLaengeAnKreuzung(a, b);
            if (laenge >= 0.0) {
                c.m_MittelPos = mitte.GetPos(laenge);
                c.m_Pos1 = k.GetPos(k.WrapLength(a));
                c.m_Pos2 = k.GetPos(k.WrapLength(b));
                ok = true;
            }
        }
    }
    if (!ok) {
        return;
    }
    const double e = kreuzung(ErsteStartLage());
    double grenze = 0.0;
    for (POSITION gp = m_LagenGruppen.GetTailPosition(); gp != nullptr;) {
        const CLagenGruppe* gruppe = m_LagenGruppen.GetPrev(gp);
        if (gruppe->m_Lagen.IsEmpty()) {
            continue;
        }
        const CLage* letzte = gruppe->m_Lagen.GetTail();
        if (!k.IsPosBetween(letzte->m_Pos1, q->m_Pos2, q->m_Pos1) &&
            !k.IsPosBetween(letzte->m_Pos2, q->m_Pos2, q->m_Pos1)) {
            grenze = mitte.GetLengthAtPos(letzte->m_MittelPos);
            break;
        }
    }
    // A group at 300 and a start crossing at 450 give 450.
    if (e >= 0.0 && grenze <= e) {
        grenze = e;
    }
    UebergangsLageRueckwaerts(c, *q, grenze);
    if (c.m_Pos1.segment < 0 || c.m_Pos2.segment < 0) {
        return;
    }
    LageRueckwaertsAusgleichen(c, *q, grenze, 0);
    if (!k.IsPosBetween(c.m_Pos1, q->m_Pos1, q->m_Pos2) ||
        !k.IsPosBetween(c.m_Pos2, q->m_Pos1, q->m_Pos2)) {
        return;
    }
    // Set before the loop below, so it holds even when a start layer stops the insertion.
    bis = mitte.GetLengthAtPos(c.m_MittelPos);
    POSITION pos = m_Stichlagen.Find(q);
    m_Stichlagen.GetPrev(pos);
    while (pos != nullptr) {
        const POSITION lPos = pos;
        CLage* l = m_Stichlagen.GetPrev(pos);
        if (k.IsPosBetween(l->m_Pos1, c.m_Pos2, c.m_Pos1) ||
            k.IsPosBetween(l->m_Pos2, c.m_Pos2, c.m_Pos1)) {
            if (l->IstStart()) {
                return;
            }
            LageEntfernen(lPos, l);
        }
    }
    auto* kopie = new CLage(c);
    m_Stichlagen.InsertBefore(m_Stichlagen.Find(q), kopie);
    KreuzendeLagenEntfernen(kopie, false);
}

namespace {

// One transition search: vorwaerts from the start layer q, else backwards
// from the end layer q. s1 and s2 are the side distances of a rib to q.
template <class Rippe, class Abstaende>
bool UebergangSuchen(const CSpline& mitte, const CLage& q, CLage& c, double grenze,
                     bool vorwaerts, Rippe rippe, Abstaende abstaende, const CSpline& kurve) {
    // Walks away from the start in steps of 500 until a rib fits, then closes in backwards. From
    // 100, with 600, 350 and 287.5 fitting but 100 and 225 not, it tries 100, 600, 350, 225, 350
    // and 287.5 and keeps 287.5.
    if (c.m_MittelPos.segment < 0) {
        return false;
    }
    const double richtung = vorwaerts ? 1.0 : -1.0;
    const double start = mitte.GetLengthAtPos(c.m_MittelPos);
    double cur = start;
    double schritt = kUebergangSchritt;
    bool angenommen = false;
    bool amEnde = false;
    bool stopp = false;
    CLage r;
    bool ok = rippe(cur, r);
    if (ok) {
        const CFloatLine qLinie = q.Linie(kurve);
        do {
            const double o = abstaende(r);
            const CFloatLine rLinie = r.Linie(kurve);
            if (!qLinie.IntersectsSegment(rLinie.A, rLinie.B) && o >= kUebergangAbstand) {
                c.m_MittelPos = r.m_MittelPos;
                c.m_Pos1 = r.m_Pos1;
                c.m_Pos2 = r.m_Pos2;
                angenommen = true;
                amEnde = false;
                schritt /= 2.0;
                // The rib at the start already fits: c holds it and no move is reported.
                if (cur == start) {
                    return false;
                }
                cur = vorwaerts ? std::max(start, cur - schritt) : std::min(start, cur + schritt);
            } else if (amEnde) {
                stopp = true;
            } else {
                cur += richtung * schritt;
                if (vorwaerts ? cur > grenze : cur < grenze) {
                    cur = grenze;
                    amEnde = true;
                }
            }
        } while (schritt > kUebergangEndSchritt && !stopp && (ok = rippe(cur, r)));
    }
    if (!angenommen) {
        // The ends the rib routine left: none when the rib failed.
        c.m_MittelPos = mitte.GetPos(cur);
        // After a stop at the limit, r is the last rib tried, so c can come back with ends that
        // failed the tests above. UebergangsLagenSetzen therefore checks where they lie before it
        // inserts c.
        c.m_Pos1 = ok ? r.m_Pos1 : CSplinePos(0.0, -1);
        c.m_Pos2 = ok ? r.m_Pos2 : CSplinePos(0.0, -1);
    }
    return cur != start;
}

}  // namespace

bool CKontur::UebergangsLageVorwaerts(const CLage& q, CLage& c, double grenze) const {
    const CSpline& k = *m_Kurve;
    return UebergangSuchen(
        *m_MittelLinienKurve, q, c, grenze, true,
        [&](double l, CLage& r) { return RippenLage(l, r); },
        [&](const CLage& r) {
            return std::max(k.GetDistanceBetweenPos(r.m_Pos1, q.m_Pos1, 1),
                            k.GetDistanceBetweenPos(q.m_Pos2, r.m_Pos2, 1));
        },
        k);
}

bool CKontur::UebergangsLageRueckwaerts(CLage& c, const CLage& q, double grenze) const {
    const CSpline& k = *m_Kurve;
    return UebergangSuchen(
        *m_MittelLinienKurve, q, c, grenze, false,
        [&](double l, CLage& r) { return RippenLage(l, r); },
        [&](const CLage& r) {
            // The rib lies before q here, so both measurements run the other way than in the
            // forward search.
            return std::max(k.GetDistanceBetweenPos(q.m_Pos1, r.m_Pos1, 1),
                            k.GetDistanceBetweenPos(r.m_Pos2, q.m_Pos2, 1));
        },
        k);
}
