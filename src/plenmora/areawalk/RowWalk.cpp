// The row walk of a visit: the rows of one area, each a row record from one
// contour crossing to the other in the direction of the row parity, fed to
// the row ring that places a row's stitches once the next one is known.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>

#include "plenmora/areas/AreaList.h"
#include "plenmora/areawalk/RowSpans.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/scanrows/HashElement.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

using namespace areawalk;

// The row direction the section steps leave on the scan row: -1 when its
// piece runs against the row.
constexpr int32_t kAlongRow = 1;

// Moves the record's start (atStart) or end to clamp's foot on the row when
// that foot lies within the piece; the end then leaves the contour.
void ClampEnd(CRasterZeile& record, const CHashZeile& row, const CFloatVect& clamp,
              const CFloatVect& rowDirection, bool atStart) {
    double along = 0.0;
    row.Projiziere(clamp, rowDirection, nullptr, &along, nullptr);
    const double lo = std::min(record.m_dStartPos, record.m_dEndPos);
    const double hi = std::max(record.m_dStartPos, record.m_dEndPos);
    if (along < lo || along > hi) {
        return;
    }
    const CFloatVect foot = row.GetPunktBeiAbstand(along, rowDirection);
    if (atStart) {
        record.m_dStartPos = along;
        record.m_Line.A = foot;
        record.m_StartCurvePos = kOffContour;
    } else {
        record.m_dEndPos = along;
        record.m_Line.B = foot;
        record.m_EndCurvePos = kOffContour;
    }
}

}  // namespace

int CAreaList::StitchRows(CAreaElement& area, int from, int to, bool downward, bool connect,
                          bool closeAtEnd, CFlaechenParameter& parameter, CRasterZeilenRing& ring,
                          CAreaVisit* /*visit*/, bool /*useRowLinks*/, bool /*lookAhead*/,
                          const CFloatVect* clampStart, const CFloatVect* clampEnd,
                          CSplinePos* outPos, int32_t* outRow) {
    uint32_t flags = connect ? 0 : CRasterZeile::FlagNoConnection;
    // Only the section building marks the start area, so the bit holds for
    // every row of the walk.
    if ((area.m_nFlags & CAreaElement::StartMarked) != 0) {
        flags |= CRasterZeile::FlagStartArea;
    }
    // Row parity from the section's reference row; the flip bit turns it so
    // that the section's first row starts on its start side.
    int parity = (((from - m_nReferenceRow) % 2) + 2) % 2 ^ (m_nFlipBit & 1);
    const int step = downward ? -1 : 1;
    const int count = std::abs(to - from) + 1;
    // The start crossing and number of the last row fed: what the caller
    // learns of where the walk ended.
    const CHashElement* lastStart = nullptr;
    int lastRow = -1;
    // One record for all rows: every field the placement reads is set anew
    // for each row, and the ring keeps a copy.
    CRasterZeile record;
    // The placement leaves the rows as they are, so the row index, made
    // current here, holds for the whole walk; without the first row no row
    // is fed.
    const bool indexed = IndexedRow(from) != nullptr;
    int fed = 0;
    for (int k = 0, r = from; k < count; ++k, r += step) {
        CHashElement* left = nullptr;
        CHashElement* right = nullptr;
        CHashZeile* row =
            indexed && r >= 0 && size_t(r) < m_RowIndex.size() ? m_RowIndex[size_t(r)] : nullptr;
        if (row == nullptr || !GetRowCrossingsIn(*row, area, r, left, right)) {
            break;
        }
        const CHashElement* start = parity == 0 ? right : left;
        const CHashElement* end = parity == 0 ? left : right;
        row->SetListe(parity == 0 ? CHashZeile::ListeRueckwaerts : kAlongRow);
        record.m_Line = CFloatLine(start->m_Punkt, end->m_Punkt);
        record.m_dStartPos = start->m_fAbstand;
        record.m_dEndPos = end->m_fAbstand;
        record.m_pCurve = row->GetKurve();
        record.m_pRow = row;
        record.m_StartCurvePos = CrossingCurvePos(*start);
        record.m_EndCurvePos = CrossingCurvePos(*end);
        record.m_nFlags = flags;
        lastStart = start;
        lastRow = r;
        // The row's direction only for the clamped first and last rows.
        if (clampStart != nullptr && r == from) {
            ClampEnd(record, *row, *clampStart, RowDirection(*left, *right), true);
        }
        if (clampEnd != nullptr && r == to) {
            ClampEnd(record, *row, *clampEnd, RowDirection(*left, *right), false);
        }
        parameter.PlaceZeilenBisEnde(ring, record);
        ++fed;
        // From here on the rows join.
        flags &= ~CRasterZeile::FlagNoConnection;
        parity ^= 1;
    }
    if (outPos != nullptr) {
        // The last row's start on the contour, before any clamping.
        *outPos = lastStart != nullptr ? CrossingCurvePos(*lastStart) : kOffContour;
    }
    if (outRow != nullptr) {
        *outRow = lastRow;
    }
    if (closeAtEnd) {
        parameter.FlushZeilen(ring);
    }
    return fed;
}

int CAreaList::StitchRowsCaptured(CAreaElement& area, int row, bool downward,
                                  const CFloatVect* clampStart, const CFloatVect* clampEnd,
                                  CFlaechenParameter& parameter) {
    // Room for the one row and the look-ahead the placement keeps.
    constexpr int kScratchSlots = 10;
    CRasterZeilenRing scratch(kScratchSlots);
    return StitchRows(area, row, row, downward, false, true, parameter, scratch, nullptr, false,
                      false, clampStart, clampEnd, nullptr, nullptr);
}
