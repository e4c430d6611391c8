/*
 * Frees what a gradient record owns and turns the curve numbers stored in boundary pieces into
 * pointers to that record's arrays. A number counts through the lists in their present order, so
 * the record's curves must be complete before pieces are resolved, and a later change to the lists
 * calls for resolving again.
 */
#include "fuellen/records/GradientStructs.h"

OutlineFarbverlaufStruct::~OutlineFarbverlaufStruct() {
    ResetOutlineFarbverlaufStruct(*this);
}

void ResetOutlineFarbverlaufStruct(OutlineFarbverlaufStruct& record) {
    ResetOutlinestruct(record);
    record.m_Verzahnungslinien.DeleteAll();
    record.m_Verlaufslinien.DeleteAll();
    // The record owns its area copies: clearing the list without deleting
    // them would lose them.
    record.m_Gebiete.DeleteAll();
}

CSFloatVectArray* ResolveGradientIndex(int32_t n, int32_t k, OutlineFarbverlaufStruct& record) {
    if (n < 0) {
        return nullptr;
    }
    switch (k) {
        case GradientKontur: {
            if (n == 0) {
                return &record.m_AussenKontur;
            }
            const int32_t neben = int32_t(record.m_NebenKonturen.GetCount());
            if (n <= neben) {
                return record.m_NebenKonturen.GetAt(n - 1);
            }
            // With two secondary contours, numbers 1 and 2 are their elements 0 and 1, and number
            // 3 gives 3 - 1 - 2 = 0, the first hole.
            return record.m_Loecher.GetAt(n - 1 - neben);
        }
        case GradientVerzahnung: {
            int32_t first = 0;  // running number of the current list's first line
            for (POSITION pos = record.m_Verzahnungslinien.GetHeadPosition(); pos != nullptr;) {
                const CSFloatVectArrayList* liste = record.m_Verzahnungslinien.GetNext(pos);
                const int32_t count = liste == nullptr ? 0 : int32_t(liste->GetCount());
                // With lists of 3 and 2 lines, n = 4 passes the first (first becomes 3) and finds
                // element 4 - 3 = 1 of the second. Since n is never below first here, a null list,
                // which counts 0, cannot match and is not dereferenced.
                if (n < first + count) {
                    return liste->GetAt(n - first);
                }
                first += count;
            }
            return nullptr;
        }
        case GradientLinie:
            return record.m_Verlaufslinien.GetAt(n);
        default:
            return nullptr;
    }
}

void ResolveGradientIndices(CFarbVerlaufsBandListe& list, OutlineFarbverlaufStruct& record) {
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsRandstueck* stueck = list.GetNext(pos);
        if (stueck == nullptr) {
            continue;
        }
        // Both places are rewritten for all three curve kinds; a number of -1 sets null, so no
        // pointer into another record stays behind.
        for (int i = 0; i < 2; ++i) {
            stueck->m_pKonturen[i] =
                ResolveGradientIndex(stueck->m_KonturNr[i], GradientKontur, record);
            stueck->m_pVerzahnungen[i] =
                ResolveGradientIndex(stueck->m_VerzahnungNr[i], GradientVerzahnung, record);
            stueck->m_pLinien[i] =
                ResolveGradientIndex(stueck->m_LinienNr[i], GradientLinie, record);
        }
    }
}
