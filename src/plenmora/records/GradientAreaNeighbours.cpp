// The contacts of a gradient area with its neighbours, found from the
// boundary pieces: where both areas run along the same interlock zone.

#include <algorithm>
#include <memory>
#include <vector>

#include "geometry/ObjectLists.h"
#include "plenmora/records/GradientArea.h"

namespace {

using Ring = std::vector<CFarbVerlaufsRandstueck*>;
using Lauf = std::vector<CFarbVerlaufsRandstueck*>;

// The kind-1 pass needs a ring of at least this many pieces: two contour
// stretches and the interlock stretches between them on both sides.
constexpr size_t kMindestStueckeFuerArt1 = 4;

Ring AlsRing(const CFarbVerlaufsBandListe& list) {
    Ring ring;
    ring.reserve(size_t(list.GetCount()));
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsRandstueck* p = list.GetNext(pos);
        if (p != nullptr) {
            ring.push_back(p);
        }
    }
    return ring;
}

// The other curve of the line pair that holds curve; null when curve's pair
// has one curve only or no pair holds it.
CSFloatVectArray* PaarVon(const CSFloatVectArrayListList& lines, const CSFloatVectArray* curve) {
    if (curve == nullptr) {
        return nullptr;
    }
    for (POSITION pos = lines.GetHeadPosition(); pos != nullptr;) {
        const CSFloatVectArrayList* pair = lines.GetNext(pos);
        if (pair == nullptr || pair->GetCount() != 2) {
            continue;
        }
        if (pair->GetAt(0) == curve) {
            return pair->GetAt(1);
        }
        if (pair->GetAt(1) == curve) {
            return pair->GetAt(0);
        }
    }
    return nullptr;
}

// 0 when curve is the first curve of its pair, 1 when the second, -1 none.
int PlatzImPaar(const CSFloatVectArrayListList& lines, const CSFloatVectArray* curve) {
    for (POSITION pos = lines.GetHeadPosition(); pos != nullptr;) {
        const CSFloatVectArrayList* pair = lines.GetNext(pos);
        const int n = pair != nullptr ? int(std::min<INT_PTR>(pair->GetCount(), 2)) : 0;
        for (int i = 0; i < n; ++i) {
            if (pair->GetAt(i) == curve) {
                return i;
            }
        }
    }
    return -1;
}

// Role bits of a bridge's contour end: a bridge that crosses one curve, or
// both curves of a pair.
constexpr int32_t kBrueckeVonKontur = 0x01 | 0x02;

// Whether a run along an interlock zone starts at piece: a stretch of an
// interlock curve, or a bridge leaving the contour towards one.
bool BeginntLauf(const CFarbVerlaufsRandstueck& piece) {
    return piece.m_nArt == CFarbVerlaufsRandstueck::VerzahnungsStueck ||
           (piece.m_nArt == CFarbVerlaufsRandstueck::LinienStueck &&
            (piece.m_nStartFlags & kBrueckeVonKontur) != 0);
}

// The first interlock stretch of a run (a run may start on a bridge).
const CFarbVerlaufsRandstueck* KurvenStueck(const std::vector<CFarbVerlaufsRandstueck*>& run) {
    for (const CFarbVerlaufsRandstueck* p : run) {
        if (p->m_nArt == CFarbVerlaufsRandstueck::VerzahnungsStueck) {
            return p;
        }
    }
    return nullptr;
}

bool IstBenutzt(const std::vector<const CFarbVerlaufsRandstueck*>& used,
                const CFarbVerlaufsRandstueck* p) {
    return std::find(used.begin(), used.end(), p) != used.end();
}

// The interlock pieces from ring[from] on up to the next contour piece,
// whose place goes to leave; empty when the walk comes back to stop first.
Lauf SammleLauf(const Ring& ring, size_t from, size_t stop, size_t& leave) {
    Lauf run;
    const size_t n = ring.size();
    for (size_t k = 0; k < n; ++k) {
        const size_t j = (from + k) % n;
        if (j == stop) {
            return {};
        }
        if (ring[j]->m_nArt == CFarbVerlaufsRandstueck::KonturStueck) {
            leave = j;
            return run;
        }
        run.push_back(ring[j]);
    }
    return {};
}

// Interlock pieces in a row from ring[from] on the same curve.
Lauf SammleKurvenLauf(const Ring& ring, size_t from) {
    Lauf run;
    const CSFloatVectArray* curve = ring[from]->m_pVerzahnungen[0];
    for (size_t k = 0; k < ring.size(); ++k) {
        CFarbVerlaufsRandstueck* p = ring[(from + k) % ring.size()];
        if (p->m_nArt != CFarbVerlaufsRandstueck::VerzahnungsStueck ||
            p->m_pVerzahnungen[0] != curve) {
            break;
        }
        run.push_back(p);
    }
    return run;
}

// Two runs describe one stretch when their ends lie at equal positions, in
// the same or in swapped order.
bool GleicheEnden(const Lauf& a, const Lauf& b) {
    const CSplinePos& a0 = a.front()->m_VerzahnungVon;
    const CSplinePos& a1 = a.back()->m_VerzahnungBis;
    const CSplinePos& b0 = b.front()->m_VerzahnungVon;
    const CSplinePos& b1 = b.back()->m_VerzahnungBis;
    return (a0.IsEqual(b0) && a1.IsEqual(b1)) || (a0.IsEqual(b1) && a1.IsEqual(b0));
}

bool GleicheKonturStrecke(const CFarbVerlaufsRandstueck& a, const CFarbVerlaufsRandstueck& b) {
    return a.m_pKonturen[0] == b.m_pKonturen[0] &&
           ((a.m_KonturVon.IsEqual(b.m_KonturVon) && a.m_KonturBis.IsEqual(b.m_KonturBis)) ||
            (a.m_KonturVon.IsEqual(b.m_KonturBis) && a.m_KonturBis.IsEqual(b.m_KonturVon)));
}

void Verweise(const Lauf& run, CFarbVerlaufsStueckVerweise& out) {
    out.RemoveAll();
    for (CFarbVerlaufsRandstueck* p : run) {
        out.AddTail(p);
    }
}

// The neighbour piece of one contact; the zone holds copies of the own run.
std::unique_ptr<CFarbVerlaufsNachbar> NeuerNachbar(int32_t kind, const Lauf& run,
                                                   CFarbVerlaufsGebiet* partner,
                                                   const Lauf& partnerRun) {
    auto n = std::make_unique<CFarbVerlaufsNachbar>();
    n->m_nArt = kind;
    n->m_pErstes = run.front();
    n->m_pLetztes = run.back();
    Verweise(run, n->m_Stuecke);
    for (const CFarbVerlaufsRandstueck* p : run) {
        auto copy = std::make_unique<CFarbVerlaufsRandstueck>();
        *copy = *p;
        n->m_Zone.AddTail(copy.get());
        copy.release();
    }
    n->m_pPartner = partner;
    n->m_pPartnerStuecke[0] = partnerRun.front();
    n->m_pPartnerStuecke[1] = partnerRun.back();
    Verweise(partnerRun, n->m_Weitere);
    return n;
}

// The pass state shared by the four passes.
struct NachbarSuche {
    CFarbVerlaufsGebiet& area;
    const CFarbVerlaufsGebietListe& areas;
    const CSFloatVectArrayListList& lines;
    Ring ring;
    std::vector<const CFarbVerlaufsRandstueck*> used;

    void Add(std::unique_ptr<CFarbVerlaufsNachbar> n) {
        area.m_Nachbarn.AddTail(n.get());
        n.release();
    }

    // Kind 1: a contour stretch followed by a run along a paired interlock
    // curve; the partner runs along the same pair between the same positions.
    void Art1() {
        if (ring.size() < kMindestStueckeFuerArt1) {
            return;
        }
        for (size_t i = 0; i < ring.size(); ++i) {
            CFarbVerlaufsRandstueck* p = ring[i];
            const size_t next = (i + 1) % ring.size();
            if (p->m_nArt != CFarbVerlaufsRandstueck::KonturStueck || p->m_bZweiteListe[1] != 0 ||
                IstBenutzt(used, p) || !BeginntLauf(*ring[next])) {
                continue;
            }
            size_t leave = 0;
            const Lauf run = SammleLauf(ring, next, i, leave);
            const CFarbVerlaufsRandstueck* kurvenStueck = KurvenStueck(run);
            CSFloatVectArray* curve =
                kurvenStueck != nullptr ? kurvenStueck->m_pVerzahnungen[0] : nullptr;
            CSFloatVectArray* pair = PaarVon(lines, curve);
            if (pair == nullptr) {
                continue;
            }
            Lauf partnerRun;
            CFarbVerlaufsGebiet* partner =
                SuchePartnerLauf(run, curve, pair, *p, *ring[leave], partnerRun);
            if (partner == nullptr) {
                continue;
            }
            auto n = NeuerNachbar(1, run, partner, partnerRun);
            n->m_nWert = run.front()->m_nRichtung;
            n->m_pStueck = p;
            // The zone starts, seen from this area, at the partner's curve.
            n->m_pVerzahnung = pair;
            n->m_Werte[0] = kurvenStueck->m_VerzahnungNr[0];
            n->m_Werte[1] = KurvenStueck(partnerRun)->m_VerzahnungNr[0];
            n->m_pEndStuecke[0] = p;
            n->m_pEndStuecke[1] = ring[leave];
            used.push_back(p);
            used.insert(used.end(), run.begin(), run.end());
            Add(std::move(n));
        }
    }

    // The partner runs along the same curves between the same positions, or
    // along the pair's other curve between the same two contour stretches
    // (the band's ends), which it passes the other way round.
    CFarbVerlaufsGebiet* SuchePartnerLauf(const Lauf& run, const CSFloatVectArray* curve,
                                          const CSFloatVectArray* pair,
                                          const CFarbVerlaufsRandstueck& before,
                                          const CFarbVerlaufsRandstueck& after,
                                          Lauf& out) const {
        for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
            CFarbVerlaufsGebiet* other = areas.GetNext(pos);
            if (other == nullptr || other == &area) {
                continue;
            }
            const Ring theirs = AlsRing(other->m_Randstuecke);
            for (size_t i = 0; i < theirs.size(); ++i) {
                const size_t next = (i + 1) % theirs.size();
                if (theirs[i]->m_nArt != CFarbVerlaufsRandstueck::KonturStueck ||
                    !BeginntLauf(*theirs[next])) {
                    continue;
                }
                size_t leave = 0;
                Lauf candidate = SammleLauf(theirs, next, i, leave);
                const CFarbVerlaufsRandstueck* s = KurvenStueck(candidate);
                if (s == nullptr ||
                    (s->m_pVerzahnungen[0] != curve && s->m_pVerzahnungen[0] != pair)) {
                    continue;
                }
                const bool gleicheBandEnden =
                    s->m_pVerzahnungen[0] == pair &&
                    GleicheKonturStrecke(*theirs[i], after) &&
                    GleicheKonturStrecke(*theirs[leave], before);
                if (!candidate.empty() && (GleicheEnden(run, candidate) || gleicheBandEnden)) {
                    out = std::move(candidate);
                    return other;
                }
            }
        }
        return nullptr;
    }

    // Kinds 2 and 3: a contour stretch between two interlock stretches that
    // names one paired interlock curve for both ends; the partner has the
    // same contour stretch on the other curve of the pair. Kind 2 is the
    // side of the pair's first curve, kind 3 that of its second.
    void Art23(int32_t kind) {
        const int platz = kind == 2 ? 0 : 1;
        const size_t n = ring.size();
        for (size_t i = 0; i < n && n >= 3; ++i) {
            CFarbVerlaufsRandstueck* p = ring[i];
            const CFarbVerlaufsRandstueck* before = ring[(i + n - 1) % n];
            const CFarbVerlaufsRandstueck* after = ring[(i + 1) % n];
            CSFloatVectArray* curve = p->m_pVerzahnungen[0];
            CSFloatVectArray* pair = PaarVon(lines, curve);
            if (p->m_nArt != CFarbVerlaufsRandstueck::KonturStueck || IstBenutzt(used, p) ||
                p->m_bZweiteListe[0] != 0 ||
                before->m_nArt == CFarbVerlaufsRandstueck::KonturStueck ||
                after->m_nArt == CFarbVerlaufsRandstueck::KonturStueck || pair == nullptr ||
                p->m_pVerzahnungen[1] != curve || PlatzImPaar(lines, curve) != platz) {
                continue;
            }
            CFarbVerlaufsRandstueck* match = nullptr;
            CFarbVerlaufsGebiet* partner = SucheKonturPartner(*p, pair, match);
            if (partner == nullptr) {
                continue;
            }
            auto nb = NeuerNachbar(kind, Lauf{p}, partner, Lauf{match});
            nb->m_nWert = p->m_nRichtung;
            nb->m_pStueck = p;
            nb->m_pVerzahnung = pair;
            nb->m_Werte[0] = p->m_VerzahnungNr[0];
            nb->m_Werte[1] = match->m_VerzahnungNr[0];
            nb->m_pEndStuecke[0] = p;
            nb->m_pEndStuecke[1] = p;
            used.push_back(p);
            Add(std::move(nb));
        }
    }

    CFarbVerlaufsGebiet* SucheKonturPartner(const CFarbVerlaufsRandstueck& p,
                                            const CSFloatVectArray* pair,
                                            CFarbVerlaufsRandstueck*& match) const {
        for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
            CFarbVerlaufsGebiet* other = areas.GetNext(pos);
            if (other == nullptr || other == &area) {
                continue;
            }
            for (CFarbVerlaufsRandstueck* q : AlsRing(other->m_Randstuecke)) {
                if (q->m_nArt == CFarbVerlaufsRandstueck::KonturStueck &&
                    q->m_pVerzahnungen[0] == pair && q->m_pVerzahnungen[1] == pair &&
                    GleicheKonturStrecke(p, *q)) {
                    match = q;
                    return other;
                }
            }
        }
        return nullptr;
    }

    // Kind 0: a run along an interlock curve without pair that another area
    // runs along between the same two positions.
    void Art0() {
        for (size_t i = 0; i < ring.size(); ++i) {
            CFarbVerlaufsRandstueck* s = ring[i];
            if (s->m_nArt != CFarbVerlaufsRandstueck::VerzahnungsStueck || IstBenutzt(used, s) ||
                s->m_bZweiteListe[0] != 0 || s->m_pVerzahnungen[0] == nullptr ||
                PaarVon(lines, s->m_pVerzahnungen[0]) != nullptr) {
                continue;
            }
            const Lauf run = SammleKurvenLauf(ring, i);
            Lauf partnerRun;
            CFarbVerlaufsGebiet* partner = SucheKurvenPartner(run, partnerRun);
            if (partner == nullptr) {
                continue;
            }
            auto n = NeuerNachbar(0, run, partner, partnerRun);
            // The value of the contour stretch the run leaves from.
            const CFarbVerlaufsRandstueck* before = ring[(i + ring.size() - 1) % ring.size()];
            n->m_nWert = before->m_nArt == CFarbVerlaufsRandstueck::KonturStueck
                             ? before->m_nWert
                             : s->m_nWert;
            n->m_pVerzahnung = s->m_pVerzahnungen[0];
            n->m_Werte[0] = n->m_Werte[1] = s->m_VerzahnungNr[0];
            // The contour stretches on either side of the run.
            const CFarbVerlaufsRandstueck* after = ring[(i + run.size()) % ring.size()];
            if (before->m_nArt == CFarbVerlaufsRandstueck::KonturStueck) {
                n->m_pEndStuecke[0] = ring[(i + ring.size() - 1) % ring.size()];
            }
            if (after->m_nArt == CFarbVerlaufsRandstueck::KonturStueck) {
                n->m_pEndStuecke[1] = ring[(i + run.size()) % ring.size()];
            }
            used.insert(used.end(), run.begin(), run.end());
            Add(std::move(n));
        }
    }

    CFarbVerlaufsGebiet* SucheKurvenPartner(const Lauf& run, Lauf& out) const {
        const CSFloatVectArray* curve = run.front()->m_pVerzahnungen[0];
        for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
            CFarbVerlaufsGebiet* other = areas.GetNext(pos);
            if (other == nullptr || other == &area) {
                continue;
            }
            const Ring theirs = AlsRing(other->m_Randstuecke);
            for (size_t i = 0; i < theirs.size(); ++i) {
                if (theirs[i]->m_nArt != CFarbVerlaufsRandstueck::VerzahnungsStueck ||
                    theirs[i]->m_pVerzahnungen[0] != curve) {
                    continue;
                }
                Lauf candidate = SammleKurvenLauf(theirs, i);
                if (GleicheEnden(run, candidate)) {
                    out = std::move(candidate);
                    return other;
                }
            }
        }
        return nullptr;
    }
};

}  // namespace

void CFarbVerlaufsGebiet::NachbarnAufbauen(const CFarbVerlaufsGebietListe& areas,
                                           const CSFloatVectArrayListList& lines) {
    m_Nachbarn.DeleteAll();
    m_pGewaehlterNachbar = nullptr;
    NachbarSuche suche{*this, areas, lines, AlsRing(m_Randstuecke), {}};
    suche.used.reserve(suche.ring.size());
    suche.Art1();
    suche.Art23(2);
    suche.Art23(3);
    suche.Art0();
}
