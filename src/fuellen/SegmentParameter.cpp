#include "fuellen/SegmentParameter.h"

#include "fuellen/FillStructs.h"

// Loads the area values first, then the segment values. Rails, centre line and per-segment arrays
// are pointed at, not copied, so the record must outlive their use.
void CSegmentParameter::Load(SegmentStruct& record) {
    CFlaechenParameter::Load(record);

    m_pSchiene1 = &record.m_Schiene1;
    m_pSchiene2 = &record.m_Schiene2;
    m_pMittellinie = &record.m_Mittellinie;
    m_pVerkuerzungProSegment = &record.m_VerkuerzungProSegment;
    m_pDichteProSegment = &record.m_DichteProSegment;

    m_StichlageWinkel = record.m_StichlageWinkel;
    m_Breite = record.m_Breite;
    m_SegmentOption = record.m_SegmentOption;

    // Leaves one stitch at (0, 0) in the stitch array.
    StartFill(0.0f, 0.0f);
}
