/*
 * Points the satin parameter at one SegmentStruct's rails and copies its scalars, so the record
 * must outlive every use of those pointers.
 */
#include "plenmora/parameters/SegmentParameter.h"

#include "plenmora/records/FillStructs.h"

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

    StartFill(0.0f, 0.0f);
}

void CSegmentParameter::ReverseShorts(CShortArray& values) {
    const int n = values.GetSize();
    // Swaps stop at the middle: with n = 5 only i = 0 and 1 run, and index 2 stays.
    for (int i = 0; i < n / 2; ++i) {
        const int16_t first = values.GetAt(i);
        values.SetAt(i, values.GetAt(n - 1 - i));
        values.SetAt(n - 1 - i, first);
    }
}
