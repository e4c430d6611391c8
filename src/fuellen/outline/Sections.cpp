// The lookups of the area building (crossings found by their number along
// the contour or by their rank within a row) and the check that the numbers
// follow their contours.

#include <cstdint>
#include <utility>
#include <vector>

#include "fuellen/curves/CurveList.h"
#include "fuellen/parameters/OutlineParameter.h"
#include "fuellen/scanrows/HashList.h"
#include "fuellen/scanrows/HashZeile.h"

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

// One step along a contour from a crossing to the next: to a neighbouring row
// at the same rank, or along the same row to a neighbouring rank. A step
// whose rank and row changes have the same parity crossed the contour over.
bool FolgtKontur(int rankChange, int rowChange) {
    return (rankChange % 2 != 0) != (rowChange % 2 != 0);
}

// A crossing found in the follow, with where it was found.
struct Gefunden {
    CHashElement* m_pKreuzung = nullptr;
    int m_nZeile = 0;
    int m_nRang = 0;
};

}  // namespace

bool COutlineParameter::IstFortsetzung(int32_t a, int32_t b, int32_t c, int32_t d) {
    const auto w = [](int32_t v) { return uint16_t(v); };
    return (w(b) == uint16_t(w(a) + 1) && w(c) == uint16_t(w(d) + 1)) ||
           (w(a) == w(b) && w(c) == w(d));
}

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
    std::vector<CHashZeile*> byIndex;
    byIndex.reserve(size_t(rows.GetCount()));
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        byIndex.push_back(rows.GetNext(pos));
    }
    const auto fehler = [this](const CCurveElement& curve, const CHashElement* crossing) {
        SetFehlerKontur(curve.m_nNr);
        SetFehlerPunkt(crossing != nullptr ? curve.ImAufruferSinn(crossing->m_nSegment) : 0);
        SetFehler(-10);
        return false;
    };

    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement& curve = *m_Kurven.GetNext(pos);
        const int firstRow = ErsteZeileVon(curve);
        const int count = KreuzungsZahlVon(curve);
        if (firstRow < 0 || count <= 0) {
            continue;
        }
        const int contour = curve.m_nNr;
        const int firstNr = curve.m_nFirstCrossing;
        const int lastNr = firstNr + count - 1;
        // Holes and islands run the other way round: their first crossing is
        // the first of its row, that of the other kinds the last.
        const bool gegenlaeufig = (curve.m_nKind & 1) != 0;

        Gefunden prev{nullptr, firstRow, 0};
        prev.m_pKreuzung = KreuzungNahe(byIndex, prev.m_nZeile, contour, firstNr, prev.m_nRang);
        if (prev.m_pKreuzung == nullptr) {
            return fehler(curve, nullptr);
        }
        Gefunden last{nullptr, firstRow, 0};
        last.m_pKreuzung = KreuzungNahe(byIndex, last.m_nZeile, contour, lastNr, last.m_nRang);
        if (last.m_pKreuzung != nullptr && (prev.m_nRang % 2 != 0) != gegenlaeufig) {
            // Numbered the other way round: the last crossing is the first.
            std::swap(prev.m_pKreuzung->m_nWert, last.m_pKreuzung->m_nWert);
            prev = last;
        }

        bool repaired = false;
        for (int k = firstNr + 1; k <= lastNr - 1;) {
            Gefunden next{nullptr, prev.m_nZeile, 0};
            next.m_pKreuzung = KreuzungNahe(byIndex, next.m_nZeile, contour, k, next.m_nRang);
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
            CHashElement* best = nullptr;
            for (const auto& [row, rank] : kandidaten) {
                CHashElement* c =
                    rank > 0 ? NteKreuzung(*byIndex[size_t(row)], rank, contour) : nullptr;
                if (c == nullptr || c == next.m_pKreuzung || c == prev.m_pKreuzung ||
                    c->m_nWert <= k || (c->m_nWert + k) % 2 == 0) {
                    continue;
                }
                if (best == nullptr || c->m_nWert < best->m_nWert) {
                    best = c;
                }
            }
            if (best == nullptr) {
                return fehler(curve, next.m_pKreuzung);
            }
            std::swap(best->m_nWert, next.m_pKreuzung->m_nWert);
            repaired = true;
        }
    }
    return true;
}
