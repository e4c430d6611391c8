// The fill areas cut from the scan rows: row by row, the counted crossings
// pair up into area pieces, and rows whose pieces follow the previous row's
// along the contours extend the same areas.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "plenmora/curves/CurveList.h"
#include "plenmora/outline/CrossingCounter.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

namespace {

// Corner c of area sits on crossing.
void SetzeEcke(CAreaElement& area, int corner, CHashElement* crossing) {
    area.m_fPosition[corner] = crossing->m_fAbstand;
    area.m_nOrdinal[corner] = crossing->m_nWert;
    area.m_nContour[corner] = uint16_t(crossing->m_nKurve);
    area.m_nSegment[corner] = crossing->m_nSegment;
    area.m_fT[corner] = crossing->m_fT;
    area.m_pCrossing[corner] = crossing;
}

// Corner c of area takes the crossing of corner from of other.
void KopiereEcke(CAreaElement& area, int corner, const CAreaElement& other, int from) {
    area.m_fPosition[corner] = other.m_fPosition[from];
    area.m_nOrdinal[corner] = other.m_nOrdinal[from];
    area.m_nContour[corner] = other.m_nContour[from];
    area.m_nSegment[corner] = other.m_nSegment[from];
    area.m_fT[corner] = other.m_fT[from];
    area.m_pCrossing[corner] = other.m_pCrossing[from];
}

bool IstMarkiert(const CHashElement& crossing) {
    return crossing.m_nMarke != 0;
}

// The bodies of SammleGezaehlteKreuzungen and ZeilenPassen, here so that
// the row loop of BildeAbschnitte takes them in rather than calling two
// functions per row.
[[gnu::always_inline]] inline void AbschnittSammeln(const CHashZeile& row, CKreuzungsZaehler& counter,
                      std::vector<CHashElement*>& out) {
    out.clear();
    // Most rows cross one contour just twice.
    if (row.m_Elemente.GetCount() == 2) {
        CHashElement* a = row.m_Elemente.GetHead();
        CHashElement* b = row.m_Elemente.GetTail();
        if (counter.ZaehltPaar(*a, *b)) {
            out.push_back(a);
            out.push_back(b);
            return;
        }
    }
    for (POSITION p = row.m_Elemente.GetHeadPosition(); p != nullptr;) {
        CHashElement* crossing = row.m_Elemente.GetNext(p);
        if (counter.Zaehlt(*crossing)) {
            out.push_back(crossing);
        }
    }
    counter.ZeileBeendet();
}

// ZeilenPassen over the first n crossings of both rows.
int AbschnittZeilenPassen(CHashElement* const* jetzt, const CHashElement* const* vorher, size_t n) {
    for (size_t i = 0; i + 1 < n; i += 2) {
        CHashElement* p = jetzt[i];
        const CHashElement* q = vorher[i];
        CHashElement* r = jetzt[i + 1];
        const CHashElement* s = vorher[i + 1];
        if (p->IsVerknuepft() || q->IsVerknuepft() || r->IsVerknuepft() || s->IsVerknuepft()) {
            return 1;
        }
        // Asked once per pair; again only after a trade changed the numbers.
        // Most pairs continue: they need neither the trade nor the marks.
        if (COutlineParameter::IstFortsetzung(p->m_nWert, q->m_nWert, r->m_nWert, s->m_nWert)) {
            continue;
        }
        // Two crossings of one contour met in the wrong order along the row
        // (nearly equal distances): the numbers continue crosswise. Only
        // crossings of one contour trade places, since a crossing keeps its
        // contour.
        const bool eineKontur =
            p->m_nKurve == q->m_nKurve && p->m_nKurve == r->m_nKurve && p->m_nKurve == s->m_nKurve;
        if (eineKontur &&
            COutlineParameter::IstFortsetzung(r->m_nWert, q->m_nWert, p->m_nWert, s->m_nWert)) {
            p->Tausche(*r);
            if (COutlineParameter::IstFortsetzung(p->m_nWert, q->m_nWert, r->m_nWert,
                                                  s->m_nWert)) {
                continue;
            }
        }
        if (!IstMarkiert(*p) && !IstMarkiert(*q) && !IstMarkiert(*r) && !IstMarkiert(*s)) {
            return 1;
        }
    }
    return 0;
}

// The rows of a list by number, for many look-ups while the list stays as it
// is: each number finds the row CHashList::FindZeile finds, the first of that
// number in list order, without walking the list each time. Rows numbered by
// their positions, as most lists are, are found through the area list's own
// row index (CAreaList::IndexedRow), which the corners' row crossings need
// anyway; others through an index by number made here.
class AbschnittEckenZeilen {
public:
    explicit AbschnittEckenZeilen(const CAreaList& areas) : m_Areas(areas) {
        const CHashList* rows = areas.m_pRows;
        if (rows == nullptr) {
            return;
        }
        int position = 0;
        for (POSITION pos = rows->GetHeadPosition(); pos != nullptr; ++position) {
            if (rows->GetNext(pos)->GetNummer() != position) {
                m_bNachPosition = false;
                break;
            }
        }
        if (m_bNachPosition) {
            return;
        }
        m_Rows.reserve(size_t(rows->GetCount()));
        for (POSITION pos = rows->GetHeadPosition(); pos != nullptr;) {
            const CHashZeile* row = rows->GetNext(pos);
            m_Rows.push_back(Entry{row->GetNummer(), row});
        }
        // Stable: among rows of one number the first in the list stays first.
        // The rows mostly come in their order already.
        const auto byNumber = [](const Entry& a, const Entry& b) { return a.number < b.number; };
        if (!std::is_sorted(m_Rows.begin(), m_Rows.end(), byNumber)) {
            std::stable_sort(m_Rows.begin(), m_Rows.end(), byNumber);
        }
    }

    const CHashZeile* Find(int number) const {
        if (m_bNachPosition) {
            return m_Areas.IndexedRow(number);
        }
        const auto it =
            std::lower_bound(m_Rows.begin(), m_Rows.end(), number,
                             [](const Entry& entry, int wanted) { return entry.number < wanted; });
        return it != m_Rows.end() && it->number == number ? it->row : nullptr;
    }

private:
    struct Entry {
        int32_t number;
        const CHashZeile* row;
    };
    const CAreaList& m_Areas;
    // Every row's number is its position in the list (each number once).
    bool m_bNachPosition = true;
    std::vector<Entry> m_Rows;
};

// The straight-row search of a corner's travel position, made when the
// position is first read (CAreaElement::GetCornerRailPos).
bool AbschnittEckeSuchen(const CCornerRailQuery& query, CSplinePos& out) {
    // Of a straight row the search reads only that it has no curve.
    static const CHashZeile gerade;
    CHashElement crossing;
    crossing.m_Punkt = query.m_Punkt[0];
    crossing.m_fT = query.m_fT;
    crossing.m_nSegment = query.m_nSegment;
    CHashElement other;
    other.m_Punkt = query.m_Punkt[1];
    return COutlineParameter::SucheReiseKonturPosZwischen(*query.m_pCurve, gerade, crossing, other,
                                                          query.m_fRunDistance, out);
}

// SucheReiseKonturPosInZeile for corner c on row, its answer written into
// the corner's travel position when it finds one. The search along a
// straight row is only noted in the corner's query, with copies of what it
// reads of the crossings; the others are made at once: without a run
// distance there is nothing to cut, and a curved row's curve is not copied.
void AbschnittEckeVormerken(CAreaElement& area, int c, int row, const CHashZeile* hashRow,
                            const CCurveList& curves, const CAreaList& areas, double runDistance) {
    const bool lowSide = IsLowSideCorner(c);
    const CCurveElement* curve = curves.FindByNr(int(area.m_nContour[lowSide ? 0 : 1]), false);
    CHashElement* left = nullptr;
    CHashElement* right = nullptr;
    if (curve == nullptr || hashRow == nullptr || !areas.GetRowCrossings(area, row, left, right)) {
        return;
    }
    const CHashElement& crossing = lowSide ? *left : *right;
    const CHashElement& other = lowSide ? *right : *left;
    if (runDistance == 0.0 || hashRow->GetKurve() != nullptr) {
        CSplinePos out;
        if (COutlineParameter::SucheReiseKonturPosZwischen(*curve, *hashRow, crossing, other,
                                                           runDistance, out)) {
            out.tag = area.m_CurvePos[c].tag;
            area.m_CurvePos[c] = out;
        }
        return;
    }
    CCornerRailQuery& query = area.m_RailQuery[c];
    query.m_pSearch = AbschnittEckeSuchen;
    query.m_pCurve = curve;
    query.m_fRunDistance = runDistance;
    query.m_Punkt[0] = crossing.m_Punkt;
    query.m_Punkt[1] = other.m_Punkt;
    query.m_fT = crossing.m_fT;
    query.m_nSegment = crossing.m_nSegment;
}

}  // namespace

// The working state of BildeAbschnitte while it walks the rows.
struct COutlineParameter::AbschnittBau {
    AbschnittBau(COutlineParameter& parameter, CAreaList& areas)
        : m_Parameter(parameter), m_Areas(areas), m_Zaehler(parameter.m_AbschnittRecord != 0) {}

    // One row: an odd count stops with -1, a restart makes new areas, else
    // the open areas take the row as their last.
    bool Zeile(const CHashZeile& row) {
        if (m_Offen.size() == 1 && m_Vorher.size() == 2 && row.m_Elemente.GetCount() == 2) {
            CHashElement* a = row.m_Elemente.GetHead();
            CHashElement* b = row.m_Elemente.GetTail();
            if (m_Zaehler.ZaehltPaar(*a, *b)) {
                return Paar(a, b, row.GetNummer());
            }
        }
        AbschnittSammeln(row, m_Zaehler, m_Jetzt);
        const size_t count = m_Jetzt.size();
        if (count % 2 != 0) {
            m_Parameter.SetFehler(-1);
            return false;
        }
        if (count == 0) {
            // A row without crossings separates what lies below and above it.
            SchliesseOffene();
            m_Vorher.clear();
            return true;
        }
        const int number = row.GetNummer();
        const int reference = m_Parameter.m_ReferenzZeile;
        const bool restart = m_Offen.empty() || count != m_Vorher.size() ||
                             AbschnittZeilenPassen(m_Jetzt.data(), m_Vorher.data(), count) != 0 ||
                             number == reference || number == reference + 1;
        if (restart && !NeueAbschnitte(number)) {
            return false;
        }
        if (!restart) {
            Verlaengere(number);
        }
        m_Vorher.swap(m_Jetzt);
        return true;
    }

    // Zeile for a row of just the two counted crossings a and b after a row
    // of two that one area is open on: most rows of a plain fill. The same
    // steps, the pair kept in place of the lists.
    bool Paar(CHashElement* a, CHashElement* b, int number) {
        const int reference = m_Parameter.m_ReferenzZeile;
        CHashElement* const paar[2] = {a, b};
        if (AbschnittZeilenPassen(paar, m_Vorher.data(), 2) != 0 || number == reference ||
            number == reference + 1) {
            m_Jetzt.assign(paar, paar + 2);
            if (!NeueAbschnitte(number)) {
                return false;
            }
            m_Vorher.swap(m_Jetzt);
            return true;
        }
        CAreaElement& area = *m_Offen.front();
        area.m_pCrossing[3] = a;
        area.m_pCrossing[2] = b;
        area.m_nLastRow = area.m_nInitialLastRow = number;
        m_Vorher[0] = a;
        m_Vorher[1] = b;
        return true;
    }

    // An area per pair of counted crossings; -12 for an unnumbered crossing.
    bool NeueAbschnitte(int number) {
        SchliesseOffene();
        for (size_t i = 0; i + 1 < m_Jetzt.size(); i += 2) {
            CHashElement* left = m_Jetzt[i];
            CHashElement* right = m_Jetzt[i + 1];
            if (left->m_nWert <= 0 || right->m_nWert <= 0) {
                m_Parameter.SetFehler(-12);
                return false;
            }
            auto area = new CAreaElement;
            SetzeEcke(*area, 0, left);
            SetzeEcke(*area, 1, right);
            SetzeEcke(*area, 3, left);
            SetzeEcke(*area, 2, right);
            area->m_nFirstRow = area->m_nLastRow = number;
            area->m_nInitialFirstRow = area->m_nInitialLastRow = number;
            const CCurveElement* curve =
                m_Parameter.m_Kurven.FindByNr(uint16_t(left->m_nKurve), false);
            area->m_nGroup = curve != nullptr ? curve->GetFuellKurveNr() : -1;
            for (const CHashElement* c : {left, right}) {
                if (c->m_nMarke == kMarkeEintritt) {
                    area->m_nFlags |= CAreaElement::StartMarked;
                }
                if (c->m_nMarke == kMarkeStart || c->IsVerknuepft()) {
                    area->m_nFlags |= CAreaElement::Excluded;
                }
            }
            m_Areas.AddTail(area);
            m_Offen.push_back(area);
        }
        return true;
    }

    // The open areas' last-row corners are only noted here, row by row, and
    // taken from their crossings once the areas close: the crossings of a
    // row no longer change once the next row is matched against them.
    void Verlaengere(int number) {
        for (size_t j = 0; j < m_Offen.size(); ++j) {
            CAreaElement& area = *m_Offen[j];
            area.m_pCrossing[3] = m_Jetzt[2 * j];
            area.m_pCrossing[2] = m_Jetzt[2 * j + 1];
            area.m_nLastRow = area.m_nInitialLastRow = number;
        }
    }

    // The open areas get their last-row corners in full and are closed.
    void SchliesseOffene() {
        for (CAreaElement* area : m_Offen) {
            SetzeEcke(*area, 3, area->m_pCrossing[3]);
            SetzeEcke(*area, 2, area->m_pCrossing[2]);
        }
        m_Offen.clear();
    }

    COutlineParameter& m_Parameter;
    CAreaList& m_Areas;
    CKreuzungsZaehler m_Zaehler;
    std::vector<CHashElement*> m_Vorher;
    std::vector<CHashElement*> m_Jetzt;
    // The areas the previous row extended or started, in row order.
    std::vector<CAreaElement*> m_Offen;
};

void COutlineParameter::SammleGezaehlteKreuzungen(const CHashZeile& row, CKreuzungsZaehler& counter,
                                                  std::vector<CHashElement*>& out) {
    AbschnittSammeln(row, counter, out);
}

int COutlineParameter::ZeilenPassen(std::vector<CHashElement*>& current,
                                    const std::vector<CHashElement*>& previous) {
    // Trades change the crossings, never the lists.
    return AbschnittZeilenPassen(current.data(), previous.data(),
                                 std::min(current.size(), previous.size()));
}

int COutlineParameter::BildeAbschnitte(CHashList& rows, CAreaList& areas) {
    areas.m_pRows = &rows;
    areas.m_pCurves = &m_Kurven;
    AbschnittBau bau(*this, areas);
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        if (!bau.Zeile(*rows.GetNext(pos))) {
            bau.SchliesseOffene();
            return 0;
        }
    }
    bau.SchliesseOffene();
    VerschmelzeAbschnitte(areas);

    // Ids are list positions; the area of the entry crossing is the start.
    int id = 0;
    areas.m_pStartArea = nullptr;
    for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
        CAreaElement& area = *areas.GetNext(pos);
        area.m_nId = id++;
        if ((area.m_nFlags & CAreaElement::StartMarked) != 0 && areas.m_pStartArea == nullptr) {
            areas.m_pStartArea = &area;
            const bool linksEintritt = area.m_pCrossing[0]->m_nMarke == kMarkeEintritt;
            const bool rechtsEintritt = area.m_pCrossing[1]->m_nMarke == kMarkeEintritt;
            areas.m_nStartSide = !linksEintritt && rechtsEintritt ? 1 : 0;
            area.m_nRowCount = 1;
        } else {
            area.m_nRowCount = area.m_nLastRow - area.m_nFirstRow + 1;
        }
        for (int c = 0; c < 4; ++c) {
            area.m_nOrdinalCopy[c] = area.m_nOrdinal[c];
        }
    }
    BerechneAbschnittEcken(areas);
    return areas.m_pStartArea != nullptr ? 1 : 0;
}

void COutlineParameter::VerschmelzeAbschnitte(CAreaList& areas) {
    constexpr uint32_t kFest = CAreaElement::StartMarked | CAreaElement::Excluded;
    // Ordinals step round a contour: before the first comes the last.
    const auto grenzen = [this](uint32_t contour, int& first, int& last) {
        CCurveElement* curve = m_Kurven.FindByNr(int(contour), false);
        if (curve == nullptr) {
            return false;
        }
        first = curve->m_nFirstCrossing;
        last = first + KreuzungsZahlVon(*curve) - 1;
        return true;
    };
    for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
        CAreaElement& a = *areas.GetNext(pos);
        if ((a.m_nFlags & kFest) != 0) {
            continue;
        }
        int firstLeft = 0;
        int lastLeft = 0;
        int firstRight = 0;
        int lastRight = 0;
        if (!grenzen(a.m_nContour[0], firstLeft, lastLeft) ||
            !grenzen(a.m_nContour[1], firstRight, lastRight)) {
            continue;
        }
        for (POSITION later = pos; later != nullptr;) {
            const POSITION here = later;
            CAreaElement& b = *areas.GetNext(later);
            if ((b.m_nFlags & kFest) != 0 || b.m_nContour[0] != a.m_nContour[0] ||
                b.m_nContour[1] != a.m_nContour[1] || b.m_nFirstRow != a.m_nLastRow + 1) {
                continue;
            }
            // Going up, the corner-0 ordinals fall and the corner-1 ordinals rise.
            const int left = a.m_nOrdinal[3] == firstLeft ? lastLeft : a.m_nOrdinal[3] - 1;
            const int right = a.m_nOrdinal[2] == lastRight ? firstRight : a.m_nOrdinal[2] + 1;
            if (b.m_nOrdinal[0] != left || b.m_nOrdinal[1] != right) {
                continue;
            }
            KopiereEcke(a, 3, b, 3);
            KopiereEcke(a, 2, b, 2);
            a.m_nLastRow = a.m_nInitialLastRow = b.m_nLastRow;
            if (pos == here) {
                pos = later;
            }
            areas.RemoveAndDelete(here);
        }
    }
}

void COutlineParameter::BerechneAbschnittEcken(CAreaList& areas) const {
    // Only the corners change below, so the rows keep their numbers.
    const AbschnittEckenZeilen rows(areas);
    for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
        CAreaElement& area = *areas.GetNext(pos);
        const bool oneRow = area.m_nFirstRow == area.m_nLastRow;
        for (int c = 0; c < 4; ++c) {
            if (oneRow && c >= 2) {
                area.m_CurvePos[c] = area.m_CurvePos[c ^ 3];
                area.m_RailQuery[c] = area.m_RailQuery[c ^ 3];
                continue;
            }
            // The corner's own crossing position until the search finds
            // better.
            CSplinePos fallback = area.GetCornerCurvePos(c);
            fallback.tag = int16_t(area.m_nContour[c]);
            area.m_CurvePos[c] = fallback;
            area.m_RailQuery[c] = CCornerRailQuery{};
            const int row = c < 2 ? area.m_nFirstRow : area.m_nLastRow;
            AbschnittEckeVormerken(area, c, row, rows.Find(row), m_Kurven, areas, m_RunAbst);
        }
    }
}
