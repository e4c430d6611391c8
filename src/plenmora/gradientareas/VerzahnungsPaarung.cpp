// The pairing of the turns of two meshing areas, the overlap of a match, the
// grooves between neighbouring turns and the extension against a partner
// that is not simulated.

#include "plenmora/gradientareas/VerzahnungsPaarung.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "plenmora/scanrows/HashZeile.h"

namespace {

using Rec = CVerzahnungsZeile;

// The index of the value of places nearest to x, from cursor on: the cursor
// advances while the next place is strictly nearer.
size_t Vorruecken(const std::vector<double>& places, size_t cursor, double x) {
    // The cursor never goes back, so places and the successive x must both ascend. With places 0,
    // 2, 4 and x = 3.5 it moves from 0 over 2 to 4; with x = 1 the tie keeps it at 0.
    while (cursor + 1 < places.size() &&
           std::abs(places[cursor + 1] - x) < std::abs(places[cursor] - x)) {
        ++cursor;
    }
    return cursor;
}

// A full scan, independent of any cursor or order. Ties go to the lower index; the result for an
// empty list is 0, so the caller must rule that out before indexing.
size_t Naechster(const std::vector<double>& places, double x) {
    size_t best = 0;
    for (size_t i = 1; i < places.size(); ++i) {
        if (std::abs(places[i] - x) < std::abs(places[best] - x)) {
            best = i;
        }
    }
    return best;
}

// Multiplying by the direction makes depth grow into the zone for rows running either way: first
// crossing 20, end 14 and direction -1 give 6.
double Tiefe(const Rec& r) {
    return Rec::IstGesetzt(r.m_fEnde) ? (r.m_fEnde - r.m_fErste) * r.m_nRichtung : Rec::kUngesetzt;
}

// How deep the record may end: at its limit, else at its second crossing.
double MaxTiefe(const Rec& r) {
    const double bis = Rec::IstGesetzt(r.m_fGrenze) ? r.m_fGrenze : r.m_fZweite;
    return (bis - r.m_fErste) * r.m_nRichtung;
}

// Direction 0 is refused because it would turn each depth into 0 and let no end move.
bool Vollstaendig(const Rec* r) {
    return r != nullptr && Rec::IstGesetzt(r->m_fErste) && Rec::IstGesetzt(r->m_fZweite) &&
           r->m_nRichtung != 0;
}

// The row of turn t nearest in number to row number nr, with its record.
std::pair<const CHashZeile*, const CVerzahnungsZeile*> NaechsteZeile(const CVerzahnungsWende& t,
                                                                     double nr) {
    // On a tie the first row wins. The first row is also the fallback when it is null, so callers
    // must check the row they get.
    if (t.m_pZeile2 != nullptr && t.m_pRecord2 != nullptr && t.m_pZeile1 != nullptr &&
        std::abs(t.m_pZeile2->GetNummer() - nr) < std::abs(t.m_pZeile1->GetNummer() - nr)) {
        return {t.m_pZeile2, t.m_pRecord2};
    }
    return {t.m_pZeile1, t.m_pRecord1};
}

}  // namespace

std::vector<CWendenPaar> PaareStark(const std::vector<double>& fest,
                                    const std::vector<double>& spaeter) {
    std::vector<CWendenPaar> links;
    if (fest.empty()) {
        return links;
    }
    links.reserve(spaeter.size() + fest.size());
    std::vector<bool> verknuepft(fest.size(), false);
    size_t cursor = 0;
    for (size_t j = 0; j < spaeter.size(); ++j) {
        cursor = Vorruecken(fest, cursor, spaeter[j]);
        links.push_back(CWendenPaar{int(cursor), int(j), false});
        verknuepft[cursor] = true;
    }
    // Freezes the count, so that fixed turns left over are matched only against links of the first
    // pass and not against links added below.
    const size_t ersteRunde = links.size();
    for (size_t i = 0; i < fest.size(); ++i) {
        if (verknuepft[i]) {
            continue;
        }
        int best = -1;
        for (size_t k = 0; k < ersteRunde; ++k) {
            const int f = links[k].m_nFest;
            const int j = links[k].m_nSpaeter;
            // Only direct neighbours count. With fixed turns at 1, 3, 5 and later turns at 1, 5,
            // the turn at 3 has two candidates equally far away and keeps the first, at 1. A turn
            // whose neighbours both lack a link stays without one.
            if ((f == int(i) - 1 || f == int(i) + 1) &&
                (best < 0 || std::abs(spaeter[size_t(j)] - fest[i]) <
                                 std::abs(spaeter[size_t(best)] - fest[i]))) {
                best = j;
            }
        }
        if (best >= 0) {
            links.push_back(CWendenPaar{int(i), best, false});
        }
    }
    return links;
}

std::vector<CWendenPaar> PaareEinfach(const std::vector<double>& fest,
                                      const std::vector<double>& spaeter,
                                      const std::vector<bool>& gesetzt) {
    std::vector<CWendenPaar> links;
    // Both passes index the lists without a further check, so neither may be empty.
    if (fest.empty() || spaeter.empty()) {
        return links;
    }
    // The upper bound: two links for each fixed turn and one for each later turn.
    links.reserve(2 * fest.size() + spaeter.size());
    std::vector<bool> verknuepft(spaeter.size(), false);
    size_t cursor = 0;
    for (size_t i = 0; i < fest.size(); ++i) {
        cursor = Vorruecken(spaeter, cursor, fest[i]);
        links.push_back(CWendenPaar{int(i), int(cursor), false});
        verknuepft[cursor] = true;
        size_t across = cursor;
        // A fixed turn at 4 between later turns at 3 and 6 links to 3 as the nearest and to 6 as
        // the one across. A later turn at exactly the same place has no other side, so no second
        // link arises.
        if (spaeter[cursor] < fest[i] && cursor + 1 < spaeter.size() &&
            spaeter[cursor + 1] > fest[i]) {
            across = cursor + 1;
        } else if (spaeter[cursor] > fest[i] && cursor > 0 && spaeter[cursor - 1] < fest[i]) {
            across = cursor - 1;
        }
        if (across != cursor) {
            links.push_back(CWendenPaar{int(i), int(across), true});
            verknuepft[across] = true;
        }
    }
    for (size_t j = 0; j < spaeter.size(); ++j) {
        // A turn beyond the end of gesetzt counts as unset and can still get a link.
        const bool istGesetzt = j < gesetzt.size() && gesetzt[j];
        if (!verknuepft[j] && !istGesetzt) {
            links.push_back(CWendenPaar{int(Naechster(fest, spaeter[j])), int(j), false});
        }
    }
    return links;
}

double GegenueberLiegend(const CVerzahnungsZeile& fixed, const CHashZeile* fixedRow,
                         const CHashZeile* laterRow, const CFloatVect& direction) {
    // An unset end comes back as kUngesetzt, so callers test the end before they calculate with
    // the result.
    if (fixedRow == nullptr || laterRow == nullptr || fixedRow == laterRow ||
        !Rec::IstGesetzt(fixed.m_fEnde)) {
        return fixed.m_fEnde;
    }
    const CFloatVect p = fixedRow->GetPunktBeiAbstand(fixed.m_fEnde, direction);
    double along = 0.0;
    laterRow->Projiziere(p, direction, nullptr, &along, nullptr);
    return along;
}

void Ueberlappe(CVerzahnungsWende& later, const CVerzahnungsWende& fixed, double overlap,
                const CFloatVect& direction) {
    CHashZeile* rows[2] = {later.m_pZeile1, later.m_pZeile2};
    CVerzahnungsZeile* recs[2] = {later.m_pRecord1, later.m_pRecord2};
    for (int k = 0; k < 2; ++k) {
        CVerzahnungsZeile* r = recs[k];
        // Without a direction there is no deeper side to push towards.
        if (r == nullptr || r->m_nRichtung == 0) {
            continue;
        }
        // The fixed turn's row nearest to this one; by place in the turn
        // when rows are not known.
        bool zweite = k == 1 && fixed.m_pRecord2 != nullptr;
        // Row numbers decide over the place in the turn: for a later row 6 against fixed rows 4
        // and 5, the second is nearer. Both later ends may therefore measure from the same fixed
        // row.
        if (rows[k] != nullptr && fixed.m_pZeile1 != nullptr && fixed.m_pZeile2 != nullptr &&
            fixed.m_pRecord2 != nullptr) {
            const int nr = rows[k]->GetNummer();
            zweite = std::abs(fixed.m_pZeile2->GetNummer() - nr) <
                     std::abs(fixed.m_pZeile1->GetNummer() - nr);
        }
        const CVerzahnungsZeile* f = zweite ? fixed.m_pRecord2 : fixed.m_pRecord1;
        const CHashZeile* fRow = zweite ? fixed.m_pZeile2 : fixed.m_pZeile1;
        if (f == nullptr || !Rec::IstGesetzt(f->m_fEnde)) {
            continue;
        }
        const double ziel = GegenueberLiegend(*f, fRow, rows[k], direction);
        // The direction gives the overlap its sign: 14 with direction -1 and overlap 2 becomes 12,
        // and an end already at 11 stays. When several links reach one turn, the deepest target
        // wins, whatever their order.
        r->SchiebeTiefer(ziel + r->m_nRichtung * overlap);
    }
}

double WendenTiefe(const CVerzahnungsWende& turn, bool beideEnden) {
    if (turn.m_pRecord1 == nullptr) {
        return Rec::kUngesetzt;
    }
    const double a = Tiefe(*turn.m_pRecord1);
    if (!Rec::IstGesetzt(a) || !beideEnden || turn.m_pRecord2 == nullptr) {
        return a;
    }
    const double b = Tiefe(*turn.m_pRecord2);
    // An unset second end falls back to the first depth, so that kUngesetzt never enters the mean.
    return Rec::IstGesetzt(b) ? (a + b) / 2.0 : a;
}

void EntferneGraeben(std::vector<CVerzahnungsWende>& turns, double minDiff, bool beideEnden) {
    if (!(minDiff > 0.0)) {
        return;
    }
    // The first and last turns are never moved. Each step compares with a predecessor that may
    // just have been moved, so the order from front to back matters.
    for (size_t i = 1; i + 1 < turns.size(); ++i) {
        CVerzahnungsWende& mid = turns[i];
        const double vorher = WendenTiefe(turns[i - 1], beideEnden);
        const double tiefe = WendenTiefe(mid, beideEnden);
        if (!Rec::IstGesetzt(vorher) || !Rec::IstGesetzt(tiefe) ||
            std::abs(tiefe - vorher) >= minDiff) {
            continue;
        }
        double maxTiefe = HUGE_VAL;
        // The tighter of both records bounds the turn; without a complete record there is no upper
        // bound.
        for (const CVerzahnungsZeile* r : {mid.m_pRecord1, mid.m_pRecord2}) {
            if (Vollstaendig(r)) {
                maxTiefe = std::min(maxTiefe, MaxTiefe(*r));
            }
        }
        // Equal depths count as deeper. With 3 before, 3.5 here and minDiff 2, the target is 5; if
        // the zone allows only 4, it becomes 1.
        const double weg = tiefe >= vorher ? 1.0 : -1.0;
        double ziel = vorher + weg * minDiff;
        if (ziel < 0.0 || ziel > maxTiefe) {
            ziel = vorher - weg * minDiff;
            if (ziel < 0.0 || ziel > maxTiefe) {
                continue;
            }
        }
        const double delta = ziel - tiefe;
        for (CVerzahnungsZeile* r : {mid.m_pRecord1, mid.m_pRecord2}) {
            // Both ends take the same shift, which keeps the difference between them. The limit
            // was tested on the turn's depth, not on each end; SetzeZeilenEnden clamps each one
            // afterwards.
            if (Vollstaendig(r) && Rec::IstGesetzt(r->m_fEnde)) {
                r->m_fEnde += r->m_nRichtung * delta;
            }
        }
    }
}

void VerlaengereGegenPartner(std::vector<CVerzahnungsWende>& turns, double overlap,
                             const CFloatVect& direction) {
    for (CVerzahnungsWende& turn : turns) {
        // This has to come before the comparison below, which works on the extended and clamped
        // ends.
        for (CVerzahnungsZeile* r : {turn.m_pRecord1, turn.m_pRecord2}) {
            if (r != nullptr && Rec::IstGesetzt(r->m_fEnde)) {
                r->SetVerzahnungsEnde(r->m_fEnde + r->m_nRichtung * overlap);
            }
        }
        CVerzahnungsZeile* a = turn.m_pRecord1;
        CVerzahnungsZeile* b = turn.m_pRecord2;
        if (a == nullptr || b == nullptr || !Rec::IstGesetzt(a->m_fEnde) ||
            !Rec::IstGesetzt(b->m_fEnde)) {
            continue;
        }
        // Both projections are taken before either end moves, so each compares with the state
        // after the extension.
        const double bAufA = GegenueberLiegend(*b, turn.m_pZeile2, turn.m_pZeile1, direction);
        const double aAufB = GegenueberLiegend(*a, turn.m_pZeile1, turn.m_pZeile2, direction);
        // At most one end moves per turn. With direction 1, ends at 10 and 13 on matching rows
        // bring the first to 13, or only to 12 if that is its limit.
        if ((bAufA - a->m_fEnde) * a->m_nRichtung > 0.0) {
            a->SetVerzahnungsEnde(bAufA);
        } else if ((aAufB - b->m_fEnde) * b->m_nRichtung > 0.0) {
            b->SetVerzahnungsEnde(aAufB);
        }
    }
}

double WendenOrt(const CVerzahnungsWende& t) {
    // Rows 4 and 5 give 4.5, a single row gives its own number, and a turn without rows gives 0.
    const double a = t.m_pZeile1 != nullptr ? t.m_pZeile1->GetNummer() : 0.0;
    return t.m_pZeile2 != nullptr ? (a + t.m_pZeile2->GetNummer()) / 2.0 : a;
}

bool WeitAuseinander(const CVerzahnungsWende& later, const CVerzahnungsWende& fixed,
                     const CFloatVect& direction, double grenze) {
    // Each side is picked by the other's mean: later rows 6 and 7 against fixed rows 3 and 4
    // compare row 6 with row 4.
    const CHashZeile* lRow = NaechsteZeile(later, WendenOrt(fixed)).first;
    const CHashZeile* fRow = NaechsteZeile(fixed, WendenOrt(later)).first;
    if (lRow == nullptr || fRow == nullptr || lRow == fRow) {
        return false;
    }
    return lRow->Projiziere(fRow->GetZeilenpunkt(), direction, nullptr, nullptr, nullptr) > grenze;
}
