// The lookups of the area building (crossings found by their number along
// the contour or by their rank within a row) and the check that the numbers
// follow their contours.

#include <cstdint>
#include <utility>
#include <vector>

#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

namespace {

bool GleicheKontur(const CHashElement& crossing, int contour) {
    return uint16_t(crossing.m_nKurve) == uint16_t(contour);
}

// The crossing of contour numbered number in row, with its rank.
CHashElement* KreuzungMitNummer(const CHashZeile& row, int contour, int number, int& rank) {
    int seen = 0;
    for (POSITION p = row.m_Elemente.GetHeadPosition(); p != nullptr;) {
        CHashElement* crossing = row.m_Elemente.GetNext(p);
        if (!GleicheKontur(*crossing, contour)) {
            continue;
        }
        ++seen;
        if (crossing->m_nWert == number) {
            rank = seen;
            return crossing;
        }
    }
    return nullptr;
}

// FindeKreuzung over rows addressed by index.
CHashElement* KreuzungNahe(const std::vector<CHashZeile*>& rows, int& rowIndex, int contour,
                           int number, int& rank) {
    for (int index = rowIndex - 1; index <= rowIndex + 1; ++index) {
        if (index < 0 || index >= int(rows.size())) {
            continue;
        }
        if (CHashElement* crossing =
                KreuzungMitNummer(*rows[size_t(index)], contour, number, rank)) {
            rowIndex = index;
            return crossing;
        }
    }
    return nullptr;
}

// A contour the follow checks: its curve, its crossing numbers and where
// they stand in the index.
struct KonturfolgeKontur {
    CCurveElement* m_pKurve = nullptr;
    int m_nErste = 0;
    int m_nZahl = 0;
    size_t m_nAnfang = 0;
};

// Where each crossing of the checked contours stands, by contour and number,
// filled in one pass over the rows: the follow looks up every number of
// every contour, and KreuzungNahe walks up to three whole rows for each. A
// lookup gives what KreuzungNahe gives as long as no number occurs twice
// within one contour and no two checked curves share a contour number; where
// either happens the index stays off and KreuzungNahe answers. Numbers
// traded by the follow are traded in the index as well.
class KonturfolgeIndex {
public:
    struct Ort {
        CHashElement* m_pKreuzung = nullptr;
        int m_nZeile = 0;
        int m_nRang = 0;
    };

    // rows: the list's rows by index, needed only while the index is off
    // (An) and filled by the caller then.
    KonturfolgeIndex(const CHashList& list, const std::vector<CHashZeile*>& rows,
                     const std::vector<KonturfolgeKontur>& contours)
        : m_Liste(list), m_Rows(rows), m_Contours(contours) {
        m_bAn = Fuelle();
    }

    // KreuzungNahe for the contour in slot.
    CHashElement* Finde(size_t slot, int& rowIndex, int number, int& rank) const {
        if (!m_bAn) {
            return KreuzungNahe(m_Rows, rowIndex, m_Contours[slot].m_pKurve->m_nNr, number, rank);
        }
        const Ort* ort = Platz(slot, number);
        if (ort == nullptr || ort->m_pKreuzung == nullptr || ort->m_nZeile < rowIndex - 1 ||
            ort->m_nZeile > rowIndex + 1) {
            return nullptr;
        }
        rowIndex = ort->m_nZeile;
        rank = ort->m_nRang;
        return ort->m_pKreuzung;
    }

    // After the numbers of the crossings at a and b were swapped.
    void Getauscht(size_t slot, const Ort& a, const Ort& b) {
        if (!m_bAn) {
            return;
        }
        if (Ort* at = Platz(slot, a.m_pKreuzung->m_nWert)) {
            *at = a;
        }
        if (Ort* at = Platz(slot, b.m_pKreuzung->m_nWert)) {
            *at = b;
        }
    }

    bool An() const { return m_bAn; }

    // The places of the contour in slot by number from its first on, as
    // Finde looks them up; nullptr when the index is off.
    const Ort* OrteVon(size_t slot) const {
        return m_bAn ? &m_Orte[m_Contours[slot].m_nAnfang] : nullptr;
    }

private:
    // Contour numbers beyond this leave the index off rather than make its
    // table of slots large.
    static constexpr int kMaxKonturNr = 4096;

    Ort* Platz(size_t slot, int number) const {
        const KonturfolgeKontur& contour = m_Contours[slot];
        const unsigned offset = unsigned(number - contour.m_nErste);
        return offset < unsigned(contour.m_nZahl) ? &m_Orte[contour.m_nAnfang + offset] : nullptr;
    }

    bool Fuelle() {
        // The slot of each contour number; -1 for contours not checked.
        std::vector<int> slotOf;
        size_t total = 0;
        for (size_t s = 0; s < m_Contours.size(); ++s) {
            const int nr = uint16_t(m_Contours[s].m_pKurve->m_nNr);
            if (nr > kMaxKonturNr) {
                return false;
            }
            if (size_t(nr) >= slotOf.size()) {
                slotOf.resize(size_t(nr) + 1, -1);
            }
            if (slotOf[size_t(nr)] >= 0) {
                return false;
            }
            slotOf[size_t(nr)] = int(s);
            total += size_t(m_Contours[s].m_nZahl);
        }
        m_Orte.assign(total, Ort{});
        // What the pass reads and counts per slot, side by side. The rank of
        // a crossing counts the crossings of its contour up to it in its
        // row: a count valid in the row it was made in.
        struct Stand {
            int erste;
            unsigned zahl;
            size_t anfang;
            int zeile;
            int gesehen;
        };
        std::vector<Stand> stand;
        stand.reserve(m_Contours.size());
        for (const KonturfolgeKontur& contour : m_Contours) {
            stand.push_back(Stand{contour.m_nErste, unsigned(contour.m_nZahl), contour.m_nAnfang,
                                  -1, 0});
        }
        int r = 0;
        for (POSITION pos = m_Liste.GetHeadPosition(); pos != nullptr; ++r) {
            const CHashZeile& row = *m_Liste.GetNext(pos);
            for (POSITION p = row.m_Elemente.GetHeadPosition(); p != nullptr;) {
                CHashElement* crossing = row.m_Elemente.GetNext(p);
                const size_t nr = uint16_t(crossing->m_nKurve);
                if (nr >= slotOf.size() || slotOf[nr] < 0) {
                    continue;
                }
                Stand& slot = stand[size_t(slotOf[nr])];
                if (slot.zeile != r) {
                    slot.zeile = r;
                    slot.gesehen = 0;
                }
                const int rank = ++slot.gesehen;
                // Platz, from the slot's copy.
                const unsigned offset = unsigned(crossing->m_nWert - slot.erste);
                if (offset < slot.zahl) {
                    Ort& at = m_Orte[slot.anfang + offset];
                    if (at.m_pKreuzung != nullptr) {
                        return false;
                    }
                    at = Ort{crossing, r, rank};
                }
            }
        }
        return true;
    }

    const CHashList& m_Liste;
    const std::vector<CHashZeile*>& m_Rows;
    const std::vector<KonturfolgeKontur>& m_Contours;
    mutable std::vector<Ort> m_Orte;
    bool m_bAn = false;
};

// One step along a contour from a crossing to the next: to a neighbouring row
// at the same rank, or along the same row to a neighbouring rank. A step
// whose rank and row changes have the same parity crossed the contour over.
bool FolgtKontur(int rankChange, int rowChange) {
    return (rankChange % 2 != 0) != (rowChange % 2 != 0);
}

// A crossing found in the follow, with where it was found.
using Gefunden = KonturfolgeIndex::Ort;

}  // namespace

CHashElement* COutlineParameter::NteKreuzung(const CHashZeile& row, int rank, int contour) {
    int seen = 0;
    for (POSITION pos = row.m_Elemente.GetHeadPosition(); pos != nullptr;) {
        CHashElement* crossing = row.m_Elemente.GetNext(pos);
        if (GleicheKontur(*crossing, contour) && ++seen == rank) {
            return crossing;
        }
    }
    return nullptr;
}

CHashElement* COutlineParameter::FindeKreuzung(const CHashList& rows, int& rowIndex, int contour,
                                               int number, int& rank) {
    int index = 0;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr && index <= rowIndex + 1; ++index) {
        const CHashZeile* row = rows.GetNext(pos);
        if (index < rowIndex - 1) {
            continue;
        }
        if (CHashElement* crossing = KreuzungMitNummer(*row, contour, number, rank)) {
            rowIndex = index;
            return crossing;
        }
    }
    return nullptr;
}

bool COutlineParameter::PruefeKonturfolge(CHashList& rows) {
    // The rows by index, made where the index is off or a repair looks at a
    // row.
    std::vector<CHashZeile*> byIndex;
    const auto zeilenNachIndex = [&rows, &byIndex]() -> const std::vector<CHashZeile*>& {
        if (byIndex.empty()) {
            byIndex.reserve(size_t(rows.GetCount()));
            for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
                byIndex.push_back(rows.GetNext(pos));
            }
        }
        return byIndex;
    };
    const auto fehler = [this](const CCurveElement& curve, const CHashElement* crossing) {
        SetFehlerKontur(curve.m_nNr);
        SetFehlerPunkt(crossing != nullptr ? curve.ImAufruferSinn(crossing->m_nSegment) : 0);
        SetFehler(-10);
        return false;
    };

    // The contours with crossings, in list order; nothing below changes
    // their rows or counts.
    std::vector<KonturfolgeKontur> contours;
    contours.reserve(size_t(m_Kurven.GetCount()));
    size_t anfang = 0;
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement& curve = *m_Kurven.GetNext(pos);
        const int count = KreuzungsZahlVon(curve);
        if (ErsteZeileVon(curve) < 0 || count <= 0) {
            continue;
        }
        contours.push_back(KonturfolgeKontur{&curve, curve.m_nFirstCrossing, count, anfang});
        anfang += size_t(count);
    }
    KonturfolgeIndex index(rows, byIndex, contours);
    if (!index.An()) {
        zeilenNachIndex();
    }

    for (size_t slot = 0; slot < contours.size(); ++slot) {
        CCurveElement& curve = *contours[slot].m_pKurve;
        const int firstRow = ErsteZeileVon(curve);
        const int contour = curve.m_nNr;
        const int firstNr = contours[slot].m_nErste;
        const int lastNr = firstNr + contours[slot].m_nZahl - 1;
        // Holes and islands run the other way round: their first crossing is
        // the first of its row, that of the other kinds the last.
        const bool gegenlaeufig = (curve.m_nKind & 1) != 0;

        Gefunden prev{nullptr, firstRow, 0};
        prev.m_pKreuzung = index.Finde(slot, prev.m_nZeile, firstNr, prev.m_nRang);
        if (prev.m_pKreuzung == nullptr) {
            return fehler(curve, nullptr);
        }
        Gefunden last{nullptr, firstRow, 0};
        last.m_pKreuzung = index.Finde(slot, last.m_nZeile, lastNr, last.m_nRang);
        if (last.m_pKreuzung != nullptr && (prev.m_nRang % 2 != 0) != gegenlaeufig) {
            // Numbered the other way round: the last crossing is the first.
            std::swap(prev.m_pKreuzung->m_nWert, last.m_pKreuzung->m_nWert);
            index.Getauscht(slot, prev, last);
            prev = last;
        }

        bool repaired = false;
        for (int k = firstNr + 1; k <= lastNr - 1;) {
            // The steps that follow, straight from the index in number order;
            // the first one that does not goes the general way below, which
            // looks it up again.
            if (const Gefunden* orte = index.OrteVon(slot)) {
                // The row and rank of the step's start in locals, the step
                // in a row or to a neighbouring one as one unsigned test.
                const Gefunden* next = orte + (k - firstNr);
                const Gefunden* const stop = orte + (lastNr - firstNr);
                const Gefunden* followed = nullptr;
                int prevRow = prev.m_nZeile;
                int prevRank = prev.m_nRang;
                for (; next < stop; ++next) {
                    const int rowChange = next->m_nZeile - prevRow;
                    if (next->m_pKreuzung == nullptr || unsigned(rowChange + 1) > 2U ||
                        !FolgtKontur(next->m_nRang - prevRank, rowChange)) {
                        break;
                    }
                    prevRow = next->m_nZeile;
                    prevRank = next->m_nRang;
                    followed = next;
                }
                if (followed != nullptr) {
                    prev = *followed;
                    repaired = false;
                }
                k = firstNr + int(next - orte);
                if (k > lastNr - 1) {
                    break;
                }
            }
            Gefunden next{nullptr, prev.m_nZeile, 0};
            next.m_pKreuzung = index.Finde(slot, next.m_nZeile, k, next.m_nRang);
            if (next.m_pKreuzung == nullptr) {
                return fehler(curve, nullptr);
            }
            if (FolgtKontur(next.m_nRang - prev.m_nRang, next.m_nZeile - prev.m_nZeile)) {
                prev = next;
                repaired = false;
                ++k;
                continue;
            }
            if (repaired) {
                return fehler(curve, next.m_pKreuzung);
            }
            // The repair candidates: the crossing one rank further in the
            // previous crossing's row, and the neighbours of the offending
            // one in its row; only one not yet followed, of the parity that
            // can stand at k, qualifies.
            const std::pair<int, int> kandidaten[] = {
                {prev.m_nZeile, prev.m_nRang + (gegenlaeufig ? 1 : -1)},
                {next.m_nZeile, next.m_nRang - 1},
                {next.m_nZeile, next.m_nRang + 1},
            };
            Gefunden best;
            for (const auto& [row, rank] : kandidaten) {
                CHashElement* c =
                    rank > 0 ? NteKreuzung(*zeilenNachIndex()[size_t(row)], rank, contour)
                             : nullptr;
                if (c == nullptr || c == next.m_pKreuzung || c == prev.m_pKreuzung ||
                    c->m_nWert <= k || (c->m_nWert + k) % 2 == 0) {
                    continue;
                }
                if (best.m_pKreuzung == nullptr || c->m_nWert < best.m_pKreuzung->m_nWert) {
                    best = Gefunden{c, row, rank};
                }
            }
            if (best.m_pKreuzung == nullptr) {
                return fehler(curve, next.m_pKreuzung);
            }
            std::swap(best.m_pKreuzung->m_nWert, next.m_pKreuzung->m_nWert);
            index.Getauscht(slot, best, next);
            repaired = true;
        }
    }
    return true;
}
