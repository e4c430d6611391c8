// The fill areas tied to the links between fill curves and to the blocks of
// the block loop, and the whole preparation of the areas.
//
// The links between fill curves form a tree rooted at the fill curve of the
// entry crossing (VerbindeFuellKurven): each other fill curve is reached by
// one link, from a crossing O on a curve already reached to a crossing N on
// it. The block loop fills the tree depth first: from the start it follows
// links outwards while they lead on, fills the block it arrives in, ending at
// N, and goes back to O, whose link is then used up. So a block reached
// through a link ends at N and continues at O; the entry crossing's block is
// filled last and ends at the entry crossing, near the end point.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

namespace {

// Where a block's stitching ends and where the block loop goes on.
struct BlockDaten {
    int32_t m_nGruppe = -1;  // the fill-curve number of the block's curves
    const CAreaElement* m_pEnde = nullptr;
    int m_nEndEcke = -1;
    int m_nEndZeile = -1;
    const CAreaElement* m_pWeiter = nullptr;
    int m_nWeiterEcke = -1;
    CSplinePos m_WeiterPos{0.0, -1, 0};
    bool m_bEintritt = false;
};

void DeleteAreas(CAreaList& areas) {
    while (!areas.IsEmpty()) {
        areas.RemoveAndDelete(areas.GetTailPosition());
    }
    areas.m_pStartArea = nullptr;
    areas.m_nStartSide = -1;
}

// The row number of the row holding crossing; -1 when none does.
int ZeileVon(const CHashList& rows, const CHashElement* crossing) {
    const CHashZeile* row = rows.FindZeileMitElement(crossing);
    return row != nullptr ? row->GetNummer() : -1;
}

// A row number not yet known: ZeileVon finds it where it is needed.
constexpr int kZeileUnbekannt = INT_MIN;

// FindeBereichMitKreuzung with crossing's row number, when known, in row.
CAreaElement* BereichMitKreuzungInZeile(const CAreaList& areas, const CHashList& rows,
                                        const CHashElement* crossing, int row, int& corner) {
    corner = -1;
    if (crossing == nullptr) {
        return nullptr;
    }
    int16_t atCorner = -1;
    if (CAreaElement* area = areas.FindByCornerElement(crossing, atCorner)) {
        corner = atCorner;
        return area;
    }
    if (row == kZeileUnbekannt) {
        row = ZeileVon(rows, crossing);
    }
    for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
        CAreaElement* area = areas.GetNext(pos);
        if (row < area->m_nFirstRow || row > area->m_nLastRow) {
            continue;
        }
        CHashElement* left = nullptr;
        CHashElement* right = nullptr;
        if (areas.GetRowCrossings(*area, row, left, right) &&
            (left == crossing || right == crossing)) {
            corner = left == crossing ? 0 : 1;
            return area;
        }
    }
    return nullptr;
}

void LoescheBlockDaten(CCurveElement& curve) {
    curve.m_nSectionStartArea = -1;
    curve.m_nSectionStartCorner = -1;
    curve.m_nReferenceRow = -1;
    curve.m_nNextInSection = -1;
    curve.m_nResetCorner = -1;
    curve.m_SectionStart = CSplinePos(0.0, -1, 0);
    curve.m_SecondPos = CSplinePos(0.0, -1, -1);
}

}  // namespace

// The crossings the links between the fill curves leave from (first link
// set: O) and come back through (second link set: N), in row order with
// their row numbers, and the rows of the entry and start crossings: all
// found in one walk over the rows. A crossing's row is the first in list
// order that holds it, as ZeileVon finds it.
struct COutlineParameter::AbschnittVerweise {
    struct Kreuzung {
        const CHashElement* m_pKreuzung;
        int m_nZeile;
    };
    std::vector<Kreuzung> m_Hin;
    std::vector<Kreuzung> m_Zurueck;
    int m_nEintrittsZeile = -1;
    int m_nStartZeile = -1;

    explicit AbschnittVerweise(const CHashList& rows) {
        // Found ones are no longer looked for: their rows are the first.
        const CHashElement* eintritt = rows.m_pEintrittsElement;
        const CHashElement* start = rows.m_pStartElement;
        for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
            const CHashZeile* row = rows.GetNext(pos);
            const int number = row->GetNummer();
            for (POSITION p = row->m_Elemente.GetHeadPosition(); p != nullptr;) {
                const CHashElement* crossing = row->m_Elemente.GetNext(p);
                // Few crossings have links or are the entry or the start:
                // one test passes by the others.
                if (crossing->IsVerknuepft()) {
                    if (crossing->m_Links[0].m_pLink != nullptr) {
                        m_Hin.push_back(Kreuzung{crossing, number});
                    }
                    if (crossing->m_Links[1].m_pLink != nullptr) {
                        m_Zurueck.push_back(Kreuzung{crossing, number});
                    }
                }
                if (crossing == eintritt || crossing == start) {
                    if (crossing == eintritt) {
                        eintritt = nullptr;
                        m_nEintrittsZeile = number;
                    }
                    if (crossing == start) {
                        start = nullptr;
                        m_nStartZeile = number;
                    }
                }
            }
        }
    }
};

CAreaElement* COutlineParameter::FindeBereichMitKreuzung(const CAreaList& areas,
                                                         const CHashList& rows,
                                                         const CHashElement* crossing,
                                                         int& corner) {
    return BereichMitKreuzungInZeile(areas, rows, crossing, kZeileUnbekannt, corner);
}

bool COutlineParameter::VerknuepfeAbschnitte(const CHashList& rows, CAreaList& areas) {
    const AbschnittVerweise verweise(rows);
    // The run from O to the next fill curve, recorded at O's corner.
    for (const AbschnittVerweise::Kreuzung& hin : verweise.m_Hin) {
        const CHashElement::CLink& link = hin.m_pKreuzung->m_Links[0];
        int corner = -1;
        int targetCorner = -1;
        CAreaElement* area =
            BereichMitKreuzungInZeile(areas, rows, hin.m_pKreuzung, hin.m_nZeile, corner);
        const CAreaElement* target =
            FindeBereichMitKreuzung(areas, rows, link.m_pLink, targetCorner);
        if (area == nullptr || target == nullptr) {
            continue;
        }
        CCornerRun& run = area->m_Runs[corner];
        run.m_Pos = link.m_Pos;
        run.m_nCount = target->m_nId;
        run.m_nNumber = int16_t(targetCorner);
        run.m_SecondPos = link.m_FernPos;
    }
    SetzeBlockDaten(rows, areas, verweise);
    int corner = -1;
    return BereichMitKreuzungInZeile(areas, rows, rows.m_pStartElement, verweise.m_nStartZeile,
                                     corner) != nullptr;
}

void COutlineParameter::SetzeBlockDaten(const CHashList& rows, const CAreaList& areas,
                                        const AbschnittVerweise& verweise) {
    std::vector<BlockDaten> blocks;
    const auto gruppeVon = [this](const CHashElement* crossing) {
        const CCurveElement* fill = FindeFuellKurve(m_Kurven, crossing->m_nKurve);
        return fill != nullptr ? int32_t(fill->m_nNr) : -1;
    };

    // The entry crossing's block.
    if (const CHashElement* entry = rows.m_pEintrittsElement) {
        BlockDaten block;
        block.m_nGruppe = gruppeVon(entry);
        block.m_pEnde = BereichMitKreuzungInZeile(areas, rows, entry, verweise.m_nEintrittsZeile,
                                                  block.m_nEndEcke);
        block.m_nEndZeile = verweise.m_nEintrittsZeile;
        block.m_bEintritt = true;
        blocks.push_back(block);
    }
    // The blocks reached through a link: from N back to O.
    for (const AbschnittVerweise::Kreuzung& zurueck : verweise.m_Zurueck) {
        const CHashElement* n = zurueck.m_pKreuzung;
        const CHashElement::CLink& back = n->m_Links[1];
        BlockDaten block;
        block.m_nGruppe = gruppeVon(n);
        block.m_pEnde =
            BereichMitKreuzungInZeile(areas, rows, n, zurueck.m_nZeile, block.m_nEndEcke);
        block.m_nEndZeile = zurueck.m_nZeile;
        block.m_pWeiter = FindeBereichMitKreuzung(areas, rows, back.m_pLink, block.m_nWeiterEcke);
        block.m_WeiterPos = back.m_FernPos;
        blocks.push_back(block);
    }

    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement& curve = *m_Kurven.GetNext(pos);
        LoescheBlockDaten(curve);
        const auto block =
            std::find_if(blocks.begin(), blocks.end(), [&curve](const BlockDaten& b) {
                return b.m_nGruppe >= 0 && b.m_nGruppe == curve.GetFuellKurveNr();
            });
        if (block == blocks.end() || block->m_pEnde == nullptr) {
            continue;
        }
        curve.m_nSectionStartArea = int16_t(block->m_pEnde->m_nId);
        curve.m_nSectionStartCorner = int16_t(block->m_nEndEcke);
        curve.m_nReferenceRow = int16_t(block->m_nEndZeile);
        int first = block->m_nEndZeile;
        int last = block->m_nEndZeile;
        for (POSITION a = areas.GetHeadPosition(); a != nullptr;) {
            const CAreaElement* area = areas.GetNext(a);
            if (area->m_nGroup == block->m_nGruppe) {
                first = std::min(first, area->m_nFirstRow);
                last = std::max(last, area->m_nLastRow);
            }
        }
        ErsteZeileVon(curve) = int16_t(first);
        LetzteZeileVon(curve) = int16_t(last);
        if (block->m_pWeiter != nullptr) {
            curve.m_nNextInSection = int16_t(block->m_pWeiter->m_nId);
            curve.m_nResetCorner = int16_t(block->m_nWeiterEcke);
            curve.m_SectionStart = block->m_WeiterPos;
        }
        if (block->m_bEintritt) {
            curve.m_SecondPos = rows.m_EintrittsPos;
            curve.m_SecondPos.tag = rows.m_pEintrittsElement->m_nKurve;
        }
    }
}

bool COutlineParameter::BereiteAbschnitteVor(CHashList& rows, CAreaList& areas) {
    DeleteAreas(areas);
    areas.m_pRows = &rows;
    areas.m_pCurves = &m_Kurven;
    // The links decide which crossings start areas of their own.
    VerbindeFuellKurven(rows);
    if (!PruefeKreuzungen(rows)) {
        return false;
    }
    if (BildeAbschnitte(rows, areas) == 0) {
        return false;
    }
    // A contour whose corners cannot be walked leaves the areas unlinked: the
    // walk over them could not be trusted.
    if (VerketteBereiche(areas) == 0) {
        return false;
    }
    if (!VerknuepfeAbschnitte(rows, areas)) {
        return false;
    }
    areas.SetSideKinds(m_Kurven);
    return true;
}
